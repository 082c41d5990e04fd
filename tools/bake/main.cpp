// tovalinka-bake: turns content/ into the packages beside the app, or lays drawings out on one sheet.
#include <CLI/CLI.hpp>

#include "app/app_types.h"
#include "bake/art/contact_sheet.h"
#include "bake/baker.h"
#include "bake/rig/filmstrip.h"
#include "engine/storage/files.h"

// Reads the flags and then does one of three jobs: draw a contact sheet, draw a filmstrip, or bake
// packages. The two pictures return early, before any type is registered, and the sheet wins if
// both are asked for. A bake can both write packages and report faults; the names go to stdout,
// the faults to stderr, and one fault is enough for exit code 1. Whatever is thrown on the way
// ends in the handler below the body, which also gives 1.
int main(int argc, char** argv) try {
  // The build folder is two levels above the program with links resolved: /x/build/bin/bake gives
  // /x/build, and the cache then lies beside it in /x/bake-cache. The content folder is instead
  // relative to where the program is started.
  const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  // The defaults must be in place before the flags are declared, since capture_default_str copies
  // them into the help text at that moment.
  bake::BakeOptions options{.content = "content",
                            .assets = build / "assets",
                            .cache = build.parent_path() / "bake-cache",
                            .packagedDrawings = build / "drawings/icons.json",
                            .stamps = build / "bake-stamps"};
  std::filesystem::path sheet, film;
  std::vector<std::string> drawings;
  int cell = 256;
  int frames = 6;

  CLI::App flags("Bakes Tovalinka's content into packages.");
  flags.add_option("--content", options.content, "The sources")->capture_default_str();
  flags.add_option("--assets", options.assets, "Where the packages go")->capture_default_str();
  flags.add_option("--cache", options.cache)->envname("TOVALINKA_BAKE_CACHE")->capture_default_str();
  flags.add_option("--only", options.only, "Bake these packages and the resources, and no others");
  flags.add_flag("--force", options.force, "Write packages that have faults too, to try unfinished work");
  auto* sheetFlag = flags.add_option("--sheet", sheet, "Bake nothing, but lay drawings out in this PNG file");
  auto* filmFlag = flags.add_option("--film", film, "Bake nothing, but show a rig in motion in this PNG file");
  auto* names = flags.add_option("drawings", drawings, "Files, folders, names or noto:names; or a rig and animations");
  // Without this an empty list of names would reach the drawing code, and Filmstrip reads the
  // first name unasked.
  sheetFlag->needs(names);
  filmFlag->needs(names);
  flags.add_option("--frames", frames, "How many moments of each animation the film shows")->check(CLI::Range(1, 30));
  flags.add_option("--cell", cell, "The side of each drawing on the sheet, in pixels")->check(CLI::Range(32, 2048));
  // This returns from main by itself on a wrong flag or after --help.
  CLI11_PARSE(flags, argc, argv);

  if (!sheet.empty()) {
    const auto image = bake::ContactSheet(drawings, cell, options.content, options.packagedDrawings);
    engine::WriteFile(std::filesystem::absolute(sheet), image.EncodePng());
    return 0;
  }

  if (!film.empty()) {
    const auto image = bake::Filmstrip(drawings, frames, cell, options.content, options.packagedDrawings);
    engine::WriteFile(std::filesystem::absolute(film), image.EncodePng());
    return 0;
  }
  // A bare name would otherwise be ignored and a bake would start.
  if (!drawings.empty()) throw std::invalid_argument("Drawings are named only after --sheet or --film.");

  app::RegisterAllTypes();
  const bake::BakeResult result = bake::Bake(options);
  if (!result.written.empty()) fmt::print("Baked {}\n", fmt::join(result.written, ", "));
  for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
  return result.faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
