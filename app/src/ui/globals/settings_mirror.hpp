#pragma once
// The settings record and SettingsBridge, both ways. The only place the UI
// globals know the settings record.

#include <span>

#include "config/config.hpp"
#include "record_mirror.hpp"
#include "ui/views/settings/settings_bridge.hpp"

namespace ui::globals {

// Writes every mirrored member of `bridge` from `settings`.
void mirror_settings(const config::Config& settings, SettingsBridge& bridge);

// What SettingsBridge.max_connections_applied shows for `settings`.
QString connections_applied(const config::Config& settings);

// Puts the stored numbers (window size, memory, connections, speed) back
// into the bridge where its text shows something else: a refused or
// differently written value.
void show_stored_numbers(const config::Config& stored, SettingsBridge& bridge);

// `stored` with the mirrored members of `bridge` copied in. Numbers typed as
// text that does not parse, a window size or memory of 0, and volumes or darkness outside 0 to 255,
// keep the stored value; an unknown collector is G1 and an unknown channel stable.
config::Config settings_from_bridge(const SettingsBridge& bridge, config::Config stored);

// The settings members that are not copied as they stand, with their rules.
std::span<const mirror::Key<config::Config>> settings_keys();

}  // namespace ui::globals
