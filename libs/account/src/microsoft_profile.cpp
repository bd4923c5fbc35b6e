// The Minecraft profile of a Microsoft account with its skin and cape images,
// and the active cape.

#include <mutex>

#include "account/json_form.hpp"
#include "account/microsoft.hpp"
#include "account/stores.hpp"
#include "bounded.hpp"
#include "microsoft_http.hpp"
#include "shared/base64.hpp"
#include "textures.hpp"

namespace account::microsoft {
namespace {

constexpr std::string_view kProfileTarget = "account::microsoft";
// Limits how many capes are fetched at once; skins are fetched one after another.
constexpr std::size_t kCapeDownloads = 4;
constexpr std::string_view kProfilePath = "/minecraft/profile";
constexpr std::string_view kActiveCapePath = "/minecraft/profile/capes/active";

Error json_error(std::string message) {
  return Error(Error::Kind::Json, std::move(message));
}

// Absence is checked first so that the error says which field is missing. A member that is present
// but has the wrong form gives the reader's own error instead.
template <class T>
std::expected<T, Error> read_member(const json_form::Node& root, std::string_view key) {
  if (!root.value().contains(key)) {
    return std::unexpected(json_error(root.error("missing field `" + std::string(key) + "`")));
  }
  T out{};
  if (auto read = json_form::read(root.member(key), out); !read) {
    return std::unexpected(json_error(read.error()));
  }
  return out;
}

// The image bytes whatever the status, up to the size of a Yggdrasil texture; a
// larger image, a failed request or an address that is not http(s) (a file or
// another scheme the HTTP library would follow) keeps the address.
void embed_image(shared::HttpClient& http, std::string& url, std::stop_token stop,
                 std::optional<std::chrono::steady_clock::time_point> deadline) {
  if (!account::detail::is_web_url(url)) return;
  if (auto image = account::detail::fetch_image(http, url, kProfileTarget, stop, {}, deadline)) {
    url = shared::base64::png_data_url(*image);
  }
}

}  // namespace

namespace minecraft_profile_step {

// The status is not looked at: an error reply with a JSON body comes back as a value. In
// refresh_profile, a 401 with such a body then fails in read_profile, for instance as a missing
// field `name`.
std::expected<nlohmann::json, Error> fetch_profile(const Services& services,
                                                   std::string_view minecraft_token,
                                                   std::stop_token stop) {
  auto request =
      shared::HttpRequest::get(services.endpoints.minecraft_services + std::string(kProfilePath));
  request.header("Content-Type", "application/json")
      .header("Authorization", "Bearer " + std::string(minecraft_token));
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  return detail::reply_json(*reply);
}

// Any status from 200 to 299 passes, so a 204 without a body is a success. Other replies keep
// their text in the error.
std::expected<void, Error> check_reply(const shared::HttpResponse& reply) {
  if (reply.status < 200 || reply.status > 299) {
    return std::unexpected(
        Error::http_status(static_cast<std::uint16_t>(reply.status), reply.text()));
  }
  return {};
}

}  // namespace minecraft_profile_step

namespace account_profile_step {

// Members are read in the order name, id, skins, capes, and the first bad one ends the read. An
// image that cannot be fetched is no error; its entry keeps the address.
std::expected<MinecraftProfile, Error> read_profile(
    shared::HttpClient& http, const nlohmann::json& reply, std::stop_token stop,
    std::optional<std::chrono::steady_clock::time_point> deadline) {
  // The document reader takes text, so the parsed reply is written out again for it.
  auto document = json_form::Document::parse(reply.dump());
  if (!document) return std::unexpected(json_error(document.error()));
  const auto root = document->root();
  // Without this check, a reply such as [] would be reported as a missing field by read_member
  // instead of as the wrong type.
  if (!root.value().is_object()) {
    return std::unexpected(json_error(json_form::invalid_type(root, "struct Profile")));
  }
  MinecraftProfile profile;
  auto name = read_member<std::string>(root, "name");
  if (!name) return std::unexpected(name.error());
  auto id = read_member<uuid::Uuid>(root, "id");
  if (!id) return std::unexpected(id.error());
  auto skins = read_member<std::vector<Skin>>(root, "skins");
  if (!skins) return std::unexpected(skins.error());
  // The deadline is one point in time for all images together, not a limit for each. If 30 seconds
  // were given and the skins took 20, the capes would have 10 left.
  for (auto& skin : *skins) embed_image(http, skin.url, stop, deadline);
  // embed_image hides why a download failed, so a stop has to be asked for here; otherwise a
  // cancelled read would pass for a profile with plain addresses.
  if (stop.stop_requested()) return std::unexpected(detail::cancelled());

  auto capes = read_member<std::vector<Cape>>(root, "capes");
  if (!capes) return std::unexpected(capes.error());
  std::mutex arrived;
  account::detail::run_bounded(
      capes->size(), kCapeDownloads,
      [&](std::size_t i) {
        // The download changes a copy, so the entry in the list keeps its address for the failure
        // handler below.
        Cape cape = (*capes)[i];
        embed_image(http, cape.url, stop, deadline);
        // The lock is taken only after the download so that downloads can overlap. Capes are
        // therefore listed as they arrive: if the second finishes first, it comes first.
        std::lock_guard lock(arrived);
        profile.capes.push_back(std::move(cape));
      },
      [&](std::size_t i, const std::string&) {  // listed with its address
        std::lock_guard lock(arrived);
        profile.capes.push_back((*capes)[i]);
      });
  if (stop.stop_requested()) return std::unexpected(detail::cancelled());

  profile.profile_name = std::move(*name);
  profile.uuid = *id;
  profile.skins = std::move(*skins);
  return profile;
}

}  // namespace account_profile_step

// Uses the Minecraft token as the account holds it and does not renew it; set_active_cape calls
// refresh_account beforehand for that reason.
std::expected<MicrosoftAccount, Error> refresh_profile(const Services& services,
                                                       const MicrosoftAccount& account,
                                                       std::stop_token stop) {
  auto reply =
      minecraft_profile_step::fetch_profile(services, account.minecraft_access_token, stop);
  if (!reply) return std::unexpected(reply.error());
  // The time for the images starts once the profile reply is there, so a slow reply does not use
  // it up.
  auto profile = account_profile_step::read_profile(
      *services.http, *reply, stop, std::chrono::steady_clock::now() + services.times.skins_whole);
  if (!profile) return std::unexpected(profile.error());
  MicrosoftAccount updated = account;
  updated.profile = std::move(*profile);
  // Only an entry already stored under this uuid is replaced. If the account was removed in the
  // meantime, nothing is added back, yet the updated record is still returned.
  if (auto stored = services.stores.update(updated, updated.profile.uuid); !stored) {
    return std::unexpected(stored.error());
  }
  return updated;
}

// With an id the cape is put on by a PUT, without one the active cape is taken off by a DELETE.
std::expected<MicrosoftAccount, Error> set_active_cape(const Services& services,
                                                       const uuid::Uuid& uuid,
                                                       std::optional<std::string> cape_id,
                                                       std::stop_token stop) {
  auto account = refresh_account(services, uuid, stop);
  if (!account) return std::unexpected(account.error());
  const std::string url = services.endpoints.minecraft_services + std::string(kActiveCapePath);
  const std::string bearer = "Bearer " + account->minecraft_access_token;
  shared::HttpRequest request;
  if (cape_id) {
    request = shared::HttpRequest::put(url);
    request.header("Content-Type", "application/json").header("Authorization", bearer);
    // Building the body as JSON escapes the id; "abc" gives {"capeId":"abc"}.
    request.body = nlohmann::json{{"capeId", *cape_id}}.dump();
  } else {
    request = shared::HttpRequest::del(url);
    request.header("Authorization", bearer);
  }
  auto reply = detail::send(services, request, stop);
  if (!reply) return std::unexpected(reply.error());
  // A refused change ends here with its status, before the profile is read again.
  if (auto checked = minecraft_profile_step::check_reply(*reply); !checked) {
    return std::unexpected(checked.error());
  }
  // The new state comes from a fresh profile read, not from the reply above. An error from here
  // can therefore follow a cape change that the service has already made.
  return refresh_profile(services, *account, stop);
}

}  // namespace account::microsoft
