// Things that happen at a set moment of an animator state, and end when that state is left.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

class IAnimationEvent {
 public:
  virtual ~IAnimationEvent() = default;

  virtual void Enter() = 0;
  virtual void Execute() = 0;
  virtual void Leave() = 0;

  std::string AnimationName;  // the state's full path
  float TimeToPlay = 1;       // normalized; a negative one means every step
};

class SoundAnimationEvent : public IAnimationEvent {
 public:
  void Enter() override {}
  void Execute() override;
  void Leave() override { StopSound(); }
  void StopSound() const;

  std::string Sound = "None";  // the name of a value of the game's Sound enumeration, and so of a sound group
  Ref<Node> TargetObject;
};

struct AnimationStateInfo {
  int NTimeToFrame(float t) const { return static_cast<int>(static_cast<float>(FrameCount) * t); }
  float FrameToNTime(int frame) const { return static_cast<float>(frame) / static_cast<float>(FrameCount); }

  std::string Name;
  int FrameCount = 0;
};

}  // namespace Vyx::Toolkit
