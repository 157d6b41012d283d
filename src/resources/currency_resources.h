#pragma once

#include "resources/frame_numbers.h"

namespace velmora {

struct ResourceArea;

// The currency screens' dialogs, menus, menu bars and strings.
extern const ResourceArea kCurrencyArea;

// Dialog 106, the currency screen and the euro screen, with menu bar and menu 107.
struct CurrencyDlg {
  static constexpr int kId = 106;
  static constexpr int kMenuBar = 107;
  static constexpr int kMenu = 107;
  static constexpr int kBoxPlace = 1131;  // where the currency box goes
  static constexpr int kCurrencyBox = 1020;
  static constexpr int kAmount = 1021;
  static constexpr int kList = kListControl;
};

// Commands of menu 107.
struct CurrencyCmd {
  static constexpr int kSwapCurrency = 40081;
  static constexpr int kAboutRates = 40053;
  static constexpr int kDownloadRates = 40052;
  static constexpr int kCopyFirst = 40035;  // 40035 + slot, slots 0 to 3
  static constexpr int kPaste = kCmdPaste;
};

// Dialog 107, the currency list.
struct CurrencyListDlg {
  static constexpr int kId = 107;
  static constexpr int kList = kListControl;
};

// Dialog 109, About Rates.
struct AboutRatesDlg {
  static constexpr int kId = 109;
  static constexpr int kDate = 1053;
  static constexpr int kSource = 1054;  // where the rates come from
};

// Strings of the currency screens.
inline constexpr int kStrCopy = 10;  // "Copy ", followed by a code
inline constexpr int kStrRateFileMissing = 21;
inline constexpr int kStrDownloadAsk = 22;
inline constexpr int kStrDownloaded = 23;
inline constexpr int kStrDownloadFailed = 24;
inline constexpr int kStrRateFileUnreadable = 26;
// Where the rates in use come from.
inline constexpr int kStrRatesShipped = 290;
inline constexpr int kStrRatesInDocuments = 291;
inline constexpr int kStrRatesDownloaded = 292;  // followed by the address
inline constexpr int kStrAmountName = 293;       // the amount box, for screen readers
inline constexpr int kStrNoRate = 3545;          // a target row whose currency has no rate
// A target row as screen readers read it: name, rate and amount; name and "no rate".
inline constexpr int kStrRowReading = 3547;
inline constexpr int kStrRowReadingNoRate = 3548;

}  // namespace velmora
