// A new player's first minutes with the real program: the built launcher, its
// own main() and window, started from an empty home on an X display and a
// session bus of its own, as a desktop starts it. The journey walks the
// first-run wizard from its first step to the game view with real clicks and
// key presses (an offline account, a fake Java, no network), then opens the
// settings, the create-instance dialog, the account view and the command
// palette.
//
// Every screen is judged from outside, as the player sees it: its texts are
// found in the accessibility tree that a screen reader reads on the bus, each
// inside the window and not covered by something else, and the X server's
// pixels where each text stands are not a flat colour.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue.hpp"
#include "launcher_process.hpp"
#include "pelmo_build_paths.h"
#include "shared/folder_lock.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/nbt_writer.hpp"
#include "testing/screen.hpp"
#include "testing/wait.hpp"
#include "testing/world_writer.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using pelmo_testing::screen::Node;
using pelmo_testing::screen::Rect;

namespace {

constexpr const char* kApplication = "pelmo-launcher";

std::string run(const std::string& command) {
  return pelmo_testing::run_command(command + " 2>&1").out;
}

class Journey : public ::testing::Test {
 protected:
  // What the player sees now: for each expected text, why it is not drawn;
  // nothing when all are.
  std::vector<std::string> missing(const std::vector<std::string>& texts) {
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* window = pelmo_testing::screen::window_node(nodes);
    if (window == nullptr) return {"no window in the accessibility tree"};
    const pelmo_testing::screen::Picture screen = x_.grab();
    std::vector<std::string> problems;
    for (const std::string& text : texts) {
      std::string why = "not in the tree";
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.name != text) continue;
        if (!n.showing) {
          why = "not showing";
        } else if (!n.extents.inside(window->extents) || n.extents.w <= 0 || n.extents.h <= 0) {
          why = "outside the window";
        } else if (!pelmo_testing::screen::uncovered(reader_, nodes, static_cast<int>(i))) {
          why = "covered by something else";
        } else if (!pelmo_testing::screen::drawn_in(screen, n.extents)) {
          why = "its area is a flat colour";
        } else {
          why.clear();
          break;
        }
      }
      if (!why.empty()) problems.push_back("\"" + text + "\": " + why);
    }
    return problems;
  }

  // What `missing` still finds once `patience` has passed without it clearing.
  std::vector<std::string> lasting_missing(const std::vector<std::string>& texts,
                                           std::chrono::milliseconds patience) {
    std::vector<std::string> problems;
    (void)pelmo_testing::wait_until(
        [&] {
          problems = missing(texts);
          return problems.empty();
        },
        patience, 200ms);
    return problems;
  }

  // Waits until every text is drawn; the screen is kept for review either way.
  void expect_drawn(const std::string& screen, const std::vector<std::string>& texts) {
    const std::vector<std::string> problems = lasting_missing(texts, 60s);
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    const pelmo_testing::screen::Picture shown = x_.grab();
    QImage(reinterpret_cast<const uchar*>(shown.pixels.data()), shown.width, shown.height,
           QImage::Format_ARGB32)
        .save(QString::fromStdString((shots / ("program-" + screen + ".png")).string()));
    std::ostringstream message;
    for (const auto& p : problems) message << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << "screen " << screen << ":" << message.str();
  }

  // The first node named `name` (the `nth` when several), found in the tree.
  // Where the `nth` showing node named `name` stands, once it stands still:
  // a window the window manager is still placing, or one still growing to
  // its texts, moves it between two looks.
  std::optional<Rect> find(const std::string& name, int nth = 0) {
    std::optional<Rect> found, before;
    const bool still = pelmo_testing::wait_until(
        [&] {
          std::optional<Rect> now;
          int seen = 0;
          for (const Node& n : reader_.snapshot(kApplication)) {
            if (n.name == name && n.showing && seen++ == nth) {
              now = n.extents;
              break;
            }
          }
          const bool same = now && before && now->x == before->x && now->y == before->y &&
                            now->w == before->w && now->h == before->h;
          before = now;
          if (same) found = now;
          return same;
        },
        30s, 100ms);
    return still ? found : std::nullopt;
  }
  void click(const std::string& name, int nth = 0) {
    const auto at = find(name, nth);
    ASSERT_TRUE(at.has_value()) << "nothing to click named \"" << name << "\"";
    run(pelmo_testing::screen::pointer_command(x_, at->centre_x(), at->centre_y(), "click 1"));
  }
  static void type(const std::string& text) { run("xdotool type --delay 40 '" + text + "'"); }
  static void key(const std::string& keys) { run("xdotool key " + keys); }

  // Every showing node with a name that is not whole inside the window, or not
  // whole inside the dialog it belongs to (its nearest ancestor of that role).
  // What a scrolled region holds may lie partly out of view: the region is
  // judged instead.
  std::vector<std::string> cut_nodes(const std::vector<Node>& nodes,
                                     const pelmo_testing::screen::Picture& shown) {
    std::vector<std::string> problems;
    const Node* window = pelmo_testing::screen::window_node(nodes);
    if (window == nullptr) return {"no window in the accessibility tree"};
    for (const Node& n : nodes) {
      const bool region = n.role == "dialog";
      if (!n.showing || (n.name.empty() && !region) || &n == window) continue;
      if (n.extents.w <= 0 || n.extents.h <= 0) continue;
      const Node* box = window;
      for (int up = n.parent; up >= 0; up = nodes[static_cast<std::size_t>(up)].parent) {
        const Node& a = nodes[static_cast<std::size_t>(up)];
        if (a.role == "dialog" || a.role == "frame" || a.role == "panel") {
          box = &a;
          break;
        }
      }
      if (box->role == "panel") continue;
      if (!n.extents.inside(box->extents)) {
        problems.push_back(describe(n) + " lies outside its " + box->role + " " + describe(*box));
      } else if (box->role == "dialog" && n.role == "push button") {
        // A button cut by what the dialog clips inside shows its lower half as
        // the dialog's ground: its label's lower strokes are missing.
        const Rect& e = n.extents;
        if (!pelmo_testing::screen::drawn_in(shown, Rect{e.x, e.y + e.h / 2, e.w, e.h - e.h / 2}))
          problems.push_back(describe(n) +
                             " is cut inside its dialog: its lower half is not drawn");
      }
    }
    return problems;
  }
  static std::string describe(const Node& n) {
    const Rect& e = n.extents;
    return "\"" + n.name + "\" (" + n.role + " " + std::to_string(e.x) + "," + std::to_string(e.y) +
           " " + std::to_string(e.w) + "x" + std::to_string(e.h) + ")";
  }
  // The tree as the reader walked it, beside the screenshot.
  void dump(const std::string& screen, const std::vector<Node>& nodes) {
    std::ostringstream out;
    for (const Node& n : nodes) {
      int depth = 0;
      for (int up = n.parent; up >= 0; up = nodes[static_cast<std::size_t>(up)].parent) ++depth;
      out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << describe(n)
          << (n.showing ? "" : " hidden") << "\n";
    }
    pelmo_testing::write_file(fs::path(PELMO_SCREENSHOT_DIR) / ("program-" + screen + ".tree"),
                              out.str());
  }
  void save_screen(const std::string& screen) {
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    const pelmo_testing::screen::Picture shown = x_.grab();
    QImage(reinterpret_cast<const uchar*>(shown.pixels.data()), shown.width, shown.height,
           QImage::Format_ARGB32)
        .save(QString::fromStdString((shots / ("program-" + screen + ".png")).string()));
  }

  // The wizard's entrance as the X server shows it, from the window's first
  // picture until its header rests: for each picture in which the header
  // shows, the lowest row of the header's colour in one column of it (right
  // of its texts, left of its close button), in window coordinates.
  std::vector<int> header_entrance(pid_t pid) {
    std::optional<std::uint32_t> window;
    if (!pelmo_testing::wait_until([&] { return (window = x_.window_of(pid)).has_value(); }, 60s))
      return {};
    constexpr int kTop = 0, kBottom = 140;  // the header rests on rows 52 to 135
    std::vector<std::vector<std::uint32_t>> columns;
    int still = 0;
    (void)pelmo_testing::wait_until(
        [&] {
          const pelmo_testing::screen::Picture shown = x_.grab(*window);
          if (shown.width < 200 || shown.height < kBottom) return false;
          std::vector<std::uint32_t> column;
          for (int y = kTop; y < kBottom; ++y) column.push_back(shown.at(shown.width - 140, y));
          // At rest: the header's inside stays the same and is one colour.
          const bool same =
              !columns.empty() &&
              std::equal(column.begin() + 60, column.begin() + 130, columns.back().begin() + 60);
          still = same && column[70] == column[94] ? still + 1 : 0;
          columns.push_back(std::move(column));
          return still >= 20;
        },
        20s, 1ms);
    if (columns.empty()) return {};
    const std::uint32_t colour = columns.back()[94];
    std::vector<int> bottoms;
    for (const auto& column : columns) {
      int bottom = -1;
      for (int y = kTop + 1; y < kBottom; ++y) {
        if (column[y] == colour && column[y - 1] == colour) bottom = y;
      }
      if (bottom >= 0 && (bottoms.empty() || bottoms.back() != bottom)) bottoms.push_back(bottom);
    }
    return bottoms;
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::screen::ScreenReader reader_;
  pelmo_testing::screen::XScreen x_;
};

