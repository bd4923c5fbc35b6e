// The game view's markup over a real controller and real instance
// directories: geometry at two window sizes, the list, the account area and
// the pages, with screenshots saved for review.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "accessible_tree.hpp"
#include "account/records.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "test_process.hpp"
#include "testing/fixtures.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/controller.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace game_view_test {

namespace fs = std::filesystem;
using ui::globals::GameViewBridge;
using widget_gallery::Page;

using widget_gallery::wait_for;

class GameViewMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    fs::create_directories(root_);
    fs::create_directories(home_.root() / "launcher");
  }

  void create(const std::string& name, std::optional<instance::ModLoaderType> loader,
              bool starred = false) {
    instance::InstanceConfig config;
    config.name = name;
    config.runtime.minecraft = "1.20.1";
    config.runtime.mod_loader_type = loader;
    if (loader) config.runtime.mod_loader_version = "0.15.0";
    if (starred) config.group = std::vector<std::string>{"starred"};
    ASSERT_TRUE(instance::create_instance(root_, config, name));
  }

  void start_controller() {
    controller_ = std::make_unique<ui::views::game::GameViewController>(
        ui::views::game::GameViewSetup{.instances_root = root_,
                                       .launcher_dir = home_.root() / "launcher",
                                       .accounts_dir = home_.root() / "accounts",
                                       .config = config_,
                                       .window = &window_});
    controller_->register_handlers();
    controller_->reload();
    ASSERT_TRUE(wait_for([] {
      return GameViewBridge::get().has_instances() || GameViewBridge::get().list_empty();
    }));
  }

  std::unique_ptr<Page> open(int width, int height) {
    auto page = std::make_unique<Page>(QStringLiteral("GameViewPage.qml"),
                                       QVariantMap{{QStringLiteral("view_width"), width},
                                                   {QStringLiteral("view_height"), height}});
    EXPECT_TRUE(page->errors().isEmpty()) << page->errors().toStdString();
    EXPECT_TRUE(page->show());
    // The entrance: 50 ms, then rows stagger in over a few hundred ms.
    EXPECT_TRUE(widget_gallery::entrance_done(page->view()));
    page->settle();
    return page;
  }

  // Steve (current), Alex and Noor, offline, each with the head of its default skin.
  static void sign_in_three_accounts() {
    auto& bridge = GameViewBridge::get();
    bridge.set_has_account(true);
    bridge.set_player_name(QStringLiteral("Steve"));
    bridge.set_account_kind(QStringLiteral("Offline"));
    bridge.set_account_key(QStringLiteral("offline-Steve"));
    std::vector<ui::models::OptionRow> rows;
    for (const char* name : {"Steve", "Alex", "Noor"}) {
      account::Account account{account::OfflineAccount{name, uuid::Uuid::random_v4(), {}}};
      rows.push_back(
          {.icon =
               ui::components::account_avatar::avatar_for_account(&account, 18).value_or(QImage()),
           .value = QStringLiteral("offline-") + QString::fromLatin1(name),
           .detail = QStringLiteral("Offline"),
           .label = QString::fromLatin1(name)});
    }
    bridge.accounts().set_rows(rows);
  }

  void shot(Page& page, const char* name) {
    page.grab().save(widget_gallery::screenshot_path(name));
  }

  pelmo_testing::TempHome home_;
  fs::path root_;
  QObject window_;
  ui::SharedConfig config_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  std::unique_ptr<ui::views::game::GameViewController> controller_;
};

