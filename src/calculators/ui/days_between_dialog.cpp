#include "calculators/ui/days_between_dialog.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStyle>
#include <vector>

#include "calculators/days_between.h"
#include "calculators/ui/calculator_page.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = DaysBetweenDlg;
constexpr const CalculatorDefinition& kDefinition = kDaysBetweenCalculator;

QDate ToQDate(std::chrono::year_month_day date) {
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::chrono::year_month_day FromQDate(const QDate& date) {
  return {std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
          std::chrono::day(static_cast<unsigned>(date.day()))};
}

}  // namespace

DaysBetweenDialog::DaysBetweenDialog(ScreenContext& context)
    : FullScreenDialog(kDefinition.dialogId), context_(context), today_(context.today()) {}

QDateEdit* DaysBetweenDialog::picker(std::size_t date) const {
  return controlAs<QDateEdit>(kDefinition.dates[date].id);
}
QDateEdit* DaysBetweenDialog::fromPicker() const {
  return picker(0);
}
QDateEdit* DaysBetweenDialog::toPicker() const {
  return picker(1);
}
QLineEdit* DaysBetweenDialog::daysField() const {
  return controlAs<QLineEdit>(D::kDays);
}

void DaysBetweenDialog::initDialog() {
  createMenuBar(kMenuBarDone);
  for (std::size_t d = 0; d < kDefinition.dates.size(); ++d) {
    QDateEdit* edit = picker(d);
    edit->setDateRange(ToQDate(kDefinition.dates[d].first), ToQDate(kDefinition.dates[d].last));
    edit->setDate(ToQDate(today_));
    connect(edit, &QDateEdit::dateChanged, this, [this] { recompute(); });
  }
  recompute();
  fromPicker()->setFocus();
  FullScreenDialog::initDialog();
}

void DaysBetweenDialog::command(int id) {
  if (id == kIdOk) {
    recompute();
    return;
  }
  FullScreenDialog::command(id);
}

// The pickers and the count take the client's width less twice their left margin and a scroll
// bar, as the calculators' fields do.
void DaysBetweenDialog::clientResized() {
  const int width = std::max(client()->width() - 2 * templateRect(D::kFrom).left() -
                                 style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                             0);
  for (int id : {D::kFrom, D::kTo, D::kDays}) control(id)->resize(width, control(id)->height());
}

void DaysBetweenDialog::recompute() {
  std::vector<double> values;
  for (std::size_t d = 0; d < kDefinition.dates.size(); ++d) {
    values.push_back(DateValue(FromQDate(picker(d)->date())));
  }
  daysField()->setText(
      ToQString(kDefinition.calculate(0, values, ScreenResultStyle(context_)).text));
}

}  // namespace velmora
