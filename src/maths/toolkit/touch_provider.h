// This frame's touches as plain records, from the touch screen or from the mouse.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "maths/toolkit/names.h"

namespace Vyx::Toolkit {

struct Touch {
  std::string ToString() const;

  int Id = 0;
  Vec2 Position{0};
  Vec2 DeltaPosition{0};
  float DeltaTime = 0;
  bool TouchFirstFrame = false;
};

class ITouchProvider {
 public:
  virtual ~ITouchProvider() = default;

  // Only fingers that are down. It changes at the next Update.
  virtual const std::vector<Touch>& Touches() const = 0;
  virtual void Update() = 0;
};

class NativeTouchProvider : public Object, public ITouchProvider {
 public:
  const std::vector<Touch>& Touches() const override { return _touches; }
  void Update() override;

 private:
  std::vector<Touch> _touches;
  std::map<int, Vec2> _prevTouches;
};

class MouseTouchProvider : public Object, public ITouchProvider {
 public:
  const std::vector<Touch>& Touches() const override { return _touches; }
  void Update() override;

 private:
  std::vector<Touch> _touches;
  Vec2 _prevMouseClick{0};
  double _prevMouseClickTime = 0;
};

}  // namespace Vyx::Toolkit
