#include "testing/screen.hpp"

#include <xcb/xcb.h>

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace pelmo_testing::screen {

namespace {

using namespace std::chrono_literals;
using Reference = sdbus::Struct<std::string, sdbus::ObjectPath>;

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kValue = "org.a11y.atspi.Value";
constexpr std::uint32_t kScreenCoordinates = 0;
constexpr std::uint32_t kStateChecked = 4;
constexpr std::uint32_t kStateEnabled = 8;
constexpr std::uint32_t kStateExpandable = 9;
constexpr std::uint32_t kStateExpanded = 10;
constexpr std::uint32_t kStateFocusable = 11;
constexpr std::uint32_t kStateFocused = 12;
constexpr std::uint32_t kStateSelected = 23;
constexpr std::uint32_t kStateShowing = 25;

std::vector<Reference> children(sdbus::IProxy& node) {
  std::vector<Reference> out;
  node.callMethod("GetChildren").onInterface(kAccessible).withTimeout(5s).storeResultsTo(out);
  return out;
}

std::string name_of(sdbus::IProxy& node) {
  return node.getProperty("Name").onInterface(kAccessible).get<std::string>();
}

bool bit(const std::vector<std::uint32_t>& state, std::uint32_t which) {
  return state.size() > which / 32 && (state[which / 32] >> (which % 32) & 1u) != 0;
}

// The names of the node's actions, in the node's order.
std::vector<std::string> action_names(sdbus::IProxy& node) {
  std::vector<sdbus::Struct<std::string, std::string, std::string>> actions;
  node.callMethod("GetActions").onInterface(kAction).withTimeout(5s).storeResultsTo(actions);
  std::vector<std::string> names;
  for (const auto& action : actions) names.push_back(std::get<0>(action));
  return names;
}

}  // namespace

bool Node::acts(const std::string& action) const {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

bool Node::offers(const std::string& interface) const {
  return std::find(interfaces.begin(), interfaces.end(), "org.a11y.atspi." + interface) !=
         interfaces.end();
}

namespace {

// The accessibility bus puts its socket in $XDG_RUNTIME_DIR, else in the real
// home's cache, where another run's bus (or the socket a killed one left)
// takes the name: it gets a folder of this process's own. The session bus
// starts that bus once and keeps it for the later readers of the process, so
// the folder stays until the process ends (outside any test's temporary
// folder, which goes with its test).
const std::string& accessibility_runtime_dir() {
  static const std::string folder = [] {
    std::string made = "/tmp/pelmo-a11y-XXXXXX";
    if (::mkdtemp(made.data()) == nullptr) return std::string();
    static const std::string removed_at_exit = made;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removed_at_exit, ec);
    });
    return made;
  }();
  return folder;
}

}  // namespace

struct ScreenReader::Listener {
  std::unique_ptr<sdbus::IConnection> bus;
  sdbus::Slot match;
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> focused;  // sender, path
};

ScreenReader::ScreenReader() {
  session_ = sdbus::createSessionBusConnection();
  if (const std::string& folder = accessibility_runtime_dir(); !folder.empty()) {
    const std::map<std::string, std::string> environment{{"XDG_RUNTIME_DIR", folder}};
    sdbus::createProxy(*session_, "org.freedesktop.DBus", "/org/freedesktop/DBus")
        ->callMethod("UpdateActivationEnvironment")
        .onInterface("org.freedesktop.DBus")
        .withArguments(environment);
  }
  auto bus = sdbus::createProxy(*session_, "org.a11y.Bus", "/org/a11y/bus");
  bus->setProperty("IsEnabled").onInterface("org.a11y.Status").toValue(true);
  std::string address;
  bus->callMethod("GetAddress").onInterface("org.a11y.Bus").storeResultsTo(address);
  a11y_ = sdbus::createSessionBusConnectionWithAddress(address);
  a11y_address_ = address;
}

ScreenReader::~ScreenReader() = default;

