#include "currency/ui/currency_picker.h"

#include <QApplication>
#include <QHeaderView>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "platform/wait_cursor.h"
#include "references/ref_data_file.h"
#include "resources/currency_resources.h"

namespace velmora {

namespace {

std::optional<std::filesystem::path>& ListFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

CurrencyPicker::CurrencyPicker(CurrencyListMode mode, QString code)
    : FullScreenDialog(CurrencyListDlg::kId), mode_(mode), code_(std::move(code)) {}

void CurrencyPicker::OverrideListFolder(std::optional<std::filesystem::path> folder) {
  ListFolder() = std::move(folder);
}

const QColor& CurrencyPicker::RowColour() {
  static const QColor colour(196, 255, 198);
  return colour;
}

void CurrencyPicker::initDialog() {
  createMenuBar(kMenuBarDone);
  auto* list = controlAs<EdgeListView>(CurrencyListDlg::kList);
  list->setColumnCount(2);
  // The names take the rest of the row, so the green of an even row reaches its right edge
  // whether a vertical scroll bar takes its share or not.
  list->header()->setStretchLastSection(true);
  clientResized();
  {
    WaitCursor wait;
    fillList();
    if (!code_.isEmpty()) {
      for (int row = 0; row < list->rowCount(); ++row) {
        if (list->topLevelItem(row)->text(0) == code_) {
          SelectListItem(*list, row);
          break;
        }
      }
    }
    list->setFocus();
  }
  FullScreenDialog::initDialog();
}

void CurrencyPicker::fillList() {
  const char* name = mode_ == CurrencyListMode::Euro ? "Euro.dat" : "CurrencyCode.dat";
  const std::filesystem::path path = ListFolder() ? *ListFolder() / name : RefDataPath(name);
  RefDataFile file;
  const std::optional<std::u16string> text = file.DecodeText(file.Open(path));
  if (!text) return;
  auto* list = controlAs<EdgeListView>(CurrencyListDlg::kList);
  list->SetRedraw(false);
  DataLines lines(*text, LineRules{.cutLongLines = true, .stopAtShortLine = true});
  while (const std::optional<std::u16string_view> line = lines.Next()) {
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, ToQString(line->substr(0, 3)));
    const std::size_t tab = line->find(u'\t');
    // A line without a tab has no name: its second column stays empty.
    if (tab != std::u16string_view::npos) item->setText(1, ToQString(line->substr(tab + 1)));
    if (list->indexOfTopLevelItem(item) % 2 == 0) {
      item->setBackground(0, RowColour());
      item->setBackground(1, RowColour());
    }
  }
  list->SetRedraw(true);
}

void CurrencyPicker::clientResized() {
  auto* list = controlAs<EdgeListView>(CurrencyListDlg::kList);
  list->setGeometry(client()->rect());
  list->setColumnWidth(0, ScaleX(40));
  if (QTreeWidgetItem* item = list->currentItem()) list->scrollToItem(item);
}

void CurrencyPicker::command(int id) {
  if (id == kIdOk || id == kCmdDone) {
    auto* list = controlAs<EdgeListView>(CurrencyListDlg::kList);
    const int row = list->selectedRow();
    if (row < 0) {
      QApplication::beep();
      return;
    }
    code_ = list->topLevelItem(row)->text(0);
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
