/*
 * Plays the chain of services behind a Microsoft sign-in for Minecraft, on one FakeService. Each
 * step accepts only tokens that an earlier step issued or a test added: token() gives a Microsoft
 * token, xbox_user() trades it for an Xbox token, xsts() trades that for an XSTS token, and
 * minecraft_login() turns the last into the bearer token that the profile and cape routes ask for.
 * Requests arrive on server threads while the test calls the setters, so mutex_ guards the shared
 * state. The issue_ helpers and bearer_ok() take no lock themselves: their callers must hold it.
 */
#include "testing/fake_microsoft.hpp"

#include <openssl/evp.h>

#include <map>

namespace pelmo_testing {
namespace {

// Fixed times, 14 days apart, which do not follow the clock.
constexpr const char* kIssued = "2024-05-01T10:00:00.0000000Z";
constexpr const char* kNotAfter = "2024-05-15T10:00:00.0000000Z";

// Gives -1 for anything but a hex digit, which decode() below uses to tell an escape from a plain
// percent sign.
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded, as a server reads it.
std::map<std::string, std::string> parse_form(const std::string& body) {
  auto decode = [](std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        // An escape needs two hex digits after the percent sign: "%41" gives 4 * 16 + 1 = 65, the
        // letter A. A cut-off or malformed one such as "%4" or "%zz" is kept as literal text.
        out.push_back(' ');
      } else if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
                 hex(text[i + 2]) >= 0) {
        out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
        i += 2;
      } else {
        out.push_back(text[i]);
      }
    }
    return out;
  };
  std::map<std::string, std::string> form;
  std::size_t start = 0;
  // The text is split before it is decoded, so an escaped & or = inside a value does not break it
  // apart. The last piece sets `start` to size + 1, which ends the loop; an empty body gives one
  // empty piece and an empty form.
  while (start <= body.size()) {
    auto end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    std::string_view piece(body.data() + start, end - start);
    auto eq = piece.find('=');
    if (eq != std::string_view::npos) {
      // emplace() keeps the first value when a key is repeated. A piece without = is dropped.
      form.emplace(decode(piece.substr(0, eq)), decode(piece.substr(eq + 1)));
    }
    start = end + 1;
  }
  return form;
}

// The PKCE "S256" transform: SHA-256 of the verifier, in the URL-safe base64 alphabet without
// padding. The result is 43 characters long.
std::string s256(const std::string& verifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  EVP_Digest(verifier.data(), verifier.size(), digest, &size, EVP_sha256(), nullptr);
  // Room for full base64 groups: 32 digest bytes give 4 * ((32 + 2) / 3) = 44 characters, the last
  // one padding. EVP_EncodeBlock() also writes a closing NUL, which falls on the string's own
  // terminator, and does not count it in its result.
  std::string b64(4 * ((size + 2) / 3), '\0');
  int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), digest, static_cast<int>(size));
  b64.resize(static_cast<std::size_t>(written));
  for (char& c : b64) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  while (!b64.empty() && b64.back() == '=') b64.pop_back();
  return b64;
}

Response json_reply(int status, const nlohmann::json& body) {
  return {status, body.dump(), "application/json", {}};
}

Response oauth_error(std::string code, std::string description) {
  return json_reply(400, {{"error", std::move(code)},
                          {"error_description", std::move(description)},
                          {"error_codes", {70000}},
                          {"timestamp", "2024-05-01 10:00:00Z"}});
}

// With exceptions turned off, malformed text gives a "discarded" value, which is not an object,
// instead of a throw.
nlohmann::json parse_json(const std::string& body) {
  return nlohmann::json::parse(body, nullptr, false);
}

}  // namespace

