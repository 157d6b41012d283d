#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "engine/locale_source.h"
#include "platform/message_box.h"
#include "settings/app_settings.h"
#include "ui_test_support.h"

namespace velmora::testing {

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

struct ShownMessage {
  std::u16string text;
  MessageIcon icon;
};

// A number tool on its own page stack: settings with their defaults, a locale with English
// separators, the message boxes recorded and answered with OK.
class NumberToolWorld {
 public:
  class Locale : public LocaleSource {
   public:
    LocaleNumberFields NumberFields() const override { return fields; }
    LocaleNumberFields fields;
  };

  NumberToolWorld() {
    SetMessageHook([this](std::u16string_view text, MessageIcon icon, MessageButtons) {
      messages.push_back({std::u16string(text), icon});
      return 1;
    });
  }
  ~NumberToolWorld() { SetMessageHook({}); }

  // Makes the screen, runs `body` on it once it shows, then ends it with IDCANCEL.
  template <class Screen>
  void Run(const std::function<void(Screen&)>& body) {
    Screen screen(context);
    window.Script({[&](FullScreenDialog& page) {
      body(static_cast<Screen&>(page));
      if (page.isRunning()) page.done(2);
    }});
    screen.exec(window.stack);
  }
  // Makes the screen and runs it; `steps` script it and the pages it opens, in the order they
  // start, and must end each.
  template <class Screen>
  void RunPages(std::vector<std::function<void(FullScreenDialog&)>> steps) {
    Screen screen(context);
    window.Script(std::move(steps));
    screen.exec(window.stack);
  }

  AppSettings settings;
  Locale locale;
  StackWindow window;
  ScreenContext context{settings, locale, window.stack, {}, &TestToday};
  std::vector<ShownMessage> messages;
};

}  // namespace velmora::testing
