// A playthrough as text: one command a line, as docs/driver.md lists them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "play/session.h"

namespace play {

class ScriptError : public std::runtime_error {
  using runtime_error::runtime_error;
};

class Script {
 public:
  // Checks every line, and throws ScriptError for the first bad one.
  explicit Script(std::string_view text);

  // Runs to the end, or until the app quits. Throws Failure, naming the line.
  void Run(Session& session) const;

 private:
  struct Command {
    int line;
    std::string text;
    // The second argument is the number of output lines when the previous command began.
    std::function<void(Session&, size_t)> run;
  };

  std::vector<Command> _commands;
};

inline void Play(Session& session, std::string_view script) { Script(script).Run(session); }

}  // namespace play
