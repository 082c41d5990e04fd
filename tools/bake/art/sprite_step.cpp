/*
 * Renders drawings and bakes them into sprites and textures. A large drawing gets a texture of its
 * own, and the smaller ones of a folder share pages; IsLarge decides this in both paths, so that
 * they divide a folder between them. Packaged drawings go through AddTogether too, whatever their
 * size. Results are kept in the cache, so a key has to take in all that its result depends on.
 */
#include "bake/art/sprite_step.h"

#include "bake/art/page_packer.h"
#include "bake/art/photo_step.h"
#include "engine/render/sprite.h"

namespace bake {
using namespace engine;
namespace {

// Part of the keys here, so changing it leaves earlier cache entries unused, as a change to the
// baking requires.
constexpr std::string_view kRecipe = "sprites 1";

bool IsLarge(const Drawing& drawing) {
  const IVec2 size = PixelSize(drawing);
  // 600 by 600 is still small and 601 by 600 is not; 1025 by 10 is large by its side alone.
  return std::max(size.x, size.y) > 1024 || size.x * size.y > 600 * 600;
}

// A sprite that has its pixels, and not yet its place.
struct Loose {
  std::string name;
  Sprite::Layout layout;
  Image pixels;
};

Loose Rasterized(std::string name, const Drawing& drawing) {
  const Box box = drawing.ViewBox();
  const Vec2 pivot = (drawing.Pivot() - box.Min()) / box.Size();
  const IVec2 size = PixelSize(drawing);
  // The pivot is a fraction of the box, counted from the bottom: in a box 200 high, one at 150
  // from the top is stored as 0.25. The rect covers the picture by itself, until AddTogether sets
  // its place on a page.
  Sprite::Layout layout{PixelRect::Of(size), {pivot.x, 1 - pivot.y}, drawing.UnitsPerWorldUnit(), drawing.Scale()};
  if (const auto slice = drawing.Numbers(drawing.root, "data-slice", 4); !slice.empty()) {
    layout.border = {slice[0], slice[1], slice[2], slice[3]};
  }
  return {std::move(name), layout, drawing.Render(box, size)};
}

// Adds sprites that share pages, each made by one call of `rasterize`. One that fails leaves the others usable, so that
// a bad drawing is one fault and not a fault for every use of its folder.
template <class Source, class Rasterize>
void AddTogether(PackageBake& bake, const Key& key, std::string_view group, const std::vector<Source>& sources,
                 Rasterize rasterize) {
  if (auto kept = bake.cache.Find(key)) return bake.Add(std::move(*kept));

  std::vector<Loose> sprites;
  bool whole = true;
  // `&=` does not stop at a failure, so the remaining sources still get their turn.
  for (const Source& source : sources) whole &= bake.Attempt(bake.plan.name, [&] { rasterize(source, sprites); });
  std::vector<Image> pictures;
  pictures.reserve(sprites.size());
  for (Loose& sprite : sprites) pictures.push_back(std::move(sprite.pixels));
  const Packing packing = Pack(pictures);

  const auto pageName = [&](size_t page) { return fmt::format("{}#{}", group, page); };
  Entries entries;
  for (size_t i = 0; i < packing.pages.size(); ++i) entries[pageName(i) + ".texture"] = Texture::Bake(packing.pages[i]);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& [page, rect] = packing.places[i];
    Loose& sprite = sprites[i];
    sprite.layout.rect = rect;
    // Two cells with the same id in one sheet end up here, as emplace takes a name once.
    if (!entries.emplace(sprite.name + ".sprite", Sprite::Bake(sprite.layout, pageName(page), packing.pages[page]))
             .second) {
      throw ContentError(fmt::format("there are two sprites \"{}\"", sprite.name));
    }
  }
  // An incomplete set stays out of the cache, so that the next bake meets the fault again.
  if (whole) bake.cache.Keep(key, entries);
  bake.Add(std::move(entries));
}

Entries BakeLarge(const PackageBake& bake, const SourceFile& file) {
  Entries entries;
  for (const auto& [name, drawing] : DrawingsOf(file, bake.art.Open(file))) {
    if (!IsLarge(drawing)) continue;
    const Loose sprite = Rasterized(name, drawing);
    entries[name + ".sprite"] = Sprite::Bake(sprite.layout, name, sprite.pixels);
    entries[name + ".texture"] = Texture::Bake(sprite.pixels);
  }
  return entries;
}

void BakeFolder(PackageBake& bake, const std::string& folder, const std::vector<SourceFile>& files) {
  Key key = Key(kRecipe).Add(folder);
  std::vector<SourceFile> sharing;
  for (const SourceFile& file : files) {
    bake.Attempt(file.label, [&] {
      // Sizes are known without inlining anything, which is what takes the time.
      const auto outlines = DrawingsOf(file, {Element::Parse(file.Read(), file.label), file.label});
      const auto large = std::ranges::count_if(outlines, [](const auto& named) { return IsLarge(named.second); });
      const std::string identity = file.name + file.kind + bake.art.Fingerprint(file);
      // A sheet can go both ways: with 2 large cells of 5 it joins the shared pages and also gets
      // a task for the large ones. A file whose drawings are all large stays out of the key, so
      // that editing it leaves the shared pages cached.
      if (large < std::ssize(outlines)) {
        key.Add(identity);
        sharing.push_back(file);
      }
      if (large == 0) return;
      bake.Run(file.label, [&bake, file, identity] {
        bake.AddCached(Key(kRecipe).Add("large").Add(identity), [&] { return BakeLarge(bake, file); });
      });
    });
  }
  AddTogether(bake, key, folder, sharing, [&](const SourceFile& file, std::vector<Loose>& sprites) {
    for (const auto& [name, drawing] : DrawingsOf(file, bake.art.Open(file))) {
      if (!IsLarge(drawing)) sprites.push_back(Rasterized(name, drawing));
    }
  });
}

// "noto:fox@256" is 256 design pixels wide, and has as many real ones.
Drawing Packaged(const PackageBake& bake, const Value& name) {
  const std::string& text = name.AsText();
  auto drawing = bake.art.Named(text);
  if (!drawing) throw ContentError(name, fmt::format("there is no drawing \"{}\"", text));
  const size_t at = text.find('@');
  if (at == text.npos) return std::move(*drawing);

  const float side = Value(text.substr(at + 1)).LocateAt(name).AsFloat();
  const Box box = drawing->ViewBox();
  const std::string viewBox = fmt::format("0 0 {} {}", side, side * box.height / box.width);
  // A drawing of 128 by 64 with @256 gets an outer viewBox of 256 by 128, which the inner svg
  // fills. The outer root has no data- attributes, so the scale is 1 and the picture is 256 real
  // pixels across.
  return {{.tag = "svg", .attributes = {{"viewBox", viewBox}}, .children = {drawing->root}}, name.Where()};
}

}  // namespace

