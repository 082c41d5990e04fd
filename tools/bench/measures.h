// The benchmark's single measurements, each as the text of its table cell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace bench {

// Runs the engine, and the app if asked, in a real window on a fresh data folder, and ends the process with the line
// that `flow` gives.
[[noreturn]] void InWindow(bool withApp, const std::function<engine::Task<std::string>()>& flow);
// Opens a real window (an offscreen one without a display), prints a line at its first picture, and ends the process.
[[noreturn]] void ShowFirstPicture(bool ofTheApp);
// Plays a few rounds of a game, or idles in "Launcher".
std::string PlayFigures(const std::string& game, bool drawn);
std::string Growth(int rounds);
// The names of the screens that the next can measure.
std::vector<std::string> UntouchedScreens();
// Runs the engine, and the app if asked, in a real window on a fresh data folder, and ends the process with the line
// that `flow` gives.
[[noreturn]] void InWindow(bool withApp, const std::function<engine::Task<std::string>()>& flow);
// Opens a real window, goes to the screen by touch and prints how much of the processor the whole app takes while no
// one touches it. Ends the process.
[[noreturn]] void MeasureUntouched(const std::string& screen);
std::string ShippedSize();

}  // namespace bench
