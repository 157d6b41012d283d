#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace velmora {

class ChildProcess;

// Puts text on the desktop's clipboard without a window of its own: through KDE's clipboard
// service on the bus when it runs, else through the first of wl-copy (under Wayland), xclip and
// xsel (under X) found on the PATH that takes it, the text given on its standard input. The tool
// serves the text in the foreground, as a child of the provider that outlives it: one at a time,
// a newer copy ends the older. Nothing is reported when none of them is there.
class DesktopClipboard : public QObject {
  Q_OBJECT

 public:
  DesktopClipboard(QDBusConnection bus, QObject* parent);

  void Copy(const QString& text);

 private:
  // Tries the tools from `first` on; one that ends with a failure hands the text to the next.
  void CopyThroughTools(std::size_t first);

  QDBusConnection bus_;
  ChildProcess* tool_;
  QString text_;
  std::size_t serving_ = 0;  // the tool that serves `text_`
};

}  // namespace velmora
