/*
 * Renders a character into an icon texture, and unlocks a group of stamps together. MakeStamp is a
 * coroutine that shows Root, waits a frame, renders, hides Root and waits again, so its caller
 * gets the texture only some frames later.
 */
#include "painting/screens/stamp_icon_maker.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "painting/screens/stamp_utility.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

void StampIconMaker::Describe(Type<StampIconMaker>& type) {
  type.Field("IconSaveName", &StampIconMaker::IconSaveName)
      .Field("Camera", &StampIconMaker::Camera)
      .Field("Root", &StampIconMaker::Root)
      .Field("StampUnlockName", &StampIconMaker::StampUnlockName)
      .Field("Size", &StampIconMaker::Size);
}

Task<std::shared_ptr<Texture>> StampIconMaker::MakeStamp() {
  Root->SetActive(true);
  co_await NextFrame();  // for the characters to take their pose
  Camera->target = std::make_shared<RenderTexture>(IVec2(Size));
  Camera->Render();
  // The exchange takes the target off the camera, and the temporary keeps the texture alive until
  // the call returns; after that the camera no longer draws into it.
  CachedTexture = BrushUtility::SaveRenderTextureNoDestroy(*std::exchange(Camera->target, nullptr), IconSaveName);
  Root->SetActive(false);
  co_await NextFrame();
  co_return CachedTexture;
}

void UnlockStickerInfo::Describe(Type<UnlockStickerInfo>& type) {
  type.Field("Stamps", &UnlockStickerInfo::Stamps).Main("Stamps");
}

void UnlockStickerInfo::Unlock() const {
  std::vector<std::string> ids;
  ids.reserve(Stamps.size());
  for (const auto& stamp : Stamps) ids.push_back(stamp->StampUnlockName);
  // Passed as one list, so that the settings are read, written and saved once and not for each
  // stamp.
  StampUtility::Unlock(ids);
}

}  // namespace Tintwork
