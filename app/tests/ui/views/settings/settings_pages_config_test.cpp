// The General, Launch and Java pages with the real settings controller on a
// temporary home: what the user does on screen reaches config.toml and comes
// back from it after a restart; the Java panel over a real scan.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>

#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "settings_pages_fixture.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = ui::views::settings;
using ui::globals::DropdownPopupState;
using ui::globals::SettingsBridge;
using widget_gallery::Page;

// Runs the General, Launch and Java pages against a real controller, store and Java scan. start()
// plays one launch of the program and can be called again within a test to play a restart. The
// page and helpers such as find(), in() and click_centre() come from ViewAccess. The bridge is
// process-wide, so TearDown has to put back everything a test changed there.
class SettingsPagesConfig : public ::testing::Test, protected settings_pages::ViewAccess {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& nav = ui::globals::NavigationState::get();
    // Navigation state is shared by the whole process, so each test begins from the same view with
    // no transition under way.
    nav.set_current_view(QStringLiteral("game"));
    nav.set_transition(QStringLiteral("idle"));
    root_ = home_.data_home() / "pelmo";
    paths_.launcher_dir = root_;
    paths_.music_dir = root_ / "music";
    paths_.logs_dir = root_ / "logs";
    paths_.minecraft_dir = root_ / "minecraft";
    paths_.instances_dir = root_ / "instances";
    fs::create_directories(paths_.instances_dir);
    start(config::Config{});
  }
  void TearDown() override {
    // The view starts a real Java scan on the pool; let it land before the
    // test ends rather than run on while the process exits.
    for (int i = 0; i < 1000 && bridge().java_probing(); ++i) QTest::qWait(10);
    // Needs the page's engine, so it has to come before the page is released.
    if (page_) (void)ui::text::install_catalogue(page_->engine(), QString());
    page_.reset();
    // The controller stays installed; its stand-ins must not outlive the test.
    auto& b = bridge();
    // These callbacks are held by the process-wide bridge, which would otherwise keep them after
    // the fixture is gone.
    b.on_settings_changed(nullptr);
    b.on_probe_java(nullptr);
    b.on_set_java_runtime_enabled(nullptr);
    b.on_change_storage_location(nullptr);
    DropdownPopupState::get().set_open(false);
    ui::globals::mirror_settings(config::Config{}, bridge());
    bridge().java_runtimes().set_rows({});
  }

  // A start of the launcher: the settings from the file, the controller, the view.
  void start(const config::Config& initial) {
    // Taken down in the order view, controller, store, then built up the other way round. The page
    // opens last because opening it already starts a Java scan, which needs the controller in
    // place.
    page_.reset();
    settings_.reset();  // as the program ends before it starts again
    store_ = std::make_shared<context::SettingsStore>(root_ / "config.toml", initial);
    ASSERT_TRUE(store_->load());
    ui::globals::mirror_settings(store_->get(), bridge());
    bridge().java_runtimes().set_rows({});
    sv::Services services = sv::Services::defaults();
    // Answers as if the user had closed the folder dialog without choosing.
    services.pick_folder = [](const fs::path&) { return std::nullopt; };
    services.open = [](std::string_view) -> std::expected<void, std::string> { return {}; };
    // A copy: a scan may still run when the test has ended.
    services.scan_java = [options = scan_] {
      // The options are those scan_ held when start() ran, so a test that changes scan_ must call
      // start() again for the change to count.
      return java_discovery::scan_java_installations(options);
    };
    services.apply_background = [] {};
    services.apply_music = [] {};
    services.apply_language = [this](const std::string& locale) {
      locales_.push_back(locale);
      // During start() there is no page yet, hence the check. The locale is recorded either way.
      if (page_) (void)ui::text::install_catalogue(page_->engine(), QString::fromStdString(locale));
    };
    services.restart = [] {};
    // Keeps the callback for save() instead of waiting. Only the latest one is held, so several
    // edits followed by one save() give one write.
    services.start_save_timer = [this](int, std::function<void()> fire) {
      ++saves_started_;
      fire_ = std::move(fire);
    };
    settings_ = std::make_unique<sv::SettingsController>(&window_, sv::Setup{store_, paths_, false},
                                                         std::move(services));
    open_page();
  }
  void save() {
    ASSERT_TRUE(fire_);
    std::exchange(fire_, nullptr)();
  }
  // A file that cannot be loaded reads as a default Config, so a check on the file says most when
  // it expects something other than the default.
  config::Config on_disk() {
    return config::load_from(root_ / "config.toml").value_or(config::Config{});
  }
  static SettingsBridge& bridge() { return SettingsBridge::get(); }
  // Key events reach the field only in an active window, so activation is awaited before focus is
  // set. The text goes in at the cursor and does not replace what is there; clear the field first
  // if it should.
  void type(QQuickItem* input, const char* text) {
    page_->view().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page_->view()));
    input->forceActiveFocus();
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(&page_->view(), *c);
  }

  pelmo_testing::TempHome home_;
  fs::path root_;
  storage::LauncherPaths paths_;
  std::shared_ptr<context::SettingsStore> store_;
  QObject window_;
  java_discovery::JavaScanOptions scan_;
  std::vector<std::string> locales_;
  int saves_started_ = 0;
  std::function<void()> fire_;
  // Destroyed before the other members declared here, which its services and its window pointer
  // refer to.
  std::unique_ptr<sv::SettingsController> settings_;
};

