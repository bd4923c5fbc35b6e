// The General, Launch and Java pages of the settings view, drawn at 1000 x 700
// over the real UI globals: the language box and its popup, the update rows'
// locks, the storage rows, the steppers, the advanced options' reset and the
// Java runtime panel, with screenshots for review.

#include <gtest/gtest.h>

#include <QTest>

#include "settings_pages_fixture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::DropdownPopupState;
using ui::globals::InteractionCounter;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using widget_gallery::Page;

// Works the pages with synthesized clicks and checks the traffic with SettingsBridge in both
// directions: what a click writes or raises, and how the page follows a value set by the test. The
// fixture's callbacks just count or record, so a request such as a runtime toggle changes no data
// by itself. SetUp fills the bridge before a page opens, because the bridge and the popup state
// live on from test to test. runtime() builds a row for the Java list, with the shown path equal
// to the real one and the architecture fixed at x86_64.
ui::models::JavaRuntimeRow runtime(const char* path, const char* vendor, const char* version,
                                   int major, bool enabled = true) {
  ui::models::JavaRuntimeRow row;
  row.path = QString::fromLatin1(path);
  row.display_path = row.path;
  row.vendor = QString::fromLatin1(vendor);
  row.version = QString::fromLatin1(version);
  row.architecture = QStringLiteral("x86_64");
  row.major_version = major;
  row.enabled = enabled;
  return row;
}

// gtest creates a new object for each test, so the counters and lists start empty even though the
// bridge keeps its values.
class SettingsGeneralLaunchJava : public ::testing::Test, protected settings_pages::ViewAccess {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& nav = NavigationState::get();
    nav.set_current_view(QStringLiteral("game"));
    nav.set_transition(QStringLiteral("idle"));
    auto& b = bridge();
    b.set_language(QString());
    b.set_self_update_supported(true);
    b.set_auto_update(true);
    b.set_update_channel(QStringLiteral("stable"));
    b.set_width(QStringLiteral("854"));
    b.set_height(QStringLiteral("480"));
    b.set_fullscreen(false);
    b.set_auto_memory(false);
    b.set_max_memory(QStringLiteral("2048"));
    b.set_gc(QStringLiteral("G1"));
    b.set_skip_check_files(false);
    b.set_launcher_dir(QStringLiteral("/home/steve/.local/share/pelmo"));
    b.set_minecraft_dir(QStringLiteral("/home/steve/.local/share/pelmo/minecraft"));
    b.set_instances_dir(QStringLiteral("/home/steve/.local/share/pelmo/instances"));
    b.set_java_probing(false);
    b.set_java_probe_message(QString());
    b.java_runtimes().set_rows({});
    // The callbacks capture this fixture, so they must not stay registered after it is gone;
    // TearDown clears all four.
    b.on_settings_changed([this] { ++changes_; });
    b.on_change_storage_location([this](QString kind) { kinds_ << kind; });
    b.on_probe_java([this] { ++probes_; });
    b.on_set_java_runtime_enabled(
        [this](QString path, bool on) { toggles_ << path + (on ? " true" : " false"); });
  }
  // The page is destroyed before the callbacks are cleared. The values set back afterwards are
  // ones that tests here change and that a later user of the bridge would otherwise inherit.
  void TearDown() override {
    page_.reset();
    auto& b = bridge();
    b.on_settings_changed(nullptr);
    b.on_change_storage_location(nullptr);
    b.on_probe_java(nullptr);
    b.on_set_java_runtime_enabled(nullptr);
    b.set_self_update_supported(true);
    b.set_gc(QStringLiteral("G1"));
    b.set_skip_check_files(false);
    b.set_fullscreen(false);
    b.java_runtimes().set_rows({});
    DropdownPopupState::get().set_open(false);
  }
  static SettingsBridge& bridge() { return SettingsBridge::get(); }

  void open() { open_page(); }
  // Waits for the folding sections and the popup to finish moving, so the picture shows an end
  // state. Tests also lean on that wait: after a shot of an open popup, the next click meets a
  // fully grown one.
  void shot(const char* name) {
    at_rest();
    page_->grab().save(widget_gallery::screenshot_path((std::string(name) + ".png").c_str()));
  }
  // The click counter is shared and not reset here, so tests compare it with a value taken
  // beforehand.
  static int bumps() { return InteractionCounter::get().clicks(); }

  // Counts edits made through the page. Values a test sets on the bridge directly do not raise it,
  // as the totals in the tests show.
  int changes_ = 0;
  int probes_ = 0;
  QStringList kinds_;
  QStringList toggles_;
};

