#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "calculators/calculator_outcome.h"
#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

struct ScreenContext;
class SpinListBox;

// A further one-line list of a calculator (a unit), made a spinner: its strings are `items`, or
// when there are none, strings firstString .. firstString + count - 1. The first is selected.
struct CalculatorList {
  int id;
  int firstString = 0;
  int count = 0;
  std::span<const std::u16string_view> items = {};
};

// A field and the control that stands beside it.
struct CalculatorPair {
  int field;
  int companion;
};

// A calculator screen declared as data: its dialog, the spinner of kinds and the strings that
// name them, its number fields, which fields each kind reads, and the pure function that turns
// the kind and the field values into what OK shows.
struct CalculatorDefinition {
  // `values`: the fields' values in field order, then the selected index of each further list.
  using Calculate = CalculatorOutcome (*)(int kind, std::span<const double> values,
                                          const ResultStyle& style);

  int dialogId;
  int kindList;         // the one-line list of kinds, made a spinner; 0 for a single kind
  int firstKindString;  // kind k is named by string firstKindString + k
  int kindCount;
  std::span<const int> fields;  // edit boxes, in the order their values reach `calculate`
  // One entry per kind: bit f set when field f is an input of that kind.
  std::span<const std::uint32_t> inputs;
  Calculate calculate;
  std::span<const CalculatorList> lists = {};
  // One entry per kind: bit l set when further list l is enabled; empty when all always are.
  std::span<const std::uint32_t> listInputs = {};
  // One entry per kind: inputs that are emptied all the same; empty for none.
  std::span<const std::uint32_t> emptiedInputs = {};
  // Bit f set when field f holds a whole number, read as ParseIntegerText reads it.
  std::uint32_t wholeNumberFields = 0;
  // The fields' texts at opening, in field order; fields beyond it start empty.
  std::span<const std::u16string_view> initialTexts = {};
  // Controls other than the fields and lists that also take the width of the first list.
  std::span<const int> alsoWidened = {};
  // Fields with a control beside them (a unit list or a unit name): the pair takes the width,
  // the companion keeping its own width and its distance from the field.
  std::span<const CalculatorPair> pairs = {};
  // The field that has the focus at opening; -1 for the list of kinds.
  int initialFocus = -1;
};

// Runs a CalculatorDefinition. At opening and on every change of a list's selection the kind's
// input fields are editable and keep their text (unless the kind empties them); the others are
// read-only and emptied; the further lists are enabled as the kind says. OK reads every field
// (its first 31 characters, as ParseNumberText or ParseIntegerText reads them), calls the
// definition's function and shows the outcome in a message box (information icon; warning icon for
// a refusal; none for an empty text), then gives the field at fault the focus with its text
// selected; the fields keep their contents. Focus starts on the list of kinds unless the definition
// names a field.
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
  void applyEditability();

  ScreenContext& context_;
  const CalculatorDefinition& definition_;
};

}  // namespace velmora
