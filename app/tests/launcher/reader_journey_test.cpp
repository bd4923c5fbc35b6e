// The real program as a player who uses a screen reader meets it: the built
// launcher, its own main() and window, on a private session bus with the
// accessibility bus, its tree read over AT-SPI as a reader reads it. On each
// screen every item that acts on a press must be a control (a button, check
// box, radio button, list item, combo box...) with a name in the player's
// words and a press action, every input must have a name, and nothing the
// player cannot reach under an open page may be showing. The journey moves on
// with the reader's own press action wherever there is a control to press.
//
// Beyond that a reader must hear what the eye sees: each page over the game
// view is a pane named by what it shows, with a named close that closes it;
// the chosen row, tab, card or instance reports selected or checked, an open
// expander or drop-down expanded; a slider has a value a reader can set; a
// dialog is named by its title and has the focus inside; the controls of a
// list name what they act on, so that no two on a screen share a name; a node
// shows only where it can be seen (inside the window and the lists and panes
// it is part of, and not under what lies over it); and a list is read in the
// order it is shown, a tile's texts with their tile.
//
// What a reader hears on each screen is kept beside the screenshots
// (reader-<screen>.txt) for review.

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
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "instance/instances.hpp"
#include "launcher_process.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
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

bool is_control(const Node& n) {
  static const std::set<std::string> roles{
      "push button", "toggle button", "check box", "radio button", "list item",
      "combo box",   "page tab",      "menu item", "link",         "check menu item"};
  return roles.contains(n.role);
}

bool is_input(const Node& n) {
  return n.offers("EditableText") || n.role == "entry" || n.role == "password text" ||
         n.role == "spin button";
}

// A name made for the program, not for the player: an icon or action id such
// as "about" or "chevron-forward" (the player's texts have capitals, spaces,
// digits with dots or signs).
bool looks_like_id(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || c == '-' || c == '_';
  });
}

std::string where(const Node& n) {
  return "(" + n.role + " at " + std::to_string(n.extents.x) + "," + std::to_string(n.extents.y) +
         ")";
}

std::string actions_of(const Node& n) {
  std::string out;
  for (const std::string& action : n.actions) out += (out.empty() ? "" : ",") + action;
  return "[" + out + "]";
}

// The part of `a` that lies in `b`; empty (zero width or height) when none does.
pelmo_testing::screen::Rect common_part(const pelmo_testing::screen::Rect& a,
                                        const pelmo_testing::screen::Rect& b) {
  const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Where a node can be seen, by its box: the part inside the window and inside
// every list, scroll pane or pane above it (each shows its own box).
pelmo_testing::screen::Rect seen_box(const std::vector<Node>& nodes, const Node& n,
                                     const Node& window) {
  pelmo_testing::screen::Rect seen = common_part(n.extents, window.extents);
  for (int at = n.parent; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
    const Node& up = nodes[static_cast<std::size_t>(at)];
    if ((up.role == "list" || up.role == "scroll pane" || up.role == "panel") && up.extents.w > 0 &&
        up.extents.h > 0)
      seen = common_part(seen, up.extents);
  }
  return seen;
}

// A control the screen must offer, found by its name; `role` empty takes any
// control role.
struct Control {
  std::string name;
  std::string role;
};

// What else a screen must tell a reader, beyond its controls: a list of faults.
using Check = std::function<std::vector<std::string>(const std::vector<Node>&)>;

// A screen of the journey: how the player gets there, the texts that tell it
// is up, the controls it must offer, those that must report that they take
// no input now, whether it is a page over the game view, and its own checks.
struct Screen {
  const char* name;
  std::function<void()> act;
  std::vector<std::string> shows;
  std::vector<Control> controls;
  std::vector<std::string> inert;
  bool over_game_view = false;
  std::vector<Check> checks = {};
};

const Node* named(const std::vector<Node>& nodes, const std::string& name,
                  const std::string& role = "") {
  const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
    return n.name == name && (role.empty() || n.role == role);
  });
  return found == nodes.end() ? nullptr : &*found;
}

// The page over the game view: a pane named `title` and its close, a button
// "Close <title>" that a reader can press.
Check page(const std::string& title) {
  return [title](const std::vector<Node>& nodes) {
    std::vector<std::string> out;
    if (named(nodes, title, "panel") == nullptr) out.push_back("no pane named \"" + title + "\"");
    const Node* close = named(nodes, "Close " + title, "push button");
    if (close == nullptr || !close->acts("Press"))
      out.push_back("no close button \"Close " + title + "\" a reader can press");
    return out;
  };
}

// The control named `name` reports `state` (selected, checked, expanded).
Check reports(const std::string& name, const std::string& state, bool wanted = true) {
  return [=](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const auto control = std::find_if(
        nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == name && is_control(n); });
    const Node* n = control == nodes.end() ? nullptr : &*control;
    if (n == nullptr) return {"\"" + name + "\" is no control in the tree"};
    const bool has = state == "selected"     ? n->selected
                     : state == "checked"    ? n->checked
                     : state == "expandable" ? n->expandable
                                             : n->expanded;
    if (has == wanted) return {};
    return {"\"" + name + "\" " + (wanted ? "does not report " : "reports ") + state + " " +
            where(*n)};
  };
}

// No two controls on the screen share a name: each tells what it acts on.
std::vector<std::string> distinct_names(const std::vector<Node>& nodes) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const Node& n : nodes) {
    if (!is_control(n) || n.name.empty()) continue;
    if (!seen.insert(n.name).second) out.push_back("two controls are called \"" + n.name + "\"");
  }
  return out;
}

// One of the nodes of `role` reports selected (the chosen row of a list).
Check one_selected(const std::string& role) {
  return [role](const std::vector<Node>& nodes) -> std::vector<std::string> {
    for (const Node& n : nodes) {
      if (n.role == role && n.selected) return {};
    }
    return {"no " + role + " reports selected"};
  };
}

// A slider a reader can set: named, with its value in its range and a step.
Check slider(const std::string& name) {
  return [name](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const Node* n = named(nodes, name, "slider");
    if (n == nullptr) return {"no slider named \"" + name + "\""};
    if (!n->value || n->maximum <= n->minimum || n->step <= 0 || *n->value < n->minimum ||
        *n->value > n->maximum)
      return {"the slider \"" + name + "\" has no value in a range with a step"};
    return {};
  };
}

// Whether `inner` lies in `outer` in the tree.
bool within(const std::vector<Node>& nodes, const Node& inner, const Node& outer) {
  for (int at = static_cast<int>(&inner - nodes.data()); at >= 0; at = nodes[at].parent) {
    if (nodes[at].path == outer.path) return true;
  }
  return false;
}

// A dialog named by its title, with the focus on it or inside it.
Check dialog(const std::string& title) {
  return [title](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const Node* frame = named(nodes, title, "dialog");
    if (frame == nullptr) return {"no dialog named \"" + title + "\""};
    for (const Node& n : nodes) {
      if (n.focused && within(nodes, n, *frame)) return {};
    }
    return {"nothing inside the dialog \"" + title + "\" has the focus"};
  };
}

// The first control a reader meets inside the pane `pane` is `control`.
Check first_in(const std::string& pane, const std::string& control) {
  return [=](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const Node* frame = named(nodes, pane, "panel");
    if (frame == nullptr) return {"no pane named \"" + pane + "\""};
    for (const Node& n : nodes) {
      if (!is_control(n) || !within(nodes, n, *frame)) continue;
      if (n.name == control) return {};
      return {"the first control of \"" + pane + "\" is \"" + n.name + "\", not \"" + control +
              "\""};
    }
    return {"\"" + pane + "\" holds no control"};
  };
}

