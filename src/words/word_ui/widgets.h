// The screens' small widgets.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "words/names.h"

namespace Vyx::Puzzle {

// These two report the clicks of their node's button to the statistics.
class ButtonStat : public SceneObject {
 protected:
  void OnStart() override;
  virtual std::string EventName() const { return "Words_ButtonPush " + Name(); }
};

class AlbomButtonStat : public ButtonStat {
 protected:
  std::string EventName() const override { return "Words_AlbomButton " + GetNode().Child(0).name; }
};

class VersionLable : public SceneObject {
 protected:
  void OnStart() override;
};

// Hides itself when no address is set.
class PrivatPolicy : public Component {
 public:
  static void Describe(Type<PrivatPolicy>& type);

  void OpenUrl() const;

 protected:
  void OnStart() override;
};

// The word puzzle stores nothing that needs a permission, so these two have nothing to do.
class PermissionController : public SceneObject {};

class PermissionOkButton : public SceneObject {
 public:
  void OnClick() {}
};

}  // namespace Vyx::Puzzle
