/*
 * Draws the wanted drawings as labelled tiles in one image, for looking them over together. Find
 * turns each wanted string, be it a file, a folder or a drawing's name, into named drawings; Tile
 * renders one of them with its label, and ContactSheet lays the tiles out in rows, in the order in
 * which they were asked for.
 */
#include "bake/art/contact_sheet.h"

#include "bake/art/sprite_step.h"

namespace bake {
namespace fs = std::filesystem;
using engine::Image;
using engine::IVec2;
namespace {

constexpr int kLabelHeight = 20;
constexpr int kGap = 4;

NamedDrawings OfFile(const fs::path& path, const std::vector<PackagePlan>& plans, const PackagedDrawings& packaged) {
  // The package that has the file says what its art: names mean.
  for (fs::path folder = path.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    // The file's name depends on the folder it is counted from, so each folder upwards is tried
    // until a package knows the file by that name. Comparing paths rules out a file of the same
    // name in another package.
    const SourceFile file = SourceFile::At(path, folder);
    for (const PackagePlan& plan : plans) {
      const SourceFile* own = plan.sources->Find(file.name, file.kind);
      if (own && own->path == path) return DrawingsOf(file, ArtLibrary(*plan.sources, packaged).Open(file).AtRest());
    }
  }
  // No package has the file, so its art: names are looked up in the first one. This needs at least
  // one plan.
  const SourceFile file = SourceFile::At(path, path.parent_path());
  return DrawingsOf(file, ArtLibrary(*plans.front().sources, packaged).Open(file).AtRest());
}

NamedDrawings Find(const std::string& wanted, const std::vector<PackagePlan>& plans, const PackagedDrawings& packaged) {
  // What exists on disk goes before a drawing of the same name.
  if (fs::is_regular_file(wanted)) return OfFile(fs::canonical(wanted), plans, packaged);
  if (fs::is_directory(wanted)) {
    NamedDrawings all;
    // The set sorts the paths, as the iterator promises no order.
    for (const fs::path& path : std::set<fs::path>(fs::recursive_directory_iterator(wanted), {})) {
      if (path.extension() == ".svg") std::ranges::move(Find(path, plans, packaged), std::back_inserter(all));
    }
    return all;
  }
  for (const PackagePlan& plan : plans) {
    // Asked before Named, which would give a whole sheet as a single drawing instead of passing it
    // through DrawingsOf.
    if (const SourceFile* sheet = plan.sources->Find(wanted, "sheet.svg")) return OfFile(sheet->path, plans, packaged);
    if (auto drawing = ArtLibrary(*plan.sources, packaged).Named(wanted)) return {{wanted, std::move(*drawing)}};
  }
  throw engine::ContentError(fmt::format("there is no drawing \"{}\"", wanted));
}

// On a middle tone, against which both white and dark drawings show.
Image Tile(const std::string& label, const Drawing& drawing, int cell) {
  // A square of the cell's size with a strip for the label below. The text is anchored at its end,
  // so a label that is too long loses its beginning.
  constexpr std::string_view kFrame = R"(<svg viewBox="0 0 {0} {1}">
      <rect width="{0}" height="{0}" fill="#cfdde6"/><rect y="{0}" width="{0}" height="{1}" fill="#fff"/>
      <text x="{0}" y="{1}" dx="-4" dy="-5" text-anchor="end" font-family="Andika" font-size="13">?</text></svg>)";
  Drawing tile{Element::Parse(fmt::format(kFrame, cell, cell + kLabelHeight), drawing.file), drawing.file};
  // Set after parsing, so that a & or < in a label is not read as markup. It must also come before
  // the drawing is added, while the text is still the last child.
  tile.root.children.back().children.front().text = label;
  Element& inner = tile.root.children.emplace_back(drawing.root);
  // What lies beyond the viewBox is not part of the sprite.
  const Box box = drawing.ViewBox();
  // The longer side fills the cell: with a cell of 160, a viewBox of 200x100 becomes 160x80 and is
  // placed at 0, 40.
  const engine::Vec2 size = box.Size() * (static_cast<float>(cell) / std::max(box.width, box.height));
  inner.Set("x", fmt::format("{}", (cell - size.x) / 2));
  inner.Set("y", fmt::format("{}", (cell - size.y) / 2));
  inner.Set("width", fmt::format("{}", size.x));
  inner.Set("height", fmt::format("{}", size.y));
  return tile.Render(tile.ViewBox(), PixelSize(tile));
}

}  // namespace

Image ContactSheet(const std::vector<std::string>& wanted, int cell, const fs::path& content,
                   const fs::path& packagedDrawings) {
  const auto plans = ReadPlans(content);
  const PackagedDrawings packaged(packagedDrawings);
  NamedDrawings drawings;
  for (const std::string& one : wanted) std::ranges::move(Find(one, plans, packaged), std::back_inserter(drawings));
  // An empty folder leads here. Going on would divide by zero columns below.
  if (drawings.empty()) throw engine::ContentError("there are no drawings to show");

  const int count = static_cast<int>(drawings.size());
  // Ten drawings give 4 columns and 3 rows. A single one would get 2 columns without the min.
  const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.4))));
  const IVec2 step(cell + kGap, cell + kLabelHeight + kGap);
  Image sheet(IVec2(columns, (count + columns - 1) / columns) * step + kGap, {255, 255, 255, 255});
  for (int i = 0; i < count; ++i) {
    // The first row has the largest y. With 3 rows and a cell of 160 the sheet is 556 high, and
    // the rows start at 372, 188 and 4.
    const IVec2 corner(kGap + i % columns * step.x, sheet.Height() - (i / columns + 1) * step.y);
    sheet.Paste(Tile(drawings[i].first, drawings[i].second, cell), corner);
  }
  return sheet;
}

}  // namespace bake
