// What the three modules need to know to talk to the maker's servers.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/net/web.h"
#include "promotion/names.h"

namespace Promotion {

// The base address under this key of the settings file, without a closing slash. Empty means: make no request.
std::string ServerAddress(std::string_view key);

std::string PackageIdentifier();

// Both give up on a body that is larger than its kind has any reason to be.
Task<WebResponse> GetAnswer(std::string address, std::string method = "GET");
Task<WebResponse> GetMedia(std::string address);

// Checks again every `seconds`, logging the complaint (if any) before each wait.
Task<> WaitForNetwork(float seconds, std::string complaint = {});

}  // namespace Promotion
