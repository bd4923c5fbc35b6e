#include "ui/overlays/content/icon.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <memory_resource>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/mods/inspect.hpp"
#include "shared/base64.hpp"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/text.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/models/image_item.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/widgets/image_format.hpp"

namespace ui::overlays::content::icon {

namespace {

#include "ui/overlays/content/placeholder_webp.inc"

QHash<QString, QImage>& cache_of(Cache which) {
  thread_local QHash<QString, QImage> icons;
  thread_local QHash<QString, QImage> screenshots;
  return which == Cache::Icons ? icons : screenshots;
}

void insert(Cache which, const QString& key, const QImage& image) {
  auto& map = cache_of(which);
  if (static_cast<std::size_t>(map.size()) >= kCacheLimit) map.clear();
  map.insert(key, image);
}

QImage image_in(Cache which, const IconPixels& pixels) {
  const QString key = QString::fromStdString(pixels.key);
  auto& map = cache_of(which);
  if (auto found = map.constFind(key); found != map.cend()) return *found;
  QImage image(static_cast<int>(pixels.width), static_cast<int>(pixels.height),
               QImage::Format_RGBA8888);
  if (!image.isNull() &&
      pixels.rgba.size() >= static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    for (std::uint32_t y = 0; y < pixels.height; ++y) {
      std::memcpy(image.scanLine(static_cast<int>(y)), pixels.rgba.data() + y * pixels.width * 4,
                  static_cast<std::size_t>(pixels.width) * 4);
    }
  }
  insert(which, key, image);
  return image;
}

constexpr std::string_view kModFileIcon = "local-icon:";

// The files whose icon a reference names; any thread. A reference names a
// mod file, whose own icon is read from it again, or an image file. A list of
// thousands of mods keeps one path text per file here.
struct IconFile {
  std::string path;
  bool image = false;
};

struct PathHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view path) const {
    return std::hash<std::string_view>{}(path);
  }
};

// Each path is kept once, as a key of `by_file`; `files` points at the keys
// (the nodes of an unordered map stay where they are). Paths only ever join,
// and they join from the listing's task amid the short-lived memory of
// reading thousands of files: kept in large blocks of their own, they hold
// none of that memory's pages after it is freed.
struct ModFileIcons {
  std::mutex mutex;
  std::pmr::monotonic_buffer_resource blocks{64 * 1024};
  // reference N names files[N - 1]
  std::pmr::vector<std::pair<const std::pmr::string*, bool>> files{&blocks};
  std::pmr::unordered_map<std::pmr::string, std::size_t, PathHash, std::equal_to<>> by_file{
      &blocks};  // path to N
};

ModFileIcons& mod_file_icons() {
  static ModFileIcons registry;
  return registry;
}

std::string reference_to(const std::filesystem::path& file, bool image) {
  auto& registry = mod_file_icons();
  const std::lock_guard lock(registry.mutex);
  auto found = registry.by_file.find(std::string_view(file.native()));
  if (found == registry.by_file.end()) {
    found =
        registry.by_file.emplace(std::string_view(file.native()), registry.files.size() + 1).first;
    registry.files.emplace_back(&found->first, image);
  }
  return std::string(kModFileIcon) + std::to_string(found->second);
}

std::optional<std::string> mod_file_icon_bytes(const std::string& reference) {
  std::size_t number = 0;
  const std::string_view digits = std::string_view(reference).substr(kModFileIcon.size());
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (ec != std::errc() || end != digits.data() + digits.size() || number == 0) {
    return std::nullopt;
  }
  IconFile file;
  {
    auto& registry = mod_file_icons();
    const std::lock_guard lock(registry.mutex);
    if (number > registry.files.size()) return std::nullopt;
    const auto& [path, image] = registry.files[number - 1];
    file = {std::string(*path), image};
  }
  if (file.image) {
    auto bytes = shared::read_whole_file(file.path);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
  }
  auto mods = ::content::mods::inspect_mod_file(file.path);
  if (!mods) return std::nullopt;
  auto own = std::ranges::find(*mods, false, &::content::ResolvedMod::embedded);
  if (own == mods->end() || !own->icon || !own->icon->starts_with("data:")) return std::nullopt;
  return fetch_icon(*own->icon, nullptr);
}

// The mods grid's tiles that show their row's icon now, by row key: a fetch
// skips rows no tile shows. Written on the UI thread, read by the loads.
struct ShownTiles {
  std::mutex mutex;
  std::unordered_set<std::string> keys;
};

