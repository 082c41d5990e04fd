// Gathers a rig's animations: those of the motion files that it uses, cut down to fit, with its own laid over them.
#pragma once

#include "bake/documents/expander.h"
#include "engine/skeleton/rig.h"

namespace bake {

// The document that Rig::ReadMotions takes. Throws ContentError.
engine::Value GatherMotions(const engine::Rig& rig, const Sources& sources, const Expander& documents);

}  // namespace bake
