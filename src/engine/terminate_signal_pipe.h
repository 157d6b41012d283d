#pragma once

namespace velmora {

// SIGTERM, SIGINT and SIGHUP (the session's end) turned into a byte on a socket, for an event loop
// to watch: a signal handler may do little more than write. The handler is installed on the first
// call; -1 when the socket could not be made (the signals then keep their default action).
int TerminateSignalSocket();
// Takes one waiting byte off the socket, once the loop has seen it.
void DrainTerminateSignal();
// Whether any of them has arrived since the handler was installed.
bool TerminateSignalled();

}  // namespace velmora
