#include "references/ui/topic_screens.h"

#include <algorithm>
#include <array>

#include "platform/message_box.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "platform/screen_factory.h"
#include "references/reference_topics.h"
#include "references/topic_files.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/care_labels_dialog.h"
#include "references/ui/clothing_sizes_dialog.h"
#include "references/ui/country_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references/ui/emergency_numbers_dialog.h"
#include "references/ui/header_tables_page.h"
#include "references/ui/sales_tax_dialog.h"
#include "references/ui/voltages_sockets_dialog.h"

namespace velmora {

namespace {

struct TopicScreen {
  int topic;
  ScreenFactory make;
};

// The topics with a dialog of their own.
constexpr std::array<TopicScreen, 8> kOwnDialogs = {{
    {kTopicDialingCodes, &MakeScreen<DialingCodesDialog>},
    {kTopicAreaCodes, &MakeScreen<AreaCodesDialog>},
    {kTopicEmergencyNumbers, &MakeScreen<EmergencyNumbersDialog>},
    {kTopicCountryCodes, &MakeScreen<CountryCodesDialog>},
    {kTopicSalesTax, &MakeScreen<SalesTaxDialog>},
    {kTopicCareLabels, &MakeScreen<CareLabelsDialog>},
    {kTopicVoltagesSockets, &MakeScreen<VoltagesSocketsDialog>},
    {kTopicClothingSizes, &MakeScreen<ClothingSizesDialog>},
}};

}  // namespace

std::unique_ptr<FullScreenDialog> MakeTopicScreen(ScreenContext& context, int topic) {
  // Told before the page is made, as the currency screen tells of its rate file: the page then
  // opens empty where the file would have filled it.
  const std::u16string refused = OversizedFilesMessage(topic, context.folders);
  if (!refused.empty()) ShowMessage(context.pages.window(), refused, MessageIcon::Error);
  const auto own =
      std::find_if(kOwnDialogs.begin(), kOwnDialogs.end(),
                   [topic](const TopicScreen& screen) { return screen.topic == topic; });
  if (own != kOwnDialogs.end()) return own->make(context);
  return std::make_unique<HeaderTablesPage>(context, TopicDescriptionOf(topic));
}

}  // namespace velmora
