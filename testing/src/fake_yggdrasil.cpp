/*
 * Plays an account and session server over HTTP for tests. The constructor registers the routes on
 * service_, and the POST handlers then answer from users_, tokens_ and profiles_, which mutex_
 * guards. add_user fills the accounts and publishes a profile document for each profile.
 * authenticate issues a token that validate, refresh and invalidate look up later. A profile
 * document is built once, when its user is added, so the URLs that add_texture returns must be in
 * the profile before that.
 */
#include "testing/fake_yggdrasil.hpp"

#include <openssl/evp.h>

namespace pelmo_testing {
namespace {

std::string base64(std::string_view bytes) {
  // Base64 takes four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2)
  // / 3) = 8. EVP_EncodeBlock also writes a closing NUL, which lands on the string's own
  // terminator and is not counted in n.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

Response json_reply(int status, const nlohmann::json& body) {
  return Response{status, body.dump(), "application/json", {}};
}

Response forbidden(const std::string& message) {
  return json_reply(403, {{"error", "ForbiddenOperationException"}, {"errorMessage", message}});
}

nlohmann::json profile_summary(const FakeYggdrasil::Profile& profile) {
  return {{"id", profile.id}, {"name", profile.name}};
}

}  // namespace

FakeYggdrasil::FakeYggdrasil(std::string prefix) : prefix_(std::move(prefix)) {
  const std::string location = prefix_ + "/";
  // Built once and copied into the handlers below, so every metadata request gets the same answer.
  const nlohmann::json metadata = {
      {"meta",
       {{"serverName", "Fake Yggdrasil"},
        {"implementationName", "pelmo-testing"},
        {"implementationVersion", "1.0"},
        {"links", {{"homepage", service_.base_url()}}},
        {"feature.non_email_login", true}}},
      {"skinDomains", {"127.0.0.1"}},
      {"signaturePublickey",
       "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEAGb9ECWmEzf6FQbrBZ9w7lshQhqowtrbLDFw4rXAxZuE=\n"
       "-----END PUBLIC KEY-----\n"},
  };
  // The header tells a client that knows only the server's root page where the API is: with the
  // prefix "/api" it says "/api/".
  const std::multimap<std::string, std::string> indirection = {
      {"X-Authlib-Injector-API-Location", location}};
  service_.handle("GET", "/", [indirection](const RecordedRequest&) {
    return Response{200, "<html><body>A Yggdrasil server</body></html>", "text/html", indirection};
  });
  // The API root answers with and without the trailing slash.
  for (const std::string& root : {prefix_, location}) {
    service_.handle("GET", root, [metadata, indirection](const RecordedRequest&) {
      Response reply = json_reply(200, metadata);
      reply.headers = indirection;
      return reply;
    });
  }
  // The handlers hold this, so the object must stay where it is for as long as service_ can call
  // them.
  service_.handle("POST", path("/authserver/authenticate"),
                  [this](const RecordedRequest& r) { return authenticate(r); });
  service_.handle("POST", path("/authserver/validate"),
                  [this](const RecordedRequest& r) { return validate(r); });
  service_.handle("POST", path("/authserver/refresh"),
                  [this](const RecordedRequest& r) { return refresh(r); });
  service_.handle("POST", path("/authserver/invalidate"),
                  [this](const RecordedRequest& r) { return invalidate(r); });
}

// selected is an index into profiles and must be below their count, as authenticate uses it
// unchecked. Adding a username again replaces its password, profiles and selection.
void FakeYggdrasil::add_user(std::string username, std::string password,
                             std::vector<Profile> profiles, std::optional<std::size_t> selected) {
  // Done before the lock is taken, as it touches none of the guarded maps. The profiles are moved
  // into the user last, after both loops have read them.
  for (const auto& profile : profiles) serve_profile(profile);
  std::lock_guard lock(mutex_);
  for (const auto& profile : profiles) profiles_[profile.id] = profile;
  users_[std::move(username)] = User{std::move(password), std::move(profiles), selected};
}

std::string FakeYggdrasil::add_texture(const std::string& path, std::string bytes) {
  service_.serve(path, std::move(bytes), "image/png");
  return service_.url(path);
}

// The result depends on the profile alone, because the timestamp is fixed. The model metadata goes
// with a "SKIN" texture only, and a profile without textures yields an empty object, not null.
std::string FakeYggdrasil::textures_value(const Profile& profile) {
  nlohmann::json textures = nlohmann::json::object();
  for (const auto& [kind, url] : profile.textures) {
    textures[kind] = {{"url", url}};
    if (kind == "SKIN" && profile.slim) textures[kind]["metadata"] = {{"model", "slim"}};
  }
  const nlohmann::json payload = {{"timestamp", 1700000000000},
                                  {"profileId", profile.id},
                                  {"profileName", profile.name},
                                  {"textures", textures}};
  return base64(payload.dump());
}

void FakeYggdrasil::serve_profile(const Profile& profile) {
  // The extra braces around the property make an array of one object. The signature is plain
  // filler that depends on the id alone: a 32-character id gives 7 + 32 + 64 = 103 bytes, or 140
  // characters of base64.
  const nlohmann::json body = {
      {"id", profile.id},
      {"name", profile.name},
      {"properties",
       {{{"name", "textures"},
         {"value", textures_value(profile)},
         {"signature", base64("signed:" + profile.id + std::string(64, '\x5a'))}}}},
  };
  service_.serve_json(path("/sessionserver/session/minecraft/profile/" + profile.id), body);
}

// The caller must hold mutex_. The rising counter keeps tokens apart even for the same profile:
// the fifth one for profile "ab" is "access-5-ab", and without a profile it is "access-5-".
std::string FakeYggdrasil::issue_token(const std::string& client_token,
                                       const std::string& profile_id) {
  std::string token = "access-" + std::to_string(++issued_) + "-" + profile_id;
  tokens_[token] = Token{client_token, profile_id, true};
  return token;
}

Response FakeYggdrasil::authenticate(const RecordedRequest& request) {
  // With exceptions off, malformed JSON gives a discarded value, which is no object and so ends in
  // the 400 reply.
  const auto body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("username") || !body.contains("password")) {
    return json_reply(400,
                      {{"error", "IllegalArgumentException"}, {"errorMessage", "bad request"}});
  }
  std::lock_guard lock(mutex_);
  auto user = users_.find(body["username"].get<std::string>());
  if (user == users_.end() || user->second.password != body["password"].get<std::string>()) {
    return forbidden("Invalid credentials. Invalid username or password.");
  }
  // A client that sends no token of its own gets one with the number of the access token issued
  // next: when issued_ is 4, "client-5" goes with "access-5-...".
  const std::string client_token =
      body.value("clientToken", "client-" + std::to_string(issued_ + 1));
  const auto& profiles = user->second.profiles;
  const auto selected = user->second.selected;
  // Without a selection the token is bound to no profile and the reply has no selectedProfile. The
  // client can then pick one from availableProfiles and bind it through refresh.
  nlohmann::json reply = {
      {"accessToken", issue_token(client_token, selected ? profiles[*selected].id : "")},
      {"clientToken", client_token},
      {"availableProfiles", nlohmann::json::array()},
      {"user", {{"id", "0000"}, {"properties", nlohmann::json::array()}}},
  };
  for (const auto& profile : profiles)
    reply["availableProfiles"].push_back(profile_summary(profile));
  if (selected) reply["selectedProfile"] = profile_summary(profiles[*selected]);
  return json_reply(200, reply);
}

Response FakeYggdrasil::validate(const RecordedRequest& request) {
  const auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex_);
  // value() throws on anything but an object, hence the check first. A missing accessToken is
  // looked up as empty text, which matches nothing, since issued tokens start with "access-".
  auto token = body.is_object() ? tokens_.find(body.value("accessToken", "")) : tokens_.end();
  if (token == tokens_.end() || !token->second.valid) return forbidden("Invalid token.");
  return Response{204, "", "text/plain", {}};
}

