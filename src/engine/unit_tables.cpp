#include "engine/unit_tables.h"

#include <iterator>
#include <numbers>

#include "engine/word_index.h"

namespace velmora {

namespace {

// A factor is its unit's definition: an exact decimal, or a product or quotient of the defined
// constants below, so that a unit met in several tables has one factor. Rounded figures remain
// only where no definition exists (the speed of sound, the metals, the fuels' energy content).
//
// The definitions, each as written in its source (read 2027-01-04):
// - International yard 0.9144 m (so foot 0.3048 m, inch 0.0254 m, mile 5280 ft) and pound
//   0.45359237 kg, from 1 July 1959; the US survey foot stays 1200/3937 m: NBS Circular 572,
//   addendum of January 1960, https://books.google.gr/books?id=SeRcAAAAIAAJ ; Federal Register
//   vol. 84 no. 201 p. 55562, 17 October 2019,
//   https://regulations.justia.com/regulations/fedreg/2019/10/17/2019-22414.html
// - Grain 64.79891 mg (lb/7000), ounce lb/16, dram oz/16, US gallon 231 in³, US bushel
//   2150.42 in³ (dry gallon ⅛ of it), imperial gallon 4.54609 l: NIST Handbook 44 Appendix C,
//   General Tables of Units of Measurement,
//   http://ts.nist.gov/WeightsAndMeasures/Publications/upload/h4402_appenc.pdf
// - Standard gravity 9.80665 m/s², atmosphere 101325 Pa, IT calorie 4.1868 J, thermochemical
//   calorie 4.184 J, IT British thermal unit 1055.05585262 J (the IT calorie per gram and °C
//   for a pound and °F; the thermochemical BTU likewise), US therm 100000 BTU at 59 °F =
//   105.4804 MJ: NIST Guide to the SI, Appendix B.8 and its footnotes,
//   https://www.nist.gov/physical-measurement-laboratory/nist-guide-si-appendix-b8 (copy of
//   2025-03-05 at https://git.lsit.ucsb.edu/publicdata/nist-gov/); the therm also at
//   https://vocab.sentier.dev/units/unit/THM_US
// - Millimetre of mercury 133.322387415 Pa, mercury of 13.5951 g/cm³ under standard gravity
//   (the torr, 101325/760 Pa, is 1.4e-7 smaller):
//   https://www.convertunits.com/info/millimeter+mercury
// - Electronvolt 1.602176634e-19 J, the elementary charge fixed from 20 May 2019: SI Brochure,
//   9th edition (2019), p. 127, as quoted at
//   https://siunits.stuchalk.domains.unf.edu/si/definingconstant/elementary_charge and
//   https://www.npl.co.uk/si-units ; nautical mile 1852 m, knot 1852/3600 m/s:
//   http://en.wikipedia.org/wiki/Non-SI_units_accepted_for_use_with_SI (SI Brochure table)
// - The food Calorie is the thermochemical kilocalorie, 4.184 kJ: FAO Food and Nutrition Paper
//   77 (2003), section 3.1, http://www.fao.org/docrep/006/y5022e/y5022e00.htm
// - The gold tael is the troy tael of the Chinese Gold & Silver Exchange Society, Hong Kong,
//   37.429 g: LBMA gold conversion tables, https://docslib.org/doc/2119196/gold-conversion-tables
// - Parsec 648000/π astronomical units of 149597870700 m (IAU 2015 Resolution B2, IAU 2012
//   Resolution B2): https://bestref.net/wikipedia/en/Parsec ,
//   http://syrte.obspm.fr/IAU_resolutions/IAUResol_2012.html
constexpr double kInch = 0.0254;                        // m
constexpr double kFoot = 0.3048;                        // m
constexpr double kSurveyFoot = 1200.0 / 3937;           // m
constexpr double kPound = 0.45359237;                   // kg
constexpr double kGravity = 9.80665;                    // m/s²
constexpr double kLight = 299792458.0;                  // m/s
constexpr double kPoundForce = kPound * kGravity;       // N
constexpr double kFootPound = kPoundForce * kFoot;      // J, and N m of torque
constexpr double kInchPound = kPoundForce * kInch;      // J, and N m of torque
constexpr double kPsi = kPoundForce / (kInch * kInch);  // Pa
constexpr double kLongTon = 2240 * kPound;              // kg
constexpr double kShortTon = 2000 * kPound;             // kg
constexpr double kPoundal = kPound * kFoot;             // N, a pound at a foot per second squared
constexpr double kSurveyFurlong = 660 * kSurveyFoot;    // m
constexpr double kSurveySquareYard = 9 * kSurveyFoot * kSurveyFoot;  // m²
constexpr double kBtu = 1055.05585262;                               // J
constexpr double kMmHg = 133.322387415;                              // Pa
constexpr double kCubicInch = 1.6387064e-05;                         // m³
constexpr double kCubicFoot = 0.028316846592;                        // m³, 1728 in³
constexpr double kUsGallon = 0.003785411784;                         // m³, 231 in³
constexpr double kUkGallon = 0.00454609;                             // m³

// Search words, beside the list name: the unit's usual symbols and spellings and its English
// singular and plural names, entered by hand on 2026-12-24. Names are written with "metre" and
// "litre"; the search reads "meter" and "liter" as those (word_index.h). A bare customary name
// ("gallon", "ton", "hundredweight") is taken as the US unit. A word never names two units of one
// table.

// Temperature: {name, no factor, search words}; the arithmetic lives in the category class.
constexpr UnitRow kTemperatureUnits[] = {
    {u"°C", 0.0, u"C|degC|deg C|℃|celsius|centigrade|degree celsius|degrees celsius"},
    {u"F", 0.0, u"°F|degF|deg F|℉|fahrenheit|degree fahrenheit|degrees fahrenheit"},
    {u"K", 0.0, u"°K|kelvin|kelvins"},
};

// Mass: {name, size of one unit in "kg", search words}
constexpr UnitRow kMassUnits[] = {
    {u"kg", 1.0, u"kgs|kilo|kilos|kilogram|kilograms|kilogramme|kilogrammes"},
    {u"g", 0.001, u"gram|grams|gramme|grammes"},
    {u"mg", 1e-06, u"milligram|milligrams|milligramme|milligrammes"},
    {u"lb", kPound, u"lbs|lbm|pound|pounds"},
    {u"oz", kPound / 16, u"ounce|ounces"},
    {u"t", 1000.0, u"tonne|tonnes|metric ton|metric tons"},
    {u"carats (Short)", 0.0002, u"ct|carat|carats"},
    {u"tons (UK)", 1016.0469088, u"long ton|long tons|imperial ton|imperial tons|UK ton|UK tons"},
    {u"tons (US)", 907.18474, u"tn|ton|tons|short ton|short tons|US ton|US tons"},
    {u"grain", kPound / 7000, u"gr|grains"},
    {u"dram", kPound / 256, u"dr|drams|drachm|drachms"},
    {u"hundredweight (UK-long)", 50.80234544,
     u"long cwt|long hundredweight|long hundredweights|imperial hundredweight|imperial "
     u"hundredweights"},
    {u"hundredweight (US-short)", 45.359237,
     u"cwt|short cwt|hundredweight|hundredweights|short hundredweight|short hundredweights|US "
     u"hundredweight|US hundredweights"},
    {u"microgram", 1e-09, u"µg|ug|mcg|micrograms|microgramme|microgrammes"},
    {u"N", 1 / kGravity, u""},
    {u"hu (China)", 5e-08, u"hu"},
    {u"si (China)", 5e-07, u"si"},
    {u"hao (China)", 5e-06, u"hao"},
    {u"li (China)", 5e-05, u"li"},
    {u"fen (China)", 0.0005, u"fen"},
    {u"qian (China)", 0.005, u"qian|mace"},
    {u"liang (China)", 0.05, u"liang"},
    {u"jin (China)", 0.5, u"jin|catty|catties"},
    {u"dan (China)", 50.0, u"dan|picul|piculs"},
    {u"tael (gold)", 0.037429, u"tael|taels"},
};

// Length: {name, size of one unit in "m", search words}
constexpr UnitRow kLengthUnits[] = {
    {u"mm", 0.001, u"millimetre|millimetres"},
    {u"cm", 0.01, u"centimetre|centimetres"},
    {u"m", 1.0, u"metre|metres"},
    {u"km", 1000.0, u"kms|kilometre|kilometres"},
    {u"mi", 1609.344, u"mile|miles"},
    {u"yd", 0.9144, u"yds|yard|yards"},
    {u"ft", 0.3048, u"foot|feet"},
    {u"in", 0.0254, u"inch|inches"},
    {u"mi (nautical, US)", 1852.0, u"nmi|nautical mile|nautical miles"},
    {u"mi (nautical, UK)", 1853.184,
     u"Admiralty mile|Admiralty miles|UK nautical mile|UK nautical miles"},
    {u"mi (statute)", 1609.344, u"statute mile|statute miles"},
    {u"bamboo", 3.2, u"bamboos"},
    {u"light second", 299792458.0, u"light seconds|light-second|light-seconds"},
    {u"nm", 1e-09, u"nanometre|nanometres"},
    {u"quadrant", 10001300.0, u"quadrants"},
    {u"league", 3 * 5280 * kSurveyFoot, u"leagues"},
    {u"league (nautical)", 5556.0, u"nautical league|nautical leagues"},
    {u"micrometre", 1e-06, u"µm|um|micron|microns|micrometres"},
};

// Volume: {name, size of one unit in "l", search words}
constexpr UnitRow kVolumeUnits[] = {
    {u"l", 1.0, u"L|ltr|litre|litres"},
    {u"ml", 0.001, u"mL|millilitre|millilitres"},
    {u"m³", 1000.0, u"cu m|cubic metre|cubic metres"},
    {u"cm³", 0.001, u"cc|ccm|cu cm|cubic centimetre|cubic centimetres"},
    {u"gal (US)", 3.785411784, u"gal|gallon|gallons|US gallon|US gallons"},
    {u"gal (Dry US)", 4.40488377086, u"dry gallon|dry gallons|US dry gallon|US dry gallons"},
    {u"qt (US)", 0.946352946, u"qt|quart|quarts|US quart|US quarts"},
    {u"qt (Dry US)", 1.101220942715, u"dry quart|dry quarts|US dry quart|US dry quarts"},
    {u"cu in", 0.016387064, u"in³|cubic inch|cubic inches"},
    {u"fl oz (US)", 0.0295735295625,
     u"fl oz|floz|fluid ounce|fluid ounces|US fluid ounce|US fluid ounces"},
    {u"cup (US)", 0.2365882365, u"cup|cups|US cup|US cups"},
    {u"tablespoon (US)", 0.01478676478125, u"tbsp|tbs|tablespoon|tablespoons"},
    {u"teaspoon (US)", 0.00492892159375, u"tsp|teaspoon|teaspoons"},
    {u"gal (UK)", 4.54609, u"imp gal|imperial gallon|imperial gallons|UK gallon|UK gallons"},
    {u"qt (UK)", 1.1365225, u"imperial quart|imperial quarts|UK quart|UK quarts"},
    {u"pt (UK)", 0.56826125, u"pt|pint|pints|imperial pint|imperial pints|UK pint|UK pints"},
    {u"fl oz (UK)", 0.0284130625,
     u"imperial fluid ounce|imperial fluid ounces|UK fluid ounce|UK fluid ounces"},
    {u"bushels (US)", 35.23907016688, u"bu|bushel|bushels|US bushel|US bushels"},
    {u"bushels (UK)", 36.36872, u"imperial bushel|imperial bushels|UK bushel|UK bushels"},
    {u"barrels (oil)", 158.987294928, u"bbl|barrel|barrels|oil barrel|oil barrels"},
    {u"board foot", 2.359737216, u"fbm|bd ft|board feet"},
    {u"cord foot (timber)", 453.069545472, u"cord foot|cord feet"},
};

// Area: {name, size of one unit in "cm²", search words}
constexpr UnitRow kAreaUnits[] = {
    {u"cm²", 1.0, u"sq cm|square centimetre|square centimetres"},
    {u"m²", 10000.0, u"sq m|sqm|square metre|square metres"},
    {u"km²", 10000000000.0, u"sq km|square kilometre|square kilometres"},
    {u"hectares", 100000000.0, u"ha|hectare"},
    {u"in²", 6.4516, u"sq in|square inch|square inches"},
    {u"ft²", 929.0304, u"sq ft|sqft|square foot|square feet"},
    {u"mi²", 25899881103.36, u"sq mi|square mile|square miles"},
    {u"acres", 40468564.224, u"ac|acre"},
    {u"yard²", 8361.2736, u"yd²|sq yd|square yard|square yards"},
    {u"yard² (survey)", 1e4 * kSurveySquareYard, u"survey square yard|survey square yards"},
    {u"mm²", 0.01, u"sq mm|square millimetre|square millimetres"},
    {u"acres (commerical)", 33445094.4, u"acres (commercial)|commercial acre|commercial acres"},
};

// Computer: {name, size of one unit in "Bytes", search words}
constexpr UnitRow kComputerUnits[] = {
    {u"Bits", 0.125, u"b|bit|bits"},
    {u"Bytes", 1.0, u"B|byte|bytes"},
    {u"Kilobytes (KB)", 1024.0, u"KB|KiB|kilobyte|kilobytes"},
    {u"Megabytes (MB)", 1048576.0, u"MB|MiB|megabyte|megabytes"},
    {u"Gigabytes (GB)", 1073741824.0, u"GB|GiB|gigabyte|gigabytes"},
    {u"Terabytes", 1099511627776.0, u"TB|TiB|terabyte"},
    {u"Petabytes", 1125899906842624.0, u"PB|PiB|petabyte"},
};

// Speed: {name, size of one unit in "m/s", search words}
constexpr UnitRow kSpeedUnits[] = {
    {u"m/s", 1.0, u"m/sec|metre per second|metres per second"},
    {u"cm/s", 0.01, u"cm/sec|centimetre per second|centimetres per second"},
    {u"km/s", 1000.0, u"km/sec|kilometre per second|kilometres per second"},
    {u"km/h", 1000.0 / 3600, u"kph|kmh|kmph|km/hr|kilometre per hour|kilometres per hour"},
    {u"ft/s", 0.3048, u"fps|ft/sec|foot per second|feet per second"},
    {u"mps", 1609.344, u"mi/s|mile per second|miles per second"},
    {u"mph", 0.44704, u"mi/h|mi/hr|mile per hour|miles per hour"},
    {u"mach", 340.29, u"Ma|mach number"},
    {u"knot", 1852.0 / 3600, u"kn|kt|kts|knots"},
    {u"speed of light (vacuum)", 299792458.0, u"speed of light|light speed"},
    {u"speed of light (glass)", kLight / 1.5, u""},
    {u"speed of light (air)", kLight / 1.0003, u""},
    {u"speed of light (water)", kLight / 1.33, u""},
    {u"speed of light (ice)", kLight / 1.31, u""},
    {u"speed of sound (metal)", 5000.0, u""},
    {u"speed of sound (water)", 1500.0, u""},
    {u"ft/h", kFoot / 3600, u"ft/hr|foot per hour|feet per hour"},
    {u"furlong/h (survey)", kSurveyFurlong / 3600, u"furlong/h|furlong per hour|furlongs per hour"},
    {u"furlong/s (survey)", kSurveyFurlong, u"furlong/s|furlong per second|furlongs per second"},
    {u"in/h", kInch / 3600, u"in/hr|inch per hour|inches per hour"},
    {u"in/s", 0.0254, u"ips|in/sec|inch per second|inches per second"},
};

// Power: {name, size of one unit in "W", search words}
constexpr UnitRow kPowerUnits[] = {
    {u"kW", 1000.0, u"kilowatt|kilowatts"},
    {u"W", 1.0, u"watt|watts"},
    {u"MW", 1000000.0, u"megawatt|megawatts"},
    {u"GW", 1000000000.0, u"gigawatt|gigawatts"},
    {u"horsepower (hp)", 745.6998715822702,
     u"hp|bhp|horsepower|mechanical horsepower|imperial horsepower"},
    {u"BTU/h (IT)", kBtu / 3600, u"BTU/h|BTU/hr|BTU per hour|BTUs per hour"},
    {u"joules/h", 1.0 / 3600, u"J/h|joule/h|joule per hour|joules per hour"},
    {u"horsepower (PS-metric)", 735.49875, u"PS|cv|metric horsepower"},
    {u"ft lb-f/h", kFootPound / 3600, u"ft lbf/h|foot-pound per hour|foot-pounds per hour"},
    {u"ft lb-f/m", kFootPound / 60, u"ft lbf/min|foot-pound per minute|foot-pounds per minute"},
    {u"ft lb-f/s", kFootPound, u"ft lbf/s|foot-pound per second|foot-pounds per second"},
    {u"km-f m/h", kGravity / 3600,
     u"kgf m/h|kilogram-force metre per hour|kilogram-force metres per hour"},
    {u"km-f m/m", kGravity / 60,
     u"kgf m/min|kilogram-force metre per minute|kilogram-force metres per minute"},
    {u"km-f m/s", 9.80665,
     u"kgf m/s|kilogram-force metre per second|kilogram-force metres per second"},
    {u"pferdestarke", 735.49875, u"Pferdestärke"},
    {u"horsepower (electric)", 746.0, u"electric horsepower|electrical horsepower"},
    {u"horsepower (water)", 746.043, u"water horsepower"},
    {u"joule/m", 1.0 / 60, u"J/min|joule per minute|joules per minute"},
    {u"joule/s", 1.0, u"J/s|joule per second|joules per second"},
    {u"calorie/h (IT)", 0.001163, u"cal/h|calorie per hour|calories per hour"},
    {u"calorie/m (IT)", 0.06978, u"cal/min|calorie per minute|calories per minute"},
    {u"calorie/s (IT)", 4.1868, u"cal/s|calorie per second|calories per second"},
    {u"BTU/m (IT)", kBtu / 60, u"BTU/min|BTU per minute|BTUs per minute"},
    {u"BTU/s (IT)", kBtu, u"BTU/s|BTU per second|BTUs per second"},
    {u"ton of regrigeration", kBtu * 10 / 3, u"TR|RT|ton of refrigeration|tons of refrigeration"},
    {u"lb ft²/s³", (kPoundal * kFoot), u""},
};

// Torque: {name, size of one unit in "Nm", search words}
constexpr UnitRow kTorqueUnits[] = {
    {u"Nm", 1.0, u"N m|N·m|newton metre|newton metres|newton-metre|newton-metres"},
    {u"kg-m", 9.80665, u"kgf m|kgf·m|kilogram-force metre|kilogram-force metres"},
    {u"g-cm", 9.80665e-05, u"gf cm|gram-force centimetre|gram-force centimetres"},
    {u"lb-ft", kFootPound, u"lbf ft|lbf·ft|ft-lb|pound-foot|pound-feet"},
    {u"lb-in", kInchPound, u"lbf in|lbf·in|in-lb|pound-inch|pound-inches"},
    {u"kg-cm", 0.0980665, u"kgf cm|kgf·cm|kilogram-force centimetre|kilogram-force centimetres"},
    {u"Ncm", 0.01, u"N cm|N·cm|newton centimetre|newton centimetres"},
    {u"oz-ft", kPoundForce / 16 * kFoot, u"ozf ft|ounce-foot|ounce-feet"},
    {u"oz-in", kPoundForce / 16 * kInch, u"ozf in|in-oz|ounce-inch|ounce-inches"},
};

// Force: {name, size of one unit in "N", search words}
constexpr UnitRow kForceUnits[] = {
    {u"N", 1.0, u"newton|newtons"},
    {u"kN", 1000.0, u"kilonewton|kilonewtons"},
    {u"MN", 1000000.0, u"meganewton|meganewtons"},
    {u"kgf", 9.80665, u"kp|kilogram-force|kilograms-force|kilopond|kiloponds"},
    {u"lbf", kPoundForce, u"lb-f|pound-force|pounds-force"},
    {u"dynes", 1e-05, u"dyn|dyne"},
    {u"decagram-f", 0.0980665, u"dagf|decagram-force|decagrams-force"},
    {u"gf", 0.00980665, u"gram-force|grams-force"},
    {u"kip", 1000 * kPoundForce, u"kips|klbf"},
    {u"oz-f", kPoundForce / 16, u"ozf|ounce-force|ounces-force"},
    {u"pond", 0.00980665, u"ponds"},
    {u"tons-f (long)", 2240 * kPoundForce, u"long ton-force|long tons-force"},
    {u"t-f", 9806.65, u"tf|tonne-force|tonnes-force"},
    {u"tons-f (short)", 8896.443230521, u"ton-force|tons-force|short ton-force|short tons-force"},
    {u"poundal", kPoundal, u"pdl|poundals"},
    {u"sthene", 1000.0, u"sn|sthenes"},
};

// Pressure: {name, size of one unit in "Pa", search words}
constexpr UnitRow kPressureUnits[] = {
    {u"Pa", 1.0, u"pascal|pascals"},
    {u"kPa", 1000.0, u"kilopascal|kilopascals"},
    {u"PSI (lb-f/in²)", kPsi, u"psi|lbf/in²|pound per square inch|pounds per square inch"},
    {u"atm", 101325.0, u"atmosphere|atmospheres"},
    {u"bar", 100000.0, u"bars"},
    {u"in Hg (32F)", 25.4 * kMmHg, u"inHg|in Hg|inch of mercury|inches of mercury"},
    {u"cm Hg (0C)", 10 * kMmHg, u"cmHg|cm Hg|centimetre of mercury|centimetres of mercury"},
    {u"MPa", 1000000.0, u"megapascal|megapascals"},
    {u"GPa", 1000000000.0, u"gigapascal|gigapascals"},
    {u"kip/in²", 1000 * kPsi, u"ksi|kip per square inch|kips per square inch"},
    {u"kip/ft²", 1000 * kPsi / 144, u"ksf|kip per square foot|kips per square foot"},
    {u"microbar", 0.1, u"µbar|ubar|microbars"},
    {u"millibar", 100.0, u"mbar|millibars|hPa|hectopascal|hectopascals"},
    {u"mm Hg", kMmHg, u"mmHg|torr|millimetre of mercury|millimetres of mercury"},
    {u"in of water (39.2F)", 25.4 * kGravity, u"inH2O|in H2O|inch of water|inches of water"},
    {u"in of air (32F)", 0.3220074, u"inch of air|inches of air"},
    {u"kg-f/m²", 9.80665, u"kgf/m²|kilogram-force per square metre"},
};

// Energy: {name, size of one unit in "J", search words}
constexpr UnitRow kEnergyUnits[] = {
    {u"J", 1.0, u"joule|joules"},
    {u"kJ", 1000.0, u"kilojoule|kilojoules"},
    {u"MJ", 1000000.0, u"megajoule|megajoules"},
    {u"kWh", 3600000.0, u"kW h|kW·h|kilowatt hour|kilowatt hours|kilowatt-hour|kilowatt-hours"},
    {u"cal (IT)", 4.1868, u"cal|calorie|calories"},
    {u"cal (nutritional)", 4184.0,
     u"Cal|Calorie|Calories|kcal|food calorie|food calories|kilocalorie|kilocalories"},
    {u"eV", 1.602176634e-19, u"electronvolt|electronvolts|electron volt|electron volts"},
    {u"therms", 105480400.0, u"thm|therm"},
    {u"btu", kBtu, u"BTU|British thermal unit|British thermal units"},
    {u"btu (thermochemical)", 4.184 * 453.59237 / 1.8, u"BTU (thermochemical)|thermochemical BTU"},
    {u"cal (thermochemical)", 4.184, u"thermochemical calorie|thermochemical calories"},
    {u"°C heat unit", 1.8 * kBtu, u"CHU|Celsius heat unit|Celsius heat units"},
    {u"ft lb", kFootPound, u"ft lbf|ft·lbf|ft-lbf|foot-pound|foot-pounds"},
    {u"gal (UK-auto gas)", 158237172.0, u""},
    {u"gal (US-auto gas)", 131760000.0, u""},
    {u"gal (UK-aviation gas)", 158237172.0, u""},
    {u"gal (US-aviation gas)", 131760000.0, u""},
    {u"gal (UK-diesel)", 175963194.0, u""},
    {u"gal (US-diesel)", 146520000.0, u""},
    {u"gal (UK-LPG)", 121005126.0865275, u""},
    {u"gal (US-LPG)", 100757838.45, u""},
    {u"Nm", 1.0, u"N m|N·m|newton metre|newton metres"},
    {u"Wh", 3600.0, u"W h|W·h|watt hour|watt hours|watt-hour|watt-hours"},
    {u"Ws", 1.0, u"W s|W·s|watt second|watt seconds|watt-second|watt-seconds"},
    {u"ton (explosive)", 4184000000.0, u"ton of TNT|tons of TNT"},
    {u"kg cal", 4185.8, u"kilogram calorie|kilogram calories"},
    {u"kg-f m", 9.80665, u"kgf m|kgf·m|kilogram-force metre|kilogram-force metres"},
    {u"in oz", kPoundForce / 16 * kInch, u"in ozf|in·ozf|inch-ounce|inch-ounces"},
    {u"in lb", kInchPound, u"in lbf|in·lbf|inch-pound|inch-pounds"},
};

// Astronomical: {name, size of one unit in "km", search words}
constexpr UnitRow kAstronomicalUnits[] = {
    {u"m", 0.001, u"metre|metres"},
    {u"km", 1.0, u"kms|kilometre|kilometres"},
    {u"mi", 1.609344, u"mile|miles"},
    {u"Astronomical unit (A.U. 1996)", 149597870.691,
     u"AU|A.U.|astronomical unit|astronomical units"},
    {u"light year (Julian)", 9460730472580.8, u"ly|light year|light years|light-year|light-years"},
    {u"parsec", 648000 / std::numbers::pi * 149597870.7, u"pc|parsecs"},
    {u"light year (traditional)", 9454254955488.0,
     u"traditional light year|traditional light years"},
    {u"light second", 299792.458, u"light seconds|light-second|light-seconds"},
    {u"light minute", 17987547.48, u"light minutes|light-minute|light-minutes"},
    {u"light hour", 1079252848.8, u"light hours|light-hour|light-hours"},
    {u"light day", 25902068371.2, u"light days|light-day|light-days"},
};

// Frequency: {name, size of one unit in "Hz", search words}
constexpr UnitRow kFrequencyUnits[] = {
    {u"mHz", 0.001, u"millihertz"},
    {u"Hz", 1.0, u"cps|hertz"},
    {u"khz", 1000.0, u"kHz|kilohertz"},
    {u"MHz", 1000000.0, u"megahertz"},
    {u"GHz", 1000000000.0, u"gigahertz"},
    {u"°/h", 7.716049382716049e-07, u"deg/h|degree per hour|degrees per hour"},
    {u"°/m", 4.6296296296296294e-05, u"°/min|deg/min|degree per minute|degrees per minute"},
    {u"°/s", 0.002777777777777778, u"deg/s|degree per second|degrees per second"},
    {u"rad/h", 0.5 / std::numbers::pi / 3600, u"radian per hour|radians per hour"},
    {u"rad/m", 0.5 / std::numbers::pi / 60, u"rad/min|radian per minute|radians per minute"},
    {u"rad/s", 0.5 / std::numbers::pi, u"radian per second|radians per second"},
    {u"revolution/h", 0.0002777777777777778, u"rph|rev/h|revolution per hour|revolutions per hour"},
    {u"revolution/m", 0.016666666666666666,
     u"rpm|rev/min|r/min|revolution per minute|revolutions per minute"},
    {u"revolution/s", 1.0, u"rps|rev/s|r/s|revolution per second|revolutions per second"},
    {u"fresnel", 1e12, u"fresnels"},
};

// Flow Rate (Volume): {name, size of one unit in "m³/s", search words}
constexpr UnitRow kFlowRateVolumeUnits[] = {
    {u"m³/s", 1.0, u"cubic metre per second|cubic metres per second|cumec"},
    {u"m³/m", 0.016666666666666666, u"m³/min|cubic metre per minute|cubic metres per minute"},
    {u"m³/h", 0.0002777777777777778, u"cubic metre per hour|cubic metres per hour"},
    {u"m³/d", 1.1574074074074073e-05, u"m³/day|cubic metre per day|cubic metres per day"},
    {u"cm³/s", 1e-06, u"cc/s|cubic centimetre per second|cubic centimetres per second"},
    {u"cm³/m", 1.6666666666666667e-08,
     u"cm³/min|cc/min|cubic centimetre per minute|cubic centimetres per minute"},
    {u"cm³/h", 2.7777777777777777e-10,
     u"cc/h|cubic centimetre per hour|cubic centimetres per hour"},
    {u"cm³/d", 1.1574074074074074e-11,
     u"cm³/day|cubic centimetre per day|cubic centimetres per day"},
    {u"gal/s (US)", kUsGallon,
     u"gallon per second|gallons per second|US gallon per second|US gallons per second"},
    {u"gal/m (US)", kUsGallon / 60,
     u"gpm|gal/min|gallon per minute|gallons per minute|US gallon per minute|US gallons per "
     u"minute"},
    {u"gal/h (US)", kUsGallon / 3600,
     u"gph|gallon per hour|gallons per hour|US gallon per hour|US gallons per hour"},
    {u"gal/d (US)", kUsGallon / 86400,
     u"gpd|gallon per day|gallons per day|US gallon per day|US gallons per day"},
    {u"gal/s (UK)", 0.00454609,
     u"imperial gallon per second|imperial gallons per second|UK gallon per second|UK gallons per "
     u"second"},
    {u"gal/m (UK)", 7.576816666666667e-05,
     u"imperial gallon per minute|imperial gallons per minute|UK gallon per minute|UK gallons per "
     u"minute"},
    {u"gal/h (UK)", 1.2628027777777779e-06,
     u"imperial gallon per hour|imperial gallons per hour|UK gallon per hour|UK gallons per hour"},
    {u"gal/d (UK)", 5.2616782407407406e-08,
     u"imperial gallon per day|imperial gallons per day|UK gallon per day|UK gallons per day"},
    {u"l/s", 0.001, u"L/s|litre per second|litres per second"},
    {u"l/m", 1.6666666666666667e-05, u"l/min|L/min|lpm|litre per minute|litres per minute"},
    {u"l/h", 2.7777777777777776e-07, u"L/h|lph|litre per hour|litres per hour"},
    {u"l/d", 1.1574074074074074e-08, u"l/day|L/d|litre per day|litres per day"},
    {u"stere/s", 1.0, u"stere per second|steres per second"},
    {u"stere/m", 0.016666666666666666, u"stere per minute|steres per minute"},
    {u"stere/h", 0.0002777777777777778, u"stere per hour|steres per hour"},
    {u"stere/d", 1.1574074074074073e-05, u"stere per day|steres per day"},
    {u"barrel/s (Petroleum)", 42 * kUsGallon, u"bbl/s|barrel per second|barrels per second"},
    {u"barrel/m (Petroleum)", 42 * kUsGallon / 60, u"bbl/min|barrel per minute|barrels per minute"},
    {u"barrel/h (Petroleum)", 42 * kUsGallon / 3600, u"bbl/h|barrel per hour|barrels per hour"},
    {u"barrel/d (Petroleum)", 42 * kUsGallon / 86400, u"bbl/d|bpd|barrel per day|barrels per day"},
    {u"ft³/s", kCubicFoot, u"cfs|cusec|cubic foot per second|cubic feet per second"},
    {u"ft³/m", kCubicFoot / 60, u"cfm|ft³/min|cubic foot per minute|cubic feet per minute"},
    {u"ft³/h", kCubicFoot / 3600, u"cfh|cubic foot per hour|cubic feet per hour"},
    {u"ft³/d", kCubicFoot / 86400, u"ft³/day|cubic foot per day|cubic feet per day"},
    {u"in³/s", kCubicInch, u"cubic inch per second|cubic inches per second"},
    {u"in³/m", kCubicInch / 60, u"in³/min|cubic inch per minute|cubic inches per minute"},
    {u"in³/h", kCubicInch / 3600, u"cubic inch per hour|cubic inches per hour"},
    {u"in³/d", kCubicInch / 86400, u"in³/day|cubic inch per day|cubic inches per day"},
};

// Flow Rate (Mass): {name, size of one unit in "kg/s", search words}
constexpr UnitRow kFlowRateMassUnits[] = {
    {u"kg/s", 1.0, u"kilogram per second|kilograms per second"},
    {u"kg/m", 0.016666666666666666, u"kg/min|kilogram per minute|kilograms per minute"},
    {u"kg/h", 0.0002777777777777778, u"kilogram per hour|kilograms per hour"},
    {u"kg/d", 1.1574074074074073e-05, u"kg/day|kilogram per day|kilograms per day"},
    {u"lb/s", kPound, u"pound per second|pounds per second"},
    {u"lb/m", kPound / 60, u"lb/min|pound per minute|pounds per minute"},
    {u"lb/h", kPound / 3600, u"pound per hour|pounds per hour"},
    {u"lb/d", kPound / 86400, u"lb/day|pound per day|pounds per day"},
    {u"t/s (Long)", kLongTon, u"long ton per second|long tons per second"},
    {u"t/m (Long)", kLongTon / 60, u"long ton per minute|long tons per minute"},
    {u"t/h (Long)", kLongTon / 3600, u"long ton per hour|long tons per hour"},
    {u"t/d (Long)", kLongTon / 86400, u"long ton per day|long tons per day"},
    {u"t/s (Metric)", 1000.0,
     u"t/s|tonne per second|tonnes per second|metric ton per second|metric tons per second"},
    {u"t/m (Metric)", 16.666666666666668,
     u"t/min|tonne per minute|tonnes per minute|metric ton per minute|metric tons per minute"},
    {u"t/h (Metric)", 0.2777777777777778,
     u"t/h|tph|tonne per hour|tonnes per hour|metric ton per hour|metric tons per hour"},
    {u"t/d (Metric)", 0.011574074074074073,
     u"t/d|tpd|tonne per day|tonnes per day|metric ton per day|metric tons per day"},
    {u"t/s (Short)", kShortTon,
     u"ton per second|tons per second|short ton per second|short tons per second"},
    {u"t/m (Short)", kShortTon / 60,
     u"ton per minute|tons per minute|short ton per minute|short tons per minute"},
    {u"t/h (Short)", kShortTon / 3600,
     u"ton per hour|tons per hour|short ton per hour|short tons per hour"},
    {u"t/d (Short)", kShortTon / 86400,
     u"ton per day|tons per day|short ton per day|short tons per day"},
};

// Fuel Consumption: {name, no factor, search words}; the arithmetic lives in the category class.
constexpr UnitRow kFuelConsumptionUnits[] = {
    {u"l/100km", 0.0,
     u"L/100km|l/100 km|L/100 km|litre per 100 km|litres per 100 km|litres per 100 kilometres"},
    {u"mpg (US)", 0.0, u"mpg|US mpg|mile per gallon|miles per gallon|miles per US gallon"},
    {u"mpg (UK)", 0.0, u"UK mpg|imperial mpg|miles per imperial gallon|miles per UK gallon"},
    {u"km/l", 0.0, u"km/L|kmpl|kilometre per litre|kilometres per litre"},
    {u"g/100 miles (US)", 0.0, u"gal/100 mi|gallons per 100 miles|US gallons per 100 miles"},
    {u"g/100 miles (UK)", 0.0, u"UK gallons per 100 miles|imperial gallons per 100 miles"},
};

// Density: {name, size of one unit in "kg/m³", search words}
constexpr UnitRow kDensityUnits[] = {
    {u"kg/m³", 1.0, u"kilogram per cubic metre|kilograms per cubic metre"},
    {u"kg/cm³", 1000000.0, u"kilogram per cubic centimetre|kilograms per cubic centimetre"},
    {u"kg/l", 1000.0,
     u"kg/L|kg/dm³|g/cm³|g/cc|g/ml|g/mL|kilogram per litre|kilograms per litre|gram per cubic "
     u"centimetre|grams per cubic centimetre"},
    {u"kg/ml", 1000000.0, u"kg/mL|kilogram per millilitre|kilograms per millilitre"},
    {u"oz/ft³", kPound / 16 / kCubicFoot, u"ounce per cubic foot|ounces per cubic foot"},
    {u"oz/in³", kPound / 16 / kCubicInch, u"ounce per cubic inch|ounces per cubic inch"},
    {u"oz/gal (UK)", kPound / 16 / kUkGallon,
     u"ounce per imperial gallon|ounces per imperial gallon|ounce per UK gallon|ounces per UK "
     u"gallon"},
    {u"oz/gal (US)", kPound / 16 / kUsGallon,
     u"oz/gal|ounce per gallon|ounces per gallon|ounce per US gallon|ounces per US gallon"},
    {u"lb/ft³", kPound / kCubicFoot, u"pcf|pound per cubic foot|pounds per cubic foot"},
    {u"lb/in³", kPound / kCubicInch, u"pound per cubic inch|pounds per cubic inch"},
    {u"lb/gal (UK)", kPound / kUkGallon,
     u"pound per imperial gallon|pounds per imperial gallon|pound per UK gallon|pounds per UK "
     u"gallon"},
    {u"lb/gal (US)", kPound / kUsGallon,
     u"lb/gal|ppg|pound per gallon|pounds per gallon|pound per US gallon|pounds per US gallon"},
    {u"t/m³", 1000.0, u"tonne per cubic metre|tonnes per cubic metre"},
    {u"t/cm³", 1000000000.0, u"tonne per cubic centimetre|tonnes per cubic centimetre"},
    {u"tons/gal (long UK)", kLongTon / kUkGallon,
     u"long ton per UK gallon|long tons per UK gallon"},
    {u"tons/gal (long US)", kLongTon / kUsGallon,
     u"long ton per US gallon|long tons per US gallon"},
    {u"tons/gal (short UK)", kShortTon / kUkGallon,
     u"short ton per UK gallon|short tons per UK gallon"},
    {u"tons/gal (short US)", kShortTon / kUsGallon,
     u"short ton per US gallon|short tons per US gallon"},
    {u"aluminum", 2643.0, u"aluminium"},
    {u"copper", 8906.0, u""},
    {u"gold", 19300.0, u""},
    {u"iron", 7658.0, u""},
    {u"lead", 11370.0, u""},
    {u"silver", 10510.0, u""},
    {u"water", 1000.0, u""},
};

// Acceleration: {name, size of one unit in "m/s²", search words}
constexpr UnitRow kAccelerationUnits[] = {
    {u"m/s²", 1.0, u"m/sec²|metre per second squared|metres per second squared"},
    {u"centigal", 0.0001, u"centigals"},
    {u"cm/s²", 0.01, u"centimetre per second squared|centimetres per second squared"},
    {u"decigal", 0.001, u"decigals"},
    {u"dm/s²", 0.1, u"decimetre per second squared|decimetres per second squared"},
    {u"dam/s²", 10.0, u"decametre per second squared|decametres per second squared"},
    {u"ft/s²", 0.3048, u"ft/sec²|foot per second squared|feet per second squared"},
    {u"g-unit", 9.80665, u"g|gee|g-force|standard gravity"},
    {u"gal", 0.01, u"Gal|gals"},
    {u"galileo", 0.01, u"galileos"},
    {u"gn", 9.80665, u""},
    {u"grav", 9.80665, u""},
    {u"hm/s²", 100.0, u"hectometre per second squared|hectometres per second squared"},
    {u"in/s²", 0.0254, u"inch per second squared|inches per second squared"},
    {u"km/h s", 1000.0 / 3600,
     u"km/h/s|kilometre per hour per second|kilometres per hour per second"},
    {u"km/s²", 1000.0, u"kilometre per second squared|kilometres per second squared"},
    {u"mi/h min", 0.44704 / 60, u"mph/min|mile per hour per minute|miles per hour per minute"},
    {u"mi/h s", 0.44704, u"mph/s|mile per hour per second|miles per hour per second"},
    {u"mi/s²", 1609.344, u"mile per second squared|miles per second squared"},
    {u"milligal", 1e-05, u"mGal|milligals"},
    {u"mm/s²", 0.001, u"millimetre per second squared|millimetres per second squared"},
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

constexpr std::size_t kTableWords = CountTableWords(kCategories);
constexpr std::size_t kTableKeyChars = CountTableKeyChars(kCategories);
static_assert(kTableKeyChars <= 0xFFFF, "key offsets are 16 bits");
constexpr auto kWordKeys = TableWordKeys<kTableWords, kTableKeyChars>(kCategories);
// The index keeps only the keys and the sorted entries, both free of addresses.
constexpr auto kKeyChars = kWordKeys.keys;
constexpr auto kSortedWords = SortedByKey(kWordKeys);

}  // namespace

const WordIndex& UnitWordIndex() {
  static constexpr WordIndex index{{kKeyChars.data(), kTableKeyChars}, kSortedWords};
  return index;
}

const CategoryTable& CategoryTableOf(int category) {
  return kCategories[static_cast<std::size_t>(category)];
}

std::u16string_view CategoryName(int category) {
  if (category < 0 || category >= kCategoryCount) return {};
  return CategoryTableOf(category).name;
}

}  // namespace velmora
