/*
 * Bakes each rig drawing into a layout document and page textures through the cache, then adds its
 * animations as a separate entry.
 */
#include "bake/rig/rig_step.h"

#include "bake/rig/rig_layout.h"
#include "bake/rig/rig_motions.h"

namespace bake {
using namespace engine;
namespace {

void BakeRig(PackageBake& bake, const SourceFile& file) {
  // The name belongs in the key because the entry names are built from it. When the lambda's
  // output changes for the same drawing, the text "rig 1" has to change too, or the old entries
  // would be found.
  const Key key = Key("rig 1").Add(file.name).Add(bake.art.Fingerprint(file));
  Entries entries = bake.cache.FindOrMake(key, [&] {
    const RigLayout layout = RigLayout::Of(bake.art.Open(file));
    Entries made{{file.name + ".rig", layout.document.Encode()}};
    for (size_t i = 0; i < layout.pages.size(); ++i) {
      made[fmt::format("{}.rig#{}.texture", file.name, i)] = Texture::Bake(layout.pages[i]);
    }
    return made;
  });
  // Must come before the entries are moved away below.
  Rig rig(file.name, Value::Decode(entries.at(file.name + ".rig")));
  bake.Add(std::move(entries));

  // Gathered on every run, since the key above does not cover the animations.
  const Value motions = GatherMotions(rig, bake.sources, bake.documents);
  rig.ReadMotions(motions);  // refuses what is wrong with them
  bake.Add(file.name + ".motions", motions.Encode());
}

}  // namespace

void BakeRigs(PackageBake& bake) {
  for (const SourceFile& file : bake.sources.OfKind("rig.svg")) {
    bake.Run(file.label, [&bake, file] { BakeRig(bake, file); });
  }
  for (const SourceFile& file : bake.sources.OfKind("rig.yaml")) {
    if (!bake.sources.Find(file.name, "rig.svg")) bake.Fault(file.label, "there is no drawing for these animations");
  }
}

}  // namespace bake
