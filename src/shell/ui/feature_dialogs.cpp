#include "shell/ui/feature_dialogs.h"

#include <array>

#include "resources/menus.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/options_dialog.h"

namespace velmora {

namespace {

template <class Dialog>
std::unique_ptr<FullScreenDialog> Make(FeatureContext& context) {
  return std::make_unique<Dialog>(context.settings);
}

template <class Dialog>
std::unique_ptr<FullScreenDialog> MakePlain(FeatureContext&) {
  return std::make_unique<Dialog>();
}

constexpr std::array<FeatureEntry, 2> kFeatures = {{
    {kCmdOptions, &Make<OptionsDialog>},
    {kCmdAbout, &MakePlain<AboutDialog>},
}};

}  // namespace

std::span<const FeatureEntry> FeatureDialogs() {
  return kFeatures;
}

const FeatureEntry* FindFeature(int command) {
  for (const FeatureEntry& entry : kFeatures) {
    if (entry.command == command) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
