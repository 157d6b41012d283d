#include "platform/window_fit.h"

#include <algorithm>

namespace velmora {

WindowSize FitWindowSize(WindowSize wanted, WindowSize room) {
  if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
  // Exact in integers: the larger of the two shrinks sets the size, the other side follows it.
  const long long w = wanted.width;
  const long long h = wanted.height;
  WindowSize fitted;
  if (room.width * h <= room.height * w) {
    fitted = {room.width, static_cast<int>(room.width * h / w)};
  } else {
    fitted = {static_cast<int>(room.height * w / h), room.height};
  }
  return {std::max(fitted.width, 1), std::max(fitted.height, 1)};
}

}  // namespace velmora