void ScreenReader::listen() {
  if (listener_) return;
  auto listener = std::make_unique<Listener>();
  listener->bus = sdbus::createSessionBusConnectionWithAddress(a11y_address_);
  Listener* heard = listener.get();
  listener->match = listener->bus->addMatch(
      "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged'",
      [heard](sdbus::Message& message) {
        std::string detail;
        std::int32_t on = 0, other = 0;
        message >> detail >> on >> other;
        if (detail != "focused" || on != 1) return;
        std::lock_guard lock(heard->mutex);
        heard->focused.emplace_back(message.getSender(), message.getPath());
      });
  listener->bus->enterEventLoopAsync();
  // The registry tells the programs which events someone listens to.
  auto registry = sdbus::createProxy(*a11y_, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry");
  for (const char* event : {"focus:", "object:state-changed:focused"}) {
    try {
      registry->callMethod("RegisterEvent")
          .onInterface("org.a11y.atspi.Registry")
          .withTimeout(5s)
          .withArguments(std::string(event), std::vector<std::string>{}, std::string());
    } catch (const sdbus::Error&) {
      // An older registry takes the event alone.
      registry->callMethod("RegisterEvent")
          .onInterface("org.a11y.atspi.Registry")
          .withTimeout(5s)
          .withArguments(std::string(event));
    }
  }
  listener_ = std::move(listener);
}

std::size_t ScreenReader::focus_count() {
  if (!listener_) return 0;
  std::lock_guard lock(listener_->mutex);
  return listener_->focused.size();
}

std::vector<Node> ScreenReader::focus_moves(std::size_t from) {
  std::vector<std::pair<std::string, std::string>> heard;
  if (listener_) {
    std::lock_guard lock(listener_->mutex);
    heard = listener_->focused;
  }
  std::vector<Node> out;
  for (std::size_t i = from; i < heard.size(); ++i) {
    try {
      walk(heard[i].first, heard[i].second, -1, out, false);
    } catch (const sdbus::Error&) {
      // Gone since it took the focus.
    }
  }
  return out;
}

void ScreenReader::set_enabled(bool enabled) {
  sdbus::createProxy(*session_, "org.a11y.Bus", "/org/a11y/bus")
      ->setProperty("IsEnabled")
      .onInterface("org.a11y.Status")
      .toValue(enabled);
}

std::vector<Node> ScreenReader::snapshot(const std::string& application) {
  std::vector<Node> nodes;
  try {
    auto registry =
        sdbus::createProxy(*a11y_, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root");
    for (const auto& app_ref : children(*registry)) {
      auto app = sdbus::createProxy(*a11y_, std::get<0>(app_ref), std::get<1>(app_ref));
      if (name_of(*app) != application) continue;
      for (const auto& child : children(*app)) {
        walk(std::get<0>(child), std::get<1>(child), -1, nodes);
      }
    }
  } catch (const sdbus::Error&) {
    // A node went away while it was read: the next look sees the new tree.
    nodes.clear();
  }
  return nodes;
}

void ScreenReader::walk(const std::string& bus, const std::string& path, int parent,
                        std::vector<Node>& out, bool deep) {
  auto node = sdbus::createProxy(*a11y_, bus, path);
  Node n{bus, path};
  n.parent = parent;
  n.name = name_of(*node);
  n.description = node->getProperty("Description").onInterface(kAccessible).get<std::string>();
  node->callMethod("GetRoleName").onInterface(kAccessible).withTimeout(5s).storeResultsTo(n.role);
  std::vector<std::uint32_t> state;
  node->callMethod("GetState").onInterface(kAccessible).withTimeout(5s).storeResultsTo(state);
  n.showing = bit(state, kStateShowing);
  n.enabled = bit(state, kStateEnabled);
  n.checked = bit(state, kStateChecked);
  n.selected = bit(state, kStateSelected);
  n.expandable = bit(state, kStateExpandable);
  n.expanded = bit(state, kStateExpanded);
  n.focused = bit(state, kStateFocused);
  n.focusable = bit(state, kStateFocusable);
  node->callMethod("GetInterfaces")
      .onInterface(kAccessible)
      .withTimeout(5s)
      .storeResultsTo(n.interfaces);
  if (n.offers("Action")) n.actions = action_names(*node);
  if (n.offers("Value")) {
    n.value = node->getProperty("CurrentValue").onInterface(kValue).get<double>();
    n.minimum = node->getProperty("MinimumValue").onInterface(kValue).get<double>();
    n.maximum = node->getProperty("MaximumValue").onInterface(kValue).get<double>();
    n.step = node->getProperty("MinimumIncrement").onInterface(kValue).get<double>();
  }
  sdbus::Struct<std::int32_t, std::int32_t, std::int32_t, std::int32_t> box;
  node->callMethod("GetExtents")
      .onInterface(kComponent)
      .withTimeout(5s)
      .withArguments(kScreenCoordinates)
      .storeResultsTo(box);
  n.extents = {std::get<0>(box), std::get<1>(box), std::get<2>(box), std::get<3>(box)};
  const int index = static_cast<int>(out.size());
  out.push_back(std::move(n));
  if (!deep) return;
  for (const auto& child : children(*node)) {
    walk(std::get<0>(child), std::get<1>(child), index, out);
  }
}

std::optional<std::string> ScreenReader::at_point(const Node& window, int x, int y) {
  try {
    Reference hit;
    sdbus::createProxy(*a11y_, window.bus, window.path)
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

bool ScreenReader::act(const Node& node, const std::string& action) {
  try {
    auto proxy = sdbus::createProxy(*a11y_, node.bus, node.path);
    const std::vector<std::string> names = action_names(*proxy);
    const auto found = std::find(names.begin(), names.end(), action);
    if (found == names.end()) return false;
    bool done = false;
    proxy->callMethod("DoAction")
        .onInterface(kAction)
        .withTimeout(5s)
        .withArguments(static_cast<std::int32_t>(found - names.begin()))
        .storeResultsTo(done);
    return done;
  } catch (const sdbus::Error&) {
    return false;
  }
}

bool ScreenReader::set_value(const Node& node, double value) {
  try {
    sdbus::createProxy(*a11y_, node.bus, node.path)
        ->setProperty("CurrentValue")
        .onInterface(kValue)
        .toValue(value);
    return true;
  } catch (const sdbus::Error&) {
    return false;
  }
}

std::string ScreenReader::text(const Node& node) {
  try {
    std::string out;
    sdbus::createProxy(*a11y_, node.bus, node.path)
        ->callMethod("GetText")
        .onInterface("org.a11y.atspi.Text")
        .withTimeout(5s)
        .withArguments(std::int32_t{0}, std::int32_t{-1})
        .storeResultsTo(out);
    return out;
  } catch (const sdbus::Error&) {
    return {};
  }
}

const Node* window_node(const std::vector<Node>& nodes) {
  const auto found =
      std::find_if(nodes.begin(), nodes.end(), [](const Node& n) { return n.role == "frame"; });
  return found == nodes.end() ? nullptr : &*found;
}

bool uncovered(ScreenReader& reader, const std::vector<Node>& nodes, int index) {
  const Node* window = window_node(nodes);
  if (window == nullptr) return false;
  const Rect& box = nodes[static_cast<std::size_t>(index)].extents;
  const auto hit = reader.at_point(*window, box.centre_x(), box.centre_y());
  if (!hit) return false;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].path != *hit) continue;
    for (int at = static_cast<int>(i); at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
      if (at == index) return true;
    }
  }
  return false;
}

struct XScreen::Connection {
  xcb_connection_t* c = nullptr;
  xcb_window_t root = 0;
  int width = 0, height = 0;
  bool depth24 = false;
};

XScreen::XScreen() : x_(std::make_unique<Connection>()) {
  int number = 0;
  x_->c = xcb_connect(nullptr, &number);
  if (xcb_connection_has_error(x_->c) != 0) return;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x_->c));
  for (int i = 0; i < number; ++i) xcb_screen_next(&screens);
  x_->root = screens.data->root;
  x_->width = screens.data->width_in_pixels;
  x_->height = screens.data->height_in_pixels;
  x_->depth24 = screens.data->root_depth == 24;
}

