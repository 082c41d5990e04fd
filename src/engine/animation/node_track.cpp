/*
 * Turns a clip's channels into tracks, each pairing a property of the pose with a curve. Read
 * picks the property by the channel's name, adds it to the NodePose and reads the keys in the form
 * that suits it, smooth for numbers and stepped for flags and choices. Values without numbers are
 * kept as spare objects, and the curve holds their index. Sample evaluates the curve, relates it
 * to the property's rest where the meaning asks for that, and hands it to Mix.
 */
#include "engine/animation/node_track.h"

#include <fmt/format.h>

#include "engine/core/codec.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

using Meaning = NodeTrack::Meaning;
using Property = NodePose::Property;
using Tracks = std::vector<NodeTrack>;

// Setting one axis reads the whole vector again and changes a single number, so the other axes
// keep what they have. The functions hold a plain reference to the owner, which is why NodePose
// tests its Ref before it calls them.
template <class Owner, class Get, class Set>
Property AxisOf(Owner& owner, std::string_view name, int axis, Get get, Set set) {
  const auto change = [=, &owner](float value) {
    auto vector = std::invoke(get, owner);
    vector[axis] = value;
    std::invoke(set, owner, vector);
  };
  return {owner, fmt::format("{}{}", name, axis), [=, &owner] { return std::invoke(get, owner)[axis]; }, change};
}

// Layout decides the position of an interface node, so what moves there is its distance from its anchor.
Property Position(Node& node, int axis) {
  const auto rect = axis < 2 ? node.Get<UiRect>() : nullptr;
  return rect ? AxisOf(*rect, "position", axis, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition)
              : AxisOf(node, "position", axis, &Node::LocalPosition, &Node::SetLocalPosition);
}

Property Angle(Node& node, int axis) {
  return AxisOf(
      node, "angle", axis, [](Node& owner) { return ToEuler(owner.LocalRotation()); },
      [](Node& owner, Vec3 angles) { owner.SetLocalRotation(FromEuler(angles)); });
}

Property Scale(Node& node, int axis) { return AxisOf(node, "scale", axis, &Node::LocalScale, &Node::SetLocalScale); }

struct Placing {
  std::string_view channel;
  Property (*property)(Node&, int axis);
  int axis;
  Meaning meaning;
};

// "scale" stands twice to drive x and y from the same keys, and leaves z alone. "scaleX" yields
// the same property as the first of the two, so Add gives both one entry.
constexpr Placing kPlacings[] = {
    {"x", Position, 0, Meaning::Offset},    {"y", Position, 1, Meaning::Offset},
    {"z", Position, 2, Meaning::Offset},    {"rotateX", Angle, 0, Meaning::Offset},
    {"rotateY", Angle, 1, Meaning::Offset}, {"rotate", Angle, 2, Meaning::Offset},
    {"scale", Scale, 0, Meaning::Factor},   {"scale", Scale, 1, Meaning::Factor},
    {"scaleX", Scale, 0, Meaning::Factor},  {"scaleY", Scale, 1, Meaning::Factor},
};

template <class Owner>
Property Flag(Owner& owner, bool (Owner::*get)() const, void (Owner::*set)(bool)) {
  // The fixed name is enough for Add to tell flags apart, because "active" belongs to the node and
  // "enabled" to a component, which are different owners.
  return {owner, "flag", [=, &owner] { return (owner.*get)() ? 1.f : 0.f; },
          [=, &owner](float value) { (owner.*set)(value != 0); }, false};
}

Property NumberOf(Component& component, const FieldInfo& field, int axis) {
  Property property = AxisOf(
      component, field.name, axis,
      [&field](Component& owner) { return field.kind->getNumbers(field.locate(SelfOf(owner))); },
      [&field](Component& owner, Vec4 numbers) {
        field.kind->setNumbers(field.locate(SelfOf(owner)), numbers);
        if (field.changed) field.changed(SelfOf(owner));
      });
  property.blends = field.kind->type != typeid(bool);
  return property;
}

