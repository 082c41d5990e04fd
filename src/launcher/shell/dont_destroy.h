// What keeps a node alive while a game runs, and what clears all such nodes away when the game is left.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class DontDestroyQuov : public Component {
 protected:
  void OnCreate() override;
};

// Destroys every active root that has no ObjectCrossGameSaver and is neither named here nor `spared`.
void DestroyUnsavedRoots(const std::vector<std::string>& savedNames, const Node* spared = nullptr);
// That, and then unloads the game's package and loads the launcher.
void ClearGameAway(const std::vector<std::string>& savedNames);

// Clears the game away when it is loaded.
class DontDestroyCleaner : public Component {
 public:
  static void Describe(Type<DontDestroyCleaner>& type);

 protected:
  void OnStart() override { Start(*this, Clean()); }

 private:
  Task<> Clean();

  // Tweens and tasks need no nodes of their own, so nothing is on it unless the scene says so.
  std::vector<std::string> _saveByNameList;
};

}  // namespace Tovalinka
