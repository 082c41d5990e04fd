/*
 * Takes a drawing's element tree apart in one recursive walk. A group that counts as a bone gets
 * an entry of its own, and what is drawn beneath it lands in slots that refer to the bone by
 * index. Slots keep the order in which the walk meets them. Names that the drawing leaves out are
 * filled in after the walk, and the skins are collected last. The result holds raw pointers to
 * elements, so the drawing must outlive it.
 */
#include "bake/rig/rig_parts.h"

#include <sstream>

namespace bake {
namespace {

bool IsBone(const Element& element) { return element.tag == "g" && element.Has("id") && element.Has("data-pivot"); }

bool IsAlternative(const Element& element) { return element.Has("data-attachment"); }

bool HoldsBones(const Element& element) { return IsBone(element) || std::ranges::any_of(element.children, HoldsBones); }

// False means that the element can go into a slot whole; true means that the walk has to look
// inside it or treat it separately.
bool HoldsParts(const Element& element) {
  return IsBone(element) || IsAlternative(element) || element.Has("data-slot") || element.Has("data-page") ||
         std::ranges::any_of(element.children, HoldsParts);
}

// Names are split at whitespace and kept in the order first met: "a b" followed by "b c" gives a,
// b, c.
void CollectSkins(const Element& element, std::vector<std::string>& skins) {
  std::istringstream names(element.Get("data-skin"));
  for (std::string name; names >> name;) {
    if (std::ranges::count(skins, name) == 0) skins.push_back(name);
  }
  for (const Element& child : element.children) CollectSkins(child, skins);
}

// Its sign tells on which side of the outline's edge the point is.
float SideOf(std::span<const engine::Vec2> outline, size_t edge, engine::Vec2 point) {
  // The last edge runs back to the first corner. For an edge from (0,0) to (1,0), the point (0,1)
  // gives 1 and (0,-1) gives -1; a point in line with the edge gives 0.
  return glm::determinant(glm::mat2(outline[(edge + 1) % outline.size()] - outline[edge], point - outline[edge]));
}

bool IsConvex(std::span<const engine::Vec2> outline) {
  for (size_t i = 0; i < outline.size(); ++i) {
    // A corner outside some edge means a dent or a crossing. The second test also refuses three
    // successive corners in one line, and repeated corners.
    if (!Encloses(outline, outline[i]) || SideOf(outline, i, outline[(i + 2) % outline.size()]) == 0) return false;
  }
  return true;
}

class Splitter {
 public:
  explicit Splitter(const Drawing& drawing) : _drawing(drawing) {}

  RigParts Split() {
    // Index 0 must exist before the walk, because elements outside any bone are attached to it.
    _parts.bones.push_back({"(origin)", "", _drawing.Pivot(), {0, 0}});
    Walk(_drawing.root, 0, 0);
    NameSlots();
    CollectSkins(_drawing.root, _parts.skins);
    if (_parts.skins.empty()) _parts.skins = {"default"};
    // This empties the splitter, so Split works once per object.
    return std::move(_parts);
  }

 private:
  // Neighbouring plain elements share one slot, while the alternatives of a group share a single
  // slot placed where the first of them stands. Both are remembered by index, since adding slots
  // may move the vector's contents.
  void Walk(const Element& group, size_t bone, int page) {
    page = PageOf(group, page);
    std::optional<size_t> run, alternatives;
    for (const Element& child : group.children) {
      if (!child.IsDrawn()) continue;
      if (!HoldsParts(child)) {
        if (!run) run = AddSlot({.bone = bone, .page = page, .choices = {{"default"}}});
        _parts.slots[*run].choices[0].elements.push_back(&child);
        continue;
      }
      // Ends the run, so that plain elements after a bone or slot get a new slot behind it. Path,
      // path, bone, path gives one slot for the first two, then the bone's own, then another for
      // the last.
      run.reset();
      // HoldsBones counts the child itself too, so a transform on the bone's own group is refused
      // as well.
      if (child.Has("transform") && HoldsBones(child)) _drawing.Refuse(child, "a bone cannot be under a transform");
      if (IsBone(child)) {
        const size_t inner = AddBone(child, bone);
        child.Has("data-slot") ? AddNamedSlot(child, inner, page) : Walk(child, inner, page);
      } else if (IsAlternative(child)) {
        if (!alternatives) alternatives = AddSlot({.bone = bone, .page = page});
        AddAlternative(_parts.slots[*alternatives], child);
      } else {
        child.Has("data-slot") ? AddNamedSlot(child, bone, page) : Walk(child, bone, page);
      }
    }
  }

