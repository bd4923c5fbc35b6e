/*
 * Drives the scene from ticks: window events and palette changes set flags such as frame_wanted_
 * and call ensure_ticker(), and tick() then moves the camera and the parallax and sends at most
 * one frame request. The renderer thread's result is posted back to deliver_frame(), which frees
 * the slot guarded by in_flight_ for the next request. A tick that does its work ends in
 * ensure_ticker(), which stops the ticker once nothing moves or waits. Camera depth and renderer
 * state pass through SharedGpuState, so the CPU can go on where the GPU stopped. install() builds
 * this chain and hooks it to the window through weak references.
 */
#include "ui/components/background/controller.hpp"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <thread>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/gl.hpp"
#include "ui/components/background/renderer_thread.hpp"
#include "window/window.hpp"

namespace ui::components::background::controller {

namespace {

constexpr std::string_view kTarget = "background";
constexpr double kMaxCpuPixels = 1'400'000;
constexpr auto kTickerPeriod = std::chrono::milliseconds(8);
constexpr auto kGpuWait = std::chrono::seconds(2);

double seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

const char* camera_words(bool moves) {
  return moves ? "moves" : "stands still";
}
const char* parallax_words(bool follows) {
  return follows ? "follows the pointer" : "does not follow the pointer";
}

// The ticker: a sleep loop on the blocking pool that only posts ticks.
void start_runtime_ticker(QPointer<QObject> window, std::weak_ptr<BackgroundController> weak,
                          std::shared_ptr<std::atomic<bool>> running) {
  // The task shares the running flag instead of pointing at the controller, so it can still read
  // the flag after the controller is gone. It looks at the flag after each sleep, so a stop takes
  // effect within about one period.
  support::runtime::spawn_blocking_task([window, weak, running](std::stop_token stop) {
    while (!stop.stop_requested()) {
      std::this_thread::sleep_for(kTickerPeriod);
      if (!running->load()) return;
      support::ui::post(window, [weak] {
        if (auto self = weak.lock()) self->tick();
      });
    }
  });
}

}  // namespace

const char* to_name(RendererState state) {
  switch (state) {
    case RendererState::Pending:
      return "Pending";
    case RendererState::Running:
      return "Running";
    case RendererState::Failed:
      return "Failed";
  }
  // Gives a result for an int that matches no enumerator, since renderer() casts from a plain
  // atomic int.
  return "Pending";
}

QSize WindowHost::physical_size() const {
  // Without a window the size is empty and scale() is 0; request_frame() refuses both, so nothing
  // is rendered for a window that is gone.
  if (window_.isNull()) return {};
  const double dpr = window_->devicePixelRatio();
  return {static_cast<int>(std::lround(window_->width() * dpr)),
          static_cast<int>(std::lround(window_->height() * dpr))};
}

double WindowHost::scale() const {
  return window_.isNull() ? 0.0 : window_->devicePixelRatio();
}

void WindowHost::request_redraw() {
  if (!window_.isNull()) window_->update();
}

bool WindowHost::shown() const {
  if (window_.isNull() || !window_->isVisible()) return false;
  const auto visibility = window_->visibility();
  // Some window systems report a fully covered window as not exposed; on X11
  // the covering is watched apart (see install()).
  return visibility != QWindow::Hidden && visibility != QWindow::Minimized &&
         window_->isExposed() && !covered_;
}

RenderSize render_size(int w, int h, bool world) {
  // The lower bound of 1 keeps the division below away from zero for an empty window.
  const double big_w = std::max(1.0, std::round(w * 1.08));
  const double big_h = std::max(1.0, std::round(h * 1.08));
  double k = std::sqrt(kMaxCpuPixels / (big_w * big_h));
  if (!world || !(k < 1)) k = 1;
  return {static_cast<std::uint32_t>(std::max(1.0, std::round(big_w * k))),
          static_cast<std::uint32_t>(std::max(1.0, std::round(big_h * k))), static_cast<float>(k)};
}

std::pair<int, int> gl_render_size(int w, int h) {
  return {static_cast<int>(std::max(1.0, std::round(w * 1.08))),
          static_cast<int>(std::max(1.0, std::round(h * 1.08)))};
}

BackgroundController::BackgroundController(Options options) : options_(std::move(options)) {}

BackgroundController::~BackgroundController() {
  // The flag goes down first so that the sleeping ticker task ends, as nothing joins that task
  // here.
  ticker_running_->store(false);
  thread_.reset();  // closes the channel and joins the thread
}

std::expected<std::shared_ptr<BackgroundController>, std::string> BackgroundController::start(
    Options options) {
  // The constructor is private, which rules out std::make_shared. The shared_ptr must exist before
  // weak_from_this() can give ensure_ticker() a usable reference.
  std::shared_ptr<BackgroundController> self(new BackgroundController(std::move(options)));
  std::weak_ptr<BackgroundController> weak = self;
  QPointer<QObject> window = self->options_.window;
  auto thread =
      RendererThread::spawn([window, weak](std::optional<QImage> world, std::optional<QImage> sky) {
        // The callback hands the images over to the UI thread, where the bridge may be touched. It
        // holds the controller weakly because the controller owns the thread: a strong reference
        // would form a cycle and the destructor would never run.
        support::ui::post(window, [weak, world = std::move(world), sky = std::move(sky)]() mutable {
          if (auto c = weak.lock()) c->deliver_frame(std::move(world), std::move(sky));
        });
      });
  if (!thread) return std::unexpected(thread.error());
  self->thread_ = std::move(*thread);
  // All time marks start from one reading. They must be set before refresh_background() and the
  // first tick, which measure from them; created_at_ also starts the wait for the GPU.
  self->created_at_ = self->now();
  self->last_tick_ = self->created_at_;
  self->last_camera_move_ = self->created_at_;
  self->last_change_ = self->created_at_;
  const auto s = self->settings();
  logging::debug(kTarget, "the camera {} and the parallax {}; the GPU is {}",
                 camera_words(s.appearance.background_camera_move),
                 parallax_words(s.appearance.background_parallax), to_name(self->gpu_->renderer()));
  self->refresh_background();
  (void)self->request_frame();
  return self;
}

config::Config BackgroundController::settings() const {
  return options_.config ? options_.config->get() : config::Config{};
}

void BackgroundController::apply_settings() {
  const auto s = settings();
  // If the parallax has just been switched on, a settled flag left from before would keep
  // ensure_ticker() from counting it as movement.
  parallax_settled_ = false;
  logging::debug(kTarget, "the camera {} and the parallax {}",
                 camera_words(s.appearance.background_camera_move),
                 parallax_words(s.appearance.background_parallax));
  refresh_background();
}

void BackgroundController::viewport_changed() {
  // Only marks the need and leaves the request to the next tick, so several changes between two
  // ticks cost one frame.
  frame_wanted_ = true;
  ensure_ticker();
}

void BackgroundController::on_window_event(const QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
      frame_wanted_ = true;
      ensure_ticker();
      break;
    case QEvent::MouseMove:
    case QEvent::HoverMove: {
      // In Qt 6 both mouse and hover moves derive from QSinglePointEvent, so one cast serves both
      // cases.
      const auto* pointer = static_cast<const QSinglePointEvent*>(event);
      const double scale = options_.host ? options_.host->scale() : 1.0;
      // Event positions are in logical pixels, while tick() divides by the physical size. At scale
      // 1.5 an x of 400 is stored as 600.
      pointer_ = std::make_pair(pointer->position().x() * scale, pointer->position().y() * scale);
      pointer_moved();
      break;
    }
    case QEvent::Leave:
      // With no pointer the target in tick() is (0, 0), so the parallax eases back to the centre.
      pointer_.reset();
      pointer_moved();
      break;
    case QEvent::Expose:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
      shown_changed();
      break;
    default:
      break;
  }
}

