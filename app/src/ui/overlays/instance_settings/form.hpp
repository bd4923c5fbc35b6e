#pragma once
// The instance settings form: the values the overlay shows, read from an
// instance's record and written back onto one. Pure rules, unit-tested.

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

#include "config/config.hpp"
#include "instance/config.hpp"

namespace ui::overlays::instance_settings {

// What InstanceSettingsBridge shows of one record; numbers as typed text.
struct Form {
  QString name;
  bool use_as_launcher_background = false;
  int background_darkness = 0;
  bool enable_instance_specific_settings = false;
  bool auto_memory = false;
  QString max_memory;
  QString width;
  QString height;
  bool fullscreen = false;
  QString gc;
  QString extra_jvm_args;
  QString extra_mc_args;
  QString extra_class_paths;
  QString wrap_command;
  QString execute_before_launch;
  QString execute_after_launch;
  bool ignore_invalid_minecraft_certificates = false;
  bool ignore_patch_discrepancies = false;
  bool skip_check_files = false;
  bool quit_app_after_launch = false;
  bool operator==(const Form&) const = default;
};

// Absent keys show as false or empty.
Form config_to_form(const instance::InstanceConfig& config);

// `base` with the form's values written over it. While the form's own launch
// settings are off the launch keys stay as they are in `base`: the launch
// honours every present key, whatever the switch says. A blank name, a
// darkness outside 0..255 and a number that is not a whole number from 1 up
// keep `base`'s value.
instance::InstanceConfig form_to_config(const Form& form, instance::InstanceConfig base);

// A memory, width or height as typed: empty gives absent; " 2048 " and "+2048"
// give 2048; anything else ("abc", "0", "-1", "12.5") keeps `loaded`.
std::optional<std::uint64_t> read_number(const QString& text, std::optional<std::uint64_t> loaded);

// The collector as chosen: empty keeps `loaded`; "Z", "Parallel" and "Serial"
// name theirs (exactly); anything else is G1.
std::optional<config::GcType> read_gc(const QString& text, std::optional<config::GcType> loaded);

// Whether the game view must refresh after saving `edited`: its name, its
// background's use or its darkness differ from `loaded`.
bool relevant_change(const instance::InstanceConfig& edited,
                     const instance::InstanceConfig& loaded);

// The launch keys of an instance whose own settings were switched on (a copy
// of the launcher's launch settings, without Java path) or off (nothing).
instance::InstanceLaunchConfig specific_settings(bool enabled, const config::LaunchConfig& app);

// The nine advanced keys set to the launcher's defaults; the rest kept.
void reset_advanced(instance::InstanceLaunchConfig& launch);

// The background as the overlay and the delete dialog show it: 8-bit RGBA
// whose left half fades in from transparent at the left edge.
QImage preview_of(const QImage& decoded);

}  // namespace ui::overlays::instance_settings
