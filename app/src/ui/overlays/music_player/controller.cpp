/*
 * Connects the music player to MusicPlayerBridge in both directions. Handlers turn the bridge's
 * calls into player commands, and refresh copies the player's state, read under shared.lock, back
 * into the bridge. A ticker repeats refresh while a track plays, something loads or the panel is
 * open. The controller owns the MusicPlayerUi, while handlers and the focus listener hold it
 * weakly, so dropping it turns them into no-ops. The start may wait for the main window's first
 * frame.
 */
#include "ui/overlays/music_player/controller.hpp"

#include <QEvent>
#include <QMetaObject>
#include <QString>
#include <QWindow>

#include <algorithm>
#include <chrono>

#include "logging/log.hpp"
#include "music/session.hpp"
#include "storage/paths.hpp"
#include "ui/globals/global.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/music_player/music_player_bridge.hpp"
#include "ui/overlays/music_player/player_rules.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "window/window.hpp"

namespace ui::overlays::music_player {

namespace {

constexpr std::string_view kTarget = "pelmo_launcher::ui::overlays::music_player::wiring";
namespace player = music::player;
using globals::MusicPlayerBridge;

int clamp_percent(int percent) {
  return std::clamp(percent, 0, 100);
}

using Weak = std::weak_ptr<MusicPlayerUi>;

void refresh(MusicPlayerUi& ui);

// Runs `action` on the player while it runs and the window exists, then refreshes.
template <class F>
auto acting(const Weak& weak, F action) {
  // The lock is taken anew on every call and keeps the ui alive through the action and the
  // refresh. An action must have released shared.lock when it returns, because refresh takes it
  // again.
  return [weak, action](auto... args) {
    const auto ui = weak.lock();
    if (!ui || ui->window.isNull()) return;
    action(*ui, ui->player.shared(), args...);
    refresh(*ui);
  };
}

void set_ticker(MusicPlayerUi& ui, bool on) {
  if (on) {
    ui.ticker.start();
  } else {
    ui.ticker.stop();
  }
}

void register_handlers(const Weak& weak) {
  auto& bridge = MusicPlayerBridge::get();
  bridge.on_play_track(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared, int index) {
    // A negative index plays the first track: cast unclamped, -1 would become the largest size_t.
    player::play_track(shared, static_cast<std::size_t>(std::max(index, 0)));
  }));
  // The fraction is a share of the track: 0.25 of a duration of 200 seeks to 50. The duration is
  // copied first, so the lock is already free when seek is called.
  bridge.on_seek(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared, double fraction) {
    double duration;
    {
      std::lock_guard lock(shared.lock);
      duration = shared.state.duration;
    }
    player::seek(shared, fraction * duration);
  }));
  bridge.on_set_visualizer_bars([weak](int count) {
    const auto ui = weak.lock();
    if (!ui) return;
    // Clamped before the cast, as -1 would otherwise turn into a huge unsigned count.
    ui->bar_state.bar_count = static_cast<unsigned>(std::max(count, 0));
    auto& shared = ui->player.shared();
    // A count that has no analysis size leaves the former size in place.
    if (const auto size = music::analyser::analysis_size_for(count)) {
      shared.analysis_size.store(*size, std::memory_order_relaxed);
    }
    // The strip tells 0 when it goes: no bars, no analysis.
    shared.spectrum_wanted.store(count > 0, std::memory_order_relaxed);
    if (ui->window.isNull()) return;
    // The strip tells its count while it is being made; refreshed in the same
    // turn, the bridge would change what the strip's bindings are reading then.
    QMetaObject::invokeMethod(
        ui->window.data(),
        [weak] {
          // This runs in a later turn of the event loop, when the player or the window may be
          // gone, so both are checked again.
          if (const auto shown = weak.lock(); shown && !shown->window.isNull()) refresh(*shown);
        },
        Qt::QueuedConnection);
  });
  // Count, index and position are copied under one lock so that they belong to the same moment.
  // When previous_track names no track, the current one starts again from 0.
  bridge.on_previous(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    std::size_t count;
    std::optional<std::size_t> current;
    double position;
    {
      std::lock_guard lock(shared.lock);
      count = shared.state.playlist->size();
      current = shared.state.current;
      position = shared.state.position;
    }
    if (count == 0) return;
    if (const auto index = previous_track(count, current, position)) {
      player::play_track(shared, *index);
    } else {
      player::seek(shared, 0);
    }
  }));
  // An empty playlist returns before an index is chosen, since neither the random nor the
  // following choice would have a track to name.
  bridge.on_next(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    std::size_t count;
    std::optional<std::size_t> current;
    bool shuffle;
    {
      std::lock_guard lock(shared.lock);
      count = shared.state.playlist->size();
      current = shared.state.current;
      shuffle = shared.state.shuffle;
    }
    if (count == 0) return;
    player::play_track(shared, shuffle ? player::random_index(shared, count, current)
                                       : following_track(count, current));
  }));
  // With a current track this switches between pause and resume. With none it starts track 0, and
  // with an empty playlist it does nothing.
  bridge.on_toggle_play(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    bool has_current, playing, empty;
    {
      std::lock_guard lock(shared.lock);
      has_current = shared.state.current.has_value();
      playing = shared.state.playing;
      empty = shared.state.playlist->empty();
    }
    if (has_current) {
      if (playing) {
        player::pause_and_save_session(shared);
      } else {
        player::resume(shared);
      }
    } else if (!empty) {
      player::play_track(shared, 0);
    }
  }));
  bridge.on_play(
      acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) { player::resume(shared); }));
  bridge.on_pause(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    player::pause_and_save_session(shared);
  }));
  bridge.on_toggle_repeat(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    // The guard ends with this lambda, before acting calls refresh, which locks again and shows
    // the new value.
    std::lock_guard lock(shared.lock);
    shared.state.repeat = !shared.state.repeat;
  }));
  bridge.on_toggle_shuffle(acting(weak, [](MusicPlayerUi&, player::PlayerShared& shared) {
    std::lock_guard lock(shared.lock);
    shared.state.shuffle = !shared.state.shuffle;
  }));
  bridge.on_toggle_playlist([weak] {
    const auto ui = weak.lock();
    if (!ui || ui->window.isNull()) return;
    auto& bridge = MusicPlayerBridge::get();
    bridge.set_playlist_open(!bridge.playlist_open());
    // The first tick runs refresh, which then decides whether the ticker keeps going.
    set_ticker(*ui, true);
  });
  bridge.on_open_music_folder([weak] {
    const auto ui = weak.lock();
    if (!ui) return;
    const auto opened = services::app_config::open_external(ui->music_dir.string());
    if (!opened)
      logging::warn(kTarget, "failed to open the music folder: {}", opened.error().text());
  });
  bridge.on_close_panel([weak] {
    const auto ui = weak.lock();
    if (!ui || ui->window.isNull()) return;
    MusicPlayerBridge::get().set_panel_open(false);
  });
}