  int PageOf(const Element& element, int inherited) const {
    return static_cast<int>(_drawing.Number(element, "data-page", static_cast<float>(inherited)));
  }

  size_t AddBone(const Element& group, size_t parent) {
    const std::string& name = group.Get("id");
    // Names must be unique because a bone refers to its parent by name.
    if (std::ranges::count(_parts.bones, name, &RigParts::Bone::name) > 0) {
      _drawing.Refuse(group, fmt::format("there are two bones \"{}\"", name));
    }
    const engine::Vec2 pivot = _drawing.Point(group, "data-pivot", {0, 0});
    // A pivot of (120, 40) under a parent at (100, 50) gives an offset of (20, -10). Parents are
    // added before the walk goes into them, so they precede their children in the list.
    _parts.bones.push_back({name, _parts.bones[parent].name, pivot, pivot - _parts.bones[parent].pivot});
    return _parts.bones.size() - 1;
  }

  size_t AddSlot(RigParts::Slot slot) {
    _parts.slots.push_back(std::move(slot));
    return _parts.slots.size() - 1;
  }

  void RefuseInnerBones(const Element& group) const {
    // Looks at the children only, so one group may be both a bone and a slot.
    if (std::ranges::any_of(group.children, HoldsBones)) _drawing.Refuse(group, "a slot cannot hold a bone");
  }

  // One name may be written several times, for several skins.
  void AddAlternative(RigParts::Slot& slot, const Element& group) const {
    RefuseInnerBones(group);
    const std::string& name = group.Get("data-attachment");
    auto choice = std::ranges::find(slot.choices, name, &RigParts::Choice::name);
    if (choice == slot.choices.end()) choice = slot.choices.insert(choice, {name});
    choice->elements.push_back(&group);
  }

  void AddNamedSlot(const Element& group, size_t bone, int page) {
    RefuseInnerBones(group);
    RigParts::Slot slot{group.Get("data-slot"), bone, PageOf(group, page)};
    slot.mesh = MeshOf(group);
    if (IsTaken(slot.name)) _drawing.Refuse(group, fmt::format("there are two slots \"{}\"", slot.name));
    for (const Element& child : group.children) {
      if (IsAlternative(child)) AddAlternative(slot, child);
    }
    if (slot.choices.empty()) slot.choices.push_back({"default"});
    // The choices must be complete before this loop, because each of them receives every plain
    // child.
    for (const Element& child : group.children) {
      if (!child.IsDrawn() || IsAlternative(child)) continue;
      for (auto& choice : slot.choices) choice.elements.push_back(&child);
    }
    AddSlot(std::move(slot));
  }

  std::vector<engine::Vec2> MeshOf(const Element& group) const {
    if (!group.Has("data-mesh")) return {};
    const auto numbers = _drawing.Numbers(group, "data-mesh");
    std::vector<engine::Vec2> outline;
    // Takes the numbers in pairs: "0 0 10 0 10 10" gives three corners. An odd one left over is
    // skipped here and refused below.
    for (size_t i = 1; i < numbers.size(); i += 2) outline.emplace_back(numbers[i - 1], numbers[i]);
    if (numbers.size() % 2 != 0 || outline.size() < 3 || !IsConvex(outline)) {
      _drawing.Refuse(group, "a mesh is the corners of a convex outline");
    }
    return outline;
  }

  bool IsTaken(const std::string& name) const { return std::ranges::count(_parts.slots, name, &RigParts::Slot::name); }

  // Last, so that the names which the drawing gives are all known.
  void NameSlots() {
    for (RigParts::Slot& slot : _parts.slots) {
      const std::string& bone = _parts.bones[slot.bone].name;
      // The first unnamed slot of a bone "arm" becomes "arm", the next "arm#2", passing over names
      // already in use. Names are written in place, so IsTaken sees those given a moment ago.
      for (int count = 1; slot.name.empty(); ++count) {
        const std::string name = count == 1 ? bone : fmt::format("{}#{}", bone, count);
        if (!IsTaken(name)) slot.name = name;
      }
    }
  }

  const Drawing& _drawing;
  RigParts _parts;
};

}  // namespace

bool Encloses(std::span<const engine::Vec2> outline, engine::Vec2 point) {
  bool left = false, right = false;
  // Only a point with some edges to its left and others to its right is outside. A side of 0
  // counts for neither, which lets in points on the edge.
  for (size_t edge = 0; edge < outline.size(); ++edge) {
    const float side = SideOf(outline, edge, point);
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

RigParts RigParts::Of(const Drawing& drawing) { return Splitter(drawing).Split(); }

}  // namespace bake
