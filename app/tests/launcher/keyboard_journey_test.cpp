// The real program worked by keys alone, as a player who cannot use a pointer
// works it: xdotool's keys to the real window, never a click nor a reader's
// action. After every key the node that holds the focus is read over the
// accessibility bus: the focus is always on a named control (never on
// nothing), and where the journey expects one, on that one, with the
// launcher's focus ring drawn round it.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "instance/instances.hpp"
#include "launcher_process.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/screen.hpp"
#include "testing/wait.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using launcher_catalogue::Catalogue;
using pelmo_testing::screen::Node;
using pelmo_testing::screen::Rect;

namespace {

constexpr const char* kApplication = "pelmo-launcher";

std::string run(const std::string& command) {
  return pelmo_testing::run_command(command + " 2>&1").out;
}

bool is_control(const Node& n) {
  for (const char* role : {"push button", "toggle button", "check box", "radio button", "list item",
                           "combo box", "page tab", "menu item", "link", "entry", "password text",
                           "spin button", "slider", "dialog", "text"}) {
    if (n.role == role) return true;
  }
  return false;
}

class KeyboardJourney : public ::testing::TestWithParam<const char*> {
 protected:
  KeyboardJourney() : tr_(GetParam()) {}

  static void key(const std::string& keys) { run("xdotool key --delay 60 " + keys); }
  static void type(const std::string& text) { run("xdotool type --delay 60 '" + text + "'"); }

  std::vector<Node> showing() {
    std::vector<Node> out;
    for (Node& n : reader_.snapshot(kApplication))
      if (n.showing) out.push_back(std::move(n));
    return out;
  }
  bool shown(const std::string& name) {
    for (const Node& n : showing())
      if (n.name == name) return true;
    return false;
  }
  void wait_shown(const std::string& name) {
    ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown(name); }, 60s))
        << "\"" << name << "\" never shows";
  }
  // The named control that holds the focus once the window has settled on
  // one: none while the focus is on nothing.
  std::optional<Node> focused(const std::string& wanted = {}) {
    std::optional<Node> found;
    (void)pelmo_testing::wait_until(
        [&] {
          found.reset();
          for (Node& n : showing()) {
            if (n.focused && !n.name.empty() && is_control(n) && n.role != "dialog") {
              found = std::move(n);
              break;
            }
          }
          return found && (wanted.empty() || found->name == wanted);
        },
        wanted.empty() ? 5s : 20s, 100ms);
    return found;
  }
  static std::string said(const std::optional<Node>& n) {
    return n ? "\"" + n->name + "\" (" + n->role + ")" : "nothing";
  }

  // The colours of the few lines above the middle of a box, where the ring
  // round it draws (a field's own border stands a little further out), once
  // two looks in a row agree (an entrance or a fade has ended).
  std::vector<std::uint32_t> above(const Rect& box) {
    std::vector<std::uint32_t> now, before;
    (void)pelmo_testing::wait_until(
        [&] {
          const pelmo_testing::screen::Picture shot = x_.grab();
          before = std::move(now);
          now.clear();
          const int x = box.centre_x();
          for (int y = box.y - 8; y < box.y; ++y) {
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height)
              now.push_back(shot.at(x, y) & 0xffffff);
          }
          return now == before;
        },
        5s, 150ms);
    return now;
  }
  // The ring is drawn round `n`, in the colour of the first one seen (the
  // first Tab's, round a wide button).
  void expect_ring(const Node& n) {
    const std::vector<std::uint32_t> colours = above(n.extents);
    if (!ring_) {
      if (colours.size() > 2) ring_ = colours[colours.size() - 2];
      return;
    }
    EXPECT_NE(std::find(colours.begin(), colours.end(), *ring_), colours.end())
        << "no focus ring round \"" << n.name << "\"";
  }

  // `keys`, after which `name` holds the focus and shows the ring.
  void press(const std::string& keys, const std::string& name, bool ring = true) {
    SCOPED_TRACE(keys + " to \"" + name + "\"");
    key(keys);
    const auto now = focused(name);
    ASSERT_TRUE(now && now->name == name) << "after " << keys << " the focus is on " << said(now);
    if (ring) expect_ring(*now);
  }
  // Tab (or Shift+Tab) until `name` holds the focus; every Tab on the way
  // lands on a named control.
  void tab_to(const std::string& name, bool back = false, int limit = 40) {
    SCOPED_TRACE("Tab to \"" + name + "\"");
    std::optional<Node> now;
    for (int i = 0; i < limit; ++i) {
      key(back ? "shift+Tab" : "Tab");
      now = focused();
      ASSERT_TRUE(now.has_value()) << "Tab " << i + 1 << " leaves the focus on nothing";
      if (now->name == name) {
        expect_ring(*now);
        return;
      }
    }
    FAIL() << "Tab never reaches \"" << name << "\"; the last was " << said(now);
  }
  // The focused node once one fits.
  std::optional<Node> focused_when(const std::function<bool(const Node&)>& fits) {
    std::optional<Node> found;
    (void)pelmo_testing::wait_until(
        [&] {
          for (Node& n : showing()) {
            if (n.focused && fits(n)) {
              found = std::move(n);
              return true;
            }
          }
          return false;
        },
        20s);
    return found;
  }
  // Tab until a control of `role` holds the focus.
  std::optional<Node> tab_to_role(const std::string& role, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      key("Tab");
      const auto now = focused();
      if (now && now->role == role) return now;
    }
    ADD_FAILURE() << "Tab never reaches a " << role;
    return std::nullopt;
  }
  // Tab to `name` unless it holds the focus already.
  void reach(const std::string& name) {
    const auto now = focused();
    if (now && now->name == name) return;
    tab_to(name, false, 120);
  }

  void save_screen(const std::string& name) {
    const pelmo_testing::screen::Picture shot = x_.grab();
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    QImage(reinterpret_cast<const uchar*>(shot.pixels.data()), shot.width, shot.height,
           QImage::Format_ARGB32)
        .save(QString::fromStdString(
            (shots / ("keys-" + std::string(GetParam()) + "-" + name + ".png")).string()));
  }

  Catalogue tr_;
  std::optional<std::uint32_t> ring_;
  pelmo_testing::TempHome home_;
  pelmo_testing::screen::ScreenReader reader_;
  pelmo_testing::screen::XScreen x_;
};

