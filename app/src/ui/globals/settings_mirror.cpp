/*
 * Carries settings between the config record and the bridge through one constexpr table of
 * exceptions. Showing everything, showing only the numbers and reading back all pass that same
 * table to the mirror functions, so a changed rule reaches both directions. The connection text is
 * the one derived entry, computed from the record by a callback.
 */
#include "settings_mirror.hpp"

#include <array>

#include "download/settings.hpp"
#include "theme_palette.hpp"

namespace ui::globals {

namespace {

using mirror::Rule;
using Key = mirror::Key<config::Config>;

// Wraps the text in a QVariant, giving the table's derive entry a function that takes just the
// record.
QVariant applied_connections(const config::Config& s) {
  return connections_applied(s);
}

// Every other member of the record is shown as it stands by the bridge member
// of its own key.
constexpr auto kKeys = std::to_array<Key>({
    {.key = "setup_completed", .rule = Rule::Unshown},
    {.key = "current_account", .rule = Rule::Unshown},
    // Older settings wrote "Frappé"; the launcher stores and compares "Frappe".
    {.key = "appearance.palette", .normalise = theme::canonical_name},
    {.key = "appearance.background_image", .rule = Rule::TextOrNone},
    {.key = "appearance.background_darkness", .rule = Rule::Byte},
    {.key = "accessibility.disable_animations", .rule = Rule::Unshown},
    {.key = "language", .rule = Rule::TextOrNone},
    {.key = "update_channel", .rule = Rule::Choice, .fallback = "stable"},
    {.key = "disabled_java_runtime", .rule = Rule::Unshown},
    {.key = "launch.max_memory", .rule = Rule::Number, .minimum = 1},
    {.key = "launch.server", .rule = Rule::Unshown},
    {.key = "launch.width", .rule = Rule::Number, .minimum = 1},
    {.key = "launch.height", .rule = Rule::Number, .minimum = 1},
    {.key = "launch.is_demo", .rule = Rule::Unshown},
    {.key = "launch.gc", .rule = Rule::Choice, .fallback = "G1"},
    {.key = "launch.launcher_name", .rule = Rule::Unshown},
    {.key = "launch.skip_refresh_account", .rule = Rule::Unshown},
    {.key = "download.max_connections", .rule = Rule::Number},
    {.key = "download.max_download_speed", .rule = Rule::Number},
    {.key = "download.mirror", .rule = Rule::Unshown},
    {.key = "music.enabled", .member = "music_enabled"},
    {.key = "music.main_volumn", .rule = Rule::Byte},
    {.key = "music.main_volumn_background", .rule = Rule::Byte},
    {.key = "max_connections_applied", .rule = Rule::Derived, .derive = applied_connections},
});

}  // namespace

// The span points into a table with static storage, so callers may keep it for the life of the
// program.
std::span<const Key> settings_keys() {
  return kKeys;
}

QString connections_applied(const config::Config& s) {
  const std::size_t used = download::connection_limit(s.download.max_connections);
  // Empty means the stored number is used as it stands. If the limit turned a stored 500 into 100,
  // the text would be "100".
  return used == s.download.max_connections ? QString() : QString::number(used);
}

void mirror_settings(const config::Config& s, SettingsBridge& b) {
  mirror::show(s, b, kKeys);
}

// Takes the same path as the full mirror, with numbers_only narrowing what is written back.
void show_stored_numbers(const config::Config& s, SettingsBridge& b) {
  mirror::show(s, b, kKeys, {.numbers_only = true});
}

// The record comes in by value and serves as the base of the result, so the caller's own copy
// stays unchanged unless it is moved in.
config::Config settings_from_bridge(const SettingsBridge& b, config::Config s) {
  return mirror::stored(b, std::move(s), kKeys);
}

}  // namespace ui::globals
