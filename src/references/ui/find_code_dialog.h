#pragma once

#include <cstdint>

#include "platform/full_screen_dialog.h"

namespace velmora {

// Dialog 116: asks for a code to find. It shows the code it is given (none for -1); "Done" or
// OK ends it with IDOK and the typed code (the given one when the box is empty), "Cancel" with
// IDCANCEL and the code unchanged.
class FindCodeDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit FindCodeDialog(std::int32_t code);

  std::int32_t code() const { return code_; }

 protected:
  void initDialog() override;
  void command(int id) override;

 private:
  std::int32_t code_;
};

}  // namespace velmora
