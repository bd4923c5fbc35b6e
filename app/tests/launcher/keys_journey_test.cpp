// The real program as a player without a pointer works it: the built launcher,
// its own main() and window on an X display with a window manager, driven by
// keys alone (xdotool, never a click nor a reader's action). After every key
// the focused node, read over the accessibility bus, has a name: the keys are
// never on nothing. From the game view every page opens by keys, Tab goes
// round its controls and stays inside it, and Escape closes it and gives the
// keys back to the control that opened it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue.hpp"
#include "instance/instances.hpp"
#include "launcher_process.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/nbt_writer.hpp"
#include "testing/screen.hpp"
#include "testing/wait.hpp"
#include "testing/world_writer.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pelmo_testing::screen::Node;

namespace {

constexpr const char* kApplication = "pelmo-launcher";

std::string run(const std::string& command) {
  return pelmo_testing::run_command(command + " 2>&1").out;
}

// Whether `inner` lies in `outer` in the tree.
bool within(const std::vector<Node>& nodes, const Node& inner, const Node& outer) {
  for (int at = static_cast<int>(&inner - nodes.data()); at >= 0; at = nodes[at].parent) {
    if (nodes[at].path == outer.path) return true;
  }
  return false;
}

class KeysJourney : public ::testing::TestWithParam<const char*> {
 protected:
  // The showing nodes, each with its nearest showing node above it as parent.
  std::vector<Node> showing_nodes() {
    return pelmo_testing::screen::showing_only(reader_.snapshot(kApplication));
  }

