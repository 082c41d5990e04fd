#include "bake/art/sprite_step.h"

#include "bake/art/page_packer.h"
#include "bake/art/photo_step.h"
#include "engine/render/sprite.h"

namespace bake {
using namespace engine;
namespace {

using NamedDrawings = std::vector<std::pair<std::string, Drawing>>;

constexpr std::string_view kRecipe = "sprites 1";

bool IsLarge(const Drawing& drawing) {
  const IVec2 size = PixelSize(drawing);
  return std::max(size.x, size.y) > 1024 || size.x * size.y > 600 * 600;
}

Sprite::Layout LayoutOf(const Drawing& drawing, const PixelRect& rect) {
  const Box box = drawing.ViewBox();
  const Vec2 pivot = (drawing.Pivot() - box.Min()) / box.Size();
  Sprite::Layout layout{rect, {pivot.x, 1 - pivot.y}, drawing.UnitsPerWorldUnit(), drawing.Scale()};
  if (const auto slice = drawing.Numbers(drawing.root, "data-slice", 4); !slice.empty()) {
    layout.border = {slice[0], slice[1], slice[2], slice[3]};
  }
  return layout;
}

Entries BakeAlone(const std::string& name, const Drawing& drawing) {
  const Image page = drawing.Render(drawing.ViewBox(), PixelSize(drawing));
  return {{name + ".sprite", Sprite::Bake(LayoutOf(drawing, PixelRect::Of(page.Size())), name, page)},
          {name + ".texture", Texture::Bake(page)}};
}

Entries BakeTogether(std::string_view group, const NamedDrawings& drawings) {
  std::vector<Image> pictures;
  pictures.reserve(drawings.size());
  for (const auto& [name, drawing] : drawings)
    pictures.push_back(drawing.Render(drawing.ViewBox(), PixelSize(drawing)));
  const Packing packing = Pack(pictures);

  const auto pageName = [&](size_t page) { return fmt::format("{}#{}", group, page); };
  Entries entries;
  for (size_t i = 0; i < packing.pages.size(); ++i) entries[pageName(i) + ".texture"] = Texture::Bake(packing.pages[i]);
  for (size_t i = 0; i < drawings.size(); ++i) {
    const auto& [name, drawing] = drawings[i];
    const auto& [page, rect] = packing.places[i];
    const Bytes sprite = Sprite::Bake(LayoutOf(drawing, rect), pageName(page), packing.pages[page]);
    if (!entries.emplace(name + ".sprite", sprite).second) {
      drawing.Refuse(drawing.root, fmt::format("there is another sprite \"{}\"", name));
    }
  }
  return entries;
}

// The file's large drawings, or its others.
NamedDrawings Opened(PackageBake& bake, const SourceFile& file, bool large) {
  NamedDrawings drawings = DrawingsOf(file, bake.art.Open(file));
  std::erase_if(drawings, [&](const auto& named) { return IsLarge(named.second) != large; });
  return drawings;
}

void BakeFolder(PackageBake& bake, const std::string& folder, const std::vector<SourceFile>& files) {
  Key key = Key(kRecipe).Add(folder);
  std::vector<SourceFile> sharing;
  for (const SourceFile& file : files) {
    // Sizes are known without inlining anything, which is what takes the time.
    const auto outlines = DrawingsOf(file, {Element::Parse(file.Read(), file.label), file.label});
    const auto large = std::ranges::count_if(outlines, [](const auto& named) { return IsLarge(named.second); });
    const std::string identity = file.name + file.kind + bake.art.Fingerprint(file);
    if (large < std::ssize(outlines)) {
      key.Add(identity);
      sharing.push_back(file);
    }
    if (large == 0) continue;
    bake.Run(file.label, [&bake, file, identity] {
      bake.AddCached(Key(kRecipe).Add("alone").Add(identity), [&] {
        Entries entries;
        for (const auto& [name, drawing] : Opened(bake, file, true)) entries.merge(BakeAlone(name, drawing));
        return entries;
      });
    });
  }
  bake.AddCached(key, [&] {
    NamedDrawings drawings;
    for (const SourceFile& file : sharing) std::ranges::move(Opened(bake, file, false), std::back_inserter(drawings));
    return BakeTogether(folder, drawings);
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
    bake.Run(files.front().label, [&bake, folder, files] { BakeFolder(bake, folder, files); });
  }
}

void BakePackagedSprites(PackageBake& bake) {
  Key key = Key(kRecipe).Add(bake.art.PackagedFingerprint());
  for (const auto& named : bake.PackagedNames()) key.Add(named.first);
  if (auto kept = bake.cache.Find(key)) return bake.Add(std::move(*kept));

  NamedDrawings drawings;
  for (const auto& [name, place] : bake.PackagedNames()) {
    try {
      drawings.emplace_back(name, Packaged(bake, place));
    } catch (const ContentError& error) {
      bake.Fault(place.Where(), error.what());
    }
  }
  Entries entries = BakeTogether(PackagedDrawings::kPrefix, drawings);
  if (drawings.size() == bake.PackagedNames().size()) bake.cache.Keep(key, entries);
  bake.Add(std::move(entries));
}

}  // namespace bake
