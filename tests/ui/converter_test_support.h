#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"
#include "ui_test_support.h"

namespace velmora::testing {

inline void TypeText(QWidget* edit, const QString& text) {
  for (QChar c : text) TapKey(edit, 0, QString(c));
}

// A converter screen on its own page stack, with settings in an in-memory store.
struct ConverterFixture : ::testing::Test {
  FileRegistry store{std::filesystem::path{}};
  AppSettings settings;
  StackWindow window;
  ScreenContext context = ContextFor(settings, window);

  ConverterFixture() { settings.store = &store; }

  // Runs the screen; `steps` script it and the pages it opens, in the order they start.
  int Run(std::vector<std::function<void(FullScreenDialog&)>> steps) {
    ConverterScreen screen(context);
    window.Script(std::move(steps));
    return screen.exec(window.stack);
  }
  static ConverterScreen& Screen(FullScreenDialog& page) {
    return static_cast<ConverterScreen&>(page);
  }
};

}  // namespace velmora::testing
