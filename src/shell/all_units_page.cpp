#include "shell/all_units_page.h"

#include <QShortcut>

#include "platform/clipboard.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "resources/shell_resources.h"

namespace velmora {

AllUnitsPage::AllUnitsPage(std::vector<UnitValueRow> rows, int from)
    : ListPage(AllUnitsDlg::kId, AllUnitsDlg::kMenuBar), rows_(std::move(rows)), from_(from) {}

void AllUnitsPage::initDialog() {
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, &AllUnitsPage::CopyRow);
  ListPage::initDialog();
}

void AllUnitsPage::fillList(EdgeListView& list) {
  list.InsertColumn(0, u"", ColumnSpec{.align = ColumnAlign::Right, .rule = WidthRule::Device});
  list.InsertColumn(1, u"", ColumnSpec{.rule = WidthRule::Remaining});
  list.SetRedraw(false);
  for (const UnitValueRow& row : rows_) {
    list.SetSubItemText(list.AppendRow(row.value), 1, row.unit);
  }
  list.SetRedraw(true);
  // A value means nothing to the ear without its unit.
  for (int i = 0; i < list.rowCount(); ++i) {
    const UnitValueRow& row = rows_[static_cast<std::size_t>(i)];
    list.topLevelItem(i)->setData(0, Qt::AccessibleTextRole,
                                  ToQString(row.value) + u' ' + ToQString(row.unit));
  }
  if (from_ >= 0 && from_ < list.rowCount()) SelectListItem(list, from_);
}

void AllUnitsPage::layoutColumns(EdgeListView& list, int) {
  list.fitColumns();
}

void AllUnitsPage::CopyRow() {
  const int row = list()->selectedRow();
  if (row >= 0 && row < static_cast<int>(rows_.size())) CopyTextToClipboard(rows_[row].value);
}

void AllUnitsPage::command(int id) {
  if (id == AllUnitsDlg::kCopy) {
    CopyRow();
    return;
  }
  ListPage::command(id);
}

}  // namespace velmora
