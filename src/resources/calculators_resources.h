#pragma once

#include <string_view>

#include "resources/frame_numbers.h"

namespace velmora {

struct ResourceArea;

// The calculators' dialogs and strings. Each calculator's numbers stand in its dialog's struct,
// with its item of the converter's "Calculations" pop-up (kCommand, kMenuText), which the shell
// makes from the definitions; new numbers come from resources/resource_numbers.h.
extern const ResourceArea kCalculatorsArea;

// Dialog 111, circle and trigonometry.
struct CircleDlg {
  static constexpr int kId = 111;
  static constexpr int kCommand = 40055;
  static constexpr std::u16string_view kMenuText = u"Circle Related";
  static constexpr int kKinds = 1058;
  static constexpr int kRadius = 1057;
  static constexpr int kAngle = 1060;
  static constexpr int kAngleUnit = 1019;
  static constexpr int kHeight = 1061;
  static constexpr int kPi = 1056;
};

// Dialog 113, area and volume.
struct AreaVolumeDlg {
  static constexpr int kId = 113;
  static constexpr int kCommand = 40058;
  static constexpr std::u16string_view kMenuText = u"Area/Volume";
  static constexpr int kKinds = 1058;
  static constexpr int kBase = 1068;
  static constexpr int kWidth = 1069;
  static constexpr int kHeight = 1061;
};

// Dialog 112, electrical units.
struct ElectricalDlg {
  static constexpr int kId = 112;
  static constexpr int kCommand = 40056;
  static constexpr std::u16string_view kMenuText = u"Electrical Units";
  static constexpr int kKinds = 1058;
  static constexpr int kWatt = 1063;
  static constexpr int kVoltage = 1064;
  static constexpr int kOhm = 1065;
  static constexpr int kAmpere = 1066;
};

// Dialog 110, days between dates.
struct DaysBetweenDlg {
  static constexpr int kId = 110;
  static constexpr int kCommand = 40054;
  static constexpr std::u16string_view kMenuText = u"Days Between Dates";
  static constexpr int kFrom = 102;
  static constexpr int kTo = 104;
  static constexpr int kDays = 1055;
};

// Dialog 115, windchill.
struct WindchillDlg {
  static constexpr int kId = 115;
  static constexpr int kCommand = 40068;
  static constexpr std::u16string_view kMenuText = u"Windchill";
  static constexpr int kTemperature = 1077;
  static constexpr int kTemperatureUnit = 1019;
  static constexpr int kSpeed = 1078;
  static constexpr int kSpeedUnit = 1020;
};

// Dialog 123, body mass index.
struct BmiDlg {
  static constexpr int kId = 123;
  static constexpr int kCommand = 40099;
  static constexpr std::u16string_view kMenuText = u"Body Mass Index";
  static constexpr int kUnit = 1019;
  static constexpr int kWeight = 1090;
  static constexpr int kWeightUnit = 1091;
  static constexpr int kHeight = 1061;
  static constexpr int kHeightUnit = 1093;
};

// Dialog 124, tip calculator.
struct TipDlg {
  static constexpr int kId = 124;
  static constexpr int kCommand = 40101;
  static constexpr std::u16string_view kMenuText = u"Tip Calculator";
  static constexpr int kAmount = 1089;
  static constexpr int kPercentage = 1090;
  static constexpr int kPeople = 1091;
};

// Strings of the calculators.
inline constexpr int kStrInvalidValue = 12;
inline constexpr int kStrTipTotal = 15;
inline constexpr int kStrTipAmount = 16;
inline constexpr int kStrTipPerPerson = 17;
inline constexpr int kStrWindchill = 18;
inline constexpr int kStrCircleKindFirst = 200;      // 200..214
inline constexpr int kStrAngleUnitFirst = 220;       // 220, 221
inline constexpr int kStrElectricalKindFirst = 250;  // 250..261
inline constexpr int kStrAreaVolumeKindFirst = 300;  // 300..305
inline constexpr int kStrBmiUnitFirst = 372;         // 372, 373
inline constexpr int kStrBmiClassFirst = 380;        // 380..386
// The words before a result.
inline constexpr int kStrResult = 3500;                 // circle, area and volume
inline constexpr int kStrElectricalResultFirst = 3501;  // 3501..3504: volt, ohm, ampere, watt
inline constexpr int kStrBmiResult = 3505;

}  // namespace velmora
