// Components that fill the Text or the UiImage of their node from the localization table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Tovalinka {

// Follows changes of the language. In content: `UiTextLocalizer: KEY`.
class UiTextLocalizer : public Component {
 public:
  static void Describe(Type<UiTextLocalizer>& type);

  const std::string& Key() const { return _localizedKey; }

  Signal<Text&> Locolized;

 protected:
  void OnStart() override;

 private:
  void SetText();

  bool _append = false;
  std::string _localizedKey;
  std::string _originalText;
};

class UiTextCodeLocalizer : public Component {
 public:
  static void Describe(Type<UiTextCodeLocalizer>& type);

  // Puts the value in place of every "{p}".
  void Localize(const std::string& value);

 private:
  std::string _localizedKey;
};

// Shows the sprite that the key's text names.
class UiImageLocalizer : public Component {
 public:
  static void Describe(Type<UiImageLocalizer>& type);

 protected:
  void OnStart() override;

 private:
  std::string _key;
  std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Tovalinka
