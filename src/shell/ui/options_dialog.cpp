#include "shell/ui/options_dialog.h"

#include <QCheckBox>

#include "platform/list_helpers.h"
#include "platform/spin_list_box.h"
#include "resources/dialog_templates.h"
#include "resources/menu_bars.h"
#include "resources/string_table.h"
#include "shell/app_settings.h"

namespace velmora {

namespace {

constexpr int kGrouping = 1015;
constexpr int kDecimals = 1016;
constexpr int kDecimalChoices = 5;

}  // namespace

OptionsDialog::OptionsDialog(AppSettings& settings)
    : FullScreenDialog(kDlgOptions), settings_(settings) {}

void OptionsDialog::initDialog() {
  createMenuBar(kMenuBarDone);
  AttachSpinner(*this, kDecimals);
  auto* decimals = controlAs<SpinListBox>(kDecimals);
  FillListBoxFromStrings(*decimals, kStrDecimalPlacesFirst, kDecimalChoices);
  decimals->SetCurSel(settings_.DeciSize);
  auto* grouping = controlAs<QCheckBox>(kGrouping);
  grouping->setChecked(settings_.GroupDigits);
  grouping->setFocus();
  FullScreenDialog::initDialog();
}

void OptionsDialog::command(int id) {
  if (id == kCmdDone || id == kIdOk) {
    // A stored value outside the list shows no row; it stays as it is unless a row is chosen.
    const int row = controlAs<SpinListBox>(kDecimals)->currentIndex();
    if (row >= 0) settings_.DeciSize = static_cast<std::uint16_t>(row);
    settings_.GroupDigits = controlAs<QCheckBox>(kGrouping)->isChecked();
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
