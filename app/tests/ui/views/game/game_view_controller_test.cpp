// The game view's controller over real instance directories: the rows it
// builds, the state it saves and the handlers behind the view's callbacks.

#include "ui/views/game/controller.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>

#include <fstream>
#include <functional>

#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/game/list_rules.hpp"
#include "usecases/game/instance_summary.hpp"
#include "usecases/game/view_state.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace game_view_controller_test {

namespace fs = std::filesystem;
using ui::globals::GameViewBridge;
using ui::models::InstanceListRow;
using ui::views::game::GameViewController;
using usecases::game::InstanceViewState;

// The tests put instances on disk, start a controller on them, then act through the bridge and
// compare its rows with the saved state. Listings and counts arrive through the Qt event loop, so
// waiting means running that loop here in slices of up to 10 ms. The condition is tested before
// the deadline, so one that already holds returns true without handling any event, and one met in
// the last slice still counts.
bool wait_for(const std::function<bool()>& done, int ms = 10000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Creates the missing parent folders first, since std::ofstream does not make them. An existing
// file is truncated, so a second call replaces its text, and the temporary stream is closed before
// the function returns.
void touch(const fs::path& file, std::string_view text = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// Builds an instance in memory only, for the layout rules that take a list and need no disk. Name
// and id are the same text, so a search that finds one finds the other.
instance::Instance listed(std::string id, std::optional<instance::ModLoaderType> loader,
                          bool starred = false) {
  instance::Instance item;
  item.id = id;
  item.config.name = id;
  item.config.runtime.minecraft = "1.20.1";
  item.config.runtime.mod_loader_type = loader;
  if (starred) item.config.group = std::vector<std::string>{"starred"};
  return item;
}

// Rows as "row_key@y/dim" for compact comparisons.
std::vector<std::string> placed(const std::vector<InstanceListRow>& rows) {
  // The casts drop fractions: a dim of 0.5 would read as 0, so "/1" stands for a row that is at
  // least fully lit.
  std::vector<std::string> out;
  for (const auto& row : rows)
    out.push_back(row.row_key.toStdString() + "@" + std::to_string(static_cast<int>(row.y)) + "/" +
                  std::to_string(static_cast<int>(row.dim)));
  return out;
}

TEST(GameViewRules, RowsAreGroupedAndPlacedDownTheList) {
  using enum instance::ModLoaderType;
  std::vector<instance::Instance> items{listed("a", Fabric, true), listed("b", std::nullopt),
                                        listed("c", Forge), listed("d", Fabric)};
  // Only the folded group is recorded. Groups missing from the map, here starred, fabric and
  // vanilla, are laid out open.
  std::map<std::string, bool> expanded{{"forge", false}};
  // The list starts at 132, a header takes 42 and a card 58. So the first card is at 132 + 42 =
  // 174, the fabric header at 174 + 58 = 232 and the forge header at 390. The folded card forge:c
  // is placed at 432 but adds no height, which is why the vanilla header is at 432 too.
  auto layout = ui::views::game::layout_list({.instances = &items,
                                              .group_mode = QStringLiteral("loader"),
                                              .expanded = &expanded,
                                              .current_id = std::string("a")});
  // The starred Fabric instance is listed twice; a folded group keeps its rows, dimmed,
  // at the place they would take, and the list continues where the header ends.
  EXPECT_EQ(placed(layout.rows), (std::vector<std::string>{
                                     "group-starred@132/1", "starred:a@174/1", "group-fabric@232/1",
                                     "fabric:a@274/1", "fabric:d@332/1", "group-forge@390/1",
                                     "forge:c@432/0", "group-vanilla@432/1", "vanilla:b@474/1"}));
  // The last card's top, its height and 100 more below it: 632.
  EXPECT_DOUBLE_EQ(layout.content_height, 474 + 58 + 100);
  EXPECT_DOUBLE_EQ(layout.selected_top, 174);  // the first of its two rows
  EXPECT_DOUBLE_EQ(layout.selected_height, 58);
  // Row 5 is the forge header. The fold is flagged on the header, while its card shows it through
  // a dim of 0.
  EXPECT_TRUE(layout.rows[5].collapsed);
  // The starred group carries a key for its title, while a loader group carries the loader's name
  // as plain text.
  EXPECT_EQ(layout.rows[0].title_key, QStringLiteral("favorites"));
  EXPECT_EQ(layout.rows[2].title, QStringLiteral("Fabric"));

  // Without grouping: one "all" group; a search matches the name, version or loader.
  auto all = ui::views::game::layout_list(
      {.instances = &items, .search = QStringLiteral("  VANILLA "), .group_mode = "none"});
  // The search is trimmed and ignores case. Only "b" has no loader and so counts as vanilla; "a"
  // is starred but does not match, so the starred group goes away together with its only card.
  EXPECT_EQ(placed(all.rows), (std::vector<std::string>{"group-all@132/1", "all:b@174/1"}));
  // No current_id was passed, and -1 marks that no row is selected; 0 could be taken for a
  // position.
  EXPECT_DOUBLE_EQ(all.selected_top, -1);
  auto none = ui::views::game::layout_list({.instances = &items, .search = "zzz"});
  EXPECT_TRUE(none.empty);
  EXPECT_TRUE(none.rows.empty());
  // With no rows, what remains is the starting offset of 132 plus the 100 at the end.
  EXPECT_DOUBLE_EQ(none.content_height, 232);
}

// The group name is compared with its case: "Starred" is an ordinary group, so the instance gets
// neither a second row nor the starred flag.
TEST(GameViewRules, StarredMeansExactlyTheLowerCaseGroup) {
  auto item = listed("a", std::nullopt);
  item.config.group = std::vector<std::string>{"Starred"};
  std::vector<instance::Instance> items{item};
  auto layout = ui::views::game::layout_list({.instances = &items});
  EXPECT_EQ(placed(layout.rows), (std::vector<std::string>{"group-all@132/1", "all:a@174/1"}));
  EXPECT_FALSE(layout.rows[1].starred);
}

TEST(GameViewRules, PlayTimeAndLastPlayedTexts) {
  struct Case {
    std::uint64_t seconds;
    const char* unit;
    const char* amount;
  };
  // The unit is chosen from the whole seconds before the amount is rounded to one decimal, and a
  // trailing ".0" is dropped. So 3599 is still in minutes, and 59.98 becomes "60" rather than one
  // hour, while 5580 / 3600 = 1.55 becomes "1.6".
  for (auto [seconds, unit, amount] :
       {Case{0, "seconds", "0"}, Case{59, "seconds", "59"}, Case{60, "minutes", "1"},
        Case{90, "minutes", "1.5"}, Case{3599, "minutes", "60"}, Case{3600, "hours", "1"},
        Case{5580, "hours", "1.6"}, Case{7200, "hours", "2"}}) {
    auto text = ui::views::game::play_time_text(seconds);
    EXPECT_EQ(text.unit, QString::fromLatin1(unit)) << seconds;
    EXPECT_EQ(text.amount, QString::fromLatin1(amount)) << seconds;
  }
  // A fixed afternoon keeps the cases independent of the day and hour of the run. Three hours and
  // five seconds earlier is 11:59:55, still the same date, so it cannot turn into "yesterday".
  QDateTime now(QDate(2026, 5, 10), QTime(15, 0));
  // The function under test takes milliseconds since the epoch, not seconds as the play time does.
  auto at = [&](const QDateTime& when) {
    return ui::views::game::last_played_text(static_cast<std::uint64_t>(when.toMSecsSinceEpoch()),
                                             now);
  };
  using LP = ui::views::game::LastPlayed;
  EXPECT_EQ(ui::views::game::last_played_text(std::nullopt, now), LP{});
  EXPECT_EQ(at(now.addSecs(-60)).kind, QStringLiteral("just-now"));
  // The numbers after the kind are day, hours, month and year, and those a kind does not use stay
  // 0. The five odd seconds are cut off, leaving 3 whole hours.
  EXPECT_EQ(at(now.addSecs(-3 * 3600 - 5)), (LP{QStringLiteral("hours-ago"), 0, 3, 0, 0}));
  EXPECT_EQ(at(now.addDays(-1)).kind, QStringLiteral("yesterday"));
  // A date in the current year leaves the year at 0; the December 2024 case below fills it in.
  EXPECT_EQ(at(QDateTime(QDate(2026, 2, 3), QTime(1, 0))),
            (LP{QStringLiteral("month-day"), 3, 0, 2, 0}));
  EXPECT_EQ(at(QDateTime(QDate(2024, 12, 31), QTime(1, 0))),
            (LP{QStringLiteral("year-month-day"), 31, 0, 12, 2024}));
}

TEST(GameViewState, ReadsLeniently) {
  struct Case {
    const char* text;
    InstanceViewState state;
  };
  // There are two degrees of leniency. An unknown sort or group mode falls back to its own default
  // and the rest is kept: "size" becomes "playtime", "LOADER" becomes "none", and "a" stays. A
  // repeated key, a value of the wrong type or text that is not JSON gives the whole default
  // state. An empty id reads as no selection, an unknown key is ignored, and an array is read by
  // position.
  const Case cases[] = {
      {R"({"current_id":"a","sort":"size","group_mode":"LOADER"})", {"a", "playtime", "none", {}}},
      {R"({"current_id":"","sort":"name","group_mode":"loader","expanded":{"x":false},"y":1})",
       {std::nullopt, "name", "loader", {{"x", false}}}},
      {R"(["b","lastplay","loader",{"fabric":true}])",
       {"b", "lastplay", "loader", {{"fabric", true}}}},
      {R"({"sort":"name","sort":"version"})", {}},  // a repeated key
      {R"({"sort":3})", {}},
      {"not json", {}},
  };
  for (const auto& [text, state] : cases)
    EXPECT_EQ(usecases::game::parse_view_state(text), state) << text;

  // The expanded groups sit in a std::map, so they are written in key order, "b" before "z",
  // whatever order they were added in. The exact text is compared, so a change in spacing or key
  // order fails here.
  InstanceViewState saved{"a", "name", "loader", {{"z", true}, {"b", false}}};
  EXPECT_EQ(usecases::game::format_view_state(saved),
            "{\n  \"current_id\": \"a\",\n  \"sort\": \"name\",\n  \"group_mode\": \"loader\",\n"
            "  \"expanded\": {\n    \"b\": false,\n    \"z\": true\n  }\n}");
  // A missing selection is written as null, but an empty set of expanded groups is left out
  // altogether.
  EXPECT_EQ(usecases::game::format_view_state({}),
            "{\n  \"current_id\": null,\n  \"sort\": \"playtime\",\n  \"group_mode\": \"none\"\n}");
}

// Each folder holds entries that look right beside others that do not belong. A disabled jar still
// counts as a mod, but a text file and a directory named like a jar do not. Image endings are
// matched without regard to case, as one.PNG shows.
TEST(GameViewContent, CountsWhatTheViewShows) {
  pelmo_testing::TempHome home;
  auto dir = home.root() / "inst";
  touch(dir / "mods" / "a.jar");
  touch(dir / "mods" / "b.jar.disabled");
  touch(dir / "mods" / "notes.txt");
  fs::create_directories(dir / "mods" / "folder.jar");
  touch(dir / "saves" / "World" / "level.dat");
  fs::create_directories(dir / "saves" / "Empty");
  touch(dir / "resourcepacks" / "pack.zip");
  fs::create_directories(dir / "resourcepacks" / "unpacked");
  touch(dir / "screenshots" / "one.PNG");
  touch(dir / "screenshots" / "two.webp");
  touch(dir / "screenshots" / "three.txt");
  EXPECT_EQ(usecases::game::count_content(dir), (usecases::game::ContentCounts{1, 2, 2, 2}));
  // An instance folder that does not exist gives the default counts instead of an error.
  EXPECT_EQ(usecases::game::count_content(home.root() / "missing"),
            usecases::game::ContentCounts{});
}

TEST(GameViewContent, BannersDecodeNoLargerThanTheRowNeeds) {
  pelmo_testing::TempHome home;
  QImage big(1920, 1080, QImage::Format_RGB32);
  big.fill(Qt::darkGreen);
  auto file = home.root() / "background.png";
  ASSERT_TRUE(big.save(QString::fromStdString(file.string()), "PNG"));
  // Scaling 1920 x 1080 to a width of 722 gives a height of about 406, of which the middle 108
  // lines are kept.
  QImage banner = ui::views::game::row_banner(file);
  EXPECT_EQ(banner.size(), QSize(722, 108));  // the middle of a 722 x 406 cover
  EXPECT_EQ(banner.pixel(361, 54), QColor(Qt::darkGreen).rgb());
  QImage small(300, 40, QImage::Format_RGB32);
  small.fill(Qt::red);
  // The same path is written again on purpose: the second call has to show the new picture, so a
  // result remembered by path alone would fail.
  ASSERT_TRUE(small.save(QString::fromStdString(file.string()), "PNG"));
  EXPECT_EQ(ui::views::game::row_banner(file).size(), QSize(300, 40));  // never enlarged
}

// The controller is a local of each test, so it goes away before the fixture's members, among them
// the window it was given by pointer.
class GameViewControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = home_.root() / "instances";
    launcher_ = home_.root() / "launcher";
    fs::create_directories(root_);
    fs::create_directories(launcher_);
  }

  // Writes a real instance below root_ and returns its id, by which the tests also find its
  // folder. A failure is recorded and gives an empty id, but the test goes on.
  std::string create(const std::string& name, std::optional<instance::ModLoaderType> loader,
                     bool starred = false) {
    instance::InstanceConfig config;
    config.name = name;
    config.runtime.minecraft = "1.20.1";
    config.runtime.mod_loader_type = loader;
    if (loader) config.runtime.mod_loader_version = "1.0";
    if (starred) config.group = std::vector<std::string>{"starred"};
    auto id = instance::create_instance(root_, config, name);
    EXPECT_TRUE(id);
    return id.value_or("");
  }

  std::unique_ptr<GameViewController> start(ui::views::game::GameViewLinks links = {}) {
    auto controller = std::make_unique<GameViewController>(
        ui::views::game::GameViewSetup{.instances_root = root_,
                                       .launcher_dir = launcher_,
                                       .accounts_dir = home_.root() / "accounts",
                                       .config = config_,
                                       .window = &window_,
                                       .links = std::move(links)});
    // The handlers go in before the first listing, and the listing is waited for, so a test can
    // use the bridge as soon as this returns.
    controller->register_handlers();
    reload(*controller);
    return controller;
  }

  // Lists the folder again and waits for a sign that rows are in. On a later call settled() can
  // already hold from the earlier listing, so this may return before the new rows arrive; a test
  // that depends on them waits for its own condition. A failed ASSERT here leaves only this
  // function, not the test.
  void reload(GameViewController& controller, std::optional<std::string> select = {}) {
    // The spy is made before the reload, so a change signalled during the call itself is counted
    // too.
    QSignalSpy changed(bridge().instances_model(), &ui::models::RowModelBase::countChanged);
    controller.reload(std::move(select));
    ASSERT_TRUE(wait_for([&] { return changed.count() > 0 || settled(); }));
    QCoreApplication::processEvents();
  }

  // The listing has been applied when the rows match what is on disk.
  bool settled() { return bridge().has_instances() || bridge().list_empty(); }

  // Reads the state from disk at each call, so the tests compare what was written and not what the
  // controller holds in memory.
  InstanceViewState saved() {
    return usecases::game::load_view_state(usecases::game::view_state_path(launcher_));
  }

  static GameViewBridge& bridge() { return GameViewBridge::get(); }

  // The keys from top to bottom, headers included. A header is "group-" plus the group, a card is
  // the group, a colon and the id, so an instance listed in two groups still has two distinct
  // keys.
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    for (const auto& row : bridge().instances().rows()) out.push_back(row.row_key.toStdString());
    return out;
  }

  // Members are built in the order declared and destroyed in reverse. This one comes first, so it
  // exists before tester_, whose initializer already asks for the bridge, and it outlives the
  // other members.
  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  pelmo_testing::TempHome home_;
  fs::path root_;
  fs::path launcher_;
  QObject window_;
  // Takes its path from home_, so it has to stay declared after it.
  ui::SharedConfig config_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  // Checks the model's signals and indexes at each change during a test. With Fatal, an
  // inconsistent insert, move or remove ends the process at once instead of adding a failure to
  // the test.
  QAbstractItemModelTester tester_{GameViewBridge::get().instances_model(),
                                   QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(GameViewControllerTest, AnEmptyDirectoryListsNothingAndSavesNoSelection) {
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().list_empty(); }));
  EXPECT_FALSE(bridge().has_current_instance());
  EXPECT_EQ(bridge().instances().count(), 0);
  EXPECT_EQ(saved(), InstanceViewState{});
  // The contents above equal a default state, so the file itself is checked too: the empty
  // selection really was written.
  EXPECT_TRUE(fs::exists(usecases::game::view_state_path(launcher_)));
}

