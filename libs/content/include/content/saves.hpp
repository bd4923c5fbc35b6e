#pragma once
// The worlds of one instance: its `saves` directory, each world's `level.dat` kept
// whole as NBT, its icon, and deleting a world.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/error.hpp"
#include "content/listed.hpp"
#include "content/nbt.hpp"

namespace content::saves {

// World name (the directory name, invalid UTF-8 replaced) to its root compound.
using Worlds = std::unordered_map<std::string, nbt::Value>;

// Every world directory whose `level.dat` is one gzip-compressed NBT document. A
// world without one, with an uncompressed or twice-compressed file, or with
// malformed data is left out silently; `Io` when the saves directory cannot be read.
[[nodiscard]] std::expected<Worlds, Error> list_saves(const std::filesystem::path& instances_root,
                                                      std::string_view instance_id);

struct SaveListing {
  Worlds worlds;
  std::vector<Unreadable> unreadable;  // in directory order
};

// Every listed world (an entry holding a regular `level.dat`, see listed.hpp):
// the readable ones, and those whose `level.dat` does not read with why. `Io`
// when the saves directory cannot be read.
[[nodiscard]] std::expected<SaveListing, Error> read_saves(
    const std::filesystem::path& instances_root, std::string_view instance_id);

// instances_root/instance_id/saves/world_name; no file system access.
std::filesystem::path save_path(const std::filesystem::path& instances_root,
                                std::string_view instance_id, std::string_view world_name);

// The world's `icon.png` as "data:image/png;base64," with padded Base64; `Io`
// when it cannot be read.
[[nodiscard]] std::expected<std::string, Error> read_save(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view world_name);

// Removes the world directory and everything in it, on its own disk only: a
// world that is a mount point (or on another disk), and a mount inside it, is
// left whole and named in what it returns, relative to the saves folder
// ("World", "World/shared"). The world name must be one plain path
// component; a world that is a link loses the link, never what it points to.
// `Io` on any failure (what was removed stays removed).
[[nodiscard]] std::expected<std::vector<std::string>, Error> delete_save(
    const std::filesystem::path& instances_root, std::string_view instance_id,
    std::string_view world_name);

// The member of a compound named exactly `name`; nothing for another kind of value.
const nbt::Value* nbt_get(const nbt::Value& value, std::string_view name);

// The member as a signed 64-bit number when it is a byte, short, int or long.
std::optional<std::int64_t> nbt_get_i64(const nbt::Value& value, std::string_view name);

}  // namespace content::saves
