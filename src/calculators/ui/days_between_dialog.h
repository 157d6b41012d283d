#pragma once

#include <chrono>

#include "platform/full_screen_dialog.h"

class QDateEdit;
class QLineEdit;

namespace velmora {

struct ScreenContext;

// Dialog 110: the days from one date to another, recomputed by the calculator's definition
// whenever either date changes and shown in the dialog itself. Both pickers start on today.
class DaysBetweenDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit DaysBetweenDialog(ScreenContext& context);

  QDateEdit* fromPicker() const;
  QDateEdit* toPicker() const;
  QLineEdit* daysField() const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  QDateEdit* picker(std::size_t date) const;
  void recompute();

  ScreenContext& context_;
  std::chrono::year_month_day today_;
};

}  // namespace velmora
