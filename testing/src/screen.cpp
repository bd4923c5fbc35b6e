/*
 * Looks at a running program from outside: its accessibility tree over D-Bus, its windows and
 * pixels over X11. ScreenReader opens the accessibility bus through the session bus, makes single
 * calls through proxies and reads nodes in bulk with TreeRead on a raw sd-bus connection. A
 * snapshot is a flat vector where a parent stands before its children and is named by its index;
 * window_node, uncovered and showing_only work on that vector. Focus events arrive on a connection
 * with its own thread, so a mutex guards their list. XScreen keeps one X connection and gives
 * empty results when it failed.
 */
#include "testing/screen.hpp"

#include <systemd/sd-bus.h>
#include <xcb/xcb.h>

#include <sdbus-c++/sdbus-c++.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace pelmo_testing::screen {

namespace {

using namespace std::chrono_literals;
using Reference = sdbus::Struct<std::string, sdbus::ObjectPath>;

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kValue = "org.a11y.atspi.Value";
// GetExtents and GetAccessibleAtPoint are both asked with this coordinate type, so the centre of a
// node's extents can go to at_point without conversion.
constexpr std::uint32_t kScreenCoordinates = 0;
// State numbers are bit positions counted across the 32-bit words that GetState returns, not
// masks; bit() looks them up.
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

// Bit 25 is bit 25 of word 0, and bit 40 would be bit 8 of word 1. A state with too few words
// reads as unset instead of running past the vector.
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

// Reads nodes with many calls in flight at once. A node takes a dozen calls;
// one after the other, a look at a large window waits out each one's round
// trip through the bus, which on a loaded machine is many times the work
// behind it.
class TreeRead {
 public:
  // The bus is borrowed and must outlive the reader. With `deep` false only the added nodes are
  // read and their children are never asked for.
  TreeRead(sd_bus* bus, bool deep) : bus_(bus), deep_(deep) {}
  // A call still out when a read failed answers nowhere.
  ~TreeRead() {
    // Dropping the slot cancels a pending callback. Without this, a late answer handled by the
    // next TreeRead on the same bus would write through a pointer into this destroyed object.
    for (Call& call : calls_) sd_bus_slot_unref(call.slot);
  }
  // The queued calls hold `this`, so a copy would have its answers delivered to the original.
  TreeRead(const TreeRead&) = delete;
  TreeRead& operator=(const TreeRead&) = delete;

  // A node to read, below the node read as `parent` (-1: none).
  void add(const std::string& bus, const std::string& path, int parent) {
    const int index = static_cast<int>(entries_.size());
    entries_.push_back({Node{bus, path}, {}});
    entries_.back().node.parent = parent;
    // Children are linked in the order they are added, which is the order of the parent's reply,
    // so siblings keep their places however the later answers overtake each other.
    if (parent >= 0) entries_[static_cast<std::size_t>(parent)].children.push_back(index);
    for (const Kind kind : {Kind::Name, Kind::Description, Kind::Role, Kind::State,
                            Kind::Interfaces, Kind::Extents}) {
      ask(index, kind);
    }
    if (deep_) ask(index, Kind::Children);
  }

  // Every node added and, when deep, all below them, in the tree's order;
  // nothing when a call failed (a node went away while it was read).
  std::optional<std::vector<Node>> run() {
    // Each round sends again because an answer may have queued more calls: a node's children, its
    // actions or its value. The wait comes only when sd_bus_process reports nothing done, since
    // messages already read into the connection would not wake it.
    while (!failed_ && (in_flight_ > 0 || !waiting_.empty())) {
      send();
      const int processed = sd_bus_process(bus_, nullptr);
      if (processed < 0) failed_ = true;
      if (processed == 0 && sd_bus_wait(bus_, UINT64_MAX) < 0) failed_ = true;
    }
    if (failed_) return std::nullopt;
    std::vector<Node> out;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      // Only the roots start a walk; flatten reaches the other nodes through their parents' child
      // lists.
      if (entries_[i].node.parent < 0) flatten(static_cast<int>(i), -1, out);
    }
    return out;
  }

