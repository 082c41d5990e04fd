/*
 * Turns a name or a source file into one drawing that needs no other file. Open parses a file and
 * lets Inline walk its tree; for an <image>, Inline asks Named, which opens the file behind the
 * name one level deeper, so that what comes back has its own images replaced already. Fingerprint
 * follows the same art: names through the raw text instead. Both ways resolve names with FileOf,
 * and no method keeps state between calls.
 */
#include "bake/art/art_library.h"

#include "bake/art/references.h"
#include "bake/cache.h"

namespace bake {
namespace {

constexpr std::string_view kOwnPrefix = "art:";
// Images may nest 16 deep. One in a file opened at depth 16 is refused, which ends the recursion
// when a drawing leads back to itself.
constexpr int kDeepestInlining = 16;

// Cuts "name#id" down to "name" and gives "id".
std::string_view SplitOff(std::string_view& name, char mark) {
  const size_t at = name.find(mark);
  return at == name.npos ? "" : std::exchange(name, name.substr(0, at)).substr(at + 1);
}

}  // namespace

const SourceFile* ArtLibrary::FileOf(std::string_view name) const {
  name = name.substr(0, name.find_first_of("#@"));
  for (const std::string_view kind : {"svg", "rig.svg", "sheet.svg"}) {
    if (const SourceFile* file = _sources.Find(name, kind)) return file;
  }
  // "art/sheet/cell" is no file, so the sheet "art/sheet" is tried. A name without a slash is
  // merely looked up once more.
  return _sources.Find(name.substr(0, name.rfind('/')), "sheet.svg");
}

Drawing ArtLibrary::Open(const SourceFile& file, int depth) const {
  Drawing drawing{Element::Parse(file.Read(), file.label), file.label};
  int count = 0;
  Inline(drawing, drawing.root, depth, count);
  return drawing;
}

std::optional<Drawing> ArtLibrary::Named(std::string_view name, int depth, std::string_view pose) const {
  if (name.starts_with(PackagedDrawings::kPrefix)) {
    return _packaged.Find(std::string(name.substr(0, name.find('@')).substr(PackagedDrawings::kPrefix.size())));
  }
  const SourceFile* file = FileOf(name);
  if (!file) return std::nullopt;
  // The # has to be cut first: "rig@skin#id" gives "id", then "skin", and leaves "rig". The other
  // way round, the skin would be "skin#id".
  const std::string_view id = SplitOff(name, '#');
  const std::string_view skin = SplitOff(name, '@');

  Drawing drawing = Open(*file, depth);
  // FileOf fell back to a sheet, so what follows its name and the slash is the id of the cell.
  if (name != file->name) {
    const auto cells = drawing.Cells();
    const auto cell = std::ranges::find(cells, name.substr(file->name.size() + 1),
                                        [](const Element* group) { return std::string_view(group->Get("id")); });
    if (cell == cells.end()) return std::nullopt;
    drawing = drawing.Cell(**cell);
  }
  drawing.Pose(pose);
  if (!id.empty()) {
    const Element* element = drawing.root.FindId(id);
    if (!element) return std::nullopt;
    drawing = drawing.Only(std::array{element});
  }
  return drawing.AtRest(skin);
}

void ArtLibrary::Inline(Drawing& drawing, Element& element, int depth, int& count) const {
  if (element.tag != "image") {
    for (Element& child : element.children) Inline(drawing, child, depth, count);
    return;
  }
  const std::string href = element.Get("href");
  if (depth == kDeepestInlining) drawing.Refuse(element, fmt::format("\"{}\" inlines itself", href));
  auto named =
      Named(href.starts_with(kOwnPrefix) ? href.substr(kOwnPrefix.size()) : href, depth + 1, element.Get("data-pose"));
  // Relies on Refuse not returning, as named is dereferenced next.
  if (!named) drawing.Refuse(element, fmt::format("there is no drawing \"{}\"", href));

  const Box box = named->ViewBox();
  Element inner = std::move(named->root);
  // The count runs through the whole drawing, so that two copies of one image get different
  // prefixes, "i1-" and "i2-".
  Isolate(inner, fmt::format("i{}-", ++count));
  // The viewBox gives the size for an image that states none; the loop below overwrites it with
  // what the image does state.
  inner.Set("width", fmt::format("{}", box.width));
  inner.Set("height", fmt::format("{}", box.height));
  for (const std::string_view placing : {"x", "y", "width", "height", "preserveAspectRatio", "overflow"}) {
    if (element.Has(placing)) inner.Set(placing, element.Get(placing));
    element.Remove(placing);
  }
  // An image does not take the paint of the groups around it.
  if (!inner.Has("fill")) inner.Set("fill", "#000");
  if (!inner.Has("stroke")) inner.Set("stroke", "none");
  if (element.Has("data-pose")) inner.Set("overflow", "visible");  // a limb may swing out of the viewBox
  element.Remove("data-pose");
  element.Remove("href");
  element.tag = "g";
  element.children = {std::move(inner)};
}

std::string ArtLibrary::Fingerprint(const SourceFile& file) const {
  Key key(_packaged.Fingerprint());
  std::vector<const SourceFile*> files{&file};
  // By index, because the list grows inside the loop. Each file enters once, so files that name
  // each other still come to an end.
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string text = files[i]->Read();
    key.Add(text);
    // Also matches outside of href, which at worst adds a file to the key needlessly.
    for (size_t at = 0; (at = text.find(kOwnPrefix, at)) != text.npos;) {
      at += kOwnPrefix.size();
      const SourceFile* inlined = FileOf(std::string_view(text).substr(at, text.find_first_of("\"'", at) - at));
      if (inlined && std::ranges::count(files, inlined) == 0) files.push_back(inlined);
    }
  }
  return key.Hex();
}

}  // namespace bake
