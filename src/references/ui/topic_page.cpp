#include "references/ui/topic_page.h"

#include <QTreeWidget>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/spin_list_box.h"
#include "resources/references_resources.h"

namespace velmora {

QColor ShadeColor(RowShade shade) {
  switch (shade) {
    case RowShade::LightBlue:
      return {207, 217, 246};
    case RowShade::LightGreen:
      return {196, 255, 198};
    case RowShade::None:
      break;
  }
  return {};
}

TopicPage::TopicPage(const TopicDescription& topic)
    : FullScreenDialog(topic.dialogId), topic_(topic) {}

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

void TopicPage::showEntry(int) {}

void TopicPage::initDialog() {
  createMenuBar(topic_.menuBar);
  if (EdgeListView* view = list()) view->setRowShade(ShadeColor(topic_.shade));
  if (HasSpinner(topic_.layout)) {
    AttachSpinner(*this, kTopicSpinner);
    connect(spinner(), &SpinListBox::selectionChanged, this, &TopicPage::spinnerChanged);
  }
  fillTopic();
  clientResized();
  if (HasSpinner(topic_.layout)) {
    spinner()->SetCurSel(0);
    spinnerChanged(spinner()->currentIndex());
    spinner()->setFocus();
  } else if (topic_.layout == TopicLayout::Tree) {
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
  // The picker bears the topic's name; the list is named after the table it holds.
  const QString table = spinner()->currentText();
  for (EdgeListView* view : {list(), secondList()}) {
    if (view && !table.isEmpty()) view->setAccessibleName(table);
  }
  listsFilled();
}

void TopicPage::listsFilled() {
  for (EdgeListView* view : {list(), secondList()}) {
    if (!view) continue;
    view->fitColumns();
    if (topic_.selectFirstRow && view->isVisibleTo(this)) SelectListItem(*view, 0);
  }
}

void TopicPage::message(int id) {
  if ((id == kMsgListAboveFirst || id == kMsgListBelowLast) && HasSpinner(topic_.layout)) {
    spinner()->setFocus();
    return;
  }
  FullScreenDialog::message(id);
}

// The spinner keeps its place and follows the width; the lists take the rest below it.
void TopicPage::clientResized() {
  const QRect area = client()->rect();
  if (topic_.layout == TopicLayout::Tree) {
    tree()->setGeometry(area);
    return;
  }
  int top = 0;
  if (HasSpinner(topic_.layout)) {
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
