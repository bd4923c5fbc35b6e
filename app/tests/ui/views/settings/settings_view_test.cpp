// The settings view's markup over the real UI globals and the "settings" row
// list: the frame's geometry at 1000 x 700, the navigation, the enter fade,
// the folding sections, the number boxes, and screenshots for review.

#include <gtest/gtest.h>

#include <QTest>

#include <array>

#include "testing/connections.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using widget_gallery::ManualClock;
using widget_gallery::Page;

class SettingsViewMarkup : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& nav = NavigationState::get();
    nav.set_current_view(QStringLiteral("game"));
    nav.set_transition(QStringLiteral("idle"));
    SettingsBridge::get().on_settings_changed([this] { ++changes_; });
    SettingsBridge::get().set_max_memory(QStringLiteral("2048"));
    SettingsBridge::get().set_auto_memory(false);
    SettingsBridge::get().set_launcher_dir(QStringLiteral("/home/steve/.local/share/pelmo"));
  }
  void TearDown() override {
    page_.reset();
    SettingsBridge::get().on_settings_changed(nullptr);
    SettingsBridge::get().set_storage_notice(QString());
  }

  Page& open(int width = 1000) {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), width}});
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    page_->settle();
    return *page_;
  }
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QQuickItem* view() { return find("settingsView"); }
  QRectF rect(QQuickItem* item) {
    return {item->mapToItem(view(), QPointF(0, 0)), QSizeF(item->width(), item->height())};
  }
  QObject* scroller() { return view()->property("scroller").value<QObject*>(); }
  void shot(const char* name) { page_->grab().save(widget_gallery::screenshot_path(name)); }

  std::unique_ptr<Page> page_;
  int changes_ = 0;
};

TEST_F(SettingsViewMarkup, FrameGeometryAtAThousandBySevenHundred) {
  open();
  for (int k = 0; k < 8; ++k) {
    const QByteArray name = "navEntry" + QByteArray::number(k);
    EXPECT_EQ(rect(find(name.constData())), QRectF(32, 28 + 34 * k, 192, 30)) << k;
  }
  EXPECT_EQ(rect(find("pageArea")), QRectF(224, 0, 776, 700));
  EXPECT_EQ(rect(find("scrollTrack")), QRectF(224 + 762, 8, 6, 684));
  EXPECT_TRUE(find("scrollTrack")->isVisible());

  // The Appearance page: its second card, four rows 1 apart, 720 wide at x 8.
  QQuickItem* page3 = find("page3");
  QQuickItem* card = Page::find_all(page3, QStringLiteral("card")).value(1);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->mapToItem(page3, QPointF(0, 0)).x(), 8);
  EXPECT_EQ(card->width(), 720);
  const auto rows = Page::find_all(card, QStringLiteral("strip"));
  ASSERT_EQ(rows.size(), 4);
  double y = 0;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i]->mapToItem(card, QPointF(0, 0)).y(), y) << i;
    y += rows[i]->height() + 1;
  }
  EXPECT_TRUE(rows[0]->property("first").toBool());
  EXPECT_FALSE(rows[1]->property("first").toBool() || rows[1]->property("last").toBool());
  EXPECT_TRUE(rows[3]->property("last").toBool());

  // A titled section: header 16 high, card 10 below it.
  QQuickItem* memory = find("row_max_memory");
  QQuickItem* memory_card = memory->parentItem()->parentItem();
  QQuickItem* header =
      Page::find_all(memory_card->parentItem(), QStringLiteral("sectionHeader")).value(0);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->height(), 16);
  EXPECT_EQ(memory_card->mapToItem(memory_card->parentItem(), QPointF(0, 0)).y(), 26);

  // Inputs: 67 in a 100 box, 244 in a 260 field.
  QQuickItem* box = Page::find_in(memory, QStringLiteral("numberBox"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->width(), 100);
  EXPECT_EQ(Page::find_in(box, QStringLiteral("fieldInput"))->width(), 67);
  QQuickItem* jvm = find("row_extra_jvm_args");
  QQuickItem* field = Page::find_in(jvm, QStringLiteral("fieldFrame"))->parentItem();
  EXPECT_EQ(field->width(), 260);
  EXPECT_EQ(Page::find_in(field, QStringLiteral("fieldInput"))->width(), 244);
  shot("settings-frame-top.png");
}

