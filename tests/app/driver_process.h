// The scripted driver in a process of its own, as a user runs it.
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

// The script is given to printf, so "\n" ends a line.
inline Finished RunDriver(const std::string& arguments, const std::string& script) {
  const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tovalinka-play";
  const std::string command = fmt::format("printf '{}' | '{}' {} - 2>&1", script, driver.string(), arguments);
  FILE* pipe = popen(command.c_str(), "r");
  Finished finished;
  char buffer[4096];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) finished.output.append(buffer, read);
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

}  // namespace app
