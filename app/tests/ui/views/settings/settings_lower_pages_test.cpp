// The settings view's Download, Accessibility and About pages end to end: the
// real markup over the real controller, which saves config.toml in a temporary
// home and hands links and folders to a recording opener; screenshots at
// 1000 x 700 for review.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "accessible_tree.hpp"
#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/theme.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/markup/about_info.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace sv = ui::views::settings;
using ui::globals::InteractionCounter;
using ui::globals::SettingsBridge;
using ui::globals::Theme;
using widget_gallery::Page;

// Drives the Download, Accessibility and About pages through a real SettingsController over a
// store in a temporary home. A test calls open(), scrolls with show_page(), clicks or types, then
// checks three places: the bridge, the number of save-timer starts, and config.toml after
// save_now(). The bridge and theme are process-wide, so SetUp and TearDown both reset the window
// globals to keep one test's values out of the next.
class SettingsLowerPages : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    // The layout the launcher builds from the (temporary) home.
    auto paths = storage::launcher::build_paths();
    // A failed assertion here ends SetUp before the optional is dereferenced, and gtest then skips
    // the test body.
    ASSERT_TRUE(paths.has_value());
    paths_ = *paths;
    config_file_ = paths_.config_file;
    install(std::make_shared<context::SettingsStore>(config_file_));
    SettingsBridge::get().set_launcher_version(QStringLiteral("0.0.0"));
  }
  void TearDown() override {
    page_.reset();
    // The page and its engine are gone by now, hence the null engine. Only tests that called
    // language() need their catalogue taken out again.
    if (page_engine_language_) ui::text::install_catalogue(nullptr, QString());
    SettingsBridge::get().set_launcher_version(QStringLiteral("0.0.0"));
    widget_gallery::reset_window_globals();
  }

  // The controller over `store`, as the program installs it at start.
  void install(std::shared_ptr<context::SettingsStore> store) {
    settings_.reset();  // as the program ends before it starts again
    store_ = std::move(store);
    // The order matters: the store is loaded and mirrored into the bridge before the controller is
    // built, so both the controller and a page opened later start from the file's values.
    ASSERT_TRUE(store_->load());
    ui::globals::mirror_settings(store_->get(), SettingsBridge::get());
    sv::Services services;
    // Records each target in order and reports success, so a test can compare the whole list and
    // nothing is opened on the desktop.
    services.open = [this](std::string_view target) -> std::expected<void, std::string> {
      opened_.emplace_back(target);
      return {};
    };
    services.apply_background = [] {};
    services.apply_music = [] {};
    services.apply_language = [](const std::string&) {};
    services.busy = [] { return false; };
    // Stands in for the save delay. The interval is ignored and the callback waits until
    // save_now() runs it. A second edit before that counts as another start and replaces the
    // waiting callback, so several edits can end in one write.
    services.start_save_timer = [this](int, std::function<void()> fire) {
      ++save_starts_;
      fire_ = std::move(fire);
    };
    settings_ = std::make_unique<sv::SettingsController>(&window_, sv::Setup{store_, paths_, false},
                                                         std::move(services));
  }
  // Plays the moment the save delay runs out. The callback is taken out of fire_ before it runs,
  // so calling this again without a new edit in between fails the assertion instead of writing
  // twice.
  void save_now() {
    ASSERT_TRUE(fire_);
    std::exchange(fire_, nullptr)();
  }
  std::string on_disk() { return pelmo_testing::read_file(config_file_); }

  // Replaces any page still open. The checks are EXPECT rather than ASSERT because gtest's fatal
  // macros need a function that returns void, and this one returns the page.
  Page& open() {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), 1000}});
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    page_->settle();
    return *page_;
  }
  void language(const char* name) {
    // Set before the install is tried, so TearDown cleans up even if the assertion below fails.
    // The page must be open already, since its engine receives the catalogue.
    page_engine_language_ = true;
    ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QString::fromLatin1(name)));
    page_->settle();
  }
  // Records a failure naming the missing item and still returns the null pointer. Where absence is
  // the expected result, call page_->find() directly, as the About test does.
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  // Searches below `item` only. Names such as "fieldInput", "stepUp" and "rowSwitch" are looked up
  // in several rows, so the row has to narrow the search.
  QQuickItem* in(QQuickItem* item, const char* name) {
    QQuickItem* found = Page::find_in(item, QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QObject* scroller() { return find("settingsView")->property("scroller").value<QObject*>(); }
  // Scrolls so that `item` starts `above` px below the page area's top.
  void scroll_to(QQuickItem* item, double above = 16) {
    // Measured in the content item's own coordinates. An item 700 px down the content with the
    // default 16 px above it makes the view jump to 684.
    const double y = item->mapToItem(find("content"), QPointF(0, 0)).y();
    QMetaObject::invokeMethod(scroller(), "jump_to", Q_ARG(double, y - above));
    page_->settle();
  }
  // The indices used here are 5 for Download, 6 for Accessibility and 7 for About.
  void show_page(int index) {
    scroll_to(find(QByteArray("page" + QByteArray::number(index)).constData()));
  }
  // Turns a point in the item's own coordinates into the scene coordinates that mouse events need.
  // A negative x, as in the default, selects the middle: an item of 40 x 20 gives (20, 10) before
  // mapping.
  QPoint centre(QQuickItem* item, QPointF at = {-1, -1}) {
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    return item->mapToScene(at).toPoint();
  }
  // The item has to be scrolled into view first, because the event goes to whatever lies at that
  // point of the window. Settling afterwards lets the checks that follow see the result.
  void click(QQuickItem* item, QPointF at = {-1, -1}) {
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, centre(item, at));
    page_->settle();
  }
  QQuickItem* row(const char* key) { return find(QByteArray("row_") + key); }
  QQuickItem* input(const char* key) { return in(row(key), "fieldInput"); }
  // Fails only if the picture cannot be saved; its pixels are not compared with anything.
  void shot(const char* name) {
    EXPECT_TRUE(page_->grab().save(widget_gallery::screenshot_path(name)));
  }

  pelmo_testing::TempHome home_;
  storage::LauncherPaths paths_;
  fs::path config_file_;
  std::shared_ptr<context::SettingsStore> store_;
  // A plain QObject is enough to serve as the window pointer that the controller's constructor
  // takes.
  QObject window_;
  std::vector<std::string> opened_;
  int save_starts_ = 0;
  std::function<void()> fire_;
  std::unique_ptr<Page> page_;
  bool page_engine_language_ = false;
  // Declared last and so destroyed first, while the window, the store and the members its service
  // callbacks write to still exist.
  std::unique_ptr<sv::SettingsController> settings_;
};

