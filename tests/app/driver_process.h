// The programs in processes of their own, as a user runs them.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <fmt/format.h>

namespace app {

struct Finished {
  int status = -1;
  std::string output;  // standard output and error, together
};

// One of the programs beside this test's, with its input given to printf, so that "\n" ends a line. A run that takes
// longer than a minute is ended, and fails.
inline Finished RunProgram(const std::string& program, const std::string& arguments, const std::string& input = "") {
  const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
  const std::string command = fmt::format("printf '{}' | timeout 60 '{}' {} 2>&1", input, path.string(), arguments);
  FILE* pipe = popen(command.c_str(), "r");
  Finished finished;
  char buffer[4096];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) finished.output.append(buffer, read);
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

// The scripted driver, with a script.
inline Finished RunDriver(const std::string& arguments, const std::string& script) {
  return RunProgram("tovalinka-play", arguments + " -", script);
}

}  // namespace app
