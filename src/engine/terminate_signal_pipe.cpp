#include "engine/terminate_signal_pipe.h"

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace velmora {

namespace {

int signalSockets[2] = {-1, -1};
volatile std::sig_atomic_t signalled = 0;

void OnSignal(int) {
  signalled = 1;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

}  // namespace

int TerminateSignalSocket() {
  if (signalSockets[0] >= 0) return signalSockets[1];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
    signalSockets[0] = signalSockets[1] = -1;
    return -1;
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  return signalSockets[1];
}

void DrainTerminateSignal() {
  if (signalSockets[1] < 0) return;
  char byte = 0;
  [[maybe_unused]] const ssize_t got = ::read(signalSockets[1], &byte, 1);
}

bool TerminateSignalled() {
  return signalled != 0;
}

}  // namespace velmora
