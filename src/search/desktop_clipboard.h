#pragma once

class QDBusConnection;
class QString;

namespace velmora {

// Puts `text` on the desktop's clipboard without a window of its own: through KDE's clipboard
// service on `bus` when it runs, else through the first of wl-copy (under Wayland), xclip and
// xsel (under X) found on the PATH, the text given on its standard input, never through a shell.
// Nothing is reported when none of them is there.
void CopyToDesktopClipboard(const QString& text, const QDBusConnection& bus);

}  // namespace velmora
