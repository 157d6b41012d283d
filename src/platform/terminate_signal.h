#pragma once

class QWidget;

namespace velmora {

// Turns SIGTERM, SIGINT and SIGHUP into a close request of `window`, so a stopped program saves
// its settings as if the user had closed it. Open message boxes are cancelled first: each runs a
// loop of its own, which would hold the close back until the user answered it.
void CloseOnTerminateSignal(QWidget& window);

}  // namespace velmora
