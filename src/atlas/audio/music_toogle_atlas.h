// The narrator: reads the focused animal's description over lowered music, and has a button that stops and repeats it.
#pragma once

#include "atlas/names.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Atlas {

class MusicToogleAtlas : public Component {
 public:
  static void Describe(Type<MusicToogleAtlas>& type);

  // A delayed start first lets the animal have its own say.
  void StartPlayback(bool delayed);
  void StopPlayback(bool feedback);
  void SwitchDictor();
  void SetVisible(bool visible) const;

  static inline Ref<MusicToogleAtlas> Instance;

  Ref<Node> DictorButton;  // its first child shows the icon
  std::shared_ptr<Sprite> PlaySprite;
  std::shared_ptr<Sprite> StopSprite;
  bool DictorSpeaks = false;
  TaskHandle Talking;

 protected:
  void OnCreate() override { Instance = this; }
  void OnStart() override { DictorButton->Parent()->SetActive(false); }

 private:
  Task<> Speak(bool delayed);
  void SetSpeaking(bool speaking);
};

}  // namespace Atlas
