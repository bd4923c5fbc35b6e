#pragma once
// A fake Yggdrasil authentication server on loopback that speaks the real wire
// format: the API root's metadata (with the X-Authlib-Injector-API-Location
// header that points a landing page at it), the "authserver" token operations,
// the session server's profiles with a signed-looking "textures" property, and
// the texture images themselves.

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testing/fake_service.hpp"

namespace pelmo_testing {

class FakeYggdrasil {
 public:
  struct Profile {
    std::string id;  // 32 lower-case hexadecimal digits
    std::string name;
    std::map<std::string, std::string> textures;  // kind ("SKIN", "CAPE") -> URL
    bool slim = false;                            // SKIN metadata {"model": "slim"}
  };

  // The API root is the server's base address followed by `prefix`.
  explicit FakeYggdrasil(std::string prefix = "/api/yggdrasil");

  FakeService& service() { return service_; }
  std::string api_root() const { return service_.base_url() + prefix_; }
  // The path of an operation under the API root, e.g. path("/authserver/validate").
  std::string path(const std::string& operation) const { return prefix_ + operation; }

  // A user who signs in with these credentials and may play these profiles;
  // `selected` names the profile the server selects itself.
  void add_user(std::string username, std::string password, std::vector<Profile> profiles,
                std::optional<std::size_t> selected = std::nullopt);
  // Serves `bytes` as a PNG at `path` and returns its full URL.
  std::string add_texture(const std::string& path, std::string bytes);

  // The Base64 value of the "textures" property that the server gives `profile`.
  static std::string textures_value(const Profile& profile);

  // Every access token issued so far stops validating; refresh still works.
  void expire_tokens();
  // Refresh answers with a new token but leaves "selectedProfile" out.
  void refresh_without_profile(bool on);
  // The access tokens the server has issued and not invalidated.
  std::vector<std::string> live_tokens() const;

 private:
  struct Token {
    std::string client_token;
    std::string profile_id;
    bool valid = true;
  };

  void serve_profile(const Profile& profile);
  Response authenticate(const RecordedRequest& request);
  Response validate(const RecordedRequest& request);
  Response refresh(const RecordedRequest& request);
  Response invalidate(const RecordedRequest& request);
  std::string issue_token(const std::string& client_token, const std::string& profile_id);

  std::string prefix_;
  mutable std::mutex mutex_;
  struct User {
    std::string password;
    std::vector<Profile> profiles;
    std::optional<std::size_t> selected;
  };
  std::map<std::string, User> users_;
  std::map<std::string, Profile> profiles_;  // by id
  std::map<std::string, Token> tokens_;      // by access token
  bool refresh_without_profile_ = false;
  std::size_t issued_ = 0;
  FakeService service_;  // last: its handlers use the state above
};

}  // namespace pelmo_testing
