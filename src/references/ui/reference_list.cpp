#include "references/ui/reference_list.h"

#include <QStyle>
#include <memory>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/program_icon.h"
#include "references/reference_topics.h"
#include "references/ui/topic_screens.h"
#include "resources/references_resources.h"

namespace velmora {

ReferenceList::ReferenceList(ScreenContext& context)
    : ListPage(ReferenceListDlg::kId, kMenuBarDone), context_(context) {}

void ReferenceList::fillList(EdgeListView& list) {
  list.setColumnCount(1);
  const int icon = list.style()->pixelMetric(QStyle::PM_SmallIconSize);
  list.setIconSize(QSize(icon, icon));
  int start = 0;
  for (int topic : TopicsInListOrder()) {
    const int row = InsertListItem(list, TopicTitle(topic), ProgramIcon());
    SetListItemData(list, row, static_cast<std::uint32_t>(topic));
    if (topic == kTopicListStart) start = row;
  }
  SelectListItem(list, start);
  connect(&list, &QTreeWidget::itemDoubleClicked, this, [this] { postCommand(kIdOk); });
}

void ReferenceList::layoutColumns(EdgeListView& list, int) {
  list.setColumnWidth(0, list.rowWidth());
}

void ReferenceList::command(int id) {
  if (id == kIdOk) {
    openTopic(static_cast<int>(ListItemData(*list(), list()->selectedRow())));
    return;
  }
  ListPage::command(id);
}

void ReferenceList::openTopic(int topic) {
  if (std::unique_ptr<FullScreenDialog> page = MakeTopicScreen(context_, topic)) {
    page->execOver(*this);
  }
}

}  // namespace velmora
