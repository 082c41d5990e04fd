// The launcher's addresses and ids, from the settings file. Each is empty while it is not set.
#pragma once

#include <string>

#include "engine/core/runtime.h"
#include "launcher/names.h"
#include "promotion/common/servers.h"

namespace Tovalinka {

namespace Addresses {

inline std::string ContentServer() { return Promotion::ServerAddress("content_server"); }
inline std::string Site() { return CurrentDevice().Setting("site"); }
inline std::string PrivacyPolicy() { return CurrentDevice().Setting("privacy_policy"); }
inline std::string SiblingApp() { return CurrentDevice().Setting("sibling_app"); }

inline std::string SupportMail() {
  const std::string mailbox = CurrentDevice().Setting("support_mail");
  return mailbox.empty() ? mailbox : "mailto:" + mailbox;
}

// Unlike the rest, this has a default.
inline std::string StoreId() { return Promotion::PackageIdentifier(); }

// Does nothing for an empty address.
inline void Open(const std::string& address) {
  if (!address.empty()) CurrentPlatform().OpenAddress(address);
}

}  // namespace Addresses

}  // namespace Tovalinka
