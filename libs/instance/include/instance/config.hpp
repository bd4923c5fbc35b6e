#pragma once
// The record of an instance's `instance.toml`, with its TOML reader and writer
// (the records layer's TOML form; plain keys first, then the tables).

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.hpp"

namespace instance {

enum class ModLoaderType { Fabric, Quilt, Forge, Neoforge };

// "Fabric", "Quilt", "Forge", "Neoforge": the text in the file and on screen.
std::string_view to_string(ModLoaderType type);
// Exact match of one of those texts; case counts.
std::optional<ModLoaderType> mod_loader_from_text(std::string_view text);

// The same names for the file form.
std::string_view to_name(ModLoaderType type);
bool from_name(ModLoaderType& out, std::string_view text);

struct InstanceRuntime {
  std::string minecraft;  // the game version id
  std::optional<ModLoaderType> mod_loader_type;
  std::optional<std::string> mod_loader_version;

  static constexpr std::string_view kRecordName = "InstanceRuntime";
  static constexpr bool kPositional = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("minecraft", self.minecraft);
    visit("mod_loader_type", self.mod_loader_type);
    visit("mod_loader_version", self.mod_loader_version);
  }
  bool operator==(const InstanceRuntime&) const = default;
};

// The instance's own launch settings: every given value overrides the
// application's launch setting of the same name.
struct InstanceLaunchConfig : config::LaunchOverrides {
  bool enable_instance_specific_settings = false;
  std::optional<std::string> java_path;

  static constexpr std::string_view kRecordName = "InstanceLaunchConfig";
  static constexpr bool kPositional = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("enable_instance_specific_settings", self.enable_instance_specific_settings);
    visit("java_path", self.java_path);
    config::LaunchOverrides::fields(self, visit);
  }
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

  static constexpr std::string_view kRecordName = "InstanceConfig";
  static constexpr std::array<std::string_view, 3> kDefaultedKeys{
      "launch_config", "use_as_launcher_background", "background_darkness"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("icon", self.icon);
    visit("runtime", self.runtime);
    visit("group", self.group);
    visit("launch_config", self.launch_config);
    visit("use_as_launcher_background", self.use_as_launcher_background);
    visit("background_darkness", self.background_darkness);
  }

  // Whether `group` holds exactly "starred".
  bool is_starred() const;
  bool operator==(const InstanceConfig&) const = default;
};

// Reads the text of an `instance.toml`; the error is the reader's message.
[[nodiscard]] std::expected<InstanceConfig, std::string> parse_config(std::string_view text);
// The text to store; the error is the writer's message.
[[nodiscard]] std::expected<std::string, std::string> format_config(const InstanceConfig& config);

}  // namespace instance
