#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../support/temp_folder.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"
#include "settings/app_settings.h"

extern char** environ;

namespace velmora {
namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;

constexpr double kAgreement = 1e-9;  // beyond the rounding of the factors' products

// Units whose definition differs from GNU units', each by at most `within` (relative).
struct Difference {
  std::string_view category;
  std::string_view unit;
  double within;
  std::string_view why;
};

constexpr Difference kDifferences[] = {
    {"Mass", "tael (gold)", 2e-2, "the Hong Kong troy tael, 37.429 g; units' tael is 37.799 g"},
    {"Length", "quadrant", 1e-3,
     "a meridian quadrant of 10001.3 km; units' mean radius gives 10007.6"},
    {"Speed", "mach", 3e-2, "sound at 15 °C, 340.29 m/s; units' mach is at 0 °C"},
    {"Pressure", "in of air (32F)", 5e-4, "air of 1.2927 kg/m³; units' ideal air is 1.2924"},
    {"Energy", "gal (UK-auto gas)", 1e-3, "petrol of 34.807 MJ/l; units' gasoline 34.839"},
    {"Energy", "gal (US-auto gas)", 1e-3, "petrol of 34.807 MJ/l; units' gasoline 34.839"},
    {"Energy", "gal (UK-aviation gas)", 1e-3, "as for auto gas"},
    {"Energy", "gal (US-aviation gas)", 1e-3, "as for auto gas"},
    {"Energy", "gal (UK-diesel)", 7e-2, "diesel of 38.706 MJ/l; units' diesel 36.373"},
    {"Energy", "gal (US-diesel)", 7e-2, "diesel of 38.706 MJ/l; units' diesel 36.373"},
    {"Density", "aluminum", 3e-2, "the table's own figure, 2643 kg/m³; units' pure metal 2700"},
    {"Density", "copper", 3e-3, "8906 kg/m³; units' 8890"},
    {"Density", "iron", 3e-2, "7658 kg/m³; units' 7874"},
    {"Density", "lead", 3e-3, "11370 kg/m³; units' 11340"},
    {"Density", "silver", 3e-3, "10510 kg/m³; units' 10490"},
};

struct UnitsName {
  int category;
  std::u16string unit;
  std::string expression;  // "-" when the unit has no definition outside the tables
};

std::optional<int> CategoryNumber(std::u16string_view name) {
  for (int n = 0; n < kCategoryCount; ++n) {
    if (CategoryName(n) == name) return n;
  }
  return std::nullopt;
}

std::vector<UnitsName> ReadUnitsNames() {
  std::ifstream in(std::string(VELMORA_FIXTURES) + "/gnu_units_names.tsv");
  EXPECT_TRUE(in.is_open());
  std::vector<UnitsName> names;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    const auto category = CategoryNumber(FromUtf8(line.substr(0, tab1)));
    if (tab2 == std::string::npos || !category) {
      ADD_FAILURE() << "bad row: " << line;
      continue;
    }
    names.push_back(
        {*category, FromUtf8(line.substr(tab1 + 1, tab2 - tab1 - 1)), line.substr(tab2 + 1)});
  }
  return names;
}

// Runs GNU units with `args`, `input` on its standard input; none when it is not installed.
std::optional<std::string> RunUnits(std::vector<std::string> args, const std::string& input) {
  const TempFolder folder;
  const std::string in = folder.Write("in", input).string();
  const std::string out = (folder.path() / "out").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // The empty file name loads only the standard units file, never the user's own definitions.
  args.insert(args.begin(), {"units", "-t", "-d", "max", "-f", ""});
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "units", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    EXPECT_EQ(spawned, ENOENT) << "units could not be started";
    return std::nullopt;
  }
  // Its exit status only says some query failed; the answers themselves tell which.
  int status = 0;
  waitpid(pid, &status, 0);
  return ReadBytes(out);
}

std::optional<double> ReadNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// How many base units GNU units finds in each expression, asked in one run; a query it cannot
// answer is asked again on its own, so its row and units' message can be named.
std::optional<std::vector<double>> AskUnits(
    const std::vector<std::pair<std::string, std::string>>& queries) {
  std::string input;
  for (const auto& [from, to] : queries) input += from + "\n" + to + "\n";
  const auto output = RunUnits({}, input);
  if (!output) return std::nullopt;
  std::vector<double> answers;
  std::istringstream lines(*output);
  for (std::string line; std::getline(lines, line);) {
    if (const auto number = ReadNumber(line)) answers.push_back(*number);
  }
  if (answers.size() == queries.size()) return answers;
  answers.assign(queries.size(), std::nan(""));
  for (std::size_t i = 0; i < queries.size(); ++i) {
    const auto& [from, to] = queries[i];
    const std::string alone = RunUnits({from, to}, "").value_or("");
    const auto number = ReadNumber(alone.substr(0, alone.find('\n')));
    if (number) {
      answers[i] = *number;
    } else {
      ADD_FAILURE() << "units -t '" << from << "' '" << to << "' says: " << alone;
    }
  }
  return answers;
}

TEST(UnitFactors, EveryLinearUnitHasOneRowAndEveryRowNamesAUnit) {
  std::map<std::pair<int, std::u16string>, int> rows;
  for (const UnitsName& name : ReadUnitsNames()) ++rows[{name.category, name.unit}];
  for (int n = 0; n < kCategoryCount; ++n) {
    if (CategoryTableOf(n).rule != ConversionRule::Linear) continue;
    for (const UnitRow& unit : CategoryTableOf(n).units) {
      const auto found = rows.find({n, std::u16string(unit.name)});
      EXPECT_TRUE(found != rows.end() && found->second == 1)
          << ToUtf8(CategoryName(n)) << " / " << ToUtf8(unit.name)
          << ": one row in tests/engine/fixtures/gnu_units_names.tsv (category, name, GNU units "
             "expression) checks its factor";
      if (found != rows.end()) rows.erase(found);
    }
  }
  for (const auto& [key, count] : rows) {
    ADD_FAILURE() << "no such unit: " << ToUtf8(CategoryName(key.first)) << " / "
                  << ToUtf8(key.second);
  }
}