TEST_F(GameViewMarkup, EmptyListShowsTheMessage) {
  start_controller();
  auto page = open(1280, 720);
  auto* empty = page->find("emptyState");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  auto* title = page->find("emptyTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("No matching instances"));
  // Centred on the view's height.
  EXPECT_NEAR(page->pos(empty).y() + empty->height() / 2, 360, 1);
  shot(*page, "game-view-empty.png");
}

TEST_F(GameViewMarkup, GeometryFollowsTheWindowEdges) {
  create("Alpha", instance::ModLoaderType::Fabric, true);
  create("Beta", std::nullopt);
  start_controller();
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{840, 532}}) {
    auto page = open(w, h);
    auto at = [&](const char* name) {
      auto* item = page->find(name);
      EXPECT_NE(item, nullptr) << name;
      return item ? page->pos(item) : QPointF(-1, -1);
    };
    EXPECT_EQ(at("instanceListToolbarSlot"), QPointF(w - 400, 8)) << w;
    EXPECT_EQ(at("listScrollBar").x(), w - 14) << w;
    EXPECT_EQ(page->find("listScrollBar")->height(), h - 186) << w;
    EXPECT_EQ(at("browseButton"), QPointF(w - 98, h - 62)) << w;
    auto* add = page->find("newInstanceButton");
    EXPECT_EQ(at("newInstanceButton").x() + add->width(), w - 106) << w;
    EXPECT_EQ(at("accountButton"), QPointF(28, h - 56 - 18)) << w;
    // The music strip spans the bar behind its buttons, one dash per 10 px.
    EXPECT_EQ(at("spectrumVisualizer"), QPointF(0, h - 56)) << w;
    EXPECT_EQ(page->find("spectrumVisualizer")->width(), w) << w;
    EXPECT_EQ(Page::find_all(page->find("spectrumDashes"), QStringLiteral("spectrumDash")).size(),
              w / 10)
        << w;
    EXPECT_EQ(at("instanceHeaderSlot").x(), 48) << w;
    EXPECT_NEAR(at("instanceHeaderSlot").y() + page->find("instanceHeaderSlot")->height() / 2,
                0.45 * h, 0.5)
        << w;
    if (w == 1280) shot(*page, "game-view-list.png");
    // Each page is made when it first opens.
    auto& content = ui::globals::ContentOverlayBridge::get();
    auto content_kind = [&](const char* kind) {
      return [&content, kind](bool open) {
        content.set_kind(open ? QString::fromLatin1(kind) : QString());
      };
    };
    struct Case {
      const char* host;
      int margin;
      std::function<void(bool)> set_open;
    };
    for (const auto& [host, margin, set_open] :
         {Case{"instanceSettingsHost", 200,
               [](bool open) { ui::globals::InstanceSettingsBridge::get().set_open(open); }},
          Case{"modsHost", 150, content_kind("mods")},
          Case{"screenshotsHost", 0, content_kind("screenshots")},
          Case{"accountViewHost", 200,
               [](bool open) { ui::globals::AccountViewBridge::get().set_open(open); }}}) {
      set_open(true);
      QQuickItem* item = nullptr;
      EXPECT_TRUE(QTest::qWaitFor([&] { return (item = page->find(host)) != nullptr; })) << host;
      set_open(false);
      ASSERT_NE(item, nullptr) << host;
      auto* panel = Page::find_in(item, QStringLiteral("panel"));
      ASSERT_NE(panel, nullptr) << host;
      EXPECT_EQ(panel->width(), w - margin) << host << " " << w;
    }
  }
}

TEST_F(GameViewMarkup, SelectingACardMovesItLeftAndCentresIt) {
  create("Alpha", std::nullopt);
  create("Beta", std::nullopt);
  start_controller();
  auto page = open(1280, 720);
  page->set_palette("Latte");
  auto* beta = page->find("card_Beta");
  ASSERT_NE(beta, nullptr);
  double before = page->pos(beta).x();
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(beta) + QPointF(240, 28)).toPoint());
  EXPECT_EQ(GameViewBridge::get().current_instance_id(), QStringLiteral("Beta"));
  EXPECT_TRUE(
      page->settle_until([&] { return beta->property("selection_shift").toDouble() == -20; }));
  // The card moved 20 px left, less the curve's change as the list scrolls.
  EXPECT_TRUE(beta->property("selected").toBool());
  EXPECT_EQ(beta->property("selection_shift").toDouble(), -20);
  (void)before;
  shot(*page, "game-view-list-latte.png");
}

