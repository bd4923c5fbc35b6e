// The main window with every controller on a fresh home, started in the order
// of main(), with no service answering. Journeys through the window derive
// their fixtures from it and add their own instances and settings.
#pragma once

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

#include "account/records.hpp"
#include "config/config.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "shared/endpoints.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace program_window {

// Every service address on a refused port of loopback: never the network.
inline shared::Endpoints refused_endpoints() {
  shared::Endpoints endpoints;
  for (std::string* base :
       {&endpoints.version_meta,    &endpoints.libraries,        &endpoints.assets,
        &endpoints.fabric_meta,     &endpoints.quilt_meta,       &endpoints.forge_maven,
        &endpoints.neoforge_maven,  &endpoints.authlib_injector, &endpoints.microsoft_login,
        &endpoints.xbox_user_auth,  &endpoints.xbox_xsts,        &endpoints.minecraft_services,
        &endpoints.modrinth_api,    &endpoints.modrinth_cdn,     &endpoints.curseforge_api,
        &endpoints.mcim_mirror,     &endpoints.version_objects,  &endpoints.update_service,
        &endpoints.ravlet_download, &endpoints.ravlet_releases})
    *base = "http://127.0.0.1:9";
  return endpoints;
}

// What main() does once the window is loaded: the settings mirrored, the data
// folders named, the controllers built (one set at a time), the first view
// opened and the window shown with its overlays made.
inline void wire_and_show(QQuickWindow* window, context::AppContext& app,
                          const storage::LauncherPaths& paths,
                          std::unique_ptr<ui::Controllers>& controllers) {
  const config::Config settings = app.settings->get();
  auto& bridge = ui::globals::SettingsBridge::get();
  ui::globals::mirror_settings(settings, bridge);
  bridge.set_launcher_dir(QString::fromStdString(paths.launcher_dir.string()));
  bridge.set_minecraft_dir(QString::fromStdString(paths.minecraft_dir.string()));
  bridge.set_instances_dir(QString::fromStdString(paths.instances_dir.string()));
  controllers.reset();
  controllers = std::make_unique<ui::Controllers>(ui::Wiring{window, app});
  ui::shell::open_first_view(settings, ui::globals::NavigationState::get(),
                             app.settings->left_unread());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(widget_gallery::overlays_made(*window));
}

class Journey : public ::testing::Test {
 protected:
  // The globals as a new window finds them (no page of an earlier case left
  // open) and the data folders made.
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    ui::globals::InstanceSettingsBridge::get().set_open(false);
    ui::globals::ContentOverlayBridge::get().set_kind({});
    ui::globals::ContentOverlayBridge::get().set_detail_platform({});
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
  }

  void TearDown() override {
    if (window_ != nullptr) window_->hide();
    ui::globals::CommandPaletteBridge::get().set_open(false);
    engine_.reset();
    controllers_.reset();
    window_ = nullptr;
  }

  // The context on the data folders, set up with an offline account; `also`
  // changes more of the settings.
  void make_context(const std::function<void(config::Config&)>& also = {}) {
    app_ = context::build_app_context(paths_, endpoints_, runtime_);
    ASSERT_TRUE(app_->settings->update([&](config::Config& settings) {
      settings.setup_completed = true;
      settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
      if (also) also(settings);
    }));
  }

  // Start-up in the order of main(), at the window's default size; then the
  // instance `selected` is chosen once `listed` instances are shown.
  void open_window(int listed, const QString& selected) {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto window = ui::load_main_window(*engine_);
    ASSERT_TRUE(window.has_value());
    window_ = *window;
    ASSERT_NO_FATAL_FAILURE(wire_and_show(window_, *app_, paths_, controllers_));
    auto& game = ui::globals::GameViewBridge::get();
    ASSERT_TRUE(widget_gallery::wait_for([&] { return game.instances().rowCount() >= listed; }));
    game.select_instance(selected);
  }

  pelmo_testing::TempHome home_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  shared::Endpoints endpoints_ = refused_endpoints();
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace program_window
