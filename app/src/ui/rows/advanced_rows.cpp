/*
 * Holds the texts and control kinds of the advanced launch options in a table and appends them to
 * a row builder. The option list in config decides which rows appear and in what order; the table
 * is only searched by key, so its own order has no effect. The texts are merely marked for
 * translation here and looked up when the model evaluates a row.
 */
#include "ui/rows/advanced_rows.hpp"

#include <QCoreApplication>

#include <string_view>

#include "config/advanced_launch.hpp"

namespace ui::rows {
namespace {

struct AdvancedRow {
  const char* key;
  ControlKind kind;
  const char* title;
  const char* description;
};

// The key doubles as the row's value member, so a form must offer a property of exactly that name
// for the control to read and write.
constexpr AdvancedRow kRows[] = {
    {"gc", ControlKind::Segments, QT_TRANSLATE_NOOP("OptionRows", "Java garbage collector"),
     nullptr},
    {"extra_jvm_args", ControlKind::TextField,
     QT_TRANSLATE_NOOP("OptionRows", "Extra JVM arguments"),
     QT_TRANSLATE_NOOP("OptionRows", "Appended after default JVM arguments")},
    {"extra_mc_args", ControlKind::TextField,
     QT_TRANSLATE_NOOP("OptionRows", "Extra game arguments"),
     QT_TRANSLATE_NOOP("OptionRows", "Additional arguments for the game")},
    {"extra_class_paths", ControlKind::TextField,
     QT_TRANSLATE_NOOP("OptionRows", "Extra class paths"),
     QT_TRANSLATE_NOOP("OptionRows",
                       "Separated by semicolons on Windows, colons on other systems")},
    {"execute_before_launch", ControlKind::TextField,
     QT_TRANSLATE_NOOP("OptionRows", "Execute before launch"),
     QT_TRANSLATE_NOOP("OptionRows", "Added before the launch command")},
    {"wrap_command", ControlKind::TextField, QT_TRANSLATE_NOOP("OptionRows", "Wrap command"),
     QT_TRANSLATE_NOOP("OptionRows", "Added at the beginning of the launch command")},
    {"execute_after_launch", ControlKind::TextField,
     QT_TRANSLATE_NOOP("OptionRows", "Execute after launch"),
     QT_TRANSLATE_NOOP("OptionRows", "Added at the end of the launch script")},
    {"ignore_invalid_minecraft_certificates", ControlKind::Switch,
     QT_TRANSLATE_NOOP("OptionRows", "Ignore invalid Minecraft certificates"),
     QT_TRANSLATE_NOOP("OptionRows",
                       "Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments")},
    {"ignore_patch_discrepancies", ControlKind::Switch,
     QT_TRANSLATE_NOOP("OptionRows", "Ignore patch discrepancies"),
     QT_TRANSLATE_NOOP("OptionRows", "Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments")},
};

}  // namespace

void add_advanced_option_rows(RowListBuilder& b, int text_width) {
  for (std::string_view option : config::kAdvancedLaunchOptions) {
    for (const AdvancedRow& row : kRows) {
      // An option without an entry here adds no row, and an entry whose key the option list lacks
      // never shows.
      if (option != row.key) continue;
      OptionRowSpec& spec = b.add(row.key, row.title, row.kind, row.key, row.description);
      // These strings are stored in the form as well as shown, so a changed spelling changes the
      // setting's value.
      if (row.kind == ControlKind::Segments)
        spec.options = {QStringLiteral("G1"), QStringLiteral("Z"), QStringLiteral("Parallel"),
                        QStringLiteral("Serial")};
      if (row.kind == ControlKind::TextField) spec.field_width = text_width;
    }
  }
}

}  // namespace ui::rows