// The control `control` is one of a group named `group` (the choices of one question).
Check in_group(const std::string& group, const std::string& control) {
  return [=](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
      return n.name == group && (n.role == "panel" || n.role == "grouping");
    });
    if (found == nodes.end()) return {"no group named \"" + group + "\""};
    for (const Node& n : nodes) {
      if (n.name == control && is_control(n) && within(nodes, n, *found)) return {};
    }
    return {"\"" + control + "\" is not in the group \"" + group + "\""};
  };
}

// The controls beside the one named `name` (the rows of its list) are read
// from the top down, as the list shows them.
Check read_top_down(const std::string& name) {
  return [name](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const auto row = std::find_if(nodes.begin(), nodes.end(),
                                  [&](const Node& n) { return n.name == name && is_control(n); });
    if (row == nodes.end()) return {"\"" + name + "\" is no control in the tree"};
    const Node* above = nullptr;
    for (const Node& n : nodes) {
      if (n.parent != row->parent || !is_control(n)) continue;
      if (above != nullptr && n.extents.y < above->extents.y)
        return {"\"" + n.name + "\" " + where(n) + " is read after \"" + above->name + "\" " +
                where(*above) + ", which is shown below it"};
      above = &n;
    }
    return {};
  };
}

// The control named `first`, shown above the one named `then`, is read before it.
Check read_before(const std::string& first, const std::string& then) {
  return [=](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const auto at = [&](const std::string& name) {
      return std::find_if(nodes.begin(), nodes.end(),
                          [&](const Node& n) { return n.name == name && is_control(n); });
    };
    if (at(first) == nodes.end() || at(then) == nodes.end())
      return {"\"" + first + "\" or \"" + then + "\" is no control in the tree"};
    if (at(first) < at(then)) return {};
    return {"\"" + first + "\" is read after \"" + then + "\", which is shown below it"};
  };
}

// The text `text` is read inside the control named `control` (the card that shows it).
Check read_with(const std::string& control, const std::string& text) {
  return [=](const std::vector<Node>& nodes) -> std::vector<std::string> {
    const auto card = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
      return n.name == control && is_control(n);
    });
    if (card == nodes.end()) return {"\"" + control + "\" is no control in the tree"};
    for (const Node& n : nodes) {
      if (n.name == text && within(nodes, n, *card)) return {};
    }
    return {"\"" + text + "\" is not read with \"" + control + "\""};
  };
}

Check one_checked_card() {
  return [](const std::vector<Node>& nodes) -> std::vector<std::string> {
    for (const Node& n : nodes) {
      if (n.role == "radio button" && (n.name == "Mocha" || n.name == "Latte") && n.checked)
        return {};
      if (n.role == "radio button" && n.checked && n.name != "English") return {};
    }
    return {"no colour scheme reports checked"};
  };
}

class ReaderJourney : public ::testing::Test {
 protected:
  // The showing nodes, each with its nearest showing node above it as parent.
  std::vector<Node> showing_nodes() {
    return pelmo_testing::screen::showing_only(reader_.snapshot(kApplication));
  }

  // The first showing node named `name` that `fits`, waited for.
  std::optional<Node> find(const std::string& name, const std::function<bool(const Node&)>& fits,
                           int nth = 0, std::chrono::milliseconds patience = 30s) {
    std::optional<Node> found;
    pelmo_testing::wait_until(
        [&] {
          int seen = 0;
          for (Node& n : showing_nodes()) {
            if (n.name == name && fits(n) && seen++ == nth) {
              found = std::move(n);
              return true;
            }
          }
          return false;
        },
        patience);
    return found;
  }

  void click(const std::string& name, int nth = 0) {
    const auto at = find(
        name, [](const Node&) { return true; }, nth);
    ASSERT_TRUE(at.has_value()) << "nothing to click named \"" << name << "\"";
    run(pelmo_testing::screen::pointer_command(x_, at->extents.centre_x(), at->extents.centre_y(),
                                               "click 1"));
  }

  // Presses the control named `name` as a reader does, with its press action;
  // where it has none, counts that and clicks it instead, so that the rest of
  // the journey is still read.
  void press(const std::string& name) {
    find(name, [](const Node&) { return true; });
    const auto control = find(
        name, [](const Node& n) { return is_control(n) && n.acts("Press"); }, 0, 3s);
    if (control && reader_.act(*control, "Press")) return;
    ADD_FAILURE() << "\"" << name << "\" cannot be pressed by a reader";
    click(name);
  }

  static void type(const std::string& text) { run("xdotool type --delay 40 '" + text + "'"); }
  static void key(const std::string& keys) { run("xdotool key " + keys); }

