#pragma once

#include <cstdint>
#include <span>

#include "calculators/calculator_outcome.h"
#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

struct ScreenContext;
class SpinListBox;

// A calculator screen declared as data: its dialog, the spinner of kinds and the strings that
// name them, its number fields, which fields each kind reads, and the pure function that turns
// the kind and the field values into what OK shows.
struct CalculatorSpec {
  using Calculate = CalculatorOutcome (*)(int kind, std::span<const double> values,
                                          const ResultStyle& style);

  int dialogId;
  int kindList;         // the one-line list of kinds, made a spinner
  int firstKindString;  // kind k is named by string firstKindString + k
  int kindCount;
  std::span<const int> fields;  // edit boxes, in the order their values reach `calculate`
  // One entry per kind: bit f set when field f is an input of that kind.
  std::span<const std::uint32_t> inputs;
  Calculate calculate;
};

// Runs a CalculatorSpec. At opening and on every change of kind the kind's input fields are
// editable and keep their text; the others are read-only and emptied. OK reads every field
// (its first 31 characters, as ParseNumberText reads them), calls the spec's function and shows
// the outcome in a message box (information icon; warning icon for a refusal); the fields keep
// their contents. Focus starts on the list of kinds.
class CalculatorPage : public FullScreenDialog {
  Q_OBJECT

 public:
  static constexpr int kFieldLength = 31;

  CalculatorPage(ScreenContext& context, const CalculatorSpec& spec);

  int kind() const;
  SpinListBox* kindList() const;
  QLineEdit* field(int index) const;
  // What OK would show now.
  CalculatorOutcome outcome() const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void applyEditability();

  ScreenContext& context_;
  const CalculatorSpec& spec_;
};

}  // namespace velmora
