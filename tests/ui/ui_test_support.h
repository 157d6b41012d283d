#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale_source.h"
#include "platform/full_screen_dialog.h"
#include "platform/message_box.h"
#include "platform/page_stack.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/screen_factory.h"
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
// Types `text` into `target` key by key, as the keyboard would.
inline void TypeText(QWidget* target, const QString& text) {
  for (QChar c : text) TapKey(target, 0, QString(c));
}
// Focuses the edit `target` and types `text` over its whole text.
inline void TypeOver(QWidget* target, const QString& text) {
  target->setFocus();
  Pump();
  QMetaObject::invokeMethod(target, "selectAll");
  TapKey(target, Qt::Key_Delete);
  TypeText(target, text);
}
// Enter on the focus widget, as the user presses it; the page's OK runs queued.
inline void PressEnter(FullScreenDialog& page) {
  TapKey(Focus(page), Qt::Key_Return);
  Pump();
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

using Step = std::function<void(FullScreenDialog&)>;

// A phone-sized main window area the pages run on.
class StackWindow {
 public:
  StackWindow() {
    stack.resize(360, 640);
    stack.show();
    QApplication::setActiveWindow(&stack);
  }
  // Runs `script` once for each page that starts, in order; unused steps are left over.
  void Script(std::vector<Step> steps) {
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
  std::vector<Step> steps_;
  std::size_t next_ = 0;
};

// The day the tests' clock always tells.
inline std::chrono::year_month_day TestToday() {
  using namespace std::chrono;
  return year(2026) / December / 22;
}

// Number fields the test chooses; the defaults are the "C" locale's.
class TestLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return fields; }
  bool DecimalComma() const override { return decimalComma; }
  LocaleNumberFields fields;
  bool decimalComma = false;
};

// A message box a screen showed.
struct Shown {
  std::u16string text;
  MessageIcon icon;
};

// Screens run on a window of their own, made from settings with their defaults (kept nowhere), a
// locale the test may change and files read from `folders`. While it lives, the message boxes
// are recorded instead of shown and answered from `answers` in turn (IDOK once none are left).
class ScreenWorld {
 public:
  explicit ScreenWorld(Folders folders = {})
      : context{settings, locale, window.stack, std::move(folders), &TestToday} {
    SetMessageHook([this](std::u16string_view text, MessageIcon icon, MessageButtons) {
      shown.push_back({std::u16string(text), icon});
      if (answers.empty()) return kIdOk;
      const int answer = answers.front();
      answers.erase(answers.begin());
      return answer;
    });
  }
  ~ScreenWorld() { SetMessageHook({}); }
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;

  // Makes `Screen` from the context, runs `body` on it once it shows, then cancels it.
  template <class Screen>
  void Run(const std::function<void(Screen&)>& body) {
    RunScreen(&MakeScreen<Screen>, {[&](FullScreenDialog& page) {
      body(static_cast<Screen&>(page));
      if (page.isRunning()) page.done(kIdCancel);
    }});
  }
  // Makes `Screen` and runs it; `steps` script it and the pages it opens, in the order they
  // start, and must end each. Returns its end code.
  template <class Screen>
  int RunPages(std::vector<Step> steps) {
    return RunScreen(&MakeScreen<Screen>, std::move(steps));
  }
  // The same for the screen that `make` makes.
  int RunScreen(const std::function<std::unique_ptr<FullScreenDialog>(ScreenContext&)>& make,
                std::vector<Step> steps) {
    const std::unique_ptr<FullScreenDialog> screen = make(context);
    if (!screen) {
      ADD_FAILURE() << "the screen did not open";
      return -1;
    }
    window.Script(std::move(steps));
    return screen->exec(window.stack);
  }

  QStringList ShownTexts() const {
    QStringList texts;
    for (const Shown& box : shown) texts << ToQString(box.text);
    return texts;
  }

  AppSettings settings;
  TestLocale locale;
  StackWindow window;
  ScreenContext context;
  std::vector<Shown> shown;
  std::vector<int> answers;  // IDOK / IDCANCEL
};

}  // namespace velmora::testing