// A screen of the journey: what the player does, then what must be drawn.
struct Screen {
  const char* name;
  std::function<void()> act;
  std::vector<std::string> shows;
};

TEST_F(Journey, FromAnEmptyHomeThroughTheWizardToEveryMainScreen) {
  // A Java on the PATH, as a player's machine has; no server is reachable.
  const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
  const std::string path = java.parent_path().string() + ":" + std::getenv("PATH");
  launcher_process::Launcher launcher(home_.root() / "journey.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY,
                                      {{"PATH", path}, {"QT_QUICK_BACKEND", std::nullopt}});

  const std::vector<Screen> journey = {
      {"welcome",
       [] {},
       {"First-run setup", "Welcome, step 1 of 7", "Welcome to the first-run setup wizard!",
        "English", "Deutsch", "Let's get started!"}},
      {"welcome-in-french",
       [&] { click("Français"); },
       {"Bienvenue, étape 1 sur 7", "English", "Français"}},
      {"welcome-in-english",
       [&] { click("English"); },
       {"Welcome, step 1 of 7", "Let's get started!"}},
      {"storage",
       [&] { click("Let's get started!"); },
       {"Data storage, step 2 of 7", "Launcher data", "Instances and game data",
        "Next (Color scheme)"}},
      {"palette",
       [&] { click("Next (Color scheme)"); },
       {"Choose a color scheme, step 3 of 7", "Follow system dark mode", "Mocha",
        "Next (Add account)"}},
      {"account",
       [&] {
         click("Next (Add account)");
         click("Offline");
       },
       {"Sign in", "Username", "Create offline profile"}},
      {"account-added",
       [&] {
         click("Username", 1);  // the field, after its label
         type("Steve");
         click("Create offline profile");
       },
       {"Account added!, step 4 of 7", "Steve", "No auth service (Offline account)"}},
      {"java",
       [&] { click("Next (Java settings)"); },
       {"Java settings, step 5 of 7", "Auto-install Java runtime",
        "Manage installed Java runtimes"}},
      {"launch-options",
       [&] { click("Next (Launch options)"); },
       {"Game launch options, step 6 of 7", "Basic settings", "Window size"}},
      {"import",
       [&] { click("Next (Import instances)"); },
       {"Import instances, step 7 of 7", "Create instance with latest release", "Finish"}},
      {"game",
       [&] { click("Finish"); },
       {"no instance selected!", "Launch", "Steve", "New instance"}},
      {"settings", [&] { click("Settings"); }, {"General", "Language", "Open setup wizard"}},
      {"game-again", [&] { click("Home"); }, {"no instance selected!", "New instance"}},
      {"create-instance", [&] { click("New instance"); }, {"Version category", "Cancel"}},
      {"account-view",
       [&] {
         click("Cancel");
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return missing({"Launch"}).empty(); }, 30s));
         click("Steve", 1);  // the face, after the name
       },
       {"Recent activity", "Select cape"}},
      {"command-palette",
       [&] {
         key("Escape");
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return missing({"Launch"}).empty(); }, 30s));
         key("ctrl+slash");
       },
       {"Launch instance", "Create instance", "Search on Modrinth"}},
  };
  for (const Screen& screen : journey) {
    SCOPED_TRACE(screen.name);
    screen.act();
    if (HasFatalFailure()) break;
    expect_drawn(screen.name, screen.shows);
    if (HasFailure()) break;
  }

  key("Escape");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "journey.err");
}

// A player whose instances live on a drive that is not connected: the start
// names the folder and makes it only when asked; then the launcher runs.
TEST_F(Journey, AMissingChosenFolderIsCreatedWhenThePlayerSaysSo) {
  const fs::path gone = home_.root() / "usb-drive" / "instances";
  const fs::path data = home_.data_home() / "pelmo";
  pelmo_testing::write_file(data / "locations.toml", "instances = \"" + gone.string() + "\"\n");
  launcher_process::Launcher launcher(home_.root() / "folder.err", home_.home());

  expect_drawn("folder-missing",
               {"Instances and game data",
                "The folder " + gone.string() +
                    " that you chose for this does not exist. If it is on a drive that is not "
                    "connected, connect the drive and start the launcher again.",
                "Choose another folder…", "Create it", "Quit"});
  EXPECT_FALSE(fs::exists(gone.parent_path()));
  click("Create it");
  expect_drawn("folder-created", {"First-run setup", "Welcome to the first-run setup wizard!"});
  EXPECT_TRUE(fs::is_directory(gone));
  EXPECT_TRUE(fs::is_directory(data / "music"));  // the default launcher folder, as always

  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "folder.err");
  EXPECT_NE(pelmo_testing::read_file(data / "logs" / "pelmo-launcher.log")
                .find("created the missing instances folder " + gone.string()),
            std::string::npos);
}

