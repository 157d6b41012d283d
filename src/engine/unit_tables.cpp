#include "engine/unit_tables.h"

#include <iterator>

namespace velmora {

namespace {

// Factors are the shortest decimals that read back to the stored doubles; several units share
// one on purpose.

// Temperature: names only; the arithmetic lives in the category class.
constexpr UnitRow kTemperatureUnits[] = {
    {u"°C", 0.0},
    {u"F", 0.0},
    {u"K", 0.0},
};

// Mass: {name, size of one unit in "kg"}
constexpr UnitRow kMassUnits[] = {
    {u"kg", 1.0},
    {u"g", 0.001},
    {u"mg", 1e-06},
    {u"lb", 0.453592376254},
    {u"oz", 0.0283495179292},
    {u"t", 1000.0},
    {u"carats (Short)", 0.0002},
    {u"tons (UK)", 1016.0469088},
    {u"tons (US)", 907.18474},
    {u"grain", 6.4799e-05},
    {u"dram", 0.001771845},
    {u"hundredweight (UK-long)", 50.80234544},
    {u"hundredweight (US-short)", 45.359237},
    {u"microgram", 1e-09},
    {u"N", 0.101971621},
    {u"hu (China)", 5e-08},
    {u"si (China)", 5e-07},
    {u"hao (China)", 5e-06},
    {u"li (China)", 5e-05},
    {u"fen (China)", 0.0005},
    {u"qian (China)", 0.005},
    {u"liang (China)", 0.05},
    {u"jin (China)", 0.5},
    {u"dan (China)", 50.0},
    {u"tael (gold)", 0.0374},
};

// Length: {name, size of one unit in "m"}
constexpr UnitRow kLengthUnits[] = {
    {u"mm", 0.001},
    {u"cm", 0.01},
    {u"m", 1.0},
    {u"km", 1000.0},
    {u"mi", 1609.344},
    {u"yd", 0.9144},
    {u"ft", 0.3048},
    {u"in", 0.0254},
    {u"mi (nautical, US)", 1852.0},
    {u"mi (nautical, UK)", 1853.184},
    {u"mi (statute)", 1609.344},
    {u"bamboo", 3.2},
    {u"light second", 299792458.0},
    {u"nm", 1e-09},
    {u"quadrant", 10001300.0},
    {u"league", 4828.0417},
    {u"league (nautical)", 5556.0},
    {u"micrometre", 1e-06},
};

// Volume: {name, size of one unit in "l"}
constexpr UnitRow kVolumeUnits[] = {
    {u"l", 1.0},
    {u"ml", 0.001},
    {u"m³", 1000.0},
    {u"cm³", 0.001},
    {u"gal (US)", 3.785412},
    {u"gal (Dry US)", 4.40488377},
    {u"qt (US)", 0.946352899996},
    {u"qt (Dry US)", 1.10122094},
    {u"cu in", 0.016387064},
    {u"fl oz (US)", 0.0295735295625},
    {u"cup (US)", 0.2365882365},
    {u"tablespoon (US)", 0.01478676478125},
    {u"teaspoon (US)", 0.00492892159375},
    {u"gal (UK)", 4.54609},
    {u"qt (UK)", 1.1365225},
    {u"pt (UK)", 0.56826125},
    {u"fl oz (UK)", 0.0284130625},
    {u"bushels (US)", 35.23907016688},
    {u"bushels (UK)", 36.36872},
    {u"barrels (oil)", 158.987294928},
    {u"board foot", 2.359737226},
    {u"cord foot (timber)", 453.069552},
};

// Area: {name, size of one unit in "cm²"}
constexpr UnitRow kAreaUnits[] = {
    {u"cm²", 1.0},
    {u"m²", 10000.0},
    {u"km²", 10000000000.0},
    {u"hectares", 100000000.0},
    {u"in²", 6.4516},
    {u"ft²", 929.0304},
    {u"mi²", 25899881103.36},
    {u"acres", 40468564.224},
    {u"yard²", 8361.2736},
    {u"yard² (survey)", 8361.30708},
    {u"mm²", 0.01},
    {u"acres (commerical)", 33445094.400000002},
};

// Computer: {name, size of one unit in "Bytes"}
constexpr UnitRow kComputerUnits[] = {
    {u"Bits", 0.125},
    {u"Bytes", 1.0},
    {u"Kilobytes (KB)", 1024.0},
    {u"Megabytes (MB)", 1048576.0},
    {u"Gigabytes (GB)", 1073741824.0},
    {u"Terabytes", 1099511627776.0},
    {u"Petabytes", 1125899906842624.0},
};

// Speed: {name, size of one unit in "m/s"}
constexpr UnitRow kSpeedUnits[] = {
    {u"m/s", 1.0},
    {u"cm/s", 0.01},
    {u"km/s", 1000.0},
    {u"km/h", 0.277777777778},
    {u"ft/s", 0.3048},
    {u"mps", 1609.344},
    {u"mph", 0.44704},
    {u"mach", 340.29},
    {u"knot", 0.5144444},
    {u"speed of light (vacuum)", 299792458.0},
    {u"speed of light (glass)", 199861638.0},
    {u"speed of light (air)", 299702547.0},
    {u"speed of light (water)", 225407863.0},
    {u"speed of light (ice)", 228849204.0},
    {u"speed of sound (metal)", 5000.0},
    {u"speed of sound (water)", 1500.0},
    {u"ft/h", 8.4667e-05},
    {u"furlong/h (survey)", 0.055880111},
    {u"furlong/s (survey)", 201.1684},
    {u"in/h", 7.056e-06},
    {u"in/s", 0.0254},
};

// Power: {name, size of one unit in "W"}
constexpr UnitRow kPowerUnits[] = {
    {u"kW", 1000.0},
    {u"W", 1.0},
    {u"MW", 1000000.0},
    {u"GW", 1000000000.0},
    {u"horsepower (hp)", 745.6998715822702},
    {u"BTU/h (IT)", 0.29307107},
    {u"joules/h", 0.00027777777778},
    {u"horsepower (PS-metric)", 735.49875},
    {u"ft lb-f/h", 0.000376616},
    {u"ft lb-f/m", 0.022596965},
    {u"ft lb-f/s", 1.3558179},
    {u"km-f m/h", 0.0027241},
    {u"km-f m/m", 0.1634442},
    {u"km-f m/s", 9.80665},
    {u"pferdestarke", 735.49875},
    {u"horsepower (electric)", 746.0},
    {u"horsepower (water)", 746.043},
    {u"joule/m", 0.016666667},
    {u"joule/s", 1.0},
    {u"calorie/h (IT)", 0.001163},
    {u"calorie/m (IT)", 0.06978},
    {u"calorie/s (IT)", 4.1868},
    {u"BTU/m (IT)", 17.5842642},
    {u"BTU/s (IT)", 1055.055852},
    {u"ton of regrigeration", 3516.85284},
    {u"lb ft²/s³", 0.04214011},
};

// Torque: {name, size of one unit in "Nm"}
constexpr UnitRow kTorqueUnits[] = {
    {u"Nm", 1.0},
    {u"kg-m", 9.80665},
    {u"g-cm", 9.80665e-05},
    {u"lb-ft", 1.355817948},
    {u"lb-in", 0.112984829},
    {u"kg-cm", 0.0980665},
    {u"Ncm", 0.01},
    {u"oz-ft", 0.084738622},
    {u"oz-in", 0.007061552},
};

// Force: {name, size of one unit in "N"}
constexpr UnitRow kForceUnits[] = {
    {u"N", 1.0},
    {u"kN", 1000.0},
    {u"MN", 1000000.0},
    {u"kgf", 9.80665},
    {u"lbf", 4.448222},
    {u"dynes", 1e-05},
    {u"decagram-f", 0.0980665},
    {u"gf", 0.00980665},
    {u"kip", 4448.2216},
    {u"oz-f", 0.27801385},
    {u"pond", 0.00980665},
    {u"tons-f (long)", 9964.016384},
    {u"t-f", 9806.65},
    {u"tons-f (short)", 8896.4432},
    {u"poundal", 0.13825495},
    {u"sthene", 1000.0},
};

// Pressure: {name, size of one unit in "Pa"}
constexpr UnitRow kPressureUnits[] = {
    {u"Pa", 1.0},
    {u"kPa", 1000.0},
    {u"PSI (lb-f/in²)", 6894.757},
    {u"atm", 101325.0},
    {u"bar", 100000.0},
    {u"in Hg (32F)", 3386.389},
    {u"cm Hg (0C)", 1333.22},
    {u"MPa", 1000000.0},
    {u"GPa", 1000000000.0},
    {u"kip/in²", 6894757.28},
    {u"kip/ft²", 47880.25888889},
    {u"microbar", 0.1},
    {u"millibar", 100.0},
    {u"mm Hg", 133.32239},
    {u"in of water (39.2F)", 249.0889083},
    {u"in of air (32F)", 0.3220074},
    {u"kg-f/m²", 9.80665},
};

// Energy: {name, size of one unit in "J"}
constexpr UnitRow kEnergyUnits[] = {
    {u"J", 1.0},
    {u"kJ", 1000.0},
    {u"MJ", 1000000.0},
    {u"kWh", 3600000.0},
    {u"cal (IT)", 4.1868},
    {u"cal (nutritional)", 4186.0},
    {u"eV", 1.60219e-19},
    {u"therms", 105500000.0},
    {u"btu", 1055.0559},
    {u"btu (thermochemical)", 1054.3503},
    {u"cal (thermochemical)", 4.184},
    {u"°C heat unit", 1899.1005},
    {u"ft lb", 1.3558179},
    {u"gal (UK-auto gas)", 158237172.0},
    {u"gal (US-auto gas)", 131760000.0},
    {u"gal (UK-aviation gas)", 158237172.0},
    {u"gal (US-aviation gas)", 131760000.0},
    {u"gal (UK-diesel)", 175963194.0},
    {u"gal (US-diesel)", 146520000.0},
    {u"gal (UK-LPG)", 121005126.0865275},
    {u"gal (US-LPG)", 100757838.45},
    {u"Nm", 1.0},
    {u"Wh", 3600.0},
    {u"Ws", 1.0},
    {u"ton (explosive)", 4184000000.0},
    {u"kg cal", 4185.8},
    {u"kg-f m", 9.80665},
    {u"in oz", 0.007061552},
    {u"in lb", 0.112984825},
};

// Astronomical: {name, size of one unit in "km"}
constexpr UnitRow kAstronomicalUnits[] = {
    {u"m", 0.001},
    {u"km", 1.0},
    {u"mi", 1.609344},
    {u"Astronomical unit (A.U. 1996)", 149597870.691},
    {u"light year (Julian)", 9460730472580.8},
    {u"parsec", 30856780000000.0},
    {u"light year (traditional)", 9454254955488.0},
    {u"light second", 299792.458},
    {u"light minute", 17987547.48},
    {u"light hour", 1079252848.8},
    {u"light day", 25902068371.2},
};

// Frequency: {name, size of one unit in "Hz"}
constexpr UnitRow kFrequencyUnits[] = {
    {u"mHz", 0.001},
    {u"Hz", 1.0},
    {u"khz", 1000.0},
    {u"MHz", 1000000.0},
    {u"GHz", 1000000000.0},
    {u"°/h", 7.716049382716049e-07},
    {u"°/m", 4.6296296296296294e-05},
    {u"°/s", 0.002777777777777778},
    {u"rad/h", 4.420970662129218e-05},
    {u"rad/m", 0.002652582373823553},
    {u"rad/s", 0.15915494327375637},
    {u"revolution/h", 0.0002777777777777778},
    {u"revolution/m", 0.016666666666666666},
    {u"revolution/s", 1.0},
    {u"fresnel", 1e12},
};

// Flow Rate (Volume): {name, size of one unit in "m³/s"}
constexpr UnitRow kFlowRateVolumeUnits[] = {
    {u"m³/s", 1.0},
    {u"m³/m", 0.016666666666666666},
    {u"m³/h", 0.0002777777777777778},
    {u"m³/d", 1.1574074074074073e-05},
    {u"cm³/s", 1e-06},
    {u"cm³/m", 1.6666666666666667e-08},
    {u"cm³/h", 2.7777777777777777e-10},
    {u"cm³/d", 1.1574074074074074e-11},
    {u"gal/s (US)", 0.0037854118},
    {u"gal/m (US)", 6.309019666666667e-05},
    {u"gal/h (US)", 1.0515032777777778e-06},
    {u"gal/d (US)", 4.381263657407407e-08},
    {u"gal/s (UK)", 0.00454609},
    {u"gal/m (UK)", 7.576816666666667e-05},
    {u"gal/h (UK)", 1.2628027777777779e-06},
    {u"gal/d (UK)", 5.2616782407407406e-08},
    {u"l/s", 0.001},
    {u"l/m", 1.6666666666666667e-05},
    {u"l/h", 2.7777777777777776e-07},
    {u"l/d", 1.1574074074074074e-08},
    {u"stere/s", 1.0},
    {u"stere/m", 0.016666666666666666},
    {u"stere/h", 0.0002777777777777778},
    {u"stere/d", 1.1574074074074073e-05},
    {u"barrel/s (Petroleum)", 0.1589872956},
    {u"barrel/m (Petroleum)", 0.00264978826},
    {u"barrel/h (Petroleum)", 4.4163137666666665e-05},
    {u"barrel/d (Petroleum)", 1.840130736111111e-06},
    {u"ft³/s", 0.028316847},
    {u"ft³/m", 0.000471947},
    {u"ft³/h", 7.866e-06},
    {u"ft³/d", 3.277412847e-07},
    {u"in³/s", 1.6387e-05},
    {u"in³/m", 2.731177373e-07},
    {u"in³/h", 4.551962288e-09},
    {u"in³/d", 1.896650953e-10},
};

// Flow Rate (Mass): {name, size of one unit in "kg/s"}
constexpr UnitRow kFlowRateMassUnits[] = {
    {u"kg/s", 1.0},
    {u"kg/m", 0.016666666666666666},
    {u"kg/h", 0.0002777777777777778},
    {u"kg/d", 1.1574074074074073e-05},
    {u"lb/s", 0.453592},
    {u"lb/m", 0.0075598666666666665},
    {u"lb/h", 0.0001259977777777778},
    {u"lb/d", 5.249907407407407e-06},
    {u"t/s (Long)", 1016.04608},
    {u"t/m (Long)", 16.934101333333334},
    {u"t/h (Long)", 0.28223502222222224},
    {u"t/d (Long)", 0.011759792592592593},
    {u"t/s (Metric)", 1000.0},
    {u"t/m (Metric)", 16.666666666666668},
    {u"t/h (Metric)", 0.2777777777777778},
    {u"t/d (Metric)", 0.011574074074074073},
    {u"t/s (Short)", 907.184},
    {u"t/m (Short)", 15.119733333333333},
    {u"t/h (Short)", 0.25199555555555553},
    {u"t/d (Short)", 0.010499814814814814},
};

// Fuel Consumption: names only; the arithmetic lives in the category class.
constexpr UnitRow kFuelConsumptionUnits[] = {
    {u"l/100km", 0.0}, {u"mpg (US)", 0.0},         {u"mpg (UK)", 0.0},
    {u"km/l", 0.0},    {u"g/100 miles (US)", 0.0}, {u"g/100 miles (UK)", 0.0},
};

// Density: {name, size of one unit in "kg/m³"}
constexpr UnitRow kDensityUnits[] = {
    {u"kg/m³", 1.0},
    {u"kg/cm³", 1000000.0},
    {u"kg/l", 1000.0},
    {u"kg/ml", 1000000.0},
    {u"oz/ft³", 1.001154},
    {u"oz/in³", 1729.994},
    {u"oz/gal (UK)", 6.2360233},
    {u"oz/gal (US)", 7.4891517},
    {u"lb/ft³", 16.018463},
    {u"lb/in³", 27679.905},
    {u"lb/gal (UK)", 99.776373},
    {u"lb/gal (US)", 119.82643},
    {u"t/m³", 1000.0},
    {u"t/cm³", 1000000000.0},
    {u"tons/gal (long UK)", 223499.07},
    {u"tons/gal (long US)", 268411.2},
    {u"tons/gal (short UK)", 199552.75},
    {u"tons/gal (short US)", 239652.85},
    {u"aluminum", 2643.0},
    {u"copper", 8906.0},
    {u"gold", 19300.0},
    {u"iron", 7658.0},
    {u"lead", 11370.0},
    {u"silver", 10510.0},
    {u"water", 1000.0},
};

// Acceleration: {name, size of one unit in "m/s²"}
constexpr UnitRow kAccelerationUnits[] = {
    {u"m/s²", 1.0},
    {u"centigal", 0.0001},
    {u"cm/s²", 0.01},
    {u"decigal", 0.001},
    {u"dm/s²", 0.1},
    {u"dam/s²", 10.0},
    {u"ft/s²", 0.3048},
    {u"g-unit", 9.80665},
    {u"gal", 0.01},
    {u"galileo", 0.01},
    {u"gn", 9.80665},
    {u"grav", 9.80665},
    {u"hm/s²", 100.0},
    {u"in/s²", 0.0254},
    {u"km/h s", 0.27777777778},
    {u"km/s²", 1000.0},
    {u"mi/h min", 0.0074506666667},
    {u"mi/h s", 0.44704},
    {u"mi/s²", 1609.344},
    {u"milligal", 1e-05},
    {u"mm/s²", 0.001},
};

// Indexed by category number.
constexpr CategoryTable kCategories[] = {
    {u"Temperature", ConversionRule::Temperature, kTemperatureUnits},
    {u"Mass", ConversionRule::Linear, kMassUnits},
    {u"Length", ConversionRule::Linear, kLengthUnits},
    {u"Volume", ConversionRule::Linear, kVolumeUnits},
    {u"Area", ConversionRule::Linear, kAreaUnits},
    {u"Computer", ConversionRule::Linear, kComputerUnits},
    {u"Speed", ConversionRule::Linear, kSpeedUnits},
    {u"Power", ConversionRule::Linear, kPowerUnits},
    {u"Torque", ConversionRule::Linear, kTorqueUnits},
    {u"Force", ConversionRule::Linear, kForceUnits},
    {u"Pressure", ConversionRule::Linear, kPressureUnits},
    {u"Energy", ConversionRule::Linear, kEnergyUnits},
    {u"Astronomical", ConversionRule::Linear, kAstronomicalUnits},
    {u"Frequency", ConversionRule::Linear, kFrequencyUnits},
    {u"Flow Rate (Volume)", ConversionRule::Linear, kFlowRateVolumeUnits},
    {u"Flow Rate (Mass)", ConversionRule::Linear, kFlowRateMassUnits},
    {u"Fuel Consumption", ConversionRule::FuelConsumption, kFuelConsumptionUnits},
    {u"Density", ConversionRule::Linear, kDensityUnits},
    {u"Acceleration", ConversionRule::Linear, kAccelerationUnits},
};

static_assert(std::size(kCategories) == kCategoryCount);

}  // namespace

const CategoryTable& CategoryTableOf(int category) {
  return kCategories[category];
}

std::u16string_view CategoryName(int category) {
  if (category < 0 || category >= kCategoryCount) return {};
  return kCategories[category].name;
}

}  // namespace velmora