TEST_F(GameViewControllerTest, SelectsFoldsAndSavesWithoutResettingRows) {
  using enum instance::ModLoaderType;
  create("Alpha", Fabric, true);
  create("Beta", Forge);
  create("Gamma", std::nullopt);
  auto controller = start();
  // Without grouping by loader these are the starred header with Alpha, and the "all" header with
  // all three: 2 + 4.
  ASSERT_TRUE(wait_for([&] { return bridge().instances().count() == 6; }));
  EXPECT_EQ(keys().front(), "group-starred");
  ASSERT_TRUE(bridge().has_current_instance());

  // Both spies start after the first listing, so the filling of the list is not counted.
  QSignalSpy reset(bridge().instances_model(), &QAbstractItemModel::modelReset);
  QSignalSpy data(bridge().instances_model(), &QAbstractItemModel::dataChanged);
  controller->rebuild();  // nothing changed: nothing is notified
  EXPECT_EQ(data.count(), 0);

  bridge().select_instance(QStringLiteral("Gamma"));
  EXPECT_EQ(bridge().current_instance_id(), QStringLiteral("Gamma"));
  EXPECT_EQ(saved().current_id, "Gamma");
  auto gamma = std::ranges::find(bridge().instances().rows(), QStringLiteral("all:Gamma"),
                                 &InstanceListRow::row_key);
  ASSERT_NE(gamma, bridge().instances().rows().end());
  EXPECT_TRUE(gamma->selected);
  // The view is given the top of the selected row and its height of 58, from which it can centre
  // the card.
  EXPECT_EQ(bridge().list_scroll_target(), gamma->y);
  EXPECT_EQ(bridge().list_scroll_offset(), 58);
  // The selection above changed rows and was counted, so the spy is emptied before the same id is
  // chosen again.
  data.clear();
  bridge().select_instance(QStringLiteral("Gamma"));  // the same id changes nothing
  EXPECT_EQ(data.count(), 0);

  bridge().set_group_mode(QStringLiteral("loader"));
  EXPECT_EQ(saved().group_mode, "loader");
  EXPECT_EQ(bridge().instances().count(), 2 + 6);  // starred + fabric, forge, vanilla
  // A group with no record counts as open, so its first toggle stores false, and the other groups
  // stay out of the map.
  bridge().toggle_group_expanded(QStringLiteral("fabric"));
  EXPECT_EQ(saved().expanded, (std::map<std::string, bool>{{"fabric", false}}));
  auto folded = std::ranges::find(bridge().instances().rows(), QStringLiteral("fabric:Alpha"),
                                  &InstanceListRow::row_key);
  ASSERT_NE(folded, bridge().instances().rows().end());
  EXPECT_EQ(folded->dim, 0.0f);
  EXPECT_FALSE(folded->long_move);  // the fold's rebuild moves rows a short way
  // Covers the selection, the regrouping and the fold together: each reached the model as row
  // changes. A reset would make a view drop its items, and with them the slide of the rows.
  EXPECT_EQ(reset.count(), 0);

  // An unknown sort is not taken over: both the bridge and the file stay with "playtime".
  bridge().set_sort(QStringLiteral("size"));
  EXPECT_EQ(saved().sort, "playtime");
  EXPECT_EQ(bridge().sort(), QStringLiteral("playtime"));
}

