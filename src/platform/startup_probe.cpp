#include "platform/startup_probe.h"

#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace velmora {

namespace {

// VmRSS of /proc/self/status, 0 where there is none.
long ResidentKib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  long kib = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    if (std::strncmp(line, "VmRSS:", 6) == 0) {
      kib = std::strtol(line + 6, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kib;
}

}  // namespace

bool StartupProbeWanted() {
  return qEnvironmentVariableIsSet("VELMORA_STARTUP_PROBE");
}

void ReportFirstPaintAndQuit() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
                          usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::printf("first-paint %lld%09ld\nresident-kib %ld\ncpu-us %lld\n",
              static_cast<long long>(now.tv_sec), now.tv_nsec, ResidentKib(), cpuUs);
  std::fflush(stdout);
  QCoreApplication::exit(0);
}

}  // namespace velmora
