#include "shell/options_dialog.h"

#include <QCheckBox>

#include "platform/list_helpers.h"
#include "platform/screen_context.h"
#include "platform/spin_list_box.h"
#include "resources/shell_resources.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"

namespace velmora {

namespace {}  // namespace

OptionsDialog::OptionsDialog(ScreenContext& context)
    : FullScreenDialog(OptionsDlg::kId), settings_(context.settings) {}

void OptionsDialog::initDialog() {
  createMenuBar(kMenuBarDone);
  AttachSpinner(*this, OptionsDlg::kDecimals);
  auto* decimals = controlAs<SpinListBox>(OptionsDlg::kDecimals);
  FillListBoxFromStrings(*decimals, kStrDecimalPlacesFirst, kDecimalPlacesCount);
  decimals->SetCurSel(settings_.DeciSize);
  auto* grouping = controlAs<QCheckBox>(OptionsDlg::kGrouping);
  grouping->setChecked(settings_.GroupDigits);
  grouping->setFocus();
  FullScreenDialog::initDialog();
}

void OptionsDialog::command(int id) {
  if (id == kCmdDone || id == kIdOk) {
    // A stored value outside the list shows no row; it stays as it is unless a row is chosen.
    const int row = controlAs<SpinListBox>(OptionsDlg::kDecimals)->currentIndex();
    if (row >= 0) settings_.DeciSize = static_cast<std::uint16_t>(row);
    settings_.GroupDigits = controlAs<QCheckBox>(OptionsDlg::kGrouping)->isChecked();
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
