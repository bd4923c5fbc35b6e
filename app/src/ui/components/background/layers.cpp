// The picture layers of the background controller: which picture the settings
// and the selected instance ask for, decoding it off the UI thread, a small
// cache of decoded pictures, the 400 ms cross-fade between two layers and the
// darkness drawn over them.

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <vector>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/widgets/image_format.hpp"

namespace ui::components::background::controller {

namespace {

constexpr std::string_view kLayersTarget = "background";
// advance_crossfade divides the elapsed time by a literal 400.0, so the two must change together;
// otherwise the easing curve and the end of the fade no longer fall on the same moment.
constexpr auto kFade = std::chrono::milliseconds(400);
constexpr auto kSettle = std::chrono::milliseconds(200);
// With no fade running, a change less than this long after the previous one waits for kSettle
// instead of being shown at once.
constexpr auto kQuickChange = std::chrono::milliseconds(500);
constexpr int kMaxSide = 2560;
// Counts pictures, not bytes. At the largest size one entry can take 2560 * 2560 * 4 bytes, about
// 26 MB.
constexpr std::size_t kCacheSize = 6;

struct ModifiedTime {
  std::int64_t seconds = 0;
  std::uint32_t nanos = 0;
};

// The modification time of a regular file; none for anything else.
std::optional<ModifiedTime> regular_file_time(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return ModifiedTime{static_cast<std::int64_t>(st.st_mtim.tv_sec),
                      static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
}

// The modification time becomes part of the source, so cache_find and is_failed treat a rewritten
// file as a new picture even though its path is the same.
std::optional<BackgroundSource> source_for_path(const std::filesystem::path& path,
                                                SourceKind kind) {
  const auto time = regular_file_time(path);
  if (!time) return std::nullopt;
  return BackgroundSource{path, time->seconds, time->nanos, kind};
}

// Each target pixel is the average of the source area it covers.
QImage box_downscale(const QImage& source, int width, int height) {
  const int sw = source.width();
  const int sh = source.height();
  const double sx = static_cast<double>(sw) / width;
  const double sy = static_cast<double>(sh) / height;
  struct Tap {
    int index;
    float weight;
  };
  // Lists, for one axis, the source indices each target pixel touches and the share of each.
  // Shrinking 5 pixels to 2 gives a step of 2.5: target 0 takes indices 0, 1 and 2 with weights
  // 0.4, 0.4 and 0.2, and target 1 takes 2, 3 and 4 with 0.2, 0.4 and 0.4.
  auto taps = [](int target, double step, int limit) {
    std::vector<std::vector<Tap>> out(target);
    for (int i = 0; i < target; ++i) {
      const double from = i * step;
      // Rounding in the multiplication could push the last span past the source, so its end is cut
      // at the limit. The weights divide by the cut length and still add up to 1.
      const double to = std::min<double>(limit, (i + 1) * step);
      for (int j = static_cast<int>(from); j < limit && j < to; ++j) {
        const double overlap = std::min<double>(j + 1, to) - std::max<double>(j, from);
        if (overlap > 0) out[i].push_back({j, static_cast<float>(overlap / (to - from))});
      }
    }
    return out;
  };
  const auto columns = taps(width, sx, sw);
  const auto rows = taps(height, sy, sh);
  QImage out(width, height, QImage::Format_RGBA8888);
  if (out.isNull()) return out;
  // Whole rows are summed in floats and rounded once when written, so the horizontal and vertical
  // averages don't each add a rounding error.
  std::vector<float> line(static_cast<std::size_t>(width) * 4);
  std::vector<float> sum(line.size());
  for (int y = 0; y < height; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    for (const Tap& row : rows[y]) {
      // Pixels are read as four bytes each, so the source must already be RGBA8888; decode_image
      // converts before it calls this.
      const uchar* in = source.constScanLine(row.index);
      for (int x = 0; x < width; ++x) {
        float acc[4] = {0, 0, 0, 0};
        for (const Tap& col : columns[x]) {
          for (int c = 0; c < 4; ++c) acc[c] += in[col.index * 4 + c] * col.weight;
        }
        for (int c = 0; c < 4; ++c) sum[x * 4 + c] += acc[c] * row.weight;
      }
    }
    uchar* target = out.scanLine(y);
    for (std::size_t i = 0; i < sum.size(); ++i) {
      target[i] = static_cast<uchar>(std::clamp(std::lround(sum[i]), 0L, 255L));
    }
  }
  return out;
}

}  // namespace

std::string describe(const std::optional<BackgroundSource>& source) {
  if (!source) return "none";
  return std::string(source->kind == SourceKind::Instance ? "instance " : "configured ") +
         source->path.string();
}

std::expected<DecodedBackground, std::string> decode_image(const std::filesystem::path& path) {
  const auto start = Clock::now();
  // Taken before the contents are read: if the file is rewritten in between, the result carries
  // the older time, and a later lookup with the new time misses the cache and decodes again.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::unexpected(shared::errno_text(errno));
  // Never waits: a pipe in the picture's place is refused at once.
  const auto read = shared::read_whole_file(path);
  if (!read) return std::unexpected(read.error().message());
  // fromRawData doesn't copy, so `read` has to outlive the byte array, the buffer and the reader
  // built on it.
  QByteArray bytes = QByteArray::fromRawData(read->data(), static_cast<qsizetype>(read->size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The format comes from the content; Qt's allocation limit refuses a
  // picture too large to hold before it is scaled down.
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  if (image.isNull()) return std::unexpected(reader.errorString().toStdString());
  image.convertTo(QImage::Format_RGBA8888);
  const int larger = std::max(image.width(), image.height());
  if (larger > kMaxSide) {
    // A 5120x2880 picture gets a factor of 0.5 and becomes 2560x1440. Very thin pictures need the
    // lower bound of 1: with a factor of 0.256 a 2-pixel side would floor to 0.
    const double factor = static_cast<double>(kMaxSide) / larger;
    const int w = std::max(1, static_cast<int>(std::floor(image.width() * factor)));
    const int h = std::max(1, static_cast<int>(std::floor(image.height() * factor)));
    image = box_downscale(image, w, h);
    if (image.isNull()) return std::unexpected(std::string("out of memory"));
  }
  bool transparent = false;
  for (int y = 0; y < image.height() && !transparent; ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      // The fourth byte is alpha. Values of 250 and up pass as opaque; a single pixel at 249 or
      // below marks the whole picture transparent, which keeps the scene visible behind it.
      if (line[x * 4 + 3] <= 249) {
        transparent = true;
        break;
      }
    }
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  logging::debug(kLayersTarget, "decoded '{}' at {}x{} in {:.1f}ms", path.string(), image.width(),
                 image.height(), ms);
  return DecodedBackground{image, static_cast<std::int64_t>(st.st_mtim.tv_sec),
                           static_cast<std::uint32_t>(st.st_mtim.tv_nsec), transparent};
}

// --- choosing the picture ----------------------------------------------------

bool BackgroundController::is_failed(const BackgroundSource& source) const {
  // One failure is remembered at a time. Time and path must both match, so saving the file again
  // makes it a candidate once more.
  return failed_ && failed_->first == source.path &&
         failed_->second == std::make_pair(source.modified_seconds, source.modified_nanos);
}

std::optional<BackgroundSource> BackgroundController::candidate_source() {
  const auto& instance = current_instance_;
  // The instance's picture comes first. If it is switched off, missing or known to fail, the
  // choice falls through to the configured one.
  if (instance && instance->use_as_launcher_background && instance->has_background) {
    auto source = source_for_path(instance->background_path, SourceKind::Instance);
    if (source && !is_failed(*source)) return source;
  }
  const auto configured = settings().appearance.background_image;
  if (configured && !configured->empty()) {
    // operator/ keeps an absolute path as it is.
    auto source = source_for_path(options_.launcher_dir / *configured, SourceKind::Configured);
    if (source && !is_failed(*source)) return source;
  }
  return std::nullopt;
}

void BackgroundController::set_current_instance(std::optional<CurrentInstance> instance) {
  current_instance_ = std::move(instance);
  refresh_background();
}

// Compares the picture wanted now with the one wanted before and decides how to get there:
// directly on the first call, later by a fade, a settle delay, a swap inside the running fade or
// the queue. Calling it again without a change is harmless to the picture on screen.
void BackgroundController::refresh_background() {
  const auto candidate = candidate_source();
  const Clock::time_point t = now();
  if (!initialised_) {
    initialised_ = true;
    desired_source_ = candidate;
    if (candidate) {
      // The first picture is decoded right here and shown without a fade.
      std::optional<CacheEntry> entry;
      if (const CacheEntry* cached = cache_find(*candidate)) {
        entry = *cached;
      } else if (auto decoded = decode_image(candidate->path); decoded) {
        entry = CacheEntry{decoded->modified_seconds, decoded->modified_nanos, decoded->transparent,
                           decoded->image};
        cache_insert(candidate->path, *entry);
      } else {
        logging::warn(kLayersTarget, "failed to load '{}': {}", candidate->path.string(),
                      decoded.error());
        // From now on candidate_source passes over this version of the file. With the desired
        // source emptied as well, a fallback found by the next refresh counts as a change and is
        // shown.
        failed_.emplace(candidate->path,
                        std::make_pair(candidate->modified_seconds, candidate->modified_nanos));
        desired_source_.reset();
      }
      if (entry) {
        // Full opacity and the shown layer are set directly, so the fade state isn't touched. The
        // last value is 1 for transparent and 0 for opaque; show_source also uses 2 for not yet
        // known.
        layers_[0] = ImageLayer{candidate, entry->image, 1.0f, entry->transparent ? 1 : 0};
        shown_layer_ = 0;
        shown_source_ = candidate;
        push_layer(0);
        set_scene_visible(entry->transparent);
        update_darkness();
        ensure_ticker();
        return;
      }
    }
    shown_source_.reset();
    update_darkness();
    ensure_ticker();
    return;
  }
  if (candidate == desired_source_) {
    // The picture is the same, but the darkness setting or the instance's darkness may have
    // changed, so it is computed again.
    update_darkness();
    ensure_ticker();
    return;
  }
  desired_source_ = candidate;
  const auto elapsed = t - last_change_;
  last_change_ = t;
  if (fade_.phase == Phase::Idle) {
    if (elapsed < kQuickChange) {
      // Each further quick change moves the deadline. Changes at 300 ms and 400 ms set it to 500
      // and then 600, so stepping fast through instances doesn't start a fade for each of them.
      settle_deadline_ = t + kSettle;
    } else {
      show_source(candidate);
    }
  } else if (const CacheEntry* cached = candidate ? cache_find(*candidate) : nullptr;
             fade_.phase == Phase::FadeIn && cached != nullptr && t - fade_.start < kFade / 2) {
    // Early in a fade-in the incoming layer takes the new picture in place.
    ImageLayer& incoming = layers_[fade_.incoming];
    // The fade's start time and opacity are kept, so the new picture goes on from where the old
    // one was. This is limited to the first 200 ms: at 150 ms a fade from 0 has reached about
    // 0.32, while at 250 ms the change is queued instead.
    incoming.source = candidate;
    incoming.image = cached->image;
    incoming.transparent = cached->transparent ? 1 : 0;
    if (cached->transparent) set_scene_visible(true);
    push_layer(fade_.incoming);
    update_darkness();
  } else {
    // There is one slot, so a later change replaces an earlier one that is still waiting.
    // advance_crossfade takes it when the running fade ends.
    queued_ = candidate;
  }
  ensure_ticker();
}

// A settle deadline has passed: show what is wanted now, or after the fade
// that runs (it would otherwise never be shown).
void BackgroundController::show_settled_source() {
  settle_deadline_.reset();
  // If the choice has returned to the picture already on screen, no fade is needed.
  if (desired_source_ == shown_source_) return;
  if (fade_.phase == Phase::Idle) {
    show_source(desired_source_);
  } else {
    queued_ = desired_source_;
  }
}

// Without a source the shown layer fades out to the scene. A cached picture starts its fade at
// once; otherwise the decode is started here and deliver_decoded begins the fade when the picture
// arrives.
void BackgroundController::show_source(std::optional<BackgroundSource> source) {
  logging::debug(kLayersTarget, "showing {} -> {}", describe(shown_source_), describe(source));
  if (!source) {
    // Comes before the fade-out, because the scene must be there to appear through the fading
    // picture.
    set_scene_visible(true);
    if (shown_layer_) {
      const int current = *shown_layer_;
      // Both indices name the shown layer. advance_crossfade touches the incoming one only during
      // a fade-in, so here just the fade-out part acts, starting from the layer's present opacity.
      fade_ =
          Crossfade{Phase::FadeOut, current, true, current, now(), 0.0f, layers_[current].opacity};
      advance_crossfade(now());
    } else {
      shown_source_.reset();
    }
    ensure_ticker();
    return;
  }
  // The two layers take turns: the new picture goes into the one not shown, and the current
  // picture stays up during the decode.
  const int target = shown_layer_ ? 1 - *shown_layer_ : 0;
  layers_[target].source = source;
  if (!shown_layer_ || layers_[*shown_layer_].transparent != 0) set_scene_visible(true);
  if (const CacheEntry* cached = cache_find(*source)) {
    layers_[target].image = cached->image;
    layers_[target].transparent = cached->transparent ? 1 : 0;
    start_crossfade(target);
  } else {
    // Not yet known. Any value other than 0 is handled as transparent, so the scene stays visible
    // until the decoded pixels have been checked.
    layers_[target].transparent = 2;
    // Must be raised before spawn_decode copies it. A successful decode that carries an older
    // number is then dropped by deliver_decoded.
    ++generation_;
    spawn_decode(*source, target);
  }
  ensure_ticker();
}

void BackgroundController::spawn_decode(const BackgroundSource& source, int layer) {
  // The task holds a weak pointer, so a running decode doesn't keep the controller alive; if it is
  // gone by the time the result is posted, the result is discarded.
  std::weak_ptr<BackgroundController> weak = weak_from_this();
  QPointer<QObject> window = options_.window;
  const std::uint64_t generation = generation_;
  support::runtime::spawn_blocking_task([weak, window, generation, layer, source](std::stop_token) {
    auto result = decode_image(source.path);
    support::ui::post(window, [weak, generation, layer, source, result = std::move(result)] {
      if (auto self = weak.lock()) self->deliver_decoded(generation, layer, source, result);
    });
  });
}

void BackgroundController::deliver_decoded(std::uint64_t generation, int layer,
                                           BackgroundSource source,
                                           std::expected<DecodedBackground, std::string> result) {
  // Failures are handled before the generation check, so an outdated decode still records its file
  // as unreadable.
  if (!result) {
    logging::warn(kLayersTarget, "failed to load '{}': {}", source.path.string(), result.error());
    failed_.emplace(source.path, std::make_pair(source.modified_seconds, source.modified_nanos));
    queued_.reset();
    settle_deadline_.reset();
    // The layer waited for this picture; it holds nothing now.
    if (layers_[layer].source == source && shown_layer_ != layer) clear_layer(layer);
    // The failed file is now skipped by candidate_source, so this moves on to the configured
    // picture or to none.
    refresh_background();
    return;
  }
  if (generation != generation_) return;  // a newer picture was asked for
  // Stored under the time that decode_image read, which can be newer than the one in the source if
  // the file changed meanwhile.
  cache_insert(source.path, CacheEntry{result->modified_seconds, result->modified_nanos,
                                       result->transparent, result->image});
  layers_[layer].image = result->image;
  layers_[layer].transparent = result->transparent ? 1 : 0;
  if (fade_.phase == Phase::Idle) {
    start_crossfade(layer);
  } else {
    push_layer(layer);
  }
  ensure_ticker();
}

// --- cross-fade and darkness -------------------------------------------------

void BackgroundController::start_crossfade(int layer) {
  if (layers_[layer].transparent != 0) set_scene_visible(true);
  push_layer(layer);
  const bool other_shown = shown_layer_.has_value() && *shown_layer_ != layer;
  // With no other layer shown this index is only a filler; fade_out_other is then false and keeps
  // advance_crossfade away from it.
  const int other = other_shown ? *shown_layer_ : 1 - layer;
  if (other_shown) push_layer(other);
  // Opacities start from their present values, so a layer that is already partly visible doesn't
  // jump.
  fade_ = Crossfade{Phase::FadeIn,
                    layer,
                    other_shown,
                    other,
                    now(),
                    layers_[layer].opacity,
                    other_shown ? layers_[other].opacity : 0.0f};
  advance_crossfade(now());
}

void BackgroundController::advance_crossfade(Clock::time_point t) {
  if (fade_.phase == Phase::Idle) return;
  const double ms = std::chrono::duration<double, std::milli>(t - fade_.start).count();
  const double x = std::clamp(ms / 400.0, 0.0, 1.0);
  // Smoothstep: slow at both ends. At 100 ms x is 0.25 and s is about 0.16; at 200 ms both are
  // 0.5.
  const auto s = static_cast<float>((3 - 2 * x) * x * x);
  if (fade_.phase == Phase::FadeIn) {
    layers_[fade_.incoming].opacity = fade_.start_incoming + (1 - fade_.start_incoming) * s;
    push_layer(fade_.incoming);
  }
  if (fade_.fade_out_other) {
    layers_[fade_.other].opacity = fade_.start_other * (1 - s);
    push_layer(fade_.other);
  }
  update_darkness();
  if (t - fade_.start < kFade) return;

  // Copied because the next line sets the phase to Idle while the branches below still need to
  // know which kind of fade ended.
  const Crossfade done = fade_;
  fade_.phase = Phase::Idle;
  if (done.phase == Phase::FadeIn) {
    ImageLayer& shown = layers_[done.incoming];
    shown.opacity = 1;
    shown_layer_ = done.incoming;
    shown_source_ = shown.source;
    push_layer(done.incoming);
    // Drops the old picture and its source, so it no longer counts towards the darkness.
    if (done.fade_out_other) clear_layer(done.other);
    set_scene_visible(shown.transparent != 0);  // undetermined counts as transparent
  } else {
    shown_layer_.reset();
    shown_source_.reset();
    clear_layer(done.other);
  }
  update_darkness();
  if (queued_) {
    const auto next = *queued_;
    // Emptied before show_source, which can start a fade and so enter this function again; the
    // slot must not be read twice.
    queued_.reset();
    if (next != shown_source_) show_source(next);
  }
}

// Weighs each layer's darkness by how much of it is seen, with layer 1 on top of layer 0. If layer
// 1 has opacity 0.25 and darkness 40 and layer 0 has opacity 1 and darkness 80, the total is 0.4 *
// 0.25 + 0.8 * 0.75 = 0.7.
void BackgroundController::update_darkness() {
  const auto configured = settings().appearance.background_darkness;
  double remaining = 1, total = 0;
  for (int i = 1; i >= 0; --i) {
    const ImageLayer& layer = layers_[i];
    if (!layer.source) continue;
    double d = 0;
    if (layer.source->kind == SourceKind::Configured) {
      d = configured / 100.0;
    } else if (current_instance_) {
      d = current_instance_->background_darkness / 100.0;
    }
    total += d * layer.opacity * remaining;
    remaining *= 1 - layer.opacity;
  }
  options_.bridge->set_image_darkness(total);
}

bool BackgroundController::scene_shows() const {
  // The scene is covered only by a picture known to be opaque and at rest; during any fade it
  // counts as showing.
  return !(shown_layer_ && fade_.phase == Phase::Idle && layers_[*shown_layer_].transparent == 0);
}

// The bridge sees layer changes only through this call, so it has to follow each change of a
// layer's image or opacity.
void BackgroundController::push_layer(int layer) {
  const ImageLayer& l = layers_[layer];
  if (layer == 0) {
    options_.bridge->set_image_a(l.image);
    options_.bridge->set_image_a_opacity(l.opacity);
  } else {
    options_.bridge->set_image_b(l.image);
    options_.bridge->set_image_b_opacity(l.opacity);
  }
}

void BackgroundController::clear_layer(int layer) {
  layers_[layer] = ImageLayer{};
  push_layer(layer);
}

void BackgroundController::set_scene_visible(bool visible) {
  options_.bridge->set_scene_visible(visible);
  // Turning the scene on asks for a new frame; hiding it needs none.
  if (visible) frame_wanted_ = true;
}

// --- cache ---------------------------------------------------------------------

const BackgroundController::CacheEntry* BackgroundController::cache_find(
    const BackgroundSource& source) const {
  const auto it = cache_.find(source.path);
  if (it == cache_.end() || it->second.seconds != source.modified_seconds ||
      it->second.nanos != source.modified_nanos) {
    return nullptr;
  }
  return &it->second;
}

void BackgroundController::cache_insert(const std::filesystem::path& path, CacheEntry entry) {
  // Only a new path joins the order list; replacing an entry keeps its place. Eviction goes by age
  // of insertion, not by last use: a seventh path pushes out the first.
  if (cache_.insert_or_assign(path, std::move(entry)).second) cache_order_.push_back(path);
  while (cache_order_.size() > kCacheSize) {
    cache_.erase(cache_order_.front());
    cache_order_.erase(cache_order_.begin());
  }
}

}  // namespace ui::components::background::controller