 private:
  // Each kind is one call for one node. A new kind needs its request in send(), its decoding in
  // take() and a place that asks for it.
  enum class Kind {
    Name,
    Description,
    Role,
    State,
    Interfaces,
    Actions,
    Value,
    Minimum,
    Maximum,
    Step,
    Extents,
    Children
  };
  // `node.parent` and `children` are indexes into entries_ while reading; flatten turns the parent
  // into a position in the result.
  struct Entry {
    Node node;
    std::vector<int> children;
  };
  struct Call {
    TreeRead* read;
    int index;
    Kind kind;
    sd_bus_slot* slot = nullptr;
  };
  // As many as the launcher's event loop takes in a round; far below the bus's limit.
  static constexpr int kInFlight = 256;

  // This only queues, so take() can ask for more from inside a callback without sending there; the
  // loop in run() does the sending.
  void ask(int index, Kind kind) { waiting_.push_back({this, index, kind, nullptr}); }

  void send() {
    while (!failed_ && in_flight_ < kInFlight && !waiting_.empty()) {
      // The call moves to calls_ before it is sent because its address goes to sd-bus as callback
      // data and as the place for its slot. A deque leaves its elements where they are when more
      // are pushed at the end; a vector would not.
      calls_.push_back(waiting_.front());
      waiting_.pop_front();
      Call* call = &calls_.back();
      const Node& n = entries_[static_cast<std::size_t>(call->index)].node;
      const auto property = [&](const char* interface, const char* name) {
        return sd_bus_call_method_async(bus_, &call->slot, n.bus.c_str(), n.path.c_str(),
                                        "org.freedesktop.DBus.Properties", "Get",
                                        &TreeRead::answered, call, "ss", interface, name);
      };
      const auto method = [&](const char* interface, const char* name) {
        return sd_bus_call_method_async(bus_, &call->slot, n.bus.c_str(), n.path.c_str(), interface,
                                        name, &TreeRead::answered, call, nullptr);
      };
      int sent = 0;
      switch (call->kind) {
        case Kind::Name:
          sent = property(kAccessible, "Name");
          break;
        case Kind::Description:
          sent = property(kAccessible, "Description");
          break;
        case Kind::Role:
          sent = method(kAccessible, "GetRoleName");
          break;
        case Kind::State:
          sent = method(kAccessible, "GetState");
          break;
        case Kind::Interfaces:
          sent = method(kAccessible, "GetInterfaces");
          break;
        case Kind::Actions:
          sent = method(kAction, "GetActions");
          break;
        case Kind::Value:
          sent = property(kValue, "CurrentValue");
          break;
        case Kind::Minimum:
          sent = property(kValue, "MinimumValue");
          break;
        case Kind::Maximum:
          sent = property(kValue, "MaximumValue");
          break;
        case Kind::Step:
          sent = property(kValue, "MinimumIncrement");
          break;
        case Kind::Children:
          sent = method(kAccessible, "GetChildren");
          break;
        case Kind::Extents:
          sent = sd_bus_call_method_async(bus_, &call->slot, n.bus.c_str(), n.path.c_str(),
                                          kComponent, "GetExtents", &TreeRead::answered, call, "u",
                                          kScreenCoordinates);
          break;
      }
      // A call that could not be sent gets no answer, so it must not be counted, or run() would
      // wait for it forever.
      if (sent < 0) {
        failed_ = true;
      } else {
        ++in_flight_;
      }
    }
  }

  // Runs inside sd_bus_process, on the thread that called run(), so the counters need no lock. The
  // count drops before anything else, for failed calls too. Failure is kept in failed_, and the
  // return value stays 0 so that sd-bus goes on as usual.
  static int answered(sd_bus_message* reply, void* data, sd_bus_error*) {
    auto* call = static_cast<Call*>(data);
    TreeRead& read = *call->read;
    --read.in_flight_;
    if (read.failed_) return 0;
    if (sd_bus_message_is_method_error(reply, nullptr) || read.take(*call, reply) < 0)
      read.failed_ = true;
    return 0;
  }

