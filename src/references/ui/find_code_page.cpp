#include "references/ui/find_code_page.h"

#include <QAction>
#include <QMenu>
#include <vector>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/soft_key_bar.h"
#include "references/ui/find_code_dialog.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

FindCodePage::FindCodePage(const TopicDescription& topic, int notFoundString)
    : TopicPage(topic), notFoundString_(notFoundString) {}

void FindCodePage::initDialog() {
  TopicPage::initDialog();
  enableFindAgain(false);
}

void FindCodePage::command(int id) {
  switch (id) {
    case FindCmd::kFind:
      findCode();
      return;
    case FindCmd::kFindAgain:
      if (remembered_ != kNoCode) selectRowWithCode(remembered_);
      return;
    default:
      TopicPage::command(id);
  }
}

void FindCodePage::findCode() {
  FindCodeDialog box(remembered_);
  if (box.execOver(*this) != kIdOk || box.code() == kNoCode) return;
  remembered_ = box.code();
  if (selectRowWithCode(remembered_)) {
    enableFindAgain(true);
    return;
  }
  ShowMessage(this, FormatCodeMessage(LoadResourceString(notFoundString_), remembered_),
              MessageIcon::Information);
  enableFindAgain(false);
}

bool FindCodePage::selectRowWithCode(std::int32_t code) {
  EdgeListView& view = *list();
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(view.rowCount()));
  for (int row = 0; row < view.rowCount(); ++row) {
    values.push_back(static_cast<std::int32_t>(ListItemData(view, row)));
  }
  const auto found = FindRowWithValue(values, view.selectedRow(), code);
  if (!found) return false;
  SelectListItem(view, *found);
  view.setFocus();
  return true;
}

void FindCodePage::enableFindAgain(bool enabled) {
  if (!menuBar()) return;
  if (QMenu* menu = menuBar()->subMenu(kCmdSoftKeyMenu)) {
    if (QAction* again = FindMenuAction(*menu, FindCmd::kFindAgain)) again->setEnabled(enabled);
  }
}

}  // namespace velmora
