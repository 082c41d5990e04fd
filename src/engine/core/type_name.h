// Readable names of C++ types.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The full name, written with dots: "Vyx.Puzzle.Word".
std::string TypeName(const std::type_info& type);

}  // namespace engine
