// Opens the gallery's zip archive off the main thread, once for the app's whole life.
#pragma once

#include <optional>
#include <string>

#include "atlas/names.h"
#include "engine/core/bytes.h"
#include "engine/scene/component.h"

namespace Atlas {

class PhotoLoader : public Component {
 public:
  static void Describe(Type<PhotoLoader>& type);

  // Nothing for an entry that is missing or damaged, or while the archive is not open.
  static std::optional<Bytes> GetImage(std::string_view path);

  std::string GalleryArch;  // the archive's entry in the package

 protected:
  void OnStart() override;
};

}  // namespace Atlas