  bool shown(const std::string& text) {
    const std::vector<Node> nodes = showing_nodes();
    return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == text; });
  }
  bool pane_shown(const std::string& pane) {
    const std::vector<Node> nodes = showing_nodes();
    return std::any_of(nodes.begin(), nodes.end(),
                       [&](const Node& n) { return n.name == pane && n.role == "panel"; });
  }
  std::string close_of(const std::string& title) const {
    std::string pattern = tr_("Close %1", "OverlayHost");
    return pattern.replace(pattern.find("%1"), 2, title);
  }
  // Waits for the text `text`; on none, tells what is on screen instead.
  bool comes(const std::string& text) {
    if (pelmo_testing::wait_until([&] { return shown(text); }, 60s)) return true;
    std::string names;
    for (const Node& n : showing_nodes()) {
      if (!n.name.empty()) names += " " + n.role + " \"" + n.name + "\";";
    }
    ADD_FAILURE() << "\"" << text << "\" does not come; on screen:" << names;
    return false;
  }

  // The node that holds the keys once one with a name does: what a reader
  // says after the key. Empty when the keys stay on nothing.
  std::optional<Node> focus(std::chrono::milliseconds patience = 20s) {
    std::optional<Node> found;
    pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          const auto at = std::find_if(nodes.begin(), nodes.end(),
                                       [](const Node& n) { return n.focused && !n.name.empty(); });
          if (at != nodes.end()) found = *at;
          return found.has_value();
        },
        patience);
    return found;
  }

  // The focused nodes without a name, for a failure's message.
  std::string unnamed_focus() {
    std::string out;
    for (const Node& n : showing_nodes()) {
      if (n.focused) out += "; focused: " + n.role + " \"" + n.name + "\"";
    }
    return out;
  }

  // A key, and the named node that holds the keys after it.
  std::optional<Node> key(const std::string& keys) {
    run("xdotool key " + keys);
    auto now = focus();
    EXPECT_TRUE(now.has_value()) << "after " << keys << " the keys are on nothing"
                                 << unnamed_focus();
    if (now) trail_.push_back(keys + " -> " + now->role + " \"" + now->name + "\"");
    return now;
  }

  // Waits until the named node `name` (of `role`, any when empty) holds the keys.
  bool focused(const std::string& name, const std::string& role = "") {
    return pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) {
            return n.focused && n.name == name && (role.empty() || n.role == role);
          });
        },
        20s);
  }

  // `keys` (Tab by default) until the control `name` holds the keys; each
  // step lands on a named node.
  bool reach(const std::string& name, const std::string& keys = "Tab", int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      const auto now = key(keys);
      if (!now) return false;
      if (now->name == name) return true;
    }
    ADD_FAILURE() << keys << " does not reach \"" << name << "\"; the keys went: " << trail();
    return false;
  }

  // The list's row `name`: Tab to the list's one stop (the chosen instance),
  // then the arrows; Home first when it lies above.
  bool reach_row(const std::string& list_stop, const std::string& name) {
    if (!reach(list_stop)) return false;
    if (list_stop == name) return true;
    for (const char* keys : {"Down", "Home"}) {
      for (int i = 0; i < 20; ++i) {
        const auto now = key(keys);
        if (!now) return false;
        if (now->name == name) return true;
        if (std::string(keys) == "Home") break;
      }
    }
    for (int i = 0; i < 20; ++i) {
      const auto now = key("Down");
      if (!now) return false;
      if (now->name == name) return true;
    }
    ADD_FAILURE() << "the arrows do not reach \"" << name << "\":" << trail();
    return false;
  }

  std::string trail() const {
    std::string out;
    const std::size_t from = trail_.size() > 40 ? trail_.size() - 40 : 0;
    for (std::size_t i = from; i < trail_.size(); ++i) out += "\n  " + trail_[i];
    return out;
  }

  // Whether the keys lie on the pane named `pane` or inside it.
  bool focus_in(const std::string& pane) {
    return pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          const auto frame = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
            return n.name == pane && n.role == "panel";
          });
          if (frame == nodes.end()) return false;
          return std::any_of(nodes.begin(), nodes.end(),
                             [&](const Node& n) { return n.focused && within(nodes, n, *frame); });
        },
        20s);
  }

  // Tab round the page `pane` (and Shift+Tab back): every stop lies inside
  // it, and after the last the keys come round to the first one again.
  // Returns the names of the stops.
  std::vector<std::string> round_of(const std::string& pane, int limit = 80) {
    std::vector<std::string> stops;
    for (int i = 0; i < limit; ++i) {
      const auto now = key("Tab");
      if (!now) return stops;
      // The page's backdrop, its close for a reader, is part of it.
      EXPECT_TRUE(now->name == close_of(pane) || focus_in(pane))
          << "Tab left the page \"" << pane << "\" for \"" << now->name << "\"" << trail();
      const std::string stop = now->role + " " + now->name;
      if (!stops.empty() && stop == stops.front()) return stops;
      stops.push_back(stop);
    }
    ADD_FAILURE() << "Tab does not come round in \"" << pane << "\":" << trail();
    return stops;
  }

  // Opens the page `pane` from the control `opener` by keys, goes round it,
  // closes it by Escape; the keys come back to the opener.
  std::vector<std::string> visit(const std::string& opener, const std::string& pane) {
    SCOPED_TRACE(pane);
    if (!reach(opener)) return {};
    key("space");
    EXPECT_TRUE(focus_in(pane)) << "the page \"" << pane << "\" does not take the keys";
    std::vector<std::string> stops = round_of(pane);
    std::cout << "[ keys     ] " << pane << ": " << stops.size() << " stops\n";
    key("Escape");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !pane_shown(pane); }, 20s))
        << "Escape does not close \"" << pane << "\"";
    EXPECT_TRUE(focused(opener)) << "the keys do not come back to \"" << opener << "\"" << trail();
    return stops;
  }

  // The page and the versions of the mod called `title` on the fake Modrinth.
  void serve_project(const std::string& title) {
    std::string id = title;
    std::transform(id.begin(), id.end(), id.begin(), ::tolower);
    services_.serve_json("/modrinth/v2/project/" + id, {{"id", id},
                                                        {"slug", id},
                                                        {"title", title},
                                                        {"description", "Makes the game faster"},
                                                        {"body", "# Faster\n\nFewer draw calls."},
                                                        {"project_type", "mod"},
                                                        {"downloads", 1234},
                                                        {"followers", 56},
                                                        {"loaders", {"fabric"}},
                                                        {"game_versions", {"1.20.1"}},
                                                        {"categories", {"optimization"}}});
    services_.serve_json("/modrinth/v2/project/" + id + "/version", nlohmann::json::array());
  }

  // The version list with one loader version for its latest release, and
  // two mods on the fake Modrinth.
  void serve_catalogue() {
    const std::string base = services_.base_url();
    nlohmann::json versions = nlohmann::json::array();
    for (const char* id : {"1.21.1", "1.20.1"}) {
      versions.push_back({{"id", id},
                          {"type", "release"},
                          {"url", base + "/v1/packages/doc/" + id + ".json"},
                          {"time", "2024-06-12T13:25:51+00:00"},
                          {"releaseTime", "2024-06-12T13:25:51+00:00"},
                          {"sha1", "0000000000000000000000000000000000000000"},
                          {"complianceLevel", 1}});
    }
    services_.serve_json(
        "/mc/game/version_manifest_v2.json",
        {{"latest", {{"release", "1.21.1"}, {"snapshot", "1.21.1"}}}, {"versions", versions}});
    const nlohmann::json artifact = {{"separator", "."},
                                     {"build", 1},
                                     {"maven", "net.fabricmc:fabric-loader:0.16.5"},
                                     {"version", "0.16.5"},
                                     {"stable", true}};
    const nlohmann::json meta = {{"version", 1},
                                 {"libraries",
                                  {{"client", nlohmann::json::array()},
                                   {"common", nlohmann::json::array()},
                                   {"server", nlohmann::json::array()}}},
                                 {"mainClass", "net.fabricmc.loader.impl.launch.knot.KnotClient"}};
    services_.serve_json(
        "/v2/versions/loader/1.21.1",
        nlohmann::json::array(
            {{{"loader", artifact}, {"intermediary", artifact}, {"launcherMeta", meta}}}));
    nlohmann::json hits = nlohmann::json::array();
    for (const char* title : {"Lithium", "Krypton"}) {
      std::string id = title;
      std::transform(id.begin(), id.end(), id.begin(), ::tolower);
      hits.push_back({{"project_id", id},
                      {"slug", id},
                      {"title", title},
                      {"description", "Makes the game faster"},
                      {"author", "someone"},
                      {"downloads", 1234},
                      {"follows", 56},
                      {"project_type", "mod"},
                      {"categories", {"fabric", "optimization"}}});
      serve_project(title);
    }
    services_.serve_json("/modrinth/v2/search", {{"hits", hits}, {"total_hits", 2}});
  }

  // The colours of the box `box` grown by 8 px on each side, once the screen
  // has come to rest (two grabs alike).
  std::vector<std::uint32_t> settled_box(const pelmo_testing::screen::Rect& box) {
    std::vector<std::uint32_t> before;
    pelmo_testing::wait_until(
        [&] {
          auto now = x_.grab().pixels;
          const bool same = !before.empty() && now == before;
          before = std::move(now);
          return same;
        },
        10s, 100ms);
    const pelmo_testing::screen::Picture shot = x_.grab();
    std::vector<std::uint32_t> out;
    for (int y = std::max(0, box.y - 8); y < std::min(shot.height, box.y + box.h + 8); ++y) {
      for (int x = std::max(0, box.x - 8); x < std::min(shot.width, box.x + box.w + 8); ++x)
        out.push_back(shot.at(x, y));
    }
    return out;
  }

  void save_screen(const std::string& name) {
    const pelmo_testing::screen::Picture shot = x_.grab();
    QImage image(shot.width, shot.height, QImage::Format_ARGB32);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) image.setPixel(x, y, shot.at(x, y));
    }
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    image.save(QString::fromStdString((shots / (name + ".png")).string()));
  }

  // The control `name`, which holds the keys, shows a ring around it that
  // goes once `away` moves the keys to a control outside it (`back` returns).
  void expect_ring(const std::string& name, const std::string& away = "Tab",
                   const std::string& back = "shift+Tab") {
    SCOPED_TRACE("ring of " + name);
    ASSERT_TRUE(focused(name));
    // Where the control lies once the page has come to rest (it slides in).
    settled_box({});
    const auto at = focus();
    ASSERT_TRUE(at.has_value());
    const std::vector<std::uint32_t> ringed = settled_box(at->extents);
    save_screen("keys-" + std::string(GetParam()) + "-ring-" + name);
    key(away);
    EXPECT_NE(settled_box(at->extents), ringed) << "no ring shows on \"" << name << "\"";
    key(back);
  }

  // The keys' way to a failure, to read beside it.
  void TearDown() override {
    if (HasFailure()) std::cout << "[ keys     ] the keys went:" << trail() << "\n";
  }

  const launcher_catalogue::Catalogue tr_{GetParam()};
  pelmo_testing::TempHome home_;
  pelmo_testing::screen::ScreenReader reader_;
  pelmo_testing::FakeService services_;
  pelmo_testing::screen::XScreen x_;
  std::vector<std::string> trail_;
};

