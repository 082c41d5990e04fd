// Leave to write into the device's picture gallery. A desktop has nobody to ask: it is granted when the pictures folder
// is writable, and a refusal counts as final from the second request on.
#pragma once

#include "engine/core/task.h"

namespace engine {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

class StoragePermission : public Service {
 public:
  bool IsGranted() const;
  // The answer comes in a later frame.
  Task<PermissionAnswer> Request();

 private:
  bool _refusedBefore = false;
};

}  // namespace engine
