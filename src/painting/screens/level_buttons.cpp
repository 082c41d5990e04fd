/*
 * Puts each story's saved picture on its menu button, or the cover when none can be read.
 * LevelButtons collects the buttons on creation, loads them all at the start and finds one by its
 * preview file. Pictures and covers both end in SetImage, which fits the frame to them.
 */
#include "painting/screens/level_buttons.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

void MenuLevelButton::Describe(Type<MenuLevelButton>& type) {
  type.Field("_targetImageName", &MenuLevelButton::_targetImageName)
      .Field("_image", &MenuLevelButton::_image)
      .Field("_aspectRatioFitter", &MenuLevelButton::_aspectRatioFitter)
      .Field("_defaultImage", &MenuLevelButton::_defaultImage)
      .Field("ImageRectTransform", &MenuLevelButton::ImageRectTransform);
}

// A story that was never finished has no picture, and that is not worth a line of the log.
std::shared_ptr<Texture> MenuLevelButton::ReadPreview(const std::string& file) {
  std::error_code ignored;
  // With an error code, exists returns false on a failure and does not throw.
  return std::filesystem::exists(BrushUtility::DataPath(file), ignored) ? BrushUtility::TryLoad(file) : nullptr;
}

void MenuLevelButton::ShowPreview(std::shared_ptr<Texture> picture) {
  if (!picture) return SetDefaultSprite();
  SetImage(std::move(picture), {0, 0, 1, 1});
}

void MenuLevelButton::SetImage(std::shared_ptr<Texture> texture, const Rect& uvRect) {
  // The rectangle is in fractions of the texture: 0.5 by 0.25 of a 1024 by 1024 sheet is 512 by
  // 256, a ratio of 2.
  const Vec2 size = uvRect.Size() * Vec2(texture->Size());
  _aspectRatioFitter->SetRatio(size.x / size.y);
  _image->texture = std::move(texture);
  _image->uv = uvRect;
}

void LevelButtons::Describe(Type<LevelButtons>& type) { type.Field("Buttons", &LevelButtons::Buttons); }

Ref<LevelButtons> LevelButtons::Instance() { return FindFirst<LevelButtons>(); }

void LevelButtons::OnCreate() {
  // Only the extra component goes; its node stays.
  if (Instance() != this) return Destroy(*this);
  // A list set in the scene takes precedence over the search.
  if (Buttons.empty()) Buttons = GetNode().GetAllInChildren<MenuLevelButton>();
}

void LevelButtons::ReloadAll() {
  for (const auto& button : Buttons) button->LoadFromFile();
}

Ref<MenuLevelButton> LevelButtons::GetButtonFor(std::string_view targetPreviewFile) const {
  const auto found =
      std::ranges::find_if(Buttons, [&](const auto& button) { return button->FilePath() == targetPreviewFile; });
  // Null tells the caller that no button shows this file.
  return found == Buttons.end() ? nullptr : *found;
}

}  // namespace Tintwork