TEST_F(GameViewControllerTest, SearchFilterIsKeptOnTheBridge) {
  create("Alpha", std::nullopt);
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().instances().count() == 2; }));
  bridge().search_changed(QStringLiteral("nothing"));
  EXPECT_EQ(bridge().search_text(), QStringLiteral("nothing"));  // a rebuilt view shows it
  // The list counts as empty when the filter hides everything, even though an instance exists; the
  // header goes with its last card.
  EXPECT_TRUE(bridge().list_empty());
  EXPECT_EQ(bridge().instances().count(), 0);
  EXPECT_TRUE(bridge().has_current_instance());  // the selection stays
  EXPECT_FALSE(fs::exists(launcher_ / "instance_view.json") &&
               usecases::game::format_view_state(saved()).find("nothing") != std::string::npos);
}

TEST_F(GameViewControllerTest, CountsArriveAfterTheSelection) {
  auto id = create("Modded", instance::ModLoaderType::Fabric);
  touch(root_ / id / "mods" / "a.jar");
  touch(root_ / id / "mods" / "b.jar.disabled");
  touch(root_ / id / "mods" / "c.txt");
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().has_current_instance(); }));
  // The selection is shown before its content has been counted, so the test waits for the loading
  // flag to clear; reading mods_count earlier could give a number that is not final.
  ASSERT_TRUE(wait_for([&] { return !bridge().content_loading(); }));
  EXPECT_EQ(bridge().mods_count(), 2);
  EXPECT_EQ(bridge().loader_name(), QStringLiteral("Fabric"));
  EXPECT_EQ(bridge().loader_version(), QStringLiteral("1.0"));
}

