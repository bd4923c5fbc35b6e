/*
 * Builds a real content controller for each test and takes it down without leaving work or
 * callbacks behind. SetUp fills one Services value with temporary folders, loopback addresses and
 * an HTTP cache, moves it into the controller, and then ties the game view's callbacks to it.
 * Tests act through overlay() and state() and read the outcome from bridge(), a shared object that
 * outlives a single test, so SetUp resets its download fields.
 */
#pragma once
// The project detail panel's controller in a temporary home, talking to the
// fake platforms on loopback; shared by the controller and panel tests.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>

#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/state.hpp"
#include "widget_gallery.hpp"

class DetailsFixture : public ::testing::Test {
 protected:
  // Milliseconds, the longest a wait may take; a wait returns as soon as its condition holds.
  static constexpr int kWait = 10000;

  void SetUp() override {
    namespace fs = std::filesystem;
    namespace overlay = ui::overlays::content;
    widget_gallery::app();
    fs::create_directories(home_.root() / "instances" / "inst" / "mods");
    overlay::Services svc;
    svc.window = &window_;
    svc.instances_root = home_.root() / "instances";
    svc.launcher_dir = home_.root() / "launcher";
    svc.cache_dir = home_.root() / "cache";
    svc.endpoints.mcim_mirror = platforms_.mirror.base_url();
    svc.endpoints.modrinth_api = platforms_.modrinth.base_url();
    svc.endpoints.curseforge_api = platforms_.curseforge.base_url();
    svc.http = shared::make_http_client("0.0.0-test", false);
    fs::create_directories(home_.root() / "http");
    ::http_cache::Options options;
    // The fake platforms listen on loopback, so the cache has to accept such addresses.
    options.address_allowed = [](const auto&) { return true; };
    svc.http_cache =
        std::make_shared<::http_cache::Cache>(home_.root() / "http", svc.http, options);
    selection_.set_current_instance("inst");
    svc.selection = &selection_;
    controller_ = std::make_unique<overlay::ContentController>(std::move(svc));
    state().instance_id = "inst";
    auto& game = ui::globals::GameViewBridge::get();
    game.on_open_content([this](const QString& kind) { controller_->open_content(kind); });
    game.on_browse_content_online([this] { controller_->browse_content_online(); });
    ui::globals::SettingsBridge::get().set_language(QStringLiteral("en_us"));
    auto& b = bridge();
    b.set_detail_busy(false);
    b.set_download_total(0);
    b.set_download_done(0);
    b.set_download_text({});
  }
  void TearDown() override {
    // Requests held at the gate must be let go first, or the wait for running tasks below could
    // not finish. The callbacks are cleared next because they capture this fixture.
    held_.release();
    ui::globals::GameViewBridge::get().on_open_content(nullptr);
    ui::globals::GameViewBridge::get().on_browse_content_online(nullptr);
    // Tasks still running end, and what they post runs, before the fixture
    // they captured goes.
    EXPECT_TRUE(widget_gallery::runtime_drained()) << "tasks still running after the test";
    controller_.reset();
  }

  ui::globals::ContentOverlayBridge& bridge() { return ui::globals::ContentOverlayBridge::get(); }
  ui::overlays::content::Overlay& overlay() { return controller_->overlay(); }
  ui::overlays::content::ContentOverlayState& state() { return overlay().state; }
  bool loaded() {
    // Waits with the event loop running, so that results posted to this thread can arrive.
    return QTest::qWaitFor([&] { return !bridge().detail_loading(); }, kWait);
  }

  pelmo_testing::TempHome home_;
  QObject window_;
  ui::services::Selection selection_;
  std::unique_ptr<ui::overlays::content::ContentController> controller_;
  // Holds the requests a test injects it into; it outlives the platforms.
  pelmo_testing::Gate held_;
  pelmo_testing::FakePlatforms platforms_;
};
