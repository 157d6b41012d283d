#pragma once

#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

class LocaleSource;
struct ScreenContext;
class SpinListBox;

// Dialog 130 with menu bar 109: a decimal number and its degrees, minutes and seconds; the
// direction list says which side OK converts from, and only that side is editable.
class SexagesimalDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  static constexpr int kFromDecimal = 0;

  explicit SexagesimalDialog(ScreenContext& context);

  SpinListBox* directionList() const;
  QLineEdit* decimalField() const;
  QLineEdit* degreesField() const;
  QLineEdit* minutesField() const;
  QLineEdit* secondsField() const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void applyDirection();
  void convertFromDecimal();
  void convertFromSexagesimal();
  void clearAll();
  double fieldValue(const QLineEdit& edit) const;
  void setFieldText(QLineEdit& edit, const std::u16string& text) const;

  const LocaleSource& locale_;
};

}  // namespace velmora
