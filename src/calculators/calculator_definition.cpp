#include "calculators/calculator_definition.h"

#include "engine/number_text.h"

namespace velmora {

namespace {

// Entry `kind` of a per-kind table; `missing` when the table has none for it.
std::uint32_t KindEntry(std::span<const std::uint32_t> table, int kind, std::uint32_t missing) {
  return kind >= 0 && kind < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(kind)]
                                                            : missing;
}

}  // namespace

std::uint32_t CalculatorDefinition::inputsOf(int kind) const {
  return KindEntry(inputs, kind, 0);
}

std::uint32_t CalculatorDefinition::listsOf(int kind) const {
  return KindEntry(listInputs, kind, ~0u);
}

std::uint32_t CalculatorDefinition::emptiedOf(int kind) const {
  return KindEntry(emptiedInputs, kind, 0);
}

double FieldValue(const CalculatorField& field, std::u16string_view text,
                  const LocaleSource& locale) {
  const std::u16string_view kept = text.substr(0, kCalculatorFieldLength);
  return field.wholeNumber ? ParseIntegerText(kept) : ParseNumberText(kept, locale);
}

double DateValue(std::chrono::year_month_day date) {
  return std::chrono::sys_days(date).time_since_epoch().count();
}

std::chrono::year_month_day ValueDate(double value) {
  return std::chrono::sys_days(std::chrono::days(static_cast<int>(value)));
}

}  // namespace velmora