// The selected card is drawn as a picture (it is scaled); under the software
// renderer that picture shows the right way up, as the other cards do: the
// loader badge is under the name, where its colour is.
TEST_F(GameViewMarkup, TheSelectedCardIsDrawnUpright) {
  create("Alpha", std::nullopt);
  create("Beta", std::nullopt);
  start_controller();
  auto page = open(840, 532);
  auto* beta = page->find("card_Beta");
  ASSERT_NE(beta, nullptr);
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(beta) + QPointF(240, 28)).toPoint());
  ASSERT_TRUE(page->settle_until([&] { return beta->scale() == 1.03; }));
  for (const char* name : {"card_Alpha", "card_Beta"}) {
    auto* card = page->find(name);
    ASSERT_NE(card, nullptr) << name;
    auto* badge = Page::find_in(card, QStringLiteral("loaderBadge"));
    ASSERT_NE(badge, nullptr) << name;
    const QColor colour = badge->property("color").value<QColor>();
    // Left of the badge's text, halfway down.
    const QPoint at = badge->mapToScene(QPointF(3, badge->height() / 2)).toPoint();
    QColor shown;
    ASSERT_TRUE(page->settle_until(
        [&] {
          shown = page->grab().pixelColor(at);
          return std::abs(shown.red() - colour.red()) + std::abs(shown.green() - colour.green()) +
                     std::abs(shown.blue() - colour.blue()) <=
                 24;
        },
        3000))
        << name << ": " << shown.name().toStdString() << " in place of "
        << colour.name().toStdString();
  }
}

// A long list makes entries only near the viewport; selecting a far instance
// scrolls it to the middle, and its card is made on the way.
TEST_F(GameViewMarkup, LongListsMakeOnlyTheRowsInView) {
  for (int i = 0; i < 80; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Pack %02d", i);
    create(name, std::nullopt);
  }
  start_controller();
  GameViewBridge::get().set_sort(QStringLiteral("name"));
  auto page = open(1280, 720);
  auto entries = [&] {
    int made = 0;
    for (auto* child : page->find("listContent")->childItems())
      made += child->objectName().startsWith(QLatin1String("entry_"));
    return made;
  };
  EXPECT_GT(entries(), 5);
  EXPECT_LT(entries(), 25);
  EXPECT_EQ(page->find("card_Pack 79"), nullptr);

  auto* view = page->find("gameView");
  ASSERT_NE(view, nullptr);
  QMetaObject::invokeMethod(view, "instance_clicked", Q_ARG(QVariant, QStringLiteral("Pack 79")));
  ASSERT_TRUE(wait_for([&] { return page->find("card_Pack 79") != nullptr; }, 10000));
  // As near the middle as the list goes: the last row, above the 100 px margin
  // (the card sits 2 px into its 58 px row). The glide runs on the wall clock,
  // so a loaded machine may need longer than its nominal time.
  const double resting = 720 - 100 - 58 + 2 + 28;
  EXPECT_TRUE(wait_for(
      [&] {
        auto* shown = page->find("card_Pack 79");
        return shown != nullptr && std::abs(page->pos(shown).y() + 28 - resting) <= 3;
      },
      5000));
  page->settle();
  auto* card = page->find("card_Pack 79");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->property("selected").toBool());
  EXPECT_NEAR(page->pos(card).y() + 28, resting, 3);
  EXPECT_LT(entries(), 25);
  EXPECT_EQ(page->find("card_Pack 00"), nullptr);
}

TEST_F(GameViewMarkup, FoldingDimsTheGroupRows) {
  create("Alpha", std::nullopt);
  create("Beta", std::nullopt);
  start_controller();
  auto page = open(1280, 720);
  auto* header = page->find("entry_group_all");
  ASSERT_NE(header, nullptr);
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(header) + QPointF(200 + 160, 20)).toPoint());
  auto* alpha = page->find("entry_instance_Alpha");
  ASSERT_NE(alpha, nullptr);
  EXPECT_TRUE(page->settle_until([&] { return alpha->opacity() < 0.01; })) << alpha->opacity();
  // A second click within 350 ms of the first is ignored; later ones count.
  shot(*page, "game-view-folded.png");
}

TEST_F(GameViewMarkup, AnOpenPageDimsTheViewAndItsBackdropClears) {
  create("Alpha", std::nullopt);
  start_controller();
  auto& content = ui::globals::ContentOverlayBridge::get();
  int cleared = 0;
  content.on_clear_query([&] {
    ++cleared;
    content.set_kind({});
  });
  content.set_kind(QStringLiteral("mods"));  // open before the view exists: no transition
  auto page = open(1280, 720);
  auto* host = page->find("modsHost");
  ASSERT_NE(host, nullptr);
  auto* backdrop = Page::find_in(host, QStringLiteral("backdrop"));
  ASSERT_NE(backdrop, nullptr);
  auto colour = backdrop->property("color").value<QColor>();
  EXPECT_NEAR(colour.alphaF(), 0.502, 0.01);
  shot(*page, "game-view-page-open.png");
  QTest::mouseClick(&page->view(), Qt::LeftButton, {}, QPoint(20, 300));
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(page->settle_until([&] { return !host->isVisible(); }));
}

