// The settings view's option rows over SettingsBridge, page by page. Every
// edit raises settings_changed, which copies the bridge into the settings.

#include <QCoreApplication>

#include "ui/rows/option_rows_model.hpp"

namespace ui::rows {
namespace {

RowCondition when(const char* member, QVariant value) {
  return RowCondition{QByteArray(member), std::move(value)};
}

class Builder {
 public:
  // Opens a section on `page`; the rows added next belong to it.
  void section(int page, const char* label, bool collapsible = false) {
    list_.sections.push_back({.label = label,
                              .first = static_cast<int>(list_.rows.size()),
                              .count = 0,
                              .collapsible = collapsible,
                              .page = page});
  }
  OptionRowSpec& add(const char* key, const char* title, ControlKind kind,
                     const char* member = nullptr, const char* description = nullptr) {
    OptionRowSpec spec;
    spec.key = key;
    spec.section = static_cast<int>(list_.sections.size()) - 1;
    spec.title = title;
    spec.kind = kind;
    if (member != nullptr) {
      spec.value_member = member;
      spec.edit_callback = "settings_changed";
    }
    if (description != nullptr) {
      spec.description_kind = DescriptionKind::Text;
      spec.description = description;
    }
    list_.rows.push_back(spec);
    ++list_.sections.back().count;
    return list_.rows.back();
  }
  OptionRowSpec& toggle(const char* key, const char* title, const char* description = nullptr) {
    return add(key, title, ControlKind::Switch, key, description);
  }
  OptionRowSpec& number(const char* key, const char* title, int minimum, const char* description) {
    OptionRowSpec& spec = add(key, title, ControlKind::NumberUnit, key, description);
    spec.step_minimum = minimum;
    return spec;
  }
  OptionRowSpec& text(const char* key, const char* title, const char* description) {
    OptionRowSpec& spec = add(key, title, ControlKind::TextField, key, description);
    spec.field_width = 260;
    return spec;
  }
  OptionRowList take() { return std::move(list_); }