// From a fresh home through the wizard to the game view, into the settings
// view and out by Escape and Alt+Left, and a failed launch left by Escape.
TEST_P(KeyboardJourney, TheWizardTheSettingsAndAFailedLaunchByKeysAlone) {
  const Catalogue& tr = tr_;
  // An instance is there already; every service answers that it has nothing,
  // so that its launch fails.
  const fs::path data = home_.data_home() / "pelmo";
  instance::InstanceConfig survival;
  survival.name = "Survival";
  survival.runtime.minecraft = "1.20.1";
  ASSERT_TRUE(instance::create_instance(data / "instances", survival, "survival"));
  pelmo_testing::FakeService services;
  std::string endpoints;
  for (const char* name : {"version_meta", "libraries", "assets", "fabric_meta", "quilt_meta",
                           "forge_maven", "neoforge_maven", "modrinth_api", "modrinth_cdn",
                           "curseforge_api", "mcim_mirror", "version_objects", "update_service"})
    endpoints += std::string(name) + " = \"" + services.base_url() + "\"\n";
  pelmo_testing::write_file(home_.root() / "endpoints.toml", endpoints);
  const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
  launcher_process::Launcher launcher(
      home_.root() / "keys.err", home_.home(), {}, PELMO_LAUNCHER_BINARY,
      {{"PATH", java.parent_path().string() + ":" + std::getenv("PATH")},
       {"PELMO_LOCALE", GetParam()},
       {"PELMO_ENDPOINTS", (home_.root() / "endpoints.toml").string()},
       {"QT_QUICK_BACKEND", std::nullopt}});

  // Welcome: Tab reaches the start; Shift+Tab the languages, which the
  // arrows go through.
  const std::string start = tr("Let's get started!");
  wait_shown(start);
  tab_to(start);
  save_screen("welcome");
  press("shift+Tab", "Polski");
  press("Left", "Türkçe");
  press("Home", "English");
  press("Right", "简体中文");
  press("Down", "Deutsch");
  press("End", "Polski");
  press("Tab", start);

  // The palette opened from the title bar's search field by Space gives the
  // keys back to the field as Escape closes it.
  const std::string search = tr("Search or type a command…", "Main");
  tab_to(search);
  key("space");
  EXPECT_TRUE(focused_when([](const Node& n) { return n.role == "text"; }).has_value())
      << "the palette's field does not take the keys";
  press("Escape", search);
  tab_to(start);

  // Data storage: Space goes on, the keys stay on the bar's button.
  const std::string to_palette = tr("Next (Color scheme)");
  press("space", to_palette);
  press("shift+Tab", tr("Back"));
  tab_to(tr("Launcher data"), true);
  press("Down", tr("Minecraft install"));
  press("Up", tr("Launcher data"));
  tab_to(to_palette);

  // Colour scheme: the dark-mode switch flips by Space and back.
  press("space", tr("Next (Add account)"));
  const std::string follow = tr("Follow system dark mode");
  tab_to(follow, true);
  const bool follows = focused(follow)->checked;
  key("space");
  EXPECT_TRUE(pelmo_testing::wait_until(
      [&] {
        const auto now = focused(follow);
        return now && now->checked != follows;
      },
      20s))
      << "Space does not flip \"" << follow << "\"";
  key("space");
  tab_to(tr("Next (Add account)"));

  // Add account: an offline profile, made by keys; the keys stay on a control.
  press("space", tr("Next (Java settings)"), false);
  tab_to(tr("Offline"));
  key("space");
  tab_to(tr("Username"));
  type("Steve");
  tab_to(tr("Create offline profile"));
  key("space");
  wait_shown("Steve");
  const auto after_create = focused();
  ASSERT_TRUE(after_create.has_value()) << "the focus is dropped once the profile is made";
  save_screen("account-added");
  tab_to(tr("Next (Java settings)"));

  // Java, launch options and import: every control on the way, then Finish.
  // The bar's button keeps the keys and is named after the step that follows.
  press("space", tr("Next (Launch options)"));
  tab_to(tr("Manage installed Java runtimes"));
  tab_to(tr("Next (Launch options)"));
  press("space", tr("Next (Import instances)"));
  // A number box steps by Up and Down as its arrows do.
  const std::string width = tr("Window width");
  tab_to(width, true);
  const auto number = [&] {
    const auto box = focused(width);
    return box ? reader_.text(*box) : std::string();
  };
  const std::string before = number();
  ASSERT_FALSE(before.empty());
  key("Up");
  EXPECT_TRUE(pelmo_testing::wait_until(
      [&] { return number() == std::to_string(std::stoi(before) + 1); }, 20s))
      << "Up does not step \"" << width << "\" from " << before << ": " << number();
  key("Down");
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return number() == before; }, 20s))
      << "Down does not step \"" << width << "\" back: " << number();
  tab_to(tr("Next (Import instances)"));
  press("space", tr("Finish"));
  tab_to(tr("Create instance with latest release"), true);
  tab_to(tr("Finish"));
  save_screen("import");
  key("space");
  wait_shown(tr("New instance"));
  ASSERT_TRUE(focused().has_value()) << "the game view opens with the focus on nothing";

  // The settings view: opened from the title bar, left by Escape and by
  // Alt+Left, the keys back on the control that opened it.
  const std::string settings = tr("Settings", "TitleBar");
  reach(settings);
  const std::string wizard = tr("Open setup wizard");
  key("space");
  wait_shown(wizard);
  tab_to(wizard);
  save_screen("settings");
  // The language box: Space opens its list on the chosen option, the arrows
  // go through the options, Escape closes it and the keys are on the box.
  const auto box = tab_to_role("combo box");
  ASSERT_TRUE(box.has_value());
  key("space");
  const auto option = focused_when([](const Node& n) { return n.role == "list item"; });
  ASSERT_TRUE(option.has_value()) << "the open list does not take the keys";
  key("Down");
  EXPECT_TRUE(focused_when([&](const Node& n) {
                return n.role == "list item" && n.name != option->name;
              }).has_value())
      << "Down does not move in the open list";
  press("Escape", box->name);
  press("Escape", settings);
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown(wizard); }, 20s))
      << "Escape does not leave the settings view";
  key("space");
  wait_shown(wizard);
  tab_to(wizard);
  press("alt+Left", settings);
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown(wizard); }, 20s))
      << "Alt+Left does not leave the settings view";

  // The palette's "Switch to" an instance leaves the settings view for the
  // game view.
  key("space");
  wait_shown(wizard);
  key("ctrl+slash");
  wait_shown(tr("Launch instance", "PaletteEntryRow"));
  type("Survival");
  wait_shown("Survival");
  key("Return");
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown(wizard); }, 20s))
      << "\"Switch to\" leaves the settings view on screen";
  EXPECT_TRUE(focused().has_value()) << "the focus is on nothing after \"Switch to\"";

  // A launch that fails, started from the palette: Cancel launch is on the
  // Tab chain, and Escape leaves the failed launch.
  key("ctrl+slash");
  wait_shown(tr("Launch instance", "PaletteEntryRow"));
  key("Return");
  wait_shown("Survival");
  key("Return");
  const std::string cancel = tr("Cancel launch", "CancelLaunchButton");
  wait_shown(cancel);
  reach(cancel);
  ASSERT_TRUE(pelmo_testing::wait_until(
      [&] {
        for (const Node& n : showing())
          if (n.name.find("404") != std::string::npos) return true;
        return false;
      },
      60s))
      << "the launch does not fail";
  save_screen("launch-failed");
  key("Escape");
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown(cancel); }, 30s))
      << "Escape does not leave the failed launch";
  EXPECT_TRUE(focused().has_value()) << "the focus is on nothing after the launch view";

  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "keys.err");
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardJourney, ::testing::Values("en_US", "de_DE"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