// Runs on every tick and after most handlers, so it has to stay cheap. It saves the session when
// due, copies the state, fills the bridge and finally settles the ticker.
void refresh(MusicPlayerUi& ui) {
  auto& bridge = MusicPlayerBridge::get();
  auto& shared = ui.player.shared();
  {
    bool playing;
    std::optional<player::Clock::time_point> last_saved;
    {
      std::lock_guard lock(shared.lock);
      playing = shared.state.playing;
      last_saved = shared.state.last_saved;
    }
    const auto now = player::Clock::now();
    // While playing, a save is due when there has been none or the last is at least 5 s old: after
    // one at 100 s, a refresh at 104 s skips it and one at 105 s saves. The lock is released
    // before save_session is called.
    if (playing && (!last_saved || now - *last_saved >= std::chrono::seconds(5))) {
      music::session::save_session(shared, now);
    }
  }
  music::Playlist playlist;
  std::optional<std::size_t> current;
  double position, duration;
  bool playing, shuffle, repeat, stalled;
  int pending;
  {
    // One lock covers the whole copy, so the values shown fit together. The bridge is written
    // after it is released, so bindings and views reacting to a change do not run under the
    // player's lock.
    std::lock_guard lock(shared.lock);
    const auto& s = shared.state;
    playlist = s.playlist;
    current = s.current;
    position = s.position;
    duration = s.duration;
    playing = s.playing;
    shuffle = s.shuffle;
    repeat = s.repeat;
    pending = s.pending_loads;
    stalled = s.stalled;
  }
  // Rows are rebuilt only when the playlist differs from the one last shown; otherwise each tick
  // would replace the whole list in the view.
  if (playlist != ui.shown_playlist) {
    std::vector<models::MusicTrackRow> rows;
    rows.reserve(playlist->size());
    for (const auto& track : *playlist) {
      rows.push_back({QString::fromStdString(track.title), QString::fromStdString(track.path)});
    }
    bridge.tracks().set_rows(std::move(rows));
    ui.shown_playlist = playlist;
  }
  // An index past the end does not count as a playing track: with 5 tracks, index 5 leaves
  // track_playing false and the bars empty.
  const bool valid = current && *current < playlist->size();
  bridge.set_current_index(current ? static_cast<int>(*current) : -1);
  bridge.set_playing(playing);
  bridge.set_shuffle(shuffle);
  bridge.set_repeat(repeat);
  bridge.set_position(static_cast<float>(position));
  bridge.set_duration(static_cast<float>(duration));
  bridge.set_position_text(format_clock(position));
  bridge.set_duration_text(format_clock(duration));
  bridge.set_progress(progress(position, duration));
  bridge.set_loading(pending > 0 || stalled);
  std::vector<models::VisualizerLevel> levels;
  bridge.set_track_playing(valid && playing);
  if (valid && playing && ui.bar_state.bar_count > 0) {
    {
      // The analyser's levels are read in place, not copied, so the mapping itself runs under the
      // lock; the rows are built after it.
      std::lock_guard lock(shared.lock);
      music::analyser::map_bars(shared.state.analyser.levels, shared.state.output_rate,
                                ui.bar_state, ui.bars);
    }
    levels.reserve(ui.bars.size());
    for (float bar : ui.bars) levels.push_back({bar});
    ui.bars.clear();
  }
  // Set on every refresh: when nothing plays or no bars are wanted, levels is still empty and
  // clears the bars.
  bridge.visualizer_levels().set_rows(std::move(levels));
  // Comes last, since it stops the ticker once nothing loads or plays and the panel is closed.
  // Whatever changes one of these outside refresh has to start the ticker or call refresh itself.
  set_ticker(ui, pending > 0 || playing || bridge.panel_open());
}

