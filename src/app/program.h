// How the programs end: whatever goes wrong is one line on standard error, and an exit status.
#pragma once

#include <exception>
#include <iostream>
#include <string_view>

namespace app {

inline constexpr int kFailed = 1;
inline constexpr int kBadInput = 2;

// Gives the status back.
inline int Complain(std::string_view program, const std::exception& error, int status) {
  std::cerr << program << ": " << error.what() << '\n';
  return status;
}

}  // namespace app
