#pragma once
// The vanilla game's files as download items, and the version document and
// logging configuration written on the way.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "download/item.hpp"
#include "download/verified.hpp"
#include "install/context.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"
#include "version/resolved.hpp"

namespace install::vanilla {

// The game's logging configuration: every message is printed without lookups.
std::string_view log4j2_xml();

// Fetches the asset index, proven by the digest and size the version names
// when it names a digest, and gives one item per object (in the index's
// order), then the item of the index file itself with that digest. A proven
// index is put in its file at once (and told to `verified`); an index file
// that `verified` vouches for as it stands is read instead of fetched, as
// within one Play the launch reads what its installation just proved.
[[nodiscard]] std::expected<std::vector<download::DownloadItem>, Error> asset_download_items(
    shared::HttpClient& http, const version::AssetIndex& index, const storage::GameDirs& dirs,
    const shared::Endpoints& endpoints, const MetadataWait& wait,
    download::VerifiedFiles* verified = nullptr);

struct DownloadList {
  version::ResolvedVersion version;
  std::vector<download::DownloadItem> items;  // client jar, libraries, objects, asset index
};

// Looks `minecraft` up in a freshly fetched manifest, stores its document as it
// came once it matches the manifest's digest, and writes log4j2.xml beside it.
[[nodiscard]] std::expected<DownloadList, Error> build_download_list(
    shared::HttpClient& http, const storage::GameDirs& dirs, const std::string& minecraft,
    const shared::Endpoints& endpoints, const MetadataWait& wait,
    download::VerifiedFiles* verified = nullptr);

}  // namespace install::vanilla
