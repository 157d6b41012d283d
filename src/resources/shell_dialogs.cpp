#include <array>

#include "resources/dialog_templates.h"

namespace velmora {

namespace {

using enum ControlKind;

//                                       id, kind, x, y, w, h, text, style
constexpr std::array<ControlTemplate, 6> kConverterControls = {{
    {1051, Label, 2, 22, 113, 8, u"From:", kStyleHidden},
    {102, Edit, 2, 32, 113, 12, u""},
    {103, SpinList, 2, 44, 113, 12, u""},
    {1052, Label, 2, 60, 113, 8, u"To:", kStyleHidden},
    {104, Edit, 2, 70, 113, 12, u"", kStyleReadOnly},
    {105, SpinList, 2, 82, 113, 12, u""},
}};

constexpr std::array<ControlTemplate, 1> kPickerControls = {{
    {1018, ListView, 1, 1, 60, 50, u""},
}};

constexpr std::array<ControlTemplate, 4> kOptionsControls = {{
    {1015, CheckBox, 2, 1, 96, 10, u"Digit grouping"},
    {-1, Label, 2, 15, 107, 8, u"Decimal places:"},
    {-1, Label, 2, 24, 107, 8, u"(exclude monetary values)"},
    {1016, SpinList, 2, 34, 107, 12, u""},
}};

constexpr std::array<ControlTemplate, 6> kAboutControls = {{
    {-1, Icon, 2, 3, 20, 20, u""},
    {1111, Label, 29, 3, 87, 8, u"Velmora Standard", kStyleNoPrefix},
    {1112, Label, 29, 12, 27, 8, u"Version"},
    {1113, Label, 57, 12, 59, 8, u"3.50.29.1"},
    {1114, Label, 2, 33, 114, 20, u"\u00A9 2026 Velmora Software Works. All rights reserved."},
    {1115, Label, 2, 54, 114, 8, u"www.velmora.example"},
}};

constexpr std::array<DialogTemplate, 4> kShellDialogs = {{
    {kDlgConverter, u"Velmora Standard", u"Nina", 90, 116, 104, kConverterControls},
    {kDlgPicker, u"Velmora Standard", u"Nina", 90, 108, 94, kPickerControls},
    {kDlgOptions, u"Velmora Standard", u"Nina", 90, 109, 94, kOptionsControls},
    {kDlgAbout, u"About", u"Nina", 90, 118, 103, kAboutControls},
}};

}  // namespace

std::span<const DialogTemplate> ShellDialogTemplates() {
  return kShellDialogs;
}

}  // namespace velmora
