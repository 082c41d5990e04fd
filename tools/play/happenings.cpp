/*
 * Connects handlers to five of the app's signals, each of which prints one line through the
 * session: a fixed first word, then what the signal carried.
 */
#include "play/happenings.h"

#include "engine/audio/mixer.h"
#include "engine/net/web.h"
#include "launcher/shell/stat_sender.h"
#include "play/session.h"

namespace play {

void PrintHappenings(Session& session) {
  const auto print = [&session](const char* word) {
    return [&session, word](std::string_view text) { session.Print(fmt::format("{} {}", word, text)); };
  };
  Use<Scenes>().opening.Connect(session, print("scene"));
  Tovalinka::StatSender::Instance().reported.Connect(session, print("stat"));
  session.GetPlatform().opened.Connect(session, print("open"));
  Use<Mixer>().started.Connect(session, print("sound"));
  // This signal carries two texts, so they are joined before the common handler adds its word.
  Use<Web>().requested.Connect(session, [announce = print("request")](const auto& method, const auto& address) {
    announce(method + " " + address);
  });
}

}  // namespace play
