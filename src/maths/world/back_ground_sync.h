// A component that rides with the world between levels.
#pragma once

namespace Vyx::Arithmetic {

class IBackGroundSync {
 public:
  virtual ~IBackGroundSync() = default;
  virtual void Move() = 0;
  virtual void Stop() = 0;
};

}  // namespace Vyx::Arithmetic
