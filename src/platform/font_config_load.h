#pragma once

#include <thread>

namespace velmora {

// Reads the system's font configuration (fontconfig) on a thread of its own, begun before the
// QApplication: connecting to the display and reading the configuration then overlap, and the
// first screen's text finds it read. Wait() before anything draws text; the destructor waits too.
class FontConfigLoad {
 public:
  FontConfigLoad();
  ~FontConfigLoad();
  FontConfigLoad(const FontConfigLoad&) = delete;
  FontConfigLoad& operator=(const FontConfigLoad&) = delete;

  void Wait();

 private:
  std::thread thread_;
};

}  // namespace velmora
