/*
 * Turns script text into a list of actions and runs them in order against a session. The
 * constructor cuts the text into lines, Arguments splits a line into words, and Parse, then
 * ParseTouch, returns a closure with its arguments already read. Nothing touches the session until
 * Run, so node names and the screen size are resolved only when their command comes up.
 */
#include "play/script.h"

#include <iomanip>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/value.h"
#include "engine/input/pointers.h"
#include "engine/storage/settings_store.h"
#include "play/bots/bot.h"
#include "play/inspection.h"
#include "play/monkey.h"

namespace play {
namespace {

using Action = std::function<void(Session&, size_t)>;
using Target = std::function<Vec2(Session&)>;

constexpr float kUntilPatience = 120;

class Arguments {
 public:
  explicit Arguments(const std::string& line) : _words(line) {}

  // Skips blanks first, so a line with nothing but blanks left counts as finished.
  bool HasMore() { return !(_words >> std::ws).eof(); }

  std::string Word() {
    if (!HasMore()) throw ScriptError("an argument is missing");
    std::string word;
    _words >> std::quoted(word);  // quotes let a node's name hold blanks
    return word;
  }

  std::string Rest() {
    if (!HasMore()) throw ScriptError("an argument is missing");
    std::string rest;
    std::getline(_words, rest);
    return rest;
  }

  float Number(float least = 0) {
    constexpr float kMost = 1e6;
    const Value word = Word();
    if (word.IsNumber() && word.AsFloat() >= least && word.AsFloat() <= kMost) return word.AsFloat();
    throw ScriptError(fmt::format("\"{}\" is not a suitable number", word.AsText()));
  }

  Target Place() {
    const std::string word = Word();
    const size_t comma = word.find(',');
    const Value x = word.substr(0, comma);
    // With no comma, comma + 1 wraps round to 0, so this takes the whole word and does not throw;
    // the npos test below then leads to the node branch.
    const Value y = word.substr(comma + 1);
    if (comma != std::string::npos && x.IsNumber() && y.IsNumber()) {
      // Scripts measure from the top left, the session from the bottom left: on a 1280x720 screen
      // "0.25,0.1" becomes (320, 648).
      return [fraction = Vec2(x.AsFloat(), 1 - y.AsFloat())](Session&) { return fraction * ScreenSize(); };
    }
    return [word](Session& session) { return ScreenCenterOf(session.WaitForNode(word)); };
  }

 private:
  std::istringstream _words;
};

Action ParseTouch(const std::string& name, Arguments& in) {
  if (name == "tap") return [at = in.Place()](Session& s, size_t) { s.Tap(at(s)); };
  if (name == "hold") return [at = in.Place(), seconds = in.Number()](Session& s, size_t) { s.Hold(at(s), seconds); };
  if (name == "drag") {
    return [from = in.Place(), to = in.Place(), seconds = in.HasMore() ? in.Number() : 0.5f](Session& s, size_t) {
      // Either place may step frames while it waits for a node, and the order of function
      // arguments is not fixed, so the start is settled first.
      const Vec2 start = from(s);
      s.Drag(start, to(s), seconds);
    };
  }
  if (name == "pinch") return [amount = in.Number(-1e6)](Session& s, size_t) { s.Pinch(amount); };
  if (name == "back") return [](Session& s, size_t) { s.Back(); };
  if (name == "pause" || name == "resume")
    return [paused = name == "pause"](Session& s, size_t) { s.SetPaused(paused); };
  if (name == "monkey") return [seconds = in.Number()](Session& s, size_t) { Monkey(s, seconds); };
  throw ScriptError(fmt::format("there is no command \"{}\"", name));
}

Action Parse(const std::string& name, Arguments& in) {
  if (name == "wait") return [seconds = in.Number()](Session& s, size_t) { s.Wait(seconds); };
  if (name == "until") {
    return [start = in.Rest()](Session& s, size_t since) {
      const auto seen = [&] { return s.Printed(start, std::exchange(since, s.Lines().size())); };
      s.WaitUntil(fmt::format("the line \"{}\"", start), seen, kUntilPatience);
    };
  }
  if (name == "open") {
    const std::string game = in.Word();
    if (!IsGameName(game)) throw ScriptError(fmt::format("there is no game \"{}\"", game));
    return [game](Session& s, size_t) { Open(s, game); };
  }
  // The cast drops a fraction, so 2.9 plays 2 rounds.
  if (name == "solve") return [rounds = static_cast<int>(in.Number())](Session& s, size_t) { Solve(s, rounds); };
  if (name == "leave") return [](Session& s, size_t) { Leave(s); };
  if (name == "shot") return [file = in.Rest()](Session&, size_t) { WriteShot(file); };
  if (name == "tree") return [](Session& s, size_t) { PrintTree(s); };
  if (name == "report") return [](Session& s, size_t) { PrintReport(s); };
  if (name == "setting") {
    return [key = in.Rest()](Session& s, size_t) {
      const auto value = Settings().Show(key);
      s.Print(value ? fmt::format("setting {}={}", key, *value) : "setting " + key);
    };
  }
  return ParseTouch(name, in);
}

}  // namespace

Script::Script(std::string_view text) {
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    line = line.substr(0, line.find('#'));
    // On a blank line find_last_not_of gives npos, and adding 1 makes it 0, so the whole line
    // goes.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    Arguments in(line);
    if (!in.HasMore()) continue;
    try {
      _commands.push_back({number, line, Parse(in.Word(), in)});
      if (in.HasMore()) throw ScriptError("there are too many arguments");
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

void Script::Run(Session& session) const {
  size_t previousBegan = 0;
  for (const Command& command : _commands) {
    try {
      // The exchange hands over the count kept from the previous command and stores this one's: if
      // two commands begin at 5 and 9 lines, the first gets 0 and the second 5.
      command.run(session, std::exchange(previousBegan, session.Lines().size()));
    } catch (const AppQuit&) {
      return;
    } catch (const std::exception& error) {
      throw Failure(fmt::format("line {}: {}: {}", command.line, command.text, error.what()));
    }
  }
}

}  // namespace play
