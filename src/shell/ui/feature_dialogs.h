#pragma once

#include <memory>
#include <span>

namespace velmora {

struct AppSettings;
class FullScreenDialog;
class LocaleSource;

// What a feature dialog is made from: the run's settings record and the user's locale.
struct FeatureContext {
  AppSettings& settings;
  const LocaleSource& locale;
};

using DialogFactory = std::unique_ptr<FullScreenDialog> (*)(FeatureContext& context);

// A command of the converter's menu and the dialog it opens.
struct FeatureEntry {
  int command;
  DialogFactory make;
};

// Every feature dialog the converter screen can open. A command without an entry is shown
// disabled; a new feature adds one line to the table in feature_dialogs.cpp.
std::span<const FeatureEntry> FeatureDialogs();
const FeatureEntry* FindFeature(int command);

}  // namespace velmora
