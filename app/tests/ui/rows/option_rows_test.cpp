// The option rows: the step rule, the row model over a real form (the instance
// settings bridge, and the launcher's settings bridge for a list of its own),
// and the rows drawn by the row files: geometry, clicks, shields, languages.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/rows/option_rows_model.hpp"
#include "ui/rows/step_rule.hpp"
#include "ui/rows/tag_rules.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/widgets/widget_functions.hpp"
#include "widget_gallery.hpp"

using ui::rows::OptionRowsModel;
using ui::rows::OptionRowState;
using ui::rows::StepRule;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

// Checks how option rows are computed from a settings form and how edits, steps and clicks travel
// back to it, first on the model alone and then through drawn pages. A write to a bridge refreshes
// the model's rows; the other way round, edit, step, activate and act change the form or raise the
// bridge's callbacks, which the fixtures count in calls. The bridges reached through globals() are
// shared between tests, so the fixtures reset fields before a test and detach their callbacks
// after it. The step, alpha and tag rules are tested on their own, mostly from tables of cases.
ui::globals::UiGlobals& globals() {
  widget_gallery::app();
  return ui::globals::UiGlobals::require();
}

// The index of the instance list's row with `key`.
int at(const char* key) {
  // The position counts over the whole list, across its sections, so it fits only a model whose
  // list is "instance" and not the rows of section_rows().
  const auto list = ui::rows::option_row_list(QStringLiteral("instance"));
  for (std::size_t i = 0; i < list.rows.size(); ++i)
    if (list.rows[i].key == key) return static_cast<int>(i);
  // ASSERT macros need a function that returns void, so an unknown key is recorded as a failure
  // here and the test goes on with -1.
  ADD_FAILURE() << "no row " << key;
  return -1;
}

// What the instance form's callbacks received.
struct Calls {
  int pick = 0;
  QString pick_title;
  int remove = 0;
  int changed = 0;
  // One entry for each callback, so a test can check both how often the flag was handed over and
  // which state came with it.
  std::vector<bool> specific;
  int reset = 0;
  int remove_instance = 0;
  int reset_instance = 0;
};

// Gives each test the instance form in a known state with counting callbacks attached. The form
// outlives the fixture; calls does not, so its counts start at zero in each test.
class InstanceRows : public ::testing::Test {
 protected:
  // Must stand being run more than once in a test: DrawnRows.Screenshots calls it between pictures
  // to put the form back. Setting a callback again replaces the earlier one, while the counts in
  // calls are left as they are.
  void SetUp() override {
    auto& form = this->form();
    form.set_has_background(false);
    form.set_game_version(QString());
    form.set_background_darkness(0);
    form.set_enable_instance_specific_settings(true);
    form.set_auto_memory(false);
    form.set_fullscreen(false);
    form.set_width(QStringLiteral("854"));
    form.set_height(QStringLiteral("480"));
    form.set_max_memory(QStringLiteral("2048"));
    form.set_gc(QStringLiteral("G1"));
    form.set_quit_app_after_launch(false);
    form.set_extra_jvm_args(QString());
    form.set_wrap_command(QString());
    // The launcher has a fullscreen setting as well as the instance; it is cleared too because
    // WindowSizeFollowsTheInstancesOwnFullscreen turns it on.
    globals().settings_bridge().set_fullscreen(false);
    form.on_pick_background_image([this](QString title) {
      ++calls.pick;
      calls.pick_title = title;
    });
    form.on_remove_background_image([this] { ++calls.remove; });
    form.on_field_changed([this] { ++calls.changed; });
    form.on_set_specific_settings([this](bool on) { calls.specific.push_back(on); });
    form.on_reset_advanced_options([this] { ++calls.reset; });
    form.on_request_delete([this] { ++calls.remove_instance; });
    form.on_request_reset([this] { ++calls.reset_instance; });
  }
  // The callbacks capture this and the form lives on after the test, so a callback left attached
  // would run on a destroyed fixture at the next write.
  void TearDown() override {
    auto& form = this->form();
    form.on_pick_background_image(nullptr);
    form.on_remove_background_image(nullptr);
    form.on_field_changed(nullptr);
    form.on_set_specific_settings(nullptr);
    form.on_reset_advanced_options(nullptr);
    form.on_request_delete(nullptr);
    form.on_request_reset(nullptr);
  }
  ui::globals::InstanceSettingsBridge& form() { return globals().instance_settings_bridge(); }

  // Returns a copy of the row's state at the time of the call. Call it again after a write; a kept
  // copy does not follow the form.
  OptionRowState row(OptionRowsModel& model, const char* key) {
    return *model.row_model().row(at(key));
  }

  Calls calls;
};

