/*
 * Looks up the shaders of the renderers below a node again by name and sets the ones found. Starts
 * does this at creation and swaps kNormalShader in for "Unlit/Transparent"; PreFreshAll does it on
 * its first frame and keeps the names. Starts also clears the active animal and hides the
 * "Loading" node at creation, and handles the change of language.
 */
#include "atlas/startup/starts.h"

#include "atlas/audio/music.h"
#include "atlas/language.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/shaders.h"
#include "atlas/startup/starter_atlas_routine.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"

namespace Atlas {
namespace {

void RebindShaders(const Node& root, bool upgradeTransparent) {
  for (const auto& renderer : root.GetAllInChildren<Renderer>(true)) {
    const Material& material = MaterialOf(*renderer);
    const std::string& name = material.shader->name;
    const auto shader = Shader::Find(upgradeTransparent && name == "Unlit/Transparent" ? kNormalShader : name);
    // When the lookup finds nothing, the renderer keeps the shader it has.
    if (shader) {
      SetShader(*renderer, shader);
    } else {
      LogWarning("unable to refresh shader: {} in material {}", name, material.name);
    }
  }
}

}  // namespace

void Starter::StaticResetter() { Animal::ActiveVal = nullptr; }

void Starts::Describe(Type<Starts>& type) {
  type.Method("LanguageSwich", &Starts::LanguageSwich).Method("LocalizedRecheck", &Starts::LocalizedRecheck);
}

void Starts::OnCreate() {
  Starter::StaticResetter();
  PreFresh();
  if (const Ref<Node> overlay = FindNode("Loading")) overlay->SetActive(false);
}

void Starts::OnDestroy() {
  AtlasBackButton::Withdraw();
  RestoreMusic();
}

void Starts::PreFresh() { RebindShaders(GetNode(), true); }

void Starts::LanguageSwich() {
  // Any language but English turns to English. This comes before SetSpritesLang, which writes in
  // whatever language is then current.
  Localization::SetLanguage(IsEnglish() ? kRussian : kEnglish);
  StarterAtlasRoutine::SetSpritesLang();
}

void Starts::LocalizedRecheck() { Localization::SetLanguage(Localization::language()); }

void PreFreshAll::OnStart() { RebindShaders(GetNode(), false); }

}  // namespace Atlas
