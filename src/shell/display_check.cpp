#include "shell/display_check.h"

namespace velmora {

namespace {

bool IsSet(const char* value) {
  return value && *value;
}

}  // namespace

bool HasDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay) {
  return IsSet(qpaPlatform) || IsSet(display) || IsSet(waylandDisplay);
}

}  // namespace velmora