TEST_F(GameViewControllerTest, AReloadSelectsTheRequestedInstance) {
  create("Alpha", std::nullopt);
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().has_current_instance(); }));
  // Made after the first listing, so the controller cannot know Beta until it lists the folder
  // again.
  create("Beta", std::nullopt);
  controller->reload("Beta");
  controller->reload();  // a newer plain reload still applies the requested id
  ASSERT_TRUE(wait_for([&] { return bridge().current_instance_id() == QStringLiteral("Beta"); }));
  EXPECT_EQ(saved().current_id, "Beta");

  fs::remove_all(root_ / "Beta");  // the current one goes: the first listed takes its place
  reload(*controller);
  // The earlier listing already satisfies the wait inside reload(), so the change of selection
  // needs a wait of its own.
  ASSERT_TRUE(wait_for([&] { return bridge().current_instance_id() == QStringLiteral("Alpha"); }));
  EXPECT_EQ(saved().current_id, "Alpha");
}

TEST_F(GameViewControllerTest, RepairWithoutALockStillLaunches) {
  create("Alpha", std::nullopt);
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().has_current_instance(); }));
  auto& navigation = ui::globals::NavigationState::get();
  // The navigation state is shared, so it is put back to "game" before each of the two halves;
  // otherwise the second wait would be met by the "launch" left from the first.
  navigation.set_current_view(QStringLiteral("game"));
  ASSERT_FALSE(fs::exists(root_ / "Alpha" / ".install.lock"));
  bridge().repair_and_launch();
  EXPECT_TRUE(wait_for([&] { return navigation.current_view() == QStringLiteral("launch"); }));

  navigation.set_current_view(QStringLiteral("game"));
  touch(root_ / "Alpha" / ".install.lock");
  bridge().repair_and_launch();
  EXPECT_TRUE(wait_for([&] { return navigation.current_view() == QStringLiteral("launch"); }));
  // Checked as soon as the view has changed, so the lock has to be gone by the time the launch
  // view is shown.
  EXPECT_FALSE(fs::exists(root_ / "Alpha" / ".install.lock"));
}