// The first frame needs only the sections that can show at the top: the view
// makes those at once and the rest (folded bodies too) right after that frame.
// Whatever the width, every section that is on the first screen was made at once.
TEST_F(SettingsViewMarkup, TheFirstScreenIsMadeFirstAndTheRestRightAfter) {
  for (const int width : {1000, 500}) {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), width}});
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    const int eager = view()->property("eager_sections").toInt();
    EXPECT_GE(eager, 2) << width;
    EXPECT_NE(page_->find("row_language"), nullptr);
    QQuickItem* footer = Page::find_in(page_->find("page7"), QStringLiteral("pageExtra"));
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->property("item").value<QObject*>(), nullptr);
    for (const char* later : {"row_launcher_dir", "row_submit_feedback"})
      EXPECT_EQ(page_->find(later), nullptr) << later;
    // What the first frame shows of the page column, left of the scrollbar, is
    // what the whole column shows.
    const QRect shown(224, 0, width - 224 - 16, 700);
    const QImage first = page_->view().grabWindow().copy(shown);
    ASSERT_TRUE(page_->show());
    page_->settle();
    EXPECT_EQ(page_->grab().copy(shown), first) << width;
    for (const char* later : {"row_launcher_dir", "row_submit_feedback"})
      EXPECT_NE(page_->find(later), nullptr) << later;
    EXPECT_NE(footer->property("item").value<QObject*>(), nullptr);
    QQuickItem* content = find("content");
    for (int s = 0;; ++s) {
      QQuickItem* section = page_->find(("pageSection" + QByteArray::number(s)).constData());
      if (section == nullptr) break;
      if (section->mapToItem(content, QPointF(0, 0)).y() < 700) {
        EXPECT_LT(s, eager) << width;
      }
    }
  }
}

// A view that enters is fully transparent in its first frame, so its content
// is made right after that frame: the first screen at once, the rest after the
// next frame, as for a view shown at once.
TEST_F(SettingsViewMarkup, AnEnteringViewMakesItsContentAfterItsTransparentFirstFrame) {
  auto& nav = NavigationState::get();
  nav.set_previous_view(QStringLiteral("game"));
  nav.set_current_view(QStringLiteral("settings"));
  nav.set_transition(QStringLiteral("starting"));
  page_ = std::make_unique<Page>(QStringLiteral("SettingsViewPage.qml"),
                                 QVariantMap{{QStringLiteral("view_width"), 1000}});
  ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
  EXPECT_EQ(view()->property("phase").toString(), QStringLiteral("enter"));
  EXPECT_EQ(page_->find("navEntry0"), nullptr);
  EXPECT_EQ(page_->find("row_language"), nullptr);
  // What each frame held: the navigation, a first-screen row, a row far below.
  std::vector<std::array<bool, 3>> frames;
  pelmo_testing::ScopedConnections connections;
  connections.add(QObject::connect(
      &page_->view(), &QQuickWindow::afterFrameEnd, &page_->view(),
      [&] {
        frames.push_back({page_->find("navEntry0") != nullptr,
                          page_->find("row_language") != nullptr,
                          page_->find("row_submit_feedback") != nullptr});
      },
      Qt::DirectConnection));
  ASSERT_TRUE(page_->show());
  ASSERT_TRUE(QTest::qWaitFor([&] { return page_->find("row_submit_feedback") != nullptr; }));
  page_->settle();
  ASSERT_GE(frames.size(), 3u);
  EXPECT_EQ(frames[0], (std::array{false, false, false}));
  const auto made = std::find_if(frames.begin(), frames.end(), [](auto& f) { return f[0]; });
  ASSERT_NE(made, frames.end());
  EXPECT_EQ(*made, (std::array{true, true, false}));
  EXPECT_EQ(frames.back(), (std::array{true, true, true}));
  // Once it is shown it is the same view as one shown at once.
  nav.set_transition(QStringLiteral("idle"));
  EXPECT_TRUE(page_->settle_until([&] { return find("contentWrapper")->opacity() == 1.0; }));
  EXPECT_EQ(rect(find("navEntry3")), QRectF(32, 28 + 34 * 3, 192, 30));
}