FakeMicrosoft::FakeMicrosoft() {
  // The player starts with one active skin and two capes, of which cape-a is active. active_cape()
  // changes these states in place, so the profile read later shows the effect of earlier requests.
  profile_ = {
      {"id", kProfileId},
      {"name", kProfileName},
      {"skins",
       {{{"id", "6a6e65e5-76dd-4c3c-a625-162924514568"},
         {"state", "ACTIVE"},
         {"url", texture_url("skin-1")},
         {"textureKey", "7fb6b6a1b2c5"},
         {"variant", "CLASSIC"}}}},
      {"capes",
       {{{"id", "cape-a-id"},
         {"state", "ACTIVE"},
         {"url", texture_url("cape-a")},
         {"alias", "Migrator"}},
        {{"id", "cape-b-id"},
         {"state", "INACTIVE"},
         {"url", texture_url("cape-b")},
         {"alias", "Vanilla"}}}},
      {"profileActions", nlohmann::json::object()},
  };
  // Every texture URL named in the profile needs a route of its own.
  for (const char* name : {"skin-1", "cape-a", "cape-b"}) add_texture(name);

  // The lifetime and interval are read at each request, so set_device_code() takes effect from the
  // next one. The two codes stay the same.
  service_.handle("POST", "/consumers/oauth2/v2.0/devicecode", [this](const RecordedRequest&) {
    std::lock_guard lock(mutex_);
    return json_reply(200, {{"user_code", kUserCode},
                            {"device_code", kDeviceCode},
                            {"verification_uri", "https://www.microsoft.com/link"},
                            {"expires_in", expires_in_},
                            {"interval", interval_},
                            {"message",
                             "To sign in, use a web browser to open the page "
                             "https://www.microsoft.com/link and enter the code "
                             "FAKE-1234 to authenticate."}});
  });
  service_.handle("POST", "/consumers/oauth2/v2.0/token",
                  [this](const RecordedRequest& r) { return token(r); });
  service_.handle("POST", "/user/authenticate",
                  [this](const RecordedRequest& r) { return xbox_user(r); });
  service_.handle("POST", "/xsts/authorize", [this](const RecordedRequest& r) { return xsts(r); });
  service_.handle("POST", "/authentication/login_with_xbox",
                  [this](const RecordedRequest& r) { return minecraft_login(r); });
  service_.handle("GET", "/minecraft/profile",
                  [this](const RecordedRequest& r) { return minecraft_profile(r); });
  // Registered for any method, because active_cape() itself tells PUT from DELETE and answers 405
  // to the rest.
  service_.handle("*", "/minecraft/profile/capes/active",
                  [this](const RecordedRequest& r) { return active_cape(r); });
}

void FakeMicrosoft::set_device_code(std::uint64_t expires_in, std::uint64_t interval) {
  std::lock_guard lock(mutex_);
  expires_in_ = expires_in;
  interval_ = interval;
}

// Replaces whatever answers are still queued. Each device-code poll takes one from the front, and
// once none are left a poll succeeds: with two scripted errors, the third poll gets tokens.
void FakeMicrosoft::script_polls(std::vector<Answer> answers) {
  std::lock_guard lock(mutex_);
  polls_.assign(answers.begin(), answers.end());
}

FakeMicrosoft::Answer FakeMicrosoft::poll_error(std::string code, int status) {
  return {status, nlohmann::json{{"error", code},
                                 {"error_description", "AADSTS70016: " + code},
                                 {"error_codes", {70016}}}
                      .dump()};
}

// Sets the one authorization code that token() will redeem, along with the redirect URI that must
// come with it. An empty challenge turns the code_verifier check off.
void FakeMicrosoft::expect_authorization(std::string code, std::string redirect_uri,
                                         std::string challenge) {
  std::lock_guard lock(mutex_);
  code_ = std::move(code);
  redirect_uri_ = std::move(redirect_uri);
  challenge_ = std::move(challenge);
}

// Makes xbox_user() accept a token that was never issued here. It is given without the "d=" that
// the request puts before it.
void FakeMicrosoft::add_microsoft_token(std::string token) {
  std::lock_guard lock(mutex_);
  microsoft_tokens_.insert(std::move(token));
}

// Lets a test begin with a stored refresh token. Like an issued one it works once, and it does not
// appear in issued_refresh_tokens().
void FakeMicrosoft::add_refresh_token(std::string token) {
  std::lock_guard lock(mutex_);
  refresh_tokens_.insert(std::move(token));
}

void FakeMicrosoft::add_minecraft_token(std::string token) {
  std::lock_guard lock(mutex_);
  minecraft_tokens_.insert(std::move(token));
}

// A copy taken under the lock, so the caller can examine it while requests go on changing the
// original.
nlohmann::json FakeMicrosoft::profile() const {
  std::lock_guard lock(mutex_);
  return profile_;
}

void FakeMicrosoft::set_profile(nlohmann::json profile) {
  std::lock_guard lock(mutex_);
  profile_ = std::move(profile);
}

void FakeMicrosoft::add_texture(const std::string& name) {
  // The name is captured by value: the handler runs long after this call has returned and its
  // argument may be gone.
  service_.handle("GET", "/textures/" + name, [name](const RecordedRequest&) {
    return Response{200, texture_bytes(name), "image/png", {}};
  });
}

std::vector<std::string> FakeMicrosoft::issued_refresh_tokens() const {
  std::lock_guard lock(mutex_);
  return issued_refresh_;
}

std::vector<std::string> FakeMicrosoft::issued_minecraft_tokens() const {
  std::lock_guard lock(mutex_);
  return issued_minecraft_;
}