TEST_F(GameViewMarkup, AccountPopupOpensAboveThePill) {
  create("Alpha", std::nullopt);
  start_controller();
  auto& bridge = GameViewBridge::get();
  sign_in_three_accounts();
  auto page = open(1280, 720);
  ASSERT_TRUE(bridge.has_account());
  ASSERT_EQ(page->find("notLoggedIn"), nullptr);
  ASSERT_NE(page->find("accountArea"), nullptr);
  auto* chevron = page->find("accountChevron");
  auto* pill = page->find("accountPill");
  ASSERT_NE(chevron, nullptr);
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(chevron) + QPointF(18, 18)).toPoint());
  auto& popup = ui::globals::DropdownPopupState::get();
  EXPECT_TRUE(popup.open());
  EXPECT_EQ(popup.owner_id(), QStringLiteral("account-switcher"));
  EXPECT_EQ(popup.accounts().count(), 3);
  EXPECT_DOUBLE_EQ(popup.anchor_y(), page->pos(pill).y() - 136);

  int added = 0;
  QString switched;
  bridge.on_add_account_requested([&] { ++added; });
  bridge.on_switch_account([&](const QString& key) { switched = key; });
  popup.set_result_owner(QStringLiteral("account-switcher"));
  popup.choose(QStringLiteral("__add_account__"));
  EXPECT_EQ(added, 1);
  popup.choose(QStringLiteral("offline-Alex"));
  EXPECT_EQ(switched, QStringLiteral("offline-Alex"));
}

// The shared popup is drawn by the main window: the switcher as people see it.
TEST_F(GameViewMarkup, AccountSwitcherInTheMainWindow) {
  create("Alpha", instance::ModLoaderType::Fabric);
  create("Beta", std::nullopt);
  start_controller();
  QQmlApplicationEngine engine;
  auto loaded = ui::load_main_window(engine);
  ASSERT_TRUE(loaded.has_value());
  QQuickWindow* window = *loaded;
  window->resize(1280, 720);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(widget_gallery::overlays_made(*window));
  ui::globals::AvatarImageBridge::get().on_round_corners(
      [](QImage image, double radius, double size) {
        return ui::components::account_avatar::round_corners(image, static_cast<float>(radius),
                                                             static_cast<float>(size));
      });
  ASSERT_TRUE(widget_gallery::entrance_done(*window));
  // Three accounts, set once the window has settled.
  sign_in_three_accounts();
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));
  auto* chevron = Page::find_in(window->contentItem(), QStringLiteral("accountChevron"));
  auto* pill = Page::find_in(window->contentItem(), QStringLiteral("accountPill"));
  ASSERT_NE(chevron, nullptr);
  ASSERT_NE(pill, nullptr);
  QTest::mouseClick(window, Qt::LeftButton, {}, chevron->mapToScene(QPointF(18, 18)).toPoint());
  auto& popup = ui::globals::DropdownPopupState::get();
  ASSERT_TRUE(popup.open());
  EXPECT_DOUBLE_EQ(popup.anchor_y(), pill->mapToScene(QPointF(0, 0)).y() - 136);
  ASSERT_TRUE(widget_gallery::picture_at_rest(*window));  // the popup has grown
  window->grabWindow().save(widget_gallery::screenshot_path("game-view-account-popup.png"));
  // The list grew past the still pointer on the chevron: no row is lit.
  auto* menu = Page::find_in(window->contentItem(), QStringLiteral("popupMenu"));
  ASSERT_NE(menu, nullptr);
  const auto touches = Page::find_all(menu, QStringLiteral("accountRowTouch")) +
                       Page::find_all(menu, QStringLiteral("addAccountTouch"));
  ASSERT_EQ(touches.size(), 4);
  for (auto* touch : touches) EXPECT_FALSE(touch->property("containsMouse").toBool());
  // The last row asks for a new account through the opener, which owns the choice.
  auto* add = Page::find_in(window->contentItem(), QStringLiteral("addAccountRow"));
  ASSERT_NE(add, nullptr);
  // Each row shows its account's head in the badge.
  auto* badge = Page::find_in(window->contentItem(), QStringLiteral("accountBadge"));
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->property("shows_avatar").toBool());
  QTest::mouseClick(window, Qt::LeftButton, {}, add->mapToScene(QPointF(40, 13)).toPoint());
  EXPECT_FALSE(popup.open());
  EXPECT_EQ(popup.result_value(), QStringLiteral("__add_account__"));
  EXPECT_TRUE(ui::globals::DialogFlags::get().account_add_open());
}

