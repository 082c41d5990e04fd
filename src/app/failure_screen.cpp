#include "app/failure_screen.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/value.h"
#include "engine/input/back_key.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/scenes.h"

namespace app {

using namespace engine;

void ShowFailure(const std::string& reason) {
  const std::string text = "Tovalinka cannot show its games.\n\n" + reason;
  const auto pair = [](double x, double y) { return Value::List({Value::Number(x), Value::Number(y)}); };
  const Value camera = Value::Map({{"name", Value("Camera")},
                                   {"position", Value::List({Value::Number(0), Value::Number(0), Value::Number(-10)})},
                                   {"Camera", Value::Map({{"background", Value("#a6e2fc")}})}});
  const Value words = Value::Map({{"name", Value("Failure")},
                                  {"TextRenderer", Value::Map({{"text", Value(text)},
                                                               {"fontSize", Value::Number(28)},
                                                               {"color", Value("#203040")},
                                                               {"box", pair(1100, 600)}})}});
  // Nothing of it can fail but the font, and then the log says it all the same.
  try {
    Use<Scenes>().Open("Failure", Value::Map({{"nodes", Value::List({camera, words})}}), nullptr);
    // The back key closes the app, as it does in the launcher.
    Use<BackKey>().Listen(FindNode("Failure")->Require<TextRenderer>(), BackRank::Launcher, QuitApplication);
  } catch (const ContentError& error) {
    LogError("Nor can it say so on the screen: {}", error.what());
  }
}

}  // namespace app
