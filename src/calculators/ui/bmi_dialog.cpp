#include "calculators/ui/bmi_dialog.h"

#include <QLabel>
#include <array>

#include "calculators/body_mass_index.h"
#include "platform/spin_list_box.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = BmiDlg;

constexpr std::array<int, 2> kFields = {D::kWeight, D::kHeight};
constexpr std::array<std::uint32_t, kBmiSystemCount> kInputs = {0b11, 0b11};
constexpr std::array<CalculatorPair, 2> kPairs = {
    {{D::kWeight, D::kWeightUnit}, {D::kHeight, D::kHeightUnit}}};

struct Units {
  const char* weight;
  const char* height;
};
constexpr std::array<Units, kBmiSystemCount> kUnits = {{{"kg", "m"}, {"lb", "in"}}};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle&) {
  return {BmiText(static_cast<BmiSystem>(kind), values[0], values[1])};
}

constexpr CalculatorDefinition kDefinition{.dialogId = D::kId,
                                           .kindList = D::kUnit,
                                           .firstKindString = kStrBmiUnitFirst,
                                           .kindCount = kBmiSystemCount,
                                           .fields = kFields,
                                           .inputs = kInputs,
                                           .calculate = &Calculate,
                                           .pairs = kPairs};

}  // namespace

BmiDialog::BmiDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

void BmiDialog::initDialog() {
  CalculatorPage::initDialog();
  connect(kindList(), &SpinListBox::selectionChanged, this, [this] { showUnits(); });
}

void BmiDialog::showUnits() {
  const Units& units = kUnits[static_cast<std::size_t>(std::max(kind(), 0))];
  controlAs<QLabel>(D::kWeightUnit)->setText(QString::fromLatin1(units.weight));
  controlAs<QLabel>(D::kHeightUnit)->setText(QString::fromLatin1(units.height));
}

}  // namespace velmora