  bool shown(const std::vector<std::string>& texts) {
    const std::vector<Node> nodes = showing_nodes();
    return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
      return std::any_of(nodes.begin(), nodes.end(), [&](const Node& n) { return n.name == text; });
    });
  }

  // Why the showing node `n` cannot be seen: nothing of its box lies in the
  // window and in the lists and panes it is part of, or at none of a few
  // points of that part does the pointer meet it (something lies over it).
  // Empty when it can be seen.
  std::string unseen(const std::vector<Node>& nodes, const Node& n, const Node* window) {
    if (window == nullptr || &n == window || n.extents.w <= 0 || n.extents.h <= 0) return {};
    const pelmo_testing::screen::Rect seen = seen_box(nodes, n, *window);
    const std::string what = "\"" + n.name + "\" " + where(n);
    if (seen.w <= 0 || seen.h <= 0)
      return what + " is showing outside what the window and its lists show";
    // A part without a name (a picture, a region) tells a reader nothing of
    // what lies over it.
    if (n.name.empty()) return {};
    std::string over;
    // The centre first, then points towards the edges: a page's backdrop is
    // seen only in the margins beside the page.
    for (const double fx : {0.5, 0.02, 0.98, 0.25, 0.75}) {
      for (const double fy : {0.5, 0.02, 0.98, 0.25, 0.75}) {
        const int x = seen.x + static_cast<int>(fx * (seen.w - 1));
        const int y = seen.y + static_cast<int>(fy * (seen.h - 1));
        const auto hit = reader_.at_point(*window, x, y);
        if (!hit) continue;
        const auto met =
            std::find_if(nodes.begin(), nodes.end(), [&](const Node& m) { return m.path == *hit; });
        if (met == nodes.end()) continue;
        if (within(nodes, *met, n)) return {};
        // A text field lets its placeholder show through, and a control laid
        // over a text beside it (a name that renames on a click) shows it.
        if ((is_input(*met) && !is_input(n)) || met->parent == n.parent) continue;
        if (over.empty()) over = "\"" + met->name + "\" " + where(*met);
      }
    }
    if (over.empty()) return {};
    return what + " is showing under " + over;
  }

  // What a reader meets on the screen that keeps it from using it.
  std::vector<std::string> faults(const Screen& screen, const std::vector<Node>& nodes) {
    std::vector<std::string> out;
    const Node* window = pelmo_testing::screen::window_node(nodes);
    for (const Node& n : nodes) {
      // Showing is on screen: a node scrolled out of its list, below the
      // window or under what lies over it is not.
      if (std::string fault = unseen(nodes, n, window); !fault.empty()) out.push_back(fault);
      if (is_control(n)) {
        if (n.name.empty()) {
          out.push_back("a control without a name " + where(n));
        } else if (looks_like_id(n.name)) {
          out.push_back("\"" + n.name + "\" is an internal id, not a name " + where(n));
        }
        if (!n.acts("Press")) out.push_back("\"" + n.name + "\" has no press action " + where(n));
      } else if (is_input(n) && n.name.empty()) {
        out.push_back("an input without a name " + where(n));
      }
      if (screen.over_game_view && game_view_.contains(n.path)) {
        out.push_back("\"" + n.name + "\" of the game view is showing under the page " + where(n));
      }
    }
    for (const Control& wanted : screen.controls) {
      const auto found = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
        return n.name == wanted.name && is_control(n) && n.acts("Press") &&
               (wanted.role.empty() || n.role == wanted.role);
      });
      if (found != nodes.end()) continue;
      const auto named = std::find_if(nodes.begin(), nodes.end(),
                                      [&](const Node& n) { return n.name == wanted.name; });
      out.push_back("\"" + wanted.name + "\" is no " +
                    (wanted.role.empty() ? std::string("control") : wanted.role) + ": " +
                    (named == nodes.end() ? std::string("not in the tree")
                                          : "a " + named->role + " " + actions_of(*named)));
    }
    for (const std::string& name : screen.inert) {
      for (const Node& n : nodes) {
        if (n.name == name && is_control(n) && n.enabled) {
          out.push_back("\"" + name + "\" takes no input but reports enabled " + where(n));
        }
      }
    }
    for (const Check& check : screen.checks) {
      for (std::string& fault : check(nodes)) out.push_back(std::move(fault));
    }
    return out;
  }

  // Reads the screen until a reader can use it (the parts made later have
  // come), keeps what it heard, and reports what is still wrong.
  void read(const Screen& screen) {
    if (!pelmo_testing::wait_until([&] { return shown(screen.shows); }, 60s)) {
      keep(screen.name, showing_nodes());
      FAIL() << "screen " << screen.name << " did not come up";
    }
    std::vector<Node> nodes;
    std::vector<std::string> problems;
    // A screen still settling (an entrance, a list filling in) may show a
    // fault for a moment; only one that stays counts.
    (void)pelmo_testing::wait_until(
        [&] {
          nodes = showing_nodes();
          problems = faults(screen, nodes);
          return problems.empty();
        },
        30s, 250ms);
    keep(screen.name, nodes);
    std::ostringstream message;
    for (const auto& p : problems) message << "\n  " << p;
    EXPECT_TRUE(problems.empty()) << "screen " << screen.name << ": " << problems.size()
                                  << " faults:" << message.str();
    // A screen named game… is the game view itself: what it shows, less the
    // top bar, is what its pages cover.
    if (std::string_view(screen.name).starts_with("game")) {
      game_view_.clear();
      for (const Node& n : nodes) {
        if (!top_bar_.contains(n.path)) game_view_.insert(n.path);
      }
    }
  }

  // The tree as a reader walks it: each showing node's role and name, the
  // controls with their actions and states.
  static void keep(const std::string& screen, const std::vector<Node>& nodes) {
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    std::ofstream out(shots / ("reader-" + screen + ".txt"));
    int controls = 0, inputs = 0;
    for (const Node& n : nodes) {
      controls += is_control(n) && n.acts("Press");
      inputs += is_input(n);
    }
    out << controls << " controls, " << inputs << " inputs\n";
    for (const Node& n : nodes) {
      if (n.role == "filler" && n.name.empty()) continue;
      out << n.role << " \"" << n.name << "\"";
      if (!n.actions.empty()) out << " " << actions_of(n);
      if (is_control(n) && !n.enabled) out << " (not enabled)";
      if (n.checked) out << " (checked)";
      if (n.selected) out << " (selected)";
      if (n.expandable) out << (n.expanded ? " (expanded)" : " (collapsed)");
      if (n.focused) out << " (focused)";
      if (n.value) {
        out << " value " << *n.value << " of " << n.minimum << ".." << n.maximum << " step "
            << n.step;
      }
      out << "\n";
    }
    std::cout << "[ reader   ] " << screen << ": " << controls << " controls, " << inputs
              << " inputs\n";
  }

  // Called on a screen that is not the game view: what of it is still there
  // on the game view (the window's frame and top bar) stays above its pages.
  void learn_top_bar() {
    for (const Node& n : showing_nodes()) top_bar_.insert(n.path);
  }

  void walk(const std::vector<Screen>& screens) {
    for (const Screen& screen : screens) {
      SCOPED_TRACE(screen.name);
      screen.act();
      if (HasFatalFailure()) return;
      read(screen);
      if (HasFatalFailure()) return;
    }
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::screen::ScreenReader reader_;
  pelmo_testing::screen::XScreen x_;  // where the pointer stands
  std::set<std::string> top_bar_;
  std::set<std::string> game_view_;
};

// The few texts the walks below look for, as each of their languages shows them.
struct Words {
  std::string welcome, started, storage, step_pattern, settings, close, mods, last_played,
      never_played, search, audio, volume, group, window_settings, all_instances;
  std::string step(const std::string& title, int n, int of) const {
    std::string out = step_pattern;
    const auto fill = [&](const std::string& mark, const std::string& value) {
      out.replace(out.find(mark), mark.size(), value);
    };
    fill("%1", title);
    fill("%2", std::to_string(n));
    fill("%3", std::to_string(of));
    return out;
  }
  std::string close_of(const std::string& title) const {
    std::string out = close;
    out.replace(out.find("%1"), 2, title);
    return out;
  }
};

const Words& words(const std::string& locale) {
  static const Words english{"Welcome",
                             "Let's get started!",
                             "Data storage",
                             "%1, step %2 of %3",
                             "Instance settings",
                             "Close %1",
                             "Mods",
                             "Last played: ",
                             "Never played",
                             "Search...",
                             "Audio",
                             "Master volume",
                             "Group",
                             "Settings",
                             "All instances"};
  static const Words german{
      "Willkommen",           "Los geht's!",   "Datenspeicher", "%1, Schritt %2 von %3",
      "Instanzeinstellungen", "%1 schließen",  "Mods",          "Zuletzt gespielt: ",
      "Nie gespielt",         "Suchen...",     "Audio",         "Gesamtlautstärke",
      "Gruppieren",           "Einstellungen", "Alle Instanzen"};
  return locale == "de_DE" ? german : english;
}

// A text, a label or a heading that a reader's "next focusable" would stop on.
Check no_focusable_texts() {
  return [](const std::vector<Node>& nodes) -> std::vector<std::string> {
    std::vector<std::string> out;
    for (const Node& n : nodes) {
      if ((n.role == "label" || n.role == "static" || n.role == "heading") && n.focusable)
        out.push_back("the text \"" + n.name + "\" reads focusable " + where(n));
    }
    return out;
  };
}

// A heading named `name` is read.
Check heading(const std::string& name) {
  return [name](const std::vector<Node>& nodes) -> std::vector<std::string> {
    if (named(nodes, name, "heading") != nullptr) return {};
    return {"no heading \"" + name + "\""};
  };
}

// A player who set the launcher up before, with an instance "Survival" of
// Fabric that holds one mod.
void player_with_survival(const fs::path& data) {
  pelmo_testing::write_file(data / "config.toml",
                            "setup_completed = true\n\n[current_account]\ntype = \"Offline\"\n\n"
                            "[current_account.data]\nname = \"Steve\"\n"
                            "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n");
  instance::InstanceConfig survival;
  survival.name = "Survival";
  survival.runtime.minecraft = "1.20.1";
  survival.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
  survival.runtime.mod_loader_version = "0.15.0";
  ASSERT_TRUE(instance::create_instance(data / "instances", survival, "survival"));
  pelmo_testing::JarWriter()
      .add("fabric.mod.json", R"({"schemaVersion": 1, "id": "sodium", "version": "0.5.3",
                                  "name": "Sodium", "description": "Renders faster"})")
      .write(data / "instances" / "survival" / "mods" / "sodium.jar");
}

