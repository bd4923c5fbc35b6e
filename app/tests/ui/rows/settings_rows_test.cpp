// The settings view's rows of the General, Launch and Java pages over the real
// SettingsBridge: which texts, choices, dims and shields follow which settings,
// the storage rows' callbacks and the advanced options' marker and reset.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "ui/rows/option_rows_model.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::SettingsBridge;
using ui::rows::OptionRowsModel;
using ui::rows::OptionRowState;

// Fixture that drives the settings list from both ends. A test changes a setting on the bridge and
// reads the row back, or acts on a row and then reads the bridge, changes_ and kinds_. The bridge
// is one object shared by all the tests here, so its state and callbacks have to be put in order
// around each of them.
class GeneralLaunchJavaRows : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& b = bridge();
    // defaults() does not touch these four, so they are set here: a language or an update channel
    // left by an earlier test would otherwise show up in the next one's rows.
    b.set_language(QString());
    b.set_auto_update(true);
    b.set_self_update_supported(true);
    b.set_update_channel(QStringLiteral("stable"));
    defaults();
    b.on_settings_changed([this] { ++changes_; });
    b.on_change_storage_location([this](QString kind) { kinds_ << kind; });
    model_.set_list(QStringLiteral("settings"));
    model_.set_form(&b);
    // Watches the model through the whole test. In Fatal mode, a change that breaks the item
    // model's contract aborts at that point instead of showing up later as an odd row.
    tester_ = std::make_unique<QAbstractItemModelTester>(
        model_.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
  }
  void TearDown() override {
    // Both callbacks capture this fixture, and the bridge outlives it. Left in place, they would
    // write to a destroyed object.
    bridge().on_settings_changed(nullptr);
    bridge().on_change_storage_location(nullptr);
    defaults();
  }
  // The state in which the "advanced" row shows no marker, plus skip_check_files, which has no say
  // in the marker. Run before and after each test.
  static void defaults() {
    auto& b = bridge();
    b.set_gc(QStringLiteral("G1"));
    // Pointers to members in a braced list must all have the same type, so a setter with another
    // signature cannot join this loop.
    for (auto set :
         {&SettingsBridge::set_extra_jvm_args, &SettingsBridge::set_extra_mc_args,
          &SettingsBridge::set_extra_class_paths, &SettingsBridge::set_execute_before_launch,
          &SettingsBridge::set_wrap_command, &SettingsBridge::set_execute_after_launch})
      (b.*set)(QString());
    b.set_ignore_invalid_minecraft_certificates(false);
    b.set_ignore_patch_discrepancies(false);
    b.set_skip_check_files(false);
  }
  static SettingsBridge& bridge() { return SettingsBridge::get(); }
  // Finds the row's index by key, then returns a copy of the row. The copy does not follow later
  // changes, so call this again after each one. An unknown key fails the EXPECT but does not stop:
  // the missing index converts to 0 and the first row comes back, so look at that failure before
  // those after it.
  OptionRowState row(const char* key) {
    const QVariantMap state = model_.row_state(QString::fromLatin1(key)).toMap();
    EXPECT_FALSE(state.isEmpty()) << key;
    return *model_.row_model().row(state.value(QStringLiteral("row_index")).toInt());
  }

  OptionRowsModel model_;
  // Declared after model_ and so destroyed before it: the tester never outlives the model it
  // watches.
  std::unique_ptr<QAbstractItemModelTester> tester_;
  int changes_ = 0;
  QStringList kinds_;
};

TEST_F(GeneralLaunchJavaRows, LanguageBoxShowsTheExactMatchOrTheSystemPlaceholder) {
  const OptionRowState start = row("language");
  EXPECT_EQ(start.kind, "dropdown");
  EXPECT_EQ(start.icon, "language");
  EXPECT_EQ(start.placeholder, "Follow system");
  EXPECT_EQ(start.options.size(), 12);
  // The list begins with a real language. The empty code has no entry in it and is shown by the
  // placeholder alone.
  EXPECT_EQ(start.options.first(), "en_us");
  EXPECT_EQ(start.option_labels.last(), "Polski");
  EXPECT_TRUE(start.description.isEmpty());
  const std::pair<const char*, QString> cases[] = {
      {"", QString()},
      {"de_de", QStringLiteral("Deutsch")},
      {"pt_br", QStringLiteral("Português (Brasil)")},
      {"zh_tw", QStringLiteral("繁體中文")},
      {"en_US", QString()},  // another spelling is no match, and stays stored
      {"xx", QString()},
  };
  // Label and value are checked apart because they part ways for an unknown code: "xx" gives an
  // empty label while the value stays "xx".
  for (const auto& [code, label] : cases) {
    bridge().set_language(QString::fromLatin1(code));
    EXPECT_EQ(row("language").selected_label, label) << code;
    EXPECT_EQ(row("language").value.toString(), QString::fromLatin1(code));
  }
  // A choice writes the code and saves once.
  model_.edit(row("language").row_index, QStringLiteral("pt_br"));
  EXPECT_EQ(bridge().language(), "pt_br");
  // The six set_language calls above are not counted, so this 1 comes from the edit alone.
  EXPECT_EQ(changes_, 1);
}

