// The stamps that a story gives: each one's icon is a photo of the painted character.
#pragma once

#include "engine/core/task.h"
#include "engine/render/camera.h"
#include "painting/names.h"

namespace Tintwork {

class StampIconMaker : public Component {
 public:
  static void Describe(Type<StampIconMaker>& type);

  // Renders the icon and saves it. Gives null when it could not be saved.
  Task<std::shared_ptr<Texture>> MakeStamp();

  std::string IconSaveName;
  Ref<engine::Camera> Camera;
  Ref<Node> Root;  // what the camera sees; active only while the icon is made
  std::string StampUnlockName;
  int Size = 256;
  std::shared_ptr<Texture> CachedTexture;
};

struct UnlockStickerInfo {
  static void Describe(Type<UnlockStickerInfo>& type);

  void Unlock() const;

  std::vector<Ref<StampIconMaker>> Stamps;
};

}  // namespace Tintwork