  // The pointer sd-bus hands out belongs to the message, which ends after the callback, so the
  // text is copied.
  static int text(sd_bus_message* reply, std::string& out) {
    const char* value = nullptr;
    const int r = sd_bus_message_read(reply, "s", &value);
    if (r >= 0 && value != nullptr) out = value;
    return r;
  }
  // A property's answer is a variant around the value. One of another type than expected gives a
  // negative result and so fails the whole read. The container is not left again because nothing
  // after it is read.
  static int variant(sd_bus_message* reply, std::string& out) {
    const int r = sd_bus_message_enter_container(reply, 'v', "s");
    return r < 0 ? r : text(reply, out);
  }
  static int variant(sd_bus_message* reply, double& out) {
    const int r = sd_bus_message_enter_container(reply, 'v', "d");
    return r < 0 ? r : sd_bus_message_read(reply, "d", &out);
  }

  int take(const Call& call, sd_bus_message* reply) {
    Node& n = entries_[static_cast<std::size_t>(call.index)].node;
    switch (call.kind) {
      case Kind::Name:
        return variant(reply, n.name);
      case Kind::Description:
        return variant(reply, n.description);
      case Kind::Role:
        return text(reply, n.role);
      case Kind::State: {
        const void* words = nullptr;
        std::size_t size = 0;
        const int r = sd_bus_message_read_array(reply, 'u', &words, &size);
        if (r < 0) return r;
        // The size is in bytes: 8 bytes make two words. The words are copied out because they too
        // belong to the message.
        std::vector<std::uint32_t> state(size / sizeof(std::uint32_t));
        if (size > 0) std::memcpy(state.data(), words, state.size() * sizeof(std::uint32_t));
        n.showing = bit(state, kStateShowing);
        n.enabled = bit(state, kStateEnabled);
        n.checked = bit(state, kStateChecked);
        n.selected = bit(state, kStateSelected);
        n.expandable = bit(state, kStateExpandable);
        n.expanded = bit(state, kStateExpanded);
        n.focused = bit(state, kStateFocused);
        n.focusable = bit(state, kStateFocusable);
        return 0;
      }
      case Kind::Interfaces: {
        char** names = nullptr;
        const int r = sd_bus_message_read_strv(reply, &names);
        if (r < 0) return r;
        // sd_bus_message_read_strv gives the caller both the strings and the array that holds
        // them, so each string is freed here and the array after the loop.
        for (char** name = names; name != nullptr && *name != nullptr; ++name) {
          n.interfaces.emplace_back(*name);
          std::free(*name);
        }
        std::free(names);
        // Actions and values are asked for only after the node has named the interface. A node
        // without it would answer with an error, and a single error discards the whole read.
        if (n.offers("Action")) ask(call.index, Kind::Actions);
        if (n.offers("Value")) {
          // Fills the optional before the Value answer comes, as that branch writes through
          // `*n.value`. It also tells a node with a value from one without.
          n.value = 0.0;
          for (const Kind kind : {Kind::Value, Kind::Minimum, Kind::Maximum, Kind::Step})
            ask(call.index, kind);
        }
        return 0;
      }
      case Kind::Actions: {
        int r = sd_bus_message_enter_container(reply, 'a', "(sss)");
        if (r < 0) return r;
        const char *name = nullptr, *description = nullptr, *keys = nullptr;
        // The read gives 1 for each element, 0 at the end of the array and a negative number on
        // error, so the last result serves as the return value.
        while ((r = sd_bus_message_read(reply, "(sss)", &name, &description, &keys)) > 0)
          n.actions.emplace_back(name);
        return r;
      }
      case Kind::Value:
        return variant(reply, *n.value);
      case Kind::Minimum:
        return variant(reply, n.minimum);
      case Kind::Maximum:
        return variant(reply, n.maximum);
      case Kind::Step:
        return variant(reply, n.step);
      case Kind::Extents: {
        std::int32_t x = 0, y = 0, w = 0, h = 0;
        const int r = sd_bus_message_read(reply, "(iiii)", &x, &y, &w, &h);
        n.extents = {x, y, w, h};
        return r;
      }
      case Kind::Children: {
        int r = sd_bus_message_enter_container(reply, 'a', "(so)");
        if (r < 0) return r;
        const char *bus = nullptr, *path = nullptr;
        std::vector<std::pair<std::string, std::string>> found;
        while ((r = sd_bus_message_read(reply, "(so)", &bus, &path)) > 0)
          found.emplace_back(bus, path);
        // add() grows entries_ while `n` above still refers into it; this holds because a deque
        // keeps references valid when elements are pushed at the end.
        for (const auto& [child_bus, child_path] : found) add(child_bus, child_path, call.index);
        return r;
      }
    }
    return 0;
  }

