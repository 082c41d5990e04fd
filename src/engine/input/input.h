// This frame's touches, keys and wheel, taken from the platform's queue. Positions are pixels from the bottom left.
#pragma once

#include <set>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/platform.h"

namespace engine {

enum class FingerPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger is seen in one phase a frame, so even the quickest tap has a frame for its start and one for its end.
struct Finger {
  bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Canceled; }

  int id = 0;  // the mouse is finger 0, while its button is held
  FingerPhase phase = FingerPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};        // since the previous frame
  float deltaTime = 0;  // since its previous change
};

class Input : public Service {
 public:
  // In the order they came down, those lifted in this frame included.
  const std::vector<Finger>& Fingers() const { return _fingers; }

  // The pointer is the finger that came down when no other was. Its position outlasts it, and follows a free mouse.
  Vec2 PointerPosition() const { return _pointerPosition; }
  bool PointerWentDown() const;
  bool IsPointerDown() const;
  bool PointerWentUp() const;

  // For observers. Whoever acts on the back key listens through back_key.h.
  bool KeyWentDown(Key key) const { return _pressedKeys.contains(key); }

  // The wheel's notches in this frame, which stand in for two fingers: positive spreads them, or turns anticlockwise.
  float WheelPinch() const { return _wheelPinch; }
  float WheelTwist() const { return _wheelTwist; }

  // A desktop is never tilted: both give the pose of a device held upright.
  Vec3 Gravity() const { return gyroscopeEnabled ? kUpright : Vec3(0); }
  Vec3 Acceleration() const { return kUpright; }

  void OnPhase(Phase phase) override;
  // Cancels the touches, whose ends a paused app would never hear of.
  void OnPause(bool paused) override;

  bool gyroscopeEnabled = false;

 private:
  static constexpr Vec3 kUpright{0, -1, 0};

  const Finger* Pointer() const;
  void BeginFrame();
  // Gives false for an event that has to wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyToFinger(const InputEvent& event);

  std::vector<InputEvent> _waiting;
  std::vector<Finger> _fingers;
  std::optional<int> _pointerId;
  Vec2 _pointerPosition{0};
  std::set<Key> _pressedKeys;
  float _wheelPinch = 0;
  float _wheelTwist = 0;
};

// How far a finger may slip, in pixels, and still tap. Generous, because small hands are unsteady.
float DragThreshold();

}  // namespace engine
