// What the atlas's plain controls do besides their own job: click, and be counted.
#pragma once

#include <string>

#include "atlas/names.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace Atlas {

class SoundButton : public Component {
 public:
  static void Describe(Type<SoundButton>& type);

  static void OnClick();

  // Either may be empty.
  Ref<engine::Button> Button;
  Ref<Toggle> Toogle;

 protected:
  void OnStart() override;
};

class PaintStatButton : public Component {
 public:
  static void Describe(Type<PaintStatButton>& type);

  void SandEvent() const;

 private:
  std::string _name;
};

}  // namespace Atlas
