#pragma once
// Download items of the vanilla game files.

#include <expected>
#include <filesystem>
#include <string_view>

#include "download/item.hpp"
#include "install/error.hpp"
#include "shared/endpoints.hpp"
#include "storage/paths.hpp"
#include "version/asset_index.hpp"
#include "version/libraries.hpp"

namespace install::vanilla {

// The item that fetches one asset object from the asset-objects host into
// `assets_dir/objects/<first two digits>/<hash>`, checked by its SHA-1. The
// hash becomes part of a path, so anything but 40 hexadecimal digits is refused.
[[nodiscard]] std::expected<download::DownloadItem, Error> asset_object_item(
    std::string_view name, const version::AssetIndexObjectInfo& object,
    const storage::GameDirs& dirs, const shared::Endpoints& endpoints);

// The item that fetches one resolved library into `libraries_dir/<path>`,
// checked by its SHA-1 when the document gives one; the libraries mirror class.
// Used by the game's download list, the Forge install and the files check.
download::DownloadItem library_download_item(const version::ResolvedLibrary& library,
                                             const std::filesystem::path& libraries_dir);

}  // namespace install::vanilla