// A file where the chosen launcher folder should be: it cannot be created, so
// only another folder or quitting is offered; the one chosen is saved and the
// player's other choices stay.
TEST_F(Journey, AChosenFolderThatIsAFileIsReplacedByTheOneThePlayerPicks) {
  const fs::path file = home_.root() / "launcher-file";
  const fs::path picked = home_.root() / "picked launcher";
  const fs::path minecraft = home_.root() / "games";
  const fs::path data = home_.data_home() / "pelmo";
  pelmo_testing::write_file(file, "mine");
  fs::create_directories(picked);
  fs::create_directories(minecraft);
  pelmo_testing::write_file(data / "locations.toml", "initialized = true\nlauncher = \"" +
                                                         file.string() + "\"\nminecraft = \"" +
                                                         minecraft.string() + "\"\n");
  // The folder chooser answers with the prepared folder.
  const fs::path bin = home_.root() / "bin";
  pelmo_testing::write_file(bin / "zenity",
                            "#!/bin/sh\nprintf '%s\\n' '" + picked.string() + "'\n");
  fs::permissions(bin / "zenity", fs::perms::owner_all);
  launcher_process::Launcher launcher(home_.root() / "folder.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY,
                                      {{"PATH", bin.string() + ":" + std::getenv("PATH")}});

  expect_drawn(
      "folder-is-a-file",
      {"Launcher data", file.string() + ", which you chose for this, is a file, not a folder.",
       "Choose another folder…", "Quit"});
  EXPECT_FALSE(missing({"Create it"}).empty());
  click("Choose another folder…");
  expect_drawn("folder-chosen", {"First-run setup", "Welcome to the first-run setup wizard!"});
  EXPECT_EQ(pelmo_testing::read_file(data / "locations.toml"),
            "initialized = true\nlauncher = \"" + picked.string() + "\"\nminecraft = \"" +
                minecraft.string() + "\"\n");
  EXPECT_EQ(pelmo_testing::read_file(file), "mine");
  EXPECT_TRUE(fs::is_directory(picked / "music"));

  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "folder.err");
}

using launcher_catalogue::Catalogue;

// One project that the fake Modrinth serves, with a description of some length.
constexpr const char* kProjectBody =
    "# Faster frames\n\nThis mod makes **chunk rendering** much faster, so the game runs "
    "smoothly on older machines.\n\n- fewer draw calls\n- less memory\n\nSee the wiki for more.";

nlohmann::json version_manifest(const std::string& base) {
  nlohmann::json versions = nlohmann::json::array();
  const std::pair<const char*, const char*> listed[] = {{"1.21.1", "release"},
                                                        {"1.20.1", "release"},
                                                        {"1.19.4", "release"},
                                                        {"24w14a", "snapshot"},
                                                        {"b1.7.3", "old_beta"}};
  for (const auto& [id, type] : listed) {
    versions.push_back({{"id", id},
                        {"type", type},
                        {"url", base + "/v1/packages/doc/" + id + ".json"},
                        {"time", "2024-06-12T13:25:51+00:00"},
                        {"releaseTime", "2024-06-12T13:25:51+00:00"},
                        {"sha1", "0000000000000000000000000000000000000000"},
                        {"complianceLevel", 1}});
  }
  return {{"latest", {{"release", "1.21.1"}, {"snapshot", "24w14a"}}}, {"versions", versions}};
}

// A project title of 77 characters, longer than any details page is wide.
constexpr const char* kLongTitle =
    "Sodium Extra Plus: Rendering Options, Animations, Particles and Detail Tweaks";

std::string title_of(const std::string& id) {
  return id == "sodium" ? "Sodium" : id == "lithium" ? "Lithium" : kLongTitle;
}

