#include "resources/currency_resources.h"

#include <array>

#include "resources/resource_area.h"

namespace velmora {

namespace {

using enum ControlKind;
using Key = SoftKeyResource;
using C = CurrencyCmd;

//                                       id, kind, x, y, w, h, text, style
constexpr auto kCurrencyControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"From currency:"},
    {CurrencyDlg::kBoxPlace, Label, 2, 12, 40, 13, u"", kStyleHidden},
    {CurrencyDlg::kAmount, Edit, 45, 12, 71, 13, u""},
    {kNoControl, Label, 2, 30, 114, 8, u"To currencies:"},
    {CurrencyDlg::kList, ListView, 0, 40, 118, 63, u""},
});

constexpr auto kCurrencyListControls = std::to_array<ControlTemplate>({
    {CurrencyListDlg::kList, ListView, 0, 0, 118, 103, u""},
});

constexpr auto kAboutRatesControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 3, 114, 8, u"Last updated:"},
    {AboutRatesDlg::kDate, Label, 2, 12, 114, 8, u"<>"},
    {AboutRatesDlg::kSource, Label, 2, 21, 114, 24, u"<>"},
    {kNoControl, Label, 2, 48, 114, 55,
     u"Exchange rates are nominal quotations \u2014 neither buying nor selling rates \u2014 and "
     u"are intended for reference purpose. Rates available from financial institutions will "
     u"differ."},
});

constexpr auto kDialogs = std::to_array<DialogTemplate>({
    {CurrencyDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kCurrencyControls},
    {CurrencyListDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kCurrencyListControls},
    {AboutRatesDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kAboutRatesControls},
});

constexpr auto kEditItems = std::to_array<MenuItem>({
    {C::kCopyFirst, u"Copy", {}},
    {C::kCopyFirst + 1, u"Copy", {}},
    {C::kCopyFirst + 2, u"Copy", {}},
    {C::kCopyFirst + 3, u"Copy", {}},
    {C::kPaste, u"Paste", {}},
});

constexpr auto kCurrencyMenuItems = std::to_array<MenuItem>({
    {C::kSwapCurrency, u"Swap Currency", {}},
    {C::kAboutRates, u"About Rates", {}},
    {C::kDownloadRates, u"Download Rates", {}},
    {},
    {0, u"Edit", kEditItems},
});

constexpr auto kCurrencyMenu = std::to_array<MenuItem>({{0, u"Menu", kCurrencyMenuItems}});

constexpr auto kMenus = std::to_array<MenuResource>({{CurrencyDlg::kMenu, kCurrencyMenu}});

constexpr auto kCurrencyKeys =
    std::to_array<Key>({Key{.command = kCmdDone, .stringId = kStrDone},
                        Key{.command = kCmdSoftKeyMenu, .stringId = kStrMenu, .popupIndex = 0}});

constexpr auto kMenuBars = std::to_array<MenuBarResource>({
    {CurrencyDlg::kMenuBar, CurrencyDlg::kMenu, kCurrencyKeys},
});

constexpr auto kStrings = std::to_array<StringEntry>({
    {kStrCopy, u"Copy "},
    {kStrRateFileMissing,
     u"The currency exchange rate file does not exist. Please download the latest version from "},
    {kStrDownloadAsk,
     u"Download is about to begin. Please make sure an Internet connection is connected and "
     u"ready."},
    {kStrDownloaded, u"Rate File has been successfully downloaded."},
    {kStrDownloadFailed, u"Rate File download has failed!"},
    {kStrRateFileUnreadable,
     u"Unable to load the rate file. Please install the latest version of Velmora Standard."},
    {kStrRatesShipped, u"The rate file that came with the program"},
    {kStrRatesInDocuments, u"The rate file in your documents folder"},
    {kStrRatesDownloaded, u"Downloaded from "},
    {kStrAmountName, u"Amount"},
    {kStrNoRate, u"no rate"},
    {kStrRowReading, u"%1, rate %2, %3"},
    {kStrRowReadingNoRate, u"%1, %2"},
});

}  // namespace

constexpr ResourceArea kCurrencyArea{kDialogs, kMenus, kMenuBars, kStrings};

}  // namespace velmora
