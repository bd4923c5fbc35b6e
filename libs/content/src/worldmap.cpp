/*
 * Turns a saved world on disk into map tiles. open_world checks the names that make up a save's
 * path and hands over to open_save, which finds the region folder, reads level.dat for the data
 * version and spawn, picks a colour table for that version and builds a WorldCache from both.
 * SaveSource::render_tile sits on top: it keeps a bounded list of opened worlds behind lock_ and
 * draws from one of them. Errors travel as std::expected values, and running out of memory while
 * opening or drawing becomes one too.
 */
#include "content/worldmap.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "files.hpp"
#include "shared/path_segment.hpp"
#include "worldmap/builtin_colors.hpp"
#include "worldmap/colors.hpp"
#include "worldmap/compression.hpp"
#include "worldmap/nbt.hpp"

namespace content::worldmap {

namespace fs = std::filesystem;
namespace wm = ::worldmap;

namespace {

constexpr std::size_t kChunkLimit = 2048;

std::unexpected<Error> fail(Error::Kind kind, std::string cause) {
  return std::unexpected(Error{kind, std::move(cause)});
}

// "minecraft:the_nether" -> minecraft/the_nether; every piece must stay a plain
// name so that the path cannot leave the world's folder.
std::optional<fs::path> dimension_path(std::string_view id) {
  // For "minecraft:the_nether" the first search stops at 9 and yields "minecraft"; the next starts
  // at 10, finds no separator, and substr cuts the oversized count down to the rest, "the_nether".
  // A trailing separator leaves an empty last piece, which is_path_segment judges like the others.
  fs::path path;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = id.find_first_of(":/", start);
    const std::string_view piece = id.substr(start, end - start);
    if (!shared::is_path_segment(piece)) return std::nullopt;
    path /= std::string(piece);
    if (end == std::string_view::npos) return path;
    start = end + 1;
  }
}

// The error_code overload does not throw for a path that cannot be examined; such a path simply
// counts as no directory.
bool is_dir(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::string no_memory(std::uint32_t tile_size) {
  return "not enough memory to draw a tile of " + std::to_string(tile_size) + " blocks";
}

}  // namespace

// The last document of the version's biome-id kind whose first version is not above it.
const wm::builtin::BuiltinColorDocument* color_document_for(std::int32_t data_version) {
  if (data_version < 1451) return nullptr;
  // Version 2833 still looks for numeric biome ids, 2834 no longer does.
  const bool numeric = data_version < 2834;
  const wm::builtin::BuiltinColorDocument* chosen = nullptr;
  // Each match replaces the one before, so this depends on color_documents() listing the documents
  // of a kind by rising first_version. When none matches, the result is null and open_save reports
  // a ColorMapping error.
  for (const auto& document : wm::builtin::color_documents()) {
    if (document.numeric_biome_ids == numeric && document.first_version <= data_version) {
      chosen = &document;
    }
  }
  return chosen;
}

std::expected<std::shared_ptr<wm::cache::WorldCache>, Error> open_world(
    const fs::path& instances_root, const WorldKey& key) {
  // Both names are checked before they are joined, because an absolute path on the right of
  // operator/ would discard instances_root.
  if (!shared::is_path_segment(key.instance_id)) {
    return fail(Error::Kind::InvalidArgument, "instance id " + key.instance_id);
  }
  if (!shared::is_path_segment(key.world))
    return fail(Error::Kind::InvalidArgument, "world " + key.world);
  auto opened = open_save(instances_root / key.instance_id / "saves" / key.world,
                          key.dimension.value_or(std::string(kOverworld)));
  if (!opened) return std::unexpected(opened.error());
  return std::move(opened->world);
}

std::expected<OpenedSave, Error> open_save(const fs::path& world, std::string_view dimension_id) {
  const std::string dimension(dimension_id);
  const auto dimension_dir = dimension_path(dimension);
  // The id is checked before the disk is touched, so a bad id gives InvalidArgument even when the
  // world folder is missing too.
  if (!dimension_dir) return fail(Error::Kind::InvalidArgument, "dimension " + dimension);
  if (!is_dir(world)) return fail(Error::Kind::Io, world.string() + " is not a directory");

  fs::path region_dir;
  // A region folder directly in the world settles the layout, and dimensions/ is then not looked
  // at. Otherwise "minecraft:the_nether" leads to dimensions/minecraft/the_nether/region.
  if (is_dir(world / "region")) {
    if (dimension != kOverworld) {
      return fail(Error::Kind::Unsupported,
                  "dimension " + dimension +
                      ": this world uses the legacy layout and only has an overworld");
    }
    region_dir = world / "region";
  } else {
    region_dir = world / "dimensions" / *dimension_dir / "region";
    if (!is_dir(region_dir)) {
      return fail(Error::Kind::Unsupported, "dimension " + dimension + " not found in world");
    }
  }

  auto compressed = detail::read_whole_file(world / "level.dat");
  if (!compressed) return fail(Error::Kind::Io, compressed.error().message());
  auto inflated = wm::compression::gunzip(*compressed);
  if (!inflated) {
    return fail(Error::Kind::Region,
                "failed to decompress level.dat: " + inflated.error().message());
  }
  auto root = wm::nbt::parse_root(*inflated);
  if (!root) return fail(Error::Kind::InvalidNbt, root.error().message());
  const wm::nbt::Value* data = root->value.get("Data");
  if (data == nullptr || data->get_if<wm::nbt::Compound>() == nullptr) {
    return fail(Error::Kind::InvalidNbt, "level.dat missing Data compound");
  }
  const wm::nbt::Value* version_value = data->get("DataVersion");
  const std::optional<std::int32_t> version =
      version_value != nullptr ? version_value->as_i32() : std::nullopt;
  if (!version) return fail(Error::Kind::InvalidNbt, "level.dat missing DataVersion");
  OpenedSave opened;
  opened.data_version = *version;
  // Unlike DataVersion, the spawn is optional: a missing or unsuitable value leaves the default of
  // OpenedSave in place.
  for (auto [name, target] : {std::pair{"SpawnX", &opened.spawn_x}, {"SpawnZ", &opened.spawn_z}}) {
    const wm::nbt::Value* value = data->get(name);
    if (auto n = value != nullptr ? value->as_i32() : std::nullopt) *target = *n;
  }

  wm::colors::ColorTable table;
  wm::colors::LegacyBlockColors legacy;
  // The same limit stands in color_document_for, which returns null below it, so the two must
  // change together. Only this branch fills legacy; the other passes it on as constructed.
  if (*version < 1451) {
    auto built = wm::colors::ColorTable::from_legacy_csv(wm::builtin::legacy_blocks_csv(),
                                                         wm::builtin::legacy_biomes_csv());
    if (!built) return fail(Error::Kind::ColorMapping, built.error().message());
    table = std::move(built->first);
    legacy = std::move(built->second);
  } else {
    const auto* document = color_document_for(*version);
    if (document == nullptr) return fail(Error::Kind::ColorMapping, "no colour table");
    auto built = wm::colors::ColorTable::from_json(document->text, document->numeric_biome_ids);
    if (!built) return fail(Error::Kind::ColorMapping, built.error().message());
    table = std::move(*built);
  }
  opened.world = std::make_shared<wm::cache::WorldCache>(std::move(table), std::move(legacy),
                                                         region_dir, kChunkLimit);
  return opened;
}

// A tile size of 0 is drawn as 1.
TileResult SaveSource::render_tile(const TileRequest& request) {
  // Memory is the one thing that can run out here (a huge tile, a huge table);
  // it ends this tile, not the program.
  const std::uint32_t size = std::max<std::uint32_t>(request.tile_size, 1);
  try {
    // This copy of the shared_ptr keeps the world alive after the lock is released, even if
    // another call drops it from worlds_ during the drawing.
    std::shared_ptr<wm::cache::WorldCache> world;
    {
      std::lock_guard guard(lock_);
      auto found =
          std::ranges::find(worlds_, request.key,
                            &std::pair<WorldKey, std::shared_ptr<wm::cache::WorldCache>>::first);
      // A hit does not move the entry, so the front of worlds_ is the world opened longest ago,
      // not the one used least recently.
      if (found != worlds_.end()) {
        world = found->second;
      } else {
        // Opening is serialised: the tiles of one map ask for the same world at once.
        if (worlds_.size() >= kMaxWorlds) worlds_.erase(worlds_.begin());
        auto opened = open_world(instances_root_, request.key);
        if (!opened) return std::unexpected(opened.error().message());
        // Counts successful opens, including a dropped world that is opened again, so opened() can
        // exceed held(). A failed open is not remembered, and the next request tries again.
        ++opened_;
        world = *opened;
        worlds_.emplace_back(request.key, world);
      }
    }
    return wm::render::render_window(*world, {request.center_x, request.center_z, size, size},
                                     {request.water_and_shading, request.relief, request.altitude});
  } catch (const std::length_error&) {
    return std::unexpected(no_memory(size));
  } catch (const std::bad_alloc&) {
    return std::unexpected(no_memory(size));
  }
}

std::size_t SaveSource::opened() const {
  std::lock_guard guard(lock_);
  return opened_;
}

std::size_t SaveSource::held() const {
  std::lock_guard guard(lock_);
  return worlds_.size();
}

}  // namespace content::worldmap
