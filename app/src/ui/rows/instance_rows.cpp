// The instance settings' option rows over InstanceSettingsBridge.

#include <QCoreApplication>

#include "ui/rows/option_rows_model.hpp"

namespace ui::rows {
namespace {

constexpr const char* kFlag = "enable_instance_specific_settings";

RowCondition when(const char* member, QVariant value) {
  return RowCondition{QByteArray(member), std::move(value)};
}

OptionRowSpec row(const char* key, int section, const char* title, ControlKind kind) {
  OptionRowSpec spec;
  spec.key = key;
  spec.section = section;
  spec.title = title;
  spec.kind = kind;
  return spec;
}

OptionRowSpec described(OptionRowSpec spec, const char* description) {
  spec.description_kind = DescriptionKind::Text;
  spec.description = description;
  return spec;
}

// A control tied to `member` whose edits save the form.
OptionRowSpec bound(OptionRowSpec spec, const char* member) {
  spec.value_member = member;
  spec.edit_callback = "field_changed";
  return spec;
}

OptionRowSpec switch_row(const char* key, int section, const char* title, const char* member) {
  return bound(row(key, section, title, ControlKind::Switch), member);
}

OptionRowSpec text_row(const char* key, const char* title, const char* description,
                       const char* member) {
  return bound(described(row(key, 5, title, ControlKind::TextField), description), member);
}

OptionRowSpec navigation_row(const char* key, const char* title, const char* icon) {
  OptionRowSpec spec = row(key, 6, title, ControlKind::Navigation);
  spec.icon = QString::fromLatin1(icon);
  return spec;
}

std::vector<OptionRowSpec> instance_row_specs() {
  const AnyOf no_image{when("has_background", false)};
  std::vector<OptionRowSpec> rows;

  OptionRowSpec image =
      row("background_image", 0, QT_TRANSLATE_NOOP("OptionRows", "Set background image"),
          ControlKind::Image);
  image.icon = QStringLiteral("image");
  image.activate_callback = "pick_background_image";
  image.activate_argument = QT_TRANSLATE_NOOP("OptionRows", "Images");
  image.activate_when = no_image;
  image.variant_when = {when("has_background", true)};
  image.action_callback = "remove_background_image";
  image.action_text = QT_TRANSLATE_NOOP("OptionRows", "Remove image");
  rows.push_back(image);

  OptionRowSpec darkness =
      bound(row("background_darkness", 0,
                QT_TRANSLATE_NOOP("OptionRows", "Background image darkness"), ControlKind::Slider),
            "background_darkness");
  darkness.description_kind = DescriptionKind::Percent;
  darkness.description_member = "background_darkness";
  darkness.dimmed_when = no_image;
  darkness.shielded_when = no_image;
  rows.push_back(darkness);

  OptionRowSpec launcher =
      switch_row("use_as_launcher_background", 0,
                 QT_TRANSLATE_NOOP("OptionRows", "Use instance background as launcher background"),
                 "use_as_launcher_background");
  launcher.dimmed_when = no_image;
  launcher.shielded_when = no_image;
  rows.push_back(launcher);

  OptionRowSpec version = row("game_version", 1, nullptr, ControlKind::Navigation);
  version.fixed_title = QStringLiteral("Minecraft");
  version.icon = QStringLiteral("minecraft");
  version.description_kind = DescriptionKind::Selected;
  version.description = QT_TRANSLATE_NOOP("OptionRows", "Selected %1");
  version.description_member = "game_version";
  rows.push_back(version);

  OptionRowSpec specific =
      row(kFlag, 2, QT_TRANSLATE_NOOP("OptionRows", "Enable instance-specific settings"),
          ControlKind::Switch);
  specific.icon = QStringLiteral("settings");
  specific.value_member = kFlag;
  specific.edit_callback = "set_specific_settings";
  specific.edit_passes_value = true;
  rows.push_back(specific);

  OptionRowSpec window =
      described(row("window_size", 3, QT_TRANSLATE_NOOP("OptionRows", "Window size"),
                    ControlKind::WindowSize),
                QT_TRANSLATE_NOOP("OptionRows", "Initial game window size"));
  window.value_member = "width";
  window.second_member = "height";
  window.flag_member = "fullscreen";
  window.edit_callback = "field_changed";
  window.edit_event = "window_width_edited";
  window.second_edit_event = "window_height_edited";
  set_window_size_placeholders(window);
  window.label = QT_TRANSLATE_NOOP("OptionRows", "Fullscreen");
  // The boxes follow the instance's own fullscreen switch in this row.
  window.field_dimmed_when = {when("fullscreen", true)};
  window.step_floor = 1;
  window.settle_callback = "settle_numbers";
  rows.push_back(window);

  rows.push_back(switch_row("quit_app_after_launch", 3,
                            QT_TRANSLATE_NOOP("OptionRows", "Quit launcher after launching game"),
                            "quit_app_after_launch"));
  rows.push_back(described(
      switch_row("skip_check_files", 3, QT_TRANSLATE_NOOP("OptionRows", "Skip game file check"),
                 "skip_check_files"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "The launcher will not attempt to verify or repair game "
                        "files before launching")));

  rows.push_back(switch_row(
      "auto_memory", 4, QT_TRANSLATE_NOOP("OptionRows", "Auto-allocate memory"), "auto_memory"));
  OptionRowSpec memory = bound(
      described(row("max_memory", 4, QT_TRANSLATE_NOOP("OptionRows", "Manual memory allocation"),
                    ControlKind::NumberUnit),
                QT_TRANSLATE_NOOP("OptionRows",
                                  "Manually set the maximum Java heap size. Takes "
                                  "effect when auto-allocation is disabled")),
      "max_memory");
  memory.edit_event = "max_memory_edited";
  memory.unit = QStringLiteral("MB");
  memory.dimmed_when = {when("auto_memory", true)};
  memory.field_dimmed_when = {when("auto_memory", true)};
  memory.shielded_when = {when("auto_memory", true)};
  memory.step_floor = 1;
  memory.settle_callback = "settle_numbers";
  rows.push_back(memory);

  OptionRowSpec advanced = row(
      "advanced", 5, QT_TRANSLATE_NOOP("OptionRows", "Advanced launch options"), ControlKind::None);
  advanced.host_activates = true;
  advanced.activate_when = {when(kFlag, true)};
  advanced.marker_when = {when("advanced_customised", true)};
  advanced.action_callback = "reset_advanced_options";
  advanced.action_when = {when(kFlag, true)};
  rows.push_back(advanced);

  OptionRowSpec gc = bound(row("gc", 5, QT_TRANSLATE_NOOP("OptionRows", "Java garbage collector"),
                               ControlKind::Segments),
                           "gc");
  gc.options = {QStringLiteral("G1"), QStringLiteral("Z"), QStringLiteral("Parallel"),
                QStringLiteral("Serial")};
  rows.push_back(gc);

  rows.push_back(text_row("extra_jvm_args", QT_TRANSLATE_NOOP("OptionRows", "Extra JVM arguments"),
                          QT_TRANSLATE_NOOP("OptionRows", "Appended after default JVM arguments"),
                          "extra_jvm_args"));
  rows.push_back(text_row("extra_mc_args", QT_TRANSLATE_NOOP("OptionRows", "Extra game arguments"),
                          QT_TRANSLATE_NOOP("OptionRows", "Additional arguments for the game"),
                          "extra_mc_args"));
  rows.push_back(
      text_row("extra_class_paths", QT_TRANSLATE_NOOP("OptionRows", "Extra class paths"),
               QT_TRANSLATE_NOOP("OptionRows",
                                 "Separated by semicolons on Windows, colons on other systems"),
               "extra_class_paths"));
  rows.push_back(text_row(
      "execute_before_launch", QT_TRANSLATE_NOOP("OptionRows", "Execute before launch"),
      QT_TRANSLATE_NOOP("OptionRows", "Added before the launch command"), "execute_before_launch"));
  rows.push_back(
      text_row("wrap_command", QT_TRANSLATE_NOOP("OptionRows", "Wrap command"),
               QT_TRANSLATE_NOOP("OptionRows", "Added at the beginning of the launch command"),
               "wrap_command"));
  rows.push_back(text_row("execute_after_launch",
                          QT_TRANSLATE_NOOP("OptionRows", "Execute after launch"),
                          QT_TRANSLATE_NOOP("OptionRows", "Added at the end of the launch script"),
                          "execute_after_launch"));
  rows.push_back(described(
      switch_row("ignore_invalid_minecraft_certificates", 5,
                 QT_TRANSLATE_NOOP("OptionRows", "Ignore invalid Minecraft certificates"),
                 "ignore_invalid_minecraft_certificates"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments")));
  rows.push_back(
      described(switch_row("ignore_patch_discrepancies", 5,
                           QT_TRANSLATE_NOOP("OptionRows", "Ignore patch discrepancies"),
                           "ignore_patch_discrepancies"),
                QT_TRANSLATE_NOOP("OptionRows",
                                  "Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments")));

  OptionRowSpec remove = described(
      navigation_row("delete", QT_TRANSLATE_NOOP("OptionRows", "Delete instance"), "trash"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "Deleting this instance will permanently lose all saves, "
                        "resource packs, and other game data"));
  remove.activate_callback = "request_delete";
  rows.push_back(remove);
  // No "Reset instance" row: a row that promises a change and does nothing
  // is worse than none, and switching instance-specific settings off already
  // hands the instance back to the launcher's settings.
  return rows;
}

std::vector<OptionSectionSpec> instance_sections() {
  const AnyOf flag_off{when(kFlag, false)};
  return {
      {.first = 0, .count = 3},
      {.first = 3, .count = 1},
      {.first = 4, .count = 1},
      {.label = QT_TRANSLATE_NOOP("OptionRows", "Launch options"),
       .first = 5,
       .count = 3,
       .dimmed_when = flag_off,
       .shielded_when = flag_off},
      {.label = QT_TRANSLATE_NOOP("OptionRows", "Memory"),
       .first = 8,
       .count = 2,
       .dimmed_when = flag_off,
       .shielded_when = flag_off},
      {.first = 10,
       .count = 10,
       .dimmed_when = flag_off,
       .shielded_when = flag_off,
       .collapsible = true},
      {.first = 20, .count = 1, .danger = true},
  };
}

}  // namespace

OptionRowList option_row_list(const QString& name) {
  if (name == QLatin1String("instance")) return {instance_row_specs(), instance_sections()};
  if (name == QLatin1String("settings")) return settings_row_list();
  if (name == QLatin1String("setup_launch")) return setup_launch_row_list();
  return {};
}

}  // namespace ui::rows
