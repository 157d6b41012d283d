#pragma once

#include <string_view>

#include "cli/cli_command.h"

namespace velmora {

// The calculators, printing what their screens show (one line per line of the message box),
// the fields given as text and read as the screens read them. A refusal prints the screen's
// message on the error stream and gives kCliRefused. KIND is the position in the screen's list;
// a field option that the kind does not read is a usage error.

inline constexpr std::string_view kCircleUsage =
    "KIND [--radius R] [--angle A] [--radians] [--height H] [--decimals D] [--group]";
int RunCircle(CliCall& call);
inline constexpr std::string_view kAreaVolumeUsage =
    "KIND [--base B] [--width W] [--height H] [--decimals D] [--group]";
int RunAreaVolume(CliCall& call);
inline constexpr std::string_view kElectricalUsage =
    "KIND [--watts P] [--volts V] [--ohms R] [--amperes I] [--decimals D] [--group]";
int RunElectrical(CliCall& call);
inline constexpr std::string_view kDaysBetweenUsage = "YYYY-MM-DD YYYY-MM-DD";
int RunDaysBetween(CliCall& call);
inline constexpr std::string_view kWindchillUsage = "T c|f V kmh|mph|knot";
int RunWindchill(CliCall& call);
inline constexpr std::string_view kBmiUsage = "metric|imperial WEIGHT HEIGHT";
int RunBmi(CliCall& call);
inline constexpr std::string_view kTipUsage = "AMOUNT PERCENT PEOPLE";
int RunTip(CliCall& call);

}  // namespace velmora
