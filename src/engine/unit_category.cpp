#include "engine/unit_category.h"

#include <cstddef>
#include <iterator>

namespace velmora {

namespace {

constexpr int kTemperatureCategory = 0;
constexpr int kFuelConsumptionCategory = 16;

enum TemperatureUnit { kCelsius = 0, kFahrenheit = 1, kKelvin = 2 };

// Results must match to the last bit, so each formula keeps its order of steps and its constants.
constexpr double kOneNinth = 0.1111111111111111;

double FahrenheitToCelsius(double value) {
  return (value - 32) * 5 * kOneNinth;
}
double CelsiusToFahrenheit(double value) {
  return value * 9 * 0.2 + 32;
}

double ConvertTemperature(double value, int from, int to) {
  if (from == to) return value;
  if (from == kCelsius && to == kFahrenheit) return CelsiusToFahrenheit(value);
  if (from == kFahrenheit && to == kCelsius) return FahrenheitToCelsius(value);
  if (from == kCelsius && to == kKelvin) return value - (-273.15);
  if (from == kKelvin && to == kCelsius) return value - 273.15;
  if (from == kFahrenheit && to == kKelvin) return FahrenheitToCelsius(value) - (-273.15);
  if (from == kKelvin && to == kFahrenheit) return CelsiusToFahrenheit(value - 273.15);
  return 0;
}

// How each fuel unit's figure stands to litres per 100 km, in list order: a distance per volume
// is `reciprocal` divided by the figure, the same both ways; a volume per distance is the figure
// times `toBase`, and back times `fromBase`.
struct FuelUnit {
  double reciprocal;  // 0 for a volume per distance
  double toBase;
  double fromBase;
};

constexpr FuelUnit kFuelUnits[] = {
    {0, 1, 1},                                   // l/100km
    {235.21458333333334, 0, 0},                  // mpg (US)
    {282.48093633182214, 0, 0},                  // mpg (UK)
    {100, 0, 0},                                 // km/l
    {0, 2.352145833333333, 0.425143707430272},   // g/100 miles (US)
    {0, 2.824809363318222, 0.3540061899346471},  // g/100 miles (UK)
};

bool IsFuelUnit(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < std::size(kFuelUnits);
}

// Fuel figures pass through litres per 100 km, even between equal units.
double FuelToBase(double value, int from) {
  if (!IsFuelUnit(from)) return 0;
  const FuelUnit& unit = kFuelUnits[from];
  return unit.reciprocal != 0 ? unit.reciprocal / value : value * unit.toBase;
}

double FuelFromBase(double base, int to) {
  if (!IsFuelUnit(to)) return 0;
  const FuelUnit& unit = kFuelUnits[to];
  return unit.reciprocal != 0 ? unit.reciprocal / base : base * unit.fromBase;
}

bool InTable(const UnitRows& units, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < units.size();
}

double ConvertLinear(const UnitRows& units, double value, int from, int to) {
  if (!InTable(units, from) || !InTable(units, to)) return 0;
  return value * units[from].factor / units[to].factor;
}

}  // namespace

double ConvertUnits(int category, double value, int from, int to) {
  if (category < 0 || category >= kCategoryCount) return 0;
  const CategoryTable table = CategoryTableOf(category);
  switch (table.rule) {
    case ConversionRule::Temperature:
      return ConvertTemperature(value, from, to);
    case ConversionRule::FuelConsumption:
      return FuelFromBase(FuelToBase(value, from), to);
    case ConversionRule::Linear:
      break;
  }
  return ConvertLinear(table.units, value, from, to);
}

UnitCategory::UnitCategory(int number, SelectionSlot& selection)
    : number_(number),
      slot_(selection),
      table_(CategoryTableOf(number)),
      selection_(selection.Read(number)) {}

UnitCategory::~UnitCategory() {
  slot_.Store(number_, selection_);
}

void UnitCategory::FillFromList(ListBoxSink& list) {
  Fill(list, selection_ & 0xFF);
}

void UnitCategory::FillToList(ListBoxSink& list) {
  Fill(list, (selection_ >> 8) & 0xFF);
}

void UnitCategory::Fill(ListBoxSink& list, int selected) const {
  list.ResetContent();
  for (const UnitRow unit : table_.units) list.AddString(unit.name);
  list.SetCurSel(selected);
}

void UnitCategory::RecordSelection(int from, int to) {
  const auto low = static_cast<std::uint32_t>(from) & 0xFF;
  const auto high = (static_cast<std::uint32_t>(to) & 0xFF) << 8;
  selection_ = (selection_ & 0xFFFF0000u) | high | low;
}

double LinearUnitCategory::Convert(double value, int from, int to) {
  RecordSelection(from, to);
  return ConvertUnits(Number(), value, from, to);
}

TemperatureCategory::TemperatureCategory(SelectionSlot& selection)
    : UnitCategory(kTemperatureCategory, selection) {}

double TemperatureCategory::Convert(double value, int from, int to) {
  RecordSelection(from, to);
  return ConvertUnits(Number(), value, from, to);
}

FuelConsumptionCategory::FuelConsumptionCategory(SelectionSlot& selection)
    : UnitCategory(kFuelConsumptionCategory, selection) {}

double FuelConsumptionCategory::Convert(double value, int from, int to) {
  RecordSelection(from, to);
  return ConvertUnits(Number(), value, from, to);
}

std::unique_ptr<UnitCategory> CreateUnitCategory(int category, SelectionSlot& selection) {
  if (category < 0 || category >= kCategoryCount) return nullptr;
  switch (CategoryTableOf(category).rule) {
    case ConversionRule::Temperature:
      return std::make_unique<TemperatureCategory>(selection);
    case ConversionRule::FuelConsumption:
      return std::make_unique<FuelConsumptionCategory>(selection);
    case ConversionRule::Linear:
      break;
  }
  return std::make_unique<LinearUnitCategory>(category, selection);
}

}  // namespace velmora
