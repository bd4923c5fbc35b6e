#pragma once
// The UI's controllers, one per area, built from the application context
// after the window and the settings exist and before the window is shown,
// and owned by one object: when it goes, every controller ends, in the
// reverse order of their construction, and no handler it registered stays.

#include <QPointer>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "context/app_context.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"

namespace ui::overlays::content {
class ContentController;
}
namespace ui::overlays::content::world_map {
class WorldMapController;
}
namespace ui::views::settings {
class SettingsController;
}

namespace ui {

struct Wiring {
  QPointer<QQuickWindow> window;  // handlers and jobs hold it weakly
  // The directory layout, the service addresses, the HTTP client, the
  // settings and the runtime the use cases run on. A test fills in only what
  // the areas it builds read; without a runtime there is no launch area.
  const context::AppContext& app;
};

// The areas, in their order of construction; each registers handlers only on
// the bridges of its own area.
namespace area {
inline constexpr const char* kBackground = "background";
inline constexpr const char* kAccountAvatar = "account_avatar";
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kGame = "game";
inline constexpr const char* kAccountView = "account_view";
inline constexpr const char* kInstanceSettings = "instance_settings";
inline constexpr const char* kContent = "content";
inline constexpr const char* kLaunch = "launch";
inline constexpr const char* kCreateInstance = "create_instance";
inline constexpr const char* kAccountAdd = "account_add";
inline constexpr const char* kSetup = "setup";
inline constexpr const char* kMultiplayer = "multiplayer";
inline constexpr const char* kWorldMap = "world_map";
inline constexpr const char* kMusicPlayer = "music_player";
inline constexpr const char* kCommandPalette = "command_palette";
// The window's own globals: navigation, the clock, the dialog flags.
inline constexpr const char* kShell = "shell";
}  // namespace area

// The area a UI global belongs to, by its class name without the namespace
// ("GameViewBridge" -> "game"); the window's shared globals are the shell's.
const char* area_of_global(std::string_view class_name);

class Controllers {
 public:
  // Builds every area (or those `only` names, for tests of a few) in the fixed order.
  explicit Controllers(const Wiring& wiring, std::vector<std::string_view> only = {});
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  services::Selection& selection() { return selection_; }
  // The areas' objects, for tests that reach their state; null when not built.
  overlays::content::world_map::WorldMapController* world_map() const;
  overlays::content::ContentController* content() const;
  views::settings::SettingsController* settings() const;

  // The end of the program, after the event loop: an edit made just before
  // closing is written, then the music's output and worker stop (before the
  // logger goes).
  void finish_writes();
  void stop_music();
  // Waits for the room plug-in's poll thread and destroys its handle.
  void stop_multiplayer();

  // "Bridge.callback (area)" for every handler registered by an area on a
  // global of another area, and "Bridge.callback (no area)" for one
  // registered outside every area.
  static QStringList foreign_handlers();
  // "Bridge.member (area)" for every property or list of an area's global
  // that another area wrote since this set was built: in its build, in its
  // handlers, in its selection notices and language hooks, and in the tasks
  // and UI jobs these started (see globals::HandlerArea).
  static QStringList foreign_writes();

 private:
  struct Areas;
  services::Selection selection_;
  std::unique_ptr<Areas> areas_;
};

}  // namespace ui