// A unit found in several tables, there in other base units, is one size everywhere.
TEST(UnitFactors, AUnitInSeveralTablesHasOneSize) {
  struct Same {
    std::u16string_view category;
    std::u16string_view unit;
    std::u16string_view otherCategory;
    std::u16string_view otherUnit;
    double scale;  // the first factor over the second
  };
  constexpr Same kSame[] = {
      {u"Mass", u"lb", u"Flow Rate (Mass)", u"lb/s", 1},
      {u"Mass", u"tons (UK)", u"Flow Rate (Mass)", u"t/s (Long)", 1},
      {u"Mass", u"tons (US)", u"Flow Rate (Mass)", u"t/s (Short)", 1},
      {u"Energy", u"in lb", u"Torque", u"lb-in", 1},
      {u"Energy", u"in oz", u"Torque", u"oz-in", 1},
      {u"Energy", u"ft lb", u"Torque", u"lb-ft", 1},
      {u"Energy", u"ft lb", u"Power", u"ft lb-f/s", 1},
      {u"Energy", u"kg-f m", u"Torque", u"kg-m", 1},
      {u"Energy", u"kg-f m", u"Power", u"km-f m/s", 1},
      {u"Energy", u"btu", u"Power", u"BTU/s (IT)", 1},
      {u"Energy", u"cal (IT)", u"Power", u"calorie/s (IT)", 1},
      {u"Energy", u"cal (nutritional)", u"Energy", u"cal (thermochemical)", 1000},
      {u"Volume", u"gal (US)", u"Flow Rate (Volume)", u"gal/s (US)", 1000},
      {u"Volume", u"cu in", u"Flow Rate (Volume)", u"in³/s", 1000},
      {u"Volume", u"barrels (oil)", u"Flow Rate (Volume)", u"barrel/s (Petroleum)", 1000},
      {u"Length", u"mi", u"Astronomical", u"mi", 1000},
      {u"Length", u"ft", u"Speed", u"ft/s", 1},
      {u"Speed", u"mph", u"Acceleration", u"mi/h s", 1},
      {u"Force", u"lbf", u"Pressure", u"PSI (lb-f/in²)", 0.0254 * 0.0254},
  };
  const auto factor = [](std::u16string_view category, std::u16string_view unit) {
    const auto n = CategoryNumber(category);
    if (n) {
      for (const UnitRow& row : CategoryTableOf(*n).units) {
        if (row.name == unit) return row.factor;
      }
    }
    ADD_FAILURE() << "no such unit: " << ToUtf8(category) << " / " << ToUtf8(unit);
    return std::nan("");
  };
  for (const Same& same : kSame) {
    EXPECT_DOUBLE_EQ(factor(same.category, same.unit),
                     same.scale * factor(same.otherCategory, same.otherUnit))
        << ToUtf8(same.category) << " / " << ToUtf8(same.unit) << " and "
        << ToUtf8(same.otherCategory) << " / " << ToUtf8(same.otherUnit);
  }
}

TEST(UnitFactors, AgreeWithGnuUnitsBarTheListedDifferences) {
  std::map<std::pair<int, std::u16string>, std::string> expressions;
  for (const UnitsName& name : ReadUnitsNames()) {
    expressions[{name.category, name.unit}] = name.expression;
  }
  struct Compared {
    std::string what;
    double factor;
    const Difference* difference;
  };
  std::vector<Compared> compared;
  std::vector<std::pair<std::string, std::string>> queries;
  std::size_t listed = 0;
  for (int n = 0; n < kCategoryCount; ++n) {
    const CategoryTable& table = CategoryTableOf(n);
    if (table.rule != ConversionRule::Linear) continue;
    std::u16string_view base;
    for (const UnitRow& unit : table.units) {
      if (unit.factor == 1.0 && base.empty()) base = unit.name;
    }
    const std::string baseExpression = expressions[{n, std::u16string(base)}];
    for (const UnitRow& unit : table.units) {
      const std::string& expression = expressions[{n, std::u16string(unit.name)}];
      if (expression.empty() || expression == "-") continue;
      const std::string category = ToUtf8(table.name);
      const std::string name = ToUtf8(unit.name);
      const Difference* difference = nullptr;
      for (const Difference& d : kDifferences) {
        if (d.category == category && d.unit == name) difference = &d;
      }
      listed += difference != nullptr;
      compared.push_back({category + " / " + name + " as " + expression, unit.factor, difference});
      queries.emplace_back(expression, baseExpression);
    }
  }
  const auto answers = AskUnits(queries);
  if (!answers) GTEST_SKIP() << "GNU units is not installed";

  for (std::size_t i = 0; i < compared.size(); ++i) {
    const Compared& c = compared[i];
    if (std::isnan((*answers)[i])) continue;  // units' own message is reported already
    const double relative = std::abs(c.factor / (*answers)[i] - 1);
    if (!c.difference) {
      EXPECT_LE(relative, kAgreement)
          << c.what << ": table " << c.factor << ", units " << (*answers)[i];
      continue;
    }
    EXPECT_GT(relative, kAgreement) << c.what << " agrees now; take it off the list";
    EXPECT_LE(relative, c.difference->within) << c.what << " (" << c.difference->why << ")";
  }
  EXPECT_EQ(listed, std::size(kDifferences)) << "a listed unit is not in the tables";
}

}  // namespace
}  // namespace velmora
