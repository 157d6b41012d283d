#pragma once

#include "platform/full_screen_dialog.h"

namespace velmora {

// Dialog 121: when each tax table was last updated, under bold headings, and a note.
class TaxInfoDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  TaxInfoDialog();

 protected:
  void initDialog() override;
};

}  // namespace velmora
