#pragma once

class QWidget;

namespace velmora {

// Turns SIGTERM and SIGINT into a close request of `window`, so a stopped program saves its
// settings as if the user had closed it.
void CloseOnTerminateSignal(QWidget& window);

}  // namespace velmora
