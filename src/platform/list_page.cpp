#include "platform/list_page.h"

#include "platform/edge_list_view.h"

namespace velmora {

ListPage::ListPage(int templateId, int menuBarId)
    : FullScreenDialog(templateId), menuBarId_(menuBarId) {}

EdgeListView* ListPage::list() const {
  return controlAs<EdgeListView>(kListControl);
}

bool ListPage::pick(int) {
  return true;
}

void ListPage::initDialog() {
  createMenuBar(menuBarId_);
  EdgeListView* view = list();
  fillList(*view);
  clientResized();
  view->setFocus();
  FullScreenDialog::initDialog();
}

void ListPage::clientResized() {
  EdgeListView* view = list();
  view->setGeometry(client()->rect());
  layoutColumns(*view, client()->width());
  if (QTreeWidgetItem* item = view->currentItem()) view->scrollToItem(item);
}

void ListPage::command(int id) {
  if (id == kCmdDone || id == kIdOk) {
    if (pick(list()->selectedRow())) done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