XScreen::~XScreen() {
  if (x_->c != nullptr) xcb_disconnect(x_->c);
}

Picture XScreen::grab(std::uint32_t window) {
  Picture picture;
  if (xcb_connection_has_error(x_->c) != 0 || !x_->depth24) return picture;
  int width = x_->width, height = x_->height;
  const xcb_window_t target = window == 0 ? x_->root : window;
  if (window != 0) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(x_->c, xcb_get_geometry(x_->c, target), nullptr);
    if (geometry == nullptr) return picture;
    width = geometry->width;
    height = geometry->height;
    std::free(geometry);
  }
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      x_->c,
      xcb_get_image(x_->c, XCB_IMAGE_FORMAT_Z_PIXMAP, target, 0, 0, static_cast<uint16_t>(width),
                    static_cast<uint16_t>(height), ~0u),
      nullptr);
  if (reply == nullptr) return picture;
  const auto bytes = static_cast<std::size_t>(xcb_get_image_data_length(reply));
  if (bytes >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(picture.pixels.data(), xcb_get_image_data(reply), picture.pixels.size() * 4);
    for (auto& p : picture.pixels) p |= 0xff000000u;
  }
  std::free(reply);
  return picture;
}

std::optional<std::uint32_t> XScreen::window_of(pid_t pid) {
  if (xcb_connection_has_error(x_->c) != 0) return std::nullopt;
  const auto atom = [this](const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        x_->c, xcb_intern_atom(x_->c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  };
  const xcb_atom_t list = atom("_NET_CLIENT_LIST"), wm_pid = atom("_NET_WM_PID");
  xcb_get_property_reply_t* clients = xcb_get_property_reply(
      x_->c, xcb_get_property(x_->c, 0, x_->root, list, XCB_ATOM_WINDOW, 0, 1024), nullptr);
  if (clients == nullptr) return std::nullopt;
  std::optional<std::uint32_t> found;
  const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(clients));
  const int count = xcb_get_property_value_length(clients) / 4;
  for (int i = 0; i < count && !found; ++i) {
    xcb_get_property_reply_t* owner = xcb_get_property_reply(
        x_->c, xcb_get_property(x_->c, 0, windows[i], wm_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (owner != nullptr && xcb_get_property_value_length(owner) == 4 &&
        *static_cast<const std::uint32_t*>(xcb_get_property_value(owner)) ==
            static_cast<std::uint32_t>(pid)) {
      found = windows[i];
    }
    std::free(owner);
  }
  std::free(clients);
  return found;
}

bool drawn_in(const Picture& picture, const Rect& area) {
  const int left = std::max(0, area.x), top = std::max(0, area.y);
  const int right = std::min(picture.width, area.x + area.w);
  const int bottom = std::min(picture.height, area.y + area.h);
  if (left >= right || top >= bottom) return false;
  std::map<std::uint32_t, int> counts;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) ++counts[picture.at(x, y)];
  }
  const std::uint32_t ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  const auto channel = [](std::uint32_t c, int shift) {
    return static_cast<int>(c >> shift & 0xff);
  };
  int apart = 0;
  for (const auto& [colour, count] : counts) {
    int distance = 0;
    for (int shift : {0, 8, 16}) {
      distance = std::max(distance, std::abs(channel(colour, shift) - channel(ground, shift)));
    }
    if (distance > 40) apart += count;
  }
  return apart >= 12;
}

}  // namespace pelmo_testing::screen
