#include "platform/font_config_load.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace velmora {

FontConfigLoad::FontConfigLoad() {
  try {
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // Without a thread Qt reads the configuration itself when it first needs it.
  }
}

FontConfigLoad::~FontConfigLoad() {
  Wait();
}

void FontConfigLoad::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace velmora
