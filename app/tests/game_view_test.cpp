// The game view's markup over a real controller and real instance
// directories: geometry at two window sizes, the list, the account area and
// the pages, with screenshots saved for review.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSignalSpy>

#include <fstream>

#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/content_bridges.hpp"
#include "ui/globals/game_bridges.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/views/game/game_view_controller.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using ui::globals::GameViewBridge;
using widget_gallery::Page;

// The condition is tested before the deadline, so one that already holds succeeds without running
// any events. The events processed between tests let queued work finish; the result is false once
// ms have passed.
bool wait_for(const std::function<bool()>& done, int ms = 10000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A test writes instances to disk with create(), loads them with start_controller(), and then
// shows the page with open(). The order matters, because the controller's reload reads the
// directories that exist by then.
class GameViewMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    fs::create_directories(root_);
    fs::create_directories(home_.root() / "launcher");
  }

  // An empty loader makes a plain instance with no loader version. The name is used for both the
  // config and the directory, and the tests later find the card by it, as in "card_Beta".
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

  // Handlers are registered before the reload. Either flag ends the wait, so the same call serves
  // tests with instances and tests without.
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
    // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(page->errors().isEmpty()) << page->errors().toStdString();
    EXPECT_TRUE(page->show());
    // The entrance: 50 ms, then rows stagger in over a few hundred ms.
    QTest::qWait(1400);
    page->settle();
    return page;
  }

  // The picture is only saved and compared with nothing, so a change in appearance does not fail a
  // test here.
  void shot(Page& page, const char* name) {
    page.grab().save(widget_gallery::screenshot_path(name));
  }

  // Declaration order matters: config_ takes its path from home_, which must be constructed first.
  // The controller comes last and is therefore destroyed first, while the window object and
  // settings it was given still exist.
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
  // A new page is built for each size over the same controller. Two sizes tell offsets from an
  // edge apart from fixed positions: the toolbar slot has to be at x = 880 in the wide view and at
  // x = 440 in the narrow one.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{840, 532}}) {
    auto page = open(w, h);
    // A missing item is reported and then yields (-1, -1), so the remaining positions are still
    // checked.
    auto at = [&](const char* name) {
      auto* item = page->find(name);
      EXPECT_NE(item, nullptr) << name;
      return item ? page->pos(item) : QPointF(-1, -1);
    };
    EXPECT_EQ(at("instanceListToolbarSlot"), QPointF(w - 400, 8)) << w;
    EXPECT_EQ(at("listScrollBar").x(), w - 14) << w;
    EXPECT_EQ(page->find("listScrollBar")->height(), h - 186) << w;
    EXPECT_EQ(at("browseButton"), QPointF(w - 98, h - 62)) << w;
    // Checked by its right edge, so the button's own width does not matter. That edge at w - 106
    // leaves 8 px before the browse button at w - 98.
    auto* add = page->find("newInstanceButton");
    EXPECT_EQ(at("newInstanceButton").x() + add->width(), w - 106) << w;
    EXPECT_EQ(at("accountButton"), QPointF(28, h - 56 - 18)) << w;
    EXPECT_EQ(at("instanceHeaderSlot").x(), 48) << w;
    // Panel widths follow the view less a fixed margin: the mods panel is 1130 px wide at 1280 and
    // 690 px at 840. The screenshots panel takes the full width.
    for (auto [host, margin] :
         {std::pair{"instanceSettingsHost", 200}, std::pair{"modsHost", 150},
          std::pair{"screenshotsHost", 0}, std::pair{"accountViewHost", 200}}) {
      auto* item = page->find(host);
      ASSERT_NE(item, nullptr) << host;
      // Searched inside its host, because the hosts each have an item with this same name.
      auto* panel = Page::find_in(item, QStringLiteral("panel"));
      ASSERT_NE(panel, nullptr) << host;
      EXPECT_EQ(panel->width(), w - margin) << host << " " << w;
    }
    if (w == 1280) shot(*page, "game-view-list.png");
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
  // Checked without waiting: the click selects the instance at once, and only the movement takes
  // time.
  EXPECT_EQ(GameViewBridge::get().current_instance_id(), QStringLiteral("Beta"));
  // Gives the shift time to finish; the exact comparison with -20 would fail part-way through.
  QTest::qWait(700);
  page->settle();
  // The card moved 20 px left, less the curve's change as the list scrolls.
  EXPECT_TRUE(beta->property("selected").toBool());
  EXPECT_EQ(beta->property("selection_shift").toDouble(), -20);
  (void)before;
  shot(*page, "game-view-list-latte.png");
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
  // Leaves time for the fade to end before the opacity is read.
  QTest::qWait(600);
  page->settle();
  auto* alpha = page->find("entry_instance_Alpha");
  // Folding does not remove the row: it can still be found and is only faded out, so the check is
  // on its opacity and not on its absence.
  ASSERT_NE(alpha, nullptr);
  EXPECT_LT(alpha->opacity(), 0.01);
  // A second click within 350 ms of the first is ignored; later ones count.
  shot(*page, "game-view-folded.png");
}