TEST_F(SettingsViewMarkup, NavigationJumpsAndFollowsTheScroll) {
  open();
  EXPECT_TRUE(find("navEntry0")->property("selected").toBool());
  ASSERT_EQ(scroller()->property("page_tops").value<QList<qreal>>().size(), 8)
      << scroller()->property("page_tops").toString().toStdString();
  const int clicks = ui::globals::InteractionCounter::get().clicks();
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, QPoint(32 + 60, 28 + 34 * 2 + 15));
  EXPECT_EQ(ui::globals::InteractionCounter::get().clicks(), clicks + 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !scroller()->property("active").toBool(); }, 10000));
  EXPECT_EQ(view()->property("current_section").toInt(), 2);
  EXPECT_TRUE(find("navEntry2")->property("selected").toBool());
  EXPECT_FALSE(find("navEntry0")->property("selected").toBool());
  // The page's title band lands 16 px below the viewport's top.
  EXPECT_NEAR(find("page2")->mapToItem(find("pageArea"), QPointF(0, 0)).y(), 16, 0.6);
  shot("settings-frame-scrolled.png");

  QMetaObject::invokeMethod(scroller(), "jump_to", Q_ARG(double, 1e9));
  EXPECT_EQ(view()->property("current_section").toInt(), 7);
}

TEST_F(SettingsViewMarkup, EntersFadingAndSlidingUp) {
  ManualClock clock;
  auto& nav = NavigationState::get();
  nav.set_current_view(QStringLiteral("settings"));
  nav.set_transition(QStringLiteral("starting"));
  open();
  QQuickItem* wrapper = find("contentWrapper");
  EXPECT_EQ(wrapper->opacity(), 0);
  EXPECT_EQ(wrapper->y(), 40);
  nav.set_transition(QStringLiteral("idle"));
  clock.advance_by(120);
  EXPECT_GT(wrapper->opacity(), 0.3);
  EXPECT_LT(wrapper->opacity(), 1);
  clock.advance_by(200);
  EXPECT_EQ(wrapper->opacity(), 1);
  EXPECT_EQ(wrapper->y(), 0);
}

TEST_F(SettingsViewMarkup, SectionsFoldAndReverseMidway) {
  ManualClock clock;
  open();
  QQuickItem* body = Page::find_all(find("page1"), QStringLiteral("collapsibleBody")).value(0);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->height(), 0);
  EXPECT_FALSE(body->isVisible());
  QQuickItem* header = Page::find_all(find("page1"), QStringLiteral("collapsibleHeader")).value(0);
  const QPointF centre = header->mapToScene(QPointF(60, header->height() / 2));
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, centre.toPoint());
  EXPECT_TRUE(view()->property("advanced_launch_expanded").toBool());
  EXPECT_TRUE(body->isVisible());
  clock.advance_by(80);
  const double midway = body->height();
  EXPECT_GT(midway, 0);
  view()->setProperty("advanced_launch_expanded", false);  // a second click, as the header does
  clock.advance_by(20);
  EXPECT_LT(body->height(), midway);  // reversed from where it stood
  EXPECT_TRUE(body->isVisible());
  clock.advance_by(300);
  EXPECT_LE(body->height(), 0.5);
  EXPECT_FALSE(body->isVisible());
}

TEST_F(SettingsViewMarkup, NumberBoxesStepWithinTheirBoundsAndNarrowShrinksOnlyTitles) {
  open(500);
  auto& bridge = SettingsBridge::get();
  bridge.set_max_memory(QStringLiteral("1"));
  QQuickItem* memory = find("row_max_memory");
  QQuickItem* content = find("content");
  QMetaObject::invokeMethod(scroller(), "jump_to",
                            Q_ARG(double, memory->mapToItem(content, QPointF(0, 0)).y() - 200));
  page_->settle();
  QQuickItem* up = Page::find_in(memory, QStringLiteral("stepUp"));
  QQuickItem* down = Page::find_in(memory, QStringLiteral("stepDown"));
  ASSERT_NE(down, nullptr);
  const int before = changes_;
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, down->mapToScene(QPointF(8, 7)).toPoint());
  EXPECT_EQ(bridge.max_memory(), "1");  // stops at the minimum
  EXPECT_EQ(changes_, before);
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, up->mapToScene(QPointF(8, 7)).toPoint());
  EXPECT_EQ(bridge.max_memory(), "2");
  EXPECT_EQ(changes_, before + 1);

  // Narrow: the controls keep their sizes, the titles take what is left.
  EXPECT_EQ(Page::find_in(memory, QStringLiteral("numberBox"))->width(), 100);
  QQuickItem* field = Page::find_in(find("row_extra_jvm_args"), QStringLiteral("fieldFrame"));
  EXPECT_EQ(field->width(), 260);
  EXPECT_EQ(rect(find("pageArea")).width(), 276);
  shot("settings-frame-narrow.png");
}

