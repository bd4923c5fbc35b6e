// pelmo-dev world-map SAVE_DIR --out FILE.png [--dimension D] [--window X,Z,W,H]:
// draws a window of a save as the world map's preview does (water, relief and
// altitude shading), writes it as a PNG and prints what it met: the chunks
// drawn, the chunks refused with why, the block names that have no colour of
// their own, and the time taken. The window is W x H blocks centred on X,Z;
// without one, 256 x 256 blocks around the world's spawn.

#include <charconv>
#include <chrono>

#include "command.hpp"
#include "content/worldmap.hpp"
#include "shared/atomic_file.hpp"
#include "worldmap/render.hpp"

namespace {

constexpr std::uint32_t kDefaultSize = 256;
constexpr std::int64_t kMaxSide = 16384;  // a 1 GiB image at most

struct WindowArg {
  std::int32_t x = 0;
  std::int32_t z = 0;
  std::uint32_t width = kDefaultSize;
  std::uint32_t height = kDefaultSize;
};

std::optional<WindowArg> parse_window(std::string_view text) {
  std::int64_t values[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto comma = text.find(',');
    if ((comma == std::string_view::npos) != (i == 3)) return std::nullopt;
    const std::string_view part = text.substr(0, comma);
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    text.remove_prefix(i == 3 ? text.size() : comma + 1);
  }
  const auto in_i32 = [](std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  if (!in_i32(values[0]) || !in_i32(values[1])) return std::nullopt;
  if (values[2] < 1 || values[2] > kMaxSide || values[3] < 1 || values[3] > kMaxSide) {
    return std::nullopt;
  }
  return WindowArg{static_cast<std::int32_t>(values[0]), static_cast<std::int32_t>(values[1]),
                   static_cast<std::uint32_t>(values[2]), static_cast<std::uint32_t>(values[3])};
}

int world_map(pelmo_dev::Context& ctx) {
  constexpr std::string_view kUsage =
      "usage: pelmo-dev world-map SAVE_DIR --out FILE.png [--dimension D] [--window X,Z,W,H]";
  const auto out = pelmo_dev::take_option(ctx.args, "--out");
  const std::string dimension = pelmo_dev::take_option(ctx.args, "--dimension")
                                    .value_or(std::string(content::worldmap::kOverworld));
  const auto window_text = pelmo_dev::take_option(ctx.args, "--window");
  if (!out || ctx.args.size() != 1) return pelmo_dev::fail(kUsage);
  std::optional<WindowArg> window;
  if (window_text) {
    window = parse_window(*window_text);
    if (!window) {
      return pelmo_dev::fail("--window takes X,Z,W,H: whole numbers, W and H from 1 to " +
                             std::to_string(kMaxSide));
    }
  }

  const auto started = std::chrono::steady_clock::now();
  auto opened = content::worldmap::open_save(ctx.args[0], dimension);
  if (!opened) return pelmo_dev::fail(opened.error().message());
  if (!window) window = WindowArg{opened->spawn_x, opened->spawn_z};
  const auto image = worldmap::render::render_window(
      *opened->world, {window->x, window->z, window->width, window->height},
      {.water_and_shading = true, .relief = true, .altitude = true});
  const auto elapsed = std::chrono::steady_clock::now() - started;
  if (auto written = shared::write_file_atomically(*out, worldmap::render::encode_png(image));
      !written) {
    return pelmo_dev::fail("cannot write " + *out + ": " + written.error().message());
  }

  const auto findings = opened->world->findings();
  nlohmann::ordered_json refused = nlohmann::ordered_json::array();
  for (const auto& [at, why] : findings.refused) {
    refused.push_back({{"x", at.first}, {"z", at.second}, {"error", why}});
  }
  pelmo_dev::print_ordered_json(
      {{"out", *out},
       {"data_version", opened->data_version},
       {"dimension", dimension},
       {"window",
        {{"x", window->x}, {"z", window->z}, {"width", window->width}, {"height", window->height}}},
       {"chunks_drawn", image.chunks},
       {"chunks_refused", refused},
       {"uncoloured_blocks", findings.uncoloured},
       {"milliseconds", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()}});
  return 0;
}

pelmo_dev::Registration reg{
    "world-map", "SAVE_DIR --out FILE.png [--dimension D] [--window X,Z,W,H]", world_map};

}  // namespace