TEST_F(GeneralLaunchJavaRows, UpdateRowsFollowSelfUpdateAndTheSwitch) {
  struct Case {
    bool supported;
    bool auto_update;
    bool switch_locked;
    bool channel_locked;
  } cases[] = {
      {true, true, false, false},
      {true, false, false, true},
      {false, true, true, true},
      {false, false, true, true},
  };
  // The switch is locked only without self-update support; the channel is locked then and also
  // when the switch is off. With {true, false} the switch stays usable, so updates can be turned
  // on again, while the channel is locked.
  for (const Case& c : cases) {
    bridge().set_self_update_supported(c.supported);
    bridge().set_auto_update(c.auto_update);
    const OptionRowState update = row("auto_update");
    const OptionRowState channel = row("update_channel");
    EXPECT_EQ(update.dimmed, c.switch_locked) << c.supported << c.auto_update;
    EXPECT_EQ(update.shielded, c.switch_locked) << c.supported << c.auto_update;
    EXPECT_EQ(channel.dimmed, c.channel_locked) << c.supported << c.auto_update;
    EXPECT_EQ(channel.shielded, c.channel_locked) << c.supported << c.auto_update;
    EXPECT_EQ(update.description, c.supported
                                      ? "Automatically download and install updates when available"
                                      : "Updates are provided by your package manager");
  }
  // The loop ends with support and switch both off, so this reads a locked row: it still has its
  // choices and its selection.
  const OptionRowState channel = row("update_channel");
  EXPECT_EQ(channel.options, (QStringList{"stable", "beta"}));
  EXPECT_EQ(channel.option_labels, (QStringList{"Stable", "Beta"}));
  EXPECT_EQ(channel.selected_label, "Stable");
  bridge().set_update_channel(QStringLiteral("nightly"));  // kept, but no segment is chosen
  EXPECT_TRUE(row("update_channel").selected_label.isEmpty());
  EXPECT_EQ(row("update_channel").value.toString(), "nightly");
}

TEST_F(GeneralLaunchJavaRows, StorageRowsRaiseTheirKindAlsoWithoutAPath) {
  bridge().set_minecraft_dir(QString());
  bridge().set_instances_dir(QStringLiteral("/srv/games/instances"));
  EXPECT_TRUE(row("minecraft_dir").description.isEmpty());
  EXPECT_EQ(row("instances_dir").description, "/srv/games/instances");
  for (const char* key : {"launcher_dir", "minecraft_dir", "instances_dir"}) {
    EXPECT_TRUE(row(key).activatable) << key;
    EXPECT_TRUE(row(key).one_line) << key;
    EXPECT_TRUE(row(key).icon.isEmpty()) << key;
    // True means the model dealt with the activation itself, here by calling the storage callback.
    EXPECT_TRUE(model_.activate(row(key).row_index)) << key;
  }
  // One entry for each activation, in loop order. The kind is the row's key without "_dir".
  EXPECT_EQ(kinds_, (QStringList{"launcher", "minecraft", "instances"}));
  // The wizard row and the section headers are the view's to answer.
  for (const char* key : {"open_setup_wizard", "data_storage", "advanced", "java_runtimes"}) {
    EXPECT_TRUE(row(key).activatable) << key;
    // False hands the activation back to the caller; it does not mean that the row is disabled, as
    // the line above shows.
    EXPECT_FALSE(model_.activate(row(key).row_index)) << key;
  }
}

