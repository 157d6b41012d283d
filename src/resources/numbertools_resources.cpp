#include "resources/numbertools_resources.h"

#include <array>

#include "resources/resource_area.h"

namespace velmora {

namespace {

using enum ControlKind;
using B = NumberBaseDlg;
using S = SexagesimalDlg;
using P = ProductEntryDlg;

//                                       id, kind, x, y, w, h, text, style
constexpr auto kNumberBaseControls = std::to_array<ControlTemplate>({
    {B::kDecimalLabel, Label, 2, 3, 112, 8, u"Decimal:"},
    {B::kDecimal, Edit, 2, 12, 112, 12, u""},
    {B::kHexadecimalLabel, Label, 2, 28, 112, 8, u"Hexadecimal:"},
    {B::kHexadecimal, Edit, 2, 37, 112, 12, u""},
    {B::kOctalLabel, Label, 2, 53, 112, 8, u"Octal:"},
    {B::kOctal, Edit, 2, 62, 112, 12, u""},
    {B::kBinaryLabel, Label, 2, 78, 112, 8, u"Binary:"},
    {B::kBinary, Edit, 2, 87, 112, 12, u""},
});

constexpr auto kSexagesimalControls = std::to_array<ControlTemplate>({
    {S::kDirectionLabel, Label, 2, 3, 112, 8, u"Convert from:"},
    {S::kDirection, SpinList, 2, 12, 112, 12, u""},
    {S::kDecimalLabel, Label, 2, 30, 112, 8, u"Decimal:"},
    {S::kDecimal, Edit, 2, 39, 112, 12, u""},
    {S::kSexagesimalLabel, Label, 2, 57, 112, 8, u"Sexagesimal:"},
    {kNoControl, Label, 2, 67, 22, 8, u"\u00B0"},
    {S::kDegrees, Edit, 2, 76, 22, 12, u""},
    {kNoControl, Label, 28, 67, 16, 8, u"'"},
    {S::kMinutes, Edit, 28, 76, 16, 12, u""},
    {kNoControl, Label, 48, 67, 66, 8, u"\""},
    {S::kSeconds, Edit, 48, 76, 66, 12, u""},
});

constexpr auto kPricesControls = std::to_array<ControlTemplate>({
    {PricesDlg::kList, ListView, 0, 0, 118, 103, u""},
});

constexpr auto kProductEntryControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 3, 112, 8, u"Price:"},
    {P::kPrice, Edit, 2, 12, 112, 12, u""},
    {kNoControl, Label, 2, 30, 112, 8, u"Quantity/Weight:"},
    {P::kQuantity, Edit, 2, 39, 112, 12, u""},
    {kNoControl, Label, 2, 57, 112, 8, u"Product name:"},
    {P::kName, Edit, 2, 66, 112, 12, u""},
});

constexpr auto kDialogs = std::to_array<DialogTemplate>({
    {B::kId, u"Velmora Standard", u"Nina", 90, 116, 103, kNumberBaseControls},
    {S::kId, u"Velmora Standard", u"Nina", 90, 116, 103, kSexagesimalControls},
    {PricesDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kPricesControls},
    {P::kId, u"Velmora Standard", u"Nina", 90, 116, 103, kProductEntryControls},
});

constexpr auto kNumberBaseItems = std::to_array<MenuItem>({
    {NumberBaseCmd::kCopyDecimal, u"Copy Decimal", {}},
    {NumberBaseCmd::kCopyHexadecimal, u"Copy Hexadecimal", {}},
    {NumberBaseCmd::kCopyOctal, u"Copy Octal", {}},
    {NumberBaseCmd::kCopyBinary, u"Copy Binary", {}},
    {NumberBaseCmd::kPaste, u"Paste", {}},
});

constexpr auto kNumberBaseMenu = std::to_array<MenuItem>({{0, u"Menu", kNumberBaseItems}});

constexpr auto kMenus = std::to_array<MenuResource>({{B::kMenu, kNumberBaseMenu}});

constexpr auto kStrings = std::to_array<StringEntry>({
    {kStrNumberTooLarge, u"The number is too large."},
    {kStrFromDecimal, u"Decimal"},
    {kStrFromDecimal + 1, u"Degree/Minute/Second"},
    {kStrDefaultProduct, u"Product "},
    {kStrPriceFor, u" for "},
});

}  // namespace

constexpr ResourceArea kNumberToolsArea{kDialogs, kMenus, {}, kStrings};

}  // namespace velmora
