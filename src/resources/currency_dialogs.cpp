#include <array>

#include "resources/dialog_templates.h"

namespace velmora {

namespace {

using enum ControlKind;

//                                       id, kind, x, y, w, h, text, style
constexpr std::array<ControlTemplate, 5> kCurrencyControls = {{
    {-1, Label, 2, 2, 114, 8, u"From currency:"},
    {1131, Label, 2, 12, 40, 13, u"", kStyleHidden},
    {1021, Edit, 45, 12, 71, 13, u""},
    {-1, Label, 2, 30, 114, 8, u"To currencies:"},
    {1018, ListView, 0, 40, 118, 63, u""},
}};

constexpr std::array<ControlTemplate, 1> kCurrencyListControls = {{
    {1018, ListView, 0, 0, 118, 103, u""},
}};

constexpr std::array<ControlTemplate, 3> kAboutRatesControls = {{
    {-1, Label, 2, 3, 114, 8, u"Last updated:"},
    {1053, Label, 2, 13, 114, 8, u"<>"},
    {-1, Label, 2, 28, 114, 60,
     u"Exchange rates are nominal quotations \u2014 neither buying nor selling rates \u2014 and "
     u"are "
     u"intended for reference purpose. Rates available from financial institutions will "
     u"differ."},
}};

constexpr std::array<DialogTemplate, 3> kCurrencyDialogs = {{
    {kDlgCurrency, u"Velmora Standard", u"Nina", 90, 118, 103, kCurrencyControls},
    {kDlgCurrencyList, u"Velmora Standard", u"Nina", 90, 118, 103, kCurrencyListControls},
    {kDlgAboutRates, u"Velmora Standard", u"Nina", 90, 118, 103, kAboutRatesControls},
}};

}  // namespace

std::span<const DialogTemplate> CurrencyDialogTemplates() {
  return kCurrencyDialogs;
}

}  // namespace velmora
