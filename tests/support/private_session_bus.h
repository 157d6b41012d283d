#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace velmora::testing_support {

// A session bus of the test's own: dbus-daemon on a socket in a folder of its own, starting the
// services of `services` on demand with the test's environment and `environment` ("NAME=value")
// besides. The daemon is stopped, by its process id, when the bus ends; the services it started
// lose their bus with it.
class PrivateSessionBus {
 public:
  explicit PrivateSessionBus(const std::filesystem::path& services,
                             const std::vector<std::string>& environment = {}) {
    const std::filesystem::path config = folder_.path() / "bus.conf";
    WriteBytes(
        config,
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n  <type>session</type>\n"
        "  <listen>unix:path=" +
            (folder_.path() / "socket").string() +
            "</listen>\n"
            "  <servicedir>" +
            services.string() +
            "</servicedir>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
            "  </policy>\n</busconfig>\n");
    int out[2];
    if (pipe(out) != 0) return;
    std::vector<std::string> variables = WithEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const std::string configArgument = "--config-file=" + config.string();
    const char* const argv[] = {"dbus-daemon", configArgument.c_str(), "--nofork",
                                "--print-address", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The daemon's notes on each start it makes stay out of the test's output.
    const std::string log = (folder_.path() / "bus.log").string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr, const_cast<char* const*>(argv),
                     envp.data()) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') address_.push_back(c);
    close(out[0]);
  }
  ~PrivateSessionBus() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  // The test's environment with `variables` ("NAME=value") in place of any of the same names.
  static std::vector<std::string> WithEnvironment(const std::vector<std::string>& variables) {
    std::vector<std::string> all(variables);
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view entry(*variable);
      const std::string_view name = entry.substr(0, entry.find('='));
      bool replaced = false;
      for (const std::string& own : variables) {
        replaced |= own.size() > name.size() && own.compare(0, name.size(), name) == 0 &&
                    own[name.size()] == '=';
      }
      if (!replaced) all.emplace_back(entry);
    }
    return all;
  }

  // Empty when the daemon did not start.
  const std::string& address() const { return address_; }

 private:
  TempFolder folder_;
  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace velmora::testing_support
