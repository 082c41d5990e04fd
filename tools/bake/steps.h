// The steps that turn a package's sources into its entries. package_bake.h shows how to write one.
#pragma once

#include "bake/package_bake.h"

namespace bake {

void StartSteps(PackageBake& bake);
// Those that need what the others have found; started once they are done.
void StartLateSteps(PackageBake& bake);

// False for a kind of YAML file that a step of its own reads, or that only other documents use.
bool IsPlainDocument(std::string_view kind);

}  // namespace bake
