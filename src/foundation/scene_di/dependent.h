// For objects that want to hear from the container.
#pragma once

namespace SceneDI {

class IDependent {
 public:
  virtual ~IDependent() = default;

  // After all of its properties were set.
  virtual void OnInjected() = 0;
  // When the provider that holds it is disposed.
  virtual void OnDispose() = 0;
};

}  // namespace SceneDI
