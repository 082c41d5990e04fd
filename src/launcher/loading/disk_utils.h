// How much room there is for a download.
#pragma once

#include "engine/core/object.h"
#include "launcher/names.h"

namespace Tovalinka {

class IDiskUtils : public Object {
 public:
  virtual int GetFreeSpaceInMb() const = 0;
};

// Asks the device about the disk of the data folder.
class AndroidDiskUtils final : public IDiskUtils {
 public:
  int GetFreeSpaceInMb() const override;
};

class EditorDiskUtils final : public IDiskUtils {
 public:
  int GetFreeSpaceInMb() const override { return 1000; }
};

}  // namespace Tovalinka
