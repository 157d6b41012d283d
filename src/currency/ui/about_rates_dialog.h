#pragma once

#include <QString>

#include "currency/rate_table.h"
#include "platform/full_screen_dialog.h"

namespace velmora {

// The date text of About Rates: the locale's long date format with the weekday. A date that is
// no calendar date shows its numbers as they stand, year-month-day.
QString RateDateText(const RateDate& date);

// Dialog 109: the date of the rates, where they come from, and a note on what they are.
class AboutRatesDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  AboutRatesDialog(const RateDate& date, QString source);

 protected:
  void initDialog() override;

 private:
  RateDate date_;
  QString source_;
};

}  // namespace velmora
