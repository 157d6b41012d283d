#pragma once

#include "resources/frame_numbers.h"
#include "resources/shell_resources.h"

namespace velmora {

struct ResourceArea;

// The references' dialogs, menu and strings.
extern const ResourceArea kReferencesArea;

// Controls the reference dialogs share.
inline constexpr int kTopicSpinner = 1017;
inline constexpr int kTopicList = kListControl;
inline constexpr int kTopicSecondList = 1086;
inline constexpr int kTopicTree = 1118;

// Dialog 122, the list of topics; its template is the category picker's.
struct ReferenceListDlg {
  static constexpr int kId = CategoryPickerDlg::kId;
  static constexpr int kList = kListControl;
};

// The topic layouts: dialog 107 (one list, no header, not sorted; its template is the currency
// list's), 105 (spinner and a list with a header), 125 (sorted spinner, sorted list without a
// header), 120 (spinner and two lists), 131 (tree).
inline constexpr int kDlgSingleList = 107;
inline constexpr int kDlgSpinnerList = 105;
inline constexpr int kDlgSortedSpinnerList = 125;
inline constexpr int kDlgSpinnerTwoLists = 120;
inline constexpr int kDlgTree = 131;

// Dialog 116, Find code.
struct FindCodeDlg {
  static constexpr int kId = 116;
  static constexpr int kCode = 1081;
  static constexpr int kCodeLength = 8;
};

// Dialog 121, Tax info.
struct TaxInfoDlg {
  static constexpr int kId = 121;
  static constexpr int kCanadaHeading = 1083;
  static constexpr int kCanadaDate = 1119;
  static constexpr int kUsHeading = 1085;
  static constexpr int kUsDate = 1120;
  static constexpr int kEuropeHeading = 1087;
  static constexpr int kEuropeDate = 1121;
  static constexpr int kNote = 1122;
};

// Menu 116 of menu bar 116 (the bar is the shell's).
inline constexpr int kMenuFind = kMenuBarFind;
struct FindCmd {
  static constexpr int kFind = 40072;
  static constexpr int kFindAgain = 40076;
};

// Strings of the references.
inline constexpr int kStrTopicFirst = 3000;  // 3000 + topic: the topic's title
inline constexpr int kStrAreaCodeNotFound = 14;
inline constexpr int kStrDialingCodeNotFound = 25;
inline constexpr int kStrEmergencyDisclaimer = 27;
inline constexpr int kStrSizeTableFirst = 110;     // 110..120: the clothing-size tables
inline constexpr int kStrTaxTableFirst = 280;      // 280..282: Canada, USA, Europe
inline constexpr int kStrCookingTableFirst = 350;  // 350..353
inline constexpr int kStrTvTableFirst = 360;       // 360, 361
inline constexpr int kStrAllLabels = 11;           // the care labels' first spinner entry
inline constexpr int kStrVoltageViewFirst = 370;   // 370, 371: the voltage table, the sockets
// The dates of the shipped tax tables, "Last Update: ...", one per table.
inline constexpr int kStrCanadaTaxDate = 285;
inline constexpr int kStrUsTaxDate = 286;
inline constexpr int kStrEuropeTaxDate = 287;
// The emergency tree's first branch and the two numbers that work everywhere.
inline constexpr int kStrWorldwide = 3540;
inline constexpr int kStrWorldwideNumberFirst = 3541;  // 3541, 3542: GSM, satellite
// A topic's data file over the size bound, named by its path.
inline constexpr int kStrDataFileTooLarge = 3546;

}  // namespace velmora
