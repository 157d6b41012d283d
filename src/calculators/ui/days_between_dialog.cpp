#include "calculators/ui/days_between_dialog.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QStyle>

#include "calculators/days_between.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = DaysBetweenDlg;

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
    : FullScreenDialog(D::kId), today_(context.today()) {}

QDateEdit* DaysBetweenDialog::fromPicker() const {
  return controlAs<QDateEdit>(D::kFrom);
}
QDateEdit* DaysBetweenDialog::toPicker() const {
  return controlAs<QDateEdit>(D::kTo);
}
QLineEdit* DaysBetweenDialog::daysField() const {
  return controlAs<QLineEdit>(D::kDays);
}

void DaysBetweenDialog::initDialog() {
  createMenuBar(kMenuBarDone);
  for (QDateEdit* picker : {fromPicker(), toPicker()}) {
    picker->setDateRange(ToQDate(kFirstPickerDate), ToQDate(kLastPickerDate));
    picker->setDate(ToQDate(today_));
    connect(picker, &QDateEdit::dateChanged, this, [this] { recompute(); });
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
  const int days = DaysBetween(FromQDate(fromPicker()->date()), FromQDate(toPicker()->date()));
  daysField()->setText(ToQString(DaysText(days)));
}

}  // namespace velmora