// A player with two instances: "Survival" of Fabric, with a world, a mod, a
// resource pack and two screenshots, and a plain "Alpha".
void player_with_instances(const fs::path& data) {
  pelmo_testing::write_file(data / "config.toml",
                            "auto_update = false\nsetup_completed = true\n\n"
                            "[current_account]\ntype = \"Offline\"\n\n"
                            "[current_account.data]\nname = \"Steve\"\n"
                            "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n");
  instance::InstanceConfig survival;
  survival.name = "Survival";
  survival.runtime.minecraft = "1.20.1";
  survival.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
  survival.runtime.mod_loader_version = "0.15.0";
  ASSERT_TRUE(instance::create_instance(data / "instances", survival, "survival"));
  instance::InstanceConfig alpha;
  alpha.name = "Alpha";
  alpha.runtime.minecraft = "1.16.5";
  ASSERT_TRUE(instance::create_instance(data / "instances", alpha, "alpha"));
  const fs::path dir = data / "instances" / "survival";
  pelmo_testing::JarWriter()
      .add("fabric.mod.json", R"({"schemaVersion": 1, "id": "sodium", "version": "0.5.3",
                                  "name": "Sodium", "description": "Renders faster"})")
      .write(dir / "mods" / "sodium.jar");
  pelmo_testing::WorldWriter(dir / "saves" / "Valley")
      .level_dat(3465, {pelmo_testing::nbt::string("LevelName", "Valley")});
  fs::create_directories(dir / "resourcepacks");
  pelmo_testing::JarWriter()
      .add("pack.mcmeta", R"({"pack": {"pack_format": 15, "description": "Smooth"}})")
      .write(dir / "resourcepacks" / "Faithful.zip");
  fs::create_directories(dir / "screenshots");
  for (const auto& [name, colour] : {std::pair{"2024-05-01_10.00.00.png", QColor(40, 120, 200)},
                                     std::pair{"2024-05-02_10.00.00.png", QColor(200, 120, 40)}}) {
    QImage shot(64, 36, QImage::Format_RGB32);
    shot.fill(colour);
    ASSERT_TRUE(shot.save(QString::fromStdString((dir / "screenshots" / name).string())));
  }
}

