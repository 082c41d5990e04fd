// Lets a second start on a data folder bring forward the window of the app that already runs on it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace app {

class Doorbell {
 public:
  using Clock = std::chrono::steady_clock;
  // A click on the icon rings once, a hand that cannot stop clicking or a flood of rings many times; either way the
  // window comes forward once.
  static constexpr Clock::duration kMerged = std::chrono::seconds(1);
  // The longest a ring waits for its answer.
  static constexpr Clock::duration kPatience = std::chrono::seconds(3);

  // Answers the rings of this user for this folder, on a thread of its own. Rings that follow one another within
  // `merged` are one: each is heard, and the first is answered. Made only by the program that holds the folder's
  // claim, since the bell takes the place of any that a killed program left there. Without a bell, a second start only
  // says why it stops.
  Doorbell(const std::filesystem::path& folder, std::function<void()> answer, Clock::duration merged = kMerged);
  Doorbell(const Doorbell&) = delete;
  Doorbell& operator=(const Doorbell&) = delete;
  ~Doorbell();

  // Whether a program of this user with a bell for this folder heard it, within kPatience.
  static bool Ring(const std::filesystem::path& folder);

 private:
  void Listen();

  int _folder = -1;
  int _socket = -1;
  std::function<void()> _answer;
  Clock::duration _merged;
  std::optional<Clock::time_point> _rung;
  std::thread _listening;
};

}  // namespace app