// One choice has two spellings: the file stores the option's key "pt_br", while the language
// service receives the locale "pt_BR".
TEST_F(SettingsPagesConfig, ALanguageChoiceIsWrittenOnceAndSwitchesTheInterface) {
  QQuickItem* box = in(find("row_language"), "rowDropdown");
  click_centre(box);
  // The popup's state is global, so the choice is made there once the click has opened it for this
  // box.
  DropdownPopupState::get().choose(QStringLiteral("pt_br"));
  EXPECT_EQ(saves_started_, 1);
  EXPECT_EQ(locales_, std::vector<std::string>{"pt_BR"});
  save();
  EXPECT_EQ(on_disk().language, std::optional<std::string>("pt_br"));
  page_->settle();
  QQuickItem* storage = Page::find_all(find("page0"), QStringLiteral("collapsibleHeader")).value(0);
  EXPECT_EQ(in(storage, "titleText")->property("text").toString(), "Armazenamento de dados");
  EXPECT_EQ(in(box, "boxText")->property("text").toString(), "Português (Brasil)");
}

// With automatic updates off, a shield covers the channel row, and a click on another segment must
// leave "beta" in place.
TEST_F(SettingsPagesConfig, TheChannelIsWrittenAndLocksWithAutomaticUpdates) {
  bridge().set_self_update_supported(true);
  click_centre(in(find("row_update_channel"), "segment1"));
  save();
  EXPECT_EQ(on_disk().update_channel, config::UpdateChannel::Beta);
  click_centre(in(find("row_auto_update"), "rowSwitch"));
  EXPECT_TRUE(in(find("row_update_channel"), "rowShield")->isVisible());
  click_centre(in(find("row_update_channel"), "segment0"));
  EXPECT_EQ(bridge().update_channel(), "beta");
  save();
  EXPECT_FALSE(on_disk().auto_update);
}

TEST_F(SettingsPagesConfig, EditsReachTheFileAndShowAgainAfterARestart) {
  // The memory limit is edited by hand below, so automatic memory is turned off first.
  bridge().set_auto_memory(false);
  QQuickItem* window = find("row_window_size");
  bring(window);
  click(in(in(window, "widthBox"), "stepUp"), {8, 7});
  QQuickItem* memory = in(find("row_max_memory"), "fieldInput");
  memory->setProperty("text", QString());  // as a select-all and delete would
  // The field's text and the bridge's value are both emptied, so that typing "3072" is not added
  // to an earlier number.
  bridge().set_max_memory(QString());
  type(memory, "3072");
  // The class path row belongs to the collapsible part, which has to be open before the row can be
  // used.
  expand("advanced_launch_expanded");
  QQuickItem* paths = in(find("row_extra_class_paths"), "fieldInput");
  bring(paths);
  // The spaces at both ends are deliberate input: they must come back from the file untrimmed.
  type(paths, " a:b ");
  save();
  const config::Config written = on_disk();
  EXPECT_EQ(written.launch.width, 855u);
  EXPECT_EQ(written.launch.max_memory, 3072u);
  EXPECT_EQ(written.launch.extra_class_paths, " a:b ");

  // Returns the bridge to the defaults, so the values found after the restart cannot be leftovers
  // of the edits above.
  ui::globals::mirror_settings(config::Config{}, bridge());
  start(written);
  EXPECT_EQ(in(find("row_window_size"), "widthBox")->property("text").toString(), "855");
  EXPECT_EQ(in(find("row_max_memory"), "fieldInput")->property("text").toString(), "3072");
  EXPECT_EQ(in(find("row_extra_class_paths"), "fieldInput")->property("text").toString(), " a:b ");
}

