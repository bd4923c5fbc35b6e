#include "ui/overlays/content/icon.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImageReader>

#include <atomic>
#include <cstring>

#include "shared/base64.hpp"
#include "shared/text.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/services.hpp"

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

}  // namespace

std::optional<std::string> fetch_icon(const std::string& reference, const HttpCache& cache) {
  if (reference.empty()) return std::nullopt;
  if (reference.starts_with("data:")) {
    auto bytes = shared::base64::decode_data_url(reference);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
  }
  // Only web addresses go out: a file or other scheme in a platform's reply
  // must not reach the disk or another handler.
  if (!is_web_address(reference) || !cache) return std::nullopt;
  return cache->get(reference, false);
}

std::optional<IconPixels> decode_icon(std::string key, std::string_view bytes) {
  QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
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

std::optional<IconPixels> load_icon(const std::string& reference, const HttpCache& cache) {
  if (auto bytes = fetch_icon(reference, cache)) {
    if (auto pixels = decode_icon(reference, *bytes)) return pixels;
  }
  if (reference.starts_with("data:") || !is_web_address(reference) || !cache) return std::nullopt;
  auto again = cache->get(reference, false);
  if (!again) return std::nullopt;
  return decode_icon(reference, *again);
}

std::optional<QImage> cached_icon(const QString& url) {
  if (url.isEmpty()) return std::nullopt;
  auto& map = cache_of(Cache::Icons);
  if (auto found = map.constFind(url); found != map.cend()) return *found;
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
  auto shared = std::make_shared<std::vector<IconGroup>>(std::move(groups));
  load_in_parallel(
      shared->size(), kMaxPendingLoads,
      [shared, grid_kind, fill, cache = o.services.http_cache, window = o.services.window,
       weak = o.weak_from_this()](std::size_t at) {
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
}

void apply_icon(const std::optional<IconPixels>& pixels,
                const std::vector<std::pair<int, std::string>>& rows, std::uint8_t grid_kind) {
  std::optional<QImage> image;
  if (pixels) image = icon_image(*pixels);
  image = placeholder_icon(image);
  auto* model = grid::grid_rows(grid_kind);
  if (model == nullptr) return;
  for (const auto& [index, key] : rows) {
    auto row = model->row(index);
    if (!row || row->key != QString::fromStdString(key)) continue;
    row->icon = image.value_or(QImage());
    row->icon_loading = false;
    model->set_row(index, *row);
  }
}

void sync_instance(Overlay& o) {
  auto& state = o.state;
  const auto* selection = o.services.selection;
  const std::string current = selection ? selection->current_instance() : std::string();
  if (current == state.instance_id) return;
  state.instance_id = current;
  state.targets.clear();
  // Replies for the old instance's pages land nowhere.
  for (auto& loads : state.list_loads) loads.retire();
  state.screenshot_loads.retire();
  state.screenshot_picks.retire();
  state.install_checks.retire();
  auto& icons = cache_of(Cache::Icons);
  for (auto it = icons.begin(); it != icons.end();) {
    it = it.key().startsWith(QStringLiteral("data:")) ? icons.erase(it) : std::next(it);
  }
  cache_of(Cache::Screenshots).clear();
}

}  // namespace ui::overlays::content::icon