void BackgroundController::pointer_moved() {
  // While the parallax is still easing, the next tick reads the new pointer_ anyway, so a stream
  // of mouse moves stops here.
  if (!parallax_settled_) return;
  parallax_settled_ = false;
  ensure_ticker();
}

void BackgroundController::shown_changed() {
  const bool shown = !options_.host || options_.host->shown();
  // Testing paused_since_ as well makes repeated events harmless: only a real change from shown to
  // hidden or back does anything.
  if (!shown && !paused_since_) {
    // Reads the injected clock directly, because now() already has earlier pauses taken off and
    // paused_for_ is subtracted from this mark later.
    paused_since_ = options_.now();
    ticker_running_->store(false);
    gpu_->camera_moving.store(false);
    // Nor does the window's frame clock run for it.
    options_.bridge->set_camera_moving(false);
    logging::debug(kTarget, "the window is not shown: the background stands still");
  } else if (shown && paused_since_) {
    // The time it stood still does not count: fades, waits and the camera go
    // on from where they were.
    paused_for_ += options_.now() - *paused_since_;
    // Must follow the addition and come before ensure_ticker(): in between, now() would take this
    // pause off a mark that lies before it. After a pause from 10 s to 25 s, with none earlier,
    // now() goes on from 10 s.
    paused_since_.reset();
    logging::debug(kTarget, "the window shows again: the background goes on");
    ensure_ticker();
  }
}

