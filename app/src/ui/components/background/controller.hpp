#pragma once
// The conductor of the animated background. It lives on the UI thread, reads
// the settings and the window, runs an 8 ms animation tick while something
// moves (camera, pointer parallax, picture cross-fades), decides whether the
// world is drawn by the CPU, by the OpenGL renderer or not at all, and asks
// the thread "pelmo-backdrop" for CPU frames and the sky. The background
// pictures (sources, decoding, cache, cross-fades, darkness) are part of the
// same record (layers.cpp).
//
// The clock, the window's size, scale and redraw, and the ticker are
// injected, so tests drive it with a fake clock and window.

#include <QImage>
#include <QPointer>
#include <QQuickWindow>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/shared_config.hpp"

class QEvent;

namespace ui::globals {
class BackgroundBridge;
}

namespace ui::components::background::controller {

using Clock = std::chrono::steady_clock;

enum class RendererState : int { Pending = 0, Running = 1, Failed = 2 };
const char* to_name(RendererState state);

// Shared with the OpenGL renderer, which runs on Qt's render thread on xcb:
// every member is atomic.
struct SharedGpuState {
  std::atomic<int> state{static_cast<int>(RendererState::Pending)};
  std::atomic<float> camera_depth{0};
  std::atomic<bool> camera_moving{false};

  RendererState renderer() const { return static_cast<RendererState>(state.load()); }
  void set_renderer(RendererState s) { state.store(static_cast<int>(s)); }
};

struct FrameRequest {
  std::uint32_t width = 1, height = 1;
  float scale = 1;      // the downscale factor k: the world's line half-width in pixels
  float sky_scale = 1;  // pixels per sky unit
  float camera_depth = 0;
  float red = 0, green = 0, blue = 0;
  bool dark = true;
  bool world = true;
};

// What the background needs of the window.
class Host {
 public:
  virtual ~Host() = default;
  virtual QSize physical_size() const = 0;
  virtual double scale() const = 0;
  virtual void request_redraw() = 0;
  // Whether anything of the window can be seen: not hidden, minimised or
  // fully covered (as far as the window system tells).
  virtual bool shown() const { return true; }
};

// The main window as the host.
class WindowHost final : public Host {
 public:
  explicit WindowHost(QQuickWindow* window) : window_(window) {}
  QSize physical_size() const override;
  double scale() const override;
  void request_redraw() override;
  bool shown() const override;
  // Whether the window system says that other windows cover it all.
  void set_covered(bool covered) { covered_ = covered; }
  // The window is being destroyed: from now on the host has none.
  void forget_window() { window_ = nullptr; }

 private:
  QPointer<QQuickWindow> window_;
  bool covered_ = false;
};

// Render size of the world for a window of w x h physical pixels: 8 % larger,
// at most 1,400,000 pixels when the CPU draws the world.
struct RenderSize {
  std::uint32_t width = 0, height = 0;
  float k = 1;
};
RenderSize render_size(int w, int h, bool world);
// The OpenGL renderer's target size: 1.08 times the window, no pixel cap.
std::pair<int, int> gl_render_size(int w, int h);

enum class SourceKind : int { Instance = 0, Configured = 1 };

struct BackgroundSource {
  std::filesystem::path path;
  std::int64_t modified_seconds = 0;
  std::uint32_t modified_nanos = 0;
  SourceKind kind = SourceKind::Configured;
  bool operator==(const BackgroundSource&) const = default;
};
std::string describe(const std::optional<BackgroundSource>& source);

// What the game view hands over about the selected instance.
struct CurrentInstance {
  std::string id;
  std::filesystem::path background_path;  // the instance's background picture
  bool has_background = false;            // that file exists
  bool use_as_launcher_background = false;
  int background_darkness = 0;  // percent
};

struct DecodedBackground {
  QImage image;
  std::int64_t modified_seconds = 0;
  std::uint32_t modified_nanos = 0;
  bool transparent = false;
};

// Reads and decodes a picture (format from its content), scales it to at most
// 2,560 pixels on its larger side with a box filter and converts it to RGBA.
[[nodiscard]] std::expected<DecodedBackground, std::string> decode_image(
    const std::filesystem::path& path);

class RendererThread;

class BackgroundController : public std::enable_shared_from_this<BackgroundController> {
 public:
  struct Options {
    QPointer<QObject> window;  // posted closures do nothing once it is gone
    std::shared_ptr<Host> host;
    globals::BackgroundBridge* bridge = nullptr;
    SharedConfig config;
    std::filesystem::path launcher_dir;  // a relative background_image is read from here
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    // Starts the task that posts `tick` every 8 ms while the ticker runs.
    // Empty: a task on the runtime. Tests pass their own and tick by hand.
    std::function<void(std::weak_ptr<BackgroundController>)> start_ticker;
  };

  // Spawns the renderer thread and makes the controller (start-up steps 1, 2,
  // 5 and 6: refresh_background, then the first frame request).
  [[nodiscard]] static std::expected<std::shared_ptr<BackgroundController>, std::string> start(
      Options options);
  ~BackgroundController();
  BackgroundController(const BackgroundController&) = delete;
  BackgroundController& operator=(const BackgroundController&) = delete;

  const std::shared_ptr<SharedGpuState>& gpu() const { return gpu_; }

