#pragma once

#include "references/ui/find_code_page.h"

namespace velmora {

struct ScreenContext;

// Topic 0: every country of Countries.dat with its dialing code, in file order, with Find and
// Find Again on the codes.
class DialingCodesDialog : public FindCodePage {
  Q_OBJECT

 public:
  explicit DialingCodesDialog(ScreenContext& context);

 protected:
  void fillTopic() override;

 private:
  ScreenContext& context_;
};

}  // namespace velmora
