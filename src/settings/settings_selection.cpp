#include "settings/settings_selection.h"

#include "settings/app_settings.h"

namespace velmora {

std::uint32_t SettingsSelection::Read(int category) const {
  return settings_.Selection[category];
}

void SettingsSelection::Store(int category, std::uint32_t word) {
  settings_.Selection[category] = word;
  settings_.Save();
}

}  // namespace velmora
