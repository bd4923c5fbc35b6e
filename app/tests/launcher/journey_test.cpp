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

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launcher_process.hpp"
#include "testing/fixtures.hpp"
#include "testing/wait.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr std::uint32_t kScreenCoordinates = 0;
constexpr std::uint32_t kStateShowing = 25;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool inside(const Rect& outer) const {
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
  }
  int centre_x() const { return x + w / 2; }
  int centre_y() const { return y + h / 2; }
};

// One node of the tree as a screen reader sees it.
struct Node {
  std::string bus;
  std::string path;
  std::string role;
  std::string name;
  Rect extents;
  bool showing = false;
  int parent = -1;  // index into the same snapshot
};

// The program's accessibility tree on the session's accessibility bus.
class ScreenReader {
 public:
  ScreenReader() {
    session_ = sdbus::createSessionBusConnection();
    auto bus = sdbus::createProxy(*session_, "org.a11y.Bus", "/org/a11y/bus");
    // As a desktop with a screen reader on: programs that start from now on
    // expose their trees.
    bus->setProperty("IsEnabled").onInterface("org.a11y.Status").toValue(true);
    std::string address;
    bus->callMethod("GetAddress").onInterface("org.a11y.Bus").storeResultsTo(address);
    a11y_ = sdbus::createSessionBusConnectionWithAddress(address);
  }

  // The program's window and everything in it, in the tree's order; empty
  // while the program has not registered.
  std::vector<Node> snapshot() {
    std::vector<Node> nodes;
    try {
      auto registry = proxy("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root");
      for (const auto& app_ref : children(*registry)) {
        auto app = proxy(std::get<0>(app_ref), std::get<1>(app_ref));
        if (name_of(*app) != "pelmo-launcher") continue;
        for (const auto& child : children(*app))
          walk(std::get<0>(child), std::get<1>(child), -1, nodes);
      }
    } catch (const sdbus::Error&) {
      // A node that went away while it was read: the next look sees the new tree.
      nodes.clear();
    }
    return nodes;
  }

  // The node a pointer at this point of the screen would meet, as a path.
  std::optional<std::string> at_point(const Node& frame, int x, int y) {
    try {
      sdbus::Struct<std::string, sdbus::ObjectPath> hit;
      proxy(frame.bus, frame.path)
          ->callMethod("GetAccessibleAtPoint")
          .onInterface(kComponent)
          .withTimeout(5s)
          .withArguments(x, y, kScreenCoordinates)
          .storeResultsTo(hit);
      return std::string(std::get<1>(hit));
    } catch (const sdbus::Error&) {
      return std::nullopt;
    }
  }

 private:
  std::unique_ptr<sdbus::IProxy> proxy(const std::string& bus, const std::string& path) {
    return sdbus::createProxy(*a11y_, bus, path);
  }
  static std::vector<sdbus::Struct<std::string, sdbus::ObjectPath>> children(sdbus::IProxy& node) {
    std::vector<sdbus::Struct<std::string, sdbus::ObjectPath>> out;
    node.callMethod("GetChildren").onInterface(kAccessible).withTimeout(5s).storeResultsTo(out);
    return out;
  }
  static std::string name_of(sdbus::IProxy& node) {
    return node.getProperty("Name").onInterface(kAccessible).get<std::string>();
  }
  void walk(const std::string& bus, const std::string& path, int parent, std::vector<Node>& out) {
    auto node = proxy(bus, path);
    Node n{bus, path};
    n.parent = parent;
    n.name = name_of(*node);
    node->callMethod("GetRoleName").onInterface(kAccessible).withTimeout(5s).storeResultsTo(n.role);
    std::vector<std::uint32_t> state;
    node->callMethod("GetState").onInterface(kAccessible).withTimeout(5s).storeResultsTo(state);
    n.showing = !state.empty() && (state[0] >> kStateShowing & 1u) != 0;
    sdbus::Struct<std::int32_t, std::int32_t, std::int32_t, std::int32_t> box;
    node->callMethod("GetExtents")
        .onInterface(kComponent)
        .withTimeout(5s)
        .withArguments(kScreenCoordinates)
        .storeResultsTo(box);
    n.extents = {std::get<0>(box), std::get<1>(box), std::get<2>(box), std::get<3>(box)};
    const int index = static_cast<int>(out.size());
    out.push_back(std::move(n));
    for (const auto& child : children(*node))
      walk(std::get<0>(child), std::get<1>(child), index, out);
  }

  std::unique_ptr<sdbus::IConnection> session_;
  std::unique_ptr<sdbus::IConnection> a11y_;
};

// The X server's picture of the whole screen.
QImage grab_screen() {
  int screen_number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return {};
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
  const xcb_screen_t* screen = screens.data;
  QImage picture;
  xcb_get_image_reply_t* reply =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                        screen->width_in_pixels, screen->height_in_pixels, ~0u),
                          nullptr);
  if (reply != nullptr && screen->root_depth == 24) {
    picture = QImage(xcb_get_image_data(reply), screen->width_in_pixels, screen->height_in_pixels,
                     QImage::Format_RGB32)
                  .copy();
  }
  std::free(reply);
  xcb_disconnect(connection);
  return picture;
}

