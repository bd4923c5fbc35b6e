/*
 * Lists an instance's resource packs, which may be folders or ZIP archives. Both public functions
 * run read_pack on each entry, and it fetches single files through pack_file. list_resource_packs
 * leaves out packs that fail, while read_resource_packs returns them with their errors. A pack
 * needs a readable pack.mcmeta, but its icon is optional.
 */
#include "content/resourcepack.hpp"

#include "content/listed.hpp"
#include "content/mods/archive.hpp"
#include "files.hpp"
#include "instance_dirs.hpp"
#include "shared/base64.hpp"
#include "shared/utf8.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

// The reader's text without its "[json.exception.parse_error.101] " tag.
std::string json_reason(const nlohmann::json::exception& e) {
  std::string_view text = e.what();
  // Text without the opening bracket or the closing "] " is kept whole.
  if (text.starts_with('[')) {
    if (const auto end = text.find("] "); end != std::string_view::npos)
      text.remove_prefix(end + 2);
  }
  return std::string(text);
}

bool is_folder(const fs::path& path) {
  std::error_code ec;
  // The error_code form does not throw: a path that cannot be examined counts as no folder.
  return fs::is_directory(path, ec);
}

// One file of the pack: inside a folder, or an entry stored at the archive root.
std::expected<std::string, Error> pack_file(const fs::path& path, std::string_view name) {
  if (is_folder(path)) {
    auto bytes = detail::read_whole_file(path / std::string(name));
    if (!bytes)
      return std::unexpected(Error::message(std::string(name) + ": " + bytes.error().message()));
    return std::move(*bytes);
  }
  // Opening a pipe would wait for a writer.
  std::error_code ec;
  // Follows links, so a link to an archive passes.
  if (!fs::is_regular_file(path, ec)) {
    return std::unexpected(Error::message("not a folder or a ZIP archive"));
  }
  auto archive = mods::ModArchive::open_file(path);
  if (!archive && archive.error().kind() == Error::Kind::NotAModFile) {
    return std::unexpected(Error::message("not a folder or a ZIP archive"));
  }
  // Other failures, such as an I/O error, keep their own message instead of being called a wrong
  // format.
  if (!archive) return std::unexpected(archive.error());
  auto bytes = archive->read(name);
  // Any failure to read the entry is reported as missing, whatever its cause.
  if (!bytes) return std::unexpected(Error::message(std::string(name) + " is missing"));
  return std::move(*bytes);
}

std::expected<ResourcePack, Error> read_pack(const fs::path& path) {
  auto bytes = pack_file(path, "pack.mcmeta");
  if (!bytes) return std::unexpected(bytes.error());
  // Only a view: `bytes` must stay alive and unchanged until the parse is done.
  std::string_view text = *bytes;
  // An archived "{}" followed by two NUL bytes is cut back to "{}". The same bytes in a folder are
  // kept and refused by the NUL test below.
  if (!is_folder(path)) {
    // Archived packs often carry padding after the document.
    while (!text.empty() && (text.back() == '\0' || text.back() == '\t' || text.back() == '\n' ||
                             text.back() == '\f' || text.back() == '\r' || text.back() == ' ')) {
      text.remove_suffix(1);
    }
  }
  // Drops a single UTF-8 byte order mark; a second one is refused next.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The JSON reader would skip another mark and stop at a NUL byte; neither is JSON.
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) {
    return std::unexpected(Error::json("pack.mcmeta is not JSON text"));
  }
  nlohmann::json metadata;
  try {
    metadata = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::unexpected(Error::json("pack.mcmeta: " + json_reason(e)));
  }

  ResourcePack pack;
  // The name is display text and may differ from the real file name where that is not UTF-8;
  // `path` keeps the original bytes.
  pack.name = shared::utf8::lossy(path.filename().native());
  pack.path = path;
  pack.metadata = std::move(metadata);
  // An error here is dropped on purpose, leaving the icon unset.
  if (auto icon = pack_file(path, "pack.png")) pack.icon = shared::base64::png_data_url(*icon);
  return pack;
}

}  // namespace

std::expected<std::vector<ResourcePack>, Error> list_resource_packs(const fs::path& instances_root,
                                                                    std::string_view instance_id) {
  auto entries = detail::instance_entries(instances_root, instance_id, "resourcepacks");
  if (!entries) return std::unexpected(entries.error());
  std::vector<ResourcePack> packs;
  for (const auto& entry : *entries) {
    if (auto pack = read_pack(entry)) packs.push_back(std::move(*pack));
  }
  return packs;
}

std::expected<PackListing, Error> read_resource_packs(const fs::path& instances_root,
                                                      std::string_view instance_id) {
  auto dir = detail::instance_subdir(instances_root, instance_id, "resourcepacks");
  if (!dir) return std::unexpected(dir.error());
  std::error_code ec;
  // Opened only for its error code: the listing below gives no error to check, so an unreadable
  // folder would otherwise look like an empty one.
  fs::directory_iterator opened(*dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  PackListing listing;
  // The listing function takes the folder above resourcepacks, hence the parent path.
  for (const auto& entry : listed_pack_entries(dir->parent_path())) {
    auto pack = read_pack(entry);
    if (pack) {
      listing.packs.push_back(std::move(*pack));
    } else {
      listing.unreadable.push_back(
          {entry, shared::utf8::lossy(entry.filename().native()), std::move(pack.error())});
    }
  }
  return listing;
}

}  // namespace content