 private:
  OptionRowList list_;
};

// The interface languages, each by its own name; the empty value (follow the
// system) has no entry.
const std::pair<const char*, const char*> kLanguages[] = {
    {"en_us", "English"},  {"zh_cn", "简体中文"}, {"zh_tw", "繁體中文"},
    {"ja_jp", "日本語"},   {"ko_kr", "한국어"},   {"de_de", "Deutsch"},
    {"fr_fr", "Français"}, {"es_es", "Español"},  {"pt_br", "Português (Brasil)"},
    {"ru_ru", "Русский"},  {"tr_tr", "Türkçe"},   {"pl_pl", "Polski"},
};

void general(Builder& b) {
  b.section(0, "");
  OptionRowSpec& language = b.add("language", QT_TRANSLATE_NOOP("OptionRows", "Language"),
                                  ControlKind::Dropdown, "language");
  language.icon = QStringLiteral("language");
  language.placeholder = QT_TRANSLATE_NOOP("OptionRows", "Follow system");
  for (const auto& [code, name] : kLanguages) {
    language.options << QString::fromUtf8(code);
    language.option_labels << QString::fromUtf8(name);
  }

  const AnyOf packaged = {when("self_update_supported", false)};
  OptionRowSpec& update = b.toggle(
      "auto_update", QT_TRANSLATE_NOOP("OptionRows", "Auto update"),
      QT_TRANSLATE_NOOP("OptionRows", "Automatically download and install updates when available"));
  update.alternate_description =
      QT_TRANSLATE_NOOP("OptionRows", "Updates are provided by your package manager");
  update.alternate_description_when = packaged;
  update.dimmed_when = packaged;
  update.shielded_when = packaged;

  OptionRowSpec& channel = b.add(
      "update_channel", QT_TRANSLATE_NOOP("OptionRows", "Update channel"), ControlKind::Segments,
      "update_channel",
      QT_TRANSLATE_NOOP("OptionRows", "Controls how frequently the launcher receives updates"));
  // A stored "nightly" matches no segment and stays until one is chosen.
  channel.options = {QStringLiteral("stable"), QStringLiteral("beta")};
  channel.option_labels = {QStringLiteral(QT_TRANSLATE_NOOP("OptionRows", "Stable")),
                           QStringLiteral(QT_TRANSLATE_NOOP("OptionRows", "Beta"))};
  channel.translate_option_labels = true;
  const AnyOf locked = {when("auto_update", false), when("self_update_supported", false)};
  channel.dimmed_when = locked;
  channel.shielded_when = locked;

  // The view answers the click: it leaves for the setup wizard.
  b.add("open_setup_wizard", QT_TRANSLATE_NOOP("OptionRows", "Open setup wizard"),
        ControlKind::Navigation, nullptr,
        QT_TRANSLATE_NOOP("OptionRows",
                          "The setup wizard guides you through basic launcher settings"))
      .host_activates = true;

  b.section(0, "", true);
  b.add("data_storage", QT_TRANSLATE_NOOP("OptionRows", "Data storage"), ControlKind::None)
      .host_activates = true;
  const std::pair<const char*, const char*> roots[] = {
      {"launcher_dir", QT_TRANSLATE_NOOP("OptionRows", "Launcher data")},
      {"minecraft_dir", QT_TRANSLATE_NOOP("OptionRows", "Minecraft install")},
      {"instances_dir", QT_TRANSLATE_NOOP("OptionRows", "Instances and game data")},
  };
  const char* kinds[] = {"launcher", "minecraft", "instances"};
  for (int i = 0; i < 3; ++i) {
    OptionRowSpec& root = b.add(roots[i].first, roots[i].second, ControlKind::Navigation);
    root.description_kind = DescriptionKind::Selected;
    root.description = "%1";
    root.description_member = roots[i].first;
    root.one_line = true;  // a path: cut off, shown whole in the tooltip
    root.activate_callback = "change_storage_location";
    root.activate_argument = kinds[i];
  }
}

void launch(Builder& b) {
  b.section(1, QT_TRANSLATE_NOOP("OptionRows", "Basic settings"));
  OptionRowSpec& window =
      b.add("window_size", QT_TRANSLATE_NOOP("OptionRows", "Window size"), ControlKind::WindowSize,
            "width", QT_TRANSLATE_NOOP("OptionRows", "Initial game window size"));
  window.second_member = "height";
  window.flag_member = "fullscreen";
  window.placeholder = QT_TRANSLATE_NOOP("OptionRows", "W");
  window.second_placeholder = QT_TRANSLATE_NOOP("OptionRows", "H");
  window.label = QT_TRANSLATE_NOOP("OptionRows", "Fullscreen");
  window.label_suffix = QStringLiteral(": ");
  window.field_dimmed_when = {when("fullscreen", true)};
  window.step_minimum = 1;
  b.toggle("quit_app_after_launch",
           QT_TRANSLATE_NOOP("OptionRows", "Quit launcher after launching game"));

  b.section(1, QT_TRANSLATE_NOOP("OptionRows", "Memory"));
  b.toggle("auto_memory", QT_TRANSLATE_NOOP("OptionRows", "Auto-allocate memory"));
  OptionRowSpec& memory =
      b.number("max_memory", QT_TRANSLATE_NOOP("OptionRows", "Manual memory allocation"), 1,
               QT_TRANSLATE_NOOP("OptionRows",
                                 "Manually set the maximum Java heap size. Takes effect when "
                                 "auto-allocation is disabled"));
  memory.unit = QStringLiteral("MB");
  memory.dimmed_when = {when("auto_memory", true)};
  memory.field_dimmed_when = {when("auto_memory", true)};
  memory.shielded_when = {when("auto_memory", true)};

  b.section(1, "", true);
  OptionRowSpec& advanced = b.add(
      "advanced", QT_TRANSLATE_NOOP("OptionRows", "Advanced launch options"), ControlKind::None);
  advanced.host_activates = true;
  // Modified while one of these differs from its default; the marker's reset
  // writes the defaults back in this order. Skipping the file check is neither.
  auto differs = [](const char* member, QVariant standard) {
    return RowCondition{QByteArray(member), std::move(standard), true};
  };
  advanced.marker_when = {differs("gc", QStringLiteral("G1"))};
  for (const char* text : {"extra_jvm_args", "extra_mc_args", "extra_class_paths",
                           "execute_before_launch", "wrap_command", "execute_after_launch"})
    advanced.marker_when << differs(text, QString());
  advanced.marker_when << differs("ignore_invalid_minecraft_certificates", false)
                       << differs("ignore_patch_discrepancies", false);
  advanced.action_resets = true;
  advanced.edit_callback = "settings_changed";

  OptionRowSpec& gc = b.add("gc", QT_TRANSLATE_NOOP("OptionRows", "Java garbage collector"),
                            ControlKind::Segments, "gc");
  gc.options = {QStringLiteral("G1"), QStringLiteral("Z"), QStringLiteral("Parallel"),
                QStringLiteral("Serial")};
  b.text("extra_jvm_args", QT_TRANSLATE_NOOP("OptionRows", "Extra JVM arguments"),
         QT_TRANSLATE_NOOP("OptionRows", "Appended after default JVM arguments"));
  b.text("extra_mc_args", QT_TRANSLATE_NOOP("OptionRows", "Extra game arguments"),
         QT_TRANSLATE_NOOP("OptionRows", "Additional arguments for the game"));
  b.text("extra_class_paths", QT_TRANSLATE_NOOP("OptionRows", "Extra class paths"),
         QT_TRANSLATE_NOOP("OptionRows",
                           "Separated by semicolons on Windows, colons on other systems"));
  b.text("execute_before_launch", QT_TRANSLATE_NOOP("OptionRows", "Execute before launch"),
         QT_TRANSLATE_NOOP("OptionRows", "Added before the launch command"));
  b.text("wrap_command", QT_TRANSLATE_NOOP("OptionRows", "Wrap command"),
         QT_TRANSLATE_NOOP("OptionRows", "Added at the beginning of the launch command"));
  b.text("execute_after_launch", QT_TRANSLATE_NOOP("OptionRows", "Execute after launch"),
         QT_TRANSLATE_NOOP("OptionRows", "Added at the end of the launch script"));
  b.toggle(
      "ignore_invalid_minecraft_certificates",
      QT_TRANSLATE_NOOP("OptionRows", "Ignore invalid Minecraft certificates"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "Adds -Dfml.ignoreInvalidMinecraftCertificates=true to JVM arguments"));
  b.toggle(
      "ignore_patch_discrepancies", QT_TRANSLATE_NOOP("OptionRows", "Ignore patch discrepancies"),
      QT_TRANSLATE_NOOP("OptionRows", "Adds -Dfml.ignorePatchDiscrepancies=true to JVM arguments"));
  b.toggle("skip_check_files", QT_TRANSLATE_NOOP("OptionRows", "Skip game file check"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "The launcher will not attempt to verify or repair game files "
                             "before launching"));
}

void java(Builder& b) {
  b.section(2, "");
  b.toggle("prefer_mojang_java", QT_TRANSLATE_NOOP("OptionRows", "Auto-install Java runtime"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "When enabled, the launcher will automatically download the "
                             "appropriate Java runtime before launching. When disabled, only "
                             "system-installed Java will be used"));
  // Its body is the view's own: the scan's progress or the runtimes found.
  b.section(2, "", true);
  b.add("java_runtimes", QT_TRANSLATE_NOOP("OptionRows", "Manage installed Java runtimes"),
        ControlKind::None, nullptr,
        QT_TRANSLATE_NOOP("OptionRows",
                          "Disabling a Java installation prevents the launcher from using it to "
                          "launch the game"))
      .host_activates = true;
}

void appearance(Builder& b) {
  b.section(3, "");
  b.toggle("palette_follow_system",
           QT_TRANSLATE_NOOP("OptionRows", "Follow the system's colour scheme"));
  b.toggle("background_camera_move", QT_TRANSLATE_NOOP("OptionRows", "Background motion"));
  b.toggle("background_parallax", QT_TRANSLATE_NOOP("OptionRows", "Background parallax"));
}

void audio(Builder& b) {
  b.section(4, "");
  b.toggle("music_enabled", QT_TRANSLATE_NOOP("OptionRows", "Background music"));
  b.toggle("show_visualizer", QT_TRANSLATE_NOOP("OptionRows", "Show the visualiser"));
  b.toggle("pause_on_launch", QT_TRANSLATE_NOOP("OptionRows", "Pause while the game runs"));
}

void download(Builder& b) {
  b.section(5, "");
  b.number("max_connections", QT_TRANSLATE_NOOP("OptionRows", "Maximum connections"), 0, nullptr);
  b.number("max_download_speed", QT_TRANSLATE_NOOP("OptionRows", "Maximum download speed"), 0,
           QT_TRANSLATE_NOOP("OptionRows", "0 means no limit"));
  b.toggle("use_system_proxy", QT_TRANSLATE_NOOP("OptionRows", "Use the system proxy"));
}

void accessibility(Builder& b) {
  b.section(6, "");
  b.toggle("release_reminder", QT_TRANSLATE_NOOP("OptionRows", "Remind me of new releases"));
  b.toggle("snapshot_reminder", QT_TRANSLATE_NOOP("OptionRows", "Remind me of new snapshots"));
  b.toggle("high_contrast_mode", QT_TRANSLATE_NOOP("OptionRows", "High contrast"));
}

void about(Builder& b) {
  b.section(7, "");
  OptionRowSpec& log = b.add("launcher_log", QT_TRANSLATE_NOOP("OptionRows", "Launcher log"),
                             ControlKind::Navigation);
  log.icon = QStringLiteral("document-text");
  log.trailing_icon = QStringLiteral("folder");
  log.activate_callback = "open_folder";
  log.activate_argument = "logs";
}

}  // namespace

OptionRowList settings_row_list() {
  Builder b;
  general(b);
  launch(b);
  java(b);
  appearance(b);
  audio(b);
  download(b);
  accessibility(b);
  about(b);
  return b.take();
}

}  // namespace ui::rows
