#include "references/ui/find_code_in_list.h"

#include <QAction>
#include <QMenu>
#include <vector>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/message_box.h"
#include "platform/soft_key_bar.h"
#include "references/find_code.h"
#include "references/ui/find_code_dialog.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

bool SelectRowWithCode(EdgeListView& list, std::int32_t code) {
  std::vector<std::int32_t> values;
  values.reserve(static_cast<std::size_t>(list.rowCount()));
  for (int row = 0; row < list.rowCount(); ++row) {
    values.push_back(static_cast<std::int32_t>(ListItemData(list, row)));
  }
  const auto found = FindRowWithValue(values, list.selectedRow(), code);
  if (!found) return false;
  SelectListItem(list, *found);
  list.setFocus();
  return true;
}

}  // namespace

void FindCodeInList(FullScreenDialog& dialog, EdgeListView& list, std::int32_t& remembered,
                    int notFoundString) {
  FindCodeDialog find(remembered);
  if (find.execOver(dialog) != kIdOk || find.code() == kNoCode) return;
  remembered = find.code();
  if (SelectRowWithCode(list, remembered)) {
    EnableFindAgain(dialog, true);
    return;
  }
  ShowMessage(&dialog, FormatCodeMessage(LoadResourceString(notFoundString), remembered),
              MessageIcon::Information);
  EnableFindAgain(dialog, false);
}

void FindAgainInList(EdgeListView& list, std::int32_t remembered) {
  if (remembered != kNoCode) SelectRowWithCode(list, remembered);
}

void EnableFindAgain(FullScreenDialog& dialog, bool enabled) {
  if (!dialog.menuBar()) return;
  if (QMenu* menu = dialog.menuBar()->subMenu(kCmdSoftKeyMenu)) {
    if (QAction* again = FindMenuAction(*menu, FindCmd::kFindAgain)) again->setEnabled(enabled);
  }
}

}  // namespace velmora