void focus_changed(MusicPlayerUi& ui, bool focused) {
  // A repeated event for the same state leaves the volume alone. A real change ramps to the volume
  // set for that state, and the bridge is refreshed in both cases.
  if (focused != ui.focused) {
    ui.focused = focused;
    const config::MusicConfig settings = ui.preferences();
    set_volume_percent(ui, focused ? settings.main_volumn : settings.main_volumn_background, true);
  }
  refresh(ui);
}

void follow_focus(QPointer<QObject> window, const Weak& weak) {
  auto* quick = qobject_cast<QWindow*>(window.data());
  // A missing window, or an object that is not a QWindow, has no focus to follow; the player works
  // without it.
  if (quick == nullptr) return;
  window::add_event_listener(*quick, [weak](const QEvent& event) {
    const auto ui = weak.lock();
    if (!ui) return;
    if (event.type() == QEvent::FocusIn) focus_changed(*ui, true);
    if (event.type() == QEvent::FocusOut) focus_changed(*ui, false);
  });
}

// Starts the player and sends it the playlist and the saved session; null (logged)
// when there is no player.
std::shared_ptr<MusicPlayerUi> start(QPointer<QObject> window, player::OutputHost& host,
                                     const Folders& folders, const Preferences& preferences,
                                     player::StartOptions options) {
  options.session_file = music::session::session_file_path(folders.launcher_dir);
  auto started = player::start_player(host, std::move(options));
  if (!started) {
    logging::error(kTarget, "background music is unavailable: {}", started.error().text());
    return nullptr;
  }
  const config::MusicConfig settings = preferences();
  const int percent = clamp_percent(settings.main_volumn);
  auto& shared = started->shared();
  // The volume is set before Start is sent, so playback begun by that command already has it. A
  // setting of 70 becomes 0.7.
  player::set_volume(shared, false, static_cast<float>(percent) / 100.0f);
  const auto playlist = music::scan_music_folder(folders.music_dir);
  {
    std::lock_guard lock(shared.lock);
    // refresh and several handlers dereference the playlist unchecked, so it has to be in place
    // before begin registers them.
    shared.state.playlist = playlist;
    shared.state.pending_loads += 1;
  }
  const auto saved =
      music::session::load_saved_track(music::session::session_file_path(folders.launcher_dir));
  if (player::send_command(
          shared, player::Start{saved, playlist, settings.enabled, settings.resume_on_startup})) {
    std::lock_guard lock(shared.lock);
    shared.state.pending_loads = std::max(shared.state.pending_loads - 1, 0);
  }
  auto ui = std::make_shared<MusicPlayerUi>(std::move(*started), window, percent, preferences);
  ui->music_dir = folders.music_dir;
  return ui;
}

}  // namespace

// The ticker's callback holds this, so the object must stay at its address; start creates it in a
// shared_ptr and it is not moved afterwards.
MusicPlayerUi::MusicPlayerUi(player::MusicPlayer player_, QPointer<QObject> window_, int percent,
                             Preferences preferences_)
    : player(std::move(player_)),
      window(window_),
      ticker(window_, [this] { refresh(*this); }),
      last_percent(percent),
      preferences(std::move(preferences_)) {}

