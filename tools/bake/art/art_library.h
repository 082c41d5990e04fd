// Opens a package's drawings, with every <image href="noto:..."> and <image href="art:..."> replaced by what it names.
// Any thread may call it. Bad content throws ContentError.
#pragma once

#include <optional>

#include "bake/art/drawing.h"
#include "bake/art/packaged_drawings.h"
#include "bake/sources.h"

namespace bake {

class ArtLibrary {
 public:
  ArtLibrary(const Sources& sources, const PackagedDrawings& packaged) : _sources(sources), _packaged(packaged) {}

  // What was inlined is a plain <g>, with no ids or data- attributes of the other file that could pass for bones.
  Drawing Open(const SourceFile& file) const { return Open(file, 0); }
  // "noto:fox", "art/sun", "art/sheet/cell", "rig" (at rest), "rig@skin" or "any#id". Nothing when there is none.
  std::optional<Drawing> Named(std::string_view name) const { return Named(name, 0); }
  // For cache keys, and much quicker than opening: changes whenever the file or anything that it inlines does.
  std::string Fingerprint(const SourceFile& file) const;
  std::string PackagedFingerprint() const { return _packaged.Fingerprint(); }

 private:
  Drawing Open(const SourceFile& file, int depth) const;
  std::optional<Drawing> Named(std::string_view name, int depth, std::string_view pose = {}) const;
  const SourceFile* FileOf(std::string_view name) const;
  void Inline(Drawing& drawing, Element& element, int depth, int& count) const;

  const Sources& _sources;
  const PackagedDrawings& _packaged;
};

}  // namespace bake
