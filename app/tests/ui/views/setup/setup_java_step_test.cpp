// The wizard's Java step over the real settings controller and config.toml in
// a temporary home, its scan being the real scanner over fixture runtimes
// (scripts that answer the probe like JDK 8, 17 and 21): the scan at each
// arrival, the folding panel with the scan card, the runtimes and their
// switches, a failed and an empty scan, Back and return during a slow scan,
// and the automatic Java fetch turned off where the vendor ships no runtime,
// with screenshots in Latte and Mocha.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>

#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "java_discovery/scanner.hpp"
#include "setup_fixture.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/setup_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace jd = java_discovery;
namespace sv = ui::views::settings;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using ui::globals::SetupWizardBridge;
using widget_gallery::Page;

constexpr const char* kScanError = "could not read /usr/lib/jvm: permission denied";

// The scan as the test drives it: the real scanner, keeping only what lies
// under the fixture folder (the machine's own runtimes are left out), or a
// failure. A held scan waits, after scanning, until the test lets it go.
struct ScanSeam {
  fs::path root;
  std::atomic<int> started = 0;
  std::atomic<int> scanned = 0;
  std::mutex mutex;
  std::set<int> held, failing;
  std::array<pelmo_testing::Gate, 8> gates;

  void hold(int call) {
    std::lock_guard lock(mutex);
    held.insert(call);
  }
  void fail(int call) {
    std::lock_guard lock(mutex);
    failing.insert(call);
  }
  std::vector<jd::JavaInstallation> scan() {
    const int call = started++;
    bool hold_it = false, fail_it = false;
    {
      std::lock_guard lock(mutex);
      hold_it = held.contains(call);
      fail_it = failing.contains(call);
    }
    std::vector<jd::JavaInstallation> found;
    if (!fail_it) {
      const std::string prefix = fs::weakly_canonical(root).string() + "/";
      for (auto& runtime : jd::scan_java_installations({.runtime_roots = {root}})) {
        if (runtime.path.string().starts_with(prefix)) found.push_back(std::move(runtime));
      }
    }
    ++scanned;
    if (hold_it) gates.at(static_cast<std::size_t>(call)).hold();
    if (fail_it) throw std::runtime_error(kScanError);
    return found;
  }
};