TEST_F(SettingsGeneralLaunchJava, GeneralPageStartsFoldedAndLocksTheUpdateRows) {
  open();
  EXPECT_EQ(probes_, 1);  // the view looks for runtimes once per creation
  QQuickItem* language = find("row_language");
  EXPECT_TRUE(in(language, "iconSlot")->isVisible());
  QQuickItem* box = in(language, "rowDropdown");
  EXPECT_EQ(QSizeF(box->width(), box->height()), QSizeF(240, 28));
  EXPECT_EQ(in(box, "boxText")->property("text").toString(), "Follow system");
  EXPECT_FALSE(in(find("row_auto_update"), "iconSlot")->isVisible());
  // A folded section has its chevron at 0 degrees; an open one has it at 180.
  EXPECT_FALSE(in(header(0), "chevron")->rotation() != 0);
  QQuickItem* body = Page::find_all(find("page0"), QStringLiteral("collapsibleBody")).value(0);
  // The folded body still exists as an item and merely has no height.
  EXPECT_EQ(body->height(), 0);
  EXPECT_FALSE(in(find("row_update_channel"), "rowShield")->isVisible());
  shot("settings-general");

  // Switching automatic updates off locks the channel at once.
  click_centre(in(find("row_auto_update"), "rowSwitch"));
  EXPECT_FALSE(bridge().auto_update());
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(in(find("row_update_channel"), "rowShield")->isVisible());
  EXPECT_DOUBLE_EQ(find("row_update_channel")->opacity(), 0.6);
  // The lock follows the bridge value without a click and without waiting for the page to settle.
  bridge().set_auto_update(true);
  EXPECT_FALSE(in(find("row_update_channel"), "rowShield")->isVisible());

  // This locks both rows although automatic updates are still on, so the channel's shield has two
  // separate causes.
  bridge().set_self_update_supported(false);
  page_->settle();
  for (const char* key : {"row_auto_update", "row_update_channel"}) {
    EXPECT_DOUBLE_EQ(find(key)->opacity(), 0.6) << key;
    EXPECT_TRUE(in(find(key), "rowShield")->isVisible()) << key;
  }
  click_centre(in(find("row_auto_update"), "rowSwitch"));
  EXPECT_TRUE(bridge().auto_update());  // the shield takes the click
  shot("settings-general-package-manager");
}

TEST_F(SettingsGeneralLaunchJava, LanguageBoxOpensUnderItselfClosesOnASecondClickAndChoosesOnce) {
  open();
  QQuickItem* box = in(find("row_language"), "rowDropdown");
  auto& popup = DropdownPopupState::get();
  click_centre(box);
  ASSERT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), "settings");
  EXPECT_EQ(popup.options().count(), 12);
  // The popup starts 4 px below the box: 28 px of box height plus 4 makes 32.
  EXPECT_EQ(popup.anchor_y(), box->mapToScene(QPointF(0, 0)).y() + 32);
  EXPECT_EQ(popup.anchor_x(), box->mapToScene(QPointF(0, 0)).x());
  EXPECT_EQ(popup.width(), 240);
  shot("settings-language-open");
  // The second click closes the menu without choosing, so neither the language nor the change
  // count moves.
  click_centre(box);
  EXPECT_FALSE(popup.open());
  EXPECT_TRUE(bridge().language().isEmpty());
  EXPECT_EQ(changes_, 0);

  at_rest();  // the closing popup still catches clicks
  click_centre(box);
  // The choice is made on the popup's state, so no entry has to be found on screen. The count
  // going from 0 to 1 shows that it is reported once.
  popup.choose(QStringLiteral("pt_br"));
  EXPECT_EQ(bridge().language(), "pt_br");
  EXPECT_EQ(changes_, 1);
  page_->settle();
  EXPECT_EQ(in(box, "boxText")->property("text").toString(), "Português (Brasil)");
}