TEST(StepRule, ParsesInTheLocaleAndRoundsHalvesAwayFromZero) {
  struct Case {
    const char* locale;
    const char* text;
    int delta;
    std::optional<QString> result;
  };
  // The number is rounded, halves away from zero, and delta is added: 2048.5 becomes 2049, then
  // 2050 for +1 or 2048 for -1, and -2.5 with a delta of 0 becomes -3. Text that is no number in
  // the locale gives nullopt, as "12.5" does in German, where the comma is the decimal separator.
  // The German result is written without a group separator, 1001. 9007199254740993 is 2^53 + 1,
  // which a double cannot hold, so a step through floating point would miss the expected
  // 9007199254740994.
  const Case cases[] = {
      {"C", "12.5", 1, "14"},
      {"C", "2048.5", 1, "2050"},
      {"C", "2048.5", -1, "2048"},
      {"C", "0", -1, "-1"},
      {"C", "2048", 512, "2560"},
      {"C", "854.6", 1, "856"},
      {"C", "-2.5", 0, "-3"},
      {"C", "", 1, std::nullopt},
      {"C", "abc", 1, std::nullopt},
      {"de_DE", "1000,6", 0, "1001"},
      {"de_DE", "12.5", 1, std::nullopt},
      // Whole numbers step exactly and stop at the ends of 64 bits.
      {"C", "9007199254740993", 1, "9007199254740994"},
      {"C", "9223372036854775806", 1, "9223372036854775807"},
      {"C", "9223372036854775807", 1, std::nullopt},
      {"C", "9223372036854775807", -1, "9223372036854775806"},
      {"C", "-9223372036854775808", -1, std::nullopt},
      {"C", "9223372036854775808", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = StepRule(QLocale(QString::fromLatin1(c.locale))).step(c.text, c.delta);
    EXPECT_EQ(got, c.result) << c.locale << " " << c.text << " " << c.delta;
  }
}

// With a floor (the wizard's size and memory boxes): never below it, and a
// step that would change nothing gives nothing.
TEST(StepRule, AFloorStopsTheStepWhereTheSettingsPageStops) {
  // The third argument is the floor, applied after the step in both directions. "0" steps to -1
  // and is lifted to 1; "-7" steps up to -6 and is lifted as well; "0.4" rounds to 0, steps to -1
  // and ends at 1. "1" would step to 0 and be lifted back to the 1 already there, hence nullopt.
  const StepRule rule(QLocale(QStringLiteral("C")));
  EXPECT_EQ(rule.step(QStringLiteral("1"), -1, 1), std::nullopt);
  EXPECT_EQ(rule.step(QStringLiteral("2"), -1, 1), QStringLiteral("1"));
  EXPECT_EQ(rule.step(QStringLiteral("0"), -1, 1), QStringLiteral("1"));
  EXPECT_EQ(rule.step(QStringLiteral("-7"), 1, 1), QStringLiteral("1"));
  EXPECT_EQ(rule.step(QStringLiteral("0.4"), -1, 1), QStringLiteral("1"));
  EXPECT_EQ(rule.step(QStringLiteral("854"), 1, 1), QStringLiteral("855"));
}

TEST(RowColours, DescriptionsTakeAnExactAlphaFromAnyAlpha) {
  ui::widgets::WidgetRules rules;
  // The old alpha is replaced, not scaled: 0.509 * 255 = 129.8, which rounds to 130 whether the
  // colour came in with 255, 128 or 10.
  for (int alpha : {255, 128, 10}) {
    const QColor colour = QColor::fromRgb(10, 20, 30, alpha);
    EXPECT_EQ(rules.with_alpha(colour, 0.509).alpha(), 130) << alpha;
  }
}

TEST_F(InstanceRows, TwentyTwoRowsInSevenSections) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  // Watches the model for as long as it lives and aborts the run at the first broken rule of the
  // item model contract, so it is declared after the model and goes away before it.
  QAbstractItemModelTester tester(model.rows(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
  const QStringList keys = {"background_image",
                            "background_darkness",
                            "use_as_launcher_background",
                            "game_version",
                            "enable_instance_specific_settings",
                            "window_size",
                            "quit_app_after_launch",
                            "skip_check_files",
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
                            "delete",
                            "reset"};
  // An assertion rather than an expectation, because the loop below indexes 22 rows and would run
  // past the end of a shorter list.
  ASSERT_EQ(model.rows()->rowCount(), 22);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(model.row_model().rows()[i].key, keys[i]);
  EXPECT_EQ(row(model, "game_version").title, "Minecraft");
  EXPECT_EQ(row(model, "quit_app_after_launch").title, "Quit launcher after launching game");
  EXPECT_EQ(row(model, "max_memory").unit, "MB");
  EXPECT_EQ(row(model, "gc").options, QStringList({"G1", "Z", "Parallel", "Serial"}));
  EXPECT_EQ(row(model, "window_size").label, "Fullscreen:");
  EXPECT_EQ(row(model, "background_image").kind, "image");
  EXPECT_EQ(row(model, "delete").icon, "trash");
  EXPECT_EQ(row(model, "reset").icon, "refresh");
  EXPECT_EQ(row(model, "reset").title, "Reset instance");
  EXPECT_EQ(row(model, "reset").description,
            "Resetting this instance will lose all saves, resource packs, and other game data. "
            "Only instance configuration will be preserved");
  ASSERT_EQ(model.sections()->rowCount(), 7);
  QStringList labels;
  for (const auto& s : model.sections()->rows()) labels << s.label;
  // Sections count from 0, so "Launch options" is section 3 and "Memory" is section 4; other tests
  // here use these numbers directly.
  EXPECT_EQ(labels, QStringList({"", "", "", "Launch options", "Memory", "", ""}));
  // Each section's rows, through its filter.
  QAbstractItemModel* memory = model.section_rows(4);
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->rowCount(), 2);
  // Seven sections have the indexes 0 to 6, so 7 is the first one past the end and gives null
  // instead of an empty model.
  EXPECT_EQ(model.section_rows(7), nullptr);
}

TEST_F(InstanceRows, ComputedDescriptionsFollowTheForm) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  // The percentage is the form's number as it stands: 150 is shown as 150% and not cut to 100.
  form().set_background_darkness(150);
  EXPECT_EQ(row(model, "background_darkness").description, "150%");
  form().set_background_darkness(0);
  EXPECT_EQ(row(model, "background_darkness").description, "0%");
  EXPECT_EQ(row(model, "game_version").description, "Selected ");
  // The model passes markup through unescaped, so it is up to the view to draw the description as
  // plain text; RowClicksRaiseOnceOrOnlyBump checks that it does.
  form().set_game_version(QStringLiteral("<b>1.20.1</b>"));
  EXPECT_EQ(row(model, "game_version").description, "Selected <b>1.20.1</b>");
}

TEST_F(InstanceRows, FlagImageAndMemoryDecideShieldsAndVariants) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  struct Case {
    bool flag, image, auto_memory;
  };
  // The last case matters for telling rows from sections: with the flag off and automatic memory
  // off, max_memory itself is not shielded although its section is. A row's state does not include
  // its section's, so a view has to apply both.
  for (const Case c : {Case{true, false, false}, Case{true, true, false}, Case{false, true, true},
                       Case{false, false, false}}) {
    form().set_enable_instance_specific_settings(c.flag);
    form().set_has_background(c.image);
    form().set_auto_memory(c.auto_memory);
    SCOPED_TRACE(testing::Message() << c.flag << c.image << c.auto_memory);
    // The darkness and launcher rows only apply with a picture; the image row
    // shows the pill xor the chevron.
    EXPECT_EQ(row(model, "background_darkness").shielded, !c.image);
    EXPECT_EQ(row(model, "use_as_launcher_background").shielded, !c.image);
    EXPECT_EQ(row(model, "use_as_launcher_background").dimmed, !c.image);
    EXPECT_EQ(row(model, "background_image").variant, c.image);
    EXPECT_EQ(row(model, "background_image").activatable, !c.image);
    EXPECT_EQ(row(model, "max_memory").shielded, c.auto_memory);
    EXPECT_EQ(row(model, "max_memory").field_dimmed, c.auto_memory);
    EXPECT_EQ(row(model, "advanced").activatable, c.flag);
    // These are the sections the flag switches off: launch options, memory and the advanced group.
    for (int section : {3, 4, 5}) {
      EXPECT_EQ(model.sections()->rows()[section].shielded, !c.flag) << section;
      EXPECT_EQ(model.sections()->rows()[section].dimmed, !c.flag) << section;
    }
    for (int section : {0, 1, 2, 6}) EXPECT_FALSE(model.sections()->rows()[section].shielded);
    // The flag's own row has to stay reachable with the flag off, or nobody could turn it on again
    // from this page.
    for (const char* key : {"game_version", "enable_instance_specific_settings", "delete", "reset"})
      EXPECT_FALSE(row(model, key).shielded) << key;
  }
}

