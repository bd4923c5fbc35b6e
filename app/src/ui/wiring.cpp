#include "ui/wiring.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "ui/components/account_avatar/controller.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/overlays/command_palette/controller.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/world_map/controller.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"
#include "ui/overlays/dialogs/create_instance/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/instance_removal/controller.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/overlays/music_player/controller.hpp"
#include "ui/services/app_config/restart.hpp"
#include "ui/shell/clock.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/views/launch/controller.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/setup/controller.hpp"

// The order matters: later areas read what earlier ones set up (the game view
// uses the avatar images, the command palette the content overlay's
// services), and every global callback gets exactly one handler. Areas reach
// one another only through the selection and the links made here; a link runs
// as the area it reaches, so each area writes only its own globals.

namespace ui {
namespace {

// The background's renderer thread, the window hooks and the first frame;
// without the thread the program cannot run. The controller (and its thread)
// end with this or with the window, whichever goes first.
class Background {
 public:
  explicit Background(const Wiring& wiring) {
    if (wiring.window.isNull()) return;
    const auto launcher_dir =
        wiring.app.settings ? wiring.app.settings->file().parent_path() : std::filesystem::path();
    auto started = components::background::controller::install(*wiring.window, wiring.app.settings,
                                                               launcher_dir);
    if (!started) {
      std::fprintf(stderr, "failed to start the background renderer: %s\n",
                   started.error().c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
    controller_ = std::move(*started);
    QObject::connect(wiring.window.data(), &QObject::destroyed, &window_watch_,
                     [this] { controller_.reset(); });
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;

  // After the settings were edited.
  void apply_settings() {
    if (controller_) controller_->apply_settings();
  }

 private:
  std::shared_ptr<components::background::controller::BackgroundController> controller_;
  QObject window_watch_;  // last: the window's hook ends before the controller
};

// The window's own callbacks: the clock, dragging the window, the view
// changes the launch view follows, and the title bar's restart and music
// buttons, which belong to the settings view and the music panel.
class Shell {
 public:
  struct Links {
    std::function<void(const QString& view)> view_changed;
    std::function<void()> restart;
    std::function<void()> toggle_music_panel;
  };
  Shell(QQuickWindow* window, Links links) {
    shell::register_clock();
    if (window != nullptr) shell::register_window_drag(*window);
    globals::NavigationState::get().on_view_changed(std::move(links.view_changed));
    if (auto* main = MainWindow::instance()) {
      main->on_restart_requested(std::move(links.restart));
      main->on_toggle_music_panel(std::move(links.toggle_music_panel));
    }
  }
  ~Shell() {
    if (auto* main = MainWindow::instance()) {
      main->on_restart_requested(nullptr);
      main->on_toggle_music_panel(nullptr);
    }
  }
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;
};

// Set while a composition lives: the handlers are told apart by their area,
// so a second set would take over the first one's and lose them with it.
bool g_composed = false;

}  // namespace

// `reply` made to run as `area`'s own code, wherever it is called from.
template <class... Args>
std::function<void(Args...)> as_area(Area area, std::function<void(Args...)> reply) {
  return [area, reply = std::move(reply)](Args... args) {
    const globals::HandlerArea acting(area);
    reply(std::move(args)...);
  };
}

struct Controllers::Areas {
  struct Built {
    Area area;
    std::shared_ptr<void> object;
  };
  std::vector<Built> built;  // in the order of construction

  views::game::GameViewController* game = nullptr;
  overlays::account_view::AccountViewController* account_view = nullptr;
  views::launch::LaunchViewController* launch = nullptr;
  views::settings::SettingsController* settings = nullptr;
  overlays::instance_settings::InstanceSettingsController* instance_settings = nullptr;
  overlays::instance_removal::InstanceRemovalController* instance_removal = nullptr;
  Background* background = nullptr;
  overlays::dialogs::multiplayer::MultiplayerController* multiplayer = nullptr;
  overlays::music_player::MusicPlayerController* music = nullptr;
  overlays::content::ContentController* content = nullptr;
  overlays::content::world_map::WorldMapController* world_map = nullptr;

  // The area `object` was built for; null for none.
  const char* area_of(const void* object) const {
    for (const auto& entry : built) {
      if (entry.object.get() == object) return to_name(entry.area);
    }
    return nullptr;
  }

  // Runs `step` on the object of an area still there, as that area's own
  // code: what it writes and starts is the area's. Without the area, nothing
  // runs and the result is a default one.
  template <class T, class Step>
  auto reach(T* object, Step step) -> std::invoke_result_t<Step&, T&> {
    using Result = std::invoke_result_t<Step&, T&>;
    if (object == nullptr) return Result();
    const globals::HandlerArea acting(area_of(object));
    return step(*object);
  }

  // Builds one area with its handlers marked as the area's.
  template <class T, class Make>
  T* build(Area area, Make make) {
    const globals::HandlerArea scope(area);
    std::shared_ptr<T> object = make();
    T* raw = object.get();
    built.push_back({area, std::move(object)});
    return raw;
  }

  // The links of the areas still there reach an ending area no more: they
  // find its pointer empty from the start of its end on.
  void forget(const void* object) {
    auto clear = [object](auto*& pointer) {
      if (pointer == object) pointer = nullptr;
    };
    clear(game);
    clear(account_view);
    clear(launch);
    clear(settings);
    clear(instance_settings);
    clear(instance_removal);
    clear(background);
    clear(multiplayer);
    clear(music);
    clear(content);
    clear(world_map);
  }

  ~Areas() {
    auto* globals = globals::UiGlobals::maybe();
    while (!built.empty()) {
      const Area area = built.back().area;
      forget(built.back().object.get());
      built.back().object.reset();
      built.pop_back();
      if (globals == nullptr) continue;
      for (auto* global : globals->all()) global->drop_handlers_of(to_name(area));
    }
  }
};

Controllers::Controllers(const Wiring& wiring, std::vector<Area> only)
    : areas_(std::make_unique<Areas>()) {
  if (g_composed) qFatal("the UI controllers were built while an earlier set still lives");
  g_composed = true;
  if (auto* globals = globals::UiGlobals::maybe()) {
    for (auto* global : globals->all()) global->forget_writes();
  }
  auto wanted = [&only](Area area) {
    return only.empty() || std::ranges::find(only, area) != only.end();
  };
  Areas& a = *areas_;
  const bool has_dirs = !wiring.window.isNull() && !wiring.app.paths.launcher_dir.empty();

  if (wanted(Area::Shell)) {
    a.build<Shell>(Area::Shell, [&a, &wiring] {
      Shell::Links links{
          // Leaving the launch view ends its attempt.
          .view_changed =
              [&a](const QString& view) {
                a.reach(a.launch, [&](auto& to) { to.view_changed(view); });
              },
          .restart =
              [&a] {
                if (a.settings != nullptr) {
                  a.reach(a.settings, [](auto& to) { to.restart_requested(); });
                } else {
                  services::app_config::restart_launcher();
                }
              },
          .toggle_music_panel = [&a] { a.reach(a.music, [](auto& to) { to.toggle_panel(); }); },
      };
      return std::make_shared<Shell>(wiring.window.data(), std::move(links));
    });
  }
  if (wanted(Area::Background)) {
    a.background =
        a.build<Background>(Area::Background, [&] { return std::make_shared<Background>(wiring); });
  }
  if (wanted(Area::AccountAvatar)) {
    a.build<components::account_avatar::AccountAvatarController>(Area::AccountAvatar, [] {
      return std::make_shared<components::account_avatar::AccountAvatarController>();
    });
  }
  if (wanted(Area::Settings)) {
    a.settings = a.build<views::settings::SettingsController>(Area::Settings, [&] {
      return std::make_shared<views::settings::SettingsController>(
          wiring,
          views::settings::SettingsController::Links{
              .apply_background =
                  [&a] { a.reach(a.background, [&](auto& to) { to.apply_settings(); }); },
              .apply_music = [&a] { a.reach(a.music, [&](auto& to) { to.settings_changed(); }); },
              .language_chosen = [&a] { a.reach(a.game, [&](auto& to) { to.language_chosen(); }); },
          });
    });
  }
  // Tests that wire no window and no directories get no game view and no account view.
  if (wanted(Area::Game) && has_dirs) {
    a.game = a.build<views::game::GameViewController>(Area::Game, [&] {
      views::game::GameViewLinks links;
      links.open_account_view = [&a] { a.reach(a.account_view, [&](auto& to) { to.open(); }); };
      links.open_instance_settings = [&a] {
        a.reach(a.instance_settings, [&](auto& to) { to.open(); });
      };
      links.open_content = [&a](const QString& kind) {
        a.reach(a.content, [&](auto& to) { to.open_content(kind); });
      };
      links.browse_content_online = [&a] {
        a.reach(a.content, [&](auto& to) { to.browse_content_online(); });
      };
      links.load_previews = [&a](const std::string& instance_id, auto show) {
        // The strips come back to the game view as its own writes.
        a.reach(a.content, [&](auto& to) {
          to.load_previews(instance_id, as_area(Area::Game, std::move(show)));
        });
      };
      links.drop_previews = [&a] { a.reach(a.content, [&](auto& to) { to.drop_previews(); }); };
      links.open_multiplayer = [&a] {
        a.reach(a.multiplayer, [&](auto& to) { to.open_dialog(); });
      };
      links.launch = [&a](const instance::Instance& chosen) {
        a.reach(a.launch, [&](auto& to) { to.hand_over(chosen); });
      };
      links.delete_instance = [&a](const std::string& id) {
        a.reach(a.instance_removal, [&](auto& to) { to.request_delete(id); });
      };
      auto game = std::make_shared<views::game::GameViewController>(
          views::game::GameViewSetup{.instances_root = wiring.app.paths.instances_dir,
                                     .launcher_dir = wiring.app.paths.launcher_dir,
                                     .accounts_dir = wiring.app.paths.accounts_dir,
                                     .config = wiring.app.settings,
                                     .window = wiring.window.data(),
                                     .selection = &selection_,
                                     .links = std::move(links)});
      // The first listing runs while the window loads.
      game->reload();
      game->register_handlers();
      return game;
    });
  }
  if (wanted(Area::AccountView) && has_dirs) {
    a.account_view = a.build<overlays::account_view::AccountViewController>(Area::AccountView, [&] {
      auto view = std::make_shared<overlays::account_view::AccountViewController>(
          overlays::account_view::AccountViewSetup{.accounts_dir = wiring.app.paths.accounts_dir,
                                                   .launcher_dir = wiring.app.paths.launcher_dir,
                                                   .instances_root = wiring.app.paths.instances_dir,
                                                   .config = wiring.app.settings,
                                                   .window = wiring.window.data(),
                                                   .endpoints = wiring.app.endpoints,
                                                   .http = wiring.app.http,
                                                   .selection = &selection_});
      view->register_handlers();
      return view;
    });
  }
  if (wanted(Area::InstanceSettings)) {
    a.instance_settings = a.build<overlays::instance_settings::InstanceSettingsController>(
        Area::InstanceSettings, [&] {
          overlays::instance_settings::RemovalLinks removal{
              .request_delete =
                  [&a](const std::string& id) {
                    a.reach(a.instance_removal, [&](auto& to) { to.request_delete(id); });
                  },
              .request_reset =
                  [&a](const std::string& id) {
                    a.reach(a.instance_removal, [&](auto& to) { to.request_reset(id); });
                  },
          };
          return std::make_shared<overlays::instance_settings::InstanceSettingsController>(
              wiring, selection_, instance_files_, std::move(removal));
        });
  }
  // After the settings overlay: a run cut short is asked about as the dialog
  // is made, and the question reaches the overlay's pending edit.
  if (wanted(Area::InstanceRemoval)) {
    a.instance_removal =
        a.build<overlays::instance_removal::InstanceRemovalController>(Area::InstanceRemoval, [&] {
          overlays::instance_removal::FormLinks form{
              .save_pending =
                  [&a] { a.reach(a.instance_settings, [](auto& to) { to.save_pending(); }); },
              .close = [&a] { a.reach(a.instance_settings, [](auto& to) { to.close(); }); },
              .drop_saves_of =
                  [&a](const std::string& id) {
                    a.reach(a.instance_settings, [&](auto& to) { to.drop_saves_of(id); });
                  },
          };
          return std::make_shared<overlays::instance_removal::InstanceRemovalController>(
              wiring, selection_, instance_files_, std::move(form));
        });
  }
  if (wanted(Area::Content)) {
    a.content = a.build<overlays::content::ContentController>(Area::Content, [&] {
      return std::make_shared<overlays::content::ContentController>(wiring, selection_);
    });
  }
  if (wanted(Area::Launch) && wiring.app.runtime != nullptr) {
    a.launch = a.build<views::launch::LaunchViewController>(Area::Launch, [&] {
      return std::make_shared<views::launch::LaunchViewController>(
          wiring.app, wiring.window.data(), wiring.app.settings, selection_,
          [&a] { a.reach(a.music, [&](auto& to) { to.pause_for_game_launch(); }); });
    });
  }
  if (wanted(Area::CreateInstance)) {
    a.build<overlays::dialogs::create_instance::CreateInstanceController>(
        Area::CreateInstance, [&] {
          return std::make_shared<overlays::dialogs::create_instance::CreateInstanceController>(
              wiring, selection_);
        });
  }
  if (wanted(Area::AccountAdd)) {
    a.build<overlays::dialogs::account_add::AccountAddController>(Area::AccountAdd, [&] {
      return std::make_shared<overlays::dialogs::account_add::AccountAddController>(wiring,
                                                                                    selection_);
    });
  }
  if (wanted(Area::Setup)) {
    a.build<views::setup::SetupController>(Area::Setup, [&] {
      // Finishing the wizard writes the settings, with an edit of the settings view.
      views::setup::Services::SaveSettings save_settings;
      if (a.settings != nullptr) {
        save_settings = [&a] {
          return a.reach(a.settings, [](auto& to) { return to.save_now(); });
        };
      }
      // The storage step chooses the locations the settings view shows.
      views::setup::Services::Locations locations{
          .shown =
              [&a](usecases::storage::RootKind kind) {
                return a.reach(a.settings, [&](auto& to) { return to.shown_location(kind); });
              },
          .show =
              [&a](usecases::storage::RootKind kind, const QString& dir) {
                a.reach(a.settings, [&](auto& to) { to.show_location(kind, dir); });
              },
          .notice =
              [&a](const QString& notice) {
                a.reach(a.settings, [&](auto& to) { to.show_storage_notice(notice); });
              },
          .moving =
              [&a](bool moving) {
                a.reach(a.settings, [&](auto& to) { to.show_data_moving(moving); });
              },
      };
      return std::make_shared<views::setup::SetupController>(wiring, selection_, save_settings,
                                                             std::move(locations));
    });
  }
  if (wanted(Area::Multiplayer)) {
    a.multiplayer =
        a.build<overlays::dialogs::multiplayer::MultiplayerController>(Area::Multiplayer, [&] {
          return std::make_shared<overlays::dialogs::multiplayer::MultiplayerController>(
              wiring, [&a] { return a.reach(a.game, [&](auto& to) { return to.player_name(); }); });
        });
  }
  if (wanted(Area::WorldMap)) {
    a.world_map = a.build<overlays::content::world_map::WorldMapController>(Area::WorldMap, [&] {
      return std::make_shared<overlays::content::world_map::WorldMapController>(wiring);
    });
  }
  if (wanted(Area::MusicPlayer)) {
    a.music = a.build<overlays::music_player::MusicPlayerController>(Area::MusicPlayer, [&] {
      return std::make_shared<overlays::music_player::MusicPlayerController>(wiring);
    });
  }
  if (wanted(Area::CommandPalette)) {
    a.build<overlays::command_palette::CommandPaletteController>(Area::CommandPalette, [&] {
      auto services = overlays::command_palette::Services::defaults(wiring);
      services.select_instance = [&a](const std::string& id) {
        a.reach(a.game, [&](auto& to) { to.select_instance(QString::fromStdString(id)); });
      };
      services.launch = [&a] { a.reach(a.game, [&](auto& to) { to.launch(); }); };
      services.open_project = [&a](std::string_view platform, const std::string& project_id,
                                   std::string_view kind) {
        a.reach(a.content, [&](auto& to) { to.open_project(platform, project_id, kind); });
      };
      return std::make_shared<overlays::command_palette::CommandPaletteController>(
          wiring.window.data(), std::move(services));
    });
  }
}

Controllers::~Controllers() {
  areas_.reset();
  g_composed = false;
}

overlays::content::world_map::WorldMapController* Controllers::world_map() const {
  return areas_->world_map;
}

overlays::content::ContentController* Controllers::content() const {
  return areas_->content;
}

views::settings::SettingsController* Controllers::settings() const {
  return areas_->settings;
}

void Controllers::finish_writes() {
  // A removal stops first: the edits written after it wait for its end.
  if (areas_->instance_removal != nullptr) areas_->instance_removal->finish_writes();
  if (areas_->instance_settings != nullptr) areas_->instance_settings->finish_writes();
  if (areas_->settings != nullptr) (void)areas_->settings->finish_writes();
}

void Controllers::stop_music() {
  if (areas_->music != nullptr) areas_->music->stop();
}

void Controllers::stop_multiplayer() {
  if (areas_->multiplayer != nullptr) areas_->multiplayer->shutdown();
}

namespace {

// A global's class name without its namespace.
std::string_view bare_name(const globals::Global& global) {
  std::string_view name = global.metaObject()->className();
  if (const auto colon = name.rfind(':'); colon != std::string_view::npos)
    name.remove_prefix(colon + 1);
  return name;
}

QString text_of(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QStringList Controllers::foreign_writes() {
  QStringList out;
  auto* globals = globals::UiGlobals::maybe();
  if (globals == nullptr) return out;
  for (const auto* global : globals->all()) {
    // The window's shared globals (navigation, dialog flags, notices) are everyone's to write.
    if (global->area() == Area::Shell) continue;
    const std::string_view name = bare_name(*global);
    const char* own = to_name(global->area());
    for (const auto& write : global->writes()) {
      if (std::strcmp(write.area, own) == 0) continue;
      out << QStringLiteral("%1.%2 (%3)")
                 .arg(text_of(name), QString::fromLatin1(write.member),
                      QString::fromLatin1(write.area));
    }
  }
  return out;
}

QStringList Controllers::foreign_handlers() {
  QStringList out;
  auto* globals = globals::UiGlobals::maybe();
  if (globals == nullptr) return out;
  for (const auto* global : globals->all()) {
    const std::string_view name = bare_name(*global);
    const char* own = to_name(global->area());
    const QStringList unanswered = global->missing_handlers();
    for (const QString& callback : global->callback_names()) {
      const char* by = global->handler_area(callback);
      // A handler registered outside every area's build is nobody's to drop.
      if (by == nullptr && unanswered.contains(callback)) continue;
      if (by != nullptr && std::strcmp(by, own) == 0) continue;
      out << QStringLiteral("%1.%2 (%3)")
                 .arg(text_of(name), callback,
                      by != nullptr ? QString::fromLatin1(by) : QStringLiteral("no area"));
    }
  }
  return out;
}

}  // namespace ui