TEST_F(SettingsGeneralLaunchJava, SetupRowLeavesForTheWizard) {
  open();
  // The row must register as one interaction as well as switch the view, which SetUp had put on
  // "game".
  const int before = bumps();
  click(find("row_open_setup_wizard"), {60, 20});
  EXPECT_EQ(bumps(), before + 1);
  EXPECT_EQ(NavigationState::get().current_view(), "setup");
}

TEST_F(SettingsGeneralLaunchJava, StorageRowsRaiseTheirKindFromTheCardAndThePath) {
  // Long enough to be cut in the row, which the tooltip check at the end depends on.
  bridge().set_launcher_dir(
      QStringLiteral("/home/steve/a/very/long/folder/name/that/does/not/fit/in/the/row/at/all/"
                     "because/it/goes/on/and/on/and/on/until/the/end/of/the/row/pelmo"));
  bridge().set_minecraft_dir(QString());
  open();
  // The storage rows lie in a folding section and have to be unfolded before they can be clicked.
  expand("data_storage_expanded");
  EXPECT_EQ(in(header(0), "chevron")->rotation(), 180);
  QQuickItem* launcher = find("row_launcher_dir");
  QQuickItem* path = in(launcher, "helpText");
  EXPECT_EQ(path->parentItem()->height(), 18);  // the path strip
  int before = bumps();
  // Near the right edge, away from the path, so the two clicks cover the card and the path
  // separately. Both must give "launcher" and count as an interaction.
  click(launcher, {launcher->width() - 30, 10});
  // On the cut path the tooltip opens over it; the click still reaches the row.
  click(path, {20, path->height() / 2});
  EXPECT_EQ(kinds_, (QStringList{"launcher", "launcher"}));
  EXPECT_EQ(bumps(), before + 2);
  // Without a path the row is its title alone and still raises its kind.
  QQuickItem* minecraft = find("row_minecraft_dir");
  EXPECT_FALSE(in(minecraft, "helpText")->parentItem()->isVisible());
  click(minecraft, {60, minecraft->height() / 2});
  click_centre(find("row_instances_dir"));
  EXPECT_EQ(kinds_, (QStringList{"launcher", "launcher", "minecraft", "instances"}));

  // A cut path is shown whole in the tooltip.
  const QPoint at = path->mapToScene(QPointF(60, path->height() / 2)).toPoint();
  // The first move brings the pointer onto the path and the second moves it 20 px along, still on
  // the path.
  QTest::mouseMove(&page_->view(), at);
  QTest::mouseMove(&page_->view(), at + QPoint(20, 0));
  // The anchor has the full text at once, while the panel itself has to be waited for.
  EXPECT_EQ(ui::globals::PopupAnchor::get().text(), bridge().launcher_dir());
  EXPECT_TRUE(page_->settle_until([&] { return tooltip_at_rest(); }));  // after its delay
  shot("settings-general-storage");
}

TEST_F(SettingsGeneralLaunchJava, SteppersCountByOneWithinTheirBoxes) {
  open();
  QQuickItem* window = find("row_window_size");
  bring(window);
  shot("settings-launch");
  // Clicks the named button `times` times, at a point inside it. The button is looked up once, so
  // it must survive its own clicks.
  auto step = [&](const char* box, const char* button, int times = 1) {
    QQuickItem* b = in(in(window, box), button);
    for (int i = 0; i < times; ++i) click(b, {8, 7});
  };
  step("widthBox", "stepUp");
  EXPECT_EQ(bridge().width(), "855");
  EXPECT_EQ(changes_, 1);
  // Five clicks are five separate changes: 480 goes down to 475 and the count from 1 to 6.
  step("heightBox", "stepDown", 5);
  EXPECT_EQ(bridge().height(), "475");
  EXPECT_EQ(changes_, 6);
  // An empty box has no number to count from: the stepper leaves it empty and reports nothing.
  bridge().set_width(QString());
  step("widthBox", "stepUp");
  EXPECT_TRUE(bridge().width().isEmpty());
  EXPECT_TRUE(in(in(window, "widthBox"), "placeholder")->isVisible());
  // 1 is the lowest value a step down may leave. The count stays at 6, so refused steps are not
  // reported as changes.
  bridge().set_height(QStringLiteral("1"));
  step("heightBox", "stepDown");
  EXPECT_EQ(bridge().height(), "1");
  EXPECT_EQ(changes_, 6);

  // Fullscreen dims the boxes and stops their steppers; automatic memory
  // dims the whole memory row and shields it.
  bridge().set_width(QStringLiteral("854"));
  bridge().set_fullscreen(true);
  bridge().set_auto_memory(true);
  page_->settle();
  step("widthBox", "stepUp");
  EXPECT_EQ(bridge().width(), "854");
  EXPECT_EQ(changes_, 6);
  EXPECT_DOUBLE_EQ(in(window, "widthBox")->opacity(), 0.6);
  // The switch keeps its full opacity while the boxes beside it are dimmed.
  EXPECT_DOUBLE_EQ(in(window, "fullscreenSwitch")->opacity(), 1);
  QQuickItem* memory = find("row_max_memory");
  // Opacities multiply down the item tree: 0.6 for the row times 0.6 for the box inside it gives
  // 0.36.
  EXPECT_DOUBLE_EQ(memory->opacity() * in(memory, "numberBox")->opacity(), 0.36);
  EXPECT_TRUE(in(memory, "rowShield")->isVisible());
  // The click lands on the shield above the row, so the memory value stays as SetUp left it.
  click(in(in(memory, "numberBox"), "stepUp"), {8, 7});
  EXPECT_EQ(bridge().max_memory(), "2048");
  shot("settings-launch-fullscreen-auto-memory");
}

