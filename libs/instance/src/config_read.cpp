// Reading `instance.toml`: strict types and ranges, unknown keys skipped.

#include <toml++/toml.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "instance/config.hpp"

namespace instance {
namespace {

// Thrown inside the reader only; parse_config turns it into the error text.
struct ReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn, it lets a reader that returns a value end in a call to it, and lets code after a
// failed check rely on that check.
[[noreturn]] void fail(std::string message) {
  throw ReadError(std::move(message));
}

// Keys of the root stay bare: "" and "name" give "name", while "runtime" and "minecraft" give
// "runtime.minecraft".
std::string join(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

std::string quoted(std::string_view name) {
  return "`" + std::string(name) + "`";
}

// The members of one record, given as a table or (where allowed) by position as an array.
class Fields {
 public:
  // After construction exactly one of table_ and array_ is set, since any other shape throws. Both
  // point into the parsed tree, which must outlive this object.
  Fields(const toml::node& node, std::string where, std::size_t count, bool positional_allowed)
      : where_(std::move(where)) {
    if (auto* table = node.as_table()) {
      table_ = table;
    } else if (auto* array = node.as_array(); array && positional_allowed) {
      // Positions carry no names, so a shorter array can't say which member it leaves out. A
      // runtime of two elements fails with "`runtime` has 2 elements, expected 3".
      if (array->size() != count) {
        fail(quoted(where_) + " has " + std::to_string(array->size()) + " elements, expected " +
             std::to_string(count));
      }
      array_ = array;
    } else {
      fail(quoted(where_) + " must be a table");
    }
  }

  const toml::node* get(std::size_t index, std::string_view key) const {
    // A table is searched by key alone and an array by index alone, so callers must pass a
    // matching pair. Null means an absent key; in an array the size check has already put the
    // index in range.
    return table_ ? table_->get(key) : array_->get(index);
  }

  const toml::node& required(std::size_t index, std::string_view key) const {
    const toml::node* node = get(index, key);
    if (!node) fail("missing key " + quoted(path(key)));
    return *node;
  }

  std::string path(std::string_view key) const { return join(where_, key); }

 private:
  std::string where_;
  const toml::table* table_ = nullptr;
  const toml::array* array_ = nullptr;
};

std::string read_text(const toml::node& node, const std::string& name) {
  if (auto* s = node.as_string()) return s->get();
  fail(quoted(name) + " must be a string");
}

bool read_bool(const toml::node& node, const std::string& name) {
  if (auto* b = node.as_boolean()) return b->get();
  fail(quoted(name) + " must be a boolean");
}

// The sign is tested before the cast: -1 would turn into the largest 64-bit value and pass the
// range check when T is 64 bits wide. For an 8-bit T, 255 is accepted and 256 is refused, not
// wrapped to 0.
template <typename T>
T read_unsigned(const toml::node& node, const std::string& name) {
  const auto* i = node.as_integer();
  const auto max = static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  if (!i || i->get() < 0 || static_cast<std::uint64_t>(i->get()) > max) {
    fail(quoted(name) + " must be an integer from 0 to " + std::to_string(max));
  }
  return static_cast<T>(i->get());
}

// Both accepted forms end in the same exact name lookup, and whatever matches neither leaves type
// empty and gets the one error below.
ModLoaderType read_loader(const toml::node& node, const std::string& name) {
  std::optional<ModLoaderType> type;
  if (auto* s = node.as_string()) {
    type = mod_loader_from_text(s->get());
  } else if (auto* table = node.as_table(); table && table->size() == 1) {
    // The one-key form {Name = {}} or {Name = []} of older writers.
    for (auto&& [key, value] : *table) {
      // The name counts only when nothing is attached to it: {Forge = {}} gives Forge, {Forge = {a
      // = 1}} is refused.
      const bool empty_value = (value.is_table() && value.as_table()->empty()) ||
                               (value.is_array() && value.as_array()->empty());
      if (empty_value) type = mod_loader_from_text(key.str());
    }
  }
  if (!type) fail(quoted(name) + " must be one of Fabric, Quilt, Forge, Neoforge");
  return *type;
}

GcType read_gc(const toml::node& node, const std::string& name) {
  // A value that is not a string fails inside read_text; a string that names no collector fails on
  // the next line, with the list of names.
  auto type = gc_from_text(read_text(node, name));
  if (!type) fail(quoted(name) + " must be one of Serial, Parallel, G1, Z");
  return *type;
}

std::vector<std::string> read_texts(const toml::node& node, const std::string& name) {
  const auto* array = node.as_array();
  if (!array) fail(quoted(name) + " must be an array of strings");
  std::vector<std::string> texts;
  // Elements are reported under the list's own name, so a number in group gives "`group` must be a
  // string". An empty array gives an empty list, which stays distinct from an absent key.
  for (const auto& element : *array) texts.push_back(read_text(element, name));
  return texts;
}

Server read_server(const toml::node& node, const std::string& where) {
  // Only the table form is allowed here, so the count and the indices have no effect. The port may
  // be missing, which leaves it unset.
  Fields f(node, where, 2, false);
  Server server{read_text(f.required(0, "ip"), f.path("ip")), std::nullopt};
  if (auto* port = f.get(1, "port"))
    server.port = read_unsigned<std::uint16_t>(*port, f.path("port"));
  return server;
}

// Reads an optional member with the given reader when it is present.
template <typename T, typename ReadFn>
void optional_field(const Fields& f, std::size_t index, std::string_view key, std::optional<T>& out,
                    ReadFn read) {
  // An absent key leaves the member unset, but a present value of the wrong type throws and is not
  // taken as absent. In the array form each position is filled, so each member is read.
  if (const toml::node* node = f.get(index, key)) out = read(*node, f.path(key));
}

InstanceRuntime read_runtime(const toml::node& node) {
  // The indices are the array positions: ["1.20.1", "Fabric", "0.15.0"] reads the same as a table
  // with those three keys.
  Fields f(node, "runtime", 3, true);
  InstanceRuntime runtime;
  runtime.minecraft = read_text(f.required(0, "minecraft"), f.path("minecraft"));
  optional_field(f, 1, "mod_loader_type", runtime.mod_loader_type, read_loader);
  optional_field(f, 2, "mod_loader_version", runtime.mod_loader_version, read_text);
  return runtime;
}

InstanceLaunchConfig read_launch_config(const toml::node& node) {
  // 21 is the number of members read below, at indices 0 to 20. A new member must raise it and
  // take its own index, or arrays are refused or read into the wrong members.
  Fields f(node, "launch_config", 21, true);
  InstanceLaunchConfig c;
  // Required as soon as launch_config is present, although launch_config itself may be left out of
  // the file.
  c.enable_instance_specific_settings =
      read_bool(f.required(0, "enable_instance_specific_settings"),
                f.path("enable_instance_specific_settings"));
  optional_field(f, 1, "java_path", c.java_path, read_text);
  optional_field(f, 2, "auto_memory", c.auto_memory, read_bool);
  optional_field(f, 3, "max_memory", c.max_memory, read_unsigned<std::uint64_t>);
  optional_field(f, 4, "server", c.server, read_server);
  optional_field(f, 5, "width", c.width, read_unsigned<std::uint64_t>);
  optional_field(f, 6, "height", c.height, read_unsigned<std::uint64_t>);
  optional_field(f, 7, "fullscreen", c.fullscreen, read_bool);
  optional_field(f, 8, "extra_jvm_args", c.extra_jvm_args, read_text);
  optional_field(f, 9, "extra_mc_args", c.extra_mc_args, read_text);
  optional_field(f, 10, "is_demo", c.is_demo, read_bool);
  optional_field(f, 11, "ignore_invalid_minecraft_certificates",
                 c.ignore_invalid_minecraft_certificates, read_bool);
  optional_field(f, 12, "ignore_patch_discrepancies", c.ignore_patch_discrepancies, read_bool);
  optional_field(f, 13, "extra_class_paths", c.extra_class_paths, read_text);
  optional_field(f, 14, "gc", c.gc, read_gc);
  optional_field(f, 15, "launcher_name", c.launcher_name, read_text);
  optional_field(f, 16, "wrap_command", c.wrap_command, read_text);
  optional_field(f, 17, "execute_before_launch", c.execute_before_launch, read_text);
  optional_field(f, 18, "execute_after_launch", c.execute_after_launch, read_text);
  optional_field(f, 19, "skip_check_files", c.skip_check_files, read_bool);
  optional_field(f, 20, "quit_app_after_launch", c.quit_app_after_launch, read_bool);
  return c;
}

InstanceConfig read_config(const toml::table& root) {
  // The root is a table, so members are found by key and the indices only show their order. The
  // empty prefix keeps error names bare.
  Fields f(root, "", 7, false);
  InstanceConfig config;
  config.name = read_text(f.required(0, "name"), "name");
  optional_field(f, 1, "icon", config.icon, read_text);
  config.runtime = read_runtime(f.required(2, "runtime"));
  optional_field(f, 3, "group", config.group, read_texts);
  // This key and the two after it may be missing; the config then keeps its member defaults: no
  // overrides, false and 0.
  if (auto* launch = f.get(4, "launch_config")) config.launch_config = read_launch_config(*launch);
  if (auto* node = f.get(5, "use_as_launcher_background")) {
    config.use_as_launcher_background = read_bool(*node, "use_as_launcher_background");
  }
  if (auto* node = f.get(6, "background_darkness")) {
    config.background_darkness = read_unsigned<std::uint8_t>(*node, "background_darkness");
  }
  return config;
}

}  // namespace

std::expected<InstanceConfig, std::string> parse_config(std::string_view text) {
  try {
    toml::table root = toml::parse(text);
    // The readers copy values out of the tree, so the result stays valid after root is gone. Keys
    // are only looked up, not enumerated, which is why unknown ones pass unnoticed.
    return read_config(root);
  } catch (const toml::parse_error& e) {
    const auto& where = e.source().begin;
    return std::unexpected(std::string(e.description()) + " at line " + std::to_string(where.line) +
                           ", column " + std::to_string(where.column));
  } catch (const ReadError& e) {
    // The message already names the full key, as in "missing key `runtime.minecraft`", so it is
    // passed on unchanged.
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace instance
