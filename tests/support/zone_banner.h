// One zone banner on a loopback server. Its page is https://shop.test/, and it reports to /shown and /tapped.
#pragma once

#include <map>
#include <string>

#include "support/test_server.h"

namespace testing_support {

// Gives the settings that lead the app to it.
std::map<std::string, std::string, std::less<>> OfferZoneBanner(TestServer& server);

}  // namespace testing_support
