#include "resources/calculators_resources.h"

#include <array>

#include "resources/resource_area.h"

namespace velmora {

namespace {

using enum ControlKind;

//                                       id, kind, x, y, w, h, text, style
constexpr auto kCircleControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Calculate:"},
    {CircleDlg::kKinds, SpinList, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"Radius:"},
    {CircleDlg::kRadius, Edit, 2, 36, 114, 12, u""},
    {kNoControl, Label, 2, 52, 114, 8, u"Angle:"},
    {CircleDlg::kAngle, Edit, 2, 61, 60, 12, u""},
    {CircleDlg::kAngleUnit, SpinList, 64, 61, 52, 12, u""},
    {kNoControl, Label, 2, 77, 114, 8, u"Height:"},
    {CircleDlg::kHeight, Edit, 2, 86, 114, 12, u""},
    {kNoControl, Label, 2, 102, 114, 8, u"pi value:"},
    {CircleDlg::kPi, Edit, 2, 111, 114, 12, u"3.1415926535897932384626433832795", kStyleReadOnly},
});

constexpr auto kAreaVolumeControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Calculate:"},
    {AreaVolumeDlg::kKinds, SpinList, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"Base:"},
    {AreaVolumeDlg::kBase, Edit, 2, 36, 114, 12, u""},
    {kNoControl, Label, 2, 52, 114, 8, u"Width:"},
    {AreaVolumeDlg::kWidth, Edit, 2, 61, 114, 12, u""},
    {kNoControl, Label, 2, 77, 114, 8, u"Height:"},
    {AreaVolumeDlg::kHeight, Edit, 2, 86, 114, 12, u""},
});

constexpr auto kElectricalControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Calculate:"},
    {ElectricalDlg::kKinds, SpinList, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"Watt:"},
    {ElectricalDlg::kWatt, Edit, 2, 36, 114, 12, u""},
    {kNoControl, Label, 2, 52, 114, 8, u"Voltage:"},
    {ElectricalDlg::kVoltage, Edit, 2, 61, 114, 12, u""},
    {kNoControl, Label, 2, 77, 114, 8, u"Ohm:"},
    {ElectricalDlg::kOhm, Edit, 2, 86, 114, 12, u""},
    {kNoControl, Label, 2, 102, 114, 8, u"Ampere:"},
    {ElectricalDlg::kAmpere, Edit, 2, 111, 114, 12, u""},
});

constexpr auto kDaysBetweenControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"From:"},
    {DaysBetweenDlg::kFrom, DatePicker, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"To:"},
    {DaysBetweenDlg::kTo, DatePicker, 2, 36, 114, 12, u""},
    {kNoControl, Label, 2, 52, 114, 8, u"Days:"},
    {DaysBetweenDlg::kDays, Edit, 2, 61, 114, 12, u"", kStyleReadOnly},
});

constexpr auto kWindchillControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Temperature:"},
    {WindchillDlg::kTemperature, Edit, 2, 11, 114, 12, u""},
    {WindchillDlg::kTemperatureUnit, SpinList, 2, 25, 114, 12, u""},
    {kNoControl, Label, 2, 43, 114, 8, u"Wind Speed:"},
    {WindchillDlg::kSpeed, Edit, 2, 52, 114, 12, u""},
    {WindchillDlg::kSpeedUnit, SpinList, 2, 66, 114, 12, u""},
});

constexpr auto kBmiControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Unit:"},
    {BmiDlg::kUnit, SpinList, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"Weight:"},
    {BmiDlg::kWeight, Edit, 2, 36, 90, 12, u""},
    {BmiDlg::kWeightUnit, Label, 96, 38, 20, 8, u"kg"},
    {kNoControl, Label, 2, 52, 114, 8, u"Height:"},
    {BmiDlg::kHeight, Edit, 2, 61, 90, 12, u""},
    {BmiDlg::kHeightUnit, Label, 96, 63, 20, 8, u"m"},
});

constexpr auto kTipControls = std::to_array<ControlTemplate>({
    {kNoControl, Label, 2, 2, 114, 8, u"Amount:"},
    {TipDlg::kAmount, Edit, 2, 11, 114, 12, u""},
    {kNoControl, Label, 2, 27, 114, 8, u"Tip percentage (%):"},
    {TipDlg::kPercentage, Edit, 2, 36, 114, 12, u""},
    {kNoControl, Label, 2, 52, 114, 8, u"Number of people:"},
    {TipDlg::kPeople, Edit, 2, 61, 114, 12, u""},
});

