// The instance settings' option rows over InstanceSettingsBridge.

#include <QCoreApplication>

#include "ui/rows/advanced_rows.hpp"
#include "ui/rows/background_rows.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/rows/row_list_builder.hpp"

namespace ui::rows {
namespace {

// The member that switches the instance's own settings on. The switch row writes it and the
// conditions below read it, so both must go through this one name.
constexpr const char* kFlag = "enable_instance_specific_settings";

void appearance(RowListBuilder& b) {
  const AnyOf no_image{when("has_background", false)};
  b.section();
  OptionRowSpec& image = add_background_image_row(
      b, QT_TRANSLATE_NOOP("OptionRows", "Set background image"), nullptr, no_image);
  // Translated and passed as the single argument of pick_background_image, so that callback must
  // take one parameter.
  image.activate_argument = QT_TRANSLATE_NOOP("OptionRows", "Images");
  // The exact opposite of no_image: the row shows either the chevron that picks a picture or the
  // pill that removes it, never both.
  image.variant_when = {when("has_background", true)};
  add_background_darkness_row(b, no_image);

  OptionRowSpec& launcher =
      b.toggle("use_as_launcher_background",
               QT_TRANSLATE_NOOP("OptionRows", "Use instance background as launcher background"));
  launcher.dimmed_when = no_image;
  launcher.shielded_when = no_image;
}

void version_and_flag(RowListBuilder& b) {
  b.section();
  OptionRowSpec& version = b.add("game_version", nullptr, ControlKind::Navigation);
  version.fixed_title = QStringLiteral("Minecraft");
  version.icon = QStringLiteral("minecraft");
  // With game_version holding 1.20 the description reads "Selected 1.20"; the member's text is
  // filled in after the translation, so a catalogue may move %1.
  version.description_kind = DescriptionKind::Selected;
  version.description = QT_TRANSLATE_NOOP("OptionRows", "Selected %1");
  version.description_member = "game_version";

  // The switch sits in a section of its own, outside those it shields, so it stays within reach to
  // turn them on again.
  b.section();
  OptionRowSpec& specific =
      b.add(kFlag, QT_TRANSLATE_NOOP("OptionRows", "Enable instance-specific settings"),
            ControlKind::Switch, kFlag);
  specific.icon = QStringLiteral("settings");
  specific.edit_callback = "set_specific_settings";
  // set_specific_settings gets the value as the form holds it after the write.
  specific.edit_passes_value = true;
}

// The sections that only apply while the instance has settings of its own.
OptionSectionSpec& own_settings_section(RowListBuilder& b, const char* label,
                                        bool collapsible = false) {
  const AnyOf flag_off{when(kFlag, false)};
  OptionSectionSpec& section = b.section(label, collapsible);
  section.dimmed_when = flag_off;
  section.shielded_when = flag_off;
  return section;
}

void launch(RowListBuilder& b) {
  own_settings_section(b, QT_TRANSLATE_NOOP("OptionRows", "Launch options"));
  // One row over three members: edits arrive with 0 for the width, 1 for the height and 2 for the
  // fullscreen switch, and the last raises no named event.
  OptionRowSpec& window =
      b.add("window_size", QT_TRANSLATE_NOOP("OptionRows", "Window size"), ControlKind::WindowSize,
            "width", QT_TRANSLATE_NOOP("OptionRows", "Initial game window size"));
  window.second_member = "height";
  window.flag_member = "fullscreen";
  window.edit_event = "window_width_edited";
  window.second_edit_event = "window_height_edited";
  set_window_size_placeholders(window);
  window.label = QT_TRANSLATE_NOOP("OptionRows", "Fullscreen");
  // The boxes follow the instance's own fullscreen switch in this row.
  window.field_dimmed_when = {when("fullscreen", true)};
  // step_floor rather than step_minimum sends the steps through the locale's number rule, with 1
  // as the lower bound.
  window.step_floor = 1;
  window.settle_callback = "settle_numbers";
  b.toggle("quit_app_after_launch",
           QT_TRANSLATE_NOOP("OptionRows", "Quit launcher after launching game"));
  b.toggle("skip_check_files", QT_TRANSLATE_NOOP("OptionRows", "Skip game file check"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "The launcher will not attempt to verify or repair game "
                             "files before launching"));

  own_settings_section(b, QT_TRANSLATE_NOOP("OptionRows", "Memory"));
  b.toggle("auto_memory", QT_TRANSLATE_NOOP("OptionRows", "Auto-allocate memory"));
  OptionRowSpec& memory =
      b.add("max_memory", QT_TRANSLATE_NOOP("OptionRows", "Manual memory allocation"),
            ControlKind::NumberUnit, "max_memory",
            QT_TRANSLATE_NOOP("OptionRows",
                              "Manually set the maximum Java heap size. Takes "
                              "effect when auto-allocation is disabled"));
  memory.edit_event = "max_memory_edited";
  memory.unit = QStringLiteral("MB");
  // The same condition three times, since each list covers something else: the row's look, whether
  // its box is enabled and the shield over it.
  memory.dimmed_when = {when("auto_memory", true)};
  memory.field_dimmed_when = {when("auto_memory", true)};
  memory.shielded_when = {when("auto_memory", true)};
  memory.step_floor = 1;
  memory.settle_callback = "settle_numbers";
}

void advanced(RowListBuilder& b) {
  own_settings_section(b, "", true);
  // This must be the section's first row: the first stays visible as the heading while those added
  // after it fold away.
  OptionRowSpec& advanced = b.add(
      "advanced", QT_TRANSLATE_NOOP("OptionRows", "Advanced launch options"), ControlKind::None);
  // The click opens or closes the body in the host; as there is no activate callback, the model's
  // activate() returns false for this row.
  advanced.host_activates = true;
  advanced.activate_when = {when(kFlag, true)};
  advanced.marker_when = {when("advanced_customised", true)};
  advanced.action_callback = "reset_advanced_options";
  // The model's act() tests this itself, so the reset does nothing while the flag is off.
  advanced.action_when = {when(kFlag, true)};

  add_advanced_option_rows(b);
}

void removal(RowListBuilder& b) {
  b.section().danger = true;
  OptionRowSpec& remove =
      b.add("delete", QT_TRANSLATE_NOOP("OptionRows", "Delete instance"), ControlKind::Navigation,
            nullptr,
            QT_TRANSLATE_NOOP("OptionRows",
                              "Deleting this instance will permanently lose all saves, "
                              "resource packs, and other game data"));
  remove.icon = QStringLiteral("trash");
  // Called without arguments, and with no activate_when the click depends on no member of the
  // form.
  remove.activate_callback = "request_delete";
  OptionRowSpec& reset = b.add(
      "reset", QT_TRANSLATE_NOOP("OptionRows", "Reset instance"), ControlKind::Navigation, nullptr,
      QT_TRANSLATE_NOOP("OptionRows",
                        "Resetting this instance will lose all saves, resource packs, "
                        "and other game data. Only instance configuration will be "
                        "preserved"));
  reset.icon = QStringLiteral("refresh");
  reset.activate_callback = "request_reset";
}

OptionRowList instance_row_list() {
  // Rows join the section that is open when they are added, so within each of these functions
  // section() has to come before its rows.
  RowListBuilder b("field_changed");
  appearance(b);
  version_and_flag(b);
  launch(b);
  advanced(b);
  removal(b);
  return b.take();
}

}  // namespace

// The names a model's list can take, compared exactly; an unknown one gives no rows and no
// sections.
OptionRowList option_row_list(const QString& name) {
  if (name == QLatin1String("instance")) return instance_row_list();
  if (name == QLatin1String("settings")) return settings_row_list();
  if (name == QLatin1String("setup_launch")) return setup_launch_row_list();
  return {};
}

}  // namespace ui::rows