IVec2 PixelSize(const Drawing& drawing) { return glm::round(drawing.ViewBox().Size() * drawing.Scale()); }

NamedDrawings DrawingsOf(const SourceFile& file, const Drawing& opened) {
  if (file.kind != "sheet.svg") return {{file.name, opened}};
  NamedDrawings cells;
  for (const Element* cell : opened.Cells()) cells.emplace_back(file.name + '/' + cell->Get("id"), opened.Cell(*cell));
  return cells;
}

void BakeSprites(PackageBake& bake) {
  std::map<std::string, std::vector<SourceFile>> folders;
  for (const SourceFile& file : bake.sources.Listed()) {
    if ((file.kind == "svg" || file.kind == "sheet.svg") && !IsPhoto(bake.plan, file)) {
      folders[file.Folder()].push_back(file);
    }
  }
  for (const auto& [folder, files] : folders) {
    // The task takes copies, because `folders` may be gone when it runs.
    bake.Run(files.front().label, [&bake, folder, files] { BakeFolder(bake, folder, files); });
  }
}

void BakePackagedSprites(PackageBake& bake) {
  Key key = Key(kRecipe).Add(bake.art.PackagedFingerprint());
  std::vector<Value> names;
  for (const auto& [name, place] : bake.PackagedNames()) {
    key.Add(name);
    names.push_back(place);
  }
  AddTogether(bake, key, PackagedDrawings::kPrefix, names, [&](const Value& name, std::vector<Loose>& sprites) {
    // The sprite keeps the full text as its name, so that each size asked for is a sprite of its
    // own.
    sprites.push_back(Rasterized(name.AsText(), Packaged(bake, name)));
  });
}

}  // namespace bake
