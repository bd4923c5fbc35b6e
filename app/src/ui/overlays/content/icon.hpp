#pragma once
// Images of the content overlay: loading and decoding references off the UI
// thread, the per-thread image caches (500 entries, cleared whole when full,
// keyed by a short form of each reference), the built-in placeholder, and the
// task that fetches the icons a grid lacks. The mods grid's rows hold their
// icon only while a tile shows it (a tile exists only near the viewport).

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http_cache/cache.hpp"
#include "support/ui/post.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::icon {

inline constexpr std::size_t kCacheLimit = 500;
inline constexpr std::size_t kMaxPendingLoads = 16;
// The icons of tiles that came near load on at most this many tasks at once.
inline constexpr std::size_t kParallelShownLoads = 4;

using HttpCache = std::shared_ptr<::http_cache::Cache>;

// The bytes of a `data:` URL (Base64 payloads only), of an http(s) address
// through the response cache, or of a listed mod file's own icon (read from
// the file again) or of a cached icon file; nothing for any other reference.
// Blocks; `wait` ends a fetch early (see http_cache::Cache::get).
std::optional<std::string> fetch_icon(const std::string& reference, const HttpCache& cache,
                                      const shared::Wait& wait = {});
// The short reference to the own icon of a listed mod file. It names the file
// only inside this process: a reference from anywhere else names no file.
std::string mod_file_icon(const std::filesystem::path& file);
// The same kind of reference to an icon the mod caches keep as an image file.
std::string cached_icon_file(const std::filesystem::path& file);
// What an image of `reference` is cached under: a digest for a `data:` URL
// (whose text is the whole image), the reference itself otherwise.
std::string cache_key(const std::string& reference);
std::optional<IconPixels> decode_icon(std::string key, std::string_view bytes);
// Fetch and decode, with one more fetch of an address whose bytes did not decode.
std::optional<IconPixels> load_icon(const std::string& reference, const HttpCache& cache,
                                    const shared::Wait& wait = {});

enum class Cache { Icons, Screenshots };
std::optional<QImage> cached_icon(const QString& url);
QImage icon_image(const IconPixels& pixels);
std::pair<QImage, float> aspect_image(const IconPixels& pixels, Cache cache);
std::optional<QImage> placeholder_icon(std::optional<QImage> image);
std::size_t cache_size(Cache cache);

// Calls `load(i)` for every index below `count`, in index order, on at most
// `parallel` blocking tasks at once; a call that returns false ends its task.
void load_in_parallel(std::size_t count, std::size_t parallel,
                      std::function<bool(std::size_t)> load);

struct IconGroup {
  std::string url;
  std::vector<std::pair<int, std::string>> rows;  // (row index, entry key)
};

// Loads the groups' icons, at most 16 at a time, and posts each as it arrives
// while `fill` (the grid's fill that asked) is current. The mods grid loads
// only those its tiles show, at most kParallelShownLoads at a time; its rows
// are in place before.
void fetch_icons(Overlay& o, std::vector<IconGroup> groups, std::uint8_t grid_kind,
                 support::ui::RequestTicket fill);
// The UI-thread delivery of one group's icon, into the grid's rows whether
// or not the grid is shown.
void apply_icon(const std::optional<IconPixels>& pixels,
                const std::vector<std::pair<int, std::string>>& rows, std::uint8_t grid_kind);

// Follows GameViewBridge.current_instance_id: a new instance drops the targets,
// the inline icons and the screenshots of the old one, and every load still
// running for it.
void sync_instance(Overlay& o);

}  // namespace ui::overlays::content::icon
