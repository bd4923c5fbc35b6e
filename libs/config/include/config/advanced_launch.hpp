#pragma once
// The launch settings shown as advanced, by their keys in LaunchRecord, in the
// order a reset writes their defaults back; skipping the file check is not one
// of them.

#include <algorithm>
#include <iterator>
#include <string_view>

namespace config {

inline constexpr std::string_view kAdvancedLaunchOptions[] = {
    "gc",
    "extra_jvm_args",
    "extra_mc_args",
    "extra_class_paths",
    "execute_before_launch",
    "wrap_command",
    "execute_after_launch",
    "ignore_invalid_minecraft_certificates",
    "ignore_patch_discrepancies",
};

inline bool is_advanced_launch_option(std::string_view name) {
  return std::ranges::find(kAdvancedLaunchOptions, name) != std::end(kAdvancedLaunchOptions);
}

}  // namespace config
