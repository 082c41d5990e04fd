// The properties of nodes and components that one player's clips drive, each seen as a number, and their blending.
// A property's rest is the value that it had at first, or that anyone else gave it since.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class NodePose {
 public:
  struct Property {
    Ref<Object> owner;
    std::string name;
    std::function<float()> get;
    std::function<void(float)> set;
    bool blends = true;  // otherwise the clip with at least half the weight decides
    // For a field that is no number: objects of the owner's type that hold its values, which the number picks from.
    std::shared_ptr<std::vector<std::unique_ptr<Object>>> choices;
  };

  // Gives its index; that of the earlier one when the owner has one of this name already.
  size_t Add(Property property);
  const Property& At(size_t index) const { return _entries[index].property; }
  float Rest(size_t index) const { return _entries[index].rest; }

  // Makes the present values of this owner's properties their rest.
  void Settle(const Object& owner);

  // With `keep`, what no clip drives stays as it was left; otherwise it goes back to rest.
  void Begin(bool keep);
  // The weights within one layer add up to 1 at most; the remainder shows the layers below.
  void Mix(size_t index, float value, float weight);
  void EndLayer();
  void Apply();

 private:
  struct Entry {
    Property property;
    std::optional<float> seen;  // as it was left
    float rest = 0;
    float below = 0;
    float value = 0;
    bool driven = false;
    bool wasDriven = false;
  };

  std::vector<Entry> _entries;
};

}  // namespace engine