// Whether something is drawn in `area`: enough pixels stand apart from the
// area's most common colour, as the strokes of a text do from its ground.
bool drawn_in(const QImage& screen, const Rect& area) {
  std::map<QRgb, int> counts;
  const QRect box = QRect(area.x, area.y, area.w, area.h).intersected(screen.rect());
  if (box.isEmpty()) return false;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) ++counts[screen.pixel(x, y)];
  }
  const QRgb ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  int apart = 0;
  for (const auto& [colour, count] : counts) {
    const int distance =
        std::max({std::abs(qRed(colour) - qRed(ground)), std::abs(qGreen(colour) - qGreen(ground)),
                  std::abs(qBlue(colour) - qBlue(ground))});
    if (distance > 40) apart += count;
  }
  return apart >= 12;
}

std::string run(const std::string& command) {
  return pelmo_testing::run_command(command + " 2>&1").out;
}

class Journey : public ::testing::Test {
 protected:
  // What the player sees now: for each expected text, why it is not drawn;
  // nothing when all are.
  std::vector<std::string> missing(const std::vector<std::string>& texts) {
    const std::vector<Node> nodes = reader_.snapshot();
    const auto frame =
        std::find_if(nodes.begin(), nodes.end(), [](const Node& n) { return n.role == "frame"; });
    if (frame == nodes.end()) return {"no window in the accessibility tree"};
    const QImage screen = grab_screen();
    std::vector<std::string> problems;
    for (const std::string& text : texts) {
      std::string why = "not in the tree";
      for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        if (n.name != text) continue;
        if (!n.showing) {
          why = "not showing";
        } else if (!n.extents.inside(frame->extents) || n.extents.w <= 0 || n.extents.h <= 0) {
          why = "outside the window";
        } else if (!covers(nodes, static_cast<int>(i), n.extents)) {
          why = "covered by something else";
        } else if (!drawn_in(screen, n.extents)) {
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

  // Whether the pointer at the node's centre meets the node (or a part of it).
  bool covers(const std::vector<Node>& nodes, int index, const Rect& extents) {
    const Node& frame =
        *std::find_if(nodes.begin(), nodes.end(), [](const Node& n) { return n.role == "frame"; });
    const auto hit = reader_.at_point(frame, extents.centre_x(), extents.centre_y());
    if (!hit) return false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].path != *hit) continue;
      for (int at = static_cast<int>(i); at >= 0; at = nodes[at].parent) {
        if (at == index) return true;
      }
    }
    return false;
  }

  // Waits until every text is drawn; the screen is kept for review either way.
  void expect_drawn(const std::string& screen, const std::vector<std::string>& texts) {
    std::vector<std::string> problems;
    const auto end = std::chrono::steady_clock::now() + 60s;
    do {
      problems = missing(texts);
      if (problems.empty()) break;
      std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < end);
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    grab_screen().save(QString::fromStdString((shots / ("program-" + screen + ".png")).string()));
    std::ostringstream message;
    for (const auto& p : problems) message << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << "screen " << screen << ":" << message.str();
  }

  // The first node named `name` (the `nth` when several), found in the tree.
  std::optional<Rect> find(const std::string& name, int nth = 0) {
    std::optional<Rect> found;
    pelmo_testing::wait_until(
        [&] {
          int seen = 0;
          for (const Node& n : reader_.snapshot()) {
            if (n.name == name && n.showing && seen++ == nth) {
              found = n.extents;
              return true;
            }
          }
          return false;
        },
        30s);
    return found;
  }
  void click(const std::string& name, int nth = 0) {
    const auto at = find(name, nth);
    ASSERT_TRUE(at.has_value()) << "nothing to click named \"" << name << "\"";
    run("xdotool mousemove --sync " + std::to_string(at->centre_x()) + " " +
        std::to_string(at->centre_y()) + " click 1");
  }
  static void type(const std::string& text) { run("xdotool type --delay 40 '" + text + "'"); }
  static void key(const std::string& keys) { run("xdotool key " + keys); }

  pelmo_testing::TempHome home_;
  ScreenReader reader_;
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
       {"First-run setup", "Welcome", "Welcome to the first-run setup wizard!", "English",
        "Deutsch", "Let's get started!"}},
      {"welcome-in-french", [&] { click("Français"); }, {"Bienvenue", "English", "Français"}},
      {"welcome-in-english", [&] { click("English"); }, {"Welcome", "Let's get started!"}},
      {"storage",
       [&] { click("Let's get started!"); },
       {"Data storage", "Launcher data", "Instances and game data", "Next (Color scheme)"}},
      {"palette",
       [&] { click("Next (Color scheme)"); },
       {"Choose a color scheme", "Follow system dark mode", "Mocha", "Next (Add account)"}},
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
       {"Account added!", "Steve", "No auth service (Offline account)"}},
      {"java",
       [&] { click("Next (Java settings)"); },
       {"Java settings", "Auto-install Java runtime", "Manage installed Java runtimes"}},
      {"launch-options",
       [&] { click("Next (Launch options)"); },
       {"Game launch options", "Basic settings", "Window size"}},
      {"import",
       [&] { click("Next (Import instances)"); },
       {"Import instances", "Create instance with latest release", "Finish"}},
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

}  // namespace
