#pragma once

#include <cstdint>
#include <memory>

#include "engine/list_box_sink.h"
#include "engine/selection_slot.h"
#include "engine/unit_tables.h"

namespace velmora {

// The converter screen's current category: fills its two unit lists, converts between two unit
// indices and remembers them in the selection word (bits 0-7 source, 8-15 target, 16-31 carried
// over from the stored word). Ending the object stores the word in its slot.
class UnitCategory {
 public:
  UnitCategory(const UnitCategory&) = delete;
  UnitCategory& operator=(const UnitCategory&) = delete;
  virtual ~UnitCategory();

  virtual void FillFromList(ListBoxSink& list);
  virtual void FillToList(ListBoxSink& list);
  // Records `from` and `to` in the selection word, then converts.
  virtual double Convert(double value, int from, int to) = 0;

  std::uint32_t SelectionWord() const { return selection_; }
  int Number() const { return number_; }

 protected:
  UnitCategory(int number, SelectionSlot& selection);

  void RecordSelection(int from, int to);

 private:
  void Fill(ListBoxSink& list, int selected) const;

  int number_;
  SelectionSlot& slot_;
  const CategoryTable table_;
  std::uint32_t selection_;
};

class LinearUnitCategory final : public UnitCategory {
 public:
  LinearUnitCategory(int number, SelectionSlot& selection) : UnitCategory(number, selection) {}
  // An index outside the table (-1 for a list without selection) gives 0.
  double Convert(double value, int from, int to) override;
};

class TemperatureCategory final : public UnitCategory {
 public:
  explicit TemperatureCategory(SelectionSlot& selection);
  double Convert(double value, int from, int to) override;
};

class FuelConsumptionCategory final : public UnitCategory {
 public:
  explicit FuelConsumptionCategory(SelectionSlot& selection);
  double Convert(double value, int from, int to) override;
};

// `value` in unit `from` of `category` converted to unit `to` by the category's rule, as
// UnitCategory::Convert converts it but remembering nothing; 0 for a number outside 0 to 18 or a
// unit outside the table.
double ConvertUnits(int category, double value, int from, int to);

// Nullptr for a number outside 0 to 18. The object keeps a reference to `selection`.
std::unique_ptr<UnitCategory> CreateUnitCategory(int category, SelectionSlot& selection);

}  // namespace velmora
