#pragma once

#include <QString>

#include "currency/rate_table.h"

class QWidget;

namespace velmora {

class Registry;

// String values under "Software\VelmoraStd", their defaults when unset, empty or unreadable.
QString WebSiteSetting(Registry* store);
QString RateUrlSetting(Registry* store);

// Messages 21 and 26 as error boxes over `owner`; 21 ends with the web site and a full stop.
class MessageRateReport : public RateReport {
 public:
  MessageRateReport(QWidget* owner, Registry* store) : owner_(owner), store_(store) {}
  void ShowMessage(int number) override;

 private:
  QWidget* owner_;
  Registry* store_;
};

}  // namespace velmora