bool BackgroundController::camera_animates() const {
  return settings().appearance.background_camera_move && !shown_layer_.has_value() && !sky_only_;
}

bool BackgroundController::waiting_for_gpu() const {
  // A renderer that has reported Running or Failed ends the wait at once; only Pending is given
  // the full kGpuWait. The time comes from now(), so a hidden window does not use it up.
  if (gpu_->renderer() != RendererState::Pending) return false;
  return std::chrono::floor<std::chrono::seconds>(now() - created_at_) < kGpuWait;
}

// Returns true only when the thread has accepted the request. On false the caller must keep
// frame_wanted_ set, as tick() does, so that a later tick tries again.
bool BackgroundController::request_frame() {
  if (!options_.host) return false;
  const QSize size = options_.host->physical_size();
  const double s = options_.host->scale();
  if (size.width() <= 0 || size.height() <= 0 || !(s > 0)) return false;
  // When the GPU draws the world, or there is none, the thread is asked for the sky alone, which
  // also lifts the pixel cap in render_size().
  const bool world = !(gpu_->renderer() == RendererState::Running || sky_only_);
  const RenderSize r = render_size(size.width(), size.height(), world);
  const QColor base = options_.bridge->base_color();
  const bool dark = options_.bridge->dark();
  logging::debug(kTarget, "frame requested at {}x{} (world {})", r.width, r.height,
                 world ? "yes" : "no");
  // The exchange claims the slot and tests it in one step. From here the slot is released either
  // by deliver_frame() or by the failure branch below.
  if (in_flight_->exchange(true)) return false;  // one frame at a time
  // The sky scale combines the window's scale, k and the 1.08 enlargement, so the sky shrinks
  // along with a capped frame: scale 1 with k 0.761 gives about 0.82 pixels per sky unit.
  const FrameRequest request{r.width,
                             r.height,
                             r.k,
                             static_cast<float>(s * r.k * 1.08),
                             camera_depth_,
                             base.red() / 255.0f,
                             base.green() / 255.0f,
                             base.blue() / 255.0f,
                             dark,
                             world};
  if (!thread_ || !thread_->try_send(request)) {
    // No frame will come back for a refused request, so the slot is freed here; otherwise every
    // later request would be turned away.
    in_flight_->store(false);
    return false;
  }
  return true;
}

void BackgroundController::ensure_ticker() {
  const auto s = settings();
  // Lists the reasons to tick: parallax, a cross-fade, a settle deadline, a picture still to be
  // shown, a wanted frame, or a visible scene whose camera flies or whose GPU is awaited. A new
  // kind of animation needs its own term here, or it stops after one tick.
  const bool animates = (s.appearance.background_parallax && !parallax_settled_) ||
                        fade_.phase != Phase::Idle || settle_deadline_.has_value() ||
                        desired_source_ != shown_source_ ||
                        // a frame behind an opaque picture waits until the scene shows
                        (frame_wanted_ && (scene_shows() || sky_only_)) ||
                        (scene_shows() && (camera_animates() || waiting_for_gpu()));
  // Restarts the step measurement, so that idle time before the ticker starts does not count as
  // one long step.
  last_tick_ = now();
  if (!animates || paused_since_) {
    ticker_running_->store(false);
    return;
  }
  // A true result means the ticker is already running, and a second one must not be started.
  if (ticker_running_->exchange(true)) return;
  last_camera_move_ = last_tick_;  // the camera stood still while nothing ticked
  std::weak_ptr<BackgroundController> weak = weak_from_this();
  if (options_.start_ticker) {
    options_.start_ticker(weak);
  } else {
    start_runtime_ticker(options_.window, weak, ticker_running_);
  }
}