// Its first choice is the field's present value.
Property ChoiceOf(Component& component, const FieldInfo& field) {
  const auto copy = [&field](Object& from, Object& to) {
    field.kind->copy(field.locate(SelfOf(from)), field.locate(SelfOf(to)), {});
  };
  const auto choices = std::make_shared<std::vector<std::unique_ptr<Object>>>();
  // Index 0 is the rest that the pose can go back to.
  copy(component, *choices->emplace_back(TypeOf(component)->create()));
  const auto chosen = std::make_shared<float>(0);
  const auto choose = [=, &component, &field](float choice) {
    // Apply sets a driven property each time; the copy and the `changed` call are needed only when
    // the index is a new one.
    if (std::exchange(*chosen, choice) == choice) return;
    copy(*choices->at(std::lround(choice)), component);
    if (field.changed) field.changed(SelfOf(component));
  };
  // Not blended, since a mean of two indices would pick an unrelated object.
  return {component, field.name, [chosen] { return *chosen; }, choose, false, choices};
}

class TrackReader {
 public:
  TrackReader(Node& node, const Value& keys, const ClipTiming& timing, NodePose& pose, Reader& reader)
      : _node(node), _keys(keys), _timing(timing), _pose(pose), _reader(reader) {}

  Tracks Read(const std::string& channel) {
    if (channel == "active") return OfFlag(Flag(_node, &Node::IsActiveSelf, &Node::SetActive));
    if (channel == "alpha") return OfAlpha();
    if (channel.find('.') != channel.npos) return OfField(channel);
    Tracks tracks;
    // Runs through the whole table, as one channel may have several rows.
    for (const auto& [name, property, axis, meaning] : kPlacings) {
      if (name != channel) continue;
      // The value that changes nothing: rest + 0, or rest * 1.
      const float neutral = meaning == Meaning::Factor ? 1 : 0;
      tracks.push_back({_pose.Add(property(_node, axis)), ReadSmoothKeys(_keys, _timing, neutral), meaning});
    }
    if (tracks.empty()) throw ContentError(_keys, fmt::format("there is no channel \"{}\"", channel));
    return tracks;
  }

 private:
  Tracks OfFlag(Property property) {
    const auto flag = [](const Value& key) { return key.AsBool() ? 1.f : 0.f; };
    return {{_pose.Add(std::move(property)), ReadSteppedKeys(_keys, _timing, flag)}};
  }

  Tracks OfAlpha() {
    // The names are the outer loop, so an `alpha` on a later component is preferred to a `color`
    // on an earlier one.
    for (const auto& [name, axis] : {std::pair("alpha", 0), {"color", 3}}) {
      for (const auto& component : _node.Components()) {
        const TypeInfo* type = TypeOf(*component);
        if (const FieldInfo* field = type ? type->FindField(name) : nullptr) {
          return {{_pose.Add(NumberOf(*component, *field, axis)), ReadSmoothKeys(_keys, _timing, 1)}};
        }
      }
    }
    throw ContentError(_keys, fmt::format("nothing on \"{}\" has an alpha or a color", _node.Path()));
  }

  Component& ComponentNamed(std::string_view name) const {
    for (const auto& component : _node.Components()) {
      if (const TypeInfo* type = TypeOf(*component); type && type->name == name) return *component;
    }
    throw ContentError(_keys, fmt::format("\"{}\" has no {}", _node.Path(), name));
  }

