/*
 * Makes a test server answer for both the banner and the content server: settings, a list of one
 * banner, its picture and the two report addresses.
 */
#include "support/zone_banner.h"

#include <fmt/format.h>

#include "engine/render/image.h"

namespace testing_support {

std::map<std::string, std::string, std::less<>> OfferZoneBanner(TestServer& server) {
  // Doubled braces come out of the formatting as single ones, and each {0} becomes the server's
  // own address.
  constexpr auto kList =
      R"([{{"bid": 1, "pic": "{0}/a.png", "curl": "https://shop.test/", "surl": "{0}/shown", "turl": "{0}/tapped"}}])";
  server.Answer("/tovalinka/banner_config.json", {R"({"show_banner_interval": "90"})"});
  server.Answer("/www/delivery/jzbl.php", {fmt::format(kList, server.Address())});
  server.Answer("/a.png", {engine::Image({60, 30}, {255, 0, 0, 255}).EncodePng()});
  server.Answer("/shown", {"ok"});
  server.Answer("/tapped", {"ok"});
  return {{"banner_server", server.Address()}, {"content_server", server.Address()}};
}

}  // namespace testing_support
