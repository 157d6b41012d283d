#include "shell/find_unit_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "engine/unit_tables.h"
#include "engine/unit_words.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "resources/shell_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// A row's data: the category in the high byte, the unit in the low one.
std::uint32_t RowData(int category, int unit) {
  return static_cast<std::uint32_t>(category << 8 | unit);
}

}  // namespace

FindUnitPage::FindUnitPage() : FullScreenDialog(FindUnitDlg::kId) {}

QLineEdit* FindUnitPage::textBox() const {
  return controlAs<QLineEdit>(FindUnitDlg::kText);
}

EdgeListView* FindUnitPage::list() const {
  return controlAs<EdgeListView>(FindUnitDlg::kList);
}

void FindUnitPage::initDialog() {
  createMenuBar(kMenuBarDoneCancel);
  QLineEdit* box = textBox();
  box->setMaxLength(FindUnitDlg::kMaxTextLength);
  box->installEventFilter(this);
  EdgeListView* rows = list();
  rows->InsertColumn(0, u"", ColumnSpec{.rule = WidthRule::Remaining});
  connect(box, &QLineEdit::textChanged, this, &FindUnitPage::fillList);
  connect(rows, &QTreeWidget::itemClicked, this,
          [this, rows](QTreeWidgetItem* item) { pick(rows->indexOfTopLevelItem(item)); });
  fillList({});
  clientResized();
  box->setFocus();
  FullScreenDialog::initDialog();
}

void FindUnitPage::fillList(const QString& text) {
  EdgeListView* rows = list();
  const QString row = ToQString(LoadResourceString(kStrFoundUnit));
  QList<QTreeWidgetItem*> items;
  for (const FoundUnit& found : FindUnits(ToU16(text))) {
    const QString unit = ToQString(CategoryTableOf(found.category).units[found.unit].name);
    items.append(NewListItem({row.arg(unit, ToQString(CategoryName(found.category)))},
                             RowData(found.category, found.unit)));
  }
  rows->clear();
  rows->addTopLevelItems(items);
  if (!items.isEmpty()) SelectListItem(*rows, 0);
}

void FindUnitPage::clientResized() {
  const QRect area = client()->rect();
  const QRect box = templateRect(FindUnitDlg::kText);
  const int margin = box.left();
  textBox()->setGeometry(margin, box.top(), area.width() - 2 * margin, box.height());
  const int top = templateRect(FindUnitDlg::kList).top();
  list()->setGeometry(margin, top, area.width() - 2 * margin, area.height() - top - margin);
  list()->fitColumns();
}

void FindUnitPage::pick(int row) {
  EdgeListView* rows = list();
  if (row < 0 && rows->rowCount() > 0) row = 0;
  if (row < 0 || row >= rows->rowCount()) {
    QApplication::beep();
    return;
  }
  const std::uint32_t data = ListItemData(*rows, row);
  category_ = static_cast<int>(data >> 8);
  unit_ = static_cast<int>(data & 0xFF);
  done(kIdOk);
}

void FindUnitPage::command(int id) {
  if (id == kIdOk || id == kCmdDone) {
    pick(list()->selectedRow());
    return;
  }
  FullScreenDialog::command(id);
}

// Up on the first row goes back to the box.
void FindUnitPage::message(int id) {
  if (id == kMsgListAboveFirst) {
    textBox()->setFocus();
    return;
  }
  FullScreenDialog::message(id);
}

// The box passes the keys that move through a list on to the rows, as a completer does.
bool FindUnitPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == textBox() && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        QApplication::sendEvent(list(), event);
        return true;
      default:
        break;
    }
  }
  return FullScreenDialog::eventFilter(watched, event);
}

}  // namespace velmora