constexpr auto kDialogs = std::to_array<DialogTemplate>({
    {CircleDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 125, kCircleControls},
    {AreaVolumeDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kAreaVolumeControls},
    {ElectricalDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 125, kElectricalControls},
    {DaysBetweenDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kDaysBetweenControls},
    {WindchillDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kWindchillControls},
    {BmiDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kBmiControls},
    {TipDlg::kId, u"Velmora Standard", u"Nina", 90, 118, 103, kTipControls},
});

// The message texts keep their printf directives; the core fills each with its number. Lines of
// a message end in "\n", the line break of this platform.
constexpr auto kStrings = std::to_array<StringEntry>({
    {kStrInvalidValue, u"Invalid value."},
    {kStrTipTotal, u"Total to pay: %.02f\n"},
    {kStrTipAmount, u"Tip amount: %.02f\n"},
    {kStrTipPerPerson, u"Total per person: %.02f"},
    {kStrWindchill, u"Windchill: %s"},
    {kStrCircleKindFirst, u"Circumference"},
    {kStrCircleKindFirst + 1, u"Area"},
    {kStrCircleKindFirst + 2, u"Arc Length"},
    {kStrCircleKindFirst + 3, u"Degree/Radian Conversion"},
    {kStrCircleKindFirst + 4, u"sin (x)"},
    {kStrCircleKindFirst + 5, u"cos (x)"},
    {kStrCircleKindFirst + 6, u"tan (x)"},
    {kStrCircleKindFirst + 7, u"cosec (x)"},
    {kStrCircleKindFirst + 8, u"sec (x)"},
    {kStrCircleKindFirst + 9, u"cot (x)"},
    {kStrCircleKindFirst + 10, u"Cylinder Volume"},
    {kStrCircleKindFirst + 11, u"Cylinder Surface Area"},
    {kStrCircleKindFirst + 12, u"Cone Volume"},
    {kStrCircleKindFirst + 13, u"Sphere Volume"},
    {kStrCircleKindFirst + 14, u"Sphere Surface Area"},
    {kStrAngleUnitFirst, u"Degree"},
    {kStrAngleUnitFirst + 1, u"Radian"},
    {kStrElectricalKindFirst, u"Volts using Watts and Ohms"},
    {kStrElectricalKindFirst + 1, u"Volts using Watts and Amperes"},
    {kStrElectricalKindFirst + 2, u"Volts using Amperes and Ohms"},
    {kStrElectricalKindFirst + 3, u"Ohms using Volts and Amperes"},
    {kStrElectricalKindFirst + 4, u"Ohms using Volts and Watts"},
    {kStrElectricalKindFirst + 5, u"Ohms using Watts and Amperes"},
    {kStrElectricalKindFirst + 6, u"Amperes using Volts and Ohms"},
    {kStrElectricalKindFirst + 7, u"Amperes using Watts and Volts"},
    {kStrElectricalKindFirst + 8, u"Amperes using Watts and Ohms"},
    {kStrElectricalKindFirst + 9, u"Watts using Volts and Amperes"},
    {kStrElectricalKindFirst + 10, u"Watts using Amperes and Ohms"},
    {kStrElectricalKindFirst + 11, u"Watts using Volts and Ohms"},
    {kStrAreaVolumeKindFirst, u"Rectangle Area"},
    {kStrAreaVolumeKindFirst + 1, u"Rectangle Perimeter"},
    {kStrAreaVolumeKindFirst + 2, u"Rectangular Prism Volume"},
    {kStrAreaVolumeKindFirst + 3, u"Rectangular Prism Surface Area"},
    {kStrAreaVolumeKindFirst + 4, u"Triangle Area"},
    {kStrAreaVolumeKindFirst + 5, u"Pyramid Volume (Rectangular Base)"},
    {kStrBmiUnitFirst, u"Metric"},
    {kStrBmiUnitFirst + 1, u"Imperial"},
    {kStrBmiClassFirst, u"Starvation"},
    {kStrBmiClassFirst + 1, u"Anoretic"},
    {kStrBmiClassFirst + 2, u"Underweight"},
    {kStrBmiClassFirst + 3, u"Ideal"},
    {kStrBmiClassFirst + 4, u"Overweight"},
    {kStrBmiClassFirst + 5, u"Obese"},
    {kStrBmiClassFirst + 6, u"Morbidly obese"},
    {kStrResult, u"Result: "},
    // "Amphere" is the program's own spelling.
    {kStrElectricalResultFirst, u"Volt: %s"},
    {kStrElectricalResultFirst + 1, u"Ohm: %s"},
    {kStrElectricalResultFirst + 2, u"Amphere: %s"},
    {kStrElectricalResultFirst + 3, u"Watt: %s"},
    {kStrBmiResult, u"BMI: "},
});

}  // namespace

constexpr ResourceArea kCalculatorsArea{kDialogs, {}, {}, kStrings};

}  // namespace velmora