TEST_P(KeysJourney, EveryPageOfTheGameViewByKeysAlone) {
  const launcher_catalogue::Catalogue& tr = tr_;
  const fs::path data = home_.data_home() / "pelmo";
  ASSERT_NO_FATAL_FAILURE(player_with_instances(data));
  serve_catalogue();
  std::string endpoints;
  for (const char* name : {"version_meta", "libraries", "assets", "fabric_meta", "quilt_meta",
                           "forge_maven", "neoforge_maven", "modrinth_api", "modrinth_cdn",
                           "curseforge_api", "mcim_mirror", "version_objects", "update_service"})
    endpoints += std::string(name) + " = \"" + services_.base_url() + "\"\n";
  pelmo_testing::write_file(home_.root() / "endpoints.toml", endpoints);
  launcher_process::Launcher launcher(
      home_.root() / "keys.err", home_.home(), {}, PELMO_LAUNCHER_BINARY,
      {{"PELMO_LOCALE", GetParam()},
       {"PELMO_ENDPOINTS", (home_.root() / "endpoints.toml").string()},
       {"QT_QUICK_BACKEND", std::nullopt}});
  ASSERT_TRUE(comes("Survival"));
  const std::string launch = tr("Launch", "InstanceHeader");
  // Once the view has come in, the keys are on the chosen instance's Launch.
  ASSERT_TRUE(focused(launch)) << "the keys are not on Launch once the view has come in";
  expect_ring(launch);
  ASSERT_TRUE(reach("Survival"));
  key("space");
  EXPECT_TRUE(focused("Survival")) << "choosing an instance by keys moves the keys away";
  expect_ring("Survival");
  // The arrows move in the list, over its group's header too; Space on the
  // header folds the group and the keys stay on it.
  {
    SCOPED_TRACE("list by arrows");
    const std::string all = tr("All instances", "InstanceGroupHeader");
    struct Move {
      const char* keys;
      std::string lands;
    };
    for (const Move& move : {Move{"Up", all}, Move{"End", "Alpha"}, Move{"Home", all},
                             Move{"Next", "Alpha"}, Move{"Prior", all}, Move{"Down", "Survival"}}) {
      const auto now = key(move.keys);
      EXPECT_TRUE(now && now->name == move.lands)
          << move.keys << " does not reach \"" << move.lands << "\"" << trail();
    }
    key("Up");
    key("space");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown("Alpha"); }, 20s))
        << "Space on the header does not fold the group";
    EXPECT_TRUE(focused(all));
    // A press while the fold still moves is let go, as a click is: again
    // until the group opens.
    for (int i = 0; i < 5 && !shown("Alpha"); ++i) {
      key("space");
      pelmo_testing::wait_until([&] { return shown("Alpha"); }, 10s);
    }
    EXPECT_TRUE(shown("Alpha")) << "Space on the header does not open the group";
    EXPECT_TRUE(focused(all));
    key("Down");
    EXPECT_TRUE(focused("Survival"));
  }

  // Each page over the game view, from the control that opens it.
  const std::string settings = tr("Instance settings", "InstanceHeader");
  visit(settings, tr("Instance settings", "GameView"));
  visit(tr("Saves", "InstanceHeader"), tr("Saves", "GameView"));
  visit(tr("Mods", "InstanceHeader"), tr("Mods", "GameView"));
  visit(tr("Resource packs", "InstanceHeader"), tr("Resource Packs", "GameView"));
  visit(tr("Screenshots", "InstanceHeader"), tr("Screenshots", "GameView"));
  visit("Steve", tr("Account details", "GameView"));

  // The screenshots viewer: Right and Left turn the picture, and its own
  // previous and next buttons are reached.
  {
    SCOPED_TRACE("screenshots viewer");
    const std::string first = "2024-05-01_10.00.00.png", second = "2024-05-02_10.00.00.png";
    const auto chosen = [&](const std::string& name) {
      return pelmo_testing::wait_until(
          [&] {
            const std::vector<Node> nodes = showing_nodes();
            return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) {
              return n.name == name && n.role == "list item" && n.selected;
            });
          },
          20s);
    };
    ASSERT_TRUE(reach(tr("Screenshots", "InstanceHeader")));
    key("space");
    ASSERT_TRUE(focus_in(tr("Screenshots", "GameView")));
    ASSERT_TRUE(chosen(first));
    key("Right");
    EXPECT_TRUE(chosen(second)) << "Right does not turn to the next picture";
    EXPECT_TRUE(reach(tr("Previous screenshot", "ScreenshotsPage")));
    key("space");
    EXPECT_TRUE(chosen(first)) << "the previous button by Space does not turn back";
    key("Right");
    EXPECT_TRUE(chosen(second));
    key("Left");
    EXPECT_TRUE(chosen(first)) << "Left does not turn to the previous picture";
    EXPECT_TRUE(reach(close_of(tr("Screenshots", "ScreenshotsPage"))));
    key("Return");
    EXPECT_TRUE(
        pelmo_testing::wait_until([&] { return !pane_shown(tr("Screenshots", "GameView")); }, 20s));
    EXPECT_TRUE(focused(tr("Screenshots", "InstanceHeader")));
  }

  // Online mods: the Mods page's source switch, a result card, the project's
  // page and back by Escape, to the card that opened it.
  {
    SCOPED_TRACE("project page");
    const std::string mods = tr("Mods", "GameView");
    ASSERT_TRUE(reach(tr("Mods", "InstanceHeader")));
    key("space");
    ASSERT_TRUE(focus_in(mods));
    // The page draws the ring of a row that has none of its own.
    ASSERT_TRUE(reach("Sodium"));
    expect_ring("Sodium", "shift+Tab", "Tab");
    ASSERT_TRUE(reach("Modrinth"));
    key("space");
    ASSERT_TRUE(comes("Lithium"));
    ASSERT_TRUE(reach("Lithium"));
    key("space");
    EXPECT_TRUE(focus_in("Lithium")) << "the project's page does not take the keys";
    round_of("Lithium");
    key("Escape");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !pane_shown("Lithium"); }, 20s));
    EXPECT_TRUE(focused("Lithium")) << "the keys do not come back to the card" << trail();
    EXPECT_TRUE(focus_in(mods));

    // A project that does not load: its page is named by its heading, not
    // after the project before it, and its Try again is reached and pressed.
    services_.serve_json("/modrinth/v2/project/krypton", {{"error", "busy"}}, 503);
    ASSERT_TRUE(reach("Krypton"));
    key("space");
    const std::string heading = tr("Mod info", "GameView");
    EXPECT_TRUE(focus_in(heading)) << "the failed page is not named \"" << heading << "\"";
    EXPECT_FALSE(pane_shown("Lithium"));
    ASSERT_TRUE(comes(tr("Try again", "FailureNotice")));
    serve_project("Krypton");
    ASSERT_TRUE(reach(tr("Try again", "FailureNotice")));
    key("space");
    EXPECT_TRUE(focus_in("Krypton")) << "Try again does not load the project";
    key("Escape");
    EXPECT_TRUE(focused("Krypton")) << "the keys do not come back to the card" << trail();
    key("Escape");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !pane_shown(mods); }, 20s));
    EXPECT_TRUE(focused(tr("Mods", "InstanceHeader")));
  }

  // Browse content, and back.
  visit(tr("Browse content", "ActionBarContent"), tr("Modpacks", "GameView"));

  // The instance's reset and then its deletion, each question and notice
  // answered by keys; the keys are never on nothing meanwhile.
  const auto answer = [&](const std::string& row, const std::string& confirm) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(reach(settings));
    key("space");
    ASSERT_TRUE(focus_in(tr("Instance settings", "GameView")));
    ASSERT_TRUE(reach(row));
    key("space");
    ASSERT_TRUE(focused(tr("取消", "DeleteInstanceDialog")))
        << "the question does not open on Cancel";
    ASSERT_TRUE(reach(confirm));
    key("space");
    ASSERT_TRUE(comes(tr("OK", "DataNotice")));
    ASSERT_TRUE(reach(tr("OK", "DataNotice")));
    key("space");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown(tr("OK", "DataNotice")); }, 20s));
    // Whatever is on screen now, a named control holds the keys.
    EXPECT_TRUE(focus().has_value()) << "after the notice the keys are on nothing"
                                     << pelmo_testing::read_file(home_.root() / "keys.err");
  };
  answer(tr("Reset instance", "OptionRows"), tr("Confirm reset", "DeleteInstanceDialog"));
  EXPECT_TRUE(fs::exists(data / "instances" / "survival" / "instance.toml"));
  EXPECT_FALSE(fs::exists(data / "instances" / "survival" / "saves" / "Valley"));
  if (pane_shown(tr("Instance settings", "GameView"))) key("Escape");
  ASSERT_TRUE(reach_row("Survival", "Alpha"));
  key("space");
  answer(tr("Delete instance", "OptionRows"), tr("确认删除", "DeleteInstanceDialog"));
  EXPECT_TRUE(
      pelmo_testing::wait_until([&] { return !fs::exists(data / "instances" / "alpha"); }, 20s));
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown("Alpha"); }, 20s));

  // A new instance with a loader, by keys through the create dialog.
  {
    SCOPED_TRACE("create");
    ASSERT_TRUE(reach(tr("New instance", "ActionBarContent")));
    key("space");
    // The dialog opens on the game's versions: the latest release, then the form.
    ASSERT_TRUE(comes("Minecraft 1.21.1"));
    ASSERT_TRUE(reach("Minecraft 1.21.1"));
    key("space");
    ASSERT_TRUE(comes(tr("Create instance", "CreateInstanceDialog")));
    ASSERT_TRUE(reach("Fabric"));
    key("space");
    ASSERT_TRUE(reach(tr("Loader version", "CreateInstanceDialog")));
    key("space");
    ASSERT_TRUE(comes("0.16.5"));
    ASSERT_TRUE(reach("0.16.5"));
    key("space");
    ASSERT_TRUE(reach(tr("Create instance", "CreateInstanceDialog")));
    key("space");
    EXPECT_TRUE(pelmo_testing::wait_until(
        [&] {
          // One being made may vanish as it is read: it counts as not there.
          std::error_code error;
          for (const auto& entry : fs::directory_iterator(data / "instances", error)) {
            std::ifstream in(entry.path() / "instance.toml");
            const std::string toml{std::istreambuf_iterator<char>(in), {}};
            if (entry.path().filename().string().starts_with(".")) continue;
            if (toml.find("0.16.5") != std::string::npos) return true;
          }
          return false;
        },
        30s))
        << "no instance of Fabric 0.16.5 was made";
    EXPECT_TRUE(focus().has_value()) << "after the dialog the keys are on nothing";
  }

  std::cout << "[ keys     ] the keys went:" << trail() << "\n";
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "keys.err");
}

INSTANTIATE_TEST_SUITE_P(Languages, KeysJourney, ::testing::Values("en_US", "de_DE"));

}  // namespace