class SetupJavaStep : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    auto& nav = NavigationState::get();
    nav.set_current_view(QStringLiteral("setup"));
    nav.set_transition(QStringLiteral("idle"));
    root_ = home_.data_home() / "pelmo";
    fs::create_directories(root_);
    seam_->root = home_.root() / "jdks";
    fs::create_directories(seam_->root);
    SetupWizardBridge::get().set_storage_configured(true);
    SetupWizardBridge::get().set_mojang_java_available(true);
  }
  void TearDown() override {
    page_.reset();
    auto& b = bridge();
    b.on_settings_changed(nullptr);
    b.on_probe_java(nullptr);
    b.on_set_java_runtime_enabled(nullptr);
    b.set_java_probing(false);
    b.set_java_probe_message(QString());
    b.java_runtimes().set_rows({});
    SetupWizardBridge::get().set_mojang_java_available(true);
    for (auto& gate : seam_->gates) gate.release();
  }

  // The launcher's start: the stored settings, the controller, the wizard.
  void start(config::Config initial = {}) {
    page_.reset();
    settings_.reset();  // as the program ends before it starts again
    store_ = std::make_shared<context::SettingsStore>(root_ / "config.toml");
    ASSERT_TRUE(store_->load());
    store_->set(initial);
    ASSERT_TRUE(store_->save());
    ui::globals::mirror_settings(store_->get(), bridge());
    bridge().java_runtimes().set_rows({});
    sv::Services services = sv::Services::defaults();
    services.pick_folder = [](const fs::path&) { return std::nullopt; };
    services.open = [](std::string_view) -> std::expected<void, std::string> { return {}; };
    // The seam is shared: a scan may still run when the test has ended.
    services.scan_java = [seam = seam_] { return seam->scan(); };
    services.apply_background = [] {};
    services.apply_music = [] {};
    services.apply_language = [](const std::string&) {};
    services.restart = [] {};
    services.start_save_timer = [this](int, std::function<void()> fire) {
      ++saves_started_;
      fire_ = std::move(fire);
    };
    settings_ = std::make_unique<sv::SettingsController>(
        &window_, sv::Setup{store_, {.launcher_dir = root_}, false}, std::move(services));
    page_ = std::make_unique<Page>(
        QStringLiteral("SetupViewPage.qml"),
        QVariantMap{{QStringLiteral("view_width"), 1000}, {QStringLiteral("view_height"), 700}});
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    page_->settle();
  }
  static SettingsBridge& bridge() { return SettingsBridge::get(); }
  config::Config on_disk() {
    return config::load_from(root_ / "config.toml").value_or(config::Config{});
  }
  fs::path runtime(const char* folder, const char* version, const char* vendor,
                   const char* arch = "amd64") {
    return pelmo_testing::fake_java_runtime(seam_->root / folder, version, vendor, arch, true);
  }
  // JDK 8, 17 and one 21 of a vendor and processor nobody knows.
  void three_runtimes() {
    java8_ = runtime("temurin-8", "1.8.0_392-b08", "Eclipse Adoptium");
    java17_ = runtime("zulu-17", "17.0.9+8-LTS", "Azul Systems, Inc.");
    java21_ = runtime("odd-21", "21.0.2+13", "Nobody In Particular", "sparcv9");
  }

  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  static QQuickItem* in(QQuickItem* item, const char* name) {
    QQuickItem* found = item ? Page::find_in(item, QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QObject* steps() { return find("setupView")->property("state_machine").value<QObject*>(); }
  void click(QQuickItem* item) {
    const QPointF centre(item->width() / 2, item->height() / 2);
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(centre).toPoint());
  }
  void settle_switch() { setup_fixture::settle_switch(*page_, steps()); }
  void move(const char* direction) {
    QMetaObject::invokeMethod(steps(), direction);
    settle_switch();
  }
  void go_to_java() {
    for (int i = 0; i < 6 && current_step() != "java-settings"; ++i) move("go_next");
    ASSERT_EQ(current_step(), "java-settings");
  }
  QString current_step() { return find("setupView")->property("current_step").toString(); }
  void open_panel() {
    click(find("collapsibleHeader"));
    ASSERT_TRUE(find("javaStep")->property("runtimes_expanded").toBool());
    panel_at_rest();
  }
  // The runtimes panel has unfolded, or grown to what it holds now.
  void panel_at_rest() {
    ASSERT_TRUE(
        page_->settle_until([&] { return widget_gallery::folding_at_rest(page_->root()); }));
  }
  void wait_scan_end() {
    ASSERT_TRUE(QTest::qWaitFor([] { return !bridge().java_probing(); }, 30000));
    page_->settle();
  }
  QList<QQuickItem*> entries() {
    QQuickItem* list = page_->find("javaRuntimeList");
    return list ? Page::find_all(list, QStringLiteral("javaRuntimeEntry")) : QList<QQuickItem*>{};
  }
  static QString title(QQuickItem* entry) {
    return in(entry, "titleText")->property("text").toString();
  }
  static QStringList chips(QQuickItem* entry) {
    return in(entry, "rowBody")->property("entries").toStringList();
  }
  QStringList titles() {
    QStringList out;
    for (QQuickItem* entry : entries()) out << title(entry);
    return out;
  }
  // The picture has stopped changing for a while, but for the scan's turning
  // ring, when one is shown.
  bool at_rest() {
    QQuickItem* ring = page_->find("scanRing");
    const QRect moving =
        ring ? ring->mapRectToScene(ring->boundingRect()).toAlignedRect() : QRect();
    QImage last;
    QElapsedTimer since_change;
    since_change.start();
    return QTest::qWaitFor(
        [&] {
          QImage now = page_->grab();
          if (!moving.isEmpty()) {
            QPainter(&now).fillRect(moving.adjusted(-2, -2, 2, 2), Qt::black);
          }
          if (now != last) {
            last = std::move(now);
            since_change.restart();
            return false;
          }
          return since_change.elapsed() >= 300;
        },
        30000);
  }
  // Each scheme once every row's colour has finished following it: the theme's
  // own fade ends before the rows' colour animations do.
  void shots(const char* state) {
    for (const char* palette : {"Mocha", "Latte"}) {
      bridge().set_palette(palette);
      ASSERT_TRUE(
          page_->settle_until([] { return !ui::globals::UiGlobals::require().theme().fading(); }));
      ASSERT_TRUE(at_rest()) << palette;
      const QString name =
          QStringLiteral("setup-java-%1-%2.png").arg(state, QString(palette).toLower());
      page_->grab().save(widget_gallery::screenshot_path(name.toLatin1().constData()));
    }
    bridge().set_palette(QStringLiteral("Mocha"));
    ASSERT_TRUE(at_rest());
  }

  pelmo_testing::TempHome home_;
  fs::path root_;
  std::shared_ptr<ScanSeam> seam_ = std::make_shared<ScanSeam>();
  std::shared_ptr<context::SettingsStore> store_;
  QObject window_;
  std::unique_ptr<Page> page_;
  int saves_started_ = 0;
  std::function<void()> fire_;
  fs::path java8_, java17_, java21_;
  std::unique_ptr<sv::SettingsController> settings_;
};

