#pragma once
// The record of an instance's `instance.toml`, with its TOML reader and writer.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace instance {

enum class ModLoaderType { Fabric, Quilt, Forge, Neoforge };

// "Fabric", "Quilt", "Forge", "Neoforge": the text in the file and on screen.
std::string_view to_string(ModLoaderType type);
// Exact match of one of those texts; case counts.
std::optional<ModLoaderType> mod_loader_from_text(std::string_view text);

// Garbage collector of the game's JVM, written as its name.
enum class GcType { Serial, Parallel, G1, Z };
std::string_view to_string(GcType type);
std::optional<GcType> gc_from_text(std::string_view text);

// A server to join at start; the same form as in the application settings.
struct Server {
  std::string ip;
  std::optional<std::uint16_t> port;
  bool operator==(const Server&) const = default;
};

struct InstanceRuntime {
  std::string minecraft;  // the game version id
  std::optional<ModLoaderType> mod_loader_type;
  std::optional<std::string> mod_loader_version;
  bool operator==(const InstanceRuntime&) const = default;
};

// The instance's own launch settings; every given value overrides the
// application's launch setting of the same name.
struct InstanceLaunchConfig {
  bool enable_instance_specific_settings = false;
  std::optional<std::string> java_path;
  std::optional<bool> auto_memory;
  std::optional<std::uint64_t> max_memory;
  std::optional<Server> server;
  std::optional<std::uint64_t> width;
  std::optional<std::uint64_t> height;
  std::optional<bool> fullscreen;
  std::optional<std::string> extra_jvm_args;
  std::optional<std::string> extra_mc_args;
  std::optional<bool> is_demo;
  std::optional<bool> ignore_invalid_minecraft_certificates;
  std::optional<bool> ignore_patch_discrepancies;
  std::optional<std::string> extra_class_paths;
  std::optional<GcType> gc;
  std::optional<std::string> launcher_name;
  std::optional<std::string> wrap_command;
  std::optional<std::string> execute_before_launch;
  std::optional<std::string> execute_after_launch;
  std::optional<bool> skip_check_files;
  std::optional<bool> quit_app_after_launch;
  bool operator==(const InstanceLaunchConfig&) const = default;
};

struct InstanceConfig {
  std::string name;
  std::optional<std::string> icon;
  InstanceRuntime runtime;
  // Absent and empty differ: an unstarred instance keeps its empty list.
  std::optional<std::vector<std::string>> group;
  InstanceLaunchConfig launch_config;
  bool use_as_launcher_background = false;
  std::uint8_t background_darkness = 0;

  // Whether `group` holds exactly "starred".
  bool is_starred() const;
  bool operator==(const InstanceConfig&) const = default;
};

// Reads the text of an `instance.toml`; the error is the reader's message.
std::expected<InstanceConfig, std::string> parse_config(std::string_view text);
// The text to store; the error is the writer's message.
std::expected<std::string, std::string> format_config(const InstanceConfig& config);

}  // namespace instance