// Every screen of the program once, in the languages with the longest texts,
// at the window's first size: nothing showing is cut by the window or by the
// dialog it sits in, and the first project opened draws its description.
class EveryScreen : public Journey, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    const fs::path data = home_.data_home() / "pelmo";
    const std::string locale = GetParam();
    pelmo_testing::write_file(data / "config.toml",
                              "auto_update = false\nsetup_completed = true\n"
                              "[current_account]\ntype = \"Offline\"\n"
                              "[current_account.data]\nname = \"Steve\"\n"
                              "uuid = \"00000000-0000-4000-8000-000000000003\"\n");
    pelmo_testing::write_file(
        data / "accounts" / "offline.json",
        R"([{"name":"Steve","uuid":"00000000-0000-4000-8000-000000000003","skin":null}])");
    pelmo_testing::write_file(data / "instances" / "Survival" / "instance.toml",
                              "name = \"Survival\"\n[runtime]\nminecraft = \"1.20.1\"\n"
                              "mod_loader_type = \"Fabric\"\nmod_loader_version = \"0.15.11\"\n");
    const std::string base = services_.base_url();
    // The versions' documents lie where nothing answers: a launch fails on
    // its first download, with the connection's failure in its message.
    services_.serve_json("/mc/game/version_manifest_v2.json",
                         version_manifest("http://127.0.0.1:9"));
    nlohmann::json hits = nlohmann::json::array();
    for (const char* id : {"sodium", "lithium", "extra"}) {
      hits.push_back({{"project_id", id},
                      {"slug", id},
                      {"title", title_of(id)},
                      {"description", "A rendering engine that makes the game much faster"},
                      {"author", "someone"},
                      {"downloads", 1234567},
                      {"follows", 890},
                      {"project_type", "mod"},
                      {"categories", {"fabric", "optimization"}}});
    }
    services_.serve_json("/modrinth/v2/search", {{"hits", hits}, {"total_hits", 3}});
    for (const char* id : {"sodium", "lithium", "extra"}) {
      services_.serve_json("/modrinth/v2/project/" + std::string(id),
                           {{"id", id},
                            {"slug", id},
                            {"title", title_of(id)},
                            {"description", "A rendering engine that makes the game much faster"},
                            {"body", kProjectBody},
                            {"project_type", "mod"},
                            {"downloads", 1234567},
                            {"followers", 890},
                            {"loaders", {"fabric"}},
                            {"game_versions", {"1.20.1"}},
                            {"categories", {"optimization"}}});
      services_.serve_json("/modrinth/v2/project/" + std::string(id) + "/version",
                           nlohmann::json::array());
    }
    std::string endpoints;
    for (const char* name :
         {"version_meta", "libraries", "assets", "fabric_meta", "quilt_meta", "forge_maven",
          "neoforge_maven", "modrinth_api", "modrinth_cdn", "curseforge_api", "mcim_mirror",
          "version_objects", "update_service"}) {
      endpoints += std::string(name) + " = \"" + base + "\"\n";
    }
    pelmo_testing::write_file(home_.root() / "endpoints.toml", endpoints);
    const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
    env_ = {{"PATH", java.parent_path().string() + ":" + std::getenv("PATH")},
            {"PELMO_LOCALE", locale},
            {"PELMO_ENDPOINTS", (home_.root() / "endpoints.toml").string()},
            {"QT_QUICK_BACKEND", std::nullopt}};
  }

  // A failed launch's sentence, however many lines it takes, lies whole
  // inside its red box: below its last line the box's ground shows before
  // the border.
  void expect_failure_whole(const std::string& sentence) {
    const std::string start = sentence.substr(0, sentence.find("%1"));
    std::optional<Node> stage;
    ASSERT_TRUE(pelmo_testing::wait_until(
        [&] {
          for (Node& n : reader_.snapshot(kApplication))
            if (n.showing && n.name.starts_with(start) && n.name.size() > start.size() + 40)
              stage = std::move(n);
          return stage.has_value();
        },
        60s))
        << "no launch failure shown";
    expect_whole("launch-failed", {stage->name});
    // The box's border below the sentence: the first row under the middle of
    // the sentence that one colour other than the ground fills across most
    // of the sentence's width.
    const pelmo_testing::screen::Picture shown = x_.grab();
    const Rect& e = stage->extents;
    const auto row_colours = [&](int y) {
      std::map<std::uint32_t, int> colours;
      for (int x = e.x; x < e.x + e.w && x < shown.width; ++x) ++colours[shown.at(x, y)];
      return colours;
    };
    // The box's ground: the commonest colour of the sentence's top row.
    const auto top = row_colours(e.y);
    const std::uint32_t ground =
        std::max_element(top.begin(), top.end(), [](const auto& a, const auto& b) {
          return a.second < b.second;
        })->first;
    const auto border_row = [&]() -> std::optional<int> {
      for (int y = e.centre_y(); y < std::min(shown.height, e.y + e.h + 40); ++y)
        for (const auto& [colour, n] : row_colours(y))
          if (colour != ground && n * 10 >= e.w * 8) return y;
      return std::nullopt;
    }();
    ASSERT_TRUE(border_row.has_value()) << "no border found under the failure";
    EXPECT_GE(*border_row, e.y + e.h) << "the box ends inside its sentence";
    EXPECT_FALSE(pelmo_testing::screen::drawn_in(shown, Rect{e.x, *border_row - 2, e.w, 2}))
        << "the sentence's last line runs into the box's border";
  }

  // Waits until `text` shows, then checks the whole screen and keeps it.
  void expect_whole(const std::string& screen, const std::vector<std::string>& texts) {
    const std::string name = std::string(GetParam()) + "-" + screen;
    std::vector<std::string> problems = lasting_missing(texts, 30s);
    // The entrance animations come to rest: two grabs in a row show the same.
    std::vector<std::uint32_t> before;
    pelmo_testing::wait_until(
        [&] {
          auto now = x_.grab().pixels;
          const bool same = !before.empty() && now == before;
          before = std::move(now);
          return same;
        },
        10s, 100ms);
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    dump(name, nodes);
    save_screen(name);
    if (problems.empty()) problems = cut_nodes(nodes, x_.grab());
    std::ostringstream message;
    for (const auto& p : problems) message << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << "screen " << name << ":" << message.str();
  }

  // The description card below the details' buttons holds a drawn document,
  // not an empty bar: the band below the card's first line is not flat.
  void expect_description_drawn() {
    const Catalogue tr(GetParam());
    const auto button = find(tr("Download", "ContentDetailsPanel"));
    ASSERT_TRUE(button.has_value());
    const Rect band{button->x, button->y + button->h + 48, 400, 60};
    EXPECT_TRUE(pelmo_testing::screen::drawn_in(x_.grab(), band))
        << "the first details page of the run draws no description";
  }

  // The details page's title of 77 characters stays inside the window on its
  // one line, and shows whole in the tooltip while the pointer rests on it.
  void expect_long_title_whole() {
    const auto titles = [&] {
      std::vector<Rect> at;
      for (const Node& n : reader_.snapshot(kApplication))
        if (n.showing && n.name == kLongTitle) at.push_back(n.extents);
      return at;
    };
    std::optional<Rect> title;
    for (const Rect& r : titles())
      if (r.h >= 20 && r.h <= 30) title = r;  // the page's line, not the card's below it
    ASSERT_TRUE(title.has_value()) << "no title line on the details page";
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* window = pelmo_testing::screen::window_node(nodes);
    ASSERT_NE(window, nullptr);
    EXPECT_LE(title->x + title->w, window->extents.x + window->extents.w);
    const std::size_t before = titles().size();
    run(pelmo_testing::screen::pointer_command(x_, title->centre_x(), title->centre_y()));
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return titles().size() > before; }, 10s))
        << "the whole title shows nowhere";
    save_screen(std::string(GetParam()) + "-details-long-title-tooltip");
  }

  // The account's UUID, cut at the view's right edge: with the pointer on it
  // the tooltip shows it whole on one line, inside the window.
  void expect_uuid_tooltip_whole() {
    const auto uuids = [&] {
      std::vector<Rect> at;
      for (const Node& n : reader_.snapshot(kApplication)) {
        if (n.showing && n.name.size() == 36 && std::ranges::count(n.name, '-') == 4)
          at.push_back(n.extents);
      }
      return at;
    };
    const std::vector<Rect> before = uuids();
    ASSERT_EQ(before.size(), 1u) << "no UUID on the account view";
    run(pelmo_testing::screen::pointer_command(x_, before[0].centre_x(), before[0].centre_y()));
    std::optional<Rect> tooltip;
    (void)pelmo_testing::wait_until(
        [&] {
          for (const Rect& r : uuids())
            if (r.w > before[0].w) tooltip = r;
          return tooltip.has_value();
        },
        10s);
    save_screen(std::string(GetParam()) + "-account-uuid-tooltip");
    ASSERT_TRUE(tooltip.has_value()) << "the whole UUID shows nowhere";
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* window = pelmo_testing::screen::window_node(nodes);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(tooltip->inside(window->extents));
    EXPECT_LT(tooltip->h, 2 * before[0].h) << "the UUID's tooltip takes more than one line";
  }

  // The showing nodes' names.
  std::multiset<std::string> shown_names() {
    std::multiset<std::string> names;
    for (const Node& n : reader_.snapshot(kApplication))
      if (n.showing && !n.name.empty()) names.insert(n.name);
    return names;
  }
  // The same names twice in a row, half a second apart: what the window
  // shows has come to rest.
  std::multiset<std::string> names_at_rest() {
    std::multiset<std::string> before, now;
    (void)pelmo_testing::wait_until(
        [&] {
          now = shown_names();
          const bool same = !now.empty() && now == before;
          before = now;
          return same;
        },
        20s, 500ms);
    return now;
  }
  // The pointer rests where it clicked the card that opened the page: no
  // tooltip of the card stands over the page, so nothing goes away when the
  // pointer moves on (to the page's own header line).
  void expect_no_tooltip_left(const std::string& moved_to) {
    const std::multiset<std::string> resting = names_at_rest();
    const auto to = find(moved_to);
    ASSERT_TRUE(to.has_value()) << moved_to;
    run(pelmo_testing::screen::pointer_command(x_, to->centre_x(), to->centre_y()));
    const std::multiset<std::string> moved = names_at_rest();
    std::vector<std::string> gone;
    std::ranges::set_difference(resting, moved, std::back_inserter(gone));
    std::ostringstream names;
    for (const auto& name : gone) names << "\n  \"" << name << "\"";
    EXPECT_TRUE(gone.empty()) << "a tooltip stood over the new page until the pointer moved:"
                              << names.str();
  }

  pelmo_testing::FakeService services_;
  std::vector<std::pair<std::string, std::optional<std::string>>> env_;
};

