/*
 * Gives each test a new ContentController and helpers that act through the UI bridges, then wait
 * on Qt's event loop for the outcome. Setup writes the instance "inst" and the fake tool to disk,
 * empties the row models, then passes paths, endpoints and the selection to the controller and
 * ties the game view's callbacks to it. The bridges are reached through static getters and outlive
 * a test, so state left in them has to be reset by setup or teardown. Teardown lets held requests
 * go and drains the background tasks before it destroys the controller.
 */
#pragma once
// The content overlay's controller without a window, shared by the tests of
// the controller and of the pages: the UI globals offscreen, the real instance
// files in a temporary home, the fake platforms on loopback, an argv-recording
// `xdg-open` on PATH and no session bus (so no file manager answers).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/favorites.hpp"
#include "instance/instances.hpp"
#include "shared/digest.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"
#include "testing/nbt_writer.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/acquire.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/overlays/content/state.hpp"
#include "widget_gallery.hpp"

namespace content_fixture {

namespace fs = std::filesystem;
namespace nbt = pelmo_testing::nbt;
namespace content = ui::overlays::content;
using json = nlohmann::json;
using pelmo_testing::FakePlatforms;
using pelmo_testing::RecordedRequest;
using ui::globals::ContentOverlayBridge;
using ui::globals::ContentSearchBridge;

// Milliseconds, and an upper limit rather than a delay: qWaitFor returns as soon as its condition
// holds.
constexpr int kWait = 10000;

// Numbers run from 0, so hits("m", 2) gives the ids m0 and m1 with the titles "m 0" and "m 1". A
// count of 0 gives an empty JSON array, not null.
inline json hits(const std::string& prefix, int count) {
  json out = json::array();
  for (int i = 0; i < count; ++i) {
    out.push_back({{"project_id", prefix + std::to_string(i)},
                   {"slug", prefix + std::to_string(i)},
                   {"title", prefix + " " + std::to_string(i)},
                   {"author", "someone"},
                   {"categories", {"fabric"}}});
  }
  return out;
}

// An empty name leaves the LevelName tag out altogether instead of writing an empty string.
// LastPlayed is the same in each level made here, so worlds can't be told apart or ordered by it.
inline std::string world_level(const std::string& name, std::int32_t game_type,
                               std::int8_t commands, std::vector<std::int32_t> pos) {
  std::vector<std::string> data = {nbt::int_("GameType", game_type),
                                   nbt::byte("allowCommands", commands),
                                   nbt::long_("LastPlayed", 1700000000123)};
  if (!name.empty()) data.push_back(nbt::string("LevelName", name));
  data.push_back(nbt::compound("spawn", {nbt::array(nbt::kIntArray, "pos", pos)}));
  return pelmo_testing::gzip(nbt::document({nbt::compound("Data", data)}));
}

class ContentOverlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    launcher_ = home_.root() / "launcher";
    fs::create_directories(root_);
    fs::create_directories(launcher_);
    make_instance("inst", "1.20.1", instance::ModLoaderType::Fabric);
    bin_ = home_.root() / "bin";
    fs::create_directories(bin_);
    // Each argument is appended on a line of its own to xdg-open.argv in the temporary home, the
    // file that argv("xdg-open") reads back. Several runs add to the same file with nothing
    // between them.
    pelmo_testing::write_file(bin_ / "xdg-open",
                              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" +
                                  (home_.root() / "xdg-open").string() + ".argv\"\n");
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
    old_path_ = std::getenv("PATH");
    // In front of the old PATH, so that this xdg-open is found before an installed one.
    setenv("PATH", (bin_.string() + ":" + old_path_).c_str(), 1);

    // Every test starts from a fresh overlay and empty lists.
    auto& bridge = ContentOverlayBridge::get();
    for (auto* model : {&bridge.saves_rows(), &bridge.mods_rows(), &bridge.packs_rows(),
                        &bridge.results_rows()}) {
      model->set_rows({});
    }
    choose_instance("inst");

