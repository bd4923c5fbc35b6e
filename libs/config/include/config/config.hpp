#pragma once
// The settings record kept in config.toml. A default-constructed record (or
// section) holds the defaults; copies are independent values.

#include <toml++/toml.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "account/records.hpp"
#include "config/error.hpp"

namespace config {

// Written as "nightly", "stable", "beta"; "Weekly", "Release" and "Snapshot" are
// read as the same channels.
enum class UpdateChannel { Nightly, Stable, Beta };
std::string_view to_name(UpdateChannel channel);
bool from_name(UpdateChannel& out, std::string_view name);

enum class GcType { Serial, Parallel, G1, Z };
std::string_view to_name(GcType gc);
bool from_name(GcType& out, std::string_view name);

struct AppearanceConfig {
  bool palette_follow_system = true;
  std::string palette = "Mocha";
  bool background_camera_move = true;
  bool background_parallax = true;
  std::optional<std::string> background_image;
  std::uint8_t background_darkness = 0;

  static constexpr std::string_view kRecordName = "AppearanceConfig";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("palette_follow_system", self.palette_follow_system);
    visit("palette", self.palette);
    visit("background_camera_move", self.background_camera_move);
    visit("background_parallax", self.background_parallax);
    visit("background_image", self.background_image);
    visit("background_darkness", self.background_darkness);
  }
  bool operator==(const AppearanceConfig&) const = default;
};

struct AccessibilityConfig {
  bool release_reminder = false;
  bool snapshot_reminder = false;
  bool change_game_language = true;
  bool disable_animations = false;
  bool high_contrast_mode = false;

  static constexpr std::string_view kRecordName = "AccessibilityConfig";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("release_reminder", self.release_reminder);
    visit("snapshot_reminder", self.snapshot_reminder);
    visit("change_game_language", self.change_game_language);
    visit("disable_animations", self.disable_animations);
    visit("high_contrast_mode", self.high_contrast_mode);
  }
  bool operator==(const AccessibilityConfig&) const = default;
};

// A server to join when the game starts; `ip` is required in the file.
struct Server {
  std::string ip;
  std::optional<std::uint16_t> port;

  static constexpr std::string_view kRecordName = "Server";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("ip", self.ip);
    visit("port", self.port);
  }
  bool operator==(const Server&) const = default;
};

// The two forms of the launch settings, described once in LaunchRecord: the
// settings' own record with its defaults, and the overrides an instance may give,
// where every member is optional and none is given by default.
namespace launch_form {

struct Setting {
  static constexpr bool kOverride = false;
  template <class T>
  using Member = T;
  template <class T>
  static T initial(T value) {
    return value;
  }
};

struct Override {
  static constexpr bool kOverride = true;
  template <class T>
  using Member = std::optional<T>;
  template <class T>
  static std::nullopt_t initial(const T&) {
    return std::nullopt;
  }
};

}  // namespace launch_form

template <class Form>
struct LaunchRecord {
  template <class T>
  using Member = typename Form::template Member<T>;
  // Belongs to the launcher alone: an instance cannot set it.
  using LauncherOnly = std::conditional_t<Form::kOverride, std::monostate, bool>;

  Member<bool> auto_memory = Form::initial(true);
  Member<std::uint64_t> max_memory =
      Form::template initial<std::uint64_t>(2048);  // MiB, without auto_memory
  std::optional<Server> server;
  Member<std::uint64_t> width = Form::template initial<std::uint64_t>(854);
  Member<std::uint64_t> height = Form::template initial<std::uint64_t>(480);
  Member<bool> fullscreen{};
  Member<std::string> extra_jvm_args;
  Member<std::string> extra_mc_args;
  Member<bool> is_demo{};
  Member<bool> ignore_invalid_minecraft_certificates{};
  Member<bool> ignore_patch_discrepancies{};
  Member<std::string> extra_class_paths;
  Member<GcType> gc = Form::initial(GcType::G1);
  Member<std::string> launcher_name = Form::initial(std::string("Pelmo_Launcher"));
  Member<std::string> wrap_command;
  Member<std::string> execute_before_launch;
  Member<std::string> execute_after_launch;
  [[no_unique_address]] LauncherOnly skip_refresh_account{};
  Member<bool> skip_check_files{};
  Member<bool> quit_app_after_launch{};