Response FakeMicrosoft::issue_microsoft_tokens() {
  // One counter numbers all kinds of token, so no number is used twice. Counting from 1, a full
  // sign-in yields ms-access-1 and ms-refresh-1, then xbl-2, xsts-3 and mc-4.
  const int n = ++counter_;
  std::string access = "ms-access-" + std::to_string(n);
  std::string refresh = "ms-refresh-" + std::to_string(n);
  microsoft_tokens_.insert(access);
  refresh_tokens_.insert(refresh);
  issued_refresh_.push_back(refresh);
  return json_reply(200, {{"token_type", "Bearer"},
                          {"scope", "XboxLive.signin offline_access"},
                          {"expires_in", 3600},
                          {"ext_expires_in", 3600},
                          {"access_token", access},
                          {"refresh_token", refresh}});
}

// Handles the three ways to get Microsoft tokens, chosen by grant_type. A field missing from the
// form reads as an empty string and so fails the comparison it is used in.
Response FakeMicrosoft::token(const RecordedRequest& request) {
  auto form = parse_form(request.body);
  const std::string grant = form["grant_type"];
  std::lock_guard lock(mutex_);
  if (grant == "urn:ietf:params:oauth:grant-type:device_code") {
    if (form["device_code"] != kDeviceCode) {
      return oauth_error("bad_verification_code", "AADSTS70019: unknown device code");
    }
    if (!polls_.empty()) {
      // Copied before pop_front(), which destroys the queued answer.
      Answer answer = polls_.front();
      polls_.pop_front();
      return {answer.status, answer.body, "application/json", {}};
    }
    return issue_microsoft_tokens();
  }
  if (grant == "authorization_code") {
    // The code, redirect URI and verifier are checked in this order, and the first mismatch
    // decides the error. A failed attempt leaves the code in place, so a corrected request can
    // still redeem it.
    if (!code_ || form["code"] != *code_) {
      return oauth_error("invalid_grant", "AADSTS70000: the code is not valid");
    }
    if (form["redirect_uri"] != redirect_uri_) {
      return oauth_error("invalid_grant", "AADSTS50148: the redirect_uri does not match");
    }
    if (!challenge_.empty() && s256(form["code_verifier"]) != challenge_) {
      return oauth_error("invalid_grant", "AADSTS501481: the code_verifier does not match");
    }
    code_.reset();  // a code is redeemed once
    return issue_microsoft_tokens();
  }
  if (grant == "refresh_token") {
    // erase() checks the token and uses it up in one step. The reply carries its replacement, so a
    // client that goes on using the old token is refused the next time.
    if (refresh_tokens_.erase(form["refresh_token"]) == 0) {
      return oauth_error("invalid_grant", "AADSTS70000: the refresh token is not valid");
    }
    return issue_microsoft_tokens();
  }
  return oauth_error("unsupported_grant_type", "AADSTS70003: unsupported grant type");
}

// `issued` is the set that the next step of the chain checks, so passing the right one is what
// links the steps. The reply also carries the user hash, which minecraft_login() expects back.
Response FakeMicrosoft::issue_xbox_token(const std::string& prefix, std::set<std::string>& issued) {
  std::string token = prefix + std::to_string(++counter_);
  issued.insert(token);
  return json_reply(200, {{"IssueInstant", kIssued},
                          {"NotAfter", kNotAfter},
                          {"Token", token},
                          {"DisplayClaims", {{"xui", {{{"uhs", kUserHash}}}}}}});
}

Response FakeMicrosoft::xbox_user(const RecordedRequest& request) {
  auto body = parse_json(request.body);
  std::lock_guard lock(mutex_);
  std::string ticket = body.value("/Properties/RpsTicket"_json_pointer, std::string());
  // The prefix is tested first, which also ensures that substr(2) stays within the string:
  // "d=ms-access-1" is looked up as "ms-access-1".
  if (!ticket.starts_with("d=") || !microsoft_tokens_.contains(ticket.substr(2))) {
    return {400, "", "application/json", {}};  // the real service answers with no body
  }
  return issue_xbox_token("xbl-", xbox_tokens_);
}

Response FakeMicrosoft::xsts(const RecordedRequest& request) {
  auto body = parse_json(request.body);
  std::lock_guard lock(mutex_);
  auto tokens = body.value("/Properties/UserTokens"_json_pointer, nlohmann::json::array());
  // Exactly one user token is accepted. The size is tested before the element is read, and the
  // type before it is taken as a string.
  if (tokens.size() != 1 || !tokens[0].is_string() ||
      !xbox_tokens_.contains(tokens[0].get<std::string>())) {
    return json_reply(401, {{"Identity", "0"},
                            {"XErr", 2148916233},
                            {"Message", ""},
                            {"Redirect", "https://start.ui.xboxlive.com/CreateAccount"}});
  }
  return issue_xbox_token("xsts-", xsts_tokens_);
}