TEST_P(EveryScreen, ShowsEveryTextAndButtonWhole) {
  const Catalogue tr(GetParam());
  launcher_process::Launcher launcher(home_.root() / "screens.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, env_);
  const std::vector<Screen> screens = {
      {"game", [] {}, {tr("New instance"), "Survival"}},
      {"details-first",
       [&] {
         click(tr("Browse content"));
         click("Sodium");
       },
       {"Sodium", tr("Download", "ContentDetailsPanel")}},
      {"details-long-title",
       [&] {
         key("Escape");
         click(kLongTitle);
       },
       {tr("Download", "ContentDetailsPanel")}},
      {"versions",
       [&] {
         key("Escape");
         ASSERT_TRUE(find("Lithium").has_value());
         key("Escape");
         ASSERT_TRUE(
             pelmo_testing::wait_until([&] { return missing({tr("New instance")}).empty(); }, 30s));
         click(tr("New instance"));
       },
       {"Minecraft 1.20.1", "Minecraft 1.21.1"}},
      {"create-instance",
       [&] { click("Minecraft 1.20.1"); },
       {tr("Create instance"), tr("Cancel")}},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.name);
    screen.act();
    if (HasFatalFailure()) break;
    expect_whole(screen.name, screen.shows);
    if (std::string(screen.name) == "details-first") {
      expect_description_drawn();
      expect_no_tooltip_left("Sodium");
    }
    if (std::string(screen.name) == "details-long-title") expect_long_title_whole();
  }
  if (!HasFatalFailure()) {
    click(tr("Cancel"));
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return missing({tr("New instance")}).empty(); }, 30s));
    click(tr("Instance settings", "InstanceHeader"));
    expect_whole("instance-settings", {tr("Set background image", "OptionRows")});
    key("Escape");
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return missing({tr("New instance")}).empty(); }, 30s));
    click(tr("Settings"));
    for (const char* page : {"General", "Launch", "Java", "Appearance", "Audio", "Download",
                             "Accessibility", "About"}) {
      SCOPED_TRACE(page);
      const std::string entry = tr(page, "SettingsView");
      click(entry);
      expect_whole(std::string("settings-") + page, {entry});
    }
    click(tr("Home"));
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return missing({tr("New instance")}).empty(); }, 30s));
    click("Steve", 1);
    expect_whole("account-view", {"Steve"});
    expect_uuid_tooltip_whole();
    key("Escape");
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return missing({tr("New instance")}).empty(); }, 30s));
    click(tr("Launch", "InstanceHeader"));
    expect_failure_whole(tr("Error: %1", "LaunchView"));
  }
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "screens.err");
}

// The window about a chosen folder that cannot be used, with each failure line
// it can show: its buttons stay whole below the line.
TEST_P(EveryScreen, TheFolderWindowKeepsItsButtonsWholeUnderAFailure) {
  const Catalogue tr(GetParam());
  // A place where no folder can be made, and no folder chooser on the PATH.
  pelmo_testing::write_file(home_.data_home() / "pelmo" / "locations.toml",
                            "instances = \"/sys/pelmo-nowhere/instances\"\n");
  const fs::path bin = home_.root() / "bin";
  fs::create_directories(bin);
  env_[0] = {"PATH", bin.string()};
  launcher_process::Launcher launcher(home_.root() / "folder.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, env_);
  const auto line_starting = [&](const std::string& start) {
    return pelmo_testing::wait_until(
        [&] {
          for (const Node& n : reader_.snapshot(kApplication)) {
            if (n.showing && n.name.starts_with(start)) return true;
          }
          return false;
        },
        30s);
  };
  const std::vector<std::string> buttons = {tr("Choose another folder…"), tr("Create it"),
                                            tr("Quit")};
  click(tr("Create it"));
  const std::string created = tr("The folder could not be created: %1");
  EXPECT_TRUE(line_starting(created.substr(0, created.find("%1"))));
  expect_whole("folder-not-created", buttons);
  click(tr("Choose another folder…"));
  const std::string opened = tr("Nothing could be opened: %1 is not installed.");
  EXPECT_TRUE(line_starting(opened.substr(0, opened.find("%1")) + "zenity"));
  expect_whole("folder-no-chooser", buttons);
  click(tr("Quit"));
  launcher.wait();
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         ::testing::Values("en_US", "de_DE", "es_ES", "fr_FR", "ja_JP", "ko_KR",
                                           "pl_PL", "pt_BR", "ru_RU", "tr_TR", "zh_CN", "zh_TW"),
                         [](const auto& info) { return std::string(info.param); });

// The import step of a first run whose snapshot cannot be made (the service
// names no snapshot) while the release is: Finish stops, says which one
// failed and keeps the release; the step left and come back to at the
// window's first size shows Try again and Skip above the bar; the wizard
// closed and opened again from the settings has forgotten the failure, and
// Finish goes on. Then a click on a dialog's dimmed backdrop moves nothing.
TEST_F(Journey, AFinishStoppedByOneFailureThenTheWizardOpenedAgain) {
  pelmo_testing::FakeService services;
  nlohmann::json manifest = version_manifest(services.base_url());
  manifest["latest"]["snapshot"] = "";
  services.serve_json("/mc/game/version_manifest_v2.json", manifest);
  pelmo_testing::write_file(home_.root() / "endpoints.toml",
                            "version_meta = \"" + services.base_url() + "\"\n");
  const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
  launcher_process::Launcher launcher(
      home_.root() / "stopped.err", home_.home(), {}, PELMO_LAUNCHER_BINARY,
      {{"PATH", java.parent_path().string() + ":" + std::getenv("PATH")},
       {"PELMO_ENDPOINTS", (home_.root() / "endpoints.toml").string()},
       {"QT_QUICK_BACKEND", std::nullopt}});
  // The wizard's header comes down once from above: the lowest row of its
  // colour, in a column of the card, never moves back up.
  const auto header_bottoms = header_entrance(launcher.pid());
  expect_drawn("stopped-welcome", {"Welcome, step 1 of 7", "Let's get started!"});
  ASSERT_FALSE(header_bottoms.empty()) << "the header was never seen coming in";
  EXPECT_TRUE(std::ranges::is_sorted(header_bottoms)) << [&] {
    std::string rows;
    for (const int y : header_bottoms) rows += std::to_string(y) + " ";
    return rows;
  }();

  click("Let's get started!");
  click("Next (Color scheme)");
  click("Next (Add account)");
  click("Offline");
  click("Username", 1);
  type("Steve");
  click("Create offline profile");
  expect_drawn("stopped-account", {"Account added!, step 4 of 7"});
  click("Next (Java settings)");
  click("Next (Launch options)");
  click("Next (Import instances)");
  expect_drawn("stopped-import", {"Create instance with latest release"});
  click("Create instance with latest release");
  expect_drawn("stopped-release-made", {"1.21.1"});
  click("Create instance with latest snapshot");
  expect_drawn("stopped-snapshot-failed", {"An error occurred"});
  click("Finish");
  const std::string stop =
      "The snapshot instance could not be created, so setup is not finished yet.";
  expect_drawn("stopped-finish", {stop, "Try again", "Skip and finish", "1.21.1"});

  // Left and come back to: the stop is in the card, above the bottom bar.
  click("Back");
  expect_drawn("stopped-back", {"Game launch options, step 6 of 7"});
  click("Next (Import instances)");
  expect_drawn("stopped-returned", {stop, "Try again", "Skip and finish"});
  const auto bar = find("Back");
  ASSERT_TRUE(bar.has_value());
  for (const char* button : {"Try again", "Skip and finish"}) {
    const auto at = find(button);
    ASSERT_TRUE(at.has_value()) << button;
    EXPECT_LE(at->y + at->h, bar->y) << button << " is below the card, under the bar";
  }

  // Closed, and opened again from the settings: the failure is forgotten,
  // the release kept, and Finish leads to the game view.
  // The wizard's own close button, named apart from the title bar's.
  click("Close First-run setup");
  expect_drawn("stopped-closed", {"New instance"});
  ASSERT_FALSE(HasFailure());
  click("Settings");
  click("Open setup wizard");
  expect_drawn("stopped-reopened", {"Welcome, step 1 of 7", "Let's get started!"});
  for (const char* next :
       {"Let's get started!", "Next (Color scheme)", "Next (Add account)", "Next (Java settings)",
        "Next (Launch options)", "Next (Import instances)"}) {
    click(next);
  }
  expect_drawn("stopped-import-again", {"Import instances, step 7 of 7", "1.21.1", "Finish"});
  EXPECT_FALSE(missing({stop}).empty()) << "the failure of before still shows";
  click("Finish");
  expect_drawn("stopped-game", {"Launch", "New instance"});

  // A click on a dialog's dimmed backdrop: the window stays where it is,
  // even as the pointer moves on after the release.
  click("New instance");
  expect_drawn("backdrop-dialog", {"Version category", "Cancel"});
  // Where the dialog's button stands once it stands still: a window that
  // follows the pointer moves it.
  const auto before = find("Cancel");
  ASSERT_TRUE(before.has_value());
  const auto frame = [&] {
    const auto nodes = reader_.snapshot(kApplication);
    const Node* w = pelmo_testing::screen::window_node(nodes);
    return w != nullptr ? w->extents : Rect{};
  }();
  run(pelmo_testing::screen::pointer_command(x_, frame.x + 6, frame.y + frame.h / 2, "click 1"));
  run(pelmo_testing::screen::pointer_command(x_, frame.x + 160, frame.y + frame.h / 2 + 90));
  const auto after = find("Cancel");
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(after->x, before->x) << "the window moved after a click on the backdrop";
  EXPECT_EQ(after->y, before->y) << "the window moved after a click on the backdrop";
  save_screen("backdrop-clicked");
  click("Cancel");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "stopped.err");
}

