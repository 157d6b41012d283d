#include "currency/ui/about_rates_dialog.h"

#include <QDate>
#include <QLabel>
#include <QLocale>

#include "resources/currency_resources.h"

namespace velmora {

namespace {

constexpr int kDateTextLength = 64;

}  // namespace

QString RateDateText(const RateDate& date) {
  const QDate calendar(date.year, date.month, date.day);
  if (!calendar.isValid()) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
  }
  // For a calendar date the computed weekday and QDate's agree; the format's own day name is
  // the one the locale spells.
  return QLocale().toString(calendar, QLocale::LongFormat).left(kDateTextLength);
}

AboutRatesDialog::AboutRatesDialog(const RateDate& date, QString source)
    : FullScreenDialog(AboutRatesDlg::kId), date_(date), source_(std::move(source)) {}

void AboutRatesDialog::initDialog() {
  createMenuBar(kMenuBarDone);
  if (auto* label = controlAs<QLabel>(AboutRatesDlg::kDate)) label->setText(RateDateText(date_));
  if (auto* label = controlAs<QLabel>(AboutRatesDlg::kSource)) label->setText(source_);
  FullScreenDialog::initDialog();
}

}  // namespace velmora
