#pragma once

#include "platform/full_screen_dialog.h"

namespace velmora {

struct ScreenContext;

// Dialog 100: the program's name, version, icon and maker. Closes on "Done", OK or Back.
class AboutDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(ScreenContext& context);

 protected:
  void clientResized() override;
};

}  // namespace velmora
