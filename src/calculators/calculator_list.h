#pragma once

#include <array>

#include "calculators/area_volume.h"
#include "calculators/body_mass_index.h"
#include "calculators/calculator_definition.h"
#include "calculators/circle.h"
#include "calculators/days_between.h"
#include "calculators/electrical.h"
#include "calculators/tip.h"
#include "calculators/windchill.h"

namespace velmora {

// The calculators of velmora-cli, in the order its usage lists them.
inline constexpr auto kCalculators = std::to_array<const CalculatorDefinition*>({
    &kCircleCalculator,
    &kAreaVolumeCalculator,
    &kElectricalCalculator,
    &kDaysBetweenCalculator,
    &kWindchillCalculator,
    &kBmiCalculator,
    &kTipCalculator,
});

}  // namespace velmora
