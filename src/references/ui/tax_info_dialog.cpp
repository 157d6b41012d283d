#include "references/ui/tax_info_dialog.h"

#include <QLabel>

#include "platform/qt_text.h"
#include "platform/screen_scale.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

struct DateLine {
  int control;
  int string;
};

constexpr DateLine kDates[] = {
    {TaxInfoDlg::kCanadaDate, kStrCanadaTaxDate},
    {TaxInfoDlg::kUsDate, kStrUsTaxDate},
    {TaxInfoDlg::kEuropeDate, kStrEuropeTaxDate},
};

constexpr int kHeadings[] = {TaxInfoDlg::kCanadaHeading, TaxInfoDlg::kUsHeading,
                             TaxInfoDlg::kEuropeHeading};

}  // namespace

TaxInfoDialog::TaxInfoDialog() : FullScreenDialog(TaxInfoDlg::kId) {}

void TaxInfoDialog::initDialog() {
  for (const DateLine& line : kDates) {
    controlAs<QLabel>(line.control)->setText(ToQString(LoadResourceString(line.string)));
  }
  const QFont bold = CreatePointFont(u"Nina", 90, true);
  for (int heading : kHeadings) control(heading)->setFont(bold);
  FullScreenDialog::initDialog();
}

}  // namespace velmora
