// tovalinka-play: runs the app from a script, with no window and on a virtual clock. See docs/driver.md.
#include <charconv>
#include <iostream>
#include <iterator>
#include <limits>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/program.h"
#include "app/start.h"
#include "engine/storage/files.h"
#include "play/script.h"

namespace {

constexpr auto kName = "tovalinka-play";

// The library's own reading would take "-1", and any number too large, as the largest seed.
uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // For an unsigned type from_chars takes no sign, and it stops at the first character it cannot
  // use, so "12x" is caught only by comparing the end.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a seed, a whole number from 0 to {}", text, std::numeric_limits<uint64_t>::max()));
  }
  return seed;
}

int Run(int argc, char** argv) {
  play::Options options{.output = &std::cout};
  std::string size = "1280x720";
  std::string file;
  CLI::App flags("Plays Tovalinka from a script, with no window and no sound.");
  flags.add_option("--data-dir", options.dataFolder, "The persistent data folder; by default a new temporary one");
  flags.add_option("--config", options.settingsFile, "The settings file")->check(CLI::ExistingFile);
  flags.add_option("--assets", options.assetsFolder, "The folder of the shipped packages")
      ->check(CLI::ExistingDirectory);
  std::string seed = "1";
  flags.add_option("--seed", seed, "The random seed, from 0 to 2^64-1")->type_name("UINT");
  flags.add_option("--size", size, "The screen, as WIDTHxHEIGHT");
  flags.add_option("--locale", options.locale, "The device's language, such as ru_RU");
  flags.add_flag("--draw", options.draw, "Draw every frame");
  flags.add_option("--package", options.package, "Mount this package, given by its path below the assets folder");
  flags.add_option("--scene", options.scene, "Start with this scene in place of the launcher");
  flags.add_option("script", file, "The script; - reads standard input")->required();

  // The script is parsed in full before a session exists, so a bad line is reported as bad input
  // without starting the app. The optional lets it be built inside the try block and used after
  // it.
  std::optional<play::Script> script;
  try {
    flags.parse(argc, argv);
    options.size = app::ParseScreenSize(size);
    options.seed = ParseSeed(seed);
    script.emplace(file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : engine::ReadFile(file));
  } catch (const CLI::ParseError& error) {
    // A call for help also arrives as a ParseError, with exit code 0; real mistakes become
    // kBadInput, whatever code the library gives them.
    return flags.exit(error) == 0 ? 0 : app::kBadInput;
  } catch (const std::exception& error) {
    return app::Complain(kName, error, app::kBadInput);
  }
  // From here on exceptions pass to main, which answers kFailed, so the exit code tells a faulty
  // script from a playthrough that went wrong.
  play::Session session(options);
  // An app that quits ends Run normally, so the result is 0 even if commands are left.
  script->Run(session);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    return app::Complain(kName, error, app::kFailed);
  }
}
