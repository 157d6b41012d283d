#include <array>

#include "resources/menus.h"

namespace velmora {

namespace {

constexpr std::array<MenuItem, 7> kConvertItems = {{
    {kCmdNumberBase, u"Number Base", {}},
    {kCmdSexagesimal, u"Decimal/Sexagesimal", {}},
    {},
    {kCmdCurrency, u"Currency", {}},
    {kCmdEuroRates, u"Euro Fixed Rates", {}},
    {},
    {kCmdPrices, u"Prices For Comparison", {}},
}};

constexpr std::array<MenuItem, 7> kCalculationItems = {{
    {kCmdCircle, u"Circle Related", {}},
    {kCmdAreaVolume, u"Area/Volume", {}},
    {kCmdElectrical, u"Electrical Units", {}},
    {kCmdDays, u"Days Between Dates", {}},
    {kCmdWindchill, u"Windchill", {}},
    {kCmdBodyMass, u"Body Mass Index", {}},
    {kCmdTip, u"Tip Calculator", {}},
}};

constexpr std::array<MenuItem, 2> kEditItems = {{
    {kCmdCopyToValue, u"Copy To Value", {}},
    {kCmdPaste, u"Paste", {}},
}};

constexpr std::array<MenuItem, 10> kConverterMenuItems = {{
    {kCmdSwapUnit, u"Swap Unit", {}},
    {},
    {0, u"Convert", kConvertItems},
    {kCmdReferences, u"References", {}},
    {0, u"Calculations", kCalculationItems},
    {},
    {0, u"Edit", kEditItems},
    {kCmdCalculator, u"Calculator", {}},
    {kCmdOptions, u"Options", {}},
    {kCmdAbout, u"About", {}},
}};

constexpr std::array<MenuItem, 1> kMenu128 = {{{0, u"Menu", kConverterMenuItems}}};

constexpr std::array<MenuResource, 1> kShellMenus = {{{128, kMenu128}}};

}  // namespace

std::span<const MenuResource> ShellMenus() {
  return kShellMenus;
}

}  // namespace velmora
