#pragma once
// The resource packs of one instance: folders and ZIP archives in its
// `resourcepacks` directory, each with its `pack.mcmeta` and icon.

#include <nlohmann/json.hpp>

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"
#include "content/listed.hpp"

namespace content {

struct ResourcePack {
  std::string name;                 // the entry's file name, invalid UTF-8 replaced
  std::filesystem::path path;       // the full path of the entry
  std::optional<std::string> icon;  // `png_data_url` of `pack.png`
  nlohmann::json metadata;          // the whole `pack.mcmeta`, any JSON value

  bool operator==(const ResourcePack&) const = default;
};

// The packs in directory order (not sorted). An entry whose `pack.mcmeta` is
// missing, unreadable or not JSON, and anything that is neither a folder nor a ZIP
// archive, is left out silently; `Io` when the directory cannot be read.
[[nodiscard]] std::expected<std::vector<ResourcePack>, Error> list_resource_packs(
    const std::filesystem::path& instances_root, std::string_view instance_id);

struct PackListing {
  std::vector<ResourcePack> packs;     // in directory order
  std::vector<Unreadable> unreadable;  // with the reason, in directory order
};

// Every listed entry of `resourcepacks` (see listed.hpp): the packs, and the
// entries that are none with why (no folder or ZIP archive, `pack.mcmeta`
// missing or not JSON). `Io` when the directory cannot be read.
[[nodiscard]] std::expected<PackListing, Error> read_resource_packs(
    const std::filesystem::path& instances_root, std::string_view instance_id);

}  // namespace content