// The same player in English and in German, the longer language.
class ReaderInLanguage : public ReaderJourney, public ::testing::WithParamInterface<const char*> {
 protected:
  const Words& w() const { return words(GetParam()); }
  std::vector<std::pair<std::string, std::optional<std::string>>> env(
      std::vector<std::pair<std::string, std::optional<std::string>>> more = {}) const {
    more.emplace_back("PELMO_LOCALE", GetParam());
    more.emplace_back("QT_QUICK_BACKEND", std::nullopt);
    return more;
  }
  // Waits until the showing node named `name` (of `role`, any when empty) reads focused.
  bool focused(const std::string& name, const std::string& role = "") {
    return pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          const Node* n = named(nodes, name, role);
          return n != nullptr && n->focused;
        },
        30s);
  }
  // Whether the focus lies on the pane named `pane` or inside it.
  bool focus_in(const std::string& pane) {
    return pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          const Node* frame = named(nodes, pane, "panel");
          if (frame == nullptr) return false;
          return std::any_of(nodes.begin(), nodes.end(),
                             [&](const Node& n) { return n.focused && within(nodes, n, *frame); });
        },
        30s);
  }
  // A reader moves the focus to the control, presses it and, on the page it
  // opened, finds the focus; closing the page gives it back to the control.
  void open_and_close(const std::string& control, const std::string& title) {
    SCOPED_TRACE(control);
    const auto opener = find(control, [](const Node& n) { return n.role == "push button"; });
    ASSERT_TRUE(opener.has_value());
    ASSERT_TRUE(reader_.act(*opener, "SetFocus"));
    ASSERT_TRUE(focused(control, "push button"));
    press(control);
    EXPECT_TRUE(focus_in(title)) << "nothing of the page \"" << title << "\" has the focus";
    keep("focus-" + std::string(GetParam()) + "-" + title, showing_nodes());
    press(w().close_of(title));
    EXPECT_TRUE(focused(control, "push button"))
        << "the focus did not come back to \"" << control << "\"";
    keep("focus-back-" + std::string(GetParam()) + "-" + title, showing_nodes());
  }
};

// The wizard's steps: a reader hears each step's title as a heading with
// which step of how many it is.
TEST_P(ReaderInLanguage, TheWizardSaysWhichStepItShows) {
  launcher_process::Launcher launcher(home_.root() / "reader.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, env());
  walk({
      {"wizard-step-1",
       [] {},
       {w().started},
       {},
       {},
       false,
       {heading(w().step(w().welcome, 1, 7)), no_focusable_texts()}},
      {"wizard-step-2",
       [&] { press(w().started); },
       {w().step(w().storage, 2, 7)},
       {},
       {},
       false,
       {heading(w().step(w().storage, 2, 7))}},
  });
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "reader.err");
}

