#include "resources/shell_resources.h"

#include <array>

#include "resources/resource_area.h"

namespace velmora {

namespace {

using enum ControlKind;
using Key = SoftKeyResource;
using C = ConverterCmd;

//                                       id, kind, x, y, w, h, text, style
constexpr auto kConverterControls = std::to_array<ControlTemplate>({
    {ConverterDlg::kFromLabel, Label, 2, 22, 113, 8, u"From:", kStyleHidden},
    {ConverterDlg::kFromEdit, Edit, 2, 32, 113, 12, u""},
    {ConverterDlg::kFromList, SpinList, 2, 44, 113, 12, u""},
    {ConverterDlg::kToLabel, Label, 2, 60, 113, 8, u"To:", kStyleHidden},
    {ConverterDlg::kToEdit, Edit, 2, 70, 113, 12, u"", kStyleReadOnly},
    {ConverterDlg::kToList, SpinList, 2, 82, 113, 12, u""},
});

constexpr auto kPickerControls = std::to_array<ControlTemplate>({
    {CategoryPickerDlg::kList, ListView, 1, 1, 60, 50, u""},
});

constexpr auto kOptionsControls = std::to_array<ControlTemplate>({
    {OptionsDlg::kGrouping, CheckBox, 2, 1, 96, 10, u"Digit grouping"},
    {kNoControl, Label, 2, 15, 107, 8, u"Decimal places:"},
    {kNoControl, Label, 2, 24, 107, 8, u"(exclude monetary values)"},
    {OptionsDlg::kDecimals, SpinList, 2, 34, 107, 12, u""},
});

constexpr auto kAboutControls = std::to_array<ControlTemplate>({
    {kNoControl, Icon, 2, 3, 20, 20, u""},
    {AboutDlg::kName, Label, 29, 3, 87, 8, u"Velmora Standard", kStyleNoPrefix},
    {AboutDlg::kVersionLabel, Label, 29, 12, 27, 8, u"Version"},
    {AboutDlg::kVersion, Label, 57, 12, 59, 8, u"3.50.29.1"},
    {AboutDlg::kNotice, Label, 2, 33, 114, 20,
     // No-break spaces keep the maker's name on one line wherever the notice wraps.
     u"\u00A9 2026 Velmora\u00A0Software\u00A0Works. All rights reserved."},
    {AboutDlg::kAddress, Label, 2, 54, 114, 8, u"www.velmora.example"},
});

constexpr auto kFindUnitControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 113, 8, u"Find:"},
    {FindUnitDlg::kText, Edit, 2, 11, 113, 12, u""},
    {FindUnitDlg::kList, ListView, 2, 26, 113, 76, u""},
});

constexpr auto kAllUnitsControls = std::to_array<ControlTemplate>({
    {AllUnitsDlg::kList, ListView, 1, 1, 60, 50, u""},
});

constexpr auto kDialogs = std::to_array<DialogTemplate>({
    {ConverterDlg::kId, u"Velmora Standard", u"Nina", 90, 116, 104, kConverterControls},
    {CategoryPickerDlg::kId, u"Velmora Standard", u"Nina", 90, 108, 94, kPickerControls},
    {OptionsDlg::kId, u"Velmora Standard", u"Nina", 90, 109, 94, kOptionsControls},
    {AboutDlg::kId, u"About", u"Nina", 90, 118, 103, kAboutControls},
    {FindUnitDlg::kId, u"Find Unit", u"Nina", 90, 116, 104, kFindUnitControls},
    {AllUnitsDlg::kId, u"All Units", u"Nina", 90, 108, 94, kAllUnitsControls},
});

constexpr auto kConvertItems = std::to_array<MenuItem>({
    {C::kNumberBase, u"Number Base", {}},
    {C::kSexagesimal, u"Decimal/Sexagesimal", {}},
    {},
    {C::kCurrency, u"Currency", {}},
    {C::kEuroRates, u"Euro Fixed Rates", {}},
    {},
    {C::kPrices, u"Prices For Comparison", {}},
});

// After the tab, the key that gives the command too.
constexpr auto kEditItems = std::to_array<MenuItem>({
    {C::kCopyToValue, u"Copy To Value", {}},
    {C::kPaste, u"Paste", {}},
    {},
    {C::kFindUnit, u"Find Unit\tCtrl+F", {}},
    {C::kAllUnits, u"All Units\tCtrl+L", {}},
});