void set_volume_percent(MusicPlayerUi& ui, int percent, bool ramp) {
  const int p = clamp_percent(percent);
  // Without a ramp, a percentage that is already applied is not sent again. A ramp always goes
  // through, even to the same value. The comparison uses the clamped number, so 130 after 100
  // counts as unchanged.
  if (!ramp && ui.volume_applied && p == ui.last_percent) return;
  ui.volume_applied = true;
  ui.last_percent = p;
  player::set_volume(ui.player.shared(), ramp, static_cast<float>(p) / 100.0f);
}

MusicPlayerController::MusicPlayerController(const Wiring& wiring)
    : preferences_([store = wiring.app.settings] {
        // The store is read at each call, so later calls see changed settings. Without a store the
        // defaults of MusicConfig apply.
        return store ? store->get().music : config::MusicConfig{};
      }) {
  QPointer<QObject> window(wiring.window.data());
  const Folders folders{wiring.app.paths.music_dir, wiring.app.paths.launcher_dir};
  auto open = [this, window, folders] {
    // Registered as the area's own, as when built with the others.
    const globals::HandlerArea scope(Area::MusicPlayer);
    begin(window, *player::alsa_host(), folders, {});
  };
  // Opening the sound device reads the audio layer's configuration and loads
  // its plug-ins, which the first frame does not need: the device is opened
  // once the window has shown it.
  auto* main = MainWindow::instance();
  // Opened at once when there is no first frame left to wait for, or no window to serve as the
  // connection's context.
  if (main == nullptr || main->first_frame_shown() || wiring.window.isNull()) {
    open();
    return;
  }
  deferred_ = QObject::connect(main, &MainWindow::first_frame_shownChanged, wiring.window.data(),
                               [this, open] {
                                 // Disconnected first, so a further change of the property cannot
                                 // open a second player.
                                 QObject::disconnect(deferred_);
                                 open();
                               });
}

MusicPlayerController::MusicPlayerController(QPointer<QObject> window, player::OutputHost& host,
                                             const Folders& folders, Preferences preferences,
                                             player::StartOptions options)
    : preferences_(std::move(preferences)) {
  begin(window, host, folders, std::move(options));
}

void MusicPlayerController::begin(QPointer<QObject> window, player::OutputHost& host,
                                  const Folders& folders, player::StartOptions options) {
  // ui_ has to exist before the listener and the handlers are given weak pointers to it. When the
  // player does not start, nothing is registered, ui_ stays null and the other methods check for
  // that.
  ui_ = start(window, host, folders, preferences_, std::move(options));
  if (!ui_) return;
  follow_focus(window, ui_);
  register_handlers(ui_);
  refresh(*ui_);
}

MusicPlayerController::~MusicPlayerController() {
  // The connection's context is the window, which can outlive this controller, and its lambda
  // holds this. Left connected, the first frame would call into a destroyed object.
  QObject::disconnect(deferred_);
}

void MusicPlayerController::refresh_view() {
  if (ui_) refresh(*ui_);
}

void MusicPlayerController::focus_changed(bool focused) {
  if (ui_) music_player::focus_changed(*ui_, focused);
}

void MusicPlayerController::settings_changed() {
  const config::MusicConfig settings = preferences_();
  if (ui_) {
    // No ramp, so a settings change that leaves the volume as it was sends nothing to the player.
    set_volume_percent(*ui_, ui_->focused ? settings.main_volumn : settings.main_volumn_background,
                       false);
    if (!settings.enabled) player::pause_and_save_session(ui_->player.shared());
  }
  // Done even without a player, so switching music off closes the panel in that case too. It
  // precedes the refresh, which then sees the closed panel when it settles the ticker.
  if (!settings.enabled) MusicPlayerBridge::get().set_panel_open(false);
  refresh_view();
}

void MusicPlayerController::pause_for_game_launch() {
  // The bridge is not refreshed here; the ticker, running while a track plays, shows the pause at
  // its next tick.
  if (ui_) player::pause_and_save_session(ui_->player.shared());
}

void MusicPlayerController::toggle_panel() {
  if (!ui_ || ui_->window.isNull()) return;
  auto& bridge = MusicPlayerBridge::get();
  bridge.set_panel_open(!bridge.panel_open());
  // A panel just opened needs the ticker even when nothing plays. After closing, the next refresh
  // stops it unless a track is playing or loading.
  set_ticker(*ui_, true);
}

void MusicPlayerController::stop() {
  QObject::disconnect(deferred_);  // a stop before the first frame starts nothing later
  // The handlers stay registered on the bridge, but their weak pointers no longer lock, so later
  // calls do nothing.
  ui_.reset();
}

}  // namespace ui::overlays::music_player