// An instance's tile reads all it shows; a page over the game view takes the
// focus and gives it back; rows scrolled under the list's toolbar read as
// hidden; the pages' titles are headings; a slider refuses a value that is no
// number.
TEST_P(ReaderInLanguage, TilesPagesAndTheListUnderItsToolbar) {
  const fs::path data = home_.data_home() / "pelmo";
  ASSERT_NO_FATAL_FAILURE(player_with_survival(data));
  // Enough of them that the list scrolls under its toolbar.
  for (int i = 0; i < 12; ++i) {
    instance::InstanceConfig more;
    more.name = "World " + std::to_string(10 + i);
    more.runtime.minecraft = "1.19.2";
    ASSERT_TRUE(instance::create_instance(data / "instances", more, "w" + std::to_string(i)));
  }
  launcher_process::Launcher launcher(home_.root() / "reader.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, env());
  const std::string tile_texts = "Fabric, " + w().last_played + w().never_played;
  walk({
      {"list",
       [&] { ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Survival"}); }, 60s)); },
       {w().all_instances, w().search},
       {},
       {},
       false,
       {[&](const std::vector<Node>& nodes) -> std::vector<std::string> {
         // The group's header reads the count its badge shows.
         const Node* group = named(nodes, w().all_instances, "push button");
         if (group != nullptr && group->description == "13") return {};
         return {"the group \"" + w().all_instances + "\" reads \"" +
                 (group ? group->description : "") + "\" after its name, not \"13\""};
       }}},
      {"tile",
       [&] { press("Survival"); },
       {"Survival", w().search},
       {},
       {},
       false,
       {[&](const std::vector<Node>& nodes) -> std::vector<std::string> {
          const Node* tile = named(nodes, "Survival", "push button");
          if (tile != nullptr && tile->description == tile_texts) return {};
          return {"the tile \"Survival\" reads \"" + (tile ? tile->description : "") +
                  "\" after its name, not \"" + tile_texts + "\""};
        },
        no_focusable_texts()}},
  });
  open_and_close(w().settings, w().settings);
  open_and_close(w().mods, w().mods);

  // Wheeled down, the rows that pass under the toolbar are hidden by it.
  {
    SCOPED_TRACE("list under the toolbar");
    // The lowest row on show above the action bar, to wheel over.
    std::vector<Node> nodes = showing_nodes();
    const Node* window = pelmo_testing::screen::window_node(nodes);
    ASSERT_NE(window, nullptr);
    const int bar = window->extents.y + window->extents.h - 80;
    std::optional<Node> row;
    for (Node& n : nodes) {
      if (n.role == "push button" && n.name.starts_with("World ") && n.extents.centre_y() < bar &&
          (!row || n.extents.y > row->extents.y))
        row = n;
    }
    ASSERT_TRUE(row.has_value());
    for (int i = 0; i < 4; ++i)
      run(pelmo_testing::screen::pointer_command(x_, row->extents.centre_x(),
                                                 row->extents.centre_y(), "click 5"));
    const auto search = find(w().search, [](const Node& n) { return is_input(n); });
    const auto group = find(w().group, [](const Node& n) { return n.role == "combo box"; });
    ASSERT_TRUE(search.has_value());
    ASSERT_TRUE(group.has_value());
    const int top = search->extents.y - 8, bottom = group->extents.y + group->extents.h + 8;
    std::vector<std::string> problems;
    int under = 0;
    // The list comes to rest after its smooth scroll.
    (void)pelmo_testing::wait_until(
        [&] {
          problems.clear();
          under = 0;
          for (const Node& n : reader_.snapshot(kApplication)) {
            if (n.role != "push button" || !n.name.starts_with("World ")) continue;
            if (n.extents.y < top || n.extents.y + n.extents.h > bottom) continue;
            ++under;
            if (n.showing)
              problems.push_back("\"" + n.name + "\" " + where(n) +
                                 " reads showing under the toolbar");
          }
          return under > 0 && problems.empty();
        },
        30s, 250ms);
    keep("toolbar-" + std::string(GetParam()), showing_nodes());
    EXPECT_GT(under, 0) << "no row lies under the toolbar";
    for (const auto& p : problems) ADD_FAILURE() << p;
  }

  walk({
      {"settings-audio-headings",
       [&] {
         press(w().window_settings);
         press(w().audio);
       },
       {w().volume},
       {},
       {},
       false,
       {heading(w().audio), no_focusable_texts()}},
      {"settings-audio-nan",
       [&] {
         const auto volume = find(w().volume, [](const Node& n) { return n.role == "slider"; });
         ASSERT_TRUE(volume.has_value());
         EXPECT_TRUE(reader_.set_value(*volume, 40));
         ASSERT_TRUE(pelmo_testing::wait_until(
             [&] {
               const auto now = find(w().volume, [](const Node& n) { return n.role == "slider"; });
               return now && now->value == 40;
             },
             30s));
         (void)reader_.set_value(*volume, std::numeric_limits<double>::quiet_NaN());
       },
       {w().volume},
       {},
       {},
       false,
       {[&](const std::vector<Node>& nodes) -> std::vector<std::string> {
         const Node* n = named(nodes, w().volume, "slider");
         if (n != nullptr && n->value == 40) return {};
         return {"a value that is no number moved the volume"};
       }}},
  });
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "reader.err");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReaderInLanguage, ::testing::Values("en_US", "de_DE"));

TEST_F(ReaderJourney, TheWizardFromItsFirstStepToTheGameView) {
  const fs::path java = pelmo_testing::fake_java_runtime(home_.root() / "jdk", "21.0.5");
  const std::string path = java.parent_path().string() + ":" + std::getenv("PATH");
  launcher_process::Launcher launcher(home_.root() / "reader.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY,
                                      {{"PATH", path}, {"QT_QUICK_BACKEND", std::nullopt}});

  walk({
      {"wizard-welcome",
       [] {},
       {"Welcome, step 1 of 7", "Let's get started!"},
       {{"English", ""}, {"Deutsch", ""}, {"Français", ""}, {"Let's get started!", "push button"}},
       {},
       false,
       {in_group("Language", "English"), in_group("Language", "Français"), distinct_names}},
      {"wizard-welcome-in-french",
       [&] { press("Français"); },
       {"Bienvenue, étape 1 sur 7"},
       {{"English", ""}}},
      {"wizard-storage",
       [&] {
         press("English");
         ASSERT_TRUE(
             pelmo_testing::wait_until([&] { return shown({"Welcome, step 1 of 7"}); }, 30s));
         press("Let's get started!");
       },
       {"Data storage, step 2 of 7", "Launcher data"},
       {{"Launcher data", ""},
        {"Instances and game data", ""},
        {"Back", "push button"},
        {"Next (Color scheme)", "push button"}}},
      {"wizard-palette",
       [&] { press("Next (Color scheme)"); },
       {"Choose a color scheme, step 3 of 7", "Mocha"},
       {{"Follow system dark mode", "check box"},
        {"Mocha", "radio button"},
        {"Latte", "radio button"},
        {"Next (Add account)", "push button"}},
       {"Mocha", "Latte"},
       false,
       // One scheme of the four is the chosen one.
       {one_checked_card()}},
      {"wizard-account",
       [&] {
         press("Next (Add account)");
         press("Offline");
       },
       {"Sign in", "Create offline profile"},
       {{"Create offline profile", "push button"}},
       {},
       false,
       {reports("Offline", "selected")}},
      {"wizard-java",
       [&] {
         click("Username", 1);  // the field, after its label
         type("Steve");
         press("Create offline profile");
         ASSERT_TRUE(pelmo_testing::wait_until(
             [&] { return shown({"Account added!, step 4 of 7"}); }, 30s));
         press("Next (Java settings)");
       },
       {"Java settings, step 5 of 7", "Auto-install Java runtime"},
       {{"Next (Launch options)", "push button"}}},
      {"wizard-launch-options",
       [&] { press("Next (Launch options)"); },
       {"Game launch options, step 6 of 7", "Window size"},
       {{"Next (Import instances)", "push button"}}},
      {"wizard-import",
       [&] { press("Next (Import instances)"); },
       {"Import instances, step 7 of 7", "Finish"},
       {{"Create instance with latest release", "push button"},
        {"Finish", "push button"},
        {"Back", "push button"}}},
      {"game",
       [&] {
         learn_top_bar();
         press("Finish");
       },
       {"no instance selected!", "New instance"},
       {{"New instance", "push button"},
        {"Steve", "push button"},
        {"Switch account", "push button"},
        {"Multiplayer", "push button"},
        {"Browse content", "push button"},
        {"Sort", "combo box"},
        {"Group", "combo box"}},
       // Nothing is selected: the instance's own controls take no press.
       {"Launch", "More launch options", "Open instance folder", "Favorites", "Instance settings",
        "Saves", "Mods", "Resource packs", "Screenshots"}},
      {"account-view",
       [&] { press("Steve"); },
       {"Recent activity", "Select cape"},
       {{"Switch account", "push button"}},
       {},
       true},
  });

  key("Escape");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "reader.err");
}

// A player who set the launcher up before, with one instance that has a
// world, a mod, a resource pack and a screenshot, and a second one.
void player_with_two_instances(const fs::path& data) {
  ASSERT_NO_FATAL_FAILURE(player_with_survival(data));
  // A second one, of an older game: sorted by name it comes first, by version last.
  instance::InstanceConfig alpha;
  alpha.name = "Alpha";
  alpha.runtime.minecraft = "1.16.5";
  ASSERT_TRUE(instance::create_instance(data / "instances", alpha, "alpha"));
  const fs::path dir = data / "instances" / "survival";
  pelmo_testing::WorldWriter(dir / "saves" / "Valley")
      .level_dat(3465, {pelmo_testing::nbt::string("LevelName", "Valley")});
  for (const char* folder : {"resourcepacks", "screenshots"}) fs::create_directories(dir / folder);
  pelmo_testing::JarWriter()
      .add("pack.mcmeta", R"({"pack": {"pack_format": 15, "description": "Smooth"}})")
      .write(dir / "resourcepacks" / "Faithful.zip");
  QImage shot(64, 36, QImage::Format_RGB32);
  shot.fill(QColor(40, 120, 200));
  ASSERT_TRUE(shot.save(
      QString::fromStdString((dir / "screenshots" / "2024-05-01_10.00.00.png").string())));
}

// The settings view, page by page, as a reader walks it.
TEST_F(ReaderJourney, EverySettingsPage) {
  ASSERT_NO_FATAL_FAILURE(player_with_two_instances(home_.data_home() / "pelmo"));
  launcher_process::Launcher launcher(home_.root() / "reader.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, {{"QT_QUICK_BACKEND", std::nullopt}});
  walk({
      {"settings",
       [&] {
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Settings"}); }, 60s));
         press("Settings");
       },
       {"General", "Language", "Open setup wizard"},
       {{"General", ""},
        {"Launch", ""},
        {"Java", ""},
        {"Download", ""},
        {"About", ""},
        {"Language", "combo box"}}},
      {"settings-launch",
       [&] { press("Launch"); },
       {"Window size", "Auto-allocate memory"},
       {},
       {},
       false,
       {reports("Advanced launch options", "expandable"),
        reports("Advanced launch options", "expanded", false)}},
      {"settings-launch-advanced",
       [&] { press("Advanced launch options"); },
       {"Window size"},
       {},
       {},
       false,
       {reports("Advanced launch options", "expanded"), in_group("Java garbage collector", "G1")}},
      {"settings-audio",
       [&] { press("Audio"); },
       {"Master volume"},
       {},
       {},
       false,
       {slider("Master volume"), slider("Master volume (window inactive)")}},
      {"settings-audio-set",
       [&] {
         const auto volume =
             find("Master volume", [](const Node& n) { return n.role == "slider"; });
         ASSERT_TRUE(volume.has_value());
         EXPECT_TRUE(reader_.set_value(*volume, 42));  // stored on the nearest step
       },
       {"Master volume"},
       {},
       {},
       false,
       {[](const std::vector<Node>& nodes) -> std::vector<std::string> {
         const Node* n = named(nodes, "Master volume", "slider");
         if (n != nullptr && n->value == 40) return {};
         return {"the volume a reader set is not 40"};
       }}},
      {"settings-java",
       [&] { press("Java"); },
       {"Manage installed Java runtimes"},
       {},
       {},
       false,
       {reports("Manage installed Java runtimes", "expandable"),
        reports("Manage installed Java runtimes", "expanded", false)}},
      {"settings-java-runtimes",
       [&] { press("Manage installed Java runtimes"); },
       {"Manage installed Java runtimes"},
       {},
       {},
       false,
       {reports("Manage installed Java runtimes", "expanded")}},
      {"settings-download", [&] { press("Download"); }, {"Max connections"}, {}},
  });

  key("Escape");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "reader.err");
}

