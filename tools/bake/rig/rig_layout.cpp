/*
 * Cuts a rig's drawing into pictures, packs them on pages and writes the document that ties them
 * to bones and slots. Make goes through the slots first: CutChoice cuts a choice as each skin
 * shows it, and Keep stores the picture in _pictures and returns its index. Place then packs the
 * pictures and describes them in that same order, so the indices already written into the slots
 * point at the right attachments. Lengths are in drawing units with y downward until InWorld
 * converts them.
 */
#include "bake/rig/rig_layout.h"

#include "bake/art/page_packer.h"
#include "bake/rig/rig_parts.h"
#include "engine/core/codec.h"
#include "engine/skeleton/rig_animation.h"

namespace bake {
using namespace engine;
namespace {

constexpr int kPadding = 4;

Value Write(Vec2 point) { return Codec<Vec2>::Write(point); }
// Four numbers: the lower corner, then the size.
Value Write(const Rect& rect) { return Codec<Vec4>::Write(Vec4(rect.Min(), rect.Size())); }

class LayoutMaker {
 public:
  explicit LayoutMaker(const Drawing& drawing) : _drawing(drawing), _parts(RigParts::Of(drawing)) {}

  RigLayout Make() {
    Value bones = Value::Map(), slots = Value::Map();
    for (const auto& bone : _parts.bones) {
      bones.Set(bone.name, Value::Map({{"parent", bone.parent}, {"position", Write(InWorld(bone.fromParent))}}));
    }
    for (const auto& slot : _parts.slots) {
      Value choices = Value::Map();
      for (const auto& choice : slot.choices) choices.Set(choice.name, CutChoice(slot, choice));
      slots.Set(slot.name, Value::Map({{"bone", _parts.bones[slot.bone].name}, {"choices", std::move(choices)}}));
    }
    RigLayout layout;
    // Fills layout.pages, whose sizes are read next.
    Value attachments = Place(layout.pages);
    Value pages = Value::List();
    for (const Image& page : layout.pages) pages.Add(Write(page.Size()));
    layout.document = Value::Map({{"designPerUnit", Value::Number(_drawing.UnitsPerWorldUnit())},
                                  {"skins", Codec<std::vector<std::string>>::Write(_parts.skins)},
                                  {"pages", std::move(pages)},
                                  {"attachments", std::move(attachments)},
                                  {"bones", std::move(bones)},
                                  {"slots", std::move(slots)}});
    return layout;
  }

 private:
  struct Picture {
    const RigParts::Slot* slot;
    Cutout cutout;
  };

  // Converts an offset, not a position, so callers subtract the origin first. At 50 drawing units
  // to a world unit, (100, 25) becomes (2, -0.5).
  Vec2 InWorld(Vec2 offset) const { return Vec2(offset.x, -offset.y) / _drawing.UnitsPerWorldUnit(); }

  // For each skin, the index of its picture.
  Value CutChoice(const RigParts::Slot& slot, const RigParts::Choice& choice) {
    const Drawing part = _drawing.Only(choice.elements);
    // Skins that leave the part unchanged give the same markup, so it is cut once. With three
    // skins of which the last alone differs, the result may be 4, 4, 5.
    std::map<std::string, int> byMarkup;
    std::vector<int> bySkin;
    for (const std::string& skin : _parts.skins) {
      const Drawing dressed = part.AtRest(skin);
      const auto [entry, isNew] = byMarkup.try_emplace(dressed.root.ToXml());
      if (isNew) entry->second = Keep(slot, dressed.Cut(_drawing.Scale()));
      bySkin.push_back(entry->second);
    }
    return Codec<std::vector<int>>::Write(bySkin);
  }

