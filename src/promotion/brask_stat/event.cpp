#include "promotion/brask_stat/event.h"

#include <openssl/evp.h>

#include <array>

#include <fmt/format.h>

namespace BraskStat {
namespace {

// Every character outside ASCII becomes one question mark, however many bytes it takes.
std::string AsAscii(std::string_view text) {
  std::string ascii;
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80 || byte >= 0xc0) ascii += byte < 0x80 ? c : '?';
  }
  return ascii;
}

Data TextOrNull(const std::optional<std::string>& text) { return text ? Data(*text) : Data(); }

}  // namespace

Data Event::ToDictionary() const {
  Data map = {{"user", TextOrNull(UserId)}, {"session", TextOrNull(SessionId)},
              {"timestamp", Timestamp},     {"type", EventType},
              {"version", AppVersion},      {"expLevel", PlayerExpLevel},
              {"application", Application}, {"sig", CreateSignature()}};
  if (!Parameters.is_null()) map["data"] = Parameters;
  return map;
}

std::string Event::CreateSignature() const {
  const std::string text = AsAscii(fmt::format("{}{}{}{}{}{}", Application, UserId.value_or(""), SessionId.value_or(""),
                                               EventType, Timestamp, AppSecret));
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace BraskStat
