#include "ui/overlays/instance_settings/form.hpp"

#include <algorithm>
#include <cmath>

#include "ui/services/app_config/setting_fields.hpp"

namespace ui::overlays::instance_settings {
namespace {

QString text_of(const std::optional<std::string>& value) {
  return value ? QString::fromStdString(*value) : QString();
}

QString number_text(const std::optional<std::uint64_t>& value) {
  return value ? QString::number(*value) : QString();
}

}  // namespace

Form config_to_form(const instance::InstanceConfig& config) {
  const auto& launch = config.launch_config;
  Form form;
  form.name = QString::fromStdString(config.name);
  form.use_as_launcher_background = config.use_as_launcher_background;
  form.background_darkness = config.background_darkness;
  form.enable_instance_specific_settings = launch.enable_instance_specific_settings;
  form.auto_memory = launch.auto_memory.value_or(false);
  form.max_memory = number_text(launch.max_memory);
  form.width = number_text(launch.width);
  form.height = number_text(launch.height);
  form.fullscreen = launch.fullscreen.value_or(false);
  form.gc = launch.gc ? QString::fromUtf8(config::to_name(*launch.gc)) : QString();
  form.extra_jvm_args = text_of(launch.extra_jvm_args);
  form.extra_mc_args = text_of(launch.extra_mc_args);
  form.extra_class_paths = text_of(launch.extra_class_paths);
  form.wrap_command = text_of(launch.wrap_command);
  form.execute_before_launch = text_of(launch.execute_before_launch);
  form.execute_after_launch = text_of(launch.execute_after_launch);
  form.ignore_invalid_minecraft_certificates =
      launch.ignore_invalid_minecraft_certificates.value_or(false);
  form.ignore_patch_discrepancies = launch.ignore_patch_discrepancies.value_or(false);
  form.skip_check_files = launch.skip_check_files.value_or(false);
  form.quit_app_after_launch = launch.quit_app_after_launch.value_or(false);
  return form;
}

std::optional<std::uint64_t> read_number(const QString& text, std::optional<std::uint64_t> loaded) {
  // An empty box gives the setting back to the launcher's own.
  if (text.trimmed().isEmpty()) return std::nullopt;
  // 0 is no size; a text that is no number keeps what was loaded as well.
  const std::uint64_t value = services::app_config::parse_number_or(text.toStdString(), 0);
  if (value == 0) return loaded;
  return value;
}

std::optional<config::GcType> read_gc(const QString& text, std::optional<config::GcType> loaded) {
  if (text.isEmpty()) return loaded;
  if (text == QLatin1String("Z")) return config::GcType::Z;
  if (text == QLatin1String("Parallel")) return config::GcType::Parallel;
  if (text == QLatin1String("Serial")) return config::GcType::Serial;
  return config::GcType::G1;
}

instance::InstanceConfig form_to_config(const Form& form, instance::InstanceConfig base) {
  if (!form.name.trimmed().isEmpty()) base.name = form.name.toStdString();
  base.use_as_launcher_background = form.use_as_launcher_background;
  if (form.background_darkness >= 0 && form.background_darkness <= 255)
    base.background_darkness = static_cast<std::uint8_t>(form.background_darkness);
  if (!form.enable_instance_specific_settings) return base;

  auto& launch = base.launch_config;
  launch.enable_instance_specific_settings = true;
  launch.auto_memory = form.auto_memory;
  launch.max_memory = read_number(form.max_memory, launch.max_memory);
  launch.width = read_number(form.width, launch.width);
  launch.height = read_number(form.height, launch.height);
  launch.fullscreen = form.fullscreen;
  launch.gc = read_gc(form.gc, launch.gc);
  launch.extra_jvm_args = form.extra_jvm_args.toStdString();
  launch.extra_mc_args = form.extra_mc_args.toStdString();
  launch.extra_class_paths = form.extra_class_paths.toStdString();
  launch.wrap_command = form.wrap_command.toStdString();
  launch.execute_before_launch = form.execute_before_launch.toStdString();
  launch.execute_after_launch = form.execute_after_launch.toStdString();
  launch.ignore_invalid_minecraft_certificates = form.ignore_invalid_minecraft_certificates;
  launch.ignore_patch_discrepancies = form.ignore_patch_discrepancies;
  launch.skip_check_files = form.skip_check_files;
  launch.quit_app_after_launch = form.quit_app_after_launch;
  return base;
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
  launch.enable_instance_specific_settings = true;
  if (app.server && !app.server->ip.empty()) launch.server = app.server;
  launch.auto_memory = app.auto_memory;
  launch.max_memory = app.max_memory;
  launch.width = app.width;
  launch.height = app.height;
  launch.fullscreen = app.fullscreen;
  launch.extra_jvm_args = app.extra_jvm_args;
  launch.extra_mc_args = app.extra_mc_args;
  launch.is_demo = app.is_demo;
  launch.ignore_invalid_minecraft_certificates = app.ignore_invalid_minecraft_certificates;
  launch.ignore_patch_discrepancies = app.ignore_patch_discrepancies;
  launch.extra_class_paths = app.extra_class_paths;
  launch.gc = app.gc;
  launch.launcher_name = app.launcher_name;
  launch.wrap_command = app.wrap_command;
  launch.execute_before_launch = app.execute_before_launch;
  launch.execute_after_launch = app.execute_after_launch;
  launch.skip_check_files = app.skip_check_files;
  launch.quit_app_after_launch = app.quit_app_after_launch;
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
