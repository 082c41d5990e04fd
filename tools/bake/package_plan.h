// What content/*/package.yaml says of one package.
#pragma once

#include <memory>

#include "bake/sources.h"

namespace bake {

struct PackagePlan {
  std::string name;
  std::filesystem::path output;  // below the assets folder
  bool isResources = false;
  engine::Value description;  // all that was written, with its `namespaces` and `params`
  std::shared_ptr<const Sources> sources;
};

// The resources come first. Throws ContentError.
std::vector<PackagePlan> ReadPlans(const std::filesystem::path& contentFolder);

}  // namespace bake
