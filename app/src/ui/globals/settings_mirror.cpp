#include "settings_mirror.hpp"

#include <cstdint>
#include <optional>
#include <string>

#include "download/settings.hpp"
#include "theme_palette.hpp"
#include "ui/services/app_config/setting_fields.hpp"

namespace ui::globals {

namespace {

namespace app_config = services::app_config;

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
QString number(std::uint64_t n) {
  return QString::number(n);
}
std::string utf8(const QString& s) {
  return s.toStdString();
}

// The stored value stays unless the text reads as a number of at least `minimum`.
void store_number(const QString& value, std::uint64_t& target, std::uint64_t minimum = 0) {
  const std::uint64_t read = app_config::parse_number_or(utf8(value), target);
  if (read >= minimum) target = read;
}

void store_byte(int value, std::uint8_t& target) {
  if (value >= 0 && value <= 255) target = static_cast<std::uint8_t>(value);
}

}  // namespace

QString connections_applied(const config::Config& s) {
  const std::size_t used = download::connection_limit(s.download.max_connections);
  return used == s.download.max_connections ? QString() : number(used);
}

void mirror_settings(const config::Config& s, SettingsBridge& b) {
  b.set_execute_after_launch(text(s.launch.execute_after_launch));
  b.set_change_game_language(s.accessibility.change_game_language);
  b.set_auto_memory(s.launch.auto_memory);
  b.set_auto_update(s.auto_update);
  b.set_background_camera_move(s.appearance.background_camera_move);
  b.set_background_darkness(s.appearance.background_darkness);
  b.set_background_image(text(s.appearance.background_image.value_or("")));
  b.set_background_parallax(s.appearance.background_parallax);
  b.set_main_volumn_background(s.music.main_volumn_background);
  b.set_execute_before_launch(text(s.launch.execute_before_launch));
  b.set_extra_class_paths(text(s.launch.extra_class_paths));
  b.set_extra_jvm_args(text(s.launch.extra_jvm_args));
  b.set_extra_mc_args(text(s.launch.extra_mc_args));
  b.set_gc(text(config::to_name(s.launch.gc)));
  b.set_high_contrast_mode(s.accessibility.high_contrast_mode);
  b.set_ignore_invalid_minecraft_certificates(s.launch.ignore_invalid_minecraft_certificates);
  b.set_ignore_patch_discrepancies(s.launch.ignore_patch_discrepancies);
  b.set_language(text(s.language.value_or("")));
  b.set_fullscreen(s.launch.fullscreen);
  b.set_height(number(s.launch.height));
  b.set_width(number(s.launch.width));
  b.set_main_volumn(s.music.main_volumn);
  b.set_max_connections(number(s.download.max_connections));
  b.set_max_connections_applied(connections_applied(s));
  b.set_max_download_speed(number(s.download.max_download_speed));
  b.set_max_memory(number(s.launch.max_memory));
  b.set_music_enabled(s.music.enabled);
  // Older settings wrote "Frappé"; the launcher stores and compares "Frappe".
  b.set_palette(text(theme::canonical_name(s.appearance.palette)));
  b.set_palette_follow_system(s.appearance.palette_follow_system);
  b.set_pause_on_launch(s.music.pause_on_launch);
  b.set_prefer_mojang_java(s.prefer_mojang_java);
  b.set_quit_app_after_launch(s.launch.quit_app_after_launch);
  b.set_release_reminder(s.accessibility.release_reminder);
  b.set_resume_on_startup(s.music.resume_on_startup);
  b.set_show_visualizer(s.music.show_visualizer);
  b.set_skip_check_files(s.launch.skip_check_files);
  b.set_snapshot_reminder(s.accessibility.snapshot_reminder);
  b.set_update_channel(text(config::to_name(s.update_channel)));
  b.set_use_system_proxy(s.download.use_system_proxy);
  b.set_wrap_command(text(s.launch.wrap_command));
}

void show_stored_numbers(const config::Config& s, SettingsBridge& b) {
  if (b.width() != number(s.launch.width)) b.set_width(number(s.launch.width));
  if (b.height() != number(s.launch.height)) b.set_height(number(s.launch.height));
  if (b.max_memory() != number(s.launch.max_memory)) b.set_max_memory(number(s.launch.max_memory));
  if (b.max_connections() != number(s.download.max_connections))
    b.set_max_connections(number(s.download.max_connections));
  if (b.max_download_speed() != number(s.download.max_download_speed))
    b.set_max_download_speed(number(s.download.max_download_speed));
}

config::Config settings_from_bridge(const SettingsBridge& b, config::Config s) {
  s.launch.execute_after_launch = utf8(b.execute_after_launch());
  s.accessibility.change_game_language = b.change_game_language();
  s.launch.auto_memory = b.auto_memory();
  s.auto_update = b.auto_update();
  s.appearance.background_camera_move = b.background_camera_move();
  store_byte(b.background_darkness(), s.appearance.background_darkness);
  s.appearance.background_image =
      b.background_image().isEmpty() ? std::nullopt : std::optional(utf8(b.background_image()));
  s.appearance.background_parallax = b.background_parallax();
  store_byte(b.main_volumn_background(), s.music.main_volumn_background);
  s.launch.execute_before_launch = utf8(b.execute_before_launch());
  s.launch.extra_class_paths = utf8(b.extra_class_paths());
  s.launch.extra_jvm_args = utf8(b.extra_jvm_args());
  s.launch.extra_mc_args = utf8(b.extra_mc_args());
  s.launch.gc = app_config::parse_gc_type(utf8(b.gc()));
  s.accessibility.high_contrast_mode = b.high_contrast_mode();
  s.launch.ignore_invalid_minecraft_certificates = b.ignore_invalid_minecraft_certificates();
  s.launch.ignore_patch_discrepancies = b.ignore_patch_discrepancies();
  s.language = b.language().isEmpty() ? std::nullopt : std::optional(utf8(b.language()));
  s.launch.fullscreen = b.fullscreen();
  store_number(b.height(), s.launch.height, 1);
  store_number(b.width(), s.launch.width, 1);
  store_byte(b.main_volumn(), s.music.main_volumn);
  store_number(b.max_connections(), s.download.max_connections);
  store_number(b.max_download_speed(), s.download.max_download_speed);
  store_number(b.max_memory(), s.launch.max_memory, 1);
  s.music.enabled = b.music_enabled();
  const std::string palette = utf8(b.palette());
  s.appearance.palette = std::string(theme::canonical_name(palette));
  s.appearance.palette_follow_system = b.palette_follow_system();
  s.music.pause_on_launch = b.pause_on_launch();
  s.prefer_mojang_java = b.prefer_mojang_java();
  s.launch.quit_app_after_launch = b.quit_app_after_launch();
  s.accessibility.release_reminder = b.release_reminder();
  s.music.resume_on_startup = b.resume_on_startup();
  s.music.show_visualizer = b.show_visualizer();
  s.launch.skip_check_files = b.skip_check_files();
  s.accessibility.snapshot_reminder = b.snapshot_reminder();
  const QString channel = b.update_channel();
  s.update_channel = channel == QLatin1String("nightly") ? config::UpdateChannel::Nightly
                     : channel == QLatin1String("beta")  ? config::UpdateChannel::Beta
                                                         : config::UpdateChannel::Stable;
  s.download.use_system_proxy = b.use_system_proxy();
  s.launch.wrap_command = utf8(b.wrap_command());
  return s;
}

}  // namespace ui::globals