TEST_F(InstanceRows, OneWriteRefreshesOnlyTheRowsThatReadIt) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  QSignalSpy spy(model.rows(), &QAbstractItemModel::dataChanged);
  // Turns the recorded signals into the set of keys they named, then empties the spy so that the
  // next call sees only what came after. A signal counts for its top left index alone, and several
  // signals for one row fall together in the set.
  auto touched = [&] {
    std::set<QString> rows;
    for (const auto& args : spy)
      rows.insert(model.row_model().row(args[0].value<QModelIndex>().row())->key);
    spy.clear();
    return rows;
  };
  // The value has to differ from the one SetUp wrote, here 2048, since a write that changes
  // nothing sends no signal.
  form().set_max_memory(QStringLiteral("4096"));
  EXPECT_EQ(touched(), std::set<QString>({"max_memory"}));
  form().set_auto_memory(true);
  EXPECT_EQ(touched(), std::set<QString>({"auto_memory", "max_memory"}));
  // Three rows depend on the picture: the image row changes its variant, and the two others lose
  // their shields.
  form().set_has_background(true);
  EXPECT_EQ(touched(), std::set<QString>({"background_image", "background_darkness",
                                          "use_as_launcher_background"}));
  form().set_height(QString());
  EXPECT_EQ(touched(), std::set<QString>({"window_size"}));
  form().set_wrap_command(QStringLiteral("mangohud"));  // and so advanced_customised
  EXPECT_EQ(touched(), std::set<QString>({"advanced", "wrap_command"}));
  form().set_extra_mc_args(QString());  // unchanged: nothing
  EXPECT_TRUE(touched().empty());
}

// A section's rows: the rows' roles, changes passed on for its own rows only,
// and a new list's rows after a reset.
TEST_F(InstanceRows, SectionRowsFollowTheirRows) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  QAbstractItemModel* memory = model.section_rows(4);
  ASSERT_NE(memory, nullptr);
  QAbstractItemModelTester tester(memory, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(memory->roleNames(), model.rows()->roleNames());
  // Looks the role number up by its name, the reverse of how roleNames() is keyed, so the checks
  // do not depend on the numbers.
  auto role = [&](int row, const char* name) {
    return memory->data(memory->index(row, 0), memory->roleNames().key(name));
  };
  ASSERT_EQ(memory->rowCount(), 2);
  EXPECT_EQ(role(1, "key").toString(), "max_memory");

  QSignalSpy changed(memory, &QAbstractItemModel::dataChanged);
  form().set_max_memory(QStringLiteral("4096"));
  ASSERT_EQ(changed.size(), 1);
  // The index is the section's own: max_memory is row 9 of the whole list and row 1 of this
  // section. Passing the source index through unmapped would give 9 here.
  EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
  EXPECT_EQ(role(1, "value").toString(), "4096");
  form().set_height(QString());  // another section's row
  // The spy was not cleared, so a size still at 1 means that the height change added nothing.
  EXPECT_EQ(changed.size(), 1);

  // The section model obtained before the switch stays in use: changing the list resets it once
  // and it then shows section 4 of the new list, so views can keep their pointer.
  QSignalSpy reset(memory, &QAbstractItemModel::modelReset);
  model.set_list(QStringLiteral("settings"));
  EXPECT_EQ(reset.size(), 1);
  // The settings list decides how many rows there are, so only their section is checked, not their
  // number.
  for (int r = 0; r < memory->rowCount(); ++r) EXPECT_EQ(role(r, "section").toInt(), 4);
  model.set_list(QStringLiteral("instance"));
  EXPECT_EQ(reset.size(), 2);
  EXPECT_EQ(role(0, "key").toString(), "auto_memory");
}

TEST_F(InstanceRows, EditsWriteTheFormAndRaiseOneCallback) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  // Most edits show up only as a write and a callback. The edited signal carries a name for those
  // edits that a view must react to itself.
  QSignalSpy edited(&model, &OptionRowsModel::edited);

  model.edit(at("quit_app_after_launch"), true);
  EXPECT_TRUE(form().quit_app_after_launch());
  EXPECT_EQ(calls.changed, 1);
  model.edit(at("enable_instance_specific_settings"), false);
  EXPECT_FALSE(form().enable_instance_specific_settings());
  EXPECT_EQ(calls.specific, std::vector<bool>({false}));
  EXPECT_EQ(calls.changed, 1);  // the flag has its own callback

  // The last argument picks the part of a row with several controls: 0 is the width, 1 the height,
  // 2 the fullscreen switch.
  model.edit(at("window_size"), QStringLiteral("1280"), 0);
  model.edit(at("window_size"), QStringLiteral("720"), 1);
  model.edit(at("window_size"), true, 2);
  EXPECT_EQ(form().width(), "1280");
  EXPECT_EQ(form().height(), "720");
  EXPECT_TRUE(form().fullscreen());
  // One from the quit switch and one from each of the three parts. Only width and height also emit
  // edited, so that spy holds two entries.
  EXPECT_EQ(calls.changed, 4);
  ASSERT_EQ(edited.size(), 2);
  EXPECT_EQ(edited[0][0].toString(), "window_width_edited");
  EXPECT_EQ(edited[1][0].toString(), "window_height_edited");

  // A segment that is already chosen still saves.
  model.edit(at("gc"), QStringLiteral("G1"));
  EXPECT_EQ(calls.changed, 5);

  // Loading the form raises nothing.
  form().set_gc(QStringLiteral("Parallel"));
  form().set_max_memory(QStringLiteral("1024"));
  EXPECT_EQ(calls.changed, 5);
}

