#include "references/ui/dialing_codes_dialog.h"

#include <QList>
#include <QTreeWidgetItem>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/wait_cursor.h"
#include "references/dialing_codes.h"
#include "resources/references_resources.h"

namespace velmora {

namespace {

constexpr int kCodeColumnWidth = 40;

}  // namespace

DialingCodesDialog::DialingCodesDialog(ScreenContext& context)
    : FindCodePage(TopicDescriptionOf(kTopicDialingCodes), kStrDialingCodeNotFound),
      context_(context) {}

void DialingCodesDialog::fillTopic() {
  EdgeListView& view = *list();
  view.InsertColumn(0, {}, {0, ColumnAlign::Left, WidthRule::Remaining});
  view.InsertColumn(1, {}, {kCodeColumnWidth, ColumnAlign::Left});
  const WaitCursor wait;
  QList<QTreeWidgetItem*> rows;
  rows.reserve(kDialingCodeRowHint);
  for (const DialingCode& code : ReadDialingCodes(context_.folders.DataFile(kDialingCodesFile))) {
    rows.append(NewListItem({ToQString(code.name), ToQString(code.code)},
                            static_cast<std::uint32_t>(code.value)));
  }
  view.addTopLevelItems(rows);
}

}  // namespace velmora
