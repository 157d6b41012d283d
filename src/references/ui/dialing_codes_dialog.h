#pragma once

#include <cstdint>

#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 0: every country of Countries.dat with its dialing code, in file order, with Find and
// Find Again on the codes.
class DialingCodesDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit DialingCodesDialog(ScreenContext& context);

 protected:
  void initDialog() override;
  void fillTopic() override;
  void command(int id) override;

 private:
  ScreenContext& context_;
  std::int32_t remembered_;
};

}  // namespace velmora