TEST_F(InstanceRows, SteppersRoundStopAtOneAndRefuseNonNumbers) {
  // Holds the default locale as it was, to be put back in the last line. The test uses
  // expectations throughout, which do not return early, so a failed check cannot skip that line
  // and leave another locale to later tests.
  const QLocale before;
  QLocale::setDefault(QLocale::c());
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  form().set_max_memory(QStringLiteral("2048.5"));
  // 2048.5 rounds to 2049 and steps to 2050.
  model.step(at("max_memory"), 1);
  EXPECT_EQ(form().max_memory(), "2050");
  // Never below 1, which is the least the instance keeps.
  form().set_max_memory(QStringLiteral("0"));
  model.step(at("max_memory"), -1);
  EXPECT_EQ(form().max_memory(), "1");
  model.step(at("max_memory"), -1);
  EXPECT_EQ(form().max_memory(), "1");
  // Three steps but two changes: 2048.5 to 2050 and 0 to 1. The last step stood at the floor
  // already, wrote nothing and raised nothing.
  EXPECT_EQ(calls.changed, 2);
  for (const char* text : {"", "abc"}) {
    form().set_height(QString::fromLatin1(text));
    model.step(at("window_size"), 1, 1);
    // A box that holds no number keeps what was typed; it is neither cleared nor set to the floor.
    EXPECT_EQ(form().height(), text);
  }
  EXPECT_EQ(calls.changed, 2);
  form().set_width(QStringLiteral("854"));
  model.step(at("window_size"), 1, 0);
  EXPECT_EQ(form().width(), "855");
  EXPECT_EQ(calls.changed, 3);
  // The locale's own separator: a German box reads "1000,6".
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  // The model was built while the C locale was the default, so this step passes only if the locale
  // is looked up at each step and not kept from construction. 1000,6 rounds to 1001 and steps to
  // 1002.
  form().set_max_memory(QStringLiteral("1000,6"));
  model.step(at("max_memory"), 1);
  EXPECT_EQ(form().max_memory(), "1002");
  QLocale::setDefault(before);
}

TEST_F(InstanceRows, ClicksAndActionsFollowTheirConditions) {
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  // activate stands for a click on the row and act for the action inside it, such as the remove
  // pill or the reset marker. Both return whether anything was done, and the row's conditions
  // decide which of the two applies.
  EXPECT_TRUE(model.activate(at("background_image")));
  EXPECT_EQ(calls.pick, 1);
  EXPECT_EQ(calls.pick_title, "Images");
  form().set_has_background(true);
  // With a picture the two swap roles: the row click is refused and act removes the picture, so
  // pick stays at 1.
  EXPECT_FALSE(model.activate(at("background_image")));
  EXPECT_TRUE(model.act(at("background_image")));
  EXPECT_EQ(calls.pick, 1);
  EXPECT_EQ(calls.remove, 1);
  // The version row is inert.
  EXPECT_FALSE(model.activate(at("game_version")));
  EXPECT_TRUE(model.activate(at("delete")));
  EXPECT_EQ(calls.remove_instance, 1);
  EXPECT_TRUE(model.activate(at("reset")));
  EXPECT_EQ(calls.reset_instance, 1);
  // Delete and reset sit next to each other and must not share a callback; the count from the
  // delete click is still 1.
  EXPECT_EQ(calls.remove_instance, 1);
  // The marker resets only while the instance has settings of its own.
  form().set_enable_instance_specific_settings(false);
  EXPECT_FALSE(model.act(at("advanced")));
  form().set_enable_instance_specific_settings(true);
  EXPECT_TRUE(model.act(at("advanced")));
  EXPECT_EQ(calls.reset, 1);
}

TEST_F(InstanceRows, LanguagesKeepTheNamesThatAreNotTranslated) {
  QQmlEngine engine;
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  model.set_form(&form());
  struct Case {
    const char* catalogue;
    const char* row7;
    const char* row8;
  };
  const Case cases[] = {
      {"de_DE", "Launcher nach Spielstart beenden",
       "Der Launcher versucht vor dem Start nicht, Spieldateien zu überprüfen oder zu reparieren"},
      {"fr_FR", "Quitter le lanceur après le lancement du jeu",
       "Le lanceur ne cherchera pas à vérifier ni à réparer les fichiers du jeu avant le "
       "lancement"},
      {"ja_JP", "ゲーム起動後にランチャーを終了", "起動前にゲームファイルの検証や修復を行いません"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ui::text::install_catalogue(&engine, QString::fromLatin1(c.catalogue)));
    // Lets a queued language change reach the model before its rows are read. The model is the
    // same throughout, so its texts have to be looked up again and not kept from set_list.
    QCoreApplication::processEvents();
    EXPECT_EQ(row(model, "quit_app_after_launch").title, QString::fromUtf8(c.row7)) << c.catalogue;
    EXPECT_EQ(row(model, "skip_check_files").description, QString::fromUtf8(c.row8)) << c.catalogue;
    EXPECT_EQ(row(model, "game_version").title, "Minecraft");
    EXPECT_EQ(row(model, "max_memory").unit, "MB");
    // The collector names are values the form stores as well as labels, so they stay the same in
    // each language.
    EXPECT_EQ(row(model, "gc").options, QStringList({"G1", "Z", "Parallel", "Serial"}));
  }
  ASSERT_TRUE(ui::text::install_catalogue(&engine, QStringLiteral("de_DE")));
  QCoreApplication::processEvents();
  EXPECT_EQ(row(model, "window_size").label, "Vollbild:");
  ASSERT_TRUE(ui::text::install_catalogue(&engine, QString()));
  QCoreApplication::processEvents();
  EXPECT_EQ(row(model, "quit_app_after_launch").title, "Quit launcher after launching game");
}

// The drawn rows: the instance list in a page of the overlay's width.
class DrawnRows : public InstanceRows {
 protected:
  // The click counter is shared and keeps counting from test to test, so its present value is
  // noted as the zero for clicks(). As SetUp is virtual, the repeated call in Screenshots lands
  // here and also turns high contrast off again.
  void SetUp() override {
    InstanceRows::SetUp();
    globals().settings_bridge().set_high_contrast_mode(false);
    clicks_before = globals().interaction_counter().clicks();
  }
  void TearDown() override {
    globals().settings_bridge().set_high_contrast_mode(false);
    InstanceRows::TearDown();
  }

  // Drawn rows are named "row_" plus their key. The joined name is a temporary that lives until
  // find has returned.
  static QQuickItem* row_item(Page& page, const char* key) {
    return page.find((QByteArray("row_") + key).constData());
  }
  // Searches inside one row, because names such as titleText and description occur in many rows of
  // a page.
  static QQuickItem* in(QQuickItem* row, const char* name) {
    return Page::find_in(row, QString::fromLatin1(name));
  }
  // Sends a real mouse press to the window at the item's place in the scene, so whatever lies on
  // top there receives it; this is how shields and disabled controls get tested. A negative x
  // means the middle of the item. Events are processed before returning, so counters can be read
  // right after the call. A null item ends only this helper, not the calling test.
  static void click(Page& page, QQuickItem* item, QPointF at = {-1, -1}) {
    ASSERT_NE(item, nullptr);
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    QCoreApplication::processEvents();
  }
  // Left edge of `item` inside `row`.
  static double x_in(QQuickItem* row, QQuickItem* item) {
    return item->mapToItem(row, QPointF(0, 0)).x();
  }
  int clicks() const { return globals().interaction_counter().clicks() - clicks_before; }

  int clicks_before = 0;
};

