// The busy indicator: fills its image step by step, empties it again, and so on.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class LoadingLoader : public Component {
 public:
  static void Describe(Type<LoadingLoader>& type);

 protected:
  void OnStart() override { Start(*this, Run()); }

 private:
  Task<> Run();

  bool _clockwise = true;
  float _delta = 0.2f;
  float _deltaTime = 0.5f;
};

}  // namespace Tovalinka
