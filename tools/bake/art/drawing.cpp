/*
 * Takes an SVG tree apart into drawings that stand alone, and poses rigs. Only and AtRest make
 * copies that first lose elements and then get back, through RestoreReferences, the definitions
 * that the rest still use; Cell builds on Only. Pose changes the drawing in place, and to choose
 * another attachment it has to run before AtRest, which drops the others. Numeric attributes are
 * read through Numbers, and faults leave through Refuse.
 */
#include "bake/art/drawing.h"

#include <sstream>

#include "bake/art/references.h"
#include "engine/core/value.h"

namespace bake {
using engine::Vec2;
namespace {

// Elements are matched by address, so `wanted` has to point into the very tree that is pruned;
// equal copies match nothing. A match keeps its whole subtree. Styles stay wherever they stand,
// because their rules may apply to what is kept.
std::optional<Element> Pruned(const Element& element, std::span<const Element* const> wanted) {
  if (element.tag == "style" || std::ranges::count(wanted, &element) > 0) return element;
  std::vector<Element> children;
  for (const Element& child : element.children) {
    if (auto kept = Pruned(child, wanted)) children.push_back(std::move(*kept));
  }
  if (children.empty()) return std::nullopt;
  return Element{element.tag, element.attributes, std::move(children), {}, element.line};
}

// Brings back, as definitions, what `part` refers to but has lost of `whole`.
void RestoreReferences(Element& part, const Element& whole) {
  // A definition brought back can itself refer to another, so this repeats until a round adds
  // nothing: a gradient whose href names a second one takes two rounds, and a third to stop. Ids
  // that `whole` lacks too are passed over.
  for (bool added = true; std::exchange(added, false);) {
    std::set<std::string> ids;
    CollectReferences(part, ids);
    for (const std::string& id : ids) {
      const Element* lost = part.FindId(id) ? nullptr : whole.FindId(id);
      if (lost) part.children.push_back({.tag = "defs", .children = {*lost}});
      added = added || lost;
    }
  }
}

std::vector<std::string> SkinsOf(const Element& element) {
  std::istringstream names(element.Get("data-skin"));
  return {std::istream_iterator<std::string>(names), {}};
}

// An empty `skin` becomes the first one met.
void KeepRestPose(Element& element, std::string& skin) {
  // `shown` belongs to this element alone, while `skin` is shared by the whole walk, so the first
  // skin met decides for all that follow. Children named open, closed, open keep both that are
  // open.
  std::string shown;
  std::vector<Element> kept;
  for (Element& child : element.children) {
    if (const auto skins = SkinsOf(child); !skins.empty()) {
      if (skin.empty()) skin = skins.front();
      // Tested before the attachment, or one of another skin could become the one shown.
      if (std::ranges::count(skins, skin) == 0) continue;
    }
    if (const std::string& attachment = child.Get("data-attachment"); !attachment.empty()) {
      if (shown.empty()) shown = attachment;
      if (attachment != shown) continue;
    }
    KeepRestPose(kept.emplace_back(std::move(child)), skin);
  }
  element.children = std::move(kept);
}

std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \n"), text.size()));
  return text.substr(0, text.find_last_not_of(" \n") + 1);
}

}  // namespace

void Drawing::Refuse(const Element& element, std::string_view problem) const {
  throw engine::ContentError(fmt::format("{}:{}: {}", file, element.line, problem));
}

std::vector<float> Drawing::Numbers(const Element& element, std::string_view attribute,
                                    std::optional<size_t> count) const {
  if (!element.Has(attribute)) return {};
  std::string text = element.Get(attribute);
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
  // Reading stops at the first thing that is no number, short of the end: "1 2x" is refused even
  // when no count is asked for.
  if ((count && numbers.size() != *count) || !stream.eof()) {
    const std::string wanted = count ? std::to_string(*count) : "only";
    Refuse(element, fmt::format("{} must hold {} number(s), not \"{}\"", attribute, wanted, element.Get(attribute)));
  }
  return numbers;
}

float Drawing::Number(const Element& element, std::string_view attribute, float otherwise) const {
  const auto numbers = Numbers(element, attribute, 1);
  return numbers.empty() ? otherwise : numbers[0];
}

Vec2 Drawing::Point(const Element& element, std::string_view attribute, Vec2 otherwise) const {
  const auto numbers = Numbers(element, attribute, 2);
  return numbers.empty() ? otherwise : Vec2(numbers[0], numbers[1]);
}

Box Drawing::ViewBox() const {
  const auto box = Numbers(root, "viewBox", 4);
  if (box.empty() || box[2] <= 0 || box[3] <= 0) Refuse(root, "a drawing needs a viewBox with a width and a height");
  return {box[0], box[1], box[2], box[3]};
}

Drawing Drawing::Only(std::span<const Element* const> elements) const {
  Drawing part{Pruned(root, elements).value_or(Element{root.tag, root.attributes}), file};
  RestoreReferences(part.root, root);
  return part;
}

std::vector<const Element*> Drawing::Cells() const {
  std::vector<const Element*> cells;
  for (const Element& child : root.children) {
    if (child.tag == "g" && child.Has("id")) cells.push_back(&child);
  }
  return cells;
}

Drawing Drawing::Cell(const Element& group) const {
  Drawing cell = Only(std::array{&group});
  cell.root.line = group.line;
  for (const auto& [name, value] : group.attributes) {
    // The group's values win over the sheet's: a data-box of "0 0 64 32" replaces the viewBox,
    // while a data-ppu that the group lacks stays as the sheet has it.
    if (name.starts_with("data-")) cell.root.Set(name == "data-box" ? "viewBox" : name, value);
  }
  return cell;
}

Drawing Drawing::AtRest(std::string_view skin) const {
  Drawing rest = *this;
  std::string chosen(skin);
  KeepRestPose(rest.root, chosen);
  RestoreReferences(rest.root, root);
  return rest;
}

void Drawing::Pose(std::string_view pose) {
  std::istringstream entries{std::string(pose)};
  for (std::string id, text; std::getline(entries >> std::ws, id, ':') && std::getline(entries, text, ';');) {
    Element* part = root.FindId(id);
    if (!part) Refuse(root, fmt::format("there is no part \"{}\" to pose", id));
    const std::string_view value = Trimmed(text);
    const auto isChosen = [&](const Element& child) { return child.Get("data-attachment") == value; };
    if (value.ends_with(')')) {
      const Vec2 at = Point(*part, "data-pivot", Pivot());
      // The rightmost step applies first. With a pivot of (10, 20), rotate(12) becomes
      // translate(10 20) rotate(12) translate(-10 -20): the pivot goes to the origin, the part
      // turns, and the pivot goes back.
      part->Set("transform", fmt::format("translate({} {}) {} translate({} {})", at.x, at.y, value, -at.x, -at.y));
    } else if (value == "none") {
      part->Set("display", "none");
    } else if (std::ranges::any_of(part->children, isChosen)) {
      std::erase_if(part->children,
                    [&](const auto& child) { return child.Has("data-attachment") && !isChosen(child); });
    } else {
      Refuse(*part, fmt::format("\"{}\" has no attachment \"{}\"", id, value));
    }
  }
}

}  // namespace bake
