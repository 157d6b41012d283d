#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/locale_source.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "settings/app_settings.h"

namespace velmora::testing {

// Delivers a key to the focus widget (or `target`) as the window system would: press, release.
inline void SendKeyPress(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}
inline void SendKeyRelease(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}
inline void TapKey(QWidget* target, int key, const QString& text = {}) {
  SendKeyPress(target, key, text);
  SendKeyRelease(target, key, text);
}
// A left click on `target`: pressed at `press`, released at `release` (its own coordinates).
inline void Click(QWidget* target, QPoint press, QPoint release) {
  QMouseEvent down(QEvent::MouseButtonPress, press, target->mapToGlobal(press), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, release, target->mapToGlobal(release), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
}
inline QWidget* Focus(FullScreenDialog& page) {
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : &page;
}
inline void Pump() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Whether this process has a library whose file name holds `name` loaded.
inline bool LibraryLoaded(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const std::size_t slash = line.rfind('/');
    if (slash != std::string::npos && line.find(name, slash) != std::string::npos) return true;
  }
  return false;
}

// A phone-sized main window area the pages run on.
class StackWindow {
 public:
  StackWindow() {
    stack.resize(360, 640);
    stack.show();
    QApplication::setActiveWindow(&stack);
  }
  // Runs `script` once for each page that starts, in order; unused steps are left over.
  void Script(std::vector<std::function<void(FullScreenDialog&)>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    // A script that forgets to end a page must not hang the test run.
    QTimer::singleShot(10000, &stack, [this] {
      if (stack.depth() == 0) return;
      ADD_FAILURE() << "a scripted page was left open";
      stack.cancelAll();
    });
    stack.setPageStartedHook([this](FullScreenDialog& page) {
      if (next_ < steps_.size()) steps_[next_++](page);
    });
  }
  PageStack stack;

 private:
  std::vector<std::function<void(FullScreenDialog&)>> steps_;
  std::size_t next_ = 0;
};

// The day the tests' clock always tells.
inline std::chrono::year_month_day TestToday() {
  using namespace std::chrono;
  return year(2026) / December / 22;
}

// The "C" locale's number fields.
class PlainLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// A context for screens run on `window` with `settings`, reading files from `folders`.
inline ScreenContext ContextFor(AppSettings& settings, StackWindow& window, Folders folders = {}) {
  static const PlainLocale locale;
  return ScreenContext{settings, locale, window.stack, std::move(folders), &TestToday};
}

}  // namespace velmora::testing
