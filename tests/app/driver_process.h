// The programs in processes of their own, as a user runs them.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <fmt/format.h>

namespace app {

struct Finished {
  int status = -1;
  std::string output;  // standard output and error, together
};

// One of the programs beside this test's, with its input given to printf, so that "\n" ends a line. A run that takes
// longer than a minute is ended, and fails. `before` runs in the new process before the program does, and whatever it
// prints is part of the output.
inline Finished RunProgram(const std::string& program, const std::string& arguments, const std::string& input = "",
                           const std::function<void()>& before = {}) {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  const std::string command = fmt::format("printf '{}' | timeout 60 '{}' {} 2>&1", input, path.string(), arguments);
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDOUT_FILENO);
    dup2(pipe[1], STDERR_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    if (before) before();
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(127);
  }
  close(pipe[1]);
  Finished finished;
  char buffer[4096];
  for (ssize_t count; (count = read(pipe[0], buffer, sizeof buffer)) > 0;) finished.output.append(buffer, count);
  close(pipe[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return finished;
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

// The scripted driver, with a script.
inline Finished RunDriver(const std::string& arguments, const std::string& script,
                          const std::function<void()>& before = {}) {
  return RunProgram("tovalinka-play", arguments + " -", script, before);
}

}  // namespace app
