#pragma once
// The command palette's controller: opening and closing it, its pages, the
// entries for the typed query, the highlight, running an entry, and the quick
// online search with its icons.

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/instances.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/area_wiring.hpp"
#include "ui/common/error_text.hpp"
#include "ui/overlays/command_palette/palette_rules.hpp"
#include "usecases/instance_content/search.hpp"

namespace ui::overlays::command_palette {

inline constexpr const char* kLogTarget = "pelmo_launcher::ui::overlays::command_palette";
inline constexpr const char* kSearchTarget =
    "pelmo_launcher::ui::overlays::command_palette::search";

// What the controller reaches outside the UI; `defaults` gives the program's.
struct Services {
  std::filesystem::path instances_root;
  // The platforms the online search asks, through the content search.
  usecases::instance_content::Services content;
  // An icon's bytes (blocks); nothing when it cannot be had.
  std::function<std::optional<std::string>(const std::string& url)> fetch_icon;
  std::chrono::milliseconds icon_timeout{10'000};
  // Shows a project's details in the content overlay on the given page
  // ("mods", "resourcepacks", "packs").
  std::function<void(std::string_view platform, const std::string& project_id,
                     std::string_view overlay_kind)>
      open_project;
  // Chooses an instance in the game view, and plays the chosen one there.
  std::function<void(const std::string& instance_id)> select_instance;
  std::function<void()> launch;

  // The links to the content overlay and the game view are left to the caller.
  static Services defaults(const Wiring& wiring);
};

struct PaletteState {
  std::vector<instance::Instance> instances;
  std::vector<InstanceKey> keys;  // of `instances`, in their order
  std::vector<PaletteEntry> entries;
  std::string last_highlighted_id;
  std::vector<PaletteEntry> results;
  std::string page = std::string(kRoot);
  std::string platform = std::string(kModrinth);
  std::size_t highlighted = 0;
  int highlight_serial = 0;
  int scroll_serial = 0;
  support::ui::RequestGeneration search_generation;
  support::runtime::TaskHandle search_task;  // stopped when its search is no longer wanted
  bool searching = false;
  bool search_failed = false;
  // Why the last search failed, shown under the failure line.
  std::optional<common::Failure> search_failure;
  // An opening waits for the instance list; a toggle or a dismissal meanwhile
  // cancels it, so a second press of the shortcut leaves the palette closed.
  std::uint64_t opening = 0;
  bool opening_pending = false;
};

// The palette's controller: registers the twelve handlers of
// CommandPaletteBridge, which do nothing once the window has gone.
class CommandPaletteController {
 public:
  // What the handlers work on; the replies still in flight hold it weakly.
  struct Palette : std::enable_shared_from_this<Palette> {
    QPointer<QObject> window;
    Services services;
    PaletteState state;
  };

  CommandPaletteController(QPointer<QObject> window, Services services);
  ~CommandPaletteController();
  CommandPaletteController(const CommandPaletteController&) = delete;
  CommandPaletteController& operator=(const CommandPaletteController&) = delete;

  // The palette's state, for benchmarks that fill it.
  PaletteState& state() { return palette_->state; }

 private:
  std::shared_ptr<Palette> palette_;
  QObject language_watch_;  // ends the language hook with the controller
};

}  // namespace ui::overlays::command_palette
