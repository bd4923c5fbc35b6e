#include "install/download_list.hpp"

#include <sys/stat.h>

#include <iterator>
#include <vector>

#include "download/verified.hpp"
#include "http.hpp"
#include "install/vanilla.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"
#include "version/asset_index.hpp"
#include "version/manifest.hpp"

namespace fs = std::filesystem;

namespace install::vanilla {
namespace {

constexpr std::string_view kLog4j2Xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration status="WARN">
    <Appenders>
        <Console name="SysOut" target="SYSTEM_OUT">
            <PatternLayout pattern="[%d{HH:mm:ss}] [%t/%level]: %msg{nolookups}%n" />
        </Console>
        <Queue name="ServerGuiConsole">
            <PatternLayout pattern="[%d{HH:mm:ss} %level]: %msg{nolookups}%n" />
        </Queue>
        <RollingRandomAccessFile name="File" fileName="logs/latest.log" filePattern="logs/%d{yyyy-MM-dd}-%i.log.gz">
            <PatternLayout pattern="[%d{HH:mm:ss}] [%t/%level]: %msg{nolookups}%n" />
            <Policies>
                <TimeBasedTriggeringPolicy />
                <OnStartupTriggeringPolicy />
            </Policies>
        </RollingRandomAccessFile>
    </Appenders>
    <Loggers>
        <Root level="info">
            <filters>
                <MarkerFilter marker="NETWORK_PACKETS" onMatch="DENY" onMismatch="NEUTRAL" />
            </filters>
            <AppenderRef ref="SysOut"/>
            <AppenderRef ref="File"/>
        </Root>
    </Loggers>
</Configuration>
)";

std::expected<version::VersionManifest, Error> fetch_manifest(shared::HttpClient& http,
                                                              const shared::Endpoints& endpoints,
                                                              const MetadataWait& wait) {
  // The client's own failure is kept, so that the window can say why.
  std::optional<Error> failed;
  auto manifest = version::fetch_version_manifest(
      [&](const std::string& url) -> std::expected<std::string, std::string> {
        auto body =
            detail::get_body(http, url, wait, &shared::ServiceTimes::version_manifest_request);
        if (!body) {
          failed = body.error();
          return std::unexpected(body.error().message());
        }
        return std::move(*body);
      },
      endpoints.version_meta);
  if (!manifest) {
    if (failed) return std::unexpected(*failed);
    const auto& e = manifest.error();
    if (e.kind() == version::Error::Kind::Http)
      return std::unexpected(Error(Error::Kind::Http, e.message()));
    return std::unexpected(Error::from(e));
  }
  return std::move(*manifest);
}

std::expected<void, Error> write_text(const fs::path& path, std::string_view text) {
  if (auto written = shared::write_file_atomically(path, text); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return {};
}

std::optional<download::FileIdentity> identity_at(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return download::FileIdentity::of(st);
}

// The index this Play proved a moment ago, read back from its file while the
// record still vouches for that very file, before and after the read.
std::optional<std::string> proved_index(const fs::path& path, const download::Checksum& digest,
                                        const download::VerifiedFiles* verified) {
  if (verified == nullptr || digest.kind == download::Checksum::Kind::None) return std::nullopt;
  const auto before = identity_at(path);
  if (!before || !verified->vouches_for(path, digest, *before)) return std::nullopt;
  auto text = shared::read_whole_file(path);
  if (!text || identity_at(path) != before) return std::nullopt;
  return std::move(*text);
}

// A body just proved against the index's digest is put in its place, so that
// the download of the index item finds it there rather than fetching it again.
void keep_proved_index(const fs::path& path, std::string_view body,
                       const download::Checksum& digest, download::VerifiedFiles* verified) {
  if (digest.kind == download::Checksum::Kind::None) return;
  // Only in place of a plain file or of nothing: whatever else stands at the
  // name (a link, a folder, a pipe) is left to the item's download, which
  // never writes through it.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) return;  // the download of the item says why
  // No sync of its own, as the engine syncs none of its files with a digest
  // on their own: a torn copy after a crash fails that digest when read again.
  // Never through a link put there meanwhile.
  if (!shared::write_file_atomically(path, body, {.sync = false, .own = true})) return;
  if (verified == nullptr) return;
  if (const auto identity = identity_at(path)) verified->record(path, digest, *identity);
}

}  // namespace

std::string_view log4j2_xml() {
  return kLog4j2Xml;
}

std::expected<std::vector<download::DownloadItem>, Error> asset_download_items(
    shared::HttpClient& http, const version::AssetIndex& index, const storage::GameDirs& dirs,
    const shared::Endpoints& endpoints, const MetadataWait& wait,
    download::VerifiedFiles* verified) {
  auto index_path = storage::minecraft::asset_index_path(dirs.assets_dir, index.id);
  if (!index_path)
    return std::unexpected(Error(Error::Kind::Message, index_path.error().message()));
  // The index decides which objects are fetched and kept: it is proven first.
  const download::Checksum digest = detail::named_sha1(index.sha1.value_or(""));
  std::string body;
  if (auto proved = proved_index(*index_path, digest, verified)) {
    body = std::move(*proved);
  } else {
    auto fetched = detail::get_checked_body(
        http, index.url, wait, &shared::ServiceTimes::asset_index_request, digest, index.size);
    if (!fetched) return std::unexpected(fetched.error());
    body = std::move(*fetched);
    keep_proved_index(*index_path, body, digest, verified);
  }
  auto objects = version::parse_asset_index(body);
  if (!objects) return std::unexpected(Error(Error::Kind::Json, objects.error().to_string()));

  std::vector<download::DownloadItem> items;
  items.reserve(objects->size() + 1);
  for (const auto& [name, object] : *objects) {
    auto item = asset_object_item(name, object, dirs, endpoints);
    if (!item) return std::unexpected(item.error());
    items.push_back(std::move(*item));
  }
  items.push_back({index.size, digest, index.url, *index_path, download::MirrorClass::Other});
  return items;
}

std::expected<DownloadList, Error> build_download_list(shared::HttpClient& http,
                                                       const storage::GameDirs& dirs,
                                                       const std::string& minecraft,
                                                       const shared::Endpoints& endpoints,
                                                       const MetadataWait& wait,
                                                       download::VerifiedFiles* verified) {
  auto manifest = fetch_manifest(http, endpoints, wait);
  if (!manifest) return std::unexpected(manifest.error());
  auto info = std::ranges::find(manifest->versions, minecraft, &version::VersionInfo::id);
  if (info == manifest->versions.end()) {
    return std::unexpected(Error(Error::Kind::VersionNotInManifest));
  }
  // The document decides what runs: it must be the one the manifest names
  // before it is read or stored.
  auto text = detail::get_checked_body(http, info->url, wait,
                                       &shared::ServiceTimes::version_document_request,
                                       detail::named_sha1(info->sha1), {});
  if (!text) return std::unexpected(text.error());
  auto document = version::Version::deserialize(*text);
  if (!document) return std::unexpected(Error(Error::Kind::Version, document.error().to_string()));
  auto resolved =
      version::load_version(*document, dirs.versions_dir, {}, version::Context::from(endpoints));
  if (!resolved) return std::unexpected(Error::from(resolved.error()));
  const std::string id = resolved->id;
  // The id names the version's directory: a downloaded document must not steer it elsewhere.
  if (!version::is_valid_version_id(id)) {
    return std::unexpected(
        Error::from(version::Error(version::Error::Kind::InvalidMinecraftVersion)));
  }

  const fs::path version_dir = dirs.versions_dir / id;
  std::error_code ec;
  fs::create_directories(version_dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  if (auto written = write_text(version::version_json_path(dirs.versions_dir, id), *text);
      !written) {
    return std::unexpected(written.error());
  }

  DownloadList list;
  auto client = resolved->downloads.find("client");
  if (client == resolved->downloads.end()) {
    return std::unexpected(Error(Error::Kind::VersionJsonMissing, "client"));
  }
  // The digest becomes part of the address: only a SHA-1 in hexadecimal may.
  if (!version::is_asset_hash(client->second.sha1)) {
    return std::unexpected(
        Error(Error::Kind::Message,
              "Invalid client jar digest: " + shared::utf8::lossy(client->second.sha1)));
  }
  list.items.push_back(
      {client->second.size, download::Checksum::sha1(client->second.sha1),
       endpoints.version_objects + "/v1/objects/" + client->second.sha1 + "/client.jar",
       version_dir / (id + ".jar"), download::MirrorClass::Other});
  for (const auto& library : resolved->libraries) {
    list.items.push_back(library_download_item(library, dirs.libraries_dir));
  }
  if (!resolved->asset_index) {
    return std::unexpected(Error(Error::Kind::VersionJsonMissing, "assetIndex"));
  }
  auto assets = asset_download_items(http, *resolved->asset_index, dirs, endpoints, wait, verified);
  if (!assets) return std::unexpected(assets.error());
  // Joined in one step: thousands of objects pushed one by one would move the
  // list to larger blocks again and again.
  list.items.insert(list.items.end(), std::make_move_iterator(assets->begin()),
                    std::make_move_iterator(assets->end()));
  std::vector<download::DownloadItem>().swap(*assets);

  if (auto written = write_text(version_dir / "log4j2.xml", kLog4j2Xml); !written) {
    return std::unexpected(written.error());
  }
  list.version = std::move(*resolved);
  return list;
}

}  // namespace install::vanilla