// Covers the ways a number can enter a field: keys, paste, step arrows and a screen reader.
// Rejected input must leave the bridge untouched and start no save; accepted input starts one save
// per edit.
TEST_F(SettingsLowerPages, DownloadFieldsTakeDigitsOnlyAndStepWithinZero) {
  open();
  show_page(5);
  shot("settings-download.png");
  auto& bridge = SettingsBridge::get();
  EXPECT_EQ(in(row("max_connections"), "numberBox")->width(), 100);

  QQuickItem* connections = input("max_connections");
  click(connections);
  ASSERT_TRUE(connections->hasActiveFocus());
  // Puts the cursor behind "100", so a character wrongly let through would be appended and show up
  // in the comparison below.
  QTest::keyClick(&page_->view(), Qt::Key_End);
  for (char c : {'a', '-', '.', ' '}) QTest::keyClick(&page_->view(), c);
  // The paste is refused as a whole: the field stays at "100" and does not keep the digits as
  // "10012".
  QGuiApplication::clipboard()->setText(QStringLiteral("12a"));
  QTest::keyClick(&page_->view(), Qt::Key_V, Qt::ControlModifier);
  page_->settle();
  EXPECT_EQ(bridge.max_connections(), "100");
  EXPECT_EQ(connections->property("text").toString(), "100");
  EXPECT_EQ(save_starts_, 0);  // nothing was raised

  // The point lies inside the small arrow, in the arrow's own coordinates. One click takes 100 to
  // 101 and starts the first save.
  click(in(row("max_connections"), "stepUp"), {8, 7});
  EXPECT_EQ(bridge.max_connections(), "101");
  EXPECT_EQ(save_starts_, 1);
  EXPECT_EQ(bridge.max_download_speed(), "0");
  click(in(row("max_download_speed"), "stepDown"), {8, 7});
  EXPECT_EQ(bridge.max_download_speed(), "0");  // never below zero
  // The refused step from 0 is not an edit, so the count stays at 1.
  EXPECT_EQ(save_starts_, 1);

  // A screen reader's set-value is an edit: stored and saved once.
  ASSERT_NE(accessible_tree::root(&page_->view()), nullptr);
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(connections);
  ASSERT_NE(reader, nullptr);
  reader->setText(QAccessible::Value, QStringLiteral("32"));
  page_->settle();
  EXPECT_EQ(bridge.max_connections(), "32");
  EXPECT_EQ(save_starts_, 2);
  // Changing a bridge property and announcing it are separate steps; settings_changed() is the
  // signal that leads to a save. The single save_now() below then writes this value together with
  // the 32.
  bridge.set_max_download_speed(QStringLiteral("2048"));
  bridge.settings_changed();
  save_now();
  EXPECT_NE(on_disk().find("max_connections = 32"), std::string::npos) << on_disk();

  // After a restart both values come back from config.toml.
  page_.reset();
  // The bridge outlives the page and the controller. Putting other values in it first means that
  // the 32 and 2048 seen below can only have come from the file.
  bridge.set_max_connections(QStringLiteral("100"));
  bridge.set_max_download_speed(QStringLiteral("0"));
  install(std::make_shared<context::SettingsStore>(config_file_));
  open();
  show_page(5);
  EXPECT_EQ(input("max_connections")->property("text").toString(), "32");
  EXPECT_EQ(input("max_download_speed")->property("text").toString(), "2048");
}