TEST_F(GeneralLaunchJavaRows, EachAdvancedOptionAloneShowsTheMarkerButSkippingTheCheckDoesNot) {
  auto& b = bridge();
  // Each entry turns one option away from its default and back. The class path uses a single
  // blank: text is not trimmed before it is compared, so " " already counts as changed.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> options = {
      {"gc", [&](bool on) { b.set_gc(on ? QStringLiteral("Z") : QStringLiteral("G1")); }},
      {"extra_jvm_args", [&](bool on) { b.set_extra_jvm_args(on ? "-Xss2m" : ""); }},
      {"extra_mc_args", [&](bool on) { b.set_extra_mc_args(on ? "--demo" : ""); }},
      {"extra_class_paths", [&](bool on) { b.set_extra_class_paths(on ? " " : ""); }},
      {"execute_before_launch", [&](bool on) { b.set_execute_before_launch(on ? "true" : ""); }},
      {"wrap_command", [&](bool on) { b.set_wrap_command(on ? "mangohud" : ""); }},
      {"execute_after_launch", [&](bool on) { b.set_execute_after_launch(on ? "echo" : ""); }},
      {"ignore_invalid_minecraft_certificates",
       [&](bool on) { b.set_ignore_invalid_minecraft_certificates(on); }},
      {"ignore_patch_discrepancies", [&](bool on) { b.set_ignore_patch_discrepancies(on); }},
  };
  EXPECT_FALSE(row("advanced").marker);
  // Each option is set back before the next is tried, so the marker can come only from the one
  // named, and must also go out again.
  for (const auto& [name, set] : options) {
    set(true);
    EXPECT_TRUE(row("advanced").marker) << name;
    set(false);
    EXPECT_FALSE(row("advanced").marker) << name;
  }
  b.set_gc(QStringLiteral("g1"));  // not the default's spelling
  EXPECT_TRUE(row("advanced").marker);
  b.set_gc(QStringLiteral("G1"));
  b.set_skip_check_files(true);
  EXPECT_FALSE(row("advanced").marker);

  for (const auto& [name, set] : options) set(true);
  // Cleared so that the count below covers the reset alone: nine options go back with a single
  // save.
  changes_ = 0;
  EXPECT_TRUE(model_.act(row("advanced").row_index));
  EXPECT_EQ(changes_, 1);
  EXPECT_FALSE(row("advanced").marker);
  EXPECT_EQ(b.gc(), "G1");
  // Two of the six texts stand for the rest. The marker is off, and the loop above showed that any
  // one option left changed would light it.
  EXPECT_TRUE(b.extra_jvm_args().isEmpty() && b.execute_after_launch().isEmpty());
  EXPECT_FALSE(b.ignore_invalid_minecraft_certificates() || b.ignore_patch_discrepancies());
  // Still true from before the reset, which leaves alone what the marker does not count.
  EXPECT_TRUE(b.skip_check_files());
}

TEST_F(GeneralLaunchJavaRows, PagesHoldTheirRowsInOrder) {
  QStringList keys;
  // The row model holds the pages one after another in a single flat list, so a page is a range of
  // indexes.
  for (int i = 0; i < model_.row_model().rowCount(); ++i) keys << model_.row_model().row(i)->key;
  const QStringList general{"language",     "auto_update",  "update_channel", "open_setup_wizard",
                            "data_storage", "launcher_dir", "minecraft_dir",  "instances_dir"};
  const QStringList launch{"window_size",
                           "quit_app_after_launch",
                           "auto_memory",
                           "max_memory",
                           "advanced",
                           "gc",
                           "extra_jvm_args",
                           "extra_mc_args",
                           "extra_class_paths",
                           "execute_before_launch",
                           "wrap_command",
                           "execute_after_launch",
                           "ignore_invalid_minecraft_certificates",
                           "ignore_patch_discrepancies",
                           "skip_check_files"};
  // At least 25, so rows may follow the Java ones. The ranges are 0 to 7, 8 to 22, and 23 to 24; a
  // row added to one page moves those after it, and the numbers here must move too.
  ASSERT_GE(keys.size(), 25);
  EXPECT_EQ(keys.mid(0, 8), general);
  EXPECT_EQ(keys.mid(8, 15), launch);
  EXPECT_EQ(keys.mid(23, 2), (QStringList{"prefer_mojang_java", "java_runtimes"}));
  // The trailing blank is part of the label.
  EXPECT_EQ(row("window_size").label, "Fullscreen: ");
  EXPECT_EQ(row("max_memory").unit, "MB");
  EXPECT_EQ(row("java_runtimes").description,
            "Disabling a Java installation prevents the launcher from using it to launch the game");
  for (const char* text : {"extra_jvm_args", "extra_mc_args", "extra_class_paths",
                           "execute_before_launch", "wrap_command", "execute_after_launch"})
    EXPECT_EQ(row(text).field_width, 260) << text;
}

}  // namespace