TEST_F(GameViewControllerTest, StarringWritesTheInstanceAndRelists) {
  create("Alpha", std::nullopt);
  auto controller = start();
  ASSERT_TRUE(wait_for([&] { return bridge().has_current_instance(); }));
  bridge().toggle_starred();
  ASSERT_TRUE(wait_for([&] { return bridge().is_starred(); }));
  // Two headers, and Alpha below each of them.
  EXPECT_EQ(keys().size(), 4u);  // starred and all
  // Loaded from disk again, so the star is proved to be in the instance's file and not just on the
  // bridge.
  EXPECT_TRUE(instance::load_instance(root_, "Alpha")->config.is_starred());

  bridge().toggle_starred();
  ASSERT_TRUE(wait_for([&] { return !bridge().is_starred(); }));
  ASSERT_TRUE(wait_for([&] { return bridge().instances().count() == 2; }));
}

TEST_F(GameViewControllerTest, DialogCallbacksAndAvatarsComeFromTheSameWiring) {
  auto controller = start();
  auto& flags = ui::globals::DialogFlags::get();
  bridge().new_instance_requested();
  bridge().add_account_requested();
  EXPECT_TRUE(flags.create_instance_open());
  EXPECT_TRUE(flags.account_add_open());

  // Without an account: the placeholder, drawn once and then taken from the cache.
  int drawn = controller->avatars_drawn();
  EXPECT_FALSE(bridge().has_account());
  EXPECT_FALSE(bridge().account_avatar().isNull());
  controller->rebuild();
  EXPECT_EQ(controller->avatars_drawn(), drawn);

  // An unknown account key changes nothing and writes nothing.
  bridge().switch_account(QStringLiteral("offline-nobody"));
  // The settings file does not exist until something saves it, so its absence shows that nothing
  // was stored.
  EXPECT_FALSE(fs::exists(home_.root() / "config.toml"));
}

