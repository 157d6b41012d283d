#pragma once

#include "calculators/calculator_definition.h"
#include "calculators/calculator_outcome.h"
#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

struct ScreenContext;
class SpinListBox;

// How a calculator's screen words its numbers: the settings' decimals and grouping, the user's
// locale.
ResultStyle ScreenResultStyle(const ScreenContext& context);

// Runs a CalculatorDefinition. At opening and on every change of a list's selection the kind's
// input fields are editable and keep their text (unless the kind empties them); the others are
// read-only and emptied; the further lists are enabled and the kind's labels named as the kind
// says. OK reads every field by its rule (FieldValue), calls the definition's function and shows
// the outcome in a message box (information icon; warning icon for a refusal; none for an empty
// text), then gives the field at fault the focus with its text selected; the fields keep their
// contents. Focus starts on the list of kinds unless the definition names a field. A calculator
// with dates has a screen of its own.
class CalculatorPage : public FullScreenDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldLength = kCalculatorFieldLength;

  CalculatorPage(ScreenContext& context, const CalculatorDefinition& definition);

  int kind() const;
  // nullptr when the calculator has a single kind.
  SpinListBox* kindList() const;
  QLineEdit* field(int index) const;
  SpinListBox* list(int index) const;
  // What OK would show now.
  CalculatorOutcome outcome() const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void applyKind();

  ScreenContext& context_;
  const CalculatorDefinition& definition_;
};

}  // namespace velmora
