#pragma once

namespace velmora {

// The start-up probe (VELMORA_STARTUP_PROBE set): after the first screen's first paint, prints
// the wall-clock time (nanoseconds since the epoch, as `date +%s%N` prints it) and the resident
// memory, then quits with 0. bench/startup.sh reads both lines:
//   first-paint NANOSECONDS
//   resident-kib KIB
bool StartupProbeWanted();
void ReportFirstPaintAndQuit();

}  // namespace velmora