TEST_F(GameViewControllerTest, BrokenInstancesAreListedWithTheirReasonAndRefuseToRun) {
  create("Alpha", std::nullopt);
  // Taken from an instance the program wrote itself, so the cases derived from it differ from a
  // readable file in one place each.
  const std::string good = pelmo_testing::read_file(root_ / "Alpha" / "instance.toml");
  struct Case {
    std::string id;
    std::string content;  // empty: a directory named instance.toml
    std::string reason;   // a part of the shown reason
  };
  std::string darkness = good;
  // The 23 characters are exactly the searched text. If the written settings no longer held it,
  // find() would return npos and replace() would throw, so the case cannot silently turn into a
  // readable file.
  darkness.replace(darkness.find("background_darkness = 0"), 23, "background_darkness = 900");
  const Case cases[] = {
      {"bad-value", darkness, "`background_darkness` at line"},
      {"repeated-key", "name = \"again\"\n" + good, "at line 2"},
      {"not-utf8", "name = \"caf\xE9\"\n", "text that is not UTF-8 at line 1"},
      {"toml-dir", "", "instance.toml is not a regular file"},
  };
  for (const auto& c : cases) {
    if (c.content.empty()) {
      fs::create_directories(root_ / c.id / "instance.toml");
    } else {
      touch(root_ / c.id / "instance.toml", c.content);
    }
  }
  // The links capture these by reference, so they are declared before the controller and outlive
  // it.
  std::vector<std::string> settings_opened, deletions;
  int launches = 0;
  auto controller =
      start({.open_instance_settings = [&] { settings_opened.push_back("open"); },
             .launch = [&](const instance::Instance&) { ++launches; },
             .delete_instance = [&](const std::string& id) { deletions.push_back(id); }});
  // The "all" header with Alpha, the header of the broken group, and its four rows.
  ASSERT_TRUE(wait_for([&] { return bridge().instances().count() == 2 + 1 + 4; }));
  // The readable one first, then a group of the broken ones by folder name.
  EXPECT_EQ(keys(), (std::vector<std::string>{"group-all", "all:Alpha", "group-broken",
                                              "broken:bad-value", "broken:not-utf8",
                                              "broken:repeated-key", "broken:toml-dir"}));
  ASSERT_TRUE(bridge().has_current_instance());  // the readable one is chosen first
  for (const auto& c : cases) {
    const auto& rows = bridge().instances().rows();
    auto found = std::ranges::find(rows, QString::fromStdString("broken:" + c.id),
                                   &InstanceListRow::row_key);
    ASSERT_NE(found, rows.end()) << c.id;
    // A copy, because selecting below changes the rows, and the reason is still needed for
    // comparison afterwards.
    const InstanceListRow row = *found;
    EXPECT_TRUE(row.broken);
    EXPECT_EQ(row.name.toStdString(), c.id);
    EXPECT_TRUE(row.problem.contains(QString::fromStdString(c.reason)))
        << c.id << ": " << row.problem.toStdString();

    // Chosen, it shows its folder and reason; Launch, repair and the settings
    // refuse with a notice naming it; its folder can still be deleted.
    bridge().select_instance(QString::fromStdString(c.id));
    // A broken choice is current without being a usable instance: has_current_instance() stays
    // false and current_broken() tells the two apart.
    EXPECT_FALSE(bridge().has_current_instance());
    EXPECT_TRUE(bridge().current_broken());
    EXPECT_EQ(bridge().instance_name().toStdString(), c.id);
    EXPECT_EQ(bridge().broken_reason(), row.problem);
    auto& notices = ui::globals::DataNotices::get();
    auto& navigation = ui::globals::NavigationState::get();
    navigation.set_current_view(QStringLiteral("game"));
    const QString key = QString::fromStdString("instance-broken:" + c.id);
    // The notices are cleared after each handler; otherwise the one left by launch would satisfy
    // the checks for repair and for the settings.
    for (auto refused : {&GameViewBridge::launch, &GameViewBridge::repair_and_launch,
                         &GameViewBridge::open_instance_settings}) {
      (bridge().*refused)();
      EXPECT_TRUE(notices.has(key)) << c.id;
      EXPECT_TRUE(notices.text().contains(QString::fromStdString(c.id))) << c.id;
      EXPECT_TRUE(notices.text().contains(row.problem)) << notices.text().toStdString();
      while (notices.count() > 0) notices.dismiss();
    }
    EXPECT_EQ(navigation.current_view(), QStringLiteral("game"));
    bridge().toggle_starred();  // nothing to star
    bridge().delete_instance();
    // The link only records the id and removes nothing, so the folders are still there for the
    // checks after the loop.
    EXPECT_EQ(deletions.back(), c.id);
  }
  EXPECT_EQ(launches, 0);
  EXPECT_TRUE(settings_opened.empty());
  EXPECT_EQ(saved().current_id, "toml-dir");  // the choice is kept like any other

  // Found by its folder's name; a listing keeps the choice; nothing was rewritten.
  bridge().search_changed(QStringLiteral("REPEATED"));
  EXPECT_EQ(keys(), (std::vector<std::string>{"group-broken", "broken:repeated-key"}));
  bridge().search_changed(QString());
  reload(*controller);
  EXPECT_TRUE(bridge().current_broken());
  EXPECT_EQ(bridge().instance_name(), QStringLiteral("toml-dir"));
  for (const auto& c : cases) {
    if (!c.content.empty()) {
      // Listing, selecting, starring and the refused actions must leave an unreadable file byte
      // for byte as it was, since the player may still want to mend it by hand.
      EXPECT_EQ(pelmo_testing::read_file(root_ / c.id / "instance.toml"), c.content) << c.id;
    }
  }
  EXPECT_TRUE(fs::is_directory(root_ / "toml-dir" / "instance.toml"));

  // Mended outside the launcher, it lists as an instance again.
  fs::remove_all(root_ / "bad-value" / "instance.toml");
  // The restored text still carries the name Alpha, yet the row below is "all:bad-value": the id
  // comes from the folder.
  touch(root_ / "bad-value" / "instance.toml", good);
  controller->reload();
  // Both groups are checked, so the row has to leave the broken group as well as appear in the
  // other one.
  ASSERT_TRUE(wait_for([&] {
    return std::ranges::count(keys(), std::string("all:bad-value")) == 1 &&
           std::ranges::count(keys(), std::string("broken:bad-value")) == 0;
  }));
  // The current choice is still toml-dir, and the listing keeps it, so the mended instance has to
  // be selected explicitly.
  bridge().select_instance(QStringLiteral("bad-value"));
  EXPECT_TRUE(bridge().has_current_instance());
  EXPECT_FALSE(bridge().current_broken());
  EXPECT_EQ(bridge().broken_reason(), QString());
  bridge().launch();
  // The launch link was not called during the refusals, so this single call comes from the mended
  // instance.
  EXPECT_EQ(launches, 1);
}

TEST_F(GameViewControllerTest, OnlyBrokenInstancesStillGiveAList) {
  touch(root_ / "lost" / "instance.toml", "name = ");
  auto controller = start();
  // The header of the broken group and its one row; there is no "all" header, as no readable
  // instance exists.
  ASSERT_TRUE(wait_for([&] { return bridge().instances().count() == 2; }));
  EXPECT_FALSE(bridge().list_empty());
  // With no readable instance to prefer, the first selection falls on the broken one, and it is
  // saved as well.
  EXPECT_TRUE(bridge().current_broken());
  EXPECT_EQ(saved().current_id, "lost");
}

}  // namespace game_view_controller_test
