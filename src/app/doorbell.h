// Lets a second start on a data folder bring forward the window of the app that already runs on it.
#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace app {

class Doorbell {
 public:
  // Answers each ring for this folder on a thread of its own. Without a bell, a second start only says why it stops.
  Doorbell(const std::filesystem::path& folder, std::function<void()> answer);
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;
  ~Doorbell();

  // Whether a program with a bell for this folder heard it.
  static bool Ring(const std::filesystem::path& folder);

 private:
  void Listen();

  int _socket = -1;
  std::function<void()> _answer;
  std::thread _listening;
};

}  // namespace app
