#include "bake/steps.h"

#include "bake/art/photo_step.h"
#include "bake/art/sprite_step.h"
#include "bake/documents/document_step.h"
#include "bake/rig/rig_step.h"
#include "bake/sound/sound_step.h"
#include "bake/texts/text_steps.h"
#include "bake/video/film_step.h"

namespace bake {
namespace {

// The slowest come first, so that no core is left with a long job at the end.
constexpr void (*kSteps[])(PackageBake&) = {
    BakeFilms,         // *.film.yaml
    BakeSounds,        // *.sound.yaml
    BakeRigs,          // *.rig.svg, *.rig.yaml
    BakeSprites,       // *.svg, *.sheet.svg
    BakePhotos,        // the folders under `archives`
    BakeDocuments,     // *.KIND.yaml
    BakeFonts,         // fonts.yaml
    BakeLocalization,  // texts.yaml
    CopyTextFiles,     // *.txt, *.xml, *.csv, *.json
};

constexpr std::string_view kOtherYamlKinds[] = {
    "part.yaml", "table.yaml", "sound.yaml", "film.yaml", "rig.yaml", "motion.yaml",
};

}  // namespace

void StartSteps(PackageBake& bake) {
  for (const auto step : kSteps) bake.Run(bake.plan.name, [&bake, step] { step(bake); });
}

void StartLateSteps(PackageBake& bake) {
  bake.Run(bake.plan.name, [&bake] { BakePackagedSprites(bake); });
}

bool IsPlainDocument(std::string_view kind) {
  return kind.ends_with(".yaml") && std::ranges::find(kOtherYamlKinds, kind) == std::end(kOtherYamlKinds);
}

}  // namespace bake
