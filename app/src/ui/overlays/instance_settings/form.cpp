#include "ui/overlays/instance_settings/form.hpp"

#include <QProperty>

#include <array>
#include <string_view>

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

}  // namespace ui::overlays::instance_settings
