// The ad server's addresses, composed anew at every call.
#pragma once

#include <string>

namespace VyxBanner::BannerRequestBuilder {

enum class UserAction { View, Viewed, Click, Redirect };

inline constexpr auto Scheme = "https:";
inline constexpr auto ApiVersion = "api/v1/";
inline constexpr auto ApiFrequence = "frequence?";
inline constexpr auto ApiBanners = "banners?";
inline constexpr auto ApiLogs = "logs?";
inline constexpr auto Platform = "android";

// With its closing slash; empty when no server is set.
std::string Server();
std::string BundleId();
std::string Locale();
std::string Resolution();
std::string ConnectionType();

std::string GetFrequenceUrl();
std::string GetBannersUrl();
std::string PutLogsUrl(const std::string& bannerId, UserAction action);
std::string GetStaticUrl(const std::string& partUrl);

}  // namespace VyxBanner::BannerRequestBuilder
