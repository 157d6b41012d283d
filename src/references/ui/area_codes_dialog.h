#pragma once

#include <cstdint>

#include "references/area_codes.h"
#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 1: the countries of CityArea.dat in a sorted spinner, the chosen country's cities with
// their area codes in a sorted list below, with Find and Find Again on the codes shown.
class AreaCodesDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit AreaCodesDialog(ScreenContext& context);

 protected:
  void initDialog() override;
  void fillTopic() override;
  void showEntry(int entry) override;
  void command(int id) override;

 private:
  ScreenContext& context_;
  AreaCodeBook book_;
  std::int32_t remembered_;
};

}  // namespace velmora