// The game view of an instance, its pages and what opens over it.
TEST_F(ReaderJourney, EveryMainScreenOfAnInstance) {
  ASSERT_NO_FATAL_FAILURE(player_with_two_instances(home_.data_home() / "pelmo"));
  launcher_process::Launcher launcher(home_.root() / "reader.err", home_.home(), {},
                                      PELMO_LAUNCHER_BINARY, {{"QT_QUICK_BACKEND", std::nullopt}});

  // A reader's way back from a page: its own close, pressed.
  const auto close_with = [&](const std::string& title) {
    return [&, title] {
      press("Close " + title);
      ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Launch"}); }, 30s));
    };
  };
  walk({
      {"game",
       [&] {
         // The top bar is what the settings view shows too.
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Settings"}); }, 60s));
         press("Settings");
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Open setup wizard"}); }, 30s));
         learn_top_bar();
         press("Home");
         press("Survival");
       },
       {"Launch", "Minecraft version", "1.20.1"},
       {{"Launch", "push button"},
        {"More launch options", "push button"},
        {"Open instance folder", "push button"},
        {"Favorites", "check box"},
        {"Instance settings", "push button"},
        {"Saves", "push button"},
        {"Mods", "push button"},
        {"Resource packs", "push button"},
        {"Screenshots", "push button"},
        {"Search", "push button"},
        {"Sort", "combo box"},
        {"Group", "combo box"},
        {"Survival", ""},
        {"New instance", "push button"},
        // The window's own, as its Part names them.
        {"Settings", "push button"},
        {"Home", "push button"},
        {"Search or type a command…", "push button"}},
       {},
       false,
       {reports("Survival", "selected"), reports("Sort", "expandable"),
        reports("Sort", "expanded", false), read_top_down("Survival"),
        read_before("Sort", "All instances")}},
      {"game-sort-open",
       [&] { press("Sort"); },
       {"Launch"},
       {},
       {},
       false,
       {reports("Sort", "expanded"), one_selected("list item")}},
      {"game-sort-closed",
       [&] { press("Sort"); },
       {"Launch"},
       {},
       {},
       false,
       {reports("Sort", "expanded", false)}},
      // Sorted anew, the rows move to their new places, and are read there.
      {"game-sorted-by-version",
       [&] {
         press("Sort");
         press("Version");
       },
       {"Launch"},
       {},
       {},
       false,
       {read_top_down("Survival")}},
      {"saves",
       [&] { press("Saves"); },
       {"Valley"},
       {{"Valley", "list item"},
        {"Play Valley", "push button"},
        {"Show Valley in folder", "push button"},
        {"Remove Valley", "push button"}},
       {},
       true,
       {page("Saves"), distinct_names}},
      {"game-after-saves", close_with("Saves"), {"Launch"}, {}},
      {"mods",
       [&] { press("Mods"); },
       {"Sodium"},
       {{"Sodium", "list item"},
        {"Installed", "radio button"},
        {"Modrinth", "radio button"},
        {"CurseForge", "radio button"},
        {"Show Sodium in folder", "push button"},
        {"Remove Sodium", "push button"}},
       {"Installed"},
       true,
       {page("Mods"), distinct_names, read_with("Sodium", "Renders faster")}},
      {"game-after-mods", close_with("Mods"), {"Launch"}, {}},
      {"resource-packs",
       [&] { press("Resource packs"); },
       {"Faithful.zip"},
       {{"Faithful.zip", "list item"}, {"Modrinth", "radio button"}},
       {},
       true,
       {page("Resource Packs")}},
      {"game-after-packs", close_with("Resource Packs"), {"Launch"}, {}},
      {"screenshot-viewer",
       [&] { press("Screenshots"); },
       {"2024-05-01_10.00.00.png"},
       {{"2024-05-01_10.00.00.png", "list item"},
        {"Close Screenshots", "push button"},
        {"Previous screenshot", "push button"},
        {"Next screenshot", "push button"}},
       {"Previous screenshot", "Next screenshot"},
       true,
       {reports("2024-05-01_10.00.00.png", "selected"),
        first_in("Screenshots", "Close Screenshots"), distinct_names}},
      {"game-after-screenshots", close_with("Screenshots"), {"Launch"}, {}},
      {"instance-settings",
       [&] { press("Instance settings"); },
       {"Window size"},
       {{"Rename", "push button"},
        {"Increase Window width", "push button"},
        {"Decrease Window height", "push button"}},
       {},
       true,
       {page("Instance settings"), slider("Background image darkness"), distinct_names}},
      {"game-after-settings", close_with("Instance settings"), {"Launch"}, {}},
      {"create-instance",
       [&] { press("New instance"); },
       {"Version category", "Cancel"},
       // No version list comes offline: the chooser says why and asks again.
       {{"Releases", "radio button"},
        {"Snapshots", "radio button"},
        {"Old versions", "radio button"},
        {"Try again", "push button"},
        {"Cancel", "push button"}},
       {},
       false,
       // Offline it opens on its version chooser, and says so.
       {dialog("Select Minecraft version"), in_group("Version category", "Releases")}},
      // The account of the settings is not among the stored accounts.
      {"account-view-without-account",
       [&] {
         press("Cancel");
         ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Launch"}); }, 30s));
         press("Steve");
       },
       {"No account selected"},
       {{"Add account", "push button"}},
       {},
       true,
       {page("Account details")}},
      {"command-palette",
       [&] {
         close_with("Account details")();
         press("Search or type a command…");
       },
       {"Launch instance", "Create instance"},
       {{"Launch instance", "list item"}, {"Create instance", "list item"}},
       {},
       true,
       {one_selected("list item")}},
  });

  key("Escape");
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "reader.err");
}

