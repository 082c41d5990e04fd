// The steps for what is read and what it is written with.
#pragma once

#include "bake/package_bake.h"

namespace bake {

// Joins the texts.yaml of every content folder into the resources "Localization" and "LocalizationVersion".
void BakeLocalization(PackageBake& bake);
// Refuses a key that the mounted table lacks, in any field that the resources list under `textKeyFields`.
void CheckTextKeys(PackageBake& bake, const engine::Value& document);
// Copies the TrueType files that fonts.yaml names.
void BakeFonts(PackageBake& bake);
// Each becomes an entry of its own name and bytes; only ".txt" is dropped from the name.
void CopyTextFiles(PackageBake& bake);

}  // namespace bake
