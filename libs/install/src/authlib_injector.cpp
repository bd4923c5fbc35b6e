/*
 * Brings the jar at a given path in line with the release the index names: the index is requested,
 * its address and SHA-256 are read, and the jar is downloaded only when the file on disk is absent
 * or hashes differently. The index is asked on every call, so even a jar already in place gives an
 * error when the index cannot be had.
 */
#include "install/authlib_injector.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "download/engine.hpp"
#include "http.hpp"
#include "shared/digest.hpp"
#include "shared/text.hpp"

namespace fs = std::filesystem;

namespace install::authlib_injector {
namespace {

constexpr std::string_view kIndexPath = "/artifact/latest.json";

// The release's SHA-256 as lower-case hexadecimal, from "checksums"."sha256".
std::optional<std::string> release_digest(const nlohmann::json& index) {
  auto checksums = index.find("checksums");
  if (checksums == index.end() || !checksums->is_object()) return std::nullopt;
  auto sha256 = checksums->find("sha256");
  if (sha256 == checksums->end() || !sha256->is_string()) return std::nullopt;
  std::string digest = sha256->get<std::string>();
  // Exactly 64 hexadecimal digits pass; a text of 63 digits, or one holding a "g", counts as no
  // digest.
  if (digest.size() != 64 ||
      !std::ranges::all_of(digest, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
    return std::nullopt;
  }
  // The digest is compared as text with that of the file on disk, so the index's letter case must
  // not matter: "AB12" becomes "ab12".
  return shared::text::ascii_lower(digest);
}

}  // namespace

std::expected<void, Error> ensure_authlib_injector(shared::HttpClient& http,
                                                   const download::Progress& progress,
                                                   const fs::path& jar,
                                                   const shared::Endpoints& endpoints,
                                                   const MetadataWait& wait) {
  auto body = detail::get_body(http, endpoints.authlib_injector + std::string(kIndexPath), wait,
                               &shared::ServiceTimes::auth_server_index_request);
  if (!body) return std::unexpected(body.error());
  nlohmann::json index;
  try {
    index = nlohmann::json::parse(*body);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(Error(Error::Kind::Json, e.what()));
  }
  // Valid JSON that is no object, such as "[]", takes end() here and so ends as
  // InvalidAuthlibResponse, not as Json.
  auto url = index.is_object() ? index.find("download_url") : index.end();
  if (url == index.end() || !url->is_string()) {
    return std::unexpected(Error(Error::Kind::InvalidAuthlibResponse));
  }
  // The agent runs inside the game: never take a jar that cannot be checked.
  auto digest = index.is_object() ? release_digest(index) : std::nullopt;
  if (!digest) return std::unexpected(Error(Error::Kind::InvalidAuthlibResponse));

  std::error_code ec;
  if (fs::exists(jar, ec)) {
    // A jar that exists but cannot be read ends the call with an I/O error; it is not fetched
    // again.
    auto present = shared::digest::file_hex(shared::digest::Algorithm::Sha256, jar);
    if (!present) return std::unexpected(Error::io(present.error()));
    if (*present == *digest) return {};
  }
  // No size is given for the item, since none is read from the index; the digest alone identifies
  // the content.
  download::DownloadItem item{std::nullopt, download::Checksum::sha256(*digest),
                              url->get<std::string>(), jar, download::MirrorClass::Other};
  if (auto fetched = download::download_file(http, item, progress, wait.stop); !fetched) {
    return std::unexpected(Error::from(fetched.error()));
  }
  return {};
}

}  // namespace install::authlib_injector