TEST_F(SetupJavaStep, AnArrivalScansOnceAndListsWhatItFound) {
  three_runtimes();
  seam_->hold(0);
  start();
  EXPECT_EQ(seam_->started, 0);  // the steps before it scan nothing
  go_to_java();
  ASSERT_TRUE(seam_->gates[0].wait_arrivals(1));
  EXPECT_EQ(seam_->started, 1);
  EXPECT_TRUE(bridge().java_probing());
  EXPECT_FALSE(find("javaStep")->property("runtimes_expanded").toBool());
  EXPECT_EQ(find("runtimesSection")->height(), find("collapsibleHeader")->height());

  open_panel();
  QQuickItem* ring = in(find("javaScanRow"), "scanRing");
  EXPECT_EQ(QSizeF(ring->width(), ring->height()), QSizeF(16, 16));
  EXPECT_TRUE(entries().isEmpty());
  EXPECT_EQ(page_->find("javaRuntimeList"), nullptr);
  shots("scanning");

  seam_->gates[0].release();
  wait_scan_end();
  panel_at_rest();  // the panel grows to the list
  EXPECT_EQ(page_->find("javaScanRow"), nullptr);
  EXPECT_EQ(titles(), (QStringList{"Java 21", "Java 17", "Java 8"}));  // the scan's order
  auto list = entries();
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(chips(list[0]), (QStringList{"Unknown", "21.0.2+13", "unknown"}));
  EXPECT_EQ(chips(list[1]), (QStringList{"Azul Zulu", "17.0.9+8-LTS", "x86_64"}));
  EXPECT_EQ(chips(list[2]), (QStringList{"Eclipse Adoptium", "1.8.0_392-b08", "x86_64"}));
  EXPECT_EQ(in(list[1], "helpText")->property("text").toString(),
            QString::fromStdString(java17_.string()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list[i]->width(), 1000 - 258) << i;
    EXPECT_EQ(in(list[i], "strip")->property("last").toBool(), i == 2) << i;
    EXPECT_TRUE(in(list[i], "runtimeSwitch")->property("checked").toBool()) << i;
    if (i > 0) {
      EXPECT_EQ(list[i]->y(), list[i - 1]->y() + list[i - 1]->height() + 1) << i;
    }
  }
  QQuickItem* toggle = in(list[1], "runtimeSwitch");
  EXPECT_EQ(toggle->mapToItem(list[1], QPointF(0, 0)).x(), list[1]->width() - 16 - 44);
  shots("list");

  // The second off: its path stored once, the order kept.
  click(toggle);
  EXPECT_EQ(on_disk().disabled_java_runtime, std::vector<std::string>{java17_.string()});
  bridge().set_java_runtime_enabled(QString::fromStdString(java17_.string()), false);
  EXPECT_EQ(on_disk().disabled_java_runtime, std::vector<std::string>{java17_.string()});
  page_->settle();
  EXPECT_EQ(titles(), (QStringList{"Java 21", "Java 17", "Java 8"}));
  list = entries();
  ASSERT_EQ(list.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(in(list[i], "runtimeSwitch")->property("checked").toBool(), i != 1) << i;
  EXPECT_EQ(seam_->started, 1);
}

TEST_F(SetupJavaStep, AFailedScanShowsItsTextAndAnEmptyOneTheNotice) {
  seam_->fail(0);
  start();
  go_to_java();
  wait_scan_end();
  open_panel();
  QQuickItem* failed = find("javaRuntimeErrorRow");
  EXPECT_TRUE(failed->isVisible());
  EXPECT_EQ(in(failed, "titleText")->property("text").toString(), "Scan failed");
  EXPECT_EQ(in(failed, "rowBody")->property("description").toString(), kScanError);
  EXPECT_TRUE(in(failed, "strip")->property("last").toBool());
  EXPECT_FALSE(find("javaRuntimeEmptyRow")->isVisible());
  EXPECT_TRUE(entries().isEmpty());
  shots("failed");

  // Back and again: a new scan, which finds nothing.
  move("go_back");
  move("go_next");
  wait_scan_end();
  EXPECT_EQ(seam_->started, 2);
  EXPECT_FALSE(find("javaStep")->property("runtimes_expanded").toBool());  // closed again
  open_panel();
  QQuickItem* empty = find("javaRuntimeEmptyRow");
  EXPECT_TRUE(empty->isVisible());
  EXPECT_FALSE(find("javaRuntimeErrorRow")->isVisible());
  EXPECT_EQ(in(empty, "titleText")->property("text").toString(),
            "No installed Java runtimes detected");
  EXPECT_TRUE(entries().isEmpty());
  shots("empty");
}

TEST_F(SetupJavaStep, BackAndReturnDuringASlowScanEndsOnTheNewest) {
  java8_ = runtime("temurin-8", "1.8.0_392-b08", "Eclipse Adoptium");
  seam_->hold(0);
  seam_->hold(1);
  start();
  go_to_java();
  ASSERT_TRUE(seam_->gates[0].wait_arrivals(1));
  // A runtime installed meanwhile, in a folder whose name is longer than the
  // path line: only the second scan sees it.
  const std::string long_folder = "zulu-17-" + std::string(200, 'x');
  java17_ = runtime(long_folder.c_str(), "17.0.9+8-LTS", "Azul Systems, Inc.");
  move("go_back");
  move("go_next");
  ASSERT_TRUE(seam_->gates[1].wait_arrivals(1));
  open_panel();

  seam_->gates[0].release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return seam_->scanned == 2; }, 10000));
  QTest::qWait(100);  // the older scan's answer, which must change nothing
  page_->settle();
  EXPECT_TRUE(bridge().java_probing());
  EXPECT_NE(page_->find("javaScanRow"), nullptr);
  EXPECT_EQ(bridge().java_runtimes().rowCount(), 0);

  seam_->gates[1].release();
  wait_scan_end();
  EXPECT_EQ(titles(), (QStringList{"Java 17", "Java 8"}));

  // The long path is cut off on its one line and offered whole as the
  // tooltip; the short one is not.
  QObject* anchor = page_->global("PopupAnchor");
  const auto list = entries();
  ASSERT_EQ(list.size(), 2);
  QQuickItem* cut = in(list[0], "helpText");
  EXPECT_EQ(cut->parentItem()->height(), 18);
  EXPECT_GT(cut->property("implicitWidth").toDouble(), cut->width());
  EXPECT_EQ(cut->property("elide").toInt(), Qt::ElideRight);
  const QString whole_path = QString::fromStdString(java17_.string());
  QTest::mouseMove(&page_->view(), cut->mapToScene(QPointF(20, 5)).toPoint());
  // The tooltip opens over the text, under the pointer: from then on the
  // panel's own hover keeps it open (`visible`) and the text's hover ends, so
  // the text's `hovered` may be seen only for a moment, or not at all.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return anchor->property("text").toString() == whole_path &&
               (anchor->property("hovered").toBool() || anchor->property("visible").toBool());
      },
      10000))
      << anchor->property("text").toString().toStdString();
  QQuickItem* fits = in(list[1], "helpText");
  QTest::mouseMove(&page_->view(), fits->mapToScene(QPointF(20, 5)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !anchor->property("hovered").toBool(); }, 10000));
  EXPECT_EQ(anchor->property("request_count").toInt(), 1);
}