// Swaps a known token for a new one. It does not look at valid, so a token marked by expire_tokens
// can still be refreshed, while one that was invalidated or already refreshed is gone and gets a
// 403.
Response FakeYggdrasil::refresh(const RecordedRequest& request) {
  const auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex_);
  auto token = body.is_object() ? tokens_.find(body.value("accessToken", "")) : tokens_.end();
  if (token == tokens_.end()) return forbidden("Invalid token.");
  std::string profile_id = token->second.profile_id;
  if (body.contains("selectedProfile") && body["selectedProfile"].is_object()) {
    profile_id = body["selectedProfile"].value("id", profile_id);
    // A dashed id is reduced to the plain form, "ab-cd" to "abcd", before it goes into the token
    // and the lookup in profiles_.
    std::erase(profile_id, '-');
  }
  // Copied, as the erase below destroys the entry it comes from.
  const std::string client_token = token->second.client_token;
  tokens_.erase(token);
  nlohmann::json reply = {{"accessToken", issue_token(client_token, profile_id)},
                          {"clientToken", client_token}};
  auto profile = profiles_.find(profile_id);
  if (profile != profiles_.end() && !refresh_without_profile_) {
    reply["selectedProfile"] = profile_summary(profile->second);
  }
  return json_reply(200, reply);
}

// Answers 204 whether or not the token was known, so a repeated call does no harm.
Response FakeYggdrasil::invalidate(const RecordedRequest& request) {
  const auto body = nlohmann::json::parse(request.body, nullptr, false);
  std::lock_guard lock(mutex_);
  if (body.is_object()) tokens_.erase(body.value("accessToken", ""));
  return Response{204, "", "text/plain", {}};
}

// The entries stay in the map, so validate refuses them but refresh still finds them.
void FakeYggdrasil::expire_tokens() {
  std::lock_guard lock(mutex_);
  for (auto& [_, token] : tokens_) token.valid = false;
}

void FakeYggdrasil::refresh_without_profile(bool on) {
  std::lock_guard lock(mutex_);
  refresh_without_profile_ = on;
}

// Lists what tokens_ holds, including tokens marked by expire_tokens; only refresh and invalidate
// take one out.
std::vector<std::string> FakeYggdrasil::live_tokens() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [access, _] : tokens_) out.push_back(access);
  return out;
}

}  // namespace pelmo_testing
