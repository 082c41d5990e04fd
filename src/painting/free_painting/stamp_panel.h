// The strip of unlocked stamps, and every gesture with them. An icon dragged up out of the strip turns into its stamp,
// and back again over the strip; a stamp on the picture is picked up by holding it. Exactly one of the two shows at a
// time. The strip is on an overlay canvas, so an icon's world position is in screen pixels.
#pragma once

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "painting/free_painting/stamp.h"
#include "painting/free_painting/stamp_row.h"

namespace Tintwork {

class StampPanel : public Component {
 public:
  static constexpr float DELTA_TOUCH = 5;  // pixels, before a touch on a long strip counts as a scroll or a drag
  static constexpr int MIN_STAMP_SORTING_ORDER = 1;

  static void Describe(Type<StampPanel>& type);

  bool HasActiveStamps() const { return !_stamps.empty(); }
  // Goes up whenever a stamp may have been put on the picture, moved or taken off it.
  int Changes() const { return _changes; }
  Ref<Stamp> SelectedStamp() const { return _selectedStamp; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // What the present touch does.
  enum class Movement { None, Ignored, Undecided, Scrolling, DraggingIcon, HoldingStamp, ControllingStamp };

  void SetStamps(const std::vector<StampDesc>& stamps);
  void Select(Stamp& stamp);

  void Press(Vec2 touch);
  void Decide(Vec2 touch);
  void Hold();
  void Release();

  void DragIcon(Vec2 delta);
  void TurnIntoStamp();
  void ControlStamp(const std::vector<Finger>& fingers);
  void PinchAndTwist(const Finger& first, const Finger& second);
  void TurnIntoIcon();

  void PlaceStamp(Vec2 delta, bool release);
  void RaiseSelectedStamp();
  Vec2 ToWorld(Vec2 screenPoint) const { return _camera->ScreenToPlane(screenPoint); }

  double _stampActivationDelay = 0.5;
  float _minSclalingDistance = 0.1f;  // in world units a frame
  float _scaleSensitivity = 0.01f;
  float _rotationSensitivity = 1;
  Ref<UiRect> _content;
  Ref<UiRect> _viewport;
  Ref<UiRect> _image;  // the shelf behind the icons
  Ref<StampView> _stampViewTemplate;
  Ref<UiRect> _targetImage;
  Ref<Node> _stampsRoot;

  Ref<Camera> _camera;
  std::optional<StampRow> _row;
  std::vector<Ref<StampView>> _stampViews;
  std::vector<Ref<Stamp>> _inactiveStamps;
  std::vector<Ref<Stamp>> _stamps;  // on the picture, the lowest first
  Ref<StampView> _selectedStampView;
  Ref<Stamp> _selectedStamp;

  Movement _movement = Movement::None;
  int _finger = 0;
  Vec2 _firstTouch{0};
  Vec2 _previousTouch{0};
  double _startTouchOnImage = 0;
  int _changes = 0;
};

}  // namespace Tintwork