constexpr auto kConverterMenuItems = std::to_array<MenuItem>({
    {C::kSwapUnit, u"Swap Unit", {}},
    {},
    {0, u"Convert", kConvertItems},
    {C::kReferences, u"References", {}},
    {C::kCalculations, u"Calculations", {}, true},
    {},
    {0, u"Edit", kEditItems},
    {C::kCalculator, u"Calculator", {}},
    {C::kOptions, u"Options", {}},
    {C::kAbout, u"About", {}},
});

constexpr auto kConverterMenu = std::to_array<MenuItem>({{0, u"Menu", kConverterMenuItems}});

constexpr auto kMenus = std::to_array<MenuResource>({{ConverterDlg::kMenu, kConverterMenu}});

constexpr Key kDoneKey{.command = kCmdDone, .stringId = kStrDone};
constexpr Key kMenuKey{.command = kCmdSoftKeyMenu, .stringId = kStrMenu, .popupIndex = 0};

constexpr auto kDoneKeys = std::to_array<Key>({kDoneKey});
constexpr auto kDoneCancelKeys =
    std::to_array<Key>({kDoneKey, Key{.command = kCmdCancel, .stringId = kStrCancel}});
constexpr auto kConverterKeys =
    std::to_array<Key>({Key{.command = C::kUnit, .stringId = kStrUnit}, kMenuKey});
constexpr auto kDoneMenuKeys = std::to_array<Key>({kDoneKey, kMenuKey});
constexpr auto kClearAllKeys =
    std::to_array<Key>({kDoneKey, Key{.command = kCmdClearAll, .stringId = kStrClearAll}});
constexpr auto kTopicAboutKeys =
    std::to_array<Key>({kDoneKey, Key{.command = kCmdTopicAbout, .stringId = kStrAbout}});

constexpr auto kAllUnitsKeys =
    std::to_array<Key>({kDoneKey, Key{.command = AllUnitsDlg::kCopy, .stringId = kStrCopyRow}});

constexpr auto kMenuBars = std::to_array<MenuBarResource>({
    {kMenuBarDone, 0, kDoneKeys},
    {kMenuBarDoneCancel, 0, kDoneCancelKeys},
    {ConverterDlg::kMenuBar, ConverterDlg::kMenu, kConverterKeys},
    {kMenuBarNumberBase, kMenuBarNumberBase, kDoneMenuKeys},
    {kMenuBarClearAll, 0, kClearAllKeys},
    {kMenuBarFind, kMenuBarFind, kDoneMenuKeys},
    {kMenuBarTopicAbout, 0, kTopicAboutKeys},
    {AllUnitsDlg::kMenuBar, 0, kAllUnitsKeys},
});

constexpr auto kStrings = std::to_array<StringEntry>({
    {kStrFrom, u"From:"},
    {kStrTo, u"To:"},
    {kStrFoundUnit, u"%1 \u2014 %2"},
    {kStrCopyRow, u"Copy"},
    {kStrDecimalPlacesFirst, u"(Unlimited)"},
    {kStrDecimalPlacesFirst + 1, u"2"},
    {kStrDecimalPlacesFirst + 2, u"4"},
    {kStrDecimalPlacesFirst + 3, u"6"},
    {kStrDecimalPlacesFirst + 4, u"8"},
    {kStrTitle, u"Velmora Standard"},
    {kStrClearAll, u"Clear All"},
    {kStrAbout, u"About"},
    {kStrDone, u"Done"},
    {kStrCancel, u"Cancel"},
    {kStrMenu, u"Menu"},
    {kStrUnit, u"Unit"},
    {kStrUnitListName, u"%1 unit"},
    {kStrResultListName, u"%1 results"},
    {kStrIconInformation, u"Information"},
    {kStrIconWarning, u"Warning"},
    {kStrIconError, u"Error"},
    {kStrSettingsNotSaved,
     u"The settings could not be saved to %1: %2. The file there stays as it was."},
    {kStrSettingsKeyTooDeep,
     u"%1, line %2: a key more than %3 levels deep is left out of the settings."},
});

}  // namespace

constexpr ResourceArea kShellArea{kDialogs, kMenus, kMenuBars, kStrings};

}  // namespace velmora