// A player who answers by keys alone, or with a reader's presses: the
// delete and reset questions by Tab and Space, the command palette's rows
// by the arrows, "Cancel launch" pressed, and the sliders by keys.
class ReaderKeys : public ReaderJourney, public ::testing::WithParamInterface<const char*> {
 protected:
  // The node that holds the focus, waited for until `fits` it.
  std::optional<Node> focused_when(const std::function<bool(const Node&)>& fits) {
    std::optional<Node> found;
    pelmo_testing::wait_until(
        [&] {
          for (Node& n : showing_nodes()) {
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
  std::optional<Node> focused_named(const std::string& name) {
    return focused_when([&](const Node& n) { return n.name == name; });
  }
  // The colour 2 px above the middle of a box, where a focus ring around it draws.
  std::uint32_t above(const pelmo_testing::screen::Rect& box) {
    const pelmo_testing::screen::Picture shot = screen_.grab();
    const int x = box.centre_x(), y = box.y - 2;
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) return 0;
    return shot.at(x, y);
  }
  static void tab(const char* keys = "Tab") { key(keys); }
  // Presses a control a reader finds in the tree, also one scrolled out of
  // sight (a reader walks the tree, not the screen).
  void press_in_tree(const std::string& name) {
    std::optional<Node> control;
    pelmo_testing::wait_until(
        [&] {
          for (Node& n : reader_.snapshot(kApplication)) {
            if (n.name == name && is_control(n) && n.acts("Press")) {
              control = std::move(n);
              return true;
            }
          }
          return false;
        },
        30s);
    ASSERT_TRUE(control.has_value()) << "no control \"" << name << "\" in the tree";
    EXPECT_TRUE(reader_.act(*control, "Press")) << "\"" << name << "\" cannot be pressed";
  }

  // One question that removes data, answered by keys: it opens on Cancel,
  // inside a dialog named by the question; Tab and Shift+Tab go round its
  // two buttons, each ringed while it holds the keys; Escape leaves it open;
  // Space on Cancel closes it.
  void answer_by_keys(const std::string& screen, const std::string& cancel,
                      const std::string& confirm) {
    SCOPED_TRACE(screen);
    const auto on_cancel = focused_named(cancel);
    ASSERT_TRUE(on_cancel.has_value()) << "the question does not open on \"" << cancel << "\"";
    const std::vector<Node> nodes = showing_nodes();
    keep("keys-" + screen, nodes);
    const auto dialog = std::find_if(nodes.begin(), nodes.end(), [](const Node& n) {
      return n.role == "dialog" && !n.name.empty();
    });
    ASSERT_NE(dialog, nodes.end()) << "no dialog named by its question";
    const auto cancel_node = std::find_if(
        nodes.begin(), nodes.end(), [&](const Node& n) { return n.focused && n.name == cancel; });
    ASSERT_NE(cancel_node, nodes.end());
    EXPECT_EQ(cancel_node->role, "push button");
    EXPECT_TRUE(within(nodes, *cancel_node, *dialog));
    const std::string question = dialog->name;
    const auto confirm_node = std::find_if(nodes.begin(), nodes.end(), [&](const Node& n) {
      return n.name == confirm && n.role == "push button";
    });
    ASSERT_NE(confirm_node, nodes.end());
    // The ring lies 3 px around the button that holds the keys: the line
    // just above it takes the ring's colour, the same line above the other
    // button keeps the panel's. The buttons are read where they are now (a
    // panel grows to its text as it opens).
    const auto colours = [&] {
      const std::vector<Node> now = showing_nodes();
      const Node* a = named(now, cancel, "push button");
      const Node* b = named(now, confirm, "push button");
      if (a == nullptr || b == nullptr) return std::pair<std::uint32_t, std::uint32_t>{0, 0};
      return std::pair{above(a->extents), above(b->extents)};
    };
    // Two equal looks in a row: the ring has faded in and the panel has come
    // to rest, so that the colours are the ring's and the panel's own.
    std::uint32_t ring = 0, plain = 0;
    std::pair<std::uint32_t, std::uint32_t> before{0, 0};
    EXPECT_TRUE(pelmo_testing::wait_until(
        [&] {
          const auto now = colours();
          const bool still = now == before;
          before = now;
          std::tie(ring, plain) = now;
          return still && ring != plain;
        },
        20s, 250ms))
        << "no focus ring shows on \"" << cancel << "\"";
    save_screen("keys-" + screen + "-cancel");

    tab();
    ASSERT_TRUE(focused_named(confirm).has_value()) << "Tab does not reach \"" << confirm << "\"";
    EXPECT_TRUE(pelmo_testing::wait_until(
        [&] {
          return colours() == std::pair{plain, ring};
        },
        20s))
        << "the focus ring does not move to \"" << confirm << "\"";
    save_screen("keys-" + screen + "-confirm");
    tab();
    ASSERT_TRUE(focused_named(cancel).has_value()) << "Tab leaves the dialog";
    tab("shift+Tab");
    ASSERT_TRUE(focused_named(confirm).has_value()) << "Shift+Tab leaves the dialog";
    tab("shift+Tab");
    ASSERT_TRUE(focused_named(cancel).has_value());
    key("Escape");
    // Escape leaves the question open (and the keys on Cancel).
    EXPECT_TRUE(focused_named(cancel).has_value());
    EXPECT_TRUE(shown({question}));
    key("space");
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return !shown({question}); }, 20s))
        << "Space on \"" << cancel << "\" does not close the question";
    // Gone whole, its leave played: the view under it takes presses again.
    EXPECT_TRUE(pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> now = reader_.snapshot(kApplication);
          return !now.empty() && std::none_of(now.begin(), now.end(),
                                              [](const Node& n) { return n.role == "dialog"; });
        },
        20s));
  }

  void save_screen(const std::string& name) {
    const pelmo_testing::screen::Picture shot = screen_.grab();
    QImage image(shot.width, shot.height, QImage::Format_ARGB32);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) image.setPixel(x, y, shot.at(x, y));
    }
    const fs::path shots = fs::path(PELMO_SCREENSHOT_DIR);
    fs::create_directories(shots);
    image.save(QString::fromStdString(
        (shots / ("reader-" + std::string(GetParam()) + "-" + name + ".png")).string()));
  }

  // Tab, up to `limit` times, until the focus lands on the slider `name`.
  std::optional<Node> tab_to_slider(const std::string& name, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      for (const Node& n : showing_nodes()) {
        if (n.focused && n.role == "slider" && n.name == name) return n;
      }
      tab();
    }
    return std::nullopt;
  }
  // The slider's value after `keys`, once it shows `wanted`.
  bool slider_reads(const std::string& name, double wanted) {
    return pelmo_testing::wait_until(
        [&] {
          const std::vector<Node> nodes = showing_nodes();
          const Node* n = named(nodes, name, "slider");
          return n != nullptr && n->value == wanted;
        },
        20s);
  }
  // Keys on the focused slider: each moves it as a drag would, and is stored.
  void slide_by_keys(const std::string& name, const std::function<std::string()>& stored) {
    const auto slider = tab_to_slider(name);
    ASSERT_TRUE(slider.has_value()) << "Tab does not reach the slider \"" << name << "\"";
    ASSERT_TRUE(slider->value.has_value());
    const double from = *slider->value;
    struct Step {
      const char* keys;
      double value;
    };
    const double up = std::min(100.0, from + 5);
    for (const Step step :
         {Step{"Right", up}, Step{"Prior", std::min(100.0, up + 10)}, Step{"Home", 0},
          Step{"Up", 5}, Step{"End", 100}, Step{"Next", 90}, Step{"Left", 85}}) {
      key(step.keys);
      EXPECT_TRUE(slider_reads(name, step.value))
          << step.keys << " does not move \"" << name << "\" to " << step.value;
    }
    EXPECT_TRUE(pelmo_testing::wait_until([&] { return stored() == "85"; }, 20s))
        << "stored: " << stored();
  }

  pelmo_testing::screen::XScreen screen_;
};

// The value of `key = ...` in a TOML file, as written.
std::string toml_value(const fs::path& file, const std::string& key) {
  std::istringstream in(pelmo_testing::read_file(file));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key + " = ")) return line.substr(key.size() + 3);
  }
  return {};
}

