/*
 * Starts a program with its output going to a temporary log, waits for it, and on failure throws
 * with the end of that log. A file takes whatever the program prints, so the wait needs no reader
 * beside it, as a pipe would.
 */
#include "bake/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace bake {

// The first argument is the program, looked up in PATH, so the list must not be empty. It is taken
// by value because spawning wants writable strings.
void RunProgram(std::vector<std::string> arguments) {
  const engine::TemporaryFolder folder;
  const auto log = folder.Path() / "log";
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  // The actions run in order, so stderr joins the log only because stdout was opened just before.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int refusal = posix_spawnp(&child, pointers[0], &files, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawnp returns its error number and does not promise to set errno.
  if (refusal != 0) throw std::system_error(refusal, std::generic_category(), "cannot run " + arguments[0]);

  // Stays a failure if waiting itself fails. A signal merely interrupts the wait, which then
  // starts again.
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (status == 0) return;
  constexpr size_t kShown = 300;
  std::string printed = engine::ReadFile(log);
  // One line, because PackageBake::Fault would split the message at line breaks.
  std::ranges::replace(printed, '\n', ' ');
  // The max keeps the subtraction from wrapping: 1000 characters start at 700, and 120 start at 0.
  throw std::runtime_error(arguments[0] + " failed: " + printed.substr(std::max(printed.size(), kShown) - kShown));
}

}  // namespace bake