// The reset restores the collector, the wrapper command and the patch option, but skip_check_files
// stays true.
TEST_F(SettingsPagesConfig, TheResetWritesTheDefaultsAndKeepsTheFileCheck) {
  auto& b = bridge();
  b.set_gc(QStringLiteral("Parallel"));
  b.set_wrap_command(QStringLiteral("mangohud"));
  b.set_ignore_patch_discrepancies(true);
  b.set_skip_check_files(true);
  b.settings_changed();
  save();
  EXPECT_EQ(on_disk().launch.wrap_command, "mangohud");
  expand("advanced_launch_expanded");
  QQuickItem* header = Page::find_all(find("page1"), QStringLiteral("collapsibleHeader")).value(0);
  bring(header);
  // Counted from here because the edits above have already started the timer; the reset must add
  // exactly one start.
  const int before = saves_started_;
  click_centre(in(header, "titleMarker"));
  EXPECT_EQ(saves_started_, before + 1);
  save();
  const config::Config written = on_disk();
  EXPECT_EQ(written.launch.gc, config::GcType::G1);
  EXPECT_TRUE(written.launch.wrap_command.empty());
  EXPECT_FALSE(written.launch.ignore_patch_discrepancies);
  EXPECT_TRUE(written.launch.skip_check_files);
  // The marker sits inside the header, and clicking it must not fold the section as a click on the
  // header would.
  EXPECT_TRUE(view()->property("advanced_launch_expanded").toBool());
}

// Two made-up runtimes are found by the real scan, and one is switched off and on again. The file
// identifies it by its path.
TEST_F(SettingsPagesConfig, RuntimesFromARealScanAreSwitchedByTheirPath) {
  const fs::path zulu = pelmo_testing::fake_java_runtime(home_.root() / "zulu-17", "17.0.9+8-LTS",
                                                         "Azul Systems, Inc.");
  const fs::path temurin = pelmo_testing::fake_java_runtime(home_.root() / "temurin-21",
                                                            "21.0.2+13", "Eclipse Adoptium");
  scan_.extra_java_homes = {home_.root() / "zulu-17", home_.root() / "temurin-21"};
  // The first view's scan lands before the next start.
  ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsBridge::get().java_probing(); }, 30000));
  start(config::Config{});  // the view scans as it opens
  ASSERT_TRUE(QTest::qWaitFor([] { return !SettingsBridge::get().java_probing(); }, 30000));
  expand("java_runtimes_expanded");
  auto entries = Page::find_all(find("javaRuntimeList"), QStringLiteral("javaRuntimeEntry"));
  QQuickItem* twenty_one = nullptr;
  QStringList titles;
  for (QQuickItem* entry : entries) {
    // Title and chips are joined for comparison: "Java 21" with the chips "Eclipse Adoptium",
    // "21.0.2+13" and "x86_64" becomes "Java 21 Eclipse Adoptium/21.0.2+13/x86_64". The version is
    // chip 1 and picks out the entry to switch.
    const QString title = in(entry, "titleText")->property("text").toString();
    const QStringList chips = in(entry, "rowBody")->property("entries").toStringList();
    titles << title + " " + chips.join('/');
    if (chips.value(1) == "21.0.2+13") twenty_one = entry;
  }
  EXPECT_TRUE(titles.contains("Java 17 Azul Zulu/17.0.9+8-LTS/x86_64"))
      << titles.join(", ").toStdString();
  EXPECT_TRUE(titles.contains("Java 21 Eclipse Adoptium/21.0.2+13/x86_64"))
      << titles.join(", ").toStdString();
  // The machine's own JDK is found beside them.
  EXPECT_TRUE(std::any_of(titles.begin(), titles.end(), [](const QString& t) {
    return t.contains("OpenJDK");
  })) << titles.join(", ").toStdString();
  ASSERT_NE(twenty_one, nullptr);
  bring(twenty_one);
  click_centre(in(twenty_one, "runtimeSwitch"));
  // Read without calling save(): switching a runtime is written at once and does not wait for the
  // save timer.
  EXPECT_EQ(on_disk().disabled_java_runtime, std::vector<std::string>{temurin.string()});
  // Disabling the same path a second time must not list it twice.
  bridge().set_java_runtime_enabled(QString::fromStdString(temurin.string()), false);
  EXPECT_EQ(on_disk().disabled_java_runtime, std::vector<std::string>{temurin.string()});

  // The list was rebuilt: find the entry again and switch it back on.
  page_->settle();
  for (QQuickItem* entry :
       Page::find_all(find("javaRuntimeList"), QStringLiteral("javaRuntimeEntry"))) {
    // value(1) gives an empty string when there are fewer chips, so such an entry is simply passed
    // over.
    if (in(entry, "rowBody")->property("entries").toStringList().value(1) != "21.0.2+13") continue;
    EXPECT_FALSE(in(entry, "runtimeSwitch")->property("checked").toBool());
    click_centre(in(entry, "runtimeSwitch"));
  }
  EXPECT_TRUE(on_disk().disabled_java_runtime.empty());
  (void)zulu;
}

}  // namespace
