// Turns drags, taps, pinches and the zoom buttons into camera commands. Its node carries the Gestures.
#pragma once

#include <vector>

#include "atlas/names.h"
#include "engine/core/task.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"

namespace Atlas {

class MapController : public Component {
 public:
  enum class State { None, Drag, Touch };

  static void Describe(Type<MapController>& type);

  Gestures& GestureInput() const { return Require<Gestures>(); }
  // Switches off at once, or on after the delay (at the earliest in the next frame). It replaces a pending switch.
  void GestureInputEnable(bool enable, float delay = 0);
  void PressZoomPlus();
  void PressZoomMinus();

  static inline Ref<MapController> Instance;
  static inline State TouchState = State::None;
  // While it is set the camera is on its way there, and catches nothing that it passes.
  static inline bool PrimaryTargetSet = false;
  static inline Vec3 PrimaryTarget{0};
  static inline TaskHandle GestureInputEnablerRoutine;

  Ref<Camera> MainCamera;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _listening.clear(); }

 private:
  void OnDragStart(const Gesture& gesture);
  void OnDrag(const Gesture& gesture);
  static void OnDragEnd(const Gesture& gesture);
  static void OnTap(const Gesture& gesture);
  static void OnPinch(float spread);
  static void Approach(const Node& picked);

  Vec2 _initTouchPos{0};
  Vec3 _initCamPos{0};
  std::vector<Connection> _listening;
};

}  // namespace Atlas
