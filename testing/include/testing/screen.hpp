#pragma once
// A program's window as its user meets it, read from outside the program: the
// accessibility tree that a screen reader reads on the session's
// accessibility bus, and the X server's pixels.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdbus {
class IConnection;
}
struct sd_bus;

namespace pelmo_testing::screen {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool inside(const Rect& outer) const {
    return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
  }
  int centre_x() const { return x + w / 2; }
  int centre_y() const { return y + h / 2; }
};

// One node of the tree.
struct Node {
  std::string bus;
  std::string path;
  std::string role;
  std::string name;
  std::string description;  // read after the name
  Rect extents;             // on the screen
  bool showing = false;
  bool enabled = false;
  bool checked = false;
  bool selected = false;
  bool expandable = false;
  bool expanded = false;
  bool focused = false;
  bool focusable = false;
  // A node with a value (a slider): where it stands, its range and its step.
  std::optional<double> value;
  double minimum = 0, maximum = 0, step = 0;
  std::vector<std::string> actions;     // "Press", "Toggle", "SetFocus", ...
  std::vector<std::string> interfaces;  // "org.a11y.atspi.Action", "org.a11y.atspi.Text", ...
  int parent = -1;                      // index into the same snapshot

  bool acts(const std::string& action) const;
  bool offers(const std::string& interface) const;  // the name after "org.a11y.atspi."
};

// The showing nodes of `all` (a snapshot), each with its nearest showing
// node above it as parent.
std::vector<Node> showing_only(std::vector<Node> all);

// The accessibility tree of the programs on the session bus.
class ScreenReader {
 public:
  // Turns the desktop's accessibility on, as a screen reader does: programs
  // that start from now on expose their trees.
  ScreenReader();
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Accessibility on or off for the programs that start from now on.
  void set_enabled(bool enabled);

  // The windows of the application called `application` and everything in
  // them, in the tree's order; empty while it has not registered or while its
  // tree changed under the walk.
  std::vector<Node> snapshot(const std::string& application);
  // The path of the node a pointer at this point of the screen would meet in `window`.
  std::optional<std::string> at_point(const Node& window, int x, int y);
  // Runs the node's action called `action`, as a reader does; false when the
  // node has none of that name or is gone.
  bool act(const Node& node, const std::string& action);
  // Sets the node's value, as a reader does; false when it has none or is gone.
  bool set_value(const Node& node, double value);
  // The text a node holds (a field's contents), as a reader reads it; empty
  // when it holds none or is gone.
  std::string text(const Node& node);

  // From now on hears each node that takes the focus, as a reader does: it
  // asks the desktop for the focus events. A program asks which events are
  // heard as it starts, so this comes before the program does.
  void listen();
  // The nodes that took the focus since `listen`, oldest first, as they
  // read now (a node that is gone since is left out); `from` skips the first ones.
  std::vector<Node> focus_moves(std::size_t from = 0);
  // How many focus moves were heard since `listen`.
  std::size_t focus_count();

 private:
  struct Listener;
  struct Close {
    void operator()(sd_bus* bus) const;
  };

  std::unique_ptr<sdbus::IConnection> session_;
  std::unique_ptr<sdbus::IConnection> a11y_;
  // The same bus for the reads of many nodes at once.
  std::unique_ptr<sd_bus, Close> tree_bus_;
  std::string a11y_address_;
  std::unique_ptr<Listener> listener_;
};

// The first node of role "frame" (the window), or nothing.
const Node* window_node(const std::vector<Node>& nodes);
// Whether the pointer at the centre of `nodes[index]` meets it or a part of it.
bool uncovered(ScreenReader& reader, const std::vector<Node>& nodes, int index);

// Pixels as the X server holds them, 0xAARRGGBB.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The X connection of $DISPLAY, kept for repeated grabs.
class XScreen {
 public:
  XScreen();
  ~XScreen();
  XScreen(const XScreen&) = delete;
  XScreen& operator=(const XScreen&) = delete;

  // The whole screen, or the window `window` (its own coordinates); empty on failure.
  Picture grab(std::uint32_t window = 0);
  // The top-level window that process `pid` shows, from the window manager's list.
  std::optional<std::uint32_t> window_of(pid_t pid);
  // Where the pointer stands on the screen; nothing on failure.
  std::optional<std::pair<int, int>> pointer();

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

// The xdotool command that puts the pointer at (`x`, `y`) and then does `then`
// ("click 1"). Where it stands there already, the command does not move it:
// xdotool's --sync waits for a move that never comes, for seconds each time
// (a wizard's Next button stands where the last one did).
std::string pointer_command(XScreen& screen, int x, int y, const std::string& then = {});

// Whether something is drawn in `area`: enough pixels stand apart from the
// area's most common colour, as the strokes of a text do from its ground.
bool drawn_in(const Picture& picture, const Rect& area);

}  // namespace pelmo_testing::screen