  // Depth first, so a parent comes before its children and a subtree stays together. Entries are
  // in reading order instead: if 0 has children 1 and 2, and 1 has child 3, the result is 0, 1, 3,
  // 2, and the node from entry 3 gets parent 1. A node is moved out here, so this can run only
  // once.
  void flatten(int index, int parent, std::vector<Node>& out) {
    Entry& entry = entries_[static_cast<std::size_t>(index)];
    const int at = static_cast<int>(out.size());
    out.push_back(std::move(entry.node));
    out.back().parent = parent;
    for (const int child : entry.children) flatten(child, at, out);
  }

  sd_bus* bus_;
  bool deep_;
  bool failed_ = false;
  int in_flight_ = 0;
  std::deque<Entry> entries_;
  std::deque<Call> waiting_;
  std::deque<Call> calls_;  // the calls sent: each answer points at its own
};

}  // namespace

bool Node::acts(const std::string& action) const {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

// Takes the short name: "Value" matches "org.a11y.atspi.Value". A full name would get the prefix
// twice and never match.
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
    // mkdtemp writes the chosen letters over the X's in this same string. On failure the empty
    // result tells the constructor to leave the environment alone.
    std::string made = "/tmp/pelmo-a11y-XXXXXX";
    if (::mkdtemp(made.data()) == nullptr) return std::string();
    // The exit handler can capture nothing, so it needs a static. This one is complete before the
    // handler is registered, and exit undoes things in reverse order, so the string still exists
    // when the handler runs.
    static const std::string removed_at_exit = made;
    std::atexit([] {
      // With an error code the removal does not throw; an exception leaving an exit handler would
      // end the process through std::terminate.
      std::error_code ec;
      std::filesystem::remove_all(removed_at_exit, ec);
    });
    return made;
  }();
  return folder;
}

}  // namespace

// The event loop thread appends to `focused` while the test's thread reads it, so both take
// `mutex`. The list only grows, which lets a caller use an earlier length as a bookmark.
struct ScreenReader::Listener {
  std::unique_ptr<sdbus::IConnection> bus;
  sdbus::Slot match;
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> focused;  // sender, path
};

ScreenReader::ScreenReader() {
  session_ = sdbus::createSessionBusConnection();
  // This must come before the first call to org.a11y.Bus. The session bus starts that service on
  // demand with the environment it holds at that moment, and a later change does not reach a
  // running process.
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
  // The accessibility bus is a bus of its own; the session bus only knows its address, which is
  // kept for the separate connection that listen() opens.
  a11y_ = sdbus::createSessionBusConnectionWithAddress(address);
  a11y_address_ = address;
  sd_bus* tree = nullptr;
  if (sd_bus_new(&tree) >= 0) {
    // Owned before it is set up, so the throw below still releases it. The address and the client
    // mode have to be set before sd_bus_start, which begins the connection.
    tree_bus_.reset(tree);
    if (sd_bus_set_address(tree, address.c_str()) < 0 || sd_bus_set_bus_client(tree, 1) < 0 ||
        sd_bus_start(tree) < 0) {
      throw std::runtime_error("the accessibility bus at " + address + " cannot be read");
    }
  }
}

ScreenReader::~ScreenReader() = default;

void ScreenReader::Close::operator()(sd_bus* bus) const {
  sd_bus_flush_close_unref(bus);
}

