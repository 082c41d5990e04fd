#include "play/happenings.h"

#include "play/session.h"

namespace play {

void PrintHappenings(Session& session) {
  const auto print = [&session](const char* word) {
    return [&session, word](std::string_view text) { session.Print(fmt::format("{} {}", word, text)); };
  };
  Use<Scenes>().opening.Connect(session, print("scene"));
  session.GetPlatform().opened.Connect(session, print("open"));
}

}  // namespace play