// A session bus of the test's own on which no copy can own the single-instance
// name, as on a desktop whose bus refuses it: each copy runs without the bus's
// guard, and only the data folder's lock keeps a second one out. The screen
// reader reads the windows on this bus.
class BusWithoutTheGuard {
 public:
  explicit BusWithoutTheGuard(const fs::path& dir) {
    const fs::path config = dir / "no-guard-bus.conf";
    pelmo_testing::write_file(
        config,
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig>\n  <include>/usr/share/dbus-1/session.conf</include>\n"
        "  <policy context=\"mandatory\">\n"
        "    <deny own=\"net.pelmo.pelmo-launcher.SingleInstance\"/>\n  </policy>\n"
        "</busconfig>\n");
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::execlp("dbus-daemon", "dbus-daemon", "--nofork", "--print-address=1",
               ("--config-file=" + config.string()).c_str(), nullptr);
      ::_exit(127);
    }
    ::close(out[1]);
    char buffer[512] = {};
    const ssize_t n = ::read(out[0], buffer, sizeof buffer - 1);
    ::close(out[0]);
    address_ = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
    address_.erase(address_.find_last_not_of("\n") + 1);
  }
  ~BusWithoutTheGuard() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

// A pipe or a folder in the lock file's place is no lock: it is moved aside
// (the folder with what it holds) and the lock is taken on a plain file, which
// keeps the second copy out. Where the lock file is another user's, the
// stand-in in a folder of the player's own keeps the second copy out, also
// one started without the runtime folder's variable and with another
// temporary folder. Only where neither can be used (here a second name for
// the stand-in) does each copy's window say that two copies are no longer
// prevented, and why, for both.
TEST_F(Journey, ALockFileThatCannotBeUsedIsToldOfInEachWindow) {
  const BusWithoutTheGuard bus(home_.root());
  ASSERT_TRUE(bus.address().starts_with("unix:")) << bus.address();
  pelmo_testing::ScopedEnv on_it("DBUS_SESSION_BUS_ADDRESS", bus.address());
  pelmo_testing::screen::ScreenReader reader;
  const fs::path data = home_.data_home() / "pelmo";
  const fs::path lock = data / "launcher.lock";
  // The texts shown, not the notice's dialog, which a reader hears by its text too.
  const auto shown = [&](const std::string& text) {
    int n = 0;
    for (const Node& node : reader.snapshot(kApplication))
      n += node.showing && node.name == text && node.role != "dialog";
    return n;
  };
  const fs::path runtime = home_.root() / "runtime";
  fs::create_directories(runtime);
  pelmo_testing::ScopedEnv in_runtime("XDG_RUNTIME_DIR", runtime.string());
  fs::create_directories(data);
  const auto stand_in = shared::stand_in_lock(data, "launcher.lock");
  ASSERT_TRUE(stand_in);
  const fs::path second_name = home_.root() / "second-name";
  const std::string guard_off =
      "Two copies of Pelmo Launcher are no longer prevented from using the data folder " +
      data.string() + " at once: its lock file " + lock.string() +
      " cannot be used (Operation not permitted), nor its stand-in " + stand_in->string() +
      " (Too many links).";
  const std::string kept_out = "Another copy of Pelmo Launcher is running on the data folder " +
                               data.string() + ". Close it before you start the launcher again.";
  enum class Place { Pipe, Folder, AnotherUsers, AnotherUsersAndASecondName };
  for (const Place place :
       {Place::Pipe, Place::Folder, Place::AnotherUsers, Place::AnotherUsersAndASecondName}) {
    SCOPED_TRACE(place == Place::Pipe           ? "a pipe"
                 : place == Place::Folder       ? "a folder"
                 : place == Place::AnotherUsers ? "another user's lock file"
                                                : "another user's lock file, a linked stand-in");
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().starts_with("launcher.lock")) fs::remove_all(entry);
    fs::remove(*stand_in);
    fs::remove(second_name);
    if (place == Place::Pipe) {
      ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    } else if (place == Place::Folder) {
      pelmo_testing::write_file(lock / "kept.txt", "mine");
    } else {
      pelmo_testing::write_file(lock, "");
      ASSERT_EQ(::chown(lock.c_str(), 12345, 12345), 0);
    }
    if (place == Place::AnotherUsersAndASecondName) {
      pelmo_testing::write_file(*stand_in, "");
      fs::create_hard_link(*stand_in, second_name);
    }
    launcher_process::Launcher first(home_.root() / "first.err", home_.home());
    ASSERT_TRUE(
        pelmo_testing::wait_until([&] { return x_.window_of(first.pid()).has_value(); }, 60s))
        << pelmo_testing::read_file(home_.root() / "first.err");
    // As from a terminal or ssh: no runtime folder named, another temporary folder.
    fs::create_directories(home_.root() / "other-tmp");
    launcher_process::Launcher second(
        home_.root() / "second.err", home_.home(), {}, PELMO_LAUNCHER_BINARY,
        {{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", (home_.root() / "other-tmp").string()}});
    if (place != Place::AnotherUsersAndASecondName) {
      EXPECT_TRUE(pelmo_testing::wait_until([&] { return shown(kept_out) == 1; }, 60s))
          << pelmo_testing::read_file(home_.root() / "second.err");
      EXPECT_EQ(shown(guard_off), 0);
      const auto notice = x_.window_of(second.pid());
      ASSERT_TRUE(notice.has_value());
      char id[16];
      std::snprintf(id, sizeof id, "0x%08x", *notice);
      run(std::string("wmctrl -i -c ") + id);
      EXPECT_EQ(second.wait(), 1);
    } else {
      EXPECT_TRUE(pelmo_testing::wait_until([&] { return shown(guard_off) == 2; }, 60s))
          << pelmo_testing::read_file(home_.root() / "second.err") << [&] {
               std::string names;
               for (const Node& node : reader.snapshot(kApplication))
                 if (node.name.find("copies") != std::string::npos)
                   names += node.name + (node.showing ? " (showing)\n" : "\n");
               return names;
             }();
      second.send(SIGTERM);
      EXPECT_EQ(second.wait(), 0);
    }
    first.send(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
    struct stat there {};
    ASSERT_EQ(::lstat(lock.c_str(), &there), 0);
    EXPECT_TRUE(S_ISREG(there.st_mode));
    // The stand-in is taken only where the lock file cannot be used.
    EXPECT_EQ(fs::exists(*stand_in),
              place == Place::AnotherUsers || place == Place::AnotherUsersAndASecondName);
    if (place == Place::Folder) {
      std::size_t kept = 0;
      for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename().string().starts_with("launcher.lock.broken-"))
          kept += pelmo_testing::read_file(entry.path() / "kept.txt") == "mine";
      }
      EXPECT_EQ(kept, 1u);
    }
  }
  fs::remove(*stand_in);
  fs::remove(second_name);
}

// Settings of a player past the first-run wizard, with an offline account.
constexpr const char* kSetUpWithSteve =
    "setup_completed = true\n\n[current_account]\ntype = \"Offline\"\n\n"
    "[current_account.data]\nname = \"Steve\"\n"
    "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n";

// Under the software renderer the instance list wheeled down stays inside its
// viewport: the rows that leave it at the top leave nothing of themselves on
// the title bar above it.
TEST_F(Journey, TheListWheeledDownLeavesTheTitleBarAsItWas) {
  const fs::path data = home_.data_home() / "pelmo";
  pelmo_testing::write_file(data / "config.toml", kSetUpWithSteve);
  // Enough of them that the list scrolls well past its top.
  for (int i = 0; i < 15; ++i)
    pelmo_testing::write_file(
        data / "instances" / ("w" + std::to_string(i)) / "instance.toml",
        "name = \"World " + std::to_string(10 + i) + "\"\n\n[runtime]\nminecraft = \"1.19.2\"\n");
  launcher_process::Launcher launcher(home_.root() / "list.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, {{"QT_QUICK_BACKEND", "software"}});
  std::optional<std::uint32_t> window;
  ASSERT_TRUE(pelmo_testing::wait_until(
      [&] { return (window = x_.window_of(launcher.pid())).has_value(); }, 60s));
  // The title bar's band of the window, 44 px high, less its rounded corners.
  auto title_bar = [&] {
    const pelmo_testing::screen::Picture shown = x_.grab(*window);
    std::vector<std::uint32_t> band;
    for (int y = 2; y < std::min(42, shown.height); ++y)
      for (int x = 16; x < shown.width - 16; ++x) band.push_back(shown.at(x, y));
    return band;
  };
  // The rows of the list where they stand now, once they stand still.
  auto rows_at_rest = [&] {
    std::vector<std::tuple<std::string, int, int>> rows, before;
    int still = 0;
    (void)pelmo_testing::wait_until(
        [&] {
          rows.clear();
          for (const Node& n : reader_.snapshot(kApplication))
            if (n.role == "push button" && n.name.starts_with("World ") && n.showing)
              rows.emplace_back(n.name, n.extents.centre_x(), n.extents.centre_y());
          still = !rows.empty() && rows == before ? still + 1 : 0;
          before = rows;
          return still >= 4;
        },
        60s, 250ms);
    return rows;
  };
  const auto first = rows_at_rest();
  ASSERT_FALSE(first.empty());
  const std::vector<std::uint32_t> clean = title_bar();
  // Wheeled over a row halfway down the list, clear of its toolbar and the action bar.
  auto by_height = first;
  std::sort(by_height.begin(), by_height.end(),
            [](const auto& a, const auto& b) { return std::get<2>(a) < std::get<2>(b); });
  const auto middle = by_height[by_height.size() / 2];
  const int at_x = std::get<1>(middle), at_y = std::get<2>(middle);
  for (int i = 0; i < 6; ++i)
    run(pelmo_testing::screen::pointer_command(x_, at_x, at_y, "click 5"));
  const auto wheeled = rows_at_rest();
  // The list did scroll: that row stands well above where it stood.
  const auto moved = std::find_if(wheeled.begin(), wheeled.end(), [&](const auto& r) {
    return std::get<0>(r) == std::get<0>(middle);
  });
  ASSERT_TRUE(moved == wheeled.end() || std::get<2>(*moved) < at_y - 100)
      << "the list did not scroll";
  // The background behind the bar shades a little as the list moves; a row
  // painted there stands apart from it.
  auto changed = [&](const std::vector<std::uint32_t>& now) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::min(now.size(), clean.size()); ++i) {
      int apart = 0;
      for (int shift : {0, 8, 16})
        apart += std::abs(int((now[i] >> shift) & 0xff) - int((clean[i] >> shift) & 0xff));
      n += apart > 48;
    }
    return n + (now.size() != clean.size() ? 1 : 0);
  };
  std::size_t stray = 0;
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return (stray = changed(title_bar())) == 0; }, 10s))
      << stray << " pixels of rows that scrolled out of the list are left on the title bar";
  save_screen("list-wheeled-software");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "list.err");
}