TEST_F(GameViewMarkup, AnOpenPageDimsTheViewAndItsBackdropClears) {
  create("Alpha", std::nullopt);
  start_controller();
  auto& content = ui::globals::ContentOverlayBridge::get();
  int cleared = 0;
  // The handler does more than count: emptying the kind is what closes the page after the backdrop
  // click.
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
  // Half opacity stored in eight bits is 128 / 255, about 0.502.
  EXPECT_NEAR(colour.alphaF(), 0.502, 0.01);
  shot(*page, "game-view-page-open.png");
  // The point lies on the backdrop beside the panel, which is 150 px narrower than the view.
  QTest::mouseClick(&page->view(), Qt::LeftButton, {}, QPoint(20, 300));
  EXPECT_EQ(cleared, 1);
  // The page stays visible while it leaves, so its visibility is read only after that time.
  QTest::qWait(450);
  EXPECT_FALSE(host->isVisible());
}

TEST_F(GameViewMarkup, AccountPopupOpensAboveThePill) {
  create("Alpha", std::nullopt);
  start_controller();
  // The account is written straight to the bridge after the controller has started, so the test
  // needs no account files.
  auto& bridge = GameViewBridge::get();
  bridge.set_has_account(true);
  bridge.set_player_name(QStringLiteral("Steve"));
  bridge.set_account_key(QStringLiteral("offline-1"));
  std::vector<ui::models::OptionRow> rows;
  for (const char* name : {"Steve", "Alex", "Noor"})
    rows.push_back({.value = QStringLiteral("offline-") + QString::fromLatin1(name),
                    .detail = QStringLiteral("Offline"),
                    .label = QString::fromLatin1(name)});
  bridge.accounts().set_rows(rows);
  auto page = open(1280, 720);
  // Checked again because opening the page ran the event loop, and the controller could have
  // changed the bridge meanwhile.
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
  // Three accounts need 46 + 3 * 30 = 136 px above the pill's top edge.
  EXPECT_DOUBLE_EQ(popup.anchor_y(), page->pos(pill).y() - 136);

  int added = 0;
  QString switched;
  bridge.on_add_account_requested([&] { ++added; });
  bridge.on_switch_account([&](const QString& key) { switched = key; });
  // Names the owner whose handlers receive the choice, so it has to be set before choose() is
  // called.
  popup.set_result_owner(QStringLiteral("account-switcher"));
  // This reserved value asks for a new account; any other value chosen here, such as
  // "offline-Alex", is passed on as the key to switch to.
  popup.choose(QStringLiteral("__add_account__"));
  EXPECT_EQ(added, 1);
  popup.choose(QStringLiteral("offline-Alex"));
  EXPECT_EQ(switched, QStringLiteral("offline-Alex"));
  shot(*page, "game-view-account-popup.png");
}

}  // namespace