// The field keeps what was typed while a note tells the number really used: 500 gives 128, 0 gives
// 1, and 64 is within range and gives no note. The file stores the typed number, not the adjusted
// one.
TEST_F(SettingsLowerPages, MaxConnectionsOutOfRangeSaysWhatDownloadsUse) {
  open();
  show_page(5);
  QQuickItem* connections = input("max_connections");
  // Looks the text up anew on each call, so it also works on the page opened after the restart.
  auto description = [&] {
    return in(row("max_connections"), "description")->property("text").toString();
  };
  // Selecting everything first makes the first digit replace the old number; without it "500"
  // would be added to the digits already there.
  auto type = [&](const char* digits) {
    click(connections);
    QTest::keyClick(&page_->view(), Qt::Key_A, Qt::ControlModifier);
    for (const char* c = digits; *c != 0; ++c) QTest::keyClick(&page_->view(), *c);
    page_->settle();
  };
  const QString plain = description();
  EXPECT_FALSE(plain.contains(QStringLiteral("Downloads use"))) << plain.toStdString();

  type("500");
  EXPECT_EQ(connections->property("text").toString(), "500");  // kept as typed
  EXPECT_TRUE(description().endsWith(QStringLiteral("Downloads use 128 at a time.")))
      << description().toStdString();
  shot("settings-download-max-connections-clamped.png");
  type("64");
  // Equality with the text read at the start shows that the note is gone completely and nothing
  // else in the description changed.
  EXPECT_EQ(description(), plain);
  type("0");
  EXPECT_TRUE(description().endsWith(QStringLiteral("Downloads use 1 at a time.")));
  save_now();
  EXPECT_NE(on_disk().find("max_connections = 0"), std::string::npos) << on_disk();

  // The note comes back with the stored value after a restart.
  page_.reset();
  SettingsBridge::get().set_max_connections(QStringLiteral("100"));
  // The note's own property is cleared as well, so the note checked below must be worked out again
  // from the stored 0.
  SettingsBridge::get().set_max_connections_applied(QString());
  install(std::make_shared<context::SettingsStore>(config_file_));
  open();
  show_page(5);
  EXPECT_TRUE(description().endsWith(QStringLiteral("Downloads use 1 at a time.")));
}