ShownTiles& shown_tiles() {
  static ShownTiles shown;
  return shown;
}

bool any_shown(const std::vector<std::pair<int, std::string>>& rows) {
  auto& shown = shown_tiles();
  const std::lock_guard lock(shown.mutex);
  return std::ranges::any_of(rows,
                             [&](const auto& row) { return shown.keys.contains(row.second); });
}

// Where each mods row's icon comes from, by row key, so that a row which let
// its icon go loads it again when a tile shows it; UI thread. The keys are
// the rows' own texts (shared, not copied).
QHash<QString, std::string>& mod_icon_sources() {
  static QHash<QString, std::string> sources;
  return sources;
}

bool is_placeholder(const QImage& image) {
  const auto placeholder = placeholder_icon(std::nullopt);
  return placeholder && image.cacheKey() == placeholder->cacheKey();
}

int mods_row_index(const grid::TileModel& model, const QString& key) {
  const auto& rows = model.rows();
  auto found = std::ranges::find(rows, key, &models::ContentTileRow::key);
  return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void icons_skipped(Overlay& o, const std::vector<std::pair<int, std::string>>& rows);

// Tiles that came near wait for their icon until the current UI turn is over,
// then load a few at a time: a page that scrolls or opens starts no thread
// per tile. UI thread.
struct ShownLoads {
  std::vector<IconGroup> waiting;
  bool scheduled = false;
};

ShownLoads& shown_loads() {
  static ShownLoads loads;
  return loads;
}

void load_waiting_icons(Overlay& o) {
  auto batch = std::make_shared<std::vector<IconGroup>>();
  for (auto& group : std::exchange(shown_loads().waiting, {})) {
    // Gone again meanwhile: the row waits without the ring.
    if (!models::ImageItem::is_held(QString::fromStdString(group.rows.front().second))) {
      icons_skipped(o, group.rows);
      continue;
    }
    batch->push_back(std::move(group));
  }
  load_in_parallel(
      batch->size(), kParallelShownLoads,
      [batch, cache = o.services.http_cache, window = o.services.window,
       weak = o.weak_from_this()](std::size_t at) {
        auto& group = (*batch)[at];
        auto pixels = load_icon(group.url, cache);
        support::ui::post(
            window, on_overlay(weak, [pixels = std::move(pixels), rows = std::move(group.rows)](
                                         Overlay&) { apply_icon(pixels, rows, kGridMods); }));
        return true;
      });
}

void load_shown_icon(Overlay& o, int index, const std::string& key, const std::string& reference) {
  auto& loads = shown_loads();
  loads.waiting.push_back({reference, {{index, key}}});
  if (loads.scheduled) return;
  loads.scheduled = true;
  const bool posted = support::ui::post_to_ui([weak = o.weak_from_this()] {
    shown_loads().scheduled = false;
    if (auto overlay = weak.lock()) {
      load_waiting_icons(*overlay);
    } else {
      shown_loads().waiting.clear();
    }
  });
  if (!posted) {
    loads.scheduled = false;
    loads.waiting.clear();
  }
}

// A tile of the mods grid came or went: its row takes its icon (loading it
// again when it let it go) or lets it go.
void tile_held(std::weak_ptr<Overlay> weak, const QString& name, bool held) {
  const std::string key = name.toStdString();
  {
    auto& shown = shown_tiles();
    const std::lock_guard lock(shown.mutex);
    if (held) {
      shown.keys.insert(key);
    } else {
      shown.keys.erase(key);
    }
  }
  auto overlay = weak.lock();
  auto* model = grid::grid_rows(kGridMods);
  if (!overlay || model == nullptr) return;
  const int index = mods_row_index(*model, name);
  const auto source = mod_icon_sources().constFind(name);
  if (index < 0 || source == mod_icon_sources().cend()) return;
  auto row = *model->row(index);
  if (held) {
    if (row.icon.isNull() && !row.icon_loading) load_shown_icon(*overlay, index, key, *source);
    return;
  }
  if (row.icon.isNull() || is_placeholder(row.icon)) return;
  cache_of(Cache::Icons).remove(QString::fromStdString(cache_key(*source)));
  row.icon = QImage();
  model->set_row(index, std::move(row));
}

// Rows whose icon a fetch did not load, as no tile showed them: they wait
// without the loading ring; one a tile shows by now loads it at once.
void icons_skipped(Overlay& o, const std::vector<std::pair<int, std::string>>& rows) {
  auto* model = grid::grid_rows(kGridMods);
  if (model == nullptr) return;
  for (const auto& [index, key] : rows) {
    auto row = model->row(index);
    if (!row || row->key != QString::fromStdString(key)) continue;
    const auto source = mod_icon_sources().constFind(row->key);
    if (models::ImageItem::is_held(row->key) && row->icon.isNull() &&
        source != mod_icon_sources().cend()) {
      load_shown_icon(o, index, key, *source);
      continue;
    }
    row->icon_loading = false;
    model->set_row(index, *row);
  }
}

void watch_tiles(Overlay& o) {
  models::ImageItem::set_hold_hook(
      [weak = o.weak_from_this()](const QString& name, bool held) { tile_held(weak, name, held); });
}

}  // namespace

