#pragma once

#include <filesystem>
#include <optional>

#include "currency/ui/currency_list_mode.h"
#include "platform/full_screen_dialog.h"

namespace velmora {

// Dialog 107: the codes and names of CurrencyCode.dat or Euro.dat in file order. OK or "Done"
// takes the selected row's code (and beeps without a selection); the Back key keeps the code the
// picker was given.
class CurrencyPicker : public FullScreenDialog {
  Q_OBJECT

 public:
  CurrencyPicker(CurrencyListMode mode, QString code);

  // Tests read the lists from another folder; none restores the installed ones.
  static void OverrideListFolder(std::optional<std::filesystem::path> folder);

  QString code() const { return code_; }

  static const QColor& RowColour();

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void fillList();

  CurrencyListMode mode_;
  QString code_;
};

}  // namespace velmora