  // --- scene (controller.cpp)
  void apply_settings();
  void viewport_changed();
  void on_window_event(const QEvent* event);
  bool request_frame();
  void ensure_ticker();
  void tick();
  void deliver_frame(std::optional<QImage> world, std::optional<QImage> sky);
  bool camera_animates() const;
  bool waiting_for_gpu() const;
  // The window was hidden, minimised, covered or shown again: while nothing
  // of it shows, the tick stops and the background's time stands still.
  void shown_changed();
  // The pointer moved or left: the parallax has a new target.
  void pointer_moved();
  bool paused() const { return paused_since_.has_value(); }
  bool ticker_running() const { return ticker_running_->load(); }
  bool frame_in_flight() const { return in_flight_->load(); }
  bool frame_wanted() const { return frame_wanted_; }
  float camera_depth() const { return camera_depth_; }
  bool sky_only() const { return sky_only_; }
  std::pair<float, float> parallax() const { return parallax_; }

  // --- picture layers (layers.cpp)
  void set_current_instance(std::optional<CurrentInstance> instance);
  void refresh_background();
  bool scene_shows() const;
  void deliver_decoded(std::uint64_t generation, int layer, BackgroundSource source,
                       std::expected<DecodedBackground, std::string> result);
  bool layer_shown() const { return shown_layer_.has_value(); }
  std::optional<BackgroundSource> shown_source() const { return shown_source_; }
  std::optional<BackgroundSource> desired_source() const { return desired_source_; }
  bool crossfading() const { return fade_.phase != Phase::Idle; }

 private:
  explicit BackgroundController(Options options);

  struct ImageLayer {
    std::optional<BackgroundSource> source;
    QImage image;
    float opacity = 0;
    int transparent = 2;  // 0 opaque, 1 has transparent pixels, 2 undetermined
  };
  enum class Phase { Idle, FadeIn, FadeOut };
  struct Crossfade {
    Phase phase = Phase::Idle;
    int incoming = 0;
    bool fade_out_other = false;
    int other = 0;
    Clock::time_point start;
    float start_incoming = 0;
    float start_other = 0;
  };
  struct CacheEntry {
    std::int64_t seconds;
    std::uint32_t nanos;
    bool transparent;
    QImage image;
  };

  // The background's own time: it does not run while the window is not shown.
  Clock::time_point now() const {
    return (paused_since_ ? *paused_since_ : options_.now()) - paused_for_;
  }
  config::Config settings() const;

  // layers.cpp
  std::optional<BackgroundSource> candidate_source();
  void show_source(std::optional<BackgroundSource> source);
  void start_crossfade(int layer);
  void advance_crossfade(Clock::time_point now);
  void update_darkness();
  void push_layer(int layer);
  void set_scene_visible(bool visible);
  void clear_layer(int layer);
  const CacheEntry* cache_find(const BackgroundSource& source) const;
  void cache_insert(const std::filesystem::path& path, CacheEntry entry);
  bool is_failed(const BackgroundSource& source) const;
  void spawn_decode(const BackgroundSource& source, int layer);
  void show_settled_source();

  Options options_;
  std::unique_ptr<RendererThread> thread_;
  std::shared_ptr<std::atomic<bool>> in_flight_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> ticker_running_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<SharedGpuState> gpu_ = std::make_shared<SharedGpuState>();
  bool frame_wanted_ = false;
  float camera_depth_ = 0;
  bool gpu_was_running_ = false;
  bool sky_only_ = false;
  std::pair<float, float> parallax_{0, 0};
  // The parallax offset reached its target; the pointer has not moved since.
  bool parallax_settled_ = false;
  Clock::time_point last_tick_;
  Clock::time_point last_camera_move_;
  Clock::time_point created_at_;
  std::optional<std::pair<double, double>> pointer_;
  std::optional<Clock::time_point> paused_since_;  // on the injected clock
  Clock::duration paused_for_{};                   // all pauses before it

  std::array<ImageLayer, 2> layers_;
  Crossfade fade_;
  std::optional<int> shown_layer_;  // the current, shown layer
  std::optional<BackgroundSource> shown_source_;
  std::optional<BackgroundSource> desired_source_;
  bool initialised_ = false;
  Clock::time_point last_change_;
  std::optional<Clock::time_point> settle_deadline_;
  // Nothing queued, and a queued request for no picture, are distinct.
  std::optional<std::optional<BackgroundSource>> queued_;
  std::optional<std::pair<std::filesystem::path, std::pair<std::int64_t, std::uint32_t>>> failed_;
  std::uint64_t generation_ = 0;
  std::map<std::filesystem::path, CacheEntry> cache_;
  std::vector<std::filesystem::path> cache_order_;
  std::optional<CurrentInstance> current_instance_;
};

// Start-up on the main window: the controller, the window's event filter, the
// viewport_changed handler, the first frame. The window's hooks hold the
// controller weakly: once the caller drops it they do nothing. A failure to
// start the renderer thread is fatal for the caller.
[[nodiscard]] std::expected<std::shared_ptr<BackgroundController>, std::string> install(
    QQuickWindow& window, SharedConfig config, std::filesystem::path launcher_dir);

}  // namespace ui::components::background::controller
