#include "references/ui/area_codes_dialog.h"

#include <QList>
#include <QTreeWidgetItem>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/screen_scale.h"
#include "platform/spin_list_box.h"
#include "platform/wait_cursor.h"
#include "resources/references_resources.h"

namespace velmora {

AreaCodesDialog::AreaCodesDialog(ScreenContext& context)
    : FindCodePage(TopicDescriptionOf(kTopicAreaCodes), kStrAreaCodeNotFound), context_(context) {}

void AreaCodesDialog::fillTopic() {
  EdgeListView& view = *list();
  // The code column holds five digits.
  const int codeWidth = view.fontMetrics().horizontalAdvance(QStringLiteral("99999")) + ScaleX(4);
  view.InsertColumn(0, {}, {codeWidth, ColumnAlign::Left, WidthRule::Device});
  view.InsertColumn(0, {}, {0, ColumnAlign::Left, WidthRule::Remaining});
  const WaitCursor wait;
  book_ = ReadAreaCodes(context_.folders.DataFile(kAreaCodesFile));
  for (const std::u16string& country : book_.Countries()) spinner()->AddString(country);
}

void AreaCodesDialog::showEntry(int entry) {
  EdgeListView& view = *list();
  view.SetRedraw(false);
  view.clear();
  QList<QTreeWidgetItem*> rows;
  for (const CityAreaCode& city : book_.CitiesOf(ToU16(spinner()->text(entry)))) {
    rows.append(NewListItem({ToQString(city.city), QString::number(city.code)},
                            static_cast<std::uint32_t>(city.code)));
  }
  view.addTopLevelItems(rows);
  view.SetRedraw(true);
}

}  // namespace velmora
