#pragma once

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculators/calculator_definition.h"
#include "calculators/ui/calculator_screens.h"
#include "platform/message_box.h"
#include "platform/screen_factory.h"
#include "ui_test_support.h"

namespace velmora::testing {

struct Shown {
  std::u16string text;
  MessageIcon icon;
};

// Runs calculator dialog `Dialog` on its own page stack; `body` drives it and the dialog is
// cancelled after it. The message boxes it shows are recorded instead of shown.
template <class Dialog>
struct CalculatorRun {
  AppSettings settings;
  StackWindow window;
  std::vector<Shown> shown;

  void Run(const std::function<void(Dialog&)>& body) {
    RunScreen(&MakeScreen<Dialog>,
              [&](FullScreenDialog& page) { body(static_cast<Dialog&>(page)); });
  }

  // The same for the screen the program opens for `calculator` (a CalculatorPage unless it has
  // a dialog of its own).
  void Run(const CalculatorDefinition& calculator, const std::function<void(Dialog&)>& body) {
    RunScreen(
        [&calculator](ScreenContext& context) { return MakeCalculatorScreen(context, calculator); },
        [&](FullScreenDialog& page) { body(dynamic_cast<Dialog&>(page)); });
  }

  // The same for the screen that `make` makes.
  void RunScreen(const std::function<std::unique_ptr<FullScreenDialog>(ScreenContext&)>& make,
                 const std::function<void(FullScreenDialog&)>& body) {
    ScreenContext context = ContextFor(settings, window);
    SetMessageHook([this](std::u16string_view text, MessageIcon icon, MessageButtons) {
      shown.push_back({std::u16string(text), icon});
      return kIdOk;
    });
    const std::unique_ptr<FullScreenDialog> dialog = make(context);
    window.Script({[&](FullScreenDialog& page) {
      body(page);
      page.done(kIdCancel);
    }});
    dialog->exec(window.stack);
    SetMessageHook({});
  }
};

// Types `text` into `widget` key by key, as the keyboard would.
inline void TypeText(QWidget* widget, const QString& text) {
  for (QChar c : text) TapKey(widget, 0, QString(c));
}

// Presses Enter where the focus is and lets the queued OK run.
inline void PressEnter(FullScreenDialog& page) {
  TapKey(Focus(page), Qt::Key_Return);
  Pump();
}

}  // namespace velmora::testing
