#include "platform/message_box.h"

#include <QMessageBox>

#include "platform/qt_text.h"
#include "resources/frame_numbers.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

// A long run without a break (a result of hundreds of digits) would widen the box past the
// screen and be cut off; zero-width spaces let it wrap without changing what it shows.
QString Wrappable(std::u16string_view text) {
  constexpr int kRun = 32;
  QString shown;
  int run = 0;
  for (char16_t c : text) {
    const bool breaks = c == u' ' || c == u'\n';
    const bool secondHalf = c >= 0xDC00 && c <= 0xDFFF;  // of a surrogate pair
    if (!breaks && !secondHalf && run >= kRun) {
      shown += QChar(0x200B);
      run = 0;
    }
    shown += QChar(c);
    run = breaks ? 0 : run + 1;
  }
  return shown;
}

}  // namespace

void SetMessageHook(MessageHook hook) {
  Hook() = std::move(hook);
}

int ShowMessage(QWidget* parent, std::u16string_view text, MessageIcon icon,
                MessageButtons buttons) {
  if (Hook()) return Hook()(text, icon, buttons);
  QMessageBox box(
      ToQt(icon), ToQString(LoadResourceString(kStrTitle)), Wrappable(text),
      buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
      parent);
  return box.exec() == QMessageBox::Ok ? kIdOk : kIdCancel;
}

}  // namespace velmora