void BackgroundController::tick() {
  // A tick posted before the ticker was stopped can still arrive afterwards; it is dropped here.
  if (!ticker_running_->load()) return;
  const Clock::time_point t = now();
  // The cap of 50 ms keeps the parallax from jumping after a stall of the UI thread.
  const double step = std::clamp(seconds(t - last_tick_), 0.0, 0.05);
  last_tick_ = t;

  // The settled source is handled before the fades advance, and both come before
  // camera_animates(), which depends on the layer shown.
  if (settle_deadline_ && t >= *settle_deadline_) show_settled_source();
  advance_crossfade(t);

  const bool animates = camera_animates();
  gpu_->camera_moving.store(animates);
  options_.bridge->set_camera_moving(animates);

  // The hand-over comes first, so that a stopped GPU's depth is taken before
  // the CPU camera moves on from it.
  const RendererState state = gpu_->renderer();
  // gpu_was_running_ remembers the last state seen, so each branch acts once per change and not on
  // every tick.
  if (state == RendererState::Running && !gpu_was_running_) {
    gpu_was_running_ = true;
    frame_wanted_ = true;  // one more CPU frame: the sky at full size, no world
  } else if (state != RendererState::Running && gpu_was_running_) {
    logging::warn(kTarget, "the GPU background stopped; back to the CPU");
    gpu_was_running_ = false;
    // Taking the depth the GPU reached lets the CPU camera continue from that point instead of
    // from its own older value.
    camera_depth_ = gpu_->camera_depth.load();
    frame_wanted_ = true;
    options_.bridge->set_gpu_enabled(false);
  }

  if (!animates || state == RendererState::Running) {
    // Keeping the mark current means that the first CPU step after a rest or a GPU phase covers
    // only the time since the previous tick.
    last_camera_move_ = t;  // the CPU camera does not fly now
  } else if (!in_flight_->load()) {
    // The time since the camera last moved, so a frame that took longer than
    // a tick does not slow the flight.
    const double since = seconds(t - last_camera_move_);
    // A frame that took 24 ms moves the camera 0.048 blocks; the 50 ms cap limits any one step to
    // 0.1.
    camera_depth_ += static_cast<float>(2.0 * std::clamp(since, 0.0, 0.05));  // two blocks a second
    last_camera_move_ = t;
    gpu_->camera_depth.store(camera_depth_);
    frame_wanted_ = true;
  }

  // Reached when the renderer has failed or the wait has run out. sky_only_ in the condition keeps
  // the branch from repeating on each tick.
  if (!sky_only_ && state != RendererState::Running && !waiting_for_gpu()) {
    logging::info(kTarget, "no OpenGL renderer: the background is the hyperbola sky alone");
    sky_only_ = true;
    options_.bridge->set_sky_only(true);
    options_.bridge->set_scene_visible(false);
    options_.bridge->set_gpu_enabled(false);
    // The empty image drops the last world frame. One still being rendered cannot bring it back,
    // because deliver_frame() checks sky_only_.
    options_.bridge->set_world_frame(QImage());
    frame_wanted_ = true;
  }

  const auto s = settings();
  float tx = 0, ty = 0;
  const QSize size = options_.host ? options_.host->physical_size() : QSize();
  if (s.appearance.background_parallax && pointer_ && size.width() > 0 && size.height() > 0) {
    // Maps the pointer to -4..4 across the window: the centre gives 0 and three quarters of the
    // width gives 2. The clamp holds the limit for positions outside the window.
    tx = static_cast<float>(std::clamp(pointer_->first / size.width() * 2 - 1, -1.0, 1.0) * 4);
    ty = static_cast<float>(std::clamp(pointer_->second / size.height() * 2 - 1, -1.0, 1.0) * 4);
  }
  // Exponential easing that depends on elapsed time, not on the number of ticks. For a step of 8
  // ms a is about 0.80, so the offset covers about a fifth of the remaining distance.
  const float a = static_cast<float>(std::exp(-step / 0.035));
  const float x = parallax_.first + (tx - parallax_.first) * (1 - a);
  const float y = parallax_.second + (ty - parallax_.second) * (1 - a);
  if (std::abs(x - parallax_.first) >= 0.01f || std::abs(y - parallax_.second) >= 0.01f) {
    parallax_ = {x, y};
    options_.bridge->set_parallax_x(x);
    options_.bridge->set_parallax_y(y);
  } else {
    // At rest until the pointer moves again.
    parallax_settled_ = true;
  }

  // An idle opaque picture hides the scene: no frames, but the ticker still
  // gets the chance to stop.
  if (scene_shows() || sky_only_) {
    if (frame_wanted_ || animates) {
      if (options_.host) options_.host->request_redraw();
      // frame_wanted_ is tested first and cleared only after a successful request, so a frame
      // refused while another is in flight is tried again.
      if (frame_wanted_ && request_frame()) frame_wanted_ = false;
    }
  }
  ensure_ticker();
}

