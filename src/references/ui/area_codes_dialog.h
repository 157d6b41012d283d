#pragma once

#include "references/area_codes.h"
#include "references/ui/find_code_page.h"

namespace velmora {

struct ScreenContext;

// Topic 1: the countries of CityArea.dat in a sorted spinner, the chosen country's cities with
// their area codes in a sorted list below, with Find and Find Again on the codes shown.
class AreaCodesDialog : public FindCodePage {
  Q_OBJECT

 public:
  explicit AreaCodesDialog(ScreenContext& context);

 protected:
  void fillTopic() override;
  void showEntry(int entry) override;

 private:
  ScreenContext& context_;
  AreaCodeBook book_;
};

}  // namespace velmora