  int Keep(const RigParts::Slot& slot, Cutout cutout) {
    // A skin may show nothing for this choice; it gets a marker in place of an index.
    if (cutout.image.Pixels().empty()) return RigPose::kNothing;
    // A clear pixel all round keeps the edges smooth when the bone turns.
    int pixels = 1;
    for (const Vec2 corner : slot.mesh) {  // which must not reach a neighbour on the page
      // How far the mesh corner lies outside the cut box, in pixels; negative where it lies
      // inside. At a scale of 2, a corner 3 units outside asks for 6 pixels.
      const Vec2 beyond = glm::max(cutout.box.Min() - corner, corner - cutout.box.Max()) * _drawing.Scale();
      pixels = std::max(pixels, static_cast<int>(std::ceil(std::max(beyond.x, beyond.y))));
    }
    // Back from whole pixels to units, so that the image and its box grow by the same amount and
    // the picture does not shift.
    const float margin = static_cast<float>(pixels) / _drawing.Scale();
    cutout = {cutout.image.Cropped(PixelRect::Of(cutout.image.Size()).Grown(pixels)),
              Box::Between(cutout.box.Min() - margin, cutout.box.Max() + margin)};
    // Equal pictures are shared within a slot but not between slots, because Describe also uses
    // the slot's bone and mesh, and Place its page. Slots are compared by address, so they must be
    // passed by reference from _parts.
    auto same = std::ranges::find_if(_pictures, [&](const Picture& other) {
      return other.slot == &slot && other.cutout.box == cutout.box && other.cutout.image == cutout.image;
    });
    // Inserting may move the vector's storage, so the iterator is replaced before the index is
    // taken from it.
    if (same == _pictures.end()) same = _pictures.insert(same, {&slot, std::move(cutout)});
    return static_cast<int>(same - _pictures.begin());
  }

  Value Place(std::vector<Image>& pages) const {
    // Zero, when the drawing sets no page size, leaves the packer's default and lets a group
    // spread over several pages.
    const int side = static_cast<int>(_drawing.Number(_drawing.root, "data-page-size", 0));
    PackOptions options{.padding = kPadding, .extrude = false, .wholePages = side > 0};
    if (side > 0) options.pageSize = side;

    // Each page number of the slots is packed separately, in rising order, so slots of different
    // numbers never share a page.
    std::map<int, std::vector<size_t>> groups;
    for (size_t i = 0; i < _pictures.size(); ++i) groups[_pictures[i].slot->page].push_back(i);
    std::vector<Value> attachments(_pictures.size());
    for (const auto& [page, members] : groups) {
      std::vector<Image> images;
      for (const size_t member : members) images.push_back(_pictures[member].cutout.image);
      Packing packing = Pack(images, options);
      // Saved paint belongs to one page, so slots that were meant to share one must not be parted silently.
      if (packing.pages.size() > 1 && side > 0) {
        _drawing.Refuse(_drawing.root, fmt::format("the slots of page {} do not fit in {} pixels square", page, side));
      }
      for (size_t i = 0; i < members.size(); ++i) {
        const auto& place = packing.places[i];
        // Page numbers from the packer start at 0 for each group. With two pages already placed,
        // its page 0 is page 2, which holds only because the group's pages are appended after this
        // loop.
        attachments[members[i]] = Describe(_pictures[members[i]], pages.size() + place.page, place.rect);
      }
      std::ranges::move(packing.pages, std::back_inserter(pages));
    }
    return Value::List(std::move(attachments));
  }

  Value Describe(const Picture& picture, size_t page, const PixelRect& rect) const {
    const Box& box = picture.cutout.box;
    const Vec2 pivot = _parts.bones[picture.slot->bone].pivot;
    // With y downward, the bottom edge is y plus height. For 100 units to a world unit, pivot
    // (200, 300) and a 100 by 150 box at (150, 100), the offset (-50, -50) becomes (-0.5, 0.5),
    // and the area reaches up to (0.5, 2).
    const Vec2 bottomLeft = InWorld(Vec2(box.x, box.y + box.height) - pivot);
    Value attachment = Value::Map(
        {{"page", Value::Number(static_cast<double>(page))},
         {"rect", Write(rect.ToRect())},
         {"area", Write(Rect::Between(bottomLeft, bottomLeft + box.Size() / _drawing.UnitsPerWorldUnit()))}});
    Value mesh = Value::List();
    for (const Vec2 corner : picture.slot->mesh) mesh.Add(Write(InWorld(corner - pivot)));
    if (!mesh.Items().empty()) attachment.Set("mesh", std::move(mesh));
    return attachment;
  }

  // The maker borrows the drawing, which must outlive it.
  const Drawing& _drawing;
  const RigParts _parts;
  std::vector<Picture> _pictures;
};

}  // namespace

RigLayout RigLayout::Of(const Drawing& drawing) { return LayoutMaker(drawing).Make(); }

}  // namespace bake