  // "Type.field", or "Type.field.x" for one of its numbers.
  Tracks OfField(std::string_view channel) {
    Component& component = ComponentNamed(channel.substr(0, channel.find('.')));
    std::string_view name = channel.substr(channel.find('.') + 1);
    if (name == "enabled") return OfFlag(Flag(component, &Component::IsEnabled, &Component::SetEnabled));

    std::optional<size_t> axis;
    if (name.size() > 2 && name.end()[-2] == '.') {
      // The letters stand in pairs, one pair for each axis: 'b' is at 5, and 5 / 2 is axis 2. An
      // unknown letter gives npos / 2, which the range check below turns away.
      axis = std::string_view("xrygzbwa").find(name.back()) / 2;
      name.remove_suffix(2);
    }
    const FieldInfo* field = TypeOf(component)->FindField(name);
    if (!field || (axis && std::cmp_greater_equal(*axis, field->kind->numbers))) {
      throw ContentError(_keys, fmt::format("there is no field \"{}\"", channel));
    }
    if (field->kind->type == typeid(bool)) return OfFlag(NumberOf(component, *field, 0));
    if (field->kind->numbers == 0) return OfChoices(component, *field);
    if (!axis) return OfNumbers(component, *field);
    return {{_pose.Add(NumberOf(component, *field, static_cast<int>(*axis))), ReadSmoothKeys(_keys, _timing, 0)}};
  }

  // A key read as the field would read it, into a spare object of the component's type.
  std::unique_ptr<Object> Holding(const Value& key, Component& component, const FieldInfo& field) {
    // The spare object keeps the component itself untouched while keys are read.
    auto holder = TypeOf(component)->create();
    field.kind->read(key, field.locate(SelfOf(*holder)), _reader);
    return holder;
  }

  Tracks OfNumbers(Component& component, const FieldInfo& field) {
    Tracks tracks;
    for (int axis = 0; axis < field.kind->numbers; ++axis) {
      // The keys are read once for each axis, and each pass takes its one number from the whole
      // value.
      const auto number = [&](const Value& key) {
        return field.kind->getNumbers(field.locate(SelfOf(*Holding(key, component, field))))[axis];
      };
      tracks.push_back({_pose.Add(NumberOf(component, field, axis)), ReadSmoothKeys(_keys, _timing, 0, number)});
    }
    return tracks;
  }

  Tracks OfChoices(Component& component, const FieldInfo& field) {
    // If another clip already drives this field, Add returns the earlier property and its choices
    // are extended: after two keys at 1 and 2, the next clip's begin at 3.
    const size_t property = _pose.Add(ChoiceOf(component, field));
    auto& choices = *_pose.At(property).choices;
    const auto choice = [&](const Value& key) {
      choices.push_back(Holding(key, component, field));
      return static_cast<float>(choices.size() - 1);
    };
    return {{property, ReadSteppedKeys(_keys, _timing, choice)}};
  }

  Node& _node;
  const Value& _keys;
  const ClipTiming& _timing;
  NodePose& _pose;
  Reader& _reader;
};

}  // namespace

// Checks the form alone; whether the type or field exists shows in Read.
bool NodeTrack::IsChannel(std::string_view name) {
  return name == "active" || name == "alpha" || std::ranges::count(kPlacings, name, &Placing::channel) > 0 ||
         (!name.starts_with('.') && name.find('.') != name.npos);
}

Tracks NodeTrack::Read(Node& node, const std::string& channel, const Value& keys, const ClipTiming& timing,
                       NodePose& pose, Reader& reader) {
  return TrackReader(node, keys, timing, pose, reader).Read(channel);
}

void NodeTrack::Sample(NodePose& pose, float time, float weight) const {
  // Before its first key a flag or choice is left undriven by this track, so what lies below can
  // show.
  if (!pose.At(property).blends && time < curve.keys.front().time) return;
  float value = curve.Evaluate(time);
  // An offset of 0.5 on a rest of 3 gives 3.5; a factor of 1.5 on a rest of 2 gives 3.
  if (meaning == Meaning::Offset) value += pose.Rest(property);
  if (meaning == Meaning::Factor) value *= pose.Rest(property);
  pose.Mix(property, value, weight);
}

}  // namespace engine
