// The settings view's option rows over SettingsBridge, page by page. Every
// edit raises settings_changed, which copies the bridge into the settings.

#include <QCoreApplication>

#include <utility>

#include "ui/globals/advanced_options.hpp"
#include "ui/rows/advanced_rows.hpp"
#include "ui/rows/background_rows.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/rows/row_list_builder.hpp"
#include "ui/views/settings/markup/about_info.hpp"

namespace ui::rows {
namespace {

// A number box over the member of its own key.
OptionRowSpec& number(RowListBuilder& b, const char* key, const char* title, int minimum,
                      const char* description) {
  // The key doubles as the name of the member, so a row whose member has another name needs b.add
  // itself. Every caller here is done with the returned reference before it adds the next row;
  // keep to that order when adding rows.
  OptionRowSpec& spec = b.add(key, title, ControlKind::NumberUnit, key, description);
  spec.step_minimum = minimum;
  spec.settle_callback = "settle_numbers";
  return spec;
}

// The interface languages, each by its own name; the empty value (follow the
// system) has no entry.
const std::pair<const char*, const char*> kLanguages[] = {
    {"en_us", "English"},  {"zh_cn", "简体中文"}, {"zh_tw", "繁體中文"},
    {"ja_jp", "日本語"},   {"ko_kr", "한국어"},   {"de_de", "Deutsch"},
    {"fr_fr", "Français"}, {"es_es", "Español"},  {"pt_br", "Português (Brasil)"},
    {"ru_ru", "Русский"},  {"tr_tr", "Türkçe"},   {"pl_pl", "Polski"},
};

void general(RowListBuilder& b) {
  b.page(0);
  b.section();
  OptionRowSpec& language = b.add("language", QT_TRANSLATE_NOOP("OptionRows", "Language"),
                                  ControlKind::Dropdown, "language");
  language.icon = QStringLiteral("language");
  language.placeholder = QT_TRANSLATE_NOOP("OptionRows", "Follow system");
  for (const auto& [code, name] : kLanguages) {
    // Codes and labels are appended in step, because a value and its text belong together by
    // position: zh_cn and its name both land at index 1. The names are not marked for translation,
    // so each stays in its own language.
    language.options << QString::fromUtf8(code);
    language.option_labels << QString::fromUtf8(name);
  }

  // One condition serves three fields, so the text that explains the lock and the lock itself come
  // and go together. It holds when self_update_supported is false.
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
  // QT_TRANSLATE_NOOP only marks the labels for the translators and leaves them in English. This
  // flag asks for their translation; the language dropdown leaves it unset, since its names must
  // stay as they are.
  channel.translate_option_labels = true;
  // Either condition is enough. With auto_update still true but no support for self-update, the
  // second one locks the row, which the first alone would miss.
  const AnyOf locked = {when("auto_update", false), when("self_update_supported", false)};
  channel.dimmed_when = locked;
  channel.shielded_when = locked;

  // The view answers the click: it leaves for the setup wizard.
  b.add("open_setup_wizard", QT_TRANSLATE_NOOP("OptionRows", "Open setup wizard"),
        ControlKind::Navigation, nullptr,
        QT_TRANSLATE_NOOP("OptionRows",
                          "The setup wizard guides you through basic launcher settings"))
      .host_activates = true;

  b.section("", true);
  b.add("data_storage", QT_TRANSLATE_NOOP("OptionRows", "Data storage"), ControlKind::None)
      .host_activates = true;
  // roots and kinds run in parallel and the loop bound is written out, so a further folder needs
  // an entry in both arrays and a higher bound. For i = 1 the row minecraft_dir gets the argument
  // "minecraft".
  const std::pair<const char*, const char*> roots[] = {
      {"launcher_dir", QT_TRANSLATE_NOOP("OptionRows", "Launcher data")},
      {"minecraft_dir", QT_TRANSLATE_NOOP("OptionRows", "Minecraft install")},
      {"instances_dir", QT_TRANSLATE_NOOP("OptionRows", "Instances and game data")},
  };
  const char* kinds[] = {"launcher", "minecraft", "instances"};
  for (int i = 0; i < 3; ++i) {
    OptionRowSpec& root = b.add(roots[i].first, roots[i].second, ControlKind::Navigation);
    root.description_kind = DescriptionKind::Selected;
    // The whole description is the value of description_member put in for %1, so there is nothing
    // here to mark for translation.
    root.description = "%1";
    root.description_member = roots[i].first;
    root.one_line = true;  // a path: cut off, shown whole in the tooltip
    root.activate_callback = "change_storage_location";
    root.activate_argument = kinds[i];
  }
}

void launch(RowListBuilder& b) {
  // setup_launch_row_list picks these sections by the same number, its kLaunchPage, so the two
  // must change together. A row added to this page therefore turns up in the setup wizard as well.
  b.page(1);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Basic settings"));
  OptionRowSpec& window =
      b.add("window_size", QT_TRANSLATE_NOOP("OptionRows", "Window size"), ControlKind::WindowSize,
            "width", QT_TRANSLATE_NOOP("OptionRows", "Initial game window size"));
  window.second_member = "height";
  window.flag_member = "fullscreen";
  set_window_size_placeholders(window);
  window.label = QT_TRANSLATE_NOOP("OptionRows", "Fullscreen");
  window.label_suffix = QStringLiteral(": ");
  // Only the fields are dimmed, and nothing is shielded: the same row carries the fullscreen flag,
  // which has to stay within reach to be turned off again. The memory row below has no such flag
  // and is locked as a whole.
  window.field_dimmed_when = {when("fullscreen", true)};
  window.step_minimum = 1;
  window.settle_callback = "settle_numbers";
  b.toggle("quit_app_after_launch",
           QT_TRANSLATE_NOOP("OptionRows", "Quit launcher after launching game"));

  b.section(QT_TRANSLATE_NOOP("OptionRows", "Memory"));
  b.toggle("auto_memory", QT_TRANSLATE_NOOP("OptionRows", "Auto-allocate memory"));
  OptionRowSpec& memory =
      number(b, "max_memory", QT_TRANSLATE_NOOP("OptionRows", "Manual memory allocation"), 1,
             QT_TRANSLATE_NOOP("OptionRows",
                               "Manually set the maximum Java heap size. Takes effect when "
                               "auto-allocation is disabled"));
  memory.unit = QStringLiteral("MB");
  // The row, its number box and the shield each have a condition of their own. The three must stay
  // the same, or the row could look usable while it is shielded.
  memory.dimmed_when = {when("auto_memory", true)};
  memory.field_dimmed_when = {when("auto_memory", true)};
  memory.shielded_when = {when("auto_memory", true)};

  b.section("", true);
  OptionRowSpec& advanced = b.add(
      "advanced", QT_TRANSLATE_NOOP("OptionRows", "Advanced launch options"), ControlKind::None);
  advanced.host_activates = true;
  // Modified while one of them differs from its default; the marker's reset
  // writes the defaults back in their order.
  for (const globals::AdvancedOption& option : globals::advanced_launch_options())
    advanced.marker_when << RowCondition{
        .member = option.member, .value = option.standard, .differs = true};
  advanced.action_resets = true;
  // The row has no member of its own, yet its reset changes the members listed in marker_when, so
  // it names the callback that copies the bridge into the settings.
  advanced.edit_callback = "settings_changed";

  // The marker watches what advanced_launch_options lists, not the rows added from here on: an
  // option without an entry there does not make this row show as modified.
  add_advanced_option_rows(b, 260);
  b.toggle("skip_check_files", QT_TRANSLATE_NOOP("OptionRows", "Skip game file check"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "The launcher will not attempt to verify or repair game files "
                             "before launching"));
}

void java(RowListBuilder& b) {
  b.page(2);
  b.section();
  b.toggle("prefer_mojang_java", QT_TRANSLATE_NOOP("OptionRows", "Auto-install Java runtime"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "When enabled, the launcher will automatically download the "
                             "appropriate Java runtime before launching. When disabled, only "
                             "system-installed Java will be used"));
  // Its body is the view's own: the scan's progress or the runtimes found.
  b.section("", true);
  // The nullptr is the member: this row edits no setting itself and gives the view's own body its
  // title and description.
  b.add("java_runtimes", QT_TRANSLATE_NOOP("OptionRows", "Manage installed Java runtimes"),
        ControlKind::None, nullptr,
        QT_TRANSLATE_NOOP("OptionRows",
                          "Disabling a Java installation prevents the launcher from using it to "
                          "launch the game"))
      .host_activates = true;
}

// The switches that change the palette: the view marks the change as the
// user's (so that it fades) before it raises settings_changed.
void changes_palette(OptionRowSpec& spec) {
  // A toggle starts with the callback given to the builder, settings_changed. It has to go, or the
  // save would run from the row itself without waiting for the view to mark the change.
  spec.edit_callback.clear();
  spec.edit_event = "palette_changed";
}

void appearance(RowListBuilder& b) {
  b.page(3);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Palette")).body = "scheme_strip";
  OptionRowSpec& follow = b.toggle(
      "palette_follow_system", QT_TRANSLATE_NOOP("OptionRows", "Follow system dark mode"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "Uses Latte when the system is set to light mode, otherwise uses Mocha"));
  follow.icon = QStringLiteral("moon");
  changes_palette(follow);

  // The two conditions test the same member against the empty string, the second with differs set,
  // so exactly one of them holds at a time. The image row uses both, the darkness row only
  // no_image.
  const AnyOf no_image = {when("background_image", QString())};
  const AnyOf has_image = {{.member = "background_image", .value = QString(), .differs = true}};
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Background image"));
  OptionRowSpec& image =
      add_background_image_row(b, QT_TRANSLATE_NOOP("OptionRows", "Custom background image"),
                               QT_TRANSLATE_NOOP("OptionRows",
                                                 "Select an image as the launcher background. "
                                                 "Instance backgrounds take priority"),
                               no_image);
  image.action_when = has_image;
  image.variant_when = has_image;
  add_background_darkness_row(b, no_image);
  // Without the 3D scene the camera has nothing to move.
  const AnyOf sky_only = {{.member = "sky_only", .value = true, .on_context = true}};
  OptionRowSpec& camera = b.toggle(
      "background_camera_move", QT_TRANSLATE_NOOP("OptionRows", "3D background camera movement"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "When disabled, the camera stops moving forward and the background stops "
                        "updating after rendering, completely eliminating background overhead"));
  // The row is locked rather than left out, and the stored choice is not touched here. sky_only is
  // looked up on the context, not among the settings.
  camera.dimmed_when = sky_only;
  camera.shielded_when = sky_only;
  b.toggle("background_parallax", QT_TRANSLATE_NOOP("OptionRows", "Background parallax"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "When disabled, the background no longer moves with the mouse"));
}

void audio(RowListBuilder& b) {
  b.page(4);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Background music"));
  b.toggle("music_enabled", QT_TRANSLATE_NOOP("OptionRows", "Enable background music"),
           QT_TRANSLATE_NOOP("OptionRows", "Play background music in the launcher."));
  b.toggle(
      "resume_on_startup", QT_TRANSLATE_NOOP("OptionRows", "Resume on start"),
      QT_TRANSLATE_NOOP("OptionRows",
                        "Resume the last track and its progress when the application starts."));
  b.toggle(
      "show_visualizer", QT_TRANSLATE_NOOP("OptionRows", "Audio visualizer"),
      QT_TRANSLATE_NOOP("OptionRows", "Show audio visualization at the bottom of the game page."));
  b.toggle("pause_on_launch", QT_TRANSLATE_NOOP("OptionRows", "Pause on game launch"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "Automatically pause background music when the game finishes "
                             "launching."));
  OptionRowSpec& folder = b.add(
      "music_folder", QT_TRANSLATE_NOOP("OptionRows", "Open music folder"), ControlKind::Navigation,
      nullptr, QT_TRANSLATE_NOOP("OptionRows", "Place the music you want to play in this folder."));
  // The argument "music" names a folder for open_folder rather than giving a path. The
  // launcher_logs row uses the same callback with "logs".
  folder.activate_callback = "open_folder";
  folder.activate_argument = "music";

  b.section(QT_TRANSLATE_NOOP("OptionRows", "Volume"));
  for (auto [member, title] :
       {std::pair{"main_volumn", QT_TRANSLATE_NOOP("OptionRows", "Master volume")},
        std::pair{"main_volumn_background",
                  QT_TRANSLATE_NOOP("OptionRows", "Master volume (window inactive)")}}) {
    // Each name is used three times, as the row's key, as the slider's member and as the source of
    // the percentage, so the description follows the slider.
    OptionRowSpec& volume = b.add(member, title, ControlKind::Slider, member);
    volume.description_kind = DescriptionKind::Percent;
    volume.description_member = member;
  }
}

void download(RowListBuilder& b) {
  b.page(5);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Download options"));
  OptionRowSpec& connections =
      number(b, "max_connections", QT_TRANSLATE_NOOP("OptionRows", "Max connections"), 0,
             QT_TRANSLATE_NOOP("OptionRows",
                               "Limit the number of simultaneous connections to servers. Only "
                               "applies to downloads during installation. Setting too high may "
                               "reduce speed!"));
  // A number out of range stays as typed; the row says what the downloads use.
  connections.alternate_description =
      QT_TRANSLATE_NOOP("OptionRows",
                        "Limit the number of simultaneous connections to servers. Only applies "
                        "to downloads during installation. Setting too high may reduce speed! "
                        "Downloads use %1 at a time.");
  // The two flags are given by position here, unlike in the conditions that name their fields.
  // Changing their order in RowCondition would change the meaning of this line without a compiler
  // error.
  connections.alternate_description_when = {
      RowCondition{"max_connections_applied", QString(), false, true}};
  // Fills the %1 of the alternate text; the plain description has no placeholder.
  connections.description_member = "max_connections_applied";
  // The minimum is 0 because 0 turns the limit off: with 1 the steppers could not reach it. By the
  // row's own text, 1 to 1024 have no effect either.
  number(b, "max_download_speed", QT_TRANSLATE_NOOP("OptionRows", "Max download speed (B/s)"), 0,
         QT_TRANSLATE_NOOP("OptionRows",
                           "Limit download speed. Only applies to downloads during "
                           "installation. Must be greater than 1024 to take effect. Set to 0 "
                           "to disable"));
  // The mirrors are set in config.toml; the row only shows that they exist.
  b.add("mirror_servers", QT_TRANSLATE_NOOP("OptionRows", "Mirror servers"),
        ControlKind::Navigation, nullptr,
        QT_TRANSLATE_NOOP("OptionRows", "Download game files from alternative sources"));

  b.section(QT_TRANSLATE_NOOP("OptionRows", "Proxy"));
  // Read once at start-up: a change applies from the next start.
  b.toggle("use_system_proxy",
           QT_TRANSLATE_NOOP("OptionRows", "Use system proxy (requires app restart)"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "Currently only proxy via environment variables is supported"));
}

void accessibility(RowListBuilder& b) {
  b.page(6);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Accessibility"));
  b.toggle("release_reminder", QT_TRANSLATE_NOOP("OptionRows", "Release update reminder"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "Show a reminder dialog when a Minecraft release is published"));
  b.toggle("snapshot_reminder", QT_TRANSLATE_NOOP("OptionRows", "Snapshot update reminder"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "Show a reminder dialog when a Minecraft snapshot is published"));
  b.toggle("change_game_language", QT_TRANSLATE_NOOP("OptionRows", "Auto-change game language"),
           QT_TRANSLATE_NOOP("OptionRows",
                             "Set the game language to your launcher language on first launch"));

  // A card of its own, without a header.
  b.section();
  OptionRowSpec& contrast =
      b.toggle("high_contrast_mode", QT_TRANSLATE_NOOP("OptionRows", "High contrast mode"),
               QT_TRANSLATE_NOOP("OptionRows",
                                 "Enable high contrast mode for the current theme (if available)"));
  contrast.icon = QStringLiteral("contrast");
  // The view marks the palette as picked before it saves, so the change fades.
  contrast.edit_callback.clear();
  // The same two steps as in changes_palette, written out; they belong together. With the event
  // alone the save would also run directly, and with only the callback cleared the view would not
  // hear of the edit.
  contrast.edit_event = "palette_changed";
}

// A row that opens `address` (as it stands) with the system's opener.
OptionRowSpec& link(RowListBuilder& b, const char* key, const char* title, const char* description,
                    const QString& address) {
  OptionRowSpec& row = b.add(key, title, ControlKind::Navigation, nullptr, description);
  row.activate_callback = "open_url";
  row.activate_fixed_argument = address;
  // Returned so that the caller can add an icon, a fixed title or a picture.
  return row;
}

void about(RowListBuilder& b) {
  const views::settings::AboutLinks& links = views::settings::about_links();
  b.page(7);
  b.section(QT_TRANSLATE_NOOP("OptionRows", "Feedback"));
  link(b, "submit_feedback", QT_TRANSLATE_NOOP("OptionRows", "Submit feedback"),
       QT_TRANSLATE_NOOP("OptionRows",
                         "Open a GitHub Issue. Remember to upload launcher logs when reporting "
                         "bugs"),
       links.new_issue)
      .icon = QStringLiteral("flag");
  link(b, "view_source", QT_TRANSLATE_NOOP("OptionRows", "View source code"),
       QT_TRANSLATE_NOOP("OptionRows", "View the launcher source code on GitHub"), links.source)
      .icon = QStringLiteral("github");
  OptionRowSpec& logs = b.add(
      "launcher_logs", QT_TRANSLATE_NOOP("OptionRows", "View launcher logs"),
      ControlKind::Navigation, nullptr,
      QT_TRANSLATE_NOOP("OptionRows",
                        "Open the launcher log folder. Please upload logs when reporting issues"));
  logs.icon = QStringLiteral("document-text");
  logs.activate_callback = "open_folder";
  logs.activate_fixed_argument = QStringLiteral("logs");

  b.section(QT_TRANSLATE_NOOP("OptionRows", "Credits"));
  // Credit names are the same in every language.
  if (!links.inspiration_name.isEmpty()) {
    // The title and the argument of the description both come from the name, so the row is left
    // out when the name is empty. The title passed to link is empty because fixed_title, which is
    // not translated, takes its place.
    OptionRowSpec& game = link(b, "credit_inspiration", "", nullptr, links.inspiration_url);
    game.fixed_title = links.inspiration_name;
    game.description_kind = DescriptionKind::Selected;
    // The name goes in through %1 instead of being part of the sentence, so translators can place
    // it freely and another name needs no new translation.
    game.description = QT_TRANSLATE_NOOP(
        "OptionRows", "The UI interaction style of Pelmo Launcher is inspired by %1");
    game.description_argument = links.inspiration_name;
    game.image = links.inspiration_picture;
  }
  // Added whatever about_links holds; only the inspiration credit depends on its name.
  OptionRowSpec& catppuccin = link(
      b, "credit_catppuccin", "",
      QT_TRANSLATE_NOOP("OptionRows",
                        "The four built-in color schemes of Pelmo Launcher come from Catppuccin"),
      links.catppuccin);
  catppuccin.fixed_title = QStringLiteral("Catppuccin");
  catppuccin.image = QStringLiteral("qrc:/qt/qml/Pelmo/assets/credits/catppuccin.png");
  OptionRowSpec& bmclapi = link(
      b, "credit_bmclapi", "",
      QT_TRANSLATE_NOOP("OptionRows",
                        "BMCLAPI mirrors Minecraft downloads; it can be added to the mirror "
                        "lists in config.toml to speed up downloads of some Minecraft resources"),
      links.bmclapi);
  bmclapi.fixed_title = QStringLiteral("BMCLAPI");
  bmclapi.image = QStringLiteral("qrc:/qt/qml/Pelmo/assets/credits/bmclapi.png");
}

}  // namespace

// Same table and same order as the dropdown built in general, so an index into these labels picks
// the same language there. The empty value has no label: index 0 is English.
QStringList language_labels() {
  QStringList labels;
  for (const auto& language : kLanguages) labels << QString::fromUtf8(language.second);
  return labels;
}

// Builds the whole list anew on each call. Each function sets its own page number and adds its
// sections and rows to the one builder, in page order from 0 to 7.
OptionRowList settings_row_list() {
  // The default callback for edits, which changes_palette and the contrast row take away again.
  RowListBuilder b("settings_changed");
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

// Takes the launch page out of the settings list, so titles, conditions and callbacks are written
// once for the wizard and the settings view. The whole list is built first; then the sections of
// that page are copied, renumbered and adapted to the wizard's boxes.
OptionRowList setup_launch_row_list() {
  constexpr int kLaunchPage = 1;
  const OptionRowList all = settings_row_list();
  OptionRowList out;
  for (const OptionSectionSpec& section : all.sections) {
    if (section.page != kLaunchPage) continue;
    OptionSectionSpec copy = section;
    // Sections refer to their rows by index into one flat list, so the start has to move with the
    // copy. The Memory section starts at 10 in the full list, after eight rows on the first page
    // and two on this one, and at 2 here. The count stays, as no row is dropped.
    copy.first = static_cast<int>(out.rows.size());
    // The new list has a single page.
    copy.page = 0;
    for (int i = section.first; i < section.first + section.count; ++i) {
      OptionRowSpec row = all.rows[static_cast<std::size_t>(i)];
      // The section is pushed after its rows, so the present size of out.sections is the index it
      // will get: 0 for the first, 1 for the next.
      row.section = static_cast<int>(out.sections.size());
      // The boxes take any text here; the steppers still stop where the
      // settings page stops.
      if (row.kind == ControlKind::WindowSize || row.kind == ControlKind::NumberUnit) {
        // Copied before the reset below, which would leave nothing to copy. For max_memory the
        // floor becomes 1 and the minimum becomes empty.
        row.step_floor = row.step_minimum;
        row.step_minimum.reset();
        row.loose_numbers = true;
      }
      // The wizard's boxes let a screen reader replace a part of their text.
      if (row.kind == ControlKind::WindowSize || row.kind == ControlKind::NumberUnit ||
          row.kind == ControlKind::TextField)
        row.reader_replaces = true;
      out.rows.push_back(std::move(row));
    }
    out.sections.push_back(std::move(copy));
  }
  return out;
}

}  // namespace ui::rows
