// What the app shows in place of the launcher when the launcher cannot be shown.
#pragma once

#include <string>

namespace app {

// Replaces every scene with a plain one that gives the reason in words, as a grown-up could pass it on. The reason
// is logged already.
void ShowFailure(const std::string& reason);

}  // namespace app
