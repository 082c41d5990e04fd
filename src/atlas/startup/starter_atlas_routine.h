// Builds the bank of animals. It sits on the node whose children are the animals, in the order of its records.
#pragma once

#include "atlas/startup/animal.h"

namespace Atlas {

class StarterAtlasRoutine : public Component {
 public:
  static void Describe(Type<StarterAtlasRoutine>& type);

  // The child "Anchor" of the active node of that name; empty when there is none.
  static Ref<Node> GetAnchor(std::string_view name);
  // Writes the ribbons in the current language.
  static void SetSpritesLang();

  // Filled on the scene's first frame, and emptied with the scene.
  static inline std::vector<std::unique_ptr<Animal>> AnimalBank;
  static inline Ref<Node> AnimalsRoot;

 protected:
  void OnCreate() override { Forget(); }
  void OnStart() override;
  void OnDestroy() override { Forget(); }

 private:
  static void Forget();
  void CheckAnimals(Reader& reader);
  void CheckReach(const Reader& reader) const;

  std::vector<AnimalData> _animals;
};

}  // namespace Atlas