TEST_F(DrawnRows, GeometryAt600And400) {
  for (int width : {600, 448}) {
    Page page(QStringLiteral("OptionRowsPage.qml"), {{"page_width", width}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    // The page keeps 48 of its width: 600 leaves rows of 552 and 448 leaves rows of 400.
    const double row_width = width - 48;
    QQuickItem* specific = row_item(page, "enable_instance_specific_settings");
    QQuickItem* launcher = row_item(page, "use_as_launcher_background");
    ASSERT_NE(specific, nullptr);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(specific->width(), row_width);
    EXPECT_EQ(specific->height(), 48);  // the icon slot's 28 and the paddings
    QQuickItem* slot = in(specific, "iconSlot");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(x_in(specific, slot), 14);
    EXPECT_EQ(slot->width(), 40);
    // The left padding of 14, the slot's 40 and a gap of 8 make 62. A row without an icon starts
    // its title at the padding itself.
    EXPECT_EQ(x_in(specific, in(specific, "titleText")), 62);
    EXPECT_EQ(x_in(launcher, in(launcher, "titleText")), 14);
    // Switches end 16 from the right edge; the title block takes the rest.
    QQuickItem* toggle = in(launcher, "rowSwitch");
    // 60 is the margin of 16 plus the switch's own width of 44, so in a row of 552 the switch
    // starts at 492.
    EXPECT_EQ(x_in(launcher, toggle), row_width - 60);
    // The title's parent is its line and the line's parent is the block that holds the texts. The
    // names are not used for this step, so another item put in between would break the lookup here
    // and in the narrow test.
    QQuickItem* block = in(launcher, "titleText")->parentItem()->parentItem();
    EXPECT_EQ(block->width(), row_width - 74);
    QQuickItem* block5 = in(specific, "titleText")->parentItem()->parentItem();
    // 74 is the left padding of 14 plus the 60 at the right; the icon slot and its gap take 48
    // more. In a row of 552 the blocks are 478 and 430 wide.
    EXPECT_EQ(block5->width(), row_width - 122);
    // The title line: text, 4, the hidden 15 ring cell.
    QQuickItem* title = in(launcher, "titleText");
    EXPECT_NEAR(title->parentItem()->implicitWidth(), title->implicitWidth() + 19, 1);
    // Row 6: the boxes at 0 and 116, the label at 224; row 10's unit at 108.
    QQuickItem* window = row_item(page, "window_size");
    EXPECT_EQ(in(window, "widthBox")->x(), 0);
    // A box of 100 and a gap of 16 put the second one at 116; its end at 216 and a gap of 8 put
    // the label at 224.
    EXPECT_EQ(in(window, "heightBox")->x(), 116);
    EXPECT_EQ(in(window, "widthBox")->width(), 100);
    EXPECT_EQ(in(window, "fullscreenLabel")->x(), 224);
    EXPECT_GE(window->height(), 50);  // the 30 high boxes and the paddings at least
    EXPECT_EQ(in(row_item(page, "max_memory"), "unitLabel")->x(), 108);
    // A description wrapped over several lines grows its row: its last line
    // stays above the row's bottom padding.
    for (const char* key :
         {"skip_check_files", "max_memory", "extra_class_paths", "delete", "reset"}) {
      QQuickItem* row = row_item(page, key);
      QQuickItem* description = in(row, "description");
      ASSERT_NE(description, nullptr) << key;
      const double bottom = description->mapToItem(row, QPointF(0, description->height())).y();
      // Allows one unit less than the padding of 10, so that rounded text heights do not fail the
      // test.
      EXPECT_LE(bottom, row->height() - 9) << key << " at " << width;
      // contentHeight is what the wrapped lines really need. A smaller height would mean that the
      // last line is cut off.
      EXPECT_GE(description->height(), description->property("contentHeight").toDouble() - 0.5)
          << key << " at " << width;
    }
  }
  {
    Page page(QStringLiteral("OptionRowsPage.qml"), {{"page_width", 448}});
    ASSERT_TRUE(page.show());
    page.settle();
    EXPECT_TRUE(page.grab().save(screenshot_path("option-rows-400.png")));
  }
}

// In a narrow list a control that leaves its title too little room moves under
// the text: no control covers a title or a description, and titles show whole.
TEST_F(DrawnRows, NarrowRowsKeepTheirTextsClearOfTheControls) {
  // This model only supplies the keys to walk through; the page draws its own rows, so no form is
  // set here.
  OptionRowsModel model;
  model.set_list(QStringLiteral("instance"));
  for (int width : {448, 400}) {
    Page page(QStringLiteral("OptionRowsPage.qml"), {{"page_width", width}});
    ASSERT_TRUE(page.show());
    page.settle();
    for (const OptionRowState& state : model.row_model().rows()) {
      const std::string where = state.key.toStdString() + " at " + std::to_string(width);
      QQuickItem* row = row_item(page, state.key.toUtf8().constData());
      ASSERT_NE(row, nullptr) << where;
      // A row's control sits in a loader, whose item is null when nothing is loaded. Such rows
      // have nothing that could cover their text and are skipped.
      QQuickItem* loader = in(row, "control");
      auto* control = loader ? qvariant_cast<QQuickItem*>(loader->property("item")) : nullptr;
      if (control == nullptr) continue;
      // Both rectangles are mapped into the row's coordinates; without that, positions under
      // different parents could not be compared.
      const QRectF box = control->mapRectToItem(row, control->boundingRect());
      EXPECT_LE(box.right(), row->width()) << where;
      for (const char* name : {"titleText", "description"}) {
        QQuickItem* text = in(row, name);
        if (text == nullptr || !text->isVisible()) continue;
        const QRectF shown = text->mapRectToItem(row, text->boundingRect());
        // Rectangles that merely share an edge do not intersect, so a control directly beside the
        // text passes.
        EXPECT_FALSE(shown.intersects(box)) << name << " of " << where;
      }
      // The title block clips: a title that fits the row's width at all lies
      // wholly inside it.
      QQuickItem* title = in(row, "titleText");
      QQuickItem* block = title->parentItem()->parentItem();
      // The side paddings 14 and 16 take 30, and a visible icon slot with its gap 48. A row of 352
      // thus leaves 322, or 274 with an icon. Only titles that fit into this are required to show
      // whole.
      const double room = row->width() - 30 - (in(row, "iconSlot")->isVisible() ? 48 : 0);
      if (title->implicitWidth() <= room) {
        EXPECT_LE(title->implicitWidth(), block->width() + 0.5) << where;
      }
    }
    // The window size row keeps its controls' own geometry under its description.
    QQuickItem* window = row_item(page, "window_size");
    QQuickItem* boxes = in(window, "widthBox")->parentItem();
    EXPECT_EQ(in(window, "heightBox")->x(), 116);
    // Under a wrapped description the boxes move down: they start at least 8 below its last line,
    // and the row then ends 10 below the boxes of 30.
    EXPECT_GE(boxes->mapToItem(window, QPointF(0, 0)).y(),
              in(window, "description")->mapToItem(window, QPointF(0, 0)).y() +
                  in(window, "description")->height() + 8 - 0.5);
    EXPECT_NEAR(window->height(), boxes->mapToItem(window, QPointF(0, 0)).y() + 30 + 10, 0.5);
    // A page of 400 has rows of 352, which is the number in the picture's name.
    if (width == 400) {
      EXPECT_TRUE(page.grab().save(screenshot_path("option-rows-352.png")));
    }
  }
}

TEST_F(DrawnRows, MarkerWidensTheTitleLineAndResetsOnlyWithTheFlag) {
  // Differs from the G1 that SetUp chose, which makes the advanced options count as customised and
  // brings up the marker.
  form().set_gc(QStringLiteral("Z"));
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* advanced = row_item(page, "advanced");
  QQuickItem* title = in(advanced, "titleText");
  // The visible marker takes 24 on top of the 19 that the plain title line has after its text.
  EXPECT_NEAR(title->parentItem()->implicitWidth(), title->implicitWidth() + 43, 1);
  EXPECT_TRUE(page.grab().save(screenshot_path("option-rows-advanced.png")));
  QQuickItem* marker = Page::find_in(advanced, QStringLiteral("titleMarker"));
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->property("action").toBool());  // a reset, not a help mark
  // The marker stays on screen with the flag off, so the click is really sent and has to be
  // refused.
  form().set_enable_instance_specific_settings(false);
  click(page, marker);
  EXPECT_EQ(calls.reset, 0);
  form().set_enable_instance_specific_settings(true);
  click(page, marker);
  EXPECT_EQ(calls.reset, 1);
}

TEST_F(DrawnRows, RowClicksRaiseOnceOrOnlyBump) {
  form().set_game_version(QStringLiteral("<b>1.20.1</b>"));
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  // The version is shown as it stands, never as markup.
  QQuickItem* version = in(row_item(page, "game_version"), "description");
  EXPECT_EQ(version->property("text").toString(), "Selected <b>1.20.1</b>");
  EXPECT_EQ(version->property("textFormat").toInt(), 0);  // Text.PlainText
  form().set_game_version(QStringLiteral("1.20.1"));
  EXPECT_TRUE(page.grab().save(screenshot_path("option-rows-no-image.png")));
  // A point over the row's text, well away from the controls at its right end, so the row itself
  // gets the click.
  click(page, row_item(page, "background_image"), {100, 20});
  EXPECT_EQ(calls.pick, 1);
  EXPECT_EQ(calls.pick_title, "Images");
  EXPECT_EQ(clicks(), 1);

  form().set_has_background(true);
  page.settle();
  EXPECT_TRUE(page.grab().save(screenshot_path("option-rows-image.png")));
  // The row no longer opens the picker, yet the click is still counted. The counter follows clicks
  // on the page, not actions carried out.
  click(page, row_item(page, "background_image"), {100, 20});
  EXPECT_EQ(calls.pick, 1);
  EXPECT_EQ(clicks(), 2);
  click(page, in(row_item(page, "background_image"), "removePill"));
  EXPECT_EQ(calls.remove, 1);
  // The pill lies inside the row, and one press on it still counts once and does not also trigger
  // the row.
  EXPECT_EQ(clicks(), 3);

  click(page, row_item(page, "game_version"), {100, 20});
  EXPECT_EQ(clicks(), 4);
  EXPECT_EQ(calls.changed + calls.remove_instance + calls.reset, 0);
  click(page, row_item(page, "delete"), {100, 20});
  EXPECT_EQ(clicks(), 5);
  EXPECT_EQ(calls.remove_instance, 1);
  click(page, row_item(page, "reset"), {100, 20});
  EXPECT_EQ(clicks(), 6);
  EXPECT_EQ(calls.reset_instance, 1);
  EXPECT_EQ(calls.remove_instance, 1);

  // Row 5's switch hands the new state over, and nothing else.
  click(page, in(row_item(page, "enable_instance_specific_settings"), "rowSwitch"), {22, 8});
  EXPECT_EQ(calls.specific, std::vector<bool>({false}));
  EXPECT_EQ(calls.changed, 0);
}

TEST_F(DrawnRows, SwitchesStayTiedToTheFormAfterATouch) {
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* toggle = in(row_item(page, "quit_app_after_launch"), "rowSwitch");
  ASSERT_NE(toggle, nullptr);
  click(page, toggle, {22, 8});
  EXPECT_TRUE(form().quit_app_after_launch());
  EXPECT_EQ(calls.changed, 1);
  // The controller loads another instance: the switch follows, nothing is saved.
  form().set_quit_app_after_launch(false);
  EXPECT_FALSE(toggle->property("checked").toBool());
  form().set_quit_app_after_launch(true);
  EXPECT_TRUE(toggle->property("checked").toBool());
  EXPECT_EQ(calls.changed, 1);
}

TEST_F(DrawnRows, WindowSizeFollowsTheInstancesOwnFullscreen) {
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* window = row_item(page, "window_size");
  QQuickItem* up = Page::find_in(in(window, "widthBox"), QStringLiteral("stepUp"));
  ASSERT_NE(up, nullptr);
  globals().settings_bridge().set_fullscreen(true);  // the launcher's: no effect here
  // The first step from 854 is the one change that counts in this test. The click under fullscreen
  // and the click on the empty box must leave changed at 1.
  click(page, up);
  EXPECT_EQ(form().width(), "855");
  form().set_fullscreen(true);
  click(page, up);
  EXPECT_EQ(form().width(), "855");
  EXPECT_FALSE(in(window, "widthBox")->property("enabled").toBool());
  form().set_fullscreen(false);
  form().set_width(QString());
  page.settle();
  QQuickItem* placeholder = Page::find_in(in(window, "widthBox"), QStringLiteral("placeholder"));
  EXPECT_TRUE(placeholder->isVisible());
  EXPECT_EQ(placeholder->property("text").toString(), "W");
  click(page, up);  // nothing to step
  EXPECT_EQ(form().width(), "");
  EXPECT_EQ(calls.changed, 1);
}

TEST_F(DrawnRows, TabSkipsShieldedFields) {
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  auto input = [&](const char* key, const char* box) {
    return Page::find_in(in(row_item(page, key), box), QStringLiteral("fieldInput"));
  };
  page.view().requestActivate();
  // Keys and active focus go only to an active window, so the test stops here if the window does
  // not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page.view()));
  QQuickItem* height = input("window_size", "heightBox");
  QQuickItem* memory = input("max_memory", "numberBox");
  QQuickItem* jvm = Page::find_in(row_item(page, "extra_jvm_args"), QStringLiteral("fieldInput"));
  ASSERT_TRUE(height && memory && jvm);
  height->forceActiveFocus();
  QTest::keyClick(&page.view(), Qt::Key_Tab);
  EXPECT_TRUE(memory->hasActiveFocus());
  form().set_auto_memory(true);
  height->forceActiveFocus();
  // The rows that act between them are stops too; the shielded field is none.
  for (int i = 0; i < 10 && !jvm->hasActiveFocus(); ++i) {
    QTest::keyClick(&page.view(), Qt::Key_Tab);
    EXPECT_FALSE(memory->hasActiveFocus());
  }
  EXPECT_TRUE(jvm->hasActiveFocus());
  QTest::keyClick(&page.view(), Qt::Key_A);
  EXPECT_EQ(form().extra_jvm_args(), "a");
  EXPECT_EQ(calls.changed, 1);
  // With the instance's own settings off, no launch option takes the keyboard.
  form().set_enable_instance_specific_settings(false);
  // The focus was in the JVM field when the flag went off. Disabling the section disables the
  // items within it, so the next key must not reach the text.
  EXPECT_FALSE(height->isEnabled());
  EXPECT_FALSE(jvm->isEnabled());
  QTest::keyClick(&page.view(), Qt::Key_B);
  EXPECT_EQ(form().extra_jvm_args(), "a");
}

TEST_F(DrawnRows, Screenshots) {
  struct Shot {
    const char* name;
    const char* palette;
    std::function<void()> prepare;
  };
  const Shot shots[] = {
      {"option-rows-mocha", "Mocha", [] {}},
      {"option-rows-latte", "Latte", [] {}},
      {"option-rows-high-contrast", "Mocha",
       [] { globals().settings_bridge().set_high_contrast_mode(true); }},
      {"option-rows-flag-off", "Mocha",
       [this] { form().set_enable_instance_specific_settings(false); }},
      {"option-rows-auto-memory", "Mocha", [this] { form().set_auto_memory(true); }},
  };
  for (const Shot& shot : shots) {
    // Runs before the page is built, so the first frame already has the state the picture is
    // about.
    shot.prepare();
    form().set_game_version(QStringLiteral("1.20.1"));
    form().set_background_darkness(40);
    Page page(QStringLiteral("OptionRowsPage.qml"));
    ASSERT_TRUE(page.show());
    page.set_palette(shot.palette);
    page.settle();
    EXPECT_TRUE(page.grab().save(screenshot_path((std::string(shot.name) + ".png").c_str())));
    page.set_palette("Mocha");
    // Undoes what prepare changed; without it the high contrast of one picture would carry over
    // into the next. The palette is not part of SetUp and is put back separately just above.
    SetUp();
  }
  // Automatic memory: the row at 0.6, its box inside at 0.6 of that.
  form().set_auto_memory(true);
  Page page(QStringLiteral("OptionRowsPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* memory = row_item(page, "max_memory");
  // Opacities multiply from parent to child, 0.6 * 0.6 = 0.36, so the box looks fainter than the
  // text beside it.
  EXPECT_DOUBLE_EQ(memory->opacity() * in(memory, "numberBox")->opacity(), 0.36);
}

TEST_F(DrawnRows, TranslatedScreenshots) {
  for (const char* language : {"de_DE", "ja_JP"}) {
    Page page(QStringLiteral("OptionRowsPage.qml"));
    // The catalogue goes in before the page is shown, and comes out again before the next language
    // and the following tests.
    ASSERT_TRUE(ui::text::install_catalogue(page.engine(), QString::fromLatin1(language)));
    ASSERT_TRUE(page.show());
    page.settle();
    EXPECT_EQ(in(row_item(page, "max_memory"), "unitLabel")->property("text").toString(), "MB");
    // Tells the two languages apart by their first letter; a third one in the loop would need a
    // choice of its own.
    const std::string name = std::string("option-rows-") + (language[0] == 'd' ? "de" : "ja");
    EXPECT_TRUE(page.grab().save(screenshot_path((name + ".png").c_str())));
    ASSERT_TRUE(ui::text::install_catalogue(page.engine(), QString()));
  }
}

TEST_F(DrawnRows, ARowListOverTheLaunchersSettings) {
  auto& settings = globals().settings_bridge();
  settings.set_fullscreen(false);
  settings.set_extra_jvm_args(QString());
  ui::rows::OptionRowSpec full;
  full.key = "fullscreen";
  full.title = "Fullscreen";
  full.kind = ui::rows::ControlKind::Switch;
  full.value_member = "fullscreen";
  // Starts as a copy, so a field set on the first row and not overwritten below applies to this
  // row too.
  ui::rows::OptionRowSpec jvm = full;
  jvm.key = "extra_jvm_args";
  jvm.title = "Extra JVM arguments";
  jvm.kind = ui::rows::ControlKind::TextField;
  jvm.value_member = "extra_jvm_args";
  // Names a member of the form and the value that dims the row. Nothing here asks for a shield, so
  // the row is faded and still usable.
  jvm.dimmed_when = {{"fullscreen", true}};
  // Declared before the page, which holds only a plain pointer to it; the page is destroyed first
  // and cannot outlive its model.
  OptionRowsModel model;
  model.set_specs({{full, jvm}, {{.first = 0, .count = 2}}});
  model.set_form(&settings);
  Page page(QStringLiteral("SettingsOptionRowsPage.qml"),
            {{"rows_model", QVariant::fromValue<QObject*>(&model)}});
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* toggle = in(page.find("row_fullscreen"), "rowSwitch");
  click(page, toggle, {22, 8});
  EXPECT_TRUE(settings.fullscreen());
  EXPECT_DOUBLE_EQ(page.find("row_extra_jvm_args")->opacity(), 0.6);
  page.view().requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&page.view()));
  QQuickItem* input = Page::find_in(page.find("row_extra_jvm_args"), QStringLiteral("fieldInput"));
  input->forceActiveFocus();
  // Fullscreen is on and the row is drawn at 0.6, but typing still reaches the form: dimming alone
  // does not block input.
  QTest::keyClick(&page.view(), Qt::Key_X);
  EXPECT_EQ(settings.extra_jvm_args(), "x");
  settings.set_fullscreen(false);
  settings.set_extra_jvm_args(QString());
}

// The launcher's Appearance and Audio rows: conditions on the form and on the
// background's state, the palette switch left to the view, and a slider that
// writes while dragged and raises once at the end.
TEST(AppearanceAudioRows, FollowTheFormAndTheBackground) {
  auto& settings = globals().settings_bridge();
  auto& background = globals().background_bridge();
  settings.set_background_image(QString());
  settings.set_background_darkness(40);
  settings.set_main_volumn(100);
  settings.set_main_volumn_background(25);
  int changed = 0, picks = 0, removes = 0;
  QStringList folders;
  // These callbacks hold references to the local counters, so they have to be detached before the
  // test returns.
  settings.on_settings_changed([&] { ++changed; });
  settings.on_pick_background_image([&] { ++picks; });
  settings.on_remove_background_image([&] { ++removes; });
  settings.on_open_folder([&](QString kind) { folders << kind; });
  OptionRowsModel model;
  model.set_list(QStringLiteral("settings"));
  model.set_form(&settings);
  // Some conditions are not in the form: whether the 3D scene runs comes from the background
  // bridge, which the model reads as its context.
  model.set_context(&background);
  QAbstractItemModelTester tester(model.rows());
  // Searches the model's own rows, since at() knows only the instance list.
  const auto index = [&](const char* key) {
    for (int i = 0; i < model.row_model().rowCount(); ++i)
      if (model.row_model().row(i)->key == QLatin1String(key)) return i;
    ADD_FAILURE() << key;
    return -1;
  };
  const auto row = [&](const char* key) { return *model.row_model().row(index(key)); };

  // The follow-system row opens a card that the scheme strip closes.
  EXPECT_TRUE(row("palette_follow_system").first_in_card);
  EXPECT_FALSE(row("palette_follow_system").last_in_card);
  EXPECT_EQ(model.sections()->data(model.sections()->index(row("palette_follow_system").section, 0),
                                   model.sections()->roleNames().key("body")),
            "scheme_strip");
  QSignalSpy edited(&model, &OptionRowsModel::edited);
  // The form is written and edited is emitted, but the settings callback is left for the view to
  // raise. The second edit flips the value back.
  model.edit(index("palette_follow_system"), !settings.palette_follow_system());
  EXPECT_EQ(changed, 0);  // the view marks the palette as picked first
  ASSERT_EQ(edited.size(), 1);
  EXPECT_EQ(edited[0][0].toString(), "palette_changed");
  model.edit(index("palette_follow_system"), !settings.palette_follow_system());

  // No image: the picker opens, the darkness row is dimmed and covered.
  EXPECT_FALSE(row("background_image").variant);
  EXPECT_TRUE(row("background_darkness").dimmed && row("background_darkness").shielded);
  EXPECT_EQ(row("background_darkness").description, "40%");
  EXPECT_TRUE(model.activate(index("background_image")));
  EXPECT_FALSE(model.act(index("background_image")));
  // An image, even a path of blanks: the pill removes it; a row click does nothing.
  settings.set_background_image(QStringLiteral("  "));
  EXPECT_TRUE(row("background_image").variant);
  EXPECT_FALSE(row("background_image").activatable);
  EXPECT_FALSE(row("background_darkness").dimmed || row("background_darkness").shielded);
  EXPECT_FALSE(model.activate(index("background_image")));
  EXPECT_TRUE(model.act(index("background_image")));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(removes, 1);

  // The camera row only while the 3D scene runs; parallax always.
  EXPECT_FALSE(row("background_camera_move").dimmed);
  background.set_sky_only(true);
  EXPECT_TRUE(row("background_camera_move").dimmed && row("background_camera_move").shielded);
  EXPECT_FALSE(row("background_parallax").dimmed || row("background_parallax").shielded);
  background.set_sky_only(false);

  EXPECT_TRUE(model.activate(index("music_folder")));
  EXPECT_EQ(folders, QStringList{QStringLiteral("music")});

  // A drag: every step written, one change at its end, also when nothing moved.
  model.write_value(index("main_volumn"), 35);
  EXPECT_EQ(settings.main_volumn(), 35);
  EXPECT_EQ(row("main_volumn").description, "35%");
  EXPECT_EQ(changed, 0);
  model.commit(index("main_volumn"));
  model.commit(index("main_volumn"));
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(row("main_volumn_background").description, "25%");

  settings.set_background_image(QString());
  settings.set_main_volumn(100);
  settings.on_settings_changed(nullptr);
  settings.on_pick_background_image(nullptr);
  settings.on_remove_background_image(nullptr);
  settings.on_open_folder(nullptr);
}

}  // namespace

