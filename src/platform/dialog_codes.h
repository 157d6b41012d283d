#pragma once

namespace velmora {

// Commands the frame knows; a page's own commands come from its menus.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kCmdDone = 59280;
inline constexpr int kCmdCancel = 59281;

// Private messages, posted to a page's message handler.
inline constexpr int kMsgConvert = 101;          // converter screen: convert now
inline constexpr int kMsgListBelowLast = 1114;   // EdgeListView: Down on its last row
inline constexpr int kMsgListAboveFirst = 1115;  // EdgeListView: Up on its first row
inline constexpr int kMsgCurrencyBox = 1302;     // from a currency box
inline constexpr int kMsgRunConverter = 1036;    // main window: run the converter screen

// The up-down control of a spin list is control number list + this.
inline constexpr int kSpinnerIdOffset = 9999;

}  // namespace velmora
