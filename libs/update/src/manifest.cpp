#include "update/manifest.hpp"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "logging/log.hpp"
#include "shared/url.hpp"
#include "update/semver.hpp"

namespace update::manifest {
namespace {

constexpr std::string_view kTarget = "update::manifest";

using json = nlohmann::json;

// Parses JSON and notices a key given twice in any object.
std::expected<json, std::string> parse_strict(std::string_view text) {
  std::vector<std::set<std::string>> seen;
  std::string duplicate;
  auto callback = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        seen.emplace_back();
        break;
      case json::parse_event_t::object_end:
        if (!seen.empty()) seen.pop_back();
        break;
      case json::parse_event_t::key:
        if (!seen.empty() && !seen.back().insert(parsed.get<std::string>()).second &&
            duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default:
        break;
    }
    return true;
  };
  try {
    json value = json::parse(text.begin(), text.end(), callback);
    if (!duplicate.empty()) return std::unexpected("duplicate field `" + duplicate + "`");
    return value;
  } catch (const json::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

std::expected<std::string, std::string> required_string(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::unexpected(std::string("missing field `") + key + "`");
  if (!it->is_string()) return std::unexpected(std::string("field `") + key + "` is not a string");
  return it->get<std::string>();
}

std::expected<std::string, std::string> optional_string(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::string();
  if (!it->is_string()) return std::unexpected(std::string("field `") + key + "` is not a string");
  return it->get<std::string>();
}

std::string parse_outcome(std::string_view text) {
  auto parsed = semver::parse(trim_version(text));
  return parsed ? parsed->to_string() : parsed.error();
}

}  // namespace

std::expected<UpdateInfo, std::string> parse_update_info(std::string_view body) {
  auto value = parse_strict(body);
  if (!value) return std::unexpected(value.error());
  if (!value->is_object()) return std::unexpected(std::string("the answer is not a JSON object"));
  const json& o = *value;
  UpdateInfo info;
  struct Field {
    const char* key;
    std::string* out;
    bool required;
  };
  for (auto [key, out, required] :
       {Field{"version", &info.version, true}, Field{"notes", &info.notes, false},
        Field{"pub_date", &info.pub_date, false}, Field{"url", &info.url, true},
        Field{"signature", &info.signature, true}}) {
    auto text = required ? required_string(o, key) : optional_string(o, key);
    if (!text) return std::unexpected(text.error());
    *out = std::move(*text);
  }
  if (auto it = o.find("sha256"); it != o.end() && !it->is_null()) {
    if (!it->is_string()) return std::unexpected(std::string("field `sha256` is not a string"));
    info.sha256 = it->get<std::string>();
  }
  if (auto it = o.find("size"); it != o.end() && !it->is_null()) {
    if (!it->is_number_unsigned()) {
      return std::unexpected(std::string("field `size` is not an unsigned 64-bit integer"));
    }
    info.size = it->get<std::uint64_t>();
  }
  return info;
}

std::string_view trim_version(std::string_view version) {
  while (!version.empty() && (version.front() == 'v' || version.front() == 'V')) {
    version.remove_prefix(1);
  }
  return version;
}

std::expected<std::string, Error> check_url(std::string_view base, std::string_view channel,
                                            install::InstallForm form,
                                            std::string_view running_version) {
  auto parsed = shared::parse_url(base);
  if (!parsed) return std::unexpected(Error(Error::Kind::InvalidUrl, parsed.error()));
  auto url = shared::append_segments(base, {channel, "linux", "x86_64", running_version});
  if (!url) {
    if (url.error().kind == shared::AppendError::Kind::CannotBeABase) {
      return std::unexpected(Error(Error::Kind::Endpoint, "URL cannot be used as a base URL"));
    }
    return std::unexpected(Error(Error::Kind::InvalidUrl, url.error().message));
  }
  // Only the web's own schemes reach the HTTP client.
  if (parsed->scheme != "http" && parsed->scheme != "https") {
    return std::unexpected(
        Error(Error::Kind::InvalidUrl, "the update service must use http or https"));
  }
  shared::append_query_pairs(*url, {{"kind", std::string(install::as_str(form))}});
  return *url;
}

std::optional<bool> is_newer(std::string_view offered, std::string_view running) {
  auto a = semver::parse(trim_version(offered));
  auto b = semver::parse(trim_version(running));
  if (!a || !b) {
    logging::warn(kTarget, "could not compare update version {} against {}; ignoring",
                  parse_outcome(offered), parse_outcome(running));
    return std::nullopt;
  }
  return semver::compare(*a, *b) > 0;
}

std::expected<std::optional<UpdateInfo>, Error> check(const Context& context,
                                                      std::string_view channel,
                                                      install::InstallForm form,
                                                      std::string_view running_version) {
  auto url = check_url(context.service_base, channel, form, running_version);
  if (!url) return std::unexpected(url.error());
  logging::debug(kTarget, "checking for updates: {}", *url);

  auto reply = context.client().send(shared::HttpRequest::get(*url));
  if (!reply) return std::unexpected(Error(Error::Kind::Request, reply.error().message()));
  if (reply->status == 204) return std::nullopt;
  if (reply->status != 200) return std::unexpected(Error::http_status(reply->status));

  auto info = parse_update_info(reply->body);
  if (!info) {
    const shared::HttpError decode{shared::HttpError::Kind::Decode, info.error()};
    return std::unexpected(Error(Error::Kind::Request, decode.message()));
  }
  if (is_newer(info->version, running_version).value_or(false)) return std::move(*info);
  return std::nullopt;
}

}  // namespace update::manifest