TEST_F(SettingsGeneralLaunchJava, AdvancedResetPutsTheDefaultsBackWithoutFolding) {
  open();
  expand("advanced_launch_expanded");
  EXPECT_FALSE(view()->property("advanced_launch_modified").toBool());
  QQuickItem* gc = find("row_gc");
  // Scrolls the section's header into view, as both the segment and the reset marker are clicked
  // in the window.
  bring(header(1));
  click_centre(in(gc, "segment1"));  // "Z"
  EXPECT_EQ(bridge().gc(), "Z");
  EXPECT_EQ(changes_, 1);
  // Set so that the reset can be seen to leave it alone: it stays true below, and the section
  // still counts as unmodified.
  bridge().set_skip_check_files(true);
  page_->settle();
  EXPECT_TRUE(view()->property("advanced_launch_modified").toBool());
  QQuickItem* marker = in(header(1), "titleMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(QSizeF(marker->width(), marker->height()), QSizeF(20, 20));
  shot("settings-launch-advanced");

  const int before = bumps();
  // The marker sits inside the header. The unchanged click counter and the section staying open
  // show that the header did not take the click too.
  click_centre(marker);
  EXPECT_EQ(bridge().gc(), "G1");
  // Putting the defaults back counts as one change, from 1 to 2.
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(bumps(), before);  // a reset closes nothing
  EXPECT_TRUE(bridge().skip_check_files());
  EXPECT_TRUE(view()->property("advanced_launch_expanded").toBool());
  EXPECT_FALSE(view()->property("advanced_launch_modified").toBool());
  page_->settle();
  // Searched with find_in directly, because in() would report the missing marker as a failure.
  EXPECT_EQ(Page::find_in(header(1), QStringLiteral("titleMarker")), nullptr);

  // The view's own reset does the same.
  bridge().set_wrap_command(QStringLiteral("mangohud"));
  QMetaObject::invokeMethod(view(), "reset_advanced_launch");
  EXPECT_TRUE(bridge().wrap_command().isEmpty());
  EXPECT_EQ(changes_, 3);
}

TEST_F(SettingsGeneralLaunchJava, JavaPanelShowsTheScanItsResultOrWhyItFailed) {
  open();
  expand("java_runtimes_expanded");
  bring(header(2));
  // While a scan runs, the scan row is shown and the runtime list does not exist at all.
  bridge().set_java_probing(true);
  at_rest();
  QQuickItem* ring = in(find("javaScanRow"), "scanRing");
  EXPECT_EQ(QSizeF(ring->width(), ring->height()), QSizeF(16, 16));
  EXPECT_EQ(Page::find_in(view(), QStringLiteral("javaRuntimeList")), nullptr);
  shot("settings-java-scanning");

  // The second runtime is disabled, so the two switches must show different states.
  bridge().java_runtimes().set_rows(
      {runtime("/opt/zulu-17/bin/java", "Azul Zulu", "17.0.9+8-LTS", 17),
       runtime("/usr/lib/jvm/temurin-21/bin/java", "Eclipse Adoptium", "21.0.2+13", 21, false)});
  bridge().set_java_probing(false);
  at_rest();
  EXPECT_EQ(Page::find_in(view(), QStringLiteral("javaScanRow")), nullptr);
  auto entries = Page::find_all(find("javaRuntimeList"), QStringLiteral("javaRuntimeEntry"));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(in(entries[0], "titleText")->property("text").toString(), "Java 17");
  EXPECT_EQ(in(entries[1], "titleText")->property("text").toString(), "Java 21");
  EXPECT_EQ(in(entries[1], "rowBody")->property("entries").toStringList(),
            (QStringList{"Eclipse Adoptium", "21.0.2+13", "x86_64"}));
  EXPECT_EQ(Page::find_all(entries[1], QStringLiteral("titleEntry")).size(), 3);
  // Only the bottom entry's strip is marked as last.
  EXPECT_FALSE(in(entries[0], "strip")->property("last").toBool());
  EXPECT_TRUE(in(entries[1], "strip")->property("last").toBool());
  EXPECT_FALSE(in(entries[1], "runtimeSwitch")->property("checked").toBool());
  shot("settings-java-list");

  // The switch asks with the row's path and shows the row again after a
  // rebuild that changed nothing.
  const int before = bumps();
  // The callback records the request and leaves the rows alone, as if the change had been refused.
  click_centre(in(entries[0], "runtimeSwitch"));
  EXPECT_EQ(toggles_, QStringList{"/opt/zulu-17/bin/java false"});
  EXPECT_EQ(bumps(), before + 1);
  bridge().java_runtimes().set_rows(
      {runtime("/opt/zulu-17/bin/java", "Azul Zulu", "17.0.9+8-LTS", 17),
       runtime("/usr/lib/jvm/temurin-21/bin/java", "Eclipse Adoptium", "21.0.2+13", 21, false)});
  page_->settle();
  // The entries are looked up again, since new rows may have replaced the items found before. The
  // switch must be back on, following the row and not the click.
  entries = Page::find_all(find("javaRuntimeList"), QStringLiteral("javaRuntimeEntry"));
  EXPECT_TRUE(in(entries[0], "runtimeSwitch")->property("checked").toBool());
  // Switching a runtime goes through its own callback and is not counted as a settings change.
  EXPECT_EQ(changes_, 0);

  // A failure with runtimes stands above them.
  bridge().set_java_probe_message(QStringLiteral("could not read /usr/lib/jvm: permission denied"));
  page_->settle();
  QQuickItem* error = find("javaRuntimeErrorRow");
  EXPECT_TRUE(error->isVisible());
  // A smaller y means higher up, so the message comes before the first runtime.
  EXPECT_LT(error->y(), entries[0]->y());
  EXPECT_TRUE(in(error, "strip")->property("last").toBool());  // above entries too
  EXPECT_FALSE(find("javaRuntimeEmptyRow")->isVisible());

  // With no runtimes left, the failure message still takes precedence over the empty row.
  bridge().java_runtimes().set_rows({});
  page_->settle();
  EXPECT_TRUE(error->isVisible());
  EXPECT_FALSE(find("javaRuntimeEmptyRow")->isVisible());
  shot("settings-java-failed");

  // With neither a message nor runtimes, the empty row takes over.
  bridge().set_java_probe_message(QString());
  page_->settle();
  QQuickItem* empty = find("javaRuntimeEmptyRow");
  EXPECT_TRUE(empty->isVisible());
  EXPECT_FALSE(error->isVisible());
  EXPECT_EQ(in(empty, "rowBody")->property("description").toString(),
            "After enabling \"Auto-install Java runtime\", Pelmo Launcher will "
            "automatically "
            "download the required Java from Mojang servers");
  shot("settings-java-empty");
}

TEST_F(SettingsGeneralLaunchJava, GermanGeneralPage) {
  open();
  // The catalogue is installed after the page is open, so texts already on screen have to change
  // in place.
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("de_DE")));
  page_->settle();
  EXPECT_EQ(in(in(find("row_language"), "rowDropdown"), "boxText")->property("text").toString(),
            "Systemstandard verwenden");
  EXPECT_EQ(in(header(0), "titleText")->property("text").toString(), "Datenspeicher");
  shot("settings-general-de");
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QString()));
}

}  // namespace