// The program under the software renderer, as on a machine without a GPU: what
// slides, scrolls or leaves inside the window leaves no pixels of itself on
// the title bar, which nothing repaints once it is drawn. Each look at the bar
// is taken once the window has come to rest, and compared with the bar as it
// was first drawn.
class Repaint : public Journey {
 protected:
  void start(const std::string& name,
             std::vector<std::pair<std::string, std::optional<std::string>>> env = {}) {
    env.emplace_back("QT_QUICK_BACKEND", "software");
    err_ = home_.root() / (name + ".err");
    launcher_.emplace(err_, home_.home(), std::vector<std::string>{}, PELMO_LAUNCHER_BINARY, env);
    ASSERT_TRUE(pelmo_testing::wait_until(
        [&] { return (window_ = x_.window_of(launcher_->pid())).has_value(); }, 60s));
  }
  // Closes the window; the run ends cleanly, and no list asked its model for
  // a row that was not there (a model changed under a delegate being made).
  void end() {
    run("wmctrl -c 'Pelmo Launcher'");
    EXPECT_EQ(launcher_->wait(), 0) << pelmo_testing::read_file(err_);
    EXPECT_EQ(pelmo_testing::read_file(err_).find("DelegateModel::item"), std::string::npos)
        << pelmo_testing::read_file(err_);
  }

  // The window's picture has held still over four looks in a row (the
  // entrance, a slide or a glide has ended).
  void wait_for_rest() {
    std::vector<std::uint32_t> before;
    int still = 0;
    (void)pelmo_testing::wait_until(
        [&] {
          auto now = x_.grab(*window_).pixels;
          still = !now.empty() && now == before ? still + 1 : 0;
          before = std::move(now);
          return still >= 3;
        },
        30s, 150ms);
  }
  // The pointer to where nothing answers it: the bottom right corner of the
  // window's content, inside its resizing edges.
  void pointer_aside() {
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* frame = pelmo_testing::screen::window_node(nodes);
    if (frame == nullptr) return;
    run(pelmo_testing::screen::pointer_command(x_, frame->extents.x + frame->extents.w - 10,
                                               frame->extents.y + frame->extents.h - 10));
  }
  // Wheels down in the middle of the window, where a page over the game view lies.
  void wheel_down_in_middle(int clicks) {
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* frame = pelmo_testing::screen::window_node(nodes);
    ASSERT_NE(frame, nullptr);
    run(pelmo_testing::screen::pointer_command(x_, frame->extents.centre_x(),
                                               frame->extents.centre_y()));
    for (int i = 0; i < clicks; ++i) run("xdotool click 5");
  }

