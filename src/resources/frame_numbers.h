#pragma once

namespace velmora {

// Numbers every page and every area shares.

// Commands the frame handles for every page.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kCmdDone = 59280;
inline constexpr int kCmdCancel = 59281;
// The command of a soft key that only opens its pop-up.
inline constexpr int kCmdSoftKeyMenu = 59282;
// Paste into the page's edit box; several menus carry it.
inline constexpr int kCmdPaste = 40025;

// Private messages, posted to a page's message handler.
inline constexpr int kMsgConvert = 101;          // converter screen: convert now
inline constexpr int kMsgListBelowLast = 1114;   // EdgeListView: Down on its last row
inline constexpr int kMsgListAboveFirst = 1115;  // EdgeListView: Up on its first row
inline constexpr int kMsgCurrencyBox = 1302;     // from a currency box
inline constexpr int kMsgRunConverter = 1036;    // main window: run the converter screen

// Template entries without a control number (labels).
inline constexpr int kNoControl = -1;
// The up-down control of a spin list is control number list + this.
inline constexpr int kSpinnerIdOffset = 9999;
// The list view of the list pages and the currency screens.
inline constexpr int kListControl = 1018;

// Menu bars any page may make.
inline constexpr int kMenuBarDone = 59137;        // "Done"
inline constexpr int kMenuBarDoneCancel = 59139;  // "Done", "Cancel"

// Strings of the frame.
inline constexpr int kStrTitle = 128;  // "Velmora Standard"
inline constexpr int kStrClearAll = 40009;
inline constexpr int kStrAbout = 40090;
inline constexpr int kStrDone = 59280;
inline constexpr int kStrCancel = 59281;
inline constexpr int kStrMenu = 59282;
inline constexpr int kStrUnit = 59283;
// Screen-reader names.
inline constexpr int kStrUnitListName = 59290;    // "%1 unit": the unit list of box %1
inline constexpr int kStrResultListName = 59291;  // "%1 results": what box %1 found
// A message box's icon, by its kind.
inline constexpr int kStrIconInformation = 59292;
inline constexpr int kStrIconWarning = 59293;
inline constexpr int kStrIconError = 59294;

}  // namespace velmora
