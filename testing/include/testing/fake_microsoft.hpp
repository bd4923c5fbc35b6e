#pragma once
// Fake Microsoft sign-in services on one loopback port: the identity platform's
// device-code and token endpoints, Xbox Live user authentication, XSTS, and the
// Minecraft services' login, profile, active cape and texture images. They speak
// the real request and reply bodies, check what a real service checks (tokens,
// user hash, PKCE, refresh-token rotation) and refuse with the real error shapes.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "testing/fake_service.hpp"

namespace pelmo_testing {

class FakeMicrosoft {
 public:
  static constexpr const char* kUserHash = "uhs-2535";
  static constexpr const char* kDeviceCode = "device-code-7f3a";
  static constexpr const char* kUserCode = "FAKE-1234";
  static constexpr const char* kProfileId = "a01e3843e5213998958af459800e4d11";
  static constexpr const char* kProfileName = "Fake_Player";

  FakeMicrosoft();

  FakeService& service() { return service_; }
  std::string base_url() const { return service_.base_url(); }

  // Device code: lifetime and polling interval sent with the code.
  void set_device_code(std::uint64_t expires_in, std::uint64_t interval);
  // Answers to the next device-code polls, in order; after them a poll succeeds.
  struct Answer {
    int status;
    std::string body;  // sent as it is (application/json)
  };
  void script_polls(std::vector<Answer> answers);
  static Answer poll_error(std::string code, int status = 400);

  // Authorization code: the code the browser brought, the redirect URI it was
  // issued for and the PKCE challenge of the authorize request.
  void expect_authorization(std::string code, std::string redirect_uri, std::string challenge);

  // A Microsoft access token that Xbox Live accepts.
  void add_microsoft_token(std::string token);
  // A refresh token the identity platform will redeem (once: it rotates).
  void add_refresh_token(std::string token);
  // Minecraft access tokens the profile service accepts.
  void add_minecraft_token(std::string token);

  // The profile reply (name, id, skins, capes); skin and cape urls may use
  // texture_url(). Changed by the active-cape requests.
  nlohmann::json profile() const;
  void set_profile(nlohmann::json profile);
  std::string texture_url(const std::string& name) const {
    return base_url() + "/textures/" + name;
  }
  // The image bytes the texture path serves: "PNG:" and the name.
  static std::string texture_bytes(const std::string& name) { return "PNG:" + name; }
  void add_texture(const std::string& name);

  // Tokens handed out so far, newest last.
  std::vector<std::string> issued_refresh_tokens() const;
  std::vector<std::string> issued_minecraft_tokens() const;

 private:
  Response token(const RecordedRequest& request);
  Response issue_microsoft_tokens();
  // Xbox Live and XSTS tokens: the same reply with the user hash.
  Response issue_xbox_token(const std::string& prefix, std::set<std::string>& issued);
  Response xbox_user(const RecordedRequest& request);
  Response xsts(const RecordedRequest& request);
  Response minecraft_login(const RecordedRequest& request);
  Response minecraft_profile(const RecordedRequest& request);
  Response active_cape(const RecordedRequest& request);
  bool bearer_ok(const RecordedRequest& request) const;

  mutable std::mutex mutex_;
  std::uint64_t expires_in_ = 900;
  std::uint64_t interval_ = 5;
  std::deque<Answer> polls_;
  std::optional<std::string> code_;
  std::string redirect_uri_;
  std::string challenge_;
  std::set<std::string> microsoft_tokens_;
  std::set<std::string> refresh_tokens_;
  std::set<std::string> xbox_tokens_;
  std::set<std::string> xsts_tokens_;
  std::set<std::string> minecraft_tokens_;
  std::vector<std::string> issued_refresh_;
  std::vector<std::string> issued_minecraft_;
  nlohmann::json profile_;
  int counter_ = 0;
  FakeService service_;  // last: its handlers use the members above
};

}  // namespace pelmo_testing