namespace {

TEST(TagRules, ChipsBySortOfTag) {
  using namespace ui::rows;
  struct Case {
    const char* kind;
    const char* label;
    const char* fill;
    int border;
    const char* text;
    double faded;
    double width;  // around a 50 wide label
  };
  // The widths show the padding of each sort around a label of 50: 66 adds 16, 62 adds 12, 54 adds
  // 4, and a plain tag adds none. The last row uses a kind the rules do not know; it still gets
  // the version as its label, the badge text colour and a padding of 12.
  const Case cases[] = {
      {"version", "1.20.1", "", 1, "text", 10, 66},
      {"last-played", "Last played: yesterday", "", 0, "text", 30, 54},
      {"command-enabled", "Cheats", "tag_fabric", 0, "badge_text", 0, 66},
      {"loader-forge", "1.20.1", "border", 0, "badge_text", 0, 66},
      {"game-mode-creative", "Creative", "tag_quilt", 0, "badge_text", 0, 62},
      {"plain", "1.20.1", "", 0, "text", 30, 50},
      {"something-new", "1.20.1", "", 0, "badge_text", 0, 62},
  };
  for (const Case& c : cases) {
    const QString kind = QString::fromLatin1(c.kind);
    // The kind decides which argument is used: a last-played chip builds its label from the time,
    // the cheats and game mode chips have a fixed word, and the others here show the version.
    EXPECT_EQ(chip_label(kind, "", "1.20.1", "yesterday"), c.label) << c.kind;
    EXPECT_EQ(chip_fill(kind), c.fill) << c.kind;
    EXPECT_EQ(chip_border(kind), c.border) << c.kind;
    EXPECT_EQ(chip_text(kind).colour, c.text) << c.kind;
    EXPECT_EQ(chip_text(kind).faded_percent, c.faded) << c.kind;
    EXPECT_EQ(chip_width(kind, 50), c.width) << c.kind;
  }
  // The arguments are pressed, hovered and selected, and the first that holds wins: a selected
  // button under the mouse gets the hover fill until it is pressed.
  EXPECT_EQ(source_button_fill(true, true, true), "control_pressed");
  EXPECT_EQ(source_button_fill(false, true, true), "control_hover");
  EXPECT_EQ(source_button_fill(false, false, true), "control_selected");
  EXPECT_EQ(source_button_fill(false, false, false), "");
}

}  // namespace