TEST_P(ReaderKeys, QuestionsPaletteLaunchAndSlidersByKeysAndPresses) {
  const launcher_catalogue::Catalogue tr(GetParam());
  const auto close_of = [&](const std::string& title) {
    std::string pattern = tr("Close %1", "OverlayHost");
    return pattern.replace(pattern.find("%1"), 2, title);
  };
  reader_.listen();
  const fs::path data = home_.data_home() / "pelmo";
  pelmo_testing::write_file(data / "config.toml",
                            "setup_completed = true\n\n[current_account]\ntype = \"Offline\"\n\n"
                            "[current_account.data]\nname = \"Steve\"\n"
                            "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n");
  instance::InstanceConfig survival;
  survival.name = "Survival";
  survival.runtime.minecraft = "1.20.1";
  ASSERT_TRUE(instance::create_instance(data / "instances", survival, "survival"));
  const fs::path dir = data / "instances" / "survival";
  // A background of its own, which the darkness slider dims.
  QImage background(64, 36, QImage::Format_RGB32);
  background.fill(QColor(40, 120, 200));
  ASSERT_TRUE(background.save(QString::fromStdString((dir / "background").string()), "PNG"));
  // The launch waits on the version list until the test is done with it.
  pelmo_testing::Gate held;
  pelmo_testing::FakeService services;
  services.inject("/mc/game/version_manifest_v2.json", {.hold = &held});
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
  const std::string settings_page = tr("Instance settings", "InstanceSettingsOverlay");
  // The instance's settings page, opened unless it is open.
  const auto open_settings = [&] {
    if (!shown({close_of(settings_page)})) press(tr("Instance settings", "InstanceHeader"));
    ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({close_of(settings_page)}); }, 30s));
  };
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return shown({"Survival"}); }, 60s));
  press("Survival");

  // The delete and the reset question.
  open_settings();
  press_in_tree(tr("Delete instance", "OptionRows"));
  answer_by_keys("delete", tr("取消", "DeleteInstanceDialog"),
                 tr("确认删除", "DeleteInstanceDialog"));
  open_settings();
  press_in_tree(tr("Reset instance", "OptionRows"));
  answer_by_keys("reset", tr("取消", "DeleteInstanceDialog"),
                 tr("Confirm reset", "DeleteInstanceDialog"));
  EXPECT_TRUE(fs::exists(dir / "instance.toml"));
  open_settings();

  // The darkness slider of the instance, by keys.
  slide_by_keys(tr("Background image darkness", "OptionRows"),
                [&] { return toml_value(dir / "instance.toml", "background_darkness"); });

  // A reset confirmed by keys: the notice that tells of it opens with the
  // keys on its OK, Space closes it, and the keys are on a control again.
  press_in_tree(tr("Reset instance", "OptionRows"));
  ASSERT_TRUE(focused_named(tr("取消", "DeleteInstanceDialog")).has_value());
  // Its buttons act once it has popped in.
  const std::string confirm_reset = tr("Confirm reset", "DeleteInstanceDialog");
  ASSERT_TRUE(pelmo_testing::wait_until(
      [&] {
        const std::vector<Node> now = showing_nodes();
        const Node* confirm = named(now, confirm_reset, "push button");
        return confirm != nullptr && confirm->enabled;
      },
      20s));
  tab();
  ASSERT_TRUE(focused_named(confirm_reset).has_value());
  key("space");
  const auto ok = focused_named(tr("OK", "DataNotice"));
  ASSERT_TRUE(ok.has_value()) << "the notice does not open with the keys on its OK";
  key("space");
  // Back on the control that had the keys as the question opened: the slider.
  const auto after = focused_when(
      [&](const Node& n) { return n.name == tr("Background image darkness", "OptionRows"); });
  EXPECT_TRUE(after.has_value()) << "the focus is on nothing once the notice has closed: " << [&] {
    std::string on;
    for (const Node& n : reader_.snapshot(kApplication))
      if (n.focused) on += "\"" + n.name + "\" " + where(n);
    return on;
  }();
  open_settings();
  press(close_of(settings_page));

  // The command palette: its rows are a list, the arrows move the keys from
  // row to row (a reader hears each, and its place among them), and what is
  // typed there goes on in the search field.
  press(tr("Search or type a command…", "Main"));
  const std::string first = tr("Launch instance", "PaletteEntryRow");
  const std::string second = tr("Create instance", "PaletteEntryRow");
  ASSERT_TRUE(find(first, [](const Node& n) { return n.role == "list item"; }).has_value());
  {
    const std::vector<Node> nodes = showing_nodes();
    keep("keys-palette", nodes);
    const Node* row = named(nodes, first, "list item");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->selected);
    ASSERT_GE(row->parent, 0);
    EXPECT_EQ(nodes[static_cast<std::size_t>(row->parent)].role, "list");
    EXPECT_TRUE(read_with(first, tr("Commands", "PaletteEntryRow"))(nodes).empty())
        << "the section's caption is not read with its first row";
  }
  const std::size_t heard = reader_.focus_count();
  key("Down");
  std::optional<Node> moved;
  ASSERT_TRUE(pelmo_testing::wait_until(
      [&] {
        for (Node& n : reader_.focus_moves(heard)) {
          if (n.name == second && n.role == "list item") moved = std::move(n);
        }
        return moved.has_value();
      },
      20s))
      << "no reader hears \"" << second << "\" as Down highlights it";
  {
    // Its place among the rows of its list, as a reader counts them.
    const std::vector<Node> all = reader_.snapshot(kApplication);
    const auto row =
        std::find_if(all.begin(), all.end(), [&](const Node& n) { return n.path == moved->path; });
    ASSERT_NE(row, all.end());
    ASSERT_GE(row->parent, 0);
    EXPECT_EQ(all[static_cast<std::size_t>(row->parent)].role, "list");
    int place = 0, count = 0;
    for (const Node& n : all) {
      if (n.parent != row->parent) continue;
      ++count;
      if (&n <= &*row) ++place;
    }
    EXPECT_EQ(place, 2) << "\"" << second << "\" reads as " << place << " of " << count;
    EXPECT_GE(count, 4);
    std::cout << "[ reader   ] palette: \"" << second << "\" " << place << " of " << count << "\n";
    EXPECT_TRUE(row->selected);
  }
  type("in");
  const auto field = focused_when([](const Node& n) { return is_input(n); });
  ASSERT_TRUE(field.has_value()) << "typing on a row does not go on in the search field";
  EXPECT_EQ(reader_.text(*field), "in");
  key("Escape");
  key("Escape");
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return !shown({second}); }, 20s));

  // "Cancel launch", pressed by a reader while the launch waits.
  press(tr("Launch", "InstanceHeader"));
  ASSERT_TRUE(find(tr("Cancel launch", "CancelLaunchButton"),
                   [](const Node& n) { return n.role == "push button" && n.acts("Press"); })
                  .has_value())
      << "\"Cancel launch\" is no button a reader can press";
  keep("keys-launch", showing_nodes());
  press(tr("Cancel launch", "CancelLaunchButton"));
  EXPECT_TRUE(pelmo_testing::wait_until(
      [&] {
        return shown({tr("Instance settings", "InstanceHeader")}) &&
               !shown({tr("Cancel launch", "CancelLaunchButton")});
      },
      30s))
      << "the launch goes on after \"Cancel launch\"";

  // The master volume, by keys.
  press(tr("Settings", "TitleBar"));
  press(tr("Audio", "SettingsView"));
  slide_by_keys(tr("Master volume", "OptionRows"),
                [&] { return toml_value(data / "config.toml", "main_volumn"); });

  held.release();
  run("wmctrl -c 'Pelmo Launcher'");
  EXPECT_EQ(launcher.wait(), 0) << pelmo_testing::read_file(home_.root() / "keys.err");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReaderKeys, ::testing::Values("en_US", "de_DE"));

}  // namespace
