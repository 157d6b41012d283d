#pragma once

#include <cstdint>

#include "engine/selection_slot.h"

namespace velmora {

struct AppSettings;

// The selection words of the settings record; storing one saves the settings.
class SettingsSelection final : public SelectionSlot {
 public:
  explicit SettingsSelection(AppSettings& settings) : settings_(settings) {}

  std::uint32_t Read(int category) const override;
  void Store(int category, std::uint32_t word) override;

 private:
  AppSettings& settings_;
};

}  // namespace velmora
