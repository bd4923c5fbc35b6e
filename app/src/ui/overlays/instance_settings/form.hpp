#pragma once
// The instance settings form: the values the overlay shows, read from an
// instance's record into InstanceSettingsBridge and written back onto one.

#include <QString>

#include <span>

#include "instance/config.hpp"
#include "ui/globals/record_mirror.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"

namespace ui::overlays::instance_settings {

// Which members a copy into the bridge writes.
enum class Shown {
  All,
  Launch,   // the switch of the instance's own launch settings and those settings
  Numbers,  // the memory, width and height boxes
};

// Writes what InstanceSettingsBridge shows of `config`, in one notification
// round: absent keys show as false or empty, numbers as text.
void mirror_instance(const instance::InstanceConfig& config,
                     globals::InstanceSettingsBridge& bridge, Shown shown = Shown::All);

// `base` with the bridge's values written over it. While the instance's own
// launch settings are off the launch keys stay as they are in `base`: the
// launch honours every present key, whatever the switch says. A blank name, a
// darkness outside 0..255 and a number that is not a whole number from 1 up
// keep `base`'s value; a blank number box gives the setting back to the
// launcher's own. An empty collector keeps `base`'s, an unknown one is G1.
instance::InstanceConfig instance_from_bridge(const globals::InstanceSettingsBridge& bridge,
                                              instance::InstanceConfig base);

// The record members that are not copied as they stand, with their rules.
std::span<const globals::mirror::Key<instance::InstanceConfig>> instance_keys();

}  // namespace ui::overlays::instance_settings
