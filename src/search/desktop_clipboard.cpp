#include "search/desktop_clipboard.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStandardPaths>
#include <QStringList>
#include <array>

#include "search/child_process.h"

namespace velmora {

namespace {

constexpr int kKlipperTimeLimitMs = 2000;

struct ClipboardTool {
  const char* program;
  const char* display;  // the environment variable that says the tool's display is there
  std::array<const char*, 3> arguments;
};

// Each reads the text from its standard input and serves it until ended, or until another
// program takes the clipboard.
constexpr std::array<ClipboardTool, 3> kTools = {{
    {"wl-copy", "WAYLAND_DISPLAY", {"--foreground"}},
    {"xclip", "DISPLAY", {"-selection", "clipboard", "-quiet"}},
    {"xsel", "DISPLAY", {"--clipboard", "--input", "--nodetach"}},
}};

bool CopyThroughKlipper(const QString& text, const QDBusConnection& bus) {
  const QString service = QStringLiteral("org.kde.klipper");
  QDBusConnectionInterface* names = bus.interface();
  if (!names || !names->isServiceRegistered(service)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/klipper"),
                                                     QStringLiteral("org.kde.klipper.klipper"),
                                                     QStringLiteral("setClipboardContents"));
  call << text;
  return bus.call(call, QDBus::Block, kKlipperTimeLimitMs).type() == QDBusMessage::ReplyMessage;
}

}  // namespace

DesktopClipboard::DesktopClipboard(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), tool_(new ChildProcess(this)) {
  connect(tool_, &ChildProcess::finished, this, [this](bool success) {
    if (!success) CopyThroughTools(serving_ + 1);
  });
}

void DesktopClipboard::Copy(const QString& text) {
  tool_->End();
  text_ = text;
  if (!CopyThroughKlipper(text, bus_)) CopyThroughTools(0);
}

void DesktopClipboard::CopyThroughTools(std::size_t first) {
  for (serving_ = first; serving_ < kTools.size(); ++serving_) {
    const ClipboardTool& tool = kTools[serving_];
    if (qEnvironmentVariableIsEmpty(tool.display)) continue;
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
    if (program.isEmpty()) continue;
    QStringList arguments;
    for (const char* argument : tool.arguments) {
      if (argument) arguments.append(QString::fromLatin1(argument));
    }
    if (tool_->Start(program, arguments, text_.toUtf8())) return;
  }
}

}  // namespace velmora
