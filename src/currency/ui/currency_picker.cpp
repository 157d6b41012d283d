#include "currency/ui/currency_picker.h"

#include <QApplication>
#include <QHeaderView>

#include "currency/currency_list.h"
#include "datafile/folders.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "platform/wait_cursor.h"
#include "resources/currency_resources.h"

namespace velmora {

CurrencyPicker::CurrencyPicker(const Folders& folders, CurrencyListMode mode, QString code)
    : ListPage(CurrencyListDlg::kId, kMenuBarDone),
      folders_(folders),
      mode_(mode),
      code_(std::move(code)) {}

const QColor& CurrencyPicker::RowColour() {
  static const QColor colour(196, 255, 198);
  return colour;
}

void CurrencyPicker::fillList(EdgeListView& list) {
  list.setColumnCount(2);
  // The names take the rest of the row, so the green of an even row reaches its right edge
  // whether a vertical scroll bar takes its share or not.
  list.header()->setStretchLastSection(true);
  WaitCursor wait;
  list.SetRedraw(false);
  for (const CurrencyListEntry& entry :
       ReadCurrencyList(folders_.DataFile(CurrencyListFile(mode_)))) {
    auto* item = new QTreeWidgetItem(&list);
    item->setText(0, ToQString(entry.code));
    item->setText(1, ToQString(entry.name));
    if (list.indexOfTopLevelItem(item) % 2 == 0) {
      item->setBackground(0, RowColour());
      item->setBackground(1, RowColour());
    }
  }
  list.SetRedraw(true);
  if (code_.isEmpty()) return;
  for (int row = 0; row < list.rowCount(); ++row) {
    if (list.topLevelItem(row)->text(0) == code_) {
      SelectListItem(list, row);
      break;
    }
  }
}

void CurrencyPicker::layoutColumns(EdgeListView& list, int) {
  list.setColumnWidth(0, ScaleX(40));
}

bool CurrencyPicker::pick(int row) {
  if (row < 0) {
    QApplication::beep();
    return false;
  }
  code_ = list()->topLevelItem(row)->text(0);
  return true;
}

}  // namespace velmora
