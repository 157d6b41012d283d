#pragma once

#include <QFont>

#include "platform/full_screen_dialog.h"

class QLabel;

namespace velmora {

struct ScreenContext;

// Dialog 103 with menu bar 108: one 64-bit integer in a decimal, a hexadecimal, an octal and a
// binary field. OK reads the field that has the focus in its base and rewrites all four.
class NumberBaseDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldCount = 4;

  explicit NumberBaseDialog(ScreenContext& context);
  ~NumberBaseDialog() override;

  // Fields and their labels in the order decimal, hexadecimal, octal, binary. The first three
  // are QLineEdits; the binary field is a WrappingEdit, since 64 digits need more than one line
  // on a phone-wide screen.
  QWidget* field(int index) const;
  QString fieldText(int index) const;
  QLabel* label(int index) const;
  // The field OK reads: the one with the focus, or the one that had it last.
  int sourceField() const { return source_; }

  void initMenuPopup(QMenu& popup) override;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void setFieldText(int index, const QString& text);
  void convert();
  void focusChanged(QWidget* now);
  void redrawLabels();
  void copyField(int index);

  ScreenContext& context_;
  QFont bold_;
  int source_ = 0;
  QMetaObject::Connection focusWatch_;
};

}  // namespace velmora
