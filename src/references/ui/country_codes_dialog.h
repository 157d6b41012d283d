#pragma once

#include "references/ui/topic_page.h"

namespace velmora {

struct ScreenContext;

// Topic 3: the countries and regions of CountryAbbr.dat with their codes, in file order.
class CountryCodesDialog : public TopicPage {
  Q_OBJECT

 public:
  explicit CountryCodesDialog(ScreenContext& context);

 protected:
  void fillTopic() override;

 private:
  ScreenContext& context_;
};

}  // namespace velmora