// Follows the row's fill through rest, hover and press as layer1, layer2 and layer3. Releasing the
// button adds one to the interaction counter, and the row neither opens anything nor starts a
// save.
TEST_F(SettingsLowerPages, MirrorRowTintsOnHoverAndPressAndOnlyBumps) {
  widget_gallery::ManualClock clock;
  open();
  show_page(5);
  QQuickItem* mirror = row("mirror_servers");
  QQuickItem* fill = in(mirror, "stripFill");
  auto& theme = Theme::get();
  EXPECT_EQ(fill->property("color").value<QColor>(), theme.layer1());
  QTest::mouseMove(&page_->view(), centre(mirror));
  // Time is moved on by hand before each colour is read, since the comparison is exact and a
  // colour halfway through a change would fail it.
  clock.advance_by(50);
  page_->settle();
  EXPECT_EQ(fill->property("color").value<QColor>(), theme.layer2());
  // The proxy row, a plain row, keeps its fill under the pointer.
  QQuickItem* proxy_fill = in(row("use_system_proxy"), "stripFill");
  QTest::mouseMove(&page_->view(), centre(row("use_system_proxy"), {100, 20}));
  clock.advance_by(50);
  page_->settle();
  EXPECT_EQ(proxy_fill->property("color").value<QColor>(), theme.layer1());

  // The pointer was left on the proxy row, so it has to come back before the press.
  QTest::mouseMove(&page_->view(), centre(mirror));
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, centre(mirror));
  clock.advance_by(50);
  page_->settle();
  EXPECT_EQ(fill->property("color").value<QColor>(), theme.layer3());
  shot("settings-mirror-pressed.png");
  // Read while the button is still down, so the increase of one is tied to the release and not to
  // the press.
  const int clicks = InteractionCounter::get().clicks();
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, centre(mirror));
  page_->settle();
  EXPECT_EQ(InteractionCounter::get().clicks(), clicks + 1);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(save_starts_, 0);
}

// Checks how the high-contrast row stands apart as a card of its own, then that each of the other
// switches reaches its key in the file.
TEST_F(SettingsLowerPages, AccessibilitySwitchesWriteTheirKeys) {
  open();
  show_page(6);
  // The untitled card stands 16 below the "Accessibility" card, all corners round.
  QQuickItem* contrast = row("high_contrast_mode");
  // The "Accessibility" card's last row, whichever it is: the one listed before.
  const auto rows = ui::rows::settings_row_list().rows;
  const auto at = std::find_if(rows.begin(), rows.end(),
                               [](const auto& spec) { return spec.key == "high_contrast_mode"; });
  // Both ends are ruled out: end() means the key is not in the list, and begin() has no
  // predecessor for std::prev.
  ASSERT_TRUE(at != rows.begin() && at != rows.end());
  QQuickItem* last_row = row(std::prev(at)->key.constData());
  // The top of the contrast row minus the bottom of the row before it. With that row at 300 and 56
  // high, a contrast row at 372 gives 16.
  const double gap = contrast->mapToItem(find("content"), QPointF(0, 0)).y() -
                     (last_row->mapToItem(find("content"), QPointF(0, 0)).y() + last_row->height());
  EXPECT_EQ(gap, 16) << "below row " << std::prev(at)->key.constData();
  // Being both first and last marks the row as the only one in its card, which is what rounds all
  // four corners.
  EXPECT_TRUE(contrast->property("first").toBool());
  EXPECT_TRUE(contrast->property("last").toBool());
  EXPECT_NE(in(contrast, "iconSlot"), nullptr);
  EXPECT_FALSE(in(row("change_game_language"), "iconSlot")->isVisible());
  shot("settings-accessibility.png");

  struct Case {
    const char* key;
    const char* written;
  };
  // The expected values show the direction of each click: the two reminders go from off to on, the
  // game language from on to off.
  const Case cases[] = {{"release_reminder", "release_reminder = true"},
                        {"snapshot_reminder", "snapshot_reminder = true"},
                        {"change_game_language", "change_game_language = false"}};
  for (const Case& c : cases) {
    click(in(row(c.key), "rowSwitch"), {22, 8});
    // Saving inside the loop proves that each switch starts a save by itself, because save_now()
    // leaves no callback behind for the next round.
    save_now();
    const std::string file = on_disk();
    const auto table = file.find("[accessibility]");
    ASSERT_NE(table, std::string::npos) << file;
    // The search starts at the table's heading, so the same text earlier in the file does not
    // count.
    EXPECT_NE(file.find(c.written, table), std::string::npos) << c.key << "\n" << file;
  }
}

