#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "datafile/folders.h"

namespace velmora {

struct AppSettings;
class LocaleSource;
class PageStack;

// What every screen is made from. Tests give their own folders, clock and limits.
struct ScreenContext {
  AppSettings& settings;
  const LocaleSource& locale;
  // The window the screens run on.
  PageStack& pages;
  Folders folders;
  // Today's local date, for screens that start from it.
  std::function<std::chrono::year_month_day()> today;
  std::chrono::milliseconds downloadTimeLimit{15000};
  // The rate download runs in a program of its own, so that only a download loads Qt Network;
  // when empty, velmora-rate-fetch as the program's helper (HelperProgramPath).
  std::filesystem::path rateFetchProgram{};
};

// The local calendar date now.
std::chrono::year_month_day LocalToday();

}  // namespace velmora
