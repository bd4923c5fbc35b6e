#include "ui/overlays/instance_settings/form.hpp"

#include <QProperty>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace ui::overlays::instance_settings {
namespace {

using globals::mirror::Rule;
using Key = globals::mirror::Key<instance::InstanceConfig>;

// Every other member of the record is shown as it stands by the bridge member
// of its own key; the header shows the runtime apart, read-only.
constexpr auto kKeys = std::to_array<Key>({
    {.key = "name", .rule = Rule::KeptWhenBlank},
    {.key = "icon", .rule = Rule::Unshown},
    {.key = "runtime", .rule = Rule::Unshown},
    {.key = "group", .rule = Rule::Unshown},
    {.key = "launch_config.java_path", .rule = Rule::Unshown},
    {.key = "launch_config.max_memory", .rule = Rule::Number, .minimum = 1},
    {.key = "launch_config.server", .rule = Rule::Unshown},
    {.key = "launch_config.width", .rule = Rule::Number, .minimum = 1},
    {.key = "launch_config.height", .rule = Rule::Number, .minimum = 1},
    {.key = "launch_config.is_demo", .rule = Rule::Unshown},
    {.key = "launch_config.gc", .rule = Rule::Choice, .fallback = "G1"},
    {.key = "launch_config.launcher_name", .rule = Rule::Unshown},
    {.key = "background_darkness", .rule = Rule::Byte},
});

constexpr std::string_view kLaunch = "launch_config";

}  // namespace

std::span<const Key> instance_keys() {
  return kKeys;
}

void mirror_instance(const instance::InstanceConfig& config,
                     globals::InstanceSettingsBridge& bridge, Shown shown) {
  // One notification round for the whole form: the computed members read
  // several of these at once.
  Qt::beginPropertyUpdateGroup();
  globals::mirror::show(config, bridge, kKeys,
                        {.within = shown == Shown::Launch ? kLaunch : std::string_view(),
                         .numbers_only = shown == Shown::Numbers});
  Qt::endPropertyUpdateGroup();
}

instance::InstanceConfig instance_from_bridge(const globals::InstanceSettingsBridge& bridge,
                                              instance::InstanceConfig base) {
  auto edited = globals::mirror::stored(bridge, base, kKeys);
  if (!bridge.enable_instance_specific_settings()) edited.launch_config = base.launch_config;
  return edited;
}

bool relevant_change(const instance::InstanceConfig& edited,
                     const instance::InstanceConfig& loaded) {
  return edited.name != loaded.name ||
         edited.use_as_launcher_background != loaded.use_as_launcher_background ||
         edited.background_darkness != loaded.background_darkness;
}

instance::InstanceLaunchConfig specific_settings(bool enabled, const config::LaunchConfig& app) {
  instance::InstanceLaunchConfig launch;
  if (!enabled) return launch;
  // Every launch setting the instance may give, as the launcher has it.
  auto from_app = [&launch](std::string_view name, const auto& value) {
    using V = std::remove_cvref_t<decltype(value)>;
    auto give = [&](std::string_view own, auto& member) {
      using M = std::remove_cvref_t<decltype(member)>;
      if constexpr (std::is_same_v<M, V> || std::is_same_v<M, std::optional<V>>)
        if (own == name) member = value;
    };
    config::LaunchOverrides::fields(launch, give);
  };
  config::LaunchConfig::fields(app, from_app);
  if (!app.server || app.server->ip.empty()) launch.server.reset();
  launch.enable_instance_specific_settings = true;
  return launch;
}

void reset_advanced(instance::InstanceLaunchConfig& launch) {
  const config::LaunchConfig defaults;
  launch.gc = defaults.gc;
  launch.extra_jvm_args = defaults.extra_jvm_args;
  launch.extra_mc_args = defaults.extra_mc_args;
  launch.extra_class_paths = defaults.extra_class_paths;
  launch.wrap_command = defaults.wrap_command;
  launch.execute_before_launch = defaults.execute_before_launch;
  launch.execute_after_launch = defaults.execute_after_launch;
  launch.ignore_invalid_minecraft_certificates = defaults.ignore_invalid_minecraft_certificates;
  launch.ignore_patch_discrepancies = defaults.ignore_patch_discrepancies;
}

QImage preview_of(const QImage& decoded) {
  if (decoded.isNull()) return {};
  QImage image = decoded.convertToFormat(QImage::Format_RGBA8888);
  const int fade = static_cast<int>(std::floor(image.width() * 0.5));
  if (fade <= 0) return image;
  for (int y = 0; y < image.height(); ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < fade; ++x) {
      uchar& alpha = line[x * 4 + 3];
      const double faded = static_cast<double>(x) / fade * alpha;
      alpha = static_cast<uchar>(std::trunc(std::clamp(faded, 0.0, 255.0)));
    }
  }
  return image;
}

}  // namespace ui::overlays::instance_settings