Response FakeMicrosoft::minecraft_login(const RecordedRequest& request) {
  auto body = parse_json(request.body);
  std::lock_guard lock(mutex_);
  // value() throws on anything but an object, so a malformed body is turned into an empty identity
  // and ends in the 401 below.
  std::string identity = body.is_object() ? body.value("identityToken", std::string()) : "";
  const std::string prefix = std::string("XBL3.0 x=") + kUserHash + ";";
  std::string xsts_token;
  // The expected form is "XBL3.0 x=<user hash>;<token>", and one space after the semicolon is
  // allowed. With another prefix or user hash, xsts_token stays empty and matches no issued token.
  if (identity.starts_with(prefix)) {
    xsts_token = identity.substr(prefix.size());
    if (xsts_token.starts_with(' ')) xsts_token.erase(0, 1);
  }
  if (!xsts_tokens_.contains(xsts_token)) {
    return json_reply(401, {{"path", "/authentication/login_with_xbox"},
                            {"errorMessage", "Invalid identity token"}});
  }
  std::string token = "mc-" + std::to_string(++counter_);
  minecraft_tokens_.insert(token);
  issued_minecraft_.push_back(token);
  return json_reply(200, {{"username", "0b5d4b1e-6c1f-4d4a-9a59-4f6a6c1e2d3f"},
                          {"roles", nlohmann::json::array()},
                          {"metadata", nlohmann::json::object()},
                          {"access_token", token},
                          {"expires_in", 86400},
                          {"token_type", "Bearer"}});
}

// The scheme must be spelled "Bearer " exactly; its 7 characters are cut off before the lookup.
// Header names are stored in lower case, hence "authorization".
bool FakeMicrosoft::bearer_ok(const RecordedRequest& request) const {
  const std::string auth = request.header("authorization");
  return auth.starts_with("Bearer ") && minecraft_tokens_.contains(auth.substr(7));
}

Response FakeMicrosoft::minecraft_profile(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  if (!bearer_ok(request)) {
    return json_reply(401, {{"path", "/minecraft/profile"},
                            {"errorType", "UNAUTHORIZED"},
                            {"error", "UNAUTHORIZED"},
                            {"errorMessage", ""},
                            {"developerMessage", ""}});
  }
  return json_reply(200, profile_);
}

// PUT makes one owned cape active and DELETE takes off whichever is worn; both answer with the
// updated profile. The token is checked before the method, so an unauthorised request gets 401
// whatever it asks.
Response FakeMicrosoft::active_cape(const RecordedRequest& request) {
  std::lock_guard lock(mutex_);
  if (!bearer_ok(request)) {
    return json_reply(401, {{"path", "/minecraft/profile/capes/active"},
                            {"errorType", "UNAUTHORIZED"},
                            {"error", "UNAUTHORIZED"}});
  }
  // Stays empty for DELETE, which the loop at the end takes as "no cape active".
  std::optional<std::string> wanted;
  if (request.method == "PUT") {
    auto body = parse_json(request.body);
    if (!body.is_object() || !body.contains("capeId") || !body["capeId"].is_string()) {
      return json_reply(400,
                        {{"path", "/minecraft/profile/capes/active"}, {"error", "BAD_REQUEST"}});
    }
    wanted = body["capeId"].get<std::string>();
    bool owned = false;
    // Ownership is settled before any state changes, so a refused request leaves the profile as it
    // was. Capes given through set_profile() each need an "id" for this comparison.
    for (const auto& cape : profile_["capes"]) owned = owned || cape["id"] == *wanted;
    if (!owned) {
      return json_reply(400, {{"path", "/minecraft/profile/capes/active"},
                              {"errorType", "IllegalArgumentException"},
                              {"error", "IllegalArgumentException"},
                              {"errorMessage", "profile does not own cape"}});
    }
  } else if (request.method != "DELETE") {
    return {405, "", "application/json", {}};
  }
  for (auto& cape : profile_["capes"]) {
    // `wanted` is tested before it is dereferenced. At most one cape ends up active if the ids
    // differ: a PUT of cape-b-id turns cape-a off and cape-b on.
    cape["state"] = wanted && cape["id"] == *wanted ? "ACTIVE" : "INACTIVE";
  }
  return json_reply(200, profile_);
}

}  // namespace pelmo_testing
