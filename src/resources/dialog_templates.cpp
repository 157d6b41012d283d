#include "resources/dialog_templates.h"

#include <array>

namespace velmora {

namespace {

using AreaTemplates = std::span<const DialogTemplate> (*)();

constexpr std::array<AreaTemplates, 2> kAreaTemplates = {&ShellDialogTemplates,
                                                         &CurrencyDialogTemplates};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (AreaTemplates templates : kAreaTemplates) {
    for (const DialogTemplate& dialog : templates()) {
      if (dialog.id == id) return &dialog;
    }
  }
  return nullptr;
}

}  // namespace velmora
