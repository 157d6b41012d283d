#include "references/ui/emergency_numbers_dialog.h"

#include <QTreeWidget>

#include "platform/edge_list_view.h"
#include "platform/message_box.h"
#include "platform/page_stack.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/wait_cursor.h"
#include "references/emergency_numbers.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// An item shows as much of its text as a list cell does.
QTreeWidgetItem* MakeItem(const EmergencyTree& tree, const EmergencyNode& node) {
  auto* item =
      new QTreeWidgetItem(QStringList{ToQString(tree.Text(node).substr(0, kMaxCellLength))});
  if (node.worldwide) item->setForeground(0, QColor(255, 0, 0));
  for (const EmergencyNode& child : tree.Children(node)) item->addChild(MakeItem(tree, child));
  return item;
}

}  // namespace

EmergencyNumbersDialog::EmergencyNumbersDialog(ScreenContext& context)
    : TopicPage(TopicDescriptionOf(kTopicEmergencyNumbers)), context_(context) {}

void EmergencyNumbersDialog::fillTopic() {
  QTreeWidget& view = *tree();
  // Enter and the arrow keys belong to the tree.
  view.setProperty(kWantsEnterProperty, true);
  const WaitCursor wait;
  const EmergencyTree numbers = ReadEmergencyTree(context_.folders.DataFile(kEmergencyNumbersFile));
  QList<QTreeWidgetItem*> items;
  for (const EmergencyNode& node : numbers.Top()) items.append(MakeItem(numbers, node));
  view.addTopLevelItems(items);
  view.topLevelItem(0)->setExpanded(true);
}

void EmergencyNumbersDialog::command(int id) {
  switch (id) {
    case kIdOk:
      return;
    case kCmdTopicAbout:
      ShowMessage(this, LoadResourceString(kStrEmergencyDisclaimer), MessageIcon::Information);
      return;
    default:
      TopicPage::command(id);
  }
}

}  // namespace velmora
