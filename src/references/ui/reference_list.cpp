#include "references/ui/reference_list.h"

#include <QStyle>
#include <array>
#include <memory>

#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/program_icon.h"
#include "platform/screen_factory.h"
#include "references/reference_topics.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/care_labels_dialog.h"
#include "references/ui/clothing_sizes_dialog.h"
#include "references/ui/cooking_units_dialog.h"
#include "references/ui/country_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references/ui/display_standards_dialog.h"
#include "references/ui/emergency_numbers_dialog.h"
#include "references/ui/large_numbers_dialog.h"
#include "references/ui/sales_tax_dialog.h"
#include "references/ui/tv_dvd_dialog.h"
#include "references/ui/voltages_sockets_dialog.h"
#include "references/ui/wire_gauges_dialog.h"
#include "resources/references_resources.h"

namespace velmora {

namespace {

// The topic dialogs by topic number.
constexpr std::array<ScreenFactory, kTopicCount> kTopicScreens = {
    &MakeScreen<DialingCodesDialog>,
    &MakeScreen<AreaCodesDialog>,
    &MakeScreen<EmergencyNumbersDialog>,
    &MakeScreen<CountryCodesDialog>,
    &MakeScreen<SalesTaxDialog>,
    &MakeScreen<CareLabelsDialog>,
    &MakeScreen<LargeNumbersDialog>,
    &MakeScreen<DisplayStandardsDialog>,
    &MakeScreen<TvDvdDialog>,
    &MakeScreen<VoltagesSocketsDialog>,
    &MakeScreen<WireGaugesDialog>,
    &MakeScreen<ClothingSizesDialog>,
    &MakeScreen<CookingUnitsDialog>,
};

}  // namespace

ReferenceList::ReferenceList(ScreenContext& context)
    : ListPage(ReferenceListDlg::kId, kMenuBarDone), context_(context) {}

void ReferenceList::fillList(EdgeListView& list) {
  list.setColumnCount(1);
  const int icon = list.style()->pixelMetric(QStyle::PM_SmallIconSize);
  list.setIconSize(QSize(icon, icon));
  for (int topic : TopicsInListOrder()) {
    const int row = InsertListItem(list, TopicTitle(topic), ProgramIcon());
    SetListItemData(list, row, static_cast<std::uint32_t>(topic));
  }
  SelectListItem(list, kTopicListStartRow);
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
  const ScreenFactory make = kTopicScreens.at(static_cast<std::size_t>(topic));
  if (std::unique_ptr<FullScreenDialog> page = make(context_)) page->execOver(*this);
}

}  // namespace velmora