// Whoever handles the settings signal must already find the palette marked as picked and the
// contrast switched on.
TEST_F(SettingsLowerPages, HighContrastMarksThePaletteBeforeSavingAndRecoloursAtOnce) {
  open();
  show_page(6);
  auto& theme = Theme::get();
  std::vector<bool> picked_at_save;
  std::vector<bool> contrast_at_save;
  // Notes the theme's state at the moment the signal is raised. Comparing with a list of a single
  // true proves two things at once: the signal came once, and the flag was set before it.
  SettingsBridge::get().on_settings_changed([&] {
    picked_at_save.push_back(theme.palette_picked());
    contrast_at_save.push_back(theme.high_contrast());
  });
  EXPECT_FALSE(theme.palette_picked());
  click(in(row("high_contrast_mode"), "rowSwitch"), {22, 8});
  EXPECT_EQ(picked_at_save, std::vector<bool>{true});
  EXPECT_EQ(contrast_at_save, std::vector<bool>{true});
  EXPECT_TRUE(SettingsBridge::get().high_contrast_mode());
  // The picture is taken after the fade, so it shows the final colours.
  EXPECT_TRUE(page_->settle_until([&] { return !theme.fading(); }));  // the palette's fade
  shot("settings-high-contrast.png");
}

// Expected addresses come from about_links() and the log folder from paths_, so the test follows
// the configured values instead of repeating them.
TEST_F(SettingsLowerPages, AboutRowsOpenTheirAddressesAndTheFooterShowsTheVersion) {
  open();
  show_page(7);
  shot("settings-about.png");
  const sv::AboutLinks& links = sv::about_links();
  struct Case {
    const char* key;
    std::string opened;
  };
  std::vector<Case> cases = {
      {"submit_feedback", links.new_issue.toStdString()},
      {"view_source", links.source.toStdString()},
      {"launcher_logs", paths_.logs_dir.string()},
      {"credit_catppuccin", links.catppuccin.toStdString()},
      {"credit_bmclapi", links.bmclapi.toStdString()},
  };
  // The inspiration credit is optional: with a name configured its row must open the address,
  // without one the row must not exist.
  if (!links.inspiration_name.isEmpty())
    cases.push_back({"credit_inspiration", links.inspiration_url.toStdString()});
  else
    EXPECT_EQ(page_->find("row_credit_inspiration"), nullptr);
  for (const Case& c : cases) {
    // Emptied for each row, so equality with a list of one proves that this click opened its
    // target exactly once.
    opened_.clear();
    scroll_to(row(c.key), 200);
    click(row(c.key), {30, row(c.key)->height() / 2});  // on the icon slot
    EXPECT_EQ(opened_, std::vector<std::string>{c.opened}) << c.key;
  }
  // Credit pictures fill the 28 x 28 box with square corners.
  QQuickItem* picture = in(row("credit_catppuccin"), "slotImage");
  EXPECT_EQ(QSizeF(picture->width(), picture->height()), QSizeF(28, 28));

  // The footer: logo 24 wide, disclaimer box 96 narrower than the footer.
  QQuickItem* footer = in(find("page7"), "pageExtra");
  scroll_to(footer, 200);
  QQuickItem* logo = find("aboutLogo");
  EXPECT_EQ(logo->width(), 24);
  // 720 - 96 = 624.
  EXPECT_EQ(find("aboutDisclaimer")->width(), 624);
  EXPECT_EQ(footer->width(), 720);
  EXPECT_EQ(find("aboutVersion")->property("text").toString(), "0.0.0");

  // The link inside the disclaimer opens the guidelines, once.
  opened_.clear();
  QQuickItem* text = find("disclaimerText");
  QPointF link_at;
  // The link's place depends on the font and line breaks, so the text is probed every 3 px until
  // linkAt returns something. Starting at 2 keeps a hit apart from "nothing found", because
  // QPointF::isNull() is true only for (0, 0).
  for (double y = 2; y < text->height() && link_at.isNull(); y += 3) {
    for (double x = 2; x < text->width(); x += 3) {
      QString found;
      QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x),
                                Q_ARG(qreal, y));
      if (!found.isEmpty()) {
        link_at = QPointF(x, y);
        break;
      }
    }
  }
  ASSERT_FALSE(link_at.isNull());
  click(text, link_at);
  EXPECT_EQ(opened_, std::vector<std::string>{links.usage_guidelines.toStdString()});

  // A version as given, however long, stays inside the footer.
  SettingsBridge::get().set_launcher_version(QStringLiteral("1.4.0-rc.2+linux"));
  page_->settle();
  EXPECT_EQ(find("aboutVersion")->property("text").toString(), "1.4.0-rc.2+linux");
  // 200 digits are far wider than the footer. The label must neither exceed its width nor start
  // left of its edge.
  SettingsBridge::get().set_launcher_version(QString(200, QLatin1Char('9')));
  page_->settle();
  QQuickItem* version = find("aboutVersion");
  EXPECT_LE(version->width(), footer->width());
  EXPECT_GE(version->x(), 0);
}

