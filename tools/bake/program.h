// Runs one of the system's programs, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace bake {

// Waits for its end. Throws std::runtime_error, with the last of what it printed, when it is missing or fails.
void RunProgram(std::vector<std::string> arguments);

}  // namespace bake
