#include "references/reference_topics.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>

#include "references/area_codes.h"
#include "references/care_labels.h"
#include "references/cooking_units.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/display_standards.h"
#include "references/emergency_numbers.h"
#include "references/large_numbers.h"
#include "references/list_text_order.h"
#include "references/sales_tax.h"
#include "references/tv_dvd.h"
#include "references/voltages_sockets.h"
#include "references/wire_gauges.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

using enum TopicLayout;

std::span<const HeaderTableLayout> OnlyTable(const HeaderTableLayout& table) {
  return {&table, 1};
}

// One entry per topic; a topic without a dialog of its own opens as its header tables.
std::span<const TopicDescription> Descriptions() {
  static const TopicDescription topics[] = {
      {.topic = kTopicDialingCodes,
       .title = kStrTopicFirst + kTopicDialingCodes,
       .layout = SingleList,
       .dialogId = kDlgSingleList,
       .menuBar = kMenuBarFind,
       .file = kDialingCodesFile},
      {.topic = kTopicAreaCodes,
       .title = kStrTopicFirst + kTopicAreaCodes,
       .layout = SpinnerList,
       .dialogId = kDlgSortedSpinnerList,
       .menuBar = kMenuBarFind,
       .shade = RowShade::LightGreen,
       .file = kAreaCodesFile},
      {.topic = kTopicEmergencyNumbers,
       .title = kStrTopicFirst + kTopicEmergencyNumbers,
       .layout = Tree,
       .dialogId = kDlgTree,
       .menuBar = kMenuBarTopicAbout,
       .shade = RowShade::None,
       .file = kEmergencyNumbersFile},
      {.topic = kTopicCountryCodes,
       .title = kStrTopicFirst + kTopicCountryCodes,
       .layout = SingleList,
       .dialogId = kDlgSingleList,
       .file = kCountryCodesFile},
      {.topic = kTopicSalesTax,
       .title = kStrTopicFirst + kTopicSalesTax,
       .layout = SpinnerList,
       .dialogId = kDlgSpinnerList,
       .header = true,
       .menuBar = kMenuBarTopicAbout,
       .tables = SalesTaxTables()},
      {.topic = kTopicCareLabels,
       .title = kStrTopicFirst + kTopicCareLabels,
       .layout = SpinnerList,
       .dialogId = kDlgSpinnerList,
       .shade = RowShade::None,
       .pictures = kCareLabelsLibrary,
       .file = kCareLabelsFile},
      {.topic = kTopicLargeNumbers,
       .title = kStrTopicFirst + kTopicLargeNumbers,
       .layout = SingleList,
       .dialogId = kDlgSingleList,
       .header = true,
       .tables = OnlyTable(LargeNumbersTable())},
      {.topic = kTopicDisplayStandards,
       .title = kStrTopicFirst + kTopicDisplayStandards,
       .layout = SingleList,
       .dialogId = kDlgSingleList,
       .header = true,
       .tables = OnlyTable(DisplayStandardsTable())},
      {.topic = kTopicTvDvd,
       .title = kStrTopicFirst + kTopicTvDvd,
       .layout = SpinnerList,
       .dialogId = kDlgSpinnerList,
       .header = true,
       .tables = TvDvdTables()},
      {.topic = kTopicVoltagesSockets,
       .title = kStrTopicFirst + kTopicVoltagesSockets,
       .layout = SpinnerTwoLists,
       .dialogId = kDlgSpinnerTwoLists,
       .header = true,
       .selectFirstRow = false,
       .tables = kVoltPlugsTables,
       .pictures = kSocketsLibrary},
      {.topic = kTopicWireGauges,
       .title = kStrTopicFirst + kTopicWireGauges,
       .layout = SingleList,
       .dialogId = kDlgSingleList,
       .header = true,
       .tables = OnlyTable(WireGaugesTable())},
      {.topic = kTopicClothingSizes,
       .title = kStrTopicFirst + kTopicClothingSizes,
       .layout = SpinnerList,
       .dialogId = kDlgSpinnerList,
       .header = true,
       .selectFirstRow = false},
      {.topic = kTopicCookingUnits,
       .title = kStrTopicFirst + kTopicCookingUnits,
       .layout = SpinnerList,
       .dialogId = kDlgSpinnerList,
       .header = true,
       .tables = CookingTables()},
  };
  static_assert(std::size(topics) == kTopicCount, "one description for each topic number");
  return topics;
}

}  // namespace

bool HasSpinner(TopicLayout layout) {
  return layout == SpinnerList || layout == SpinnerTwoLists;
}

const TopicDescription& TopicDescriptionOf(int topic) {
  const auto topics = Descriptions();
  const auto found = std::find_if(topics.begin(), topics.end(),
                                  [topic](const TopicDescription& d) { return d.topic == topic; });
  if (found == topics.end()) throw std::out_of_range("no reference topic " + std::to_string(topic));
  return *found;
}

std::u16string_view TopicTitle(int topic) {
  return LoadResourceString(TopicDescriptionOf(topic).title);
}

std::array<int, kTopicCount> TopicsInListOrder() {
  std::array<int, kTopicCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return ListTextLess(TopicTitle(a), TopicTitle(b)); });
  return order;
}

}  // namespace velmora