std::string mod_file_icon(const std::filesystem::path& file) {
  return reference_to(file, false);
}

std::string cached_icon_file(const std::filesystem::path& file) {
  return reference_to(file, true);
}

std::string cache_key(const std::string& reference) {
  if (!reference.starts_with("data:")) return reference;
  return "data:" + shared::digest::hex(shared::digest::Algorithm::Sha256, reference);
}

std::optional<std::string> fetch_icon(const std::string& reference, const HttpCache& cache,
                                      const shared::Wait& wait) {
  if (reference.empty()) return std::nullopt;
  if (reference.starts_with(kModFileIcon)) return mod_file_icon_bytes(reference);
  if (reference.starts_with("data:")) {
    auto bytes = shared::base64::decode_data_url(reference);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
  }
  // Only web addresses go out: a file or other scheme in a platform's reply
  // must not reach the disk or another handler.
  if (!is_web_address(reference) || !cache) return std::nullopt;
  return cache->get(reference, false, wait);
}

std::optional<IconPixels> decode_icon(std::string key, std::string_view bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  if (image.isNull()) return std::nullopt;
  image = image.convertToFormat(QImage::Format_RGBA8888);
  IconPixels pixels{std::move(key),
                    {},
                    static_cast<std::uint32_t>(image.width()),
                    static_cast<std::uint32_t>(image.height())};
  pixels.rgba.resize(static_cast<std::size_t>(image.width()) * image.height() * 4);
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(pixels.rgba.data() + static_cast<std::size_t>(y) * image.width() * 4,
                image.constScanLine(y), static_cast<std::size_t>(image.width()) * 4);
  }
  return pixels;
}

std::optional<IconPixels> load_icon(const std::string& reference, const HttpCache& cache,
                                    const shared::Wait& wait) {
  if (auto bytes = fetch_icon(reference, cache, wait)) {
    if (auto pixels = decode_icon(cache_key(reference), *bytes)) return pixels;
  }
  if (!is_web_address(reference) || !cache || wait.stop.stop_requested()) return std::nullopt;
  auto again = cache->get(reference, false, wait);
  if (!again) return std::nullopt;
  return decode_icon(reference, *again);
}

std::optional<QImage> cached_icon(const QString& url) {
  if (url.isEmpty()) return std::nullopt;
  auto& map = cache_of(Cache::Icons);
  const QString key = url.startsWith(QStringLiteral("data:"))
                          ? QString::fromStdString(cache_key(url.toStdString()))
                          : url;
  if (auto found = map.constFind(key); found != map.cend()) return *found;
  return std::nullopt;
}

QImage icon_image(const IconPixels& pixels) {
  return image_in(Cache::Icons, pixels);
}

std::pair<QImage, float> aspect_image(const IconPixels& pixels, Cache which) {
  const float aspect = pixels.height == 0
                           ? 1.0f
                           : static_cast<float>(pixels.width) / static_cast<float>(pixels.height);
  return {image_in(which, pixels), aspect};
}

std::optional<QImage> placeholder_icon(std::optional<QImage> image) {
  if (image) return image;
  thread_local std::optional<QImage> slot;
  if (!slot) {
    QImage decoded;
    if (!decoded.loadFromData(kPlaceholderWebp, sizeof kPlaceholderWebp, "WEBP")) {
      return std::nullopt;
    }
    slot = decoded;
  }
  return slot;
}

std::size_t cache_size(Cache which) {
  return static_cast<std::size_t>(cache_of(which).size());
}

void load_in_parallel(std::size_t count, std::size_t parallel,
                      std::function<bool(std::size_t)> load) {
  struct Shared {
    std::function<bool(std::size_t)> load;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
  };
  auto shared = std::make_shared<Shared>();
  shared->load = std::move(load);
  shared->count = count;
  const std::size_t loaders = std::min(parallel, count);
  for (std::size_t i = 0; i < loaders; ++i) {
    support::runtime::spawn_blocking_task([shared](std::stop_token) {
      for (auto at = shared->next++; at < shared->count; at = shared->next++) {
        if (!shared->load(at)) return;
      }
    });
  }
}

