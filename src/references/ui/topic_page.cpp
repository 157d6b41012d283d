#include "references/ui/topic_page.h"

#include <QTreeWidget>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/spin_list_box.h"
#include "resources/references_resources.h"

namespace velmora {

QColor LightBlueShade() {
  return {207, 217, 246};
}

QColor LightGreenShade() {
  return {196, 255, 198};
}

TopicPage::TopicPage(const TopicShape& shape) : FullScreenDialog(shape.dialogId), shape_(shape) {}

SpinListBox* TopicPage::spinner() const {
  return controlAs<SpinListBox>(kTopicSpinner);
}

EdgeListView* TopicPage::list() const {
  return controlAs<EdgeListView>(kTopicList);
}

EdgeListView* TopicPage::secondList() const {
  return controlAs<EdgeListView>(kTopicSecondList);
}

QTreeWidget* TopicPage::tree() const {
  return controlAs<QTreeWidget>(kTopicTree);
}

bool TopicPage::hasSpinner() const {
  return shape_.layout == TopicLayout::SpinnerList || shape_.layout == TopicLayout::SpinnerTwoLists;
}

void TopicPage::showEntry(int) {}

void TopicPage::initDialog() {
  createMenuBar(shape_.menuBarId);
  if (EdgeListView* view = list()) view->setRowShade(shape_.shade);
  if (hasSpinner()) {
    AttachSpinner(*this, kTopicSpinner);
    connect(spinner(), &SpinListBox::selectionChanged, this, &TopicPage::spinnerChanged);
  }
  fillTopic();
  clientResized();
  if (hasSpinner()) {
    spinner()->SetCurSel(0);
    spinnerChanged(spinner()->currentIndex());
    spinner()->setFocus();
  } else if (shape_.layout == TopicLayout::Tree) {
    tree()->setFocus();
  } else {
    listsFilled();
    list()->setFocus();
  }
  FullScreenDialog::initDialog();
}

void TopicPage::spinnerChanged(int entry) {
  if (entry < 0) return;
  showEntry(entry);
  listsFilled();
}

void TopicPage::listsFilled() {
  for (EdgeListView* view : {list(), secondList()}) {
    if (!view) continue;
    view->fitColumns();
    if (shape_.selectFirstRow && view->isVisibleTo(this)) SelectListItem(*view, 0);
  }
}

void TopicPage::message(int id) {
  if ((id == kMsgListAboveFirst || id == kMsgListBelowLast) && hasSpinner()) {
    spinner()->setFocus();
    return;
  }
  FullScreenDialog::message(id);
}

// The spinner keeps its place and follows the width; the lists take the rest below it.
void TopicPage::clientResized() {
  const QRect area = client()->rect();
  if (shape_.layout == TopicLayout::Tree) {
    tree()->setGeometry(area);
    return;
  }
  int top = 0;
  if (hasSpinner()) {
    SpinListBox* box = spinner();
    box->setGeometry(box->x(), box->y(), area.width() - box->x(), box->height());
    top = box->geometry().bottom() + 2;
  }
  for (EdgeListView* view : {list(), secondList()}) {
    if (!view) continue;
    view->setGeometry(0, top, area.width(), std::max(area.height() - top, 0));
    if (QTreeWidgetItem* item = view->currentItem()) view->scrollToItem(item);
  }
}

}  // namespace velmora
