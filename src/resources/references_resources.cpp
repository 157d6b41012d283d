#include "resources/references_resources.h"

#include <array>

#include "resources/resource_area.h"

namespace velmora {

namespace {

using enum ControlKind;

//                                       id, kind, x, y, w, h, text, style
constexpr auto kSpinnerListControls = std::to_array<ControlTemplate>({
    {kTopicSpinner, SpinList, 0, 0, 118, 12, u""},
    {kTopicList, ListView, 0, 13, 118, 90, u""},
});

constexpr auto kSpinnerTwoListsControls = std::to_array<ControlTemplate>({
    {kTopicSpinner, SpinList, 0, 0, 118, 12, u""},
    {kTopicList, ListView, 0, 13, 118, 90, u""},
    {kTopicSecondList, ListView, 0, 13, 118, 90, u"", kStyleHidden},
});

constexpr auto kTreeControls = std::to_array<ControlTemplate>({
    {kTopicTree, TreeView, 0, 0, 118, 103, u""},
});

constexpr auto kFindCodeControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 4, 114, 8, u"Find code:"},
    {FindCodeDlg::kCode, Edit, 2, 14, 60, 12, u""},
});

// The dates are filled in from the string table, where they change with the data.
constexpr auto kTaxInfoControls = std::to_array<ControlTemplate>({
    {TaxInfoDlg::kCanadaHeading, Label, 1, 2, 96, 8, u"Canadian Sales Tax Info:"},
    {TaxInfoDlg::kCanadaDate, Label, 1, 15, 110, 8, u""},
    {TaxInfoDlg::kUsHeading, Label, 1, 28, 96, 8, u"US Sales Tax Info:"},
    {TaxInfoDlg::kUsDate, Label, 1, 41, 110, 8, u""},
    {TaxInfoDlg::kEuropeHeading, Label, 1, 56, 96, 8, u"European VAT Info:"},
    {TaxInfoDlg::kEuropeDate, Label, 1, 69, 110, 8, u""},
    {TaxInfoDlg::kNote, Label, 1, 84, 106, 26,
     u"Tax rates are for reference only. Please consult the local government for latest "
     u"rates."},
});

constexpr auto kDialogs = std::to_array<DialogTemplate>({
    {kDlgSpinnerList, u"Velmora Standard", u"Nina", 90, 118, 103, kSpinnerListControls},
    {kDlgSortedSpinnerList, u"Velmora Standard", u"Nina", 90, 118, 103, kSpinnerListControls},
    {kDlgSpinnerTwoLists, u"Velmora Standard", u"Nina", 90, 118, 103, kSpinnerTwoListsControls},
    {kDlgTree, u"Velmora Standard", u"Nina", 90, 118, 103, kTreeControls},
    {FindCodeDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kFindCodeControls},
    {TaxInfoDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kTaxInfoControls},
});

constexpr auto kFindItems = std::to_array<MenuItem>({
    {FindCmd::kFind, u"Find", {}},
    {FindCmd::kFindAgain, u"Find Again", {}},
});

constexpr auto kFindMenu = std::to_array<MenuItem>({{0, u"Menu", kFindItems}});

constexpr auto kMenus = std::to_array<MenuResource>({{kMenuFind, kFindMenu}});

constexpr auto kStrings = std::to_array<StringEntry>({
    {kStrTopicFirst + 0, u"International dialing codes"},
    {kStrTopicFirst + 1, u"City area codes"},
    {kStrTopicFirst + 2, u"Worldwide emergency numbers"},
    {kStrTopicFirst + 3, u"Country/Region codes"},
    {kStrTopicFirst + 4, u"Sales tax/VAT rates"},
    {kStrTopicFirst + 5, u"Clothing care labels"},
    {kStrTopicFirst + 6, u"Names of large numbers"},
    {kStrTopicFirst + 7, u"Digital display standards"},
    {kStrTopicFirst + 8, u"TV system and DVD regions"},
    {kStrTopicFirst + 9, u"World voltages and sockets"},
    {kStrTopicFirst + 10, u"American wire Gauge sizes"},
    {kStrTopicFirst + 11, u"Clothing sizes"},
    {kStrTopicFirst + 12, u"Cooking units"},
    {kStrAreaCodeNotFound, u"Cannot find area code %d."},
    {kStrDialingCodeNotFound, u"Cannot find IDD code %d."},
    {kStrEmergencyDisclaimer,
     u"Emergency numbers are for reference only and are subject to changes without notice. "
     u"Please contact local authority for the most current numbers."},
    {kStrSizeTableFirst + 0, u"Women Dress Sizes"},
    {kStrSizeTableFirst + 1, u"Women Shoe Sizes"},
    {kStrSizeTableFirst + 2, u"Women Hosiery Sizes"},
    {kStrSizeTableFirst + 3, u"Men Shirt Sizes"},
    {kStrSizeTableFirst + 4, u"Men Shoe Sizes"},
    {kStrSizeTableFirst + 5, u"Girl Shoe Sizes"},
    {kStrSizeTableFirst + 6, u"Boy Shoe Sizes"},
    {kStrSizeTableFirst + 7, u"Children Clothing Sizes"},
    {kStrSizeTableFirst + 8, u"Infant Clothing Sizes"},
    {kStrSizeTableFirst + 9, u"Women Bra Sizes"},
    {kStrSizeTableFirst + 10, u"Men Suit/Coat Sizes"},
    {kStrTaxTableFirst + 0, u"Canada"},
    {kStrTaxTableFirst + 1, u"USA"},
    {kStrTaxTableFirst + 2, u"Europe"},
    // The dates of the shipped tables (tools/tax_sources.txt); they change with the data.
    {kStrCanadaTaxDate, u"Last Update: Apr 1, 2025"},
    {kStrUsTaxDate, u"Last Update: Jan 1, 2025"},
    {kStrEuropeTaxDate, u"Last Update: Aug 1, 2025"},
    {kStrCookingTableFirst + 0, u"Metric Measures"},
    {kStrCookingTableFirst + 1, u"Fluid Measures (US)"},
    {kStrCookingTableFirst + 2, u"Dry Measures (US)"},
    {kStrCookingTableFirst + 3, u"Oven Temperatures"},
    {kStrTvTableFirst + 0, u"TV Systems"},
    {kStrTvTableFirst + 1, u"DVD Region Codes"},
    {kStrAllLabels, u"(All Labels)"},
    {kStrVoltageViewFirst + 0, u"World Voltage & Socket Reference"},
    {kStrVoltageViewFirst + 1, u"Socket Reference"},
    {kStrWorldwide, u"Worldwide"},
    {kStrWorldwideNumberFirst, u"GSM Emergency: 112"},
    {kStrWorldwideNumberFirst + 1, u"Satellite Emergency: 767"},
    {kStrDataFileTooLarge, u"The data file %1 could not be read: it is larger than 1 MiB."},
});

}  // namespace

constexpr ResourceArea kReferencesArea{kDialogs, kMenus, {}, kStrings};

}  // namespace velmora
