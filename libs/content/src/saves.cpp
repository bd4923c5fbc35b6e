/*
 * Lists, reads and deletes the worlds in an instance's saves folder and looks up members of their
 * NBT data. Both listings decode each level.dat through read_world; list_saves skips worlds that
 * fail, while read_saves reports them. read_save and delete_save reach a world by name through
 * world_dir, which checks the name first. save_path only joins the parts and does not touch the
 * disk.
 */
#include "content/saves.hpp"

#include "content/listed.hpp"
#include "files.hpp"
#include "instance_dirs.hpp"
#include "shared/base64.hpp"
#include "shared/file_walk.hpp"
#include "shared/utf8.hpp"

namespace content::saves {

namespace fs = std::filesystem;

namespace {

// Reads, decompresses and parses in turn, stopping at the first failure. Each message starts with
// "level.dat: ", so a listing can show it without further context.
std::expected<nbt::Value, Error> read_world(const fs::path& world) {
  auto failed = [](const std::string& why) {
    return std::unexpected(Error::message("level.dat: " + why));
  };
  auto compressed = detail::read_whole_file(world / "level.dat");
  if (!compressed) return failed(compressed.error().message());
  auto data = nbt::gunzip(*compressed);
  if (!data) return failed(data.error().message());
  // A file compressed twice is not what the game writes.
  if (data->starts_with("\x1f\x8b")) return failed("compressed twice");
  auto root = nbt::read(*data);
  if (!root) return failed(root.error().message());
  return std::move(*root);
}

// The world's directory, refusing names that would lead out of the saves folder.
std::expected<fs::path, Error> world_dir(const fs::path& instances_root,
                                         std::string_view instance_id,
                                         std::string_view world_name) {
  auto saves = detail::instance_subdir(instances_root, instance_id, "saves");
  if (!saves) return std::unexpected(saves.error());
  // Must come before the join: a name such as ".." would climb out of the folder, and an absolute
  // right-hand path would replace the saves path altogether.
  if (auto checked = detail::check_plain_name(world_name); !checked) {
    return std::unexpected(checked.error());
  }
  return *saves / std::string(world_name);
}

}  // namespace

std::expected<Worlds, Error> list_saves(const fs::path& instances_root,
                                        std::string_view instance_id) {
  auto entries = detail::instance_entries(instances_root, instance_id, "saves");
  if (!entries) return std::unexpected(entries.error());
  Worlds worlds;
  for (const auto& entry : *entries) {
    std::error_code ec;
    // Stray files are passed over, and so is an entry whose type cannot be read.
    if (!fs::is_directory(entry, ec)) continue;
    auto root = read_world(entry);
    if (!root) continue;
    // The key is the name made valid UTF-8. Two folder names that differ only in invalid bytes can
    // end up as the same key, and then the later world replaces the earlier.
    worlds.insert_or_assign(shared::utf8::lossy(entry.filename().native()), std::move(*root));
  }
  return worlds;
}

std::expected<SaveListing, Error> read_saves(const fs::path& instances_root,
                                             std::string_view instance_id) {
  auto dir = detail::instance_subdir(instances_root, instance_id, "saves");
  if (!dir) return std::unexpected(dir.error());
  std::error_code ec;
  // Opened only to report a folder that cannot be read, which the listing below would not show as
  // an error.
  fs::directory_iterator opened(*dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  SaveListing listing;
  for (const auto& world : listed_world_dirs(dir->parent_path())) {
    std::string name = shared::utf8::lossy(world.filename().native());
    auto root = read_world(world);
    if (root) {
      listing.worlds.insert_or_assign(std::move(name), std::move(*root));
    } else {
      // Keeps the real path beside the display name, since the name alone may not lead back to the
      // folder.
      listing.unreadable.push_back({world, std::move(name), std::move(root.error())});
    }
  }
  return listing;
}

fs::path save_path(const fs::path& instances_root, std::string_view instance_id,
                   std::string_view world_name) {
  return instances_root / std::string(instance_id) / "saves" / std::string(world_name);
}

std::expected<std::string, Error> read_save(const fs::path& instances_root,
                                            std::string_view instance_id,
                                            std::string_view world_name) {
  auto dir = world_dir(instances_root, instance_id, world_name);
  if (!dir) return std::unexpected(dir.error());
  auto bytes = detail::read_whole_file(*dir / "icon.png");
  // A world without an icon therefore gives an I/O error, not an empty text.
  if (!bytes) return std::unexpected(Error::io(bytes.error()));
  return shared::base64::png_data_url(*bytes, shared::base64::Padding::Canonical);
}

std::expected<std::vector<std::string>, Error> delete_save(const fs::path& instances_root,
                                                           std::string_view instance_id,
                                                           std::string_view world_name) {
  auto dir = world_dir(instances_root, instance_id, world_name);
  if (!dir) return std::unexpected(dir.error());
  std::error_code ec;
  // Looks at the entry itself, not at what a link points to. Following the link would report the
  // target's type, and a dangling link could not be recognised as a link.
  const fs::file_status status = fs::symlink_status(*dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  // A link is removed itself (the walk never follows one); a plain file is no world.
  if (!fs::is_directory(status) && !fs::is_symlink(status)) {
    return std::unexpected(Error::io(std::make_error_code(std::errc::not_a_directory)));
  }
  // What makes the game list the world goes first.
  auto removed = shared::walk::remove_path(*dir, {.first = {"level.dat", "level.dat_old"}});
  // The text decides whether the removal failed; the code only chooses the kind of error, since
  // some failures come without one.
  if (!removed.error.empty()) {
    return std::unexpected(removed.code ? Error::io(removed.code) : Error::message(removed.error));
  }
  return removed.mounts;
}

const nbt::Value* nbt_get(const nbt::Value& value, std::string_view name) {
  return value.get(name);
}

// Gives nullopt both when the member is absent and when it holds something other than an integer,
// so callers cannot tell the two apart.
std::optional<std::int64_t> nbt_get_i64(const nbt::Value& value, std::string_view name) {
  const nbt::Value* member = nbt_get(value, name);
  if (!member) return std::nullopt;
  return std::visit(
      [](const auto& v) -> std::optional<std::int64_t> {
        using T = std::decay_t<decltype(v)>;
        // Decided at compile time for each type the value can hold, because the cast would not
        // compile for text or lists. A member holding the integer 5 gives 5 at any width, while a
        // floating-point 5.0 gives nullopt.
        if constexpr (std::is_integral_v<T>) {
          return static_cast<std::int64_t>(v);
        } else {
          return std::nullopt;
        }
      },
      member->data);
}

}  // namespace content::saves