// Switches the language on one open page, again and again, so the texts must change in place.
// Section titles follow the language while product and credit names stay.
TEST_F(SettingsLowerPages, TranslatedPagesKeepTheFixedNames) {
  open();
  struct Case {
    const char* language;
    const char* page_name;
    const char* download_section;
    const char* credits;
    const char* after_link;
    const char* shot;
  };
  // A null after_link or shot leaves out that step, as in the Russian row.
  const Case cases[] = {
      {"de_DE", "Über", "Download-Optionen", "Danksagungen", " von Mojang Studios.",
       "settings-about-de.png"},
      {"ja_JP", "情報", "ダウンロード設定", "クレジット", "に準拠しています。",
       "settings-about-ja.png"},
      {"ru_RU", "О программе", "Параметры загрузки", "Благодарности", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    language(c.language);
    show_page(7);
    EXPECT_EQ(in(find("page7"), "pageHeading")->property("text").toString(),
              QString::fromUtf8(c.page_name));
    // The Download page is checked while About is scrolled into view; all pages lie in the same
    // content, so no scrolling is needed to read its texts.
    const auto headers = Page::find_all(find("page5"), QStringLiteral("sectionHeader"));
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers[0]->childItems().value(0)->property("text").toString(),
              QString::fromUtf8(c.download_section));
    const auto about_headers = Page::find_all(find("page7"), QStringLiteral("sectionHeader"));
    // The About page has two sections, and the credits are the second.
    ASSERT_EQ(about_headers.size(), 2);
    EXPECT_EQ(about_headers[1]->childItems().value(0)->property("text").toString(),
              QString::fromUtf8(c.credits));
    // Credit titles and the product name never change.
    EXPECT_EQ(in(row("credit_catppuccin"), "rowBody")->property("title").toString(), "Catppuccin");
    EXPECT_EQ(in(row("credit_bmclapi"), "rowBody")->property("title").toString(), "BMCLAPI");
    EXPECT_EQ(find("aboutName")->property("text").toString(), "Pelmo Launcher");
    if (c.after_link != nullptr) {
      // Looks at what directly follows the closing link tag. The German ending begins with a space
      // and the Japanese one does not, so the spacing is checked too.
      EXPECT_TRUE(find("disclaimerText")
                      ->property("text")
                      .toString()
                      .endsWith(QStringLiteral("</a>") + QString::fromUtf8(c.after_link)));
    }
    if (c.shot != nullptr) {
      scroll_to(in(find("page7"), "pageExtra"), 300);
      shot(c.shot);
    }
  }
}

}  // namespace
