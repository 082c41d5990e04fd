// The benchmark's single measurements, each as the text of its table cell.
#pragma once

#include <string>

namespace bench {

// Opens a real window (an offscreen one without a display), prints a line at its first picture, and ends the process.
[[noreturn]] void ShowFirstPicture(bool ofTheApp);
// Plays a few rounds of a game, or idles in "Launcher".
std::string PlayFigures(const std::string& game, bool drawn);
std::string Growth(int rounds);
std::string ShippedSize();

}  // namespace bench
