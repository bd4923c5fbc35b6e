#pragma once
// The music panel's controller: starts the player at start-up, handles the
// MusicPlayerBridge callbacks and copies the player's state into the bridge,
// after each action and every 16 ms while something moves.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "config/config.hpp"
#include "music/analyser.hpp"
#include "music/output.hpp"
#include "support/ui/post.hpp"
#include "ui/area_wiring.hpp"

namespace ui::overlays::music_player {

// The music settings as stored now (the settings view's, read through its store).
using Preferences = std::function<config::MusicConfig()>;

// The controller's UI-thread state; exists only while a player runs. The
// handlers hold it weakly: once it has gone they do nothing.
struct MusicPlayerUi {
  MusicPlayerUi(music::player::MusicPlayer player, QPointer<QObject> window, int percent,
                Preferences preferences);
  MusicPlayerUi(const MusicPlayerUi&) = delete;
  MusicPlayerUi& operator=(const MusicPlayerUi&) = delete;

  music::player::MusicPlayer player;
  std::filesystem::path music_dir;
  QPointer<QObject> window;
  std::vector<float> bars;
  support::ui::ViewTicker ticker;
  music::analyser::BarState bar_state;
  music::Playlist shown_playlist;
  bool volume_applied = true;
  int last_percent = 100;
  bool focused = true;
  Preferences preferences;
};

struct Folders {
  std::filesystem::path music_dir;
  std::filesystem::path launcher_dir;
};

// The music panel: the player and the bridge's handlers, running while this
// lives.
class MusicPlayerController {
 public:
  // The program's: the player on ALSA's default device and the launcher's
  // folders, started once the main window has shown its first frame.
  explicit MusicPlayerController(const Wiring& wiring);
  // Starts the player on `host`, sends it the playlist and the saved session,
  // registers the bridge's handlers. Without a player (logged) the bridge's
  // callbacks have no handlers.
  MusicPlayerController(QPointer<QObject> window, music::player::OutputHost& host,
                        const Folders& folders, Preferences preferences,
                        music::player::StartOptions options = {});
  ~MusicPlayerController();
  MusicPlayerController(const MusicPlayerController&) = delete;
  MusicPlayerController& operator=(const MusicPlayerController&) = delete;

  // The running player's state; null without a player and once stopped.
  MusicPlayerUi* state() const { return ui_.get(); }
  void refresh_view();
  // The window gained or lost the input focus: ramps to that volume setting.
  void focus_changed(bool focused);
  // After the settings were saved: the volume at once, a pause when music was
  // switched off.
  void settings_changed();
  // The game has started and the settings ask for silence meanwhile.
  void pause_for_game_launch();
  // The title bar's music button: opens or closes the panel while a player runs.
  void toggle_panel();
  // Stops the output and the worker; before the logger goes. Nothing is saved.
  void stop();

 private:
  void begin(QPointer<QObject> window, music::player::OutputHost& host, const Folders& folders,
             music::player::StartOptions options);

  Preferences preferences_;
  std::shared_ptr<MusicPlayerUi> ui_;
  QMetaObject::Connection deferred_;  // the wait for the first frame
};

// Clamps to 0..100; skips only an unchanged request without a ramp.
void set_volume_percent(MusicPlayerUi& ui, int percent, bool ramp);

}  // namespace ui::overlays::music_player