TEST_F(SetupJavaStep, WithoutTheVendorsRuntimeTheFetchIsTurnedOffAtEachArrival) {
  struct Case {
    bool available;
    bool stored;
    bool after;
    int saves;
  };
  const Case cases[] = {
      {false, true, false, 1},
      {false, false, false, 0},
      {true, true, true, 0},
      {true, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.available << " " << c.stored);
    SetupWizardBridge::get().set_mojang_java_available(c.available);
    config::Config initial;
    initial.prefer_mojang_java = c.stored;
    saves_started_ = 0;
    start(initial);
    go_to_java();
    EXPECT_EQ(bridge().prefer_mojang_java(), c.after);
    EXPECT_EQ(saves_started_, c.saves);
    if (c.saves > 0) {
      std::exchange(fire_, nullptr)();
      EXPECT_FALSE(on_disk().prefer_mojang_java);
    }
    EXPECT_EQ(page_->find("javaNotice") != nullptr && find("javaNotice")->isVisible(),
              !c.available);
    EXPECT_EQ(page_->find("javaIntro") != nullptr && find("javaIntro")->isVisible(), c.available);
    QQuickItem* row = find("row_prefer_mojang_java");
    EXPECT_EQ(in(row, "rowSwitch")->property("checked").toBool(), c.after);
    if (c.available || c.stored) continue;

    // Switched on again, then Back and return: off again, saved again.
    click(in(row, "rowSwitch"));
    EXPECT_TRUE(bridge().prefer_mojang_java());
    EXPECT_EQ(saves_started_, 1);
    std::exchange(fire_, nullptr)();
    EXPECT_TRUE(on_disk().prefer_mojang_java);
    move("go_back");
    move("go_next");
    EXPECT_FALSE(bridge().prefer_mojang_java());
    EXPECT_EQ(saves_started_, 2);
    std::exchange(fire_, nullptr)();
    EXPECT_FALSE(on_disk().prefer_mojang_java);
    wait_scan_end();
    shots("notice");
  }
}

}  // namespace
