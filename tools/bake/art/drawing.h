// An SVG document that stands alone, and the ways to take it apart and turn it into pixels.
#pragma once

#include <span>

#include "bake/art/element.h"
#include "engine/render/image.h"

namespace bake {

// In viewBox units, so y points down and (x, y) is the top left corner.
using Box = engine::Rect;

// Pixels, and the part of the drawing that they cover.
struct Cutout {
  engine::Image image;
  Box box;
};

struct Drawing {
  Box ViewBox() const;
  // The data- attributes of the root, or their defaults.
  float UnitsPerWorldUnit() const { return Number(root, "data-ppu", 100); }
  float Scale() const { return Number(root, "data-scale", 1); }
  engine::Vec2 Pivot() const { return Point(root, "data-pivot", ViewBox().Center()); }

  // An attribute of one of its elements. Numbers is empty for an absent one; a malformed one throws ContentError.
  std::vector<float> Numbers(const Element& element, std::string_view attribute,
                             std::optional<size_t> count = {}) const;
  float Number(const Element& element, std::string_view attribute, float otherwise) const;
  engine::Vec2 Point(const Element& element, std::string_view attribute, engine::Vec2 otherwise) const;
  [[noreturn]] void Refuse(const Element& element, std::string_view problem) const;

  // Only these elements of `root`, inside their ancestors, with the definitions that they need.
  Drawing Only(std::span<const Element* const> elements) const;
  // One sprite of a sheet, as if it were a file: its data-box is the viewBox, and its data- attributes the root's.
  Drawing Cell(const Element& group) const;
  std::vector<const Element*> Cells() const;
  // A rig's rest pose: the first attachment of each slot, in that skin or else in the first one named.
  Drawing AtRest(std::string_view skin = {}) const;
  // Poses a rig by a list such as "head: rotate(12); eyes: closed; horns: none". Each part is named by its id, and gets
  // a transform about its pivot, one of its attachments, or nothing to show. Throws ContentError for what it lacks.
  void Pose(std::string_view pose);

  // Stretches the box over that many pixels.
  engine::Image Render(Box box, engine::IVec2 size) const;
  // All that is drawn, even a little beyond the viewBox, cropped to its bounds. No pixels when nothing is.
  Cutout Cut(float pixelsPerUnit) const;

  Element root;
  std::string file;  // for messages
};

}  // namespace bake
