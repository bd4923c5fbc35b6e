/*
 * Asks the update service whether a newer version exists. The check builds a URL from the channel,
 * platform, running version and install form, sends a GET, and reads the reply as JSON. An offer
 * is returned only when its version compares higher than the running one. An empty optional means
 * there is nothing to install, while transport, status and decoding problems come back as errors.
 */
#include "update/manifest.hpp"

#include "logging/log.hpp"
#include "records/json.hpp"
#include "shared/url.hpp"
#include "update/semver.hpp"

namespace update::manifest {
namespace {

constexpr std::string_view kTarget = "update::manifest";

std::string parse_outcome(std::string_view text) {
  // Gives the log either the normalised version or the reason it did not parse, so one warning can
  // explain both sides.
  auto parsed = semver::parse(trim_version(text));
  return parsed ? parsed->to_string() : parsed.error();
}

}  // namespace

std::expected<UpdateInfo, std::string> parse_update_info(std::string_view body) {
  return records::json::parse<UpdateInfo>(body);
}

std::string_view trim_version(std::string_view version) {
  // Strips every leading v, so "v1.2.0" and "vV1.2.0" both become "1.2.0".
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
  // For channel "stable", version "1.2.0" and the AppImage form, the added segments are stable,
  // linux, x86_64 and 1.2.0, and the query later gains kind=appimage.
  auto url = shared::append_segments(base, {channel, "linux", "x86_64", running_version});
  if (!url) {
    // A URL that parses but cannot take path segments gets its own error kind, apart from a
    // malformed one.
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
    // Empty means "not comparable", which is distinct from false. The check treats both as no
    // update.
    return std::nullopt;
  }
  // Build metadata takes part in the comparison, so 1.2.0+2 counts as newer than 1.2.0+1.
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
  // 204 is the service's way of saying there is no update. Any other status except 200 is an
  // error.
  if (reply->status == 204) return std::nullopt;
  if (reply->status != 200) return std::unexpected(Error::http_status(reply->status));

  auto info = parse_update_info(reply->body);
  if (!info) {
    // The parse failure is wrapped as an HTTP decoding error so that it reads like the client's
    // own failures.
    const shared::HttpError decode{shared::HttpError::Kind::Decode, info.error()};
    return std::unexpected(Error(Error::Kind::Request, decode.message()));
  }
  // An equal, older or unreadable version yields no offer, so a reply cannot cause a downgrade
  // through this path.
  if (is_newer(info->version, running_version).value_or(false)) return std::move(*info);
  return std::nullopt;
}

}  // namespace update::manifest