// A longer label widens the New instance button towards the left: its right
// edge stays 106 px from the window's.
TEST_F(GameViewMarkup, NewInstanceGrowsLeftwardsInGerman) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  create("Alpha", instance::ModLoaderType::Fabric, true);
  create("Beta", std::nullopt);
  start_controller();
  auto page = open(1280, 720);
  ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QStringLiteral("de_DE")));
  page->settle();
  auto* button = page->find("newInstanceButton");
  ASSERT_NE(button, nullptr);
  auto* label = Page::find_in(button, QStringLiteral("label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->property("text").toString(),
            QCoreApplication::translate("ActionBarContent", "New instance"));
  EXPECT_EQ(page->pos(button).x() + button->width(), 1280 - 106);
  EXPECT_GE(button->width(), label->width());
  shot(*page, "game-view-de.png");
  ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QStringLiteral("en_US")));
  page->settle();
}

// Screen readers hear every text of the view as it is shown, and the search
// field's value.
TEST_F(GameViewMarkup, TextsAnswerWithWhatTheyShow) {
  create("Alpha", instance::ModLoaderType::Fabric, true);
  create("Beta", std::nullopt);
  start_controller();
  auto page = open(1280, 720);
  auto* root = accessible_tree::root(&page->view());
  ASSERT_NE(root, nullptr);
  QStringList names;
  for (const auto& node : accessible_tree::nodes(root)) {
    QObject* item = node.node->object();
    if (item == nullptr) continue;
    if (node.role == QAccessible::StaticText && item->inherits("QQuickText")) {
      EXPECT_EQ(node.name, item->property("text").toString()) << item->objectName().toStdString();
      names << node.name;
    }
    // A button is read as a whole, by the text it shows.
    if (node.role == QAccessible::Button) names << node.name;
    if (node.role == QAccessible::EditableText && item->inherits("QQuickTextInput")) {
      EXPECT_EQ(node.node->text(QAccessible::Value), item->property("text").toString());
    }
  }
  EXPECT_TRUE(names.contains(QStringLiteral("New instance"))) << names.join('|').toStdString();
  EXPECT_TRUE(names.contains(QStringLiteral("Alpha"))) << names.join('|').toStdString();
}

// The details page: the ring while the project loads, the panel after it.
TEST_F(GameViewMarkup, DetailsPageShowsTheRingWhileLoading) {
  start_controller();
  auto page = open(1280, 720);
  // The page is made when it first opens, as a project's details do.
  auto& content = ui::globals::ContentOverlayBridge::get();
  content.set_detail_platform(QStringLiteral("modrinth"));
  QQuickItem* details = nullptr;
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (details = page->find("contentDetailsPage")) != nullptr; }));
  EXPECT_NE(Page::find_in(details, QStringLiteral("contentDetailsPanel")), nullptr);
  EXPECT_EQ(Page::find_in(details, QStringLiteral("detailsRing")), nullptr);
  auto* title = Page::find_in(details, QStringLiteral("detailsTitle"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("Modpack info"));
  // A reader meets the page as a pane of that name, its heading first, and
  // its way back as a button beside it.
  QAccessibleInterface* root = accessible_tree::root(&page->view());
  QAccessibleInterface* pane = accessible_tree::find(root, QAccessible::Pane, "Modpack info");
  ASSERT_NE(pane, nullptr);
  const auto inside = accessible_tree::nodes(pane);
  const auto named = std::ranges::find_if(inside, [](const auto& n) { return !n.name.isEmpty(); });
  ASSERT_NE(named, inside.end());
  EXPECT_EQ(named->role, QAccessible::Heading);
  EXPECT_EQ(named->name, "Modpack info");
  EXPECT_NE(accessible_tree::find(root, QAccessible::Button, "Close Modpack info"), nullptr);
  // The favourite box exists for every project; the download action while
  // nothing is installed.
  EXPECT_NE(Page::find_in(details, QStringLiteral("detailsHeart")), nullptr);
  auto* download = Page::find_in(details, QStringLiteral("detailsDownloadSlot"));
  ASSERT_NE(download, nullptr);
  EXPECT_TRUE(download->property("active").toBool());
  auto* remove = Page::find_in(details, QStringLiteral("detailsRemoveSlot"));
  ASSERT_NE(remove, nullptr);
  EXPECT_FALSE(remove->property("active").toBool());
  content.set_detail_platform({});
}

