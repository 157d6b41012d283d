#pragma once

namespace velmora {

// The start-up probe (VELMORA_STARTUP_PROBE set): after the first screen's first paint, prints
// the wall-clock time (nanoseconds since the epoch, as `date +%s%N` prints it), the resident
// memory and the processor time used so far (all threads), then quits with 0. bench/startup.sh
// reads the three lines:
//   first-paint NANOSECONDS
//   resident-kib KIB
//   cpu-us MICROSECONDS
bool StartupProbeWanted();
void ReportFirstPaintAndQuit();

}  // namespace velmora