void fetch_icons(Overlay& o, std::vector<IconGroup> groups, std::uint8_t grid_kind,
                 support::ui::RequestTicket fill) {
  if (auto* model = grid::grid_rows(kGridMods); model != nullptr && grid_kind == kGridMods) {
    // The grid's rows are in place: each source is noted under its row's key.
    const auto& rows = model->rows();
    for (const auto& group : groups) {
      for (const auto& [index, key] : group.rows) {
        const auto at = static_cast<std::size_t>(index);
        if (at < rows.size()) mod_icon_sources().insert(rows[at].key, group.url);
      }
    }
  }
  auto shared = std::make_shared<std::vector<IconGroup>>(std::move(groups));
  auto load = [shared, grid_kind, fill, cache = o.services.http_cache, window = o.services.window,
               weak = o.weak_from_this()](std::size_t parallel) {
    load_in_parallel(
        shared->size(), parallel, [shared, grid_kind, fill, cache, window, weak](std::size_t at) {
          // Rows replaced since need none of the remaining icons.
          if (!fill.is_current()) return false;
          auto& group = (*shared)[at];
          auto pixels = load_icon(group.url, cache);
          support::ui::post_result(
              window, fill,
              on_overlay(weak, [pixels = std::move(pixels), rows = std::move(group.rows),
                                grid_kind](Overlay&) { apply_icon(pixels, rows, grid_kind); }));
          return true;
        });
  };
  if (grid_kind != kGridMods) return load(kMaxPendingLoads);
  // The mods grid's tiles are made once its rows are in place, in this UI
  // turn: after it, the rows no tile shows wait for one without a task of
  // their own, and only the few shown load.
  auto start = [shared, fill, load, weak = o.weak_from_this()] {
    auto overlay = weak.lock();
    if (!overlay || !fill.is_current()) return;
    auto shown = std::ranges::stable_partition(*shared, any_shown, &IconGroup::rows);
    for (auto group = shown.begin(); group != shown.end(); ++group)
      icons_skipped(*overlay, group->rows);
    shared->erase(shown.begin(), shown.end());
    shared->shrink_to_fit();
    load(kParallelShownLoads);
  };
  if (!support::ui::post_to_ui(start)) start();
}

void apply_icon(const std::optional<IconPixels>& pixels,
                const std::vector<std::pair<int, std::string>>& rows, std::uint8_t grid_kind) {
  auto* model = grid::grid_rows(grid_kind);
  if (model == nullptr) return;
  auto shows = [grid_kind](const std::string& key) {
    return grid_kind != kGridMods || models::ImageItem::is_held(QString::fromStdString(key));
  };
  std::optional<QImage> image;
  if (pixels && std::ranges::any_of(rows, shows, &std::pair<int, std::string>::second)) {
    image = icon_image(*pixels);
  }
  // The placeholder is one image for all rows: every row may keep it.
  if (!pixels) image = placeholder_icon(std::nullopt);
  for (const auto& [index, key] : rows) {
    auto row = model->row(index);
    if (!row || row->key != QString::fromStdString(key)) continue;
    row->icon = image && (!pixels || shows(key)) ? *image : QImage();
    row->icon_loading = false;
    model->set_row(index, *row);
  }
}

void sync_instance(Overlay& o) {
  watch_tiles(o);
  auto& state = o.state;
  const auto* selection = o.services.selection;
  const std::string current = selection ? selection->current_instance() : std::string();
  if (current == state.instance_id) return;
  state.instance_id = current;
  state.targets.clear();
  // Replies for the old instance's pages land nowhere.
  for (auto& loads : state.list_loads) loads.retire();
  for (auto& task : state.list_tasks) task.stop();
  state.screenshot_loads.retire();
  state.screenshot_picks.retire();
  state.install_checks.retire();
  auto& icons = cache_of(Cache::Icons);
  for (auto it = icons.begin(); it != icons.end();) {
    const bool local = it.key().startsWith(QStringLiteral("data:")) ||
                       it.key().startsWith(QLatin1String(
                           kModFileIcon.data(), static_cast<qsizetype>(kModFileIcon.size())));
    it = local ? icons.erase(it) : std::next(it);
  }
  mod_icon_sources().clear();
  cache_of(Cache::Screenshots).clear();
}

}  // namespace ui::overlays::content::icon