TEST_F(SettingsViewMarkup, LatteAndTheStorageNotice) {
  open();
  page_->set_palette("Latte");
  page_->settle();
  QTest::qWait(300);  // the rows' own colour and the nav marker come to rest
  shot("settings-frame-latte.png");
  page_->set_palette("Mocha");

  SettingsBridge::get().set_storage_notice(
      QStringLiteral("Moving the data failed: could not copy alpha: disk full"));
  QQuickItem* notice = find("storageNotice");
  EXPECT_TRUE(page_->settle_until([&] {  // the notice's entrance
    return notice->property("shown").toBool() && notice->property("appear").toDouble() == 1.0;
  }));
  EXPECT_TRUE(notice->isVisible());
  shot("settings-storage-failed.png");
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    find("storageNoticeButton")->mapToScene(QPointF(20, 15)).toPoint());
  EXPECT_TRUE(SettingsBridge::get().storage_notice().isEmpty());
}

TEST_F(SettingsViewMarkup, ACutPathClaimsTheTooltipOncePerRowEntered) {
  SettingsBridge::get().set_launcher_dir(
      QStringLiteral("/home/steve/a/very/long/folder/name/that/does/not/fit/in/the/row/at/all/"
                     "because/it/goes/on/and/on/pelmo"));
  open(700);
  view()->setProperty("data_storage_expanded", true);
  EXPECT_TRUE(page_->settle_until([&] { return widget_gallery::folding_at_rest(view()); }));
  QQuickItem* help = Page::find_in(find("row_launcher_dir"), QStringLiteral("helpText"));
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->property("textFormat").toInt(), Qt::PlainText);
  auto& anchor = ui::globals::PopupAnchor::get();
  const int before = anchor.request_count();
  const QPoint at = help->mapToScene(QPointF(40, help->height() / 2)).toPoint();
  QTest::mouseMove(&page_->view(), at);
  QTest::mouseMove(&page_->view(), at + QPoint(30, 0));
  EXPECT_EQ(anchor.request_count(), before + 1);
  EXPECT_EQ(anchor.text(), SettingsBridge::get().launcher_dir());
  // The row stays lit while the pointer is on its path.
  QQuickItem* strip = Page::find_in(find("row_launcher_dir"), QStringLiteral("strip"));
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(strip->property("hovered").toBool());
  EXPECT_TRUE(page_->settle_until([&] {  // after the tooltip's delay
    QQuickItem* panel = page_->find("tooltipPanel");
    return panel != nullptr && panel->opacity() == 1.0 &&
           panel->height() == panel->parentItem()->property("full_height").toDouble();
  }));
  shot("settings-frame-tooltip.png");
  // The page scrolls under the resting pointer: the tooltip stays on its line.
  auto* scroller = view()->property("scroller").value<QObject*>();
  ASSERT_NE(scroller, nullptr);
  const double from = scroller->property("position").toDouble();
  const double to = from + 6 <= scroller->property("max_position").toDouble() ? from + 6 : from - 6;
  ASSERT_GE(to, 0.0);
  const double placed = anchor.y();
  QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, to));
  EXPECT_TRUE(page_->settle_until([&] {
    const QPointF line = help->mapToScene(QPointF(0, 0));
    return anchor.y() == line.y() && anchor.x() == line.x();
  })) << anchor.y()
      << " " << help->mapToScene(QPointF(0, 0)).y();
  EXPECT_NE(anchor.y(), placed);
  // Entered again while its tooltip fades, under the panel that still lies
  // over it: the row claims it once more, for this entry, and it stays up.
  QTest::mouseMove(&page_->view(), QPoint(5, 5));
  QTest::mouseMove(&page_->view(), at);
  EXPECT_EQ(anchor.request_count(), before + 2);
  EXPECT_TRUE(anchor.hovered());
  EXPECT_EQ(anchor.text(), SettingsBridge::get().launcher_dir());
}

}  // namespace
