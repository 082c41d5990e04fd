// The names that the injection container uses unqualified.
#pragma once

namespace engine {}

namespace SceneDI {
using namespace engine;
}
