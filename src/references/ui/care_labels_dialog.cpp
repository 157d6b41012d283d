#include "references/ui/care_labels_dialog.h"

#include <QList>
#include <QTreeWidgetItem>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/screen_scale.h"
#include "platform/spin_list_box.h"
#include "references/ui/picture_row_delegate.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// The text needs room for a few words beside the two pictures even on a narrow screen.
constexpr int kMinimumRowWidth = 240;

}  // namespace

CareLabelsDialog::CareLabelsDialog(ScreenContext& context)
    : TopicPage(TopicDescriptionOf(kTopicCareLabels)),
      context_(context),
      pictures_(context.folders.DataFile(topic().pictures)) {}

void CareLabelsDialog::fillTopic() {
  MakePictureList(*list(), pictures_, [this](std::uint32_t value) {
    const CareLabel* label = CareLabelOfRow(labels_, value);
    return label ? PictureRow{label->mainIcon, label->secondIcon, ToQString(label->text)}
                 : PictureRow{};
  });
  const auto read =
      ReadCareLabels(context_.folders.DataFile(kCareLabelsFile), LoadResourceString(kStrAllLabels));
  if (!read) return;
  labels_ = *read;
  for (const CareLabelEntry& entry : labels_.entries) spinner()->AddString(entry.text);
}

void CareLabelsDialog::showEntry(int entry) {
  if (entry >= static_cast<int>(labels_.entries.size())) return;
  EdgeListView& view = *list();
  view.SetRedraw(false);
  view.clear();
  QList<QTreeWidgetItem*> rows;
  for (const std::uint32_t value : CareLabelRows(labels_, labels_.entries[entry].group)) {
    rows.append(NewListItem({QString()}, value));
  }
  view.addTopLevelItems(rows);
  view.SetRedraw(true);
}

void CareLabelsDialog::clientResized() {
  TopicPage::clientResized();
  EdgeListView& view = *list();
  const int scrollBarAndFrame = view.width() - view.rowWidth();
  view.setColumnWidth(0, std::max(view.width(), ScaleX(kMinimumRowWidth)) - scrollBarAndFrame);
}

}  // namespace velmora
