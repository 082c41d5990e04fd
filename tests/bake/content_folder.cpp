/*
 * Fills a temporary folder with the least content that bakes, then lets tests add files, bake and
 * open the resulting package.
 */
#include "content_folder.h"

#include "engine/core/type_info.h"
#include "engine/engine_types.h"
#include "engine/storage/files.h"

// The paths are built from the folder, which is declared before the options and so exists already.
ContentFolder::ContentFolder()
    : options{.content = folder.Path() / "content",
              .assets = folder.Path() / "assets",
              .cache = folder.Path() / "cache",
              .packagedDrawings = folder.Path() / "icons.json",
              .stamps = folder.Path() / "stamps"} {
  engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
  Write("base/package.yaml", "{output: resources, folders: [base]}");
  Write("game/package.yaml", "{output: game, folders: [game], params: {language: ru}}");
  // The leaf has no body of its own, only a parent.
  engine::WriteFile(options.packagedDrawings, R"({"width": 128, "height": 128, "aliases": {"leaf": {"parent": "green"}},
      "icons": {"green": {"body": "<rect width='128' height='128' fill='#0f0'/>"}}})");
}

void ContentFolder::Write(const std::string& path, std::string_view text) const {
  engine::WriteFile(options.content / path, text);
}

std::shared_ptr<engine::Package> ContentFolder::Baked(const std::string& package) const {
  // A fault fails the test without ending it, so the package is still opened.
  EXPECT_THAT(Bake().faults, ::testing::IsEmpty());
  return engine::Package::Open(options.assets / package);
}
