/*
 * Builds download items for asset objects and libraries from version metadata. Nothing is fetched
 * here: each function pairs an address with a size, a checksum, a target path and a mirror class.
 */
#include "install/vanilla.hpp"

#include "shared/utf8.hpp"

namespace install::vanilla {

std::expected<download::DownloadItem, Error> asset_object_item(
    std::string_view name, const version::AssetIndexObjectInfo& object,
    const storage::GameDirs& dirs, const shared::Endpoints& endpoints) {
  // The hash becomes part of both the address and the file path below, so it has to be checked
  // before either is built.
  if (!version::is_asset_hash(object.hash)) {
    return std::unexpected(Error(Error::Kind::Message, "Invalid asset hash for " +
                                                           shared::utf8::lossy(name) + ": " +
                                                           shared::utf8::lossy(object.hash)));
  }
  const std::string place = version::asset_object_path(object.hash);
  return download::DownloadItem{object.size, download::Checksum::sha1(object.hash),
                                endpoints.assets + "/" + place, dirs.assets_dir / "objects" / place,
                                download::MirrorClass::Other};
}

download::DownloadItem library_download_item(const version::ResolvedLibrary& library,
                                             const std::filesystem::path& libraries_dir) {
  const auto& d = library.download;
  // A library without a published SHA-1 gets an item with no checksum, so its content is not
  // compared with a digest.
  return {d.size, d.sha1 ? download::Checksum::sha1(*d.sha1) : download::Checksum::none(), d.url,
          libraries_dir / d.path, download::MirrorClass::Libraries};
}

}  // namespace install::vanilla
