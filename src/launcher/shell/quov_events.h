// The launcher's own statistics names, and the button that reports its press.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "launcher/loading/games.h"

namespace Tovalinka {

namespace QuovEvents {

inline std::string LoadGameEvent(Games game) { return "QUOV_GAME_DOWNLOAD_" + EnumName(game); }
inline std::string StartGameEvent(Games game) { return "QUOV_GAME_START_" + EnumName(game); }
inline std::string PushButtonEvent(const std::string& buttonName) { return "BUTTON_PUSH_" + buttonName; }

}  // namespace QuovEvents

class QuovStatButton : public Component {
 public:
  static void Describe(Type<QuovStatButton>& type);

  void SendButtonEvent() const;

 private:
  std::string _buttonName;
};

}  // namespace Tovalinka