  // The title bar's band of the window, 44 px high, less its rounded corners.
  std::vector<std::uint32_t> title_bar() {
    const pelmo_testing::screen::Picture shown = x_.grab(*window_);
    std::vector<std::uint32_t> band;
    for (int y = 2; y < std::min(42, shown.height); ++y)
      for (int x = 16; x < shown.width - 16; ++x) band.push_back(shown.at(x, y));
    bar_width_ = std::max(0, shown.width - 32);
    return band;
  }
  // Boxes of the bar (window coordinates) that change on their own: the
  // navigation buttons of the view on show, with the mark under the one on.
  std::vector<Rect> own_changes(const std::vector<std::string>& names) {
    std::vector<Rect> boxes;
    const std::vector<Node> nodes = reader_.snapshot(kApplication);
    const Node* frame = pelmo_testing::screen::window_node(nodes);
    if (frame == nullptr) return boxes;
    for (const Node& n : nodes)
      if (n.showing && std::find(names.begin(), names.end(), n.name) != names.end())
        boxes.push_back(Rect{n.extents.x - frame->extents.x - 4, n.extents.y - frame->extents.y - 4,
                             n.extents.w + 8, n.extents.h + 8});
    return boxes;
  }
  // Pixels of the bar that stand apart from the clean one, outside `skip`.
  // The background behind the bar shades a little as things move over it; a
  // shape painted there stands apart from it.
  std::size_t stray(const std::vector<std::uint32_t>& now, const std::vector<Rect>& skip) const {
    if (now.size() != clean_.size() || bar_width_ == 0) return now.size() + clean_.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      const int x = 16 + static_cast<int>(i % static_cast<std::size_t>(bar_width_));
      const int y = 2 + static_cast<int>(i / static_cast<std::size_t>(bar_width_));
      if (std::any_of(skip.begin(), skip.end(), [&](const Rect& r) {
            return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
          }))
        continue;
      int apart = 0;
      for (int shift : {0, 8, 16})
        apart += std::abs(int((now[i] >> shift) & 0xff) - int((clean_[i] >> shift) & 0xff));
      n += apart > 48;
    }
    return n;
  }
  // The window at rest, its bar as first drawn (outside the boxes of
  // `changing`); the screen is kept for review under `screen`.
  void expect_clean_bar(const std::string& screen, const std::vector<std::string>& changing = {}) {
    SCOPED_TRACE(screen);
    wait_for_rest();
    const std::vector<Rect> skip = own_changes(changing);
    std::size_t left = 0;
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return (left = stray(title_bar(), skip)) == 0; },
                                          5s, 250ms))
        << left << " pixels of other items are left on the title bar after " << screen;
    save_screen("bar-" + screen);
  }

  fs::path err_;
  std::optional<launcher_process::Launcher> launcher_;
  std::optional<std::uint32_t> window_;
  std::vector<std::uint32_t> clean_;
  int bar_width_ = 0;
};

// Through the wizard with a switch of its language and back, to Finish: the
// header, the card and the bar that leave the view on Finish leave nothing on
// the title bar.
TEST_F(Repaint, TheWizardsLanguageSwitchAndFinishLeaveTheTitleBarAsItWas) {
  const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
  ASSERT_NO_FATAL_FAILURE(
      start("wizard", {{"PATH", java.parent_path().string() + ":" + std::getenv("PATH")}}));
  expect_drawn("bar-wizard", {"First-run setup", "English", "Let's get started!"});
  pointer_aside();
  wait_for_rest();
  clean_ = title_bar();
  click("Français");
  expect_drawn("bar-wizard-in-french", {"Bienvenue, étape 1 sur 7"});
  click("English");
  expect_drawn("bar-wizard-in-english", {"Welcome, step 1 of 7"});
  pointer_aside();
  expect_clean_bar("language-switched");
  for (const char* next : {"Let's get started!", "Next (Color scheme)", "Next (Add account)"})
    click(next);
  click("Offline");
  click("Username", 1);
  type("Steve");
  click("Create offline profile");
  expect_drawn("bar-wizard-account", {"Account added!, step 4 of 7"});
  for (const char* next :
       {"Next (Java settings)", "Next (Launch options)", "Next (Import instances)", "Finish"})
    click(next);
  expect_drawn("bar-wizard-finished", {"no instance selected!", "New instance"});
  // The pointer stays on Finish, where the game view's bar is now: nothing
  // under it repaints the title bar.
  expect_clean_bar("finish", {"Home", "Settings"});
  end();
}

// Every page over the game view opened, wheeled to its end and closed, the
// account's details among them and the instance settings last: the cards and rows that scroll out
// of a page's top, and the page that slides away, leave nothing on the title bar.
TEST_F(Repaint, EveryPageScrolledAndClosedLeavesTheTitleBarAsItWas) {
  const fs::path data = home_.data_home() / "pelmo";
  pelmo_testing::write_file(data / "config.toml", kSetUpWithSteve);
  pelmo_testing::write_file(
      data / "accounts" / "offline.json",
      R"([{"name":"Steve","uuid":"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0","skin":null}])");
  const fs::path dir = data / "instances" / "survival";
  pelmo_testing::write_file(dir / "instance.toml",
                            "name = \"Survival\"\n[runtime]\nminecraft = \"1.20.1\"\n"
                            "mod_loader_type = \"Fabric\"\nmod_loader_version = \"0.15.0\"\n");
  // Enough of each that every list scrolls past its top.
  for (int i = 0; i < 14; ++i) {
    const std::string n = std::to_string(10 + i);
    pelmo_testing::JarWriter()
        .add("fabric.mod.json", R"({"schemaVersion": 1, "id": "mod)" + n +
                                    R"(", "version": "1.0", "name": "Mod )" + n + R"("})")
        .write(dir / "mods" / ("mod" + n + ".jar"));
    pelmo_testing::WorldWriter(dir / "saves" / ("World " + n))
        .level_dat(3465, {pelmo_testing::nbt::string("LevelName", "World " + n)});
    pelmo_testing::JarWriter()
        .add("pack.mcmeta", R"({"pack": {"pack_format": 15, "description": "Pack"}})")
        .write(dir / "resourcepacks" / ("Pack " + n + ".zip"));
    QImage shot(64, 36, QImage::Format_RGB32);
    shot.fill(QColor(40, 120, 200));
    fs::create_directories(dir / "screenshots");
    ASSERT_TRUE(shot.save(QString::fromStdString(
        (dir / "screenshots" / ("2024-05-01_10.00." + n + ".png")).string())));
  }
  ASSERT_NO_FATAL_FAILURE(start("pages"));
  expect_drawn("bar-game", {"Survival", "New instance"});
  click("Survival");
  expect_drawn("bar-game-selected", {"Launch"});
  pointer_aside();
  wait_for_rest();
  clean_ = title_bar();
  const struct {
    const char* button;
    int nth;            // of the nodes of that name
    const char* shows;  // a text of the open page
  } pages[] = {{"Saves", 0, "Saves"},
               {"Mods", 0, "Mods"},
               {"Resource packs", 0, "Resource Packs"},
               {"Screenshots", 0, "Close Screenshots"},
               {"Steve", 1, "Account details"},  // the face, after the name
               {"Instance settings", 0, "Window size"}};
  for (const auto& page : pages) {
    click(page.button, page.nth);
    expect_drawn(std::string("bar-") + page.button, {page.shows});
    pointer_aside();
    expect_clean_bar(std::string(page.button) + " opened");
    wheel_down_in_middle(30);
    expect_clean_bar(std::string(page.button) + " wheeled to its end");
    key("Escape");
    expect_drawn(std::string("bar-") + page.button + "-closed", {"Launch"});
    expect_clean_bar(std::string(page.button) + " closed");
  }
  end();
}

}  // namespace
