// The real launcher, worked by touch, with a small stand-in for every game's package.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher/loading/games.h"
#include "play/script.h"

namespace Tovalinka {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LauncherTest : public testing::Test {
 protected:
  LauncherTest();

  // Starts the app, or starts it again on the same data.
  void Launch();
  void Play(std::string_view script) { play::Play(*session, script); }

  std::filesystem::path PackageFile(Games game) const;
  void Enter(Games game);
  void Leave();

  // The buttons of the open gate, by reading its prompt.
  std::string NamedButton();
  std::string OtherButton() { return NamedButton() == "star" ? "circle" : "star"; }
  void PassGate();

  // The output lines that begin with this, without it.
  std::vector<std::string> Printed(std::string_view start) const;
  static std::string TextOf(std::string_view node);

  TemporaryFolder data;
  TemporaryFolder assets;
  play::Options options;
  std::optional<play::Session> session;
};

}  // namespace Tovalinka
