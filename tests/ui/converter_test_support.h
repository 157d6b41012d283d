#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "ui_test_support.h"

namespace velmora::testing {

// A converter screen on its own page stack, with settings in an in-memory store.
struct ConverterFixture : ::testing::Test, ScreenWorld {
  FileRegistry store{std::filesystem::path{}};

  ConverterFixture() { settings.store = &store; }

  // Runs the screen; `steps` script it and the pages it opens, in the order they start.
  int Run(std::vector<Step> steps) { return RunPages<ConverterScreen>(std::move(steps)); }
  static ConverterScreen& Screen(FullScreenDialog& page) {
    return static_cast<ConverterScreen&>(page);
  }
};

}  // namespace velmora::testing