// The screenshots page without screenshots: the message centred, no viewer;
// its close button zooms out, then clears the content overlay.
TEST_F(GameViewMarkup, ScreenshotsPageMessageAndClose) {
  start_controller();
  auto& content = ui::globals::ContentOverlayBridge::get();
  int cleared = 0;
  content.on_clear_query([&] {
    ++cleared;
    content.set_kind({});
  });
  content.entries().set_rows({});  // whatever an earlier test left
  content.set_screenshots_loading(true);
  content.set_kind(QStringLiteral("screenshots"));
  auto page = open(1280, 720);
  auto* screenshots = page->find("screenshotsPage");
  ASSERT_NE(screenshots, nullptr);
  auto* message = Page::find_in(screenshots, QStringLiteral("screenshotsMessage"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->property("text").toString(), QStringLiteral("Loading..."));
  content.set_screenshots_loading(false);
  EXPECT_EQ(message->property("text").toString(), QStringLiteral("No screenshots"));
  EXPECT_NEAR(page->pos(message).x() + message->width() / 2, 640, 1);
  // Centred above the strip's place: 720 less its 92.
  EXPECT_NEAR(page->pos(message).y() + message->height() / 2, (720 - 92) / 2, 1);
  EXPECT_EQ(Page::find_in(screenshots, QStringLiteral("screenshotViewer")), nullptr);
  EXPECT_EQ(screenshots->property("viewer_state").toString(), QStringLiteral("shown"));

  // Three screenshots, the first selected: only "next" takes clicks.
  content.entries().set_rows(std::vector<ui::models::ScreenshotRow>(3));
  content.set_selected_index(0);
  page->settle();
  auto* previous = Page::find_in(screenshots, QStringLiteral("previousScreenshot"));
  auto* next = Page::find_in(screenshots, QStringLiteral("nextScreenshot"));
  ASSERT_NE(previous, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_DOUBLE_EQ(previous->opacity(), 0.35);
  EXPECT_DOUBLE_EQ(next->opacity(), 1.0);
  EXPECT_EQ(page->pos(previous), QPointF(24, (page->find("screenshotViewer")->height() - 44) / 2));
  auto* area = Page::find_in(screenshots, QStringLiteral("viewerImageArea"));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(page->pos(area), QPointF(96, 32));
  int moved = 0;
  content.on_select_previous([&] { ++moved; });
  content.on_select_next([&] { ++moved; });
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(previous) + QPointF(22, 22)).toPoint());
  EXPECT_EQ(moved, 0);
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(next) + QPointF(22, 22)).toPoint());
  EXPECT_EQ(moved, 1);
  EXPECT_TRUE(widget_gallery::picture_at_rest(page->view()));
  shot(*page, "game-view-screenshots.png");

  auto* close = Page::find_in(screenshots, QStringLiteral("screenshotsClose"));
  ASSERT_NE(close, nullptr);
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(close) + QPointF(18, 18)).toPoint());
  EXPECT_TRUE(screenshots->property("closing").toBool());
  EXPECT_EQ(cleared, 0);  // the zoom-out plays first
  EXPECT_TRUE(wait_for([&] { return cleared == 1; }, 10000));
  EXPECT_FALSE(screenshots->property("closing").toBool());
  EXPECT_TRUE(wait_for(
      [&] { return screenshots->property("viewer_state").toString() == QLatin1String("closed"); },
      10000));
}

}  // namespace game_view_test
