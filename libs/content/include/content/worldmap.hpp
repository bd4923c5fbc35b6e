#pragma once
// The world map's source of tiles: opens a save of an instance (its level.dat,
// the region folder of a dimension and the colour tables that fit the world's
// version), keeps the last few opened worlds and draws windows of them.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/error.hpp"
#include "worldmap/builtin_colors.hpp"
#include "worldmap/cache.hpp"
#include "worldmap/render.hpp"

namespace content::worldmap {

inline constexpr std::string_view kOverworld = "minecraft:overworld";

struct WorldKey {
  std::string instance_id;               // directory under the instances root
  std::string world;                     // directory under the instance's "saves"
  std::optional<std::string> dimension;  // absent: the overworld

  bool operator==(const WorldKey&) const = default;
};

struct TileRequest {
  WorldKey key;
  std::int32_t center_x = 0;
  std::int32_t center_z = 0;
  std::uint32_t tile_size = 1;  // blocks per side; 0 counts as 1
  bool water_and_shading = true;
  bool relief = true;
  bool altitude = true;
};

// An image, or the text of why the world could not be opened.
using TileResult = std::expected<::worldmap::render::MapImage, std::string>;

// Where the world map takes its tiles from; called from several threads at once.
class WorldSource {
 public:
  virtual ~WorldSource() = default;
  virtual TileResult render_tile(const TileRequest& request) = 0;
};

// The built-in colour document for a world of that DataVersion; none below 1451,
// where the numeric-id tables serve.
const ::worldmap::builtin::BuiltinColorDocument* color_document_for(std::int32_t data_version);

// Opens one world: its region folder, level.dat and colour tables.
[[nodiscard]] std::expected<std::shared_ptr<::worldmap::cache::WorldCache>, Error> open_world(
    const std::filesystem::path& instances_root, const WorldKey& key);

// A save folder opened for drawing a dimension, with what its level.dat tells.
struct OpenedSave {
  std::shared_ptr<::worldmap::cache::WorldCache> world;
  std::int32_t data_version = 0;
  std::int32_t spawn_x = 0;  // 0 when level.dat has none
  std::int32_t spawn_z = 0;
};
[[nodiscard]] std::expected<OpenedSave, Error> open_save(const std::filesystem::path& world,
                                                         std::string_view dimension);

// The saves of the instances under one root, up to `kMaxWorlds` of them open.
class SaveSource final : public WorldSource {
 public:
  static constexpr std::size_t kMaxWorlds = 8;

  explicit SaveSource(std::filesystem::path instances_root)
      : instances_root_(std::move(instances_root)) {}

  TileResult render_tile(const TileRequest& request) override;

  // For tests: how many worlds have been opened so far, and how many are held.
  std::size_t opened() const;
  std::size_t held() const;

 private:
  const std::filesystem::path instances_root_;
  mutable std::mutex lock_;
  std::vector<std::pair<WorldKey, std::shared_ptr<::worldmap::cache::WorldCache>>> worlds_;
  std::size_t opened_ = 0;
};

}  // namespace content::worldmap