void BackgroundController::deliver_frame(std::optional<QImage> world, std::optional<QImage> sky) {
  // The state may have changed while the frame was being rendered, so a world that arrives after
  // the GPU took over is discarded. The sky is used in either case.
  if (world && !sky_only_ && gpu_->renderer() != RendererState::Running) {
    options_.bridge->set_world_frame(*world);
  }
  if (sky) options_.bridge->set_sky_image(*sky);
  // The slot is freed even if the world was discarded; otherwise no further frame could be
  // requested.
  in_flight_->store(false);
}

// --- start-up --------------------------------------------------------------

namespace {

// The window owns this filter as its parent. The controller is held weakly, so events that arrive
// after it is gone pass through without effect.
class WindowEvents final : public QObject {
 public:
  WindowEvents(QObject* window, std::weak_ptr<BackgroundController> controller)
      : QObject(window), controller_(std::move(controller)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (auto c = controller_.lock()) c->on_window_event(event);
    return false;  // passed on unchanged
  }

 private:
  std::weak_ptr<BackgroundController> controller_;
};

}  // namespace

std::expected<std::shared_ptr<BackgroundController>, std::string> install(
    QQuickWindow& window, SharedConfig config, std::filesystem::path launcher_dir) {
  auto& bridge = globals::BackgroundBridge::get();
  BackgroundController::Options options;
  options.window = &window;
  auto host = std::make_shared<WindowHost>(&window);
  options.host = host;
  options.bridge = &bridge;
  options.config = std::move(config);
  options.launcher_dir = std::move(launcher_dir);
  // Starting comes before any hook is attached, so a failure returns with the window and the
  // bridge callback untouched.
  auto controller = BackgroundController::start(std::move(options));
  if (!controller) return std::unexpected(controller.error());
  const std::weak_ptr<BackgroundController> weak = *controller;
  auto* events = new WindowEvents(&window, weak);
  window.installEventFilter(events);
  // ~QQuickWindow deletes its content item before the rest of the window
  // goes, and ~QWindow then hides what is left of it: from the first step on,
  // no event reaches the background and the background reaches no window.
  QObject::connect(window.contentItem(), &QObject::destroyed, events,
                   [&window, events, weak_host = std::weak_ptr<WindowHost>(host)] {
                     window.removeEventFilter(events);
                     // The controller's options own the host, so the host may already be gone if
                     // the caller dropped the controller before the window.
                     if (auto going = weak_host.lock()) going->forget_window();
                   });
  window::watch_covered(window, [weak, weak_host = std::weak_ptr<WindowHost>(host)](bool covered) {
    auto shown_host = weak_host.lock();
    if (!shown_host) return;
    // The new value must be stored first, because shown_changed() asks the host, whose shown()
    // reads it.
    shown_host->set_covered(covered);
    if (auto c = weak.lock()) c->shown_changed();
  });
  bridge.on_viewport_changed([weak] {
    if (auto c = weak.lock()) c->viewport_changed();
  });
  gl::install(window, (*controller)->gpu());
  return std::move(*controller);
}

}  // namespace ui::components::background::controller
