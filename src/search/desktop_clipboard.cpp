#include "search/desktop_clipboard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <array>

namespace velmora {

namespace {

constexpr int kToolTimeLimitMs = 2000;

struct ClipboardTool {
  const char* program;
  const char* display;  // the environment variable that says the tool's display is there
  std::array<const char*, 2> arguments;
};

// Each reads the text from its standard input and keeps serving it in the background.
constexpr std::array<ClipboardTool, 3> kTools = {{
    {"wl-copy", "WAYLAND_DISPLAY", {}},
    {"xclip", "DISPLAY", {"-selection", "clipboard"}},
    {"xsel", "DISPLAY", {"--clipboard", "--input"}},
}};

bool CopyThroughKlipper(const QString& text, const QDBusConnection& bus) {
  const QString service = QStringLiteral("org.kde.klipper");
  QDBusConnectionInterface* names = bus.interface();
  if (!names || !names->isServiceRegistered(service)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/klipper"),
                                                     QStringLiteral("org.kde.klipper.klipper"),
                                                     QStringLiteral("setClipboardContents"));
  call << text;
  return bus.call(call, QDBus::Block, kToolTimeLimitMs).type() == QDBusMessage::ReplyMessage;
}

bool CopyThroughTool(const QString& text, const ClipboardTool& tool) {
  if (qEnvironmentVariableIsEmpty(tool.display)) return false;
  const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool.program));
  if (program.isEmpty()) return false;
  QStringList arguments;
  for (const char* argument : tool.arguments) {
    if (argument) arguments.append(QString::fromLatin1(argument));
  }
  QProcess process;
  // The tool's background copy must not hold pipes of ours open.
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForStarted(kToolTimeLimitMs)) return false;
  process.write(text.toUtf8());
  process.closeWriteChannel();
  if (!process.waitForFinished(kToolTimeLimitMs)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

void CopyToDesktopClipboard(const QString& text, const QDBusConnection& bus) {
  if (CopyThroughKlipper(text, bus)) return;
  for (const ClipboardTool& tool : kTools) {
    if (CopyThroughTool(text, tool)) return;
  }
}

}  // namespace velmora
