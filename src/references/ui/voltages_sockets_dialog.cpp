#include "references/ui/voltages_sockets_dialog.h"

#include <QList>
#include <QTreeWidgetItem>

#include "datafile/data_file.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/spin_list_box.h"
#include "references/ui/picture_row_delegate.h"
#include "references/voltages_sockets.h"
#include "resources/references_resources.h"
#include "resources/text_translation.h"

namespace velmora {

namespace {

constexpr int kTableView = 0;
constexpr int kSocketView = 1;

}  // namespace

VoltagesSocketsDialog::VoltagesSocketsDialog(ScreenContext& context)
    : TopicPage(TopicDescriptionOf(kTopicVoltagesSockets)),
      context_(context),
      pictures_(context.folders.DataFile(topic().pictures)) {}

void VoltagesSocketsDialog::fillTopic() {
  EdgeListView& sockets = *secondList();
  MakePictureList(sockets, pictures_, [](std::uint32_t row) {
    if (row >= kSocketTypes.size()) return PictureRow{};
    const SocketType& type = kSocketTypes[row];
    return PictureRow{type.mainIcon, type.secondIcon,
                      ToQString(TranslatedText(TextGroup::Tables, type.name))};
  });
  FillListBoxFromStrings(*spinner(), kStrVoltageViewFirst, kVoltageViewCount);
  QList<QTreeWidgetItem*> rows;
  for (std::uint32_t row = 0; row < kSocketTypes.size(); ++row) {
    rows.append(NewListItem({QString()}, row));
  }
  sockets.addTopLevelItems(rows);
  const HeaderTableLayout& table = topic().tables.front();
  LoadHeaderTable(context_.folders.DataFile(table.file), *list(), table.columns, table.options);
}

void VoltagesSocketsDialog::showEntry(int entry) {
  list()->setVisible(entry == kTableView);
  secondList()->setVisible(entry == kSocketView);
  SelectListItem(*list(), 0);
}

void VoltagesSocketsDialog::clientResized() {
  TopicPage::clientResized();
  secondList()->setColumnWidth(0, secondList()->rowWidth());
}

}  // namespace velmora
