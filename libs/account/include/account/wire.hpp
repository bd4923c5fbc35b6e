#pragma once
// Replies of the sign-in services, read by the same strict rules as the stored
// records (account/json_form.hpp). Remote records keep the services' member names.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/records.hpp"

namespace account {

// The Microsoft identity platform's device-code reply.
struct DeviceCodeResponse {
  std::string user_code;
  std::string device_code;
  std::string verification_uri;
  std::uint64_t expires_in = 0;  // seconds
  std::uint64_t interval = 0;    // seconds between two polls
  std::string message;

  static constexpr std::string_view kRecordName = "DeviceCodeResponse";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("user_code", self.user_code);
    visit("device_code", self.device_code);
    visit("verification_uri", self.verification_uri);
    visit("expires_in", self.expires_in);
    visit("interval", self.interval);
    visit("message", self.message);
  }
  bool operator==(const DeviceCodeResponse&) const = default;
};

// A Yggdrasil server's metadata at its API root.
struct YggdrasilServerInfo {
  std::map<std::string, nlohmann::json> meta;  // shown: its text member "serverName"
  std::vector<std::string> skin_domains;
  std::string signature_publickey;

  static constexpr std::string_view kRecordName = "YggdrasilServerInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("meta", self.meta);
    visit("skinDomains", self.skin_domains);
    visit("signaturePublickey", self.signature_publickey);
  }
  bool operator==(const YggdrasilServerInfo&) const = default;
};

// The reply of "authserver/authenticate".
struct AuthResponse {
  std::string access_token;
  std::string client_token;
  std::vector<YggdrasilProfile> available_profiles;  // may be empty
  std::optional<YggdrasilProfile> selected_profile;

  static constexpr std::string_view kRecordName = "AuthResponse";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("accessToken", self.access_token);
    visit("clientToken", self.client_token);
    visit("availableProfiles", self.available_profiles);
    visit("selectedProfile", self.selected_profile);
  }
  bool operator==(const AuthResponse&) const = default;
};

// The reply of "authserver/refresh".
struct RefreshResponse {
  std::string access_token;
  std::string client_token;
  std::optional<YggdrasilProfile> selected_profile;

  static constexpr std::string_view kRecordName = "RefreshResponse";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("accessToken", self.access_token);
    visit("clientToken", self.client_token);
    visit("selectedProfile", self.selected_profile);
  }
  bool operator==(const RefreshResponse&) const = default;
};

}  // namespace account