    content::Services svc;
    svc.window = &window_;
    svc.instances_root = root_;
    svc.launcher_dir = launcher_;
    svc.cache_dir = home_.root() / "cache";
    svc.endpoints.mcim_mirror = platforms_.mirror.base_url();
    svc.endpoints.modrinth_api = platforms_.modrinth.base_url();
    svc.endpoints.curseforge_api = platforms_.curseforge.base_url();
    svc.endpoints.modrinth_web = "https://modrinth.example";
    svc.http = shared::make_http_client("0.0.0-test", false);
    fs::create_directories(home_.root() / "http");
    ::http_cache::Options options;
    // The fake platforms are on loopback, so the address check is replaced by one that accepts
    // every address.
    options.address_allowed = [](const auto&) { return true; };
    svc.http_cache =
        std::make_shared<::http_cache::Cache>(home_.root() / "http", svc.http, options);
    svc.curseforge_key = "test-key";
    svc.selection = &selection_;
    // The services are moved away here, so each field must be set before this line. They carry
    // plain pointers to window_ and selection_, which have to outlive the controller.
    controller_ = std::make_unique<content::ContentController>(std::move(svc));
    // The game view's buttons lead to the overlay as its controller forwards them.
    game().on_open_content([this](const QString& kind) { controller_->open_content(kind); });
    // Both callbacks capture the fixture and use controller_ when called, so TearDown clears them
    // before the controller goes.
    game().on_browse_content_online([this] { controller_->browse_content_online(); });
    // No window lays out the grid here, so its size is given by hand.
    content::grid::grid_resized(overlay(), 656, 600);
  }
  void TearDown() override {
    // Comes first because a request still held would keep its task from ending, and the drain
    // below would then fail.
    held_.release();
    setenv("PATH", old_path_.c_str(), 1);
    // Later tests of this program drive the game view without the overlay.
    ui::globals::GameViewBridge::get().on_open_content(nullptr);
    ui::globals::GameViewBridge::get().on_browse_content_online(nullptr);
    // Tasks still running end, and what they post runs, before the fixture
    // they captured goes.
    EXPECT_TRUE(widget_gallery::runtime_drained()) << "tasks still running after the test";
    controller_.reset();
  }

  // With std::nullopt the instance has neither a loader type nor a loader version. The id doubles
  // as the display name.
  void make_instance(const std::string& id, const std::string& version,
                     std::optional<instance::ModLoaderType> loader) {
    instance::InstanceConfig config;
    config.name = id;
    config.runtime.minecraft = version;
    config.runtime.mod_loader_type = loader;
    if (loader) config.runtime.mod_loader_version = "1";
    ASSERT_TRUE(instance::create_instance(root_, config, id));
  }

  ContentOverlayBridge& bridge() { return ContentOverlayBridge::get(); }
  content::Overlay& overlay() { return controller_->overlay(); }
  content::ContentOverlayState& state() { return overlay().state; }
  ui::globals::GameViewBridge& game() { return ui::globals::GameViewBridge::get(); }
  // The player picks `id` in the game view.
  void choose_instance(const char* id) {
    selection_.set_current_instance(id);
    game().set_current_instance_id(QString::fromLatin1(id));
  }
  std::vector<std::string> titles(const ui::models::RowModel<ui::models::ContentTileRow>& model) {
    std::vector<std::string> out;
    for (const auto& row : model.rows()) out.push_back(row.title.toStdString());
    return out;
  }
  // Compares the whole path, so requests to longer paths beneath it are left out.
  std::vector<RecordedRequest> searches(const pelmo_testing::FakeService& service,
                                        const std::string& path) {
    std::vector<RecordedRequest> out;
    for (const auto& r : service.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  // Returns at once when nothing is loading, so call it only after the step that starts a load. A
  // timeout ends just this helper, and the caller runs on.
  void wait_results() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().results_loading(); }, kWait));
  }
  // No file means the tool never ran and gives an empty list. The text "a\nb c\n" gives "a" and "b
  // c"; an empty argument stays as an empty string, while one holding a line break comes back as
  // two.
  std::vector<std::string> argv(const char* tool) {
    std::vector<std::string> out;
    const auto file = home_.root() / (std::string(tool) + ".argv");
    if (!fs::exists(file)) return out;
    std::string text = pelmo_testing::read_file(file), line;
    for (char c : text) {
      if (c == '\n') {
        out.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    return out;
  }
  // Opens the online browser on a platform and waits for its first page.
  void go_online(const char* source) {
    bridge().select_source(QString::fromLatin1(source));
    // The source is awaited first: before the switch has begun a load, wait_results could return
    // straight away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().source() == source; }, kWait));
    wait_results();
  }
  void install(content::DetailTarget detail) {
    state().detail = std::move(detail);
    bridge().install_project();
    // Checked right after the call, since the wait below would also succeed for an install that
    // never started.
    EXPECT_TRUE(bridge().detail_busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_busy(); }, kWait));
  }

  // Members are built in this order and destroyed in reverse: the home comes first because no_bus_
  // takes its path from it, and the controller goes before the selection, window and platforms it
  // uses.
  pelmo_testing::TempHome home_;
  pelmo_testing::ScopedEnv no_bus_{"DBUS_SESSION_BUS_ADDRESS",
                                   "unix:path=" + (home_.root() / "no-bus").string()};
  // Holds the requests a test injects it into; it outlives the platforms.
  pelmo_testing::Gate held_;
  FakePlatforms platforms_;
  QObject window_;
  ui::services::Selection selection_;
  std::unique_ptr<content::ContentController> controller_;
  fs::path root_, launcher_, bin_;
  std::string old_path_;
};

}  // namespace content_fixture
