#include "content/resourcepack.hpp"

#include "content/mods/archive.hpp"
#include "files.hpp"
#include "instance_dirs.hpp"
#include "shared/base64.hpp"
#include "shared/utf8.hpp"

namespace content {

namespace fs = std::filesystem;

namespace {

bool is_folder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// One file of the pack: inside a folder, or an entry stored at the archive root.
std::optional<std::string> pack_file(const fs::path& path, std::string_view name) {
  if (is_folder(path)) {
    auto bytes = detail::read_whole_file(path / std::string(name));
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
  }
  auto archive = mods::ModArchive::open_file(path);
  if (!archive) return std::nullopt;
  return archive->read(name);
}

std::optional<ResourcePack> read_pack(const fs::path& path) {
  auto bytes = pack_file(path, "pack.mcmeta");
  if (!bytes) return std::nullopt;
  std::string_view text = *bytes;
  if (!is_folder(path)) {
    // Archived packs often carry padding after the document.
    while (!text.empty() && (text.back() == '\0' || text.back() == '\t' || text.back() == '\n' ||
                             text.back() == '\f' || text.back() == '\r' || text.back() == ' ')) {
      text.remove_suffix(1);
    }
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The JSON reader would skip another mark and stop at a NUL byte; neither is JSON.
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  nlohmann::json metadata = nlohmann::json::parse(text, nullptr, false);
  if (metadata.is_discarded()) return std::nullopt;

  ResourcePack pack;
  pack.name = shared::utf8::lossy(path.filename().native());
  pack.path = path;
  pack.metadata = std::move(metadata);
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

}  // namespace content