  static constexpr std::string_view kRecordName =
      Form::kOverride ? "LaunchOverrides" : "LaunchConfig";
  // Missing settings keep their defaults. Overrides need no such rule (every member
  // is optional), and records that extend them keep their own required keys.
  static constexpr bool kKeysDefaulted = !Form::kOverride;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("auto_memory", self.auto_memory);
    visit("max_memory", self.max_memory);
    visit("server", self.server);
    visit("width", self.width);
    visit("height", self.height);
    visit("fullscreen", self.fullscreen);
    visit("extra_jvm_args", self.extra_jvm_args);
    visit("extra_mc_args", self.extra_mc_args);
    visit("is_demo", self.is_demo);
    visit("ignore_invalid_minecraft_certificates", self.ignore_invalid_minecraft_certificates);
    visit("ignore_patch_discrepancies", self.ignore_patch_discrepancies);
    visit("extra_class_paths", self.extra_class_paths);
    visit("gc", self.gc);
    visit("launcher_name", self.launcher_name);
    visit("wrap_command", self.wrap_command);
    visit("execute_before_launch", self.execute_before_launch);
    visit("execute_after_launch", self.execute_after_launch);
    if constexpr (!Form::kOverride) visit("skip_refresh_account", self.skip_refresh_account);
    visit("skip_check_files", self.skip_check_files);
    visit("quit_app_after_launch", self.quit_app_after_launch);
  }
  bool operator==(const LaunchRecord&) const = default;
};

// The application's launch settings.
using LaunchConfig = LaunchRecord<launch_form::Setting>;
// What one instance sets for itself; records::merge_given lays it over the settings.
using LaunchOverrides = LaunchRecord<launch_form::Override>;

struct MirrorConfig {
  std::vector<std::string> libraries;  // bases that may stand in for the libraries host
  std::vector<std::string> assets;     // bases that may stand in for the asset-objects host

  static constexpr std::string_view kRecordName = "MirrorConfig";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("libraries", self.libraries);
    visit("assets", self.assets);
  }
  bool operator==(const MirrorConfig&) const = default;
};

struct DownloadConfig {
  std::uint64_t max_connections = 100;
  std::uint64_t max_download_speed = 0;  // 1024 or less: no limit
  MirrorConfig mirror;
  bool use_system_proxy = true;

  static constexpr std::string_view kRecordName = "DownloadConfig";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("max_connections", self.max_connections);
    visit("max_download_speed", self.max_download_speed);
    visit("mirror", self.mirror);
    visit("use_system_proxy", self.use_system_proxy);
  }
  bool operator==(const DownloadConfig&) const = default;
};

struct MusicConfig {
  bool enabled = false;
  bool resume_on_startup = true;
  bool show_visualizer = true;
  bool pause_on_launch = false;
  std::uint8_t main_volumn = 100;  // spelled so in the file
  std::uint8_t main_volumn_background = 25;

  static constexpr std::string_view kRecordName = "MusicConfig";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("enabled", self.enabled);
    visit("resume_on_startup", self.resume_on_startup);
    visit("show_visualizer", self.show_visualizer);
    visit("pause_on_launch", self.pause_on_launch);
    visit("main_volumn", self.main_volumn);
    visit("main_volumn_background", self.main_volumn_background);
  }
  bool operator==(const MusicConfig&) const = default;
};

struct Config {
  bool auto_update = true;
  bool setup_completed = false;
  std::optional<account::Account> current_account;  // the account selected for playing
  AppearanceConfig appearance;
  AccessibilityConfig accessibility;
  std::optional<std::string> language;  // a game language code; absent or empty: the system's
  UpdateChannel update_channel = UpdateChannel::Stable;
  std::vector<std::string> disabled_java_runtime;
  bool prefer_mojang_java = true;
  LaunchConfig launch;
  DownloadConfig download;
  MusicConfig music;
  // Top-level keys this version does not know, kept with their values.
  toml::table extra;

  static constexpr std::string_view kRecordName = "Config";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("auto_update", self.auto_update);
    visit("setup_completed", self.setup_completed);
    visit("current_account", self.current_account);
    visit("appearance", self.appearance);
    visit("accessibility", self.accessibility);
    visit("language", self.language);
    visit("update_channel", self.update_channel);
    visit("disabled_java_runtime", self.disabled_java_runtime);
    visit("prefer_mojang_java", self.prefer_mojang_java);
    visit("launch", self.launch);
    visit("download", self.download);
    visit("music", self.music);
  }
  bool operator==(const Config&) const = default;

  // Reads a whole document; any fault fails the read (kind Deserialize).
  [[nodiscard]] static std::expected<Config, Error> from_toml(std::string_view text);
  // The document text in the record's key order (kind Serialize on failure).
  [[nodiscard]] static std::expected<std::string, Error> to_toml(const Config& config);
};

// The record as JSON, with the keys and layout of its TOML form.
[[nodiscard]] std::expected<nlohmann::ordered_json, Error> to_json(const Config& config);

}  // namespace config
