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

}  // namespace

void SetMessageHook(MessageHook hook) {
  Hook() = std::move(hook);
}

int ShowMessage(QWidget* parent, std::u16string_view text, MessageIcon icon,
                MessageButtons buttons) {
  if (Hook()) return Hook()(text, icon, buttons);
  QMessageBox box(
      ToQt(icon), ToQString(LoadResourceString(kStrTitle)), ToQString(text),
      buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel,
      parent);
  return box.exec() == QMessageBox::Ok ? kIdOk : kIdCancel;
}

}  // namespace velmora
