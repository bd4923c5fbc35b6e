// Writing `instance.toml` in the record's declaration order. toml++ keeps
// tables sorted by key, so the document is written by hand.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "instance/config.hpp"
#include "records/toml.hpp"
#include "text.hpp"

namespace instance {
namespace {

// Position in each array is the enumerator's numeric value, used in both directions: to_string
// indexes with it and from_names casts the index back. The order must therefore follow the enum's
// values. "Forge", at index 2, is read back as static_cast<ModLoaderType>(2), so swapping two
// names would change the meaning of files already written.
constexpr std::array<std::string_view, 4> kLoaderNames{"Fabric", "Quilt", "Forge", "Neoforge"};
constexpr std::array<std::string_view, 4> kGcNames{"Serial", "Parallel", "G1", "Z"};

template <typename Enum, std::size_t N>
std::optional<Enum> from_names(const std::array<std::string_view, N>& names,
                               std::string_view text) {
  // The match is exact and case-sensitive: "G1" is found at index 2, while "g1" gives nullopt.
  auto it = std::find(names.begin(), names.end(), text);
  if (it == names.end()) return std::nullopt;
  return static_cast<Enum>(it - names.begin());
}

// Thrown from deep inside the Writer's calls and caught in format_config, which turns its message
// into the error result.
struct WriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A TOML basic string; text that is not UTF-8 cannot be written.
std::string quote(std::string_view key, std::string_view value) {
  auto quoted = records::toml::quote(value);
  if (!quoted) throw WriteError("`" + std::string(key) + "` is not valid UTF-8");
  return *quoted;
}

// Appends lines in call order and knows nothing of tables. A key belongs to whichever header was
// written last, so a table's plain keys must all be written before the next header.
class Writer {
 public:
  void text(std::string_view key, std::string_view value) { line(key, quote(key, value)); }
  void boolean(std::string_view key, bool value) { line(key, value ? "true" : "false"); }
  void integer(std::string_view key, std::uint64_t value) {
    // TOML integers are signed 64-bit; a larger number has no TOML form.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      // The largest value accepted is 9223372036854775807.
      throw WriteError("`" + std::string(key) + "` is too large for a TOML integer");
    }
    line(key, std::to_string(value));
  }
  // The values {"a", "b"} become ["a", "b"] and an empty list becomes []. A value that cannot be
  // quoted throws before line() runs, so no half-written array reaches the output.
  void texts(std::string_view key, const std::vector<std::string>& values) {
    std::string array = "[";
    for (const auto& value : values) {
      // A size above 1 means something already follows the opening bracket, so only the second and
      // later values get a separator.
      if (array.size() > 1) array += ", ";
      array += quote(key, value);
    }
    line(key, array + "]");
  }
  // The name goes in unquoted, so a dot in it makes a sub-table, as in "launch_config.server".
  void header(std::string_view name) { out_ += "\n[" + std::string(name) + "]\n"; }

  // An empty optional writes no key at all, which keeps "not set" apart from an empty text, and in
  // the variants below from false or 0.
  template <typename T>
  void optional_text(std::string_view key, const std::optional<T>& value) {
    if (value) text(key, *value);
  }
  void optional_bool(std::string_view key, const std::optional<bool>& value) {
    if (value) boolean(key, *value);
  }
  void optional_integer(std::string_view key, const std::optional<std::uint64_t>& value) {
    if (value) integer(key, *value);
  }

  // Moves the text out, so this is the last call on a writer.
  std::string take() { return std::move(out_); }

 private:
  // Both parts are copied as they stand: the key must be a valid bare key and the value finished
  // TOML, which is why text() quotes first.
  void line(std::string_view key, std::string_view value) {
    out_ += std::string(key) + " = " + std::string(value) + "\n";
  }
  std::string out_;
};

void write_launch_config(Writer& w, const InstanceLaunchConfig& c) {
  w.header("launch_config");
  w.boolean("enable_instance_specific_settings", c.enable_instance_specific_settings);
  w.optional_text("java_path", c.java_path);
  w.optional_bool("auto_memory", c.auto_memory);
  w.optional_integer("max_memory", c.max_memory);
  // `server` is a sub-table and follows the plain keys.
  w.optional_integer("width", c.width);
  w.optional_integer("height", c.height);
  w.optional_bool("fullscreen", c.fullscreen);
  w.optional_text("extra_jvm_args", c.extra_jvm_args);
  w.optional_text("extra_mc_args", c.extra_mc_args);
  w.optional_bool("is_demo", c.is_demo);
  w.optional_bool("ignore_invalid_minecraft_certificates", c.ignore_invalid_minecraft_certificates);
  w.optional_bool("ignore_patch_discrepancies", c.ignore_patch_discrepancies);
  w.optional_text("extra_class_paths", c.extra_class_paths);
  if (c.gc) w.text("gc", to_string(*c.gc));
  w.optional_text("launcher_name", c.launcher_name);
  w.optional_text("wrap_command", c.wrap_command);
  w.optional_text("execute_before_launch", c.execute_before_launch);
  w.optional_text("execute_after_launch", c.execute_after_launch);
  w.optional_bool("skip_check_files", c.skip_check_files);
  w.optional_bool("quit_app_after_launch", c.quit_app_after_launch);
  // Must stay the last block: once this header is out, a further launch_config key would land in
  // the server table instead.
  if (c.server) {
    w.header("launch_config.server");
    w.text("ip", c.server->ip);
    if (c.server->port) w.integer("port", *c.server->port);
  }
}

}  // namespace

std::string_view to_string(ModLoaderType type) {
  // at() checks the index, so a value without a name throws std::out_of_range instead of reading
  // past the array.
  return kLoaderNames.at(static_cast<std::size_t>(type));
}

std::optional<ModLoaderType> mod_loader_from_text(std::string_view text) {
  return from_names<ModLoaderType>(kLoaderNames, text);
}

std::string_view to_string(GcType type) {
  return kGcNames.at(static_cast<std::size_t>(type));
}

std::optional<GcType> gc_from_text(std::string_view text) {
  return from_names<GcType>(kGcNames, text);
}

bool InstanceConfig::is_starred() const {
  // A missing group list and a list without the exact text "starred" both count as not starred.
  return group && std::find(group->begin(), group->end(), "starred") != group->end();
}

// Returns the whole document or a message, never part of one, so callers can format before they
// touch the disk.
std::expected<std::string, std::string> format_config(const InstanceConfig& config) {
  try {
    Writer w;
    // Plain keys of the root first: TOML puts every table after them.
    w.text("name", config.name);
    w.optional_text("icon", config.icon);
    // A group list that is present but empty is still written, as group = [].
    if (config.group) w.texts("group", *config.group);
    w.boolean("use_as_launcher_background", config.use_as_launcher_background);
    w.integer("background_darkness", config.background_darkness);

    w.header("runtime");
    w.text("minecraft", config.runtime.minecraft);
    if (config.runtime.mod_loader_type)
      w.text("mod_loader_type", to_string(*config.runtime.mod_loader_type));
    w.optional_text("mod_loader_version", config.runtime.mod_loader_version);

    write_launch_config(w, config.launch_config);
    return w.take();
  } catch (const WriteError& e) {
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace instance
