// A character as it was baked (docs/content/rigs.md): bones, slots in drawing order, pictures, skins and animations.
// Any number of skeletons share one.
#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "engine/skeleton/rig_animation.h"

namespace engine {

// A picture on a bone, from an unrotated rectangle of one of the rig's own pages. A region shows all of the rectangle,
// and a mesh the part within its convex outline.
struct Attachment {
  size_t page = 0;
  std::shared_ptr<Texture> texture;  // that page
  PixelRect rect;                    // counted from the page's bottom left
  std::vector<Vec2> vertices;        // around the bone; a region's go anticlockwise from the bottom left
  std::vector<Vec2> uvs;
  std::vector<uint16_t> triangles;
};

class Rig {
 public:
  struct Bone {
    std::string name;
    std::optional<size_t> parent;  // always an earlier one
    Vec2 position{0};              // at rest, from its parent
  };
  // One of the things that a slot can show.
  struct Choice {
    std::string name;
    std::vector<int> bySkin;  // an index of `attachments`, or RigPose::kNothing
  };
  struct Slot {
    // "none" is always there, if only as RigPose::kNothing.
    std::optional<int> FindChoice(std::string_view choice) const;

    std::string name;
    size_t bone = 0;
    std::vector<Choice> choices;  // the first shows at rest
  };

  // The entries "name.rig" and "name.motions", and the textures "name.rig#0" and so on.
  static std::shared_ptr<Rig> Load(Package& package, std::string_view name);
  // Without textures or animations.
  Rig(std::string name, const Value& layout);
  void ReadMotions(const Value& motions);

  std::optional<size_t> FindBone(std::string_view bone) const;
  std::optional<size_t> FindSlot(std::string_view slot) const;
  // The slot that an "attachment" track of this name means: a bone's name stands for its slot with alternatives.
  std::optional<size_t> FindSwitchedSlot(std::string_view part) const;
  std::optional<size_t> FindSkin(std::string_view skin) const;
  const RigAnimation* FindAnimation(std::string_view animation) const;

  std::string name;
  float designPerUnit = 100;
  float fade = 0;  // seconds in which one animation of a track gives way to the next
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Attachment> attachments;
  std::vector<std::string> skins;  // "default" alone when the drawing names none
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<RigAnimation> animations;
};

}  // namespace engine
