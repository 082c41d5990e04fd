// Decor that answers a tap on a collider of the layer "TapableObject", on or below its node.
#pragma once

#include <string>

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class ITapable {
 public:
  virtual ~ITapable() = default;

  virtual void DoAction() = 0;

  std::string ItemName;  // for the statistics
};

class TapableObject : public SceneObject, public ITapable {
 public:
  static void Describe(Type<TapableObject>& type);

  void DoAction() override;
};

}  // namespace Vyx::Puzzle