// Focus changes are recorded from this call on; a second call does nothing. The match and the
// event loop are in place before the registry is told, so that events sent in response find a
// listener.
void ScreenReader::listen() {
  if (listener_) return;
  auto listener = std::make_unique<Listener>();
  listener->bus = sdbus::createSessionBusConnectionWithAddress(a11y_address_);
  // The callback holds a plain pointer because `listener` is moved into the member at the end; the
  // Listener itself stays at its address.
  Listener* heard = listener.get();
  listener->match = listener->bus->addMatch(
      "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged'",
      [heard](sdbus::Message& message) {
        std::string detail;
        std::int32_t on = 0, other = 0;
        message >> detail >> on >> other;
        // A change of focus sends one event for the node that loses it (0) and one for the node
        // that gains it (1). Only the gain is kept.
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
  // Set last: if registering throws, listener_ stays empty and a later call starts from the
  // beginning.
  listener_ = std::move(listener);
}

// Take this number before an action and pass it to focus_moves afterwards to get only the moves in
// between. It is 0 when listen() was not called.
std::size_t ScreenReader::focus_count() {
  if (!listener_) return 0;
  std::lock_guard lock(listener_->mutex);
  return listener_->focused.size();
}

std::vector<Node> ScreenReader::focus_moves(std::size_t from) {
  // The list is copied under the lock and the nodes are read without it, so the event thread is
  // not held up by bus calls.
  std::vector<std::pair<std::string, std::string>> heard;
  if (listener_) {
    std::lock_guard lock(listener_->mutex);
    heard = listener_->focused;
  }
  std::vector<Node> out;
  // Each node gets its own reader, since one failed call empties a whole read and would take the
  // other nodes with it. The nodes show their state now, not at the time of the event, and each
  // has parent -1. A `from` past the end gives nothing.
  for (std::size_t i = from; i < heard.size(); ++i) {
    // One that is gone since it took the focus reads as nothing.
    TreeRead read(tree_bus_.get(), false);
    read.add(heard[i].first, heard[i].second, -1);
    if (auto nodes = read.run()) {
      for (Node& node : *nodes) out.push_back(std::move(node));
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

// Returns the windows of each application with exactly this name and all nodes below them. The
// application node itself is left out, so its children are the roots. Empty means either no such
// application or a tree that changed during the read; a caller that waits for something simply
// looks again.
std::vector<Node> ScreenReader::snapshot(const std::string& application) {
  std::vector<Node> nodes;
  try {
    auto registry =
        sdbus::createProxy(*a11y_, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root");
    for (const auto& app_ref : children(*registry)) {
      auto app = sdbus::createProxy(*a11y_, std::get<0>(app_ref), std::get<1>(app_ref));
      if (name_of(*app) != application) continue;
      TreeRead read(tree_bus_.get(), true);
      for (const auto& child : children(*app)) read.add(std::get<0>(child), std::get<1>(child), -1);
      // Empty when a node went away while it was read: the next look sees the new tree.
      std::optional<std::vector<Node>> windows = read.run();
      if (!windows) return {};
      // Parents count within one application's read. If the first gave 10 nodes, a node of the
      // second with parent 0 gets parent 10; roots keep -1.
      const int offset = static_cast<int>(nodes.size());
      for (Node& node : *windows) {
        if (node.parent >= 0) node.parent += offset;
        nodes.push_back(std::move(node));
      }
    }
  } catch (const sdbus::Error&) {
    // A node went away while it was read: the next look sees the new tree.
    nodes.clear();
  }
  return nodes;
}

// Gives the object path of the accessible that the window reports at this screen point. The bus
// name of the answer is dropped, so callers compare paths only.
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
    // DoAction takes a position, not a name. The list is asked for again instead of using
    // `node.actions`, because the position must fit the node as it is now, not as it was in the
    // snapshot.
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

// True means the program accepted the call without an error. Whether it kept, rounded or clamped
// the value shows only in a new snapshot.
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

// The range 0 to -1 asks for the text from its start to its end. An empty result can also mean
// that the node is gone or has no text interface.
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

// The pointer leads into `nodes` and is valid only while that vector is neither changed nor
// destroyed.
const Node* window_node(const std::vector<Node>& nodes) {
  const auto found =
      std::find_if(nodes.begin(), nodes.end(), [](const Node& n) { return n.role == "frame"; });
  return found == nodes.end() ? nullptr : &*found;
}

// Tests one point, the centre of the node's box. `index` must be a valid position in `nodes`.
bool uncovered(ScreenReader& reader, const std::vector<Node>& nodes, int index) {
  const Node* window = window_node(nodes);
  if (window == nullptr) return false;
  const Rect& box = nodes[static_cast<std::size_t>(index)].extents;
  const auto hit = reader.at_point(*window, box.centre_x(), box.centre_y());
  if (!hit) return false;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].path != *hit) continue;
    // A hit on something inside the node counts too: for a button at 4 with a label at 5, a hit on
    // 5 climbs to 4 and gives true. A hit on an ancestor or on another branch never reaches
    // `index`.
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
  // A failed connection is still an object that must be disconnected, so it is kept. The other
  // methods test it again and give empty results.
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

// Window 0 means the whole screen. A failure gives a picture of size 0, which drawn_in treats as
// nothing drawn. The server refuses a window that is not viewable or lies partly off the screen,
// and that too arrives here as a missing reply.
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
  // Makes sure of four bytes for each pixel before the copy; an image in a smaller format leaves
  // the picture empty instead of reading past the reply.
  if (bytes >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(picture.pixels.data(), xcb_get_image_data(reply), picture.pixels.size() * 4);
    // At depth 24 the top byte carries no colour. Setting it makes equal colours equal numbers,
    // which comparing and counting pixels need.
    for (auto& p : picture.pixels) p |= 0xff000000u;
  }
  std::free(reply);
  return picture;
}

// Asks the window manager's client list for the first window whose _NET_WM_PID is this process.
// Nothing comes back when the window is not listed yet or does not state its process.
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
  // The length is in bytes and a window id takes four, so 12 bytes are three windows. The request
  // above limits the list to 1024 of them.
  const int count = xcb_get_property_value_length(clients) / 4;
  for (int i = 0; i < count && !found; ++i) {
    xcb_get_property_reply_t* owner = xcb_get_property_reply(
        x_->c, xcb_get_property(x_->c, 0, windows[i], wm_pid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    // A window without the property gives a reply of length 0, so the length is tested before the
    // value is read.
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

std::optional<std::pair<int, int>> XScreen::pointer() {
  if (xcb_connection_has_error(x_->c) != 0) return std::nullopt;
  xcb_query_pointer_reply_t* at =
      xcb_query_pointer_reply(x_->c, xcb_query_pointer(x_->c, x_->root), nullptr);
  if (at == nullptr) return std::nullopt;
  const std::pair<int, int> where{at->root_x, at->root_y};
  std::free(at);
  return where;
}

// Builds the command without running it. With `then` as "click 1" and the pointer elsewhere it is
// "xdotool mousemove --sync 40 60 click 1"; with the pointer already at 40, 60 it is "xdotool
// click 1". "true" stands in when there is nothing to do, so the result is always a command. An
// unknown pointer position counts as elsewhere.
std::string pointer_command(XScreen& screen, int x, int y, const std::string& then) {
  if (screen.pointer() == std::pair{x, y}) return then.empty() ? "true" : "xdotool " + then;
  return "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) +
         (then.empty() ? "" : " " + then);
}

// Takes the commonest colour as the background and asks whether enough pixels stand out from it,
// so the caller need not know any colours.
bool drawn_in(const Picture& picture, const Rect& area) {
  const int left = std::max(0, area.x), top = std::max(0, area.y);
  const int right = std::min(picture.width, area.x + area.w);
  const int bottom = std::min(picture.height, area.y + area.h);
  // An area that is empty or outside the picture ends here; past this point `counts` has at least
  // one colour, which the dereference of max_element relies on.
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
    // The distance is the largest difference in one channel. Against a background of 255, a
    // channel at 215 is 40 away and does not count, but 214 does. Pixels of different colours add
    // up, so the shades at the edges of letters help to reach 12.
    if (distance > 40) apart += count;
  }
  return apart >= 12;
}

// Drops the hidden nodes and hangs each kept node below its nearest kept ancestor. Parents must
// stand before their children, as in a snapshot, because a parent's new place has to be known
// first.
std::vector<Node> showing_only(std::vector<Node> all) {
  std::vector<int> kept(all.size(), -1);
  std::vector<Node> out;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!all[i].showing) continue;
    // With 0 showing, 1 hidden below 0 and 2 showing below 1, `kept` becomes 0, -1, 1, and node 2
    // moves to position 1 with parent 0. With no kept ancestor, the node becomes a root.
    int up = all[i].parent;
    while (up >= 0 && kept[static_cast<std::size_t>(up)] < 0)
      up = all[static_cast<std::size_t>(up)].parent;
    kept[i] = static_cast<int>(out.size());
    out.push_back(std::move(all[i]));
    out.back().parent = up < 0 ? -1 : kept[static_cast<std::size_t>(up)];
  }
  return out;
}

}  // namespace pelmo_testing::screen
