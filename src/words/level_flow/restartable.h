// Something that is reset or removed before a new level.
#pragma once

namespace Vyx::Puzzle {

class IRestartable {
 public:
  virtual ~IRestartable() = default;

  virtual void OnRestart() = 0;
};

}  // namespace Vyx::Puzzle
