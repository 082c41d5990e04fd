// The fixture of the tests that play the painting game in the whole app, with its shipped package.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/pointers.h"
#include "engine/storage/files.h"
#include "painting/screens/menu.h"
#include "painting/systems/brush_utility.h"
#include "play/bots/painting_bot.h"

namespace Tintwork {

// Stands in for a scene's root.
class ListRunner : public Component {
 public:
  Systems list{"Test"};

 protected:
  void OnUpdate() override { list.Execute(); }
};

class PaintingTest : public testing::Test {
 protected:
  void OpenMenu(play::Options options = {}) {
    options.dataFolder = folder.Path();
    session.reset();
    play::Open(session.emplace(options), "Painting");
  }

  void OpenStory() {
    OpenMenu();
    play::painting::OpenStory(*session, 0);
  }

  void PlayUntil(const std::string& line) {
    play::painting::PlayUntil(*session, [&] { return session->Printed(line); });
  }

  long Count(const std::string& line) const { return std::ranges::count(session->Lines(), line); }
  std::filesystem::path File(std::string_view name) const { return folder.Path() / name; }

  TemporaryFolder folder;
  std::optional<play::Session> session;
};

}  // namespace Tintwork
