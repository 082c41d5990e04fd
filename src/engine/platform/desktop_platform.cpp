/*
 * Opens web, mail and store addresses with the desktop's own opener, run as a separate process.
 * The scheme is checked first, and a detached thread waits for the process, so that it leaves no
 * zombie behind and the app is not held up.
 */
#include "engine/platform/desktop_platform.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <thread>

#include "engine/core/log.h"

namespace engine {

bool DesktopPlatform::MayOpen(std::string_view address) {
  // Without a colon, npos + 1 wraps to 0, so the start is empty and the address is refused.
  std::string start(address.substr(0, address.find(':') + 1));
  for (char& letter : start) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return start == "http:" || start == "https:" || start == "mailto:" || start == "market:";
}

void DesktopPlatform::OpenAddress(const std::string& address) {
  if (!MayOpen(address)) return LogWarning("\"{}\" is not an address that may be opened", address);
  std::string program = "xdg-open";
  // Passed as a single argument with no shell between, so nothing in the address is expanded.
  std::string argument = address;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return LogError("cannot open \"{}\" with {}: {}", address, program, std::generic_category().message(error));
  }
  // The opener may stay for as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
