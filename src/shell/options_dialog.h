#pragma once

#include "platform/full_screen_dialog.h"

namespace velmora {

struct AppSettings;
struct ScreenContext;

// Dialog 104: decimal places and digit grouping. "Done" (or OK) stores them in the settings
// record; Back and Cancel leave it untouched.
class OptionsDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit OptionsDialog(ScreenContext& context);

 protected:
  void initDialog() override;
  void command(int id) override;

 private:
  AppSettings& settings_;
};

}  // namespace velmora
