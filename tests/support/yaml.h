// Content written inside a test.
#pragma once

#include <string>

#include "engine/core/value.h"

namespace testing_support {

// Plain YAML, without the baker's templates and tables. Places read "test.yaml:LINE".
engine::Value Yaml(const std::string& text);

}  // namespace testing_support
