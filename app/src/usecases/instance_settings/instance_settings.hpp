#pragma once
// An instance's own settings: reading its record, the edits that copy or reset
// launch settings, and the writes of the record and its background picture.
// Callers order these among the instance's other file steps
// (ui/services/instance_file_queue.hpp).

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "config/config.hpp"
#include "instance/config.hpp"
#include "instance/error.hpp"
#include "instance/instances.hpp"

namespace usecases::instance_settings {

// The record as the settings show it.
struct ShownInstance {
  instance::Instance record;
  std::optional<std::filesystem::path> background;  // the picture it uses, when it has one
  std::uint64_t play_seconds = 0;                   // asked for only
};

// The instance's record, its background's file and, when asked, its play time
// from the game logs; why not when the record does not read. Blocks.
[[nodiscard]] std::expected<ShownInstance, instance::Error> read_shown_instance(
    const std::filesystem::path& instances_root, const std::string& id, bool play_time = false);

// Whether the game view must refresh after saving `edited`: its name, its
// background's use or its darkness differ from `loaded`.
bool relevant_change(const instance::InstanceConfig& edited,
                     const instance::InstanceConfig& loaded);

// The launch keys of an instance whose own settings were switched on (a copy
// of the launcher's launch settings, without Java path) or off (nothing).
instance::InstanceLaunchConfig specific_settings(bool enabled, const config::LaunchConfig& app);

// The nine advanced keys set to the launcher's defaults; the rest kept.
void reset_advanced(instance::InstanceLaunchConfig& launch);

// Writes the record as the instance's `instance.toml`. Blocks.
[[nodiscard]] std::expected<void, instance::Error> save(const std::filesystem::path& instances_root,
                                                        const instance::InstanceConfig& config,
                                                        const std::string& id);

// Copies the picture as the instance's background and reads the record again
// (none when it does not read). Blocks.
[[nodiscard]] std::expected<std::optional<ShownInstance>, instance::Error>
copy_background_and_reread(const std::filesystem::path& instances_root,
                           const std::filesystem::path& picture, const std::string& id);

// Removes the instance's background picture; why not, when it could not. Blocks.
[[nodiscard]] std::expected<void, std::string> remove_background(
    const std::filesystem::path& instances_root, const std::string& id);

}  // namespace usecases::instance_settings
