#pragma once

#include "resources/frame_numbers.h"

namespace velmora {

struct ResourceArea;

// The shell's dialogs, menus, menu bars and strings.
extern const ResourceArea kShellArea;

// Dialog 132, the converter screen, with menu bar 59394 and menu 128.
struct ConverterDlg {
  static constexpr int kId = 132;
  static constexpr int kMenuBar = 59394;
  static constexpr int kMenu = 128;
  static constexpr int kFromLabel = 1051;
  static constexpr int kFromEdit = 102;
  static constexpr int kFromList = 103;
  static constexpr int kToLabel = 1052;
  static constexpr int kToEdit = 104;
  static constexpr int kToList = 105;
};

// Commands of menu 128 and of menu bar 59394.
struct ConverterCmd {
  static constexpr int kUnit = 40040;
  static constexpr int kSwapUnit = 40081;
  static constexpr int kNumberBase = 40027;
  static constexpr int kSexagesimal = 40105;
  static constexpr int kCurrency = 40044;
  static constexpr int kEuroRates = 40039;
  static constexpr int kPrices = 40045;
  static constexpr int kReferences = 40108;
  // The "Calculations" pop-up: one item per calculator, from their definitions, and each
  // calculator's own command (calculators_resources.h).
  static constexpr int kCalculations = 40113;
  static constexpr int kCopyToValue = 40024;
  static constexpr int kPaste = kCmdPaste;
  static constexpr int kCalculator = 40082;
  static constexpr int kOptions = 40026;
  static constexpr int kAbout = 57664;
  static constexpr int kFindUnit = 40110;  // also Ctrl+F
  static constexpr int kAllUnits = 40111;  // also Ctrl+L
  // Position of the "Edit" pop-up inside pop-up 0 of menu 128.
  static constexpr int kEditPosition = 6;
};

// Dialog 133, Find Unit: a box and the units it matches.
struct FindUnitDlg {
  static constexpr int kId = 133;
  static constexpr int kText = 1061;
  static constexpr int kList = kListControl;
  static constexpr int kMaxTextLength = 64;
};

// Dialog 134, All Units: the "From:" value in every unit of the category; menu bar 134.
struct AllUnitsDlg {
  static constexpr int kId = 134;
  static constexpr int kList = kListControl;
  static constexpr int kMenuBar = 134;
  static constexpr int kCopy = 40112;
};

// Dialog 122, the category picker.
struct CategoryPickerDlg {
  static constexpr int kId = 122;
  static constexpr int kList = kListControl;
};

// Dialog 104, the options.
struct OptionsDlg {
  static constexpr int kId = 104;
  static constexpr int kGrouping = 1015;
  static constexpr int kDecimals = 1016;
};

// Dialog 100, the about box.
struct AboutDlg {
  static constexpr int kId = 100;
  static constexpr int kName = 1111;
  static constexpr int kVersionLabel = 1112;
  static constexpr int kVersion = 1113;
  static constexpr int kNotice = 1114;
  static constexpr int kAddress = 1115;
};

// Menu bars of the screens still to come, kept with the frame's.
inline constexpr int kMenuBarNumberBase = 108;
inline constexpr int kMenuBarClearAll = 109;
inline constexpr int kMenuBarFind = 116;
inline constexpr int kMenuBarTopicAbout = 120;
inline constexpr int kCmdClearAll = 1049;
inline constexpr int kCmdTopicAbout = 114;

// Strings of the shell.
inline constexpr int kStrFrom = 3;
inline constexpr int kStrTo = 4;
inline constexpr int kStrDecimalPlacesFirst = 100;  // 100..104: "(Unlimited)", "2" .. "8"
inline constexpr int kDecimalPlacesCount = 5;
inline constexpr int kStrFoundUnit = 30;  // a row of Find Unit: %1 the unit, %2 its category
inline constexpr int kStrCopyRow = 31;    // the All Units soft key
// A save of the settings failed: %1 the settings file, %2 why.
inline constexpr int kStrSettingsNotSaved = 3543;
// A key of the settings file was too deep to read: %1 the file, %2 the line, %3 the bound.
inline constexpr int kStrSettingsKeyTooDeep = 3544;

}  // namespace velmora
