// The resource packs, modpacks and screenshots pages: over the UI globals with
// spy handlers (which children show, pagers, tabs, the empty panel's place,
// the screenshot strip's sizes and the viewer's close), and over the real
// controller with a temporary instance and the fake platforms, with the
// screenshots of each state saved for review.

#include "content_fixture.hpp"
#include "content_pages_fixture.hpp"

#include <QMap>

namespace {

using namespace content_pages;
namespace fs = std::filesystem;

std::vector<ContentTileRow> packs(int count) {
  std::vector<ContentTileRow> rows;
  for (int i = 0; i < count; ++i) {
    auto row = mod("", "", {chip("version", "34-46")});
    row.key = QStringLiteral("/inst/resourcepacks/pack%1.zip").arg(i);
    row.title = QStringLiteral("Pack %1").arg(i);
    row.show_subtitle = false;
    rows.push_back(row);
  }
  return rows;
}

std::vector<ContentTileRow> results(int count) {
  std::vector<ContentTileRow> rows;
  for (int i = 0; i < count; ++i) {
    auto row = mod("", "", {chip("plain", "Adventure")});
    row.key = QStringLiteral("P%1").arg(i);
    row.title = QStringLiteral("Result %1").arg(i);
    row.link = QStringLiteral("https://modrinth.example/modpack/p%1").arg(i);
    row.actions = QStringLiteral("favorite");
    rows.push_back(row);
  }
  return rows;
}

// Which of the page's conditional cells exist, in column order.
std::string cells(Page& page) {
  std::string out;
  for (const char* name : {"localLoading", "localList", "localEmpty", "searchPane", "onlineLoading",
                           "onlineList", "onlineEmpty"}) {
    if (loaded(page, name) != nullptr) out += std::string(out.empty() ? "" : " ") + name;
  }
  return out;
}

class PacksPages : public ContentPages {
 protected:
  void publish_packs(std::vector<ContentTileRow> rows) {
    publish(bridge().packs_rows(), std::move(rows), 900, 60,
            &ContentOverlayBridge::set_packs_height);
  }
  void publish_found(std::vector<ContentTileRow> rows) {
    publish(bridge().results_rows(), std::move(rows), 900, 75,
            &ContentOverlayBridge::set_results_height);
  }
  void to_bottom(Page& page, const char* page_name) {
    auto* scroller = page.find(page_name)->property("scroller").value<QObject*>();
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, 1e9));
    page.settle();
  }
};

// The cells follow source x loading x rows; the mods page's flags and rows
// never change them.
TEST_F(PacksPages, ResourcePacksChildrenFollowSourceLoadingAndRows) {
  bridge().set_kind(QStringLiteral("resourcepacks"));
  bridge().set_mods_loading(true);
  bridge().mods_rows().set_rows(packs(2));
  auto page = open("resourcepacks");
  EXPECT_EQ(page->find("pageTitle")->property("text").toString(), "Resource Packs");
  struct Case {
    const char* source;
    bool loading;
    int rows;
    const char* expected;
  };
  for (const auto& c : {
           // A list still loading shows the rows it has, the card until it has some.
           Case{"local", true, 0, "localLoading"}, Case{"local", true, 2, "localList"},
           Case{"local", false, 2, "localList"}, Case{"local", false, 0, "localEmpty"},
           Case{"modrinth", true, 3, "searchPane onlineLoading"},
           Case{"modrinth", false, 3, "searchPane onlineList"},
           Case{"curseforge", false, 0, "searchPane onlineEmpty"},
           Case{"", false, 0, "searchPane onlineEmpty"},  // anything not local is online
       }) {
    bridge().set_source(QString::fromLatin1(c.source));
    const bool local = std::string(c.source) == "local";
    bridge().set_packs_loading(local && c.loading);
    bridge().set_results_loading(!local && c.loading);
    if (local) {
      publish_packs(packs(c.rows));
      publish_found(results(3));  // online rows never show on the local side
    } else {
      publish_found(results(c.rows));
      publish_packs(packs(2));
    }
    page->settle();
    EXPECT_EQ(cells(*page), c.expected) << c.source << " " << c.loading << " " << c.rows;
  }

  // The local empty area is the grid's height less the header, never negative.
  bridge().set_source(QStringLiteral("local"));
  publish_packs({});
  page->settle();
  auto* empty = qobject_cast<QQuickItem*>(loaded(*page, "localEmpty"));
  ASSERT_NE(empty, nullptr);
  EXPECT_DOUBLE_EQ(empty->height(), 640 - 52);
  EXPECT_EQ(page->find("emptyDescription")->property("text").toString(),
            "Consider downloading some resource packs from the internet");
  bridge().set_grid_height(40);
  EXPECT_DOUBLE_EQ(empty->height(), 0);
}

// A pack's folder and trash go to the bridge with the pack's path; the card
// opens the detail.
TEST_F(PacksPages, ResourcePackTileActions) {
  bridge().set_kind(QStringLiteral("resourcepacks"));
  publish_packs(packs(3));
  auto page = open("resourcepacks");
  const QPointF first = tile(*page, 1);
  const double w = bridge().packs_rows().row(1)->width;
  click(*page, first + QPointF(w - 10, 18));
  click(*page, first + QPointF(w - 10, 60 - 18));
  click(*page, first + QPointF(120, 30));
  EXPECT_EQ(take_calls(),
            (std::vector<std::string>{"reveal_file /inst/resourcepacks/pack1.zip",
                                      "delete_requested Pack 1 | /inst/resourcepacks/pack1.zip",
                                      "open_detail /inst/resourcepacks/pack1.zip"}));
}

// Result page 1 of 1 hides both pagers; 1 of 3 and 3 of 3 dim and disable the
// arrow at the end; only the shown platform's pager appears.
TEST_F(PacksPages, PagerRowsAtTheEnds) {
  bridge().set_kind(QStringLiteral("resourcepacks"));
  bridge().set_source(QStringLiteral("curseforge"));
  publish_found(results(2));
  auto page = open("resourcepacks");
  struct Case {
    int page, count;
    bool shown;
    double previous_opacity, next_opacity;
    std::vector<std::string> calls;  // a click on previous, then on next
  };
  for (const auto& c : {Case{1, 1, false, 0, 0, {}}, Case{1, 3, true, 0.4, 1.0, {"go_to_page 2"}},
                        Case{3, 3, true, 1.0, 0.4, {"go_to_page 2"}},
                        Case{2, 3, true, 1.0, 1.0, {"go_to_page 1", "go_to_page 3"}}}) {
    set_pages(c.page, c.count);
    page->settle();
    EXPECT_FALSE(page->find("modrinthPager")->isVisible());
    QQuickItem* pager = page->find("curseforgePager");
    ASSERT_EQ(pager->isVisible(), c.shown) << c.page << "/" << c.count;
    if (!c.shown) continue;
    EXPECT_DOUBLE_EQ(pager->height(), 82);
    to_bottom(*page, "resourcePacksPage");
    QQuickItem* previous = Page::find_in(pager, "previousPage");
    QQuickItem* next = Page::find_in(pager, "nextPage");
    EXPECT_DOUBLE_EQ(previous->opacity(), c.previous_opacity);
    EXPECT_DOUBLE_EQ(next->opacity(), c.next_opacity);
    click(*page, page->pos(previous) + QPointF(15, 15));
    click(*page, page->pos(next) + QPointF(15, 15));
    EXPECT_EQ(take_calls(), c.calls) << c.page << "/" << c.count;
  }
}

// The tabs' icons and their sizes; the pager's slots: a gap for a negative
// page, a button for 0 and above, one selected, a wide one centred on its slot.
TEST_F(PacksPages, SourceTabsAndPageSlots) {
  bridge().set_kind(QStringLiteral("resourcepacks"));
  bridge().set_source(QStringLiteral("modrinth"));
  publish_found(results(2));
  auto& s = ContentSearchBridge::get();
  s.page_buttons().set_rows(
      {{"1", 1}, {QString::fromUtf8("\u2026"), -1}, {"0", 0}, {"1234567", 1234567}});
  s.set_result_page(1);
  s.set_result_page_count(3);
  auto page = open("resourcepacks");
  struct Tab {
    const char* source;
    const char* icon;
    double size;
    bool selected;
  };
  for (const auto& t :
       {Tab{"local", "file-tray-full-outline", 24, false}, Tab{"modrinth", "modrinth", 18, true},
        Tab{"curseforge", "curseforge", 24, false}}) {
    QQuickItem* tab = page->find((std::string("source_") + t.source).c_str());
    ASSERT_NE(tab, nullptr) << t.source;
    QQuickItem* icon = Page::find_in(tab, "sourceIcon");
    EXPECT_EQ(icon->property("name").toString(), t.icon);
    EXPECT_DOUBLE_EQ(icon->x(), (40 - t.size) / 2);
    EXPECT_DOUBLE_EQ(icon->y(), (32 - t.size) / 2);
    EXPECT_EQ(tab->property("selected").toBool(), t.selected);
  }
  to_bottom(*page, "resourcePacksPage");
  QQuickItem* pager = page->find("modrinthPager");
  const auto gaps = Page::find_all(pager, "pageGap");
  int shown_gaps = 0;
  for (QQuickItem* gap : gaps) shown_gaps += gap->isVisible() ? 1 : 0;
  EXPECT_EQ(shown_gaps, 1);
  const auto buttons = Page::find_all(pager, "pageButton");
  ASSERT_EQ(buttons.size(), 3);
  EXPECT_TRUE(buttons[0]->property("selected").toBool());
  EXPECT_FALSE(buttons[1]->property("selected").toBool());
  EXPECT_FALSE(buttons[2]->property("selected").toBool());
  EXPECT_GT(buttons[2]->width(), 30);
  EXPECT_DOUBLE_EQ(buttons[2]->x(), (30 - buttons[2]->width()) / 2);
  for (QQuickItem* gap : gaps)
    if (gap->isVisible()) click(*page, page->pos(gap) + QPointF(15, 15));
  click(*page, page->pos(buttons[0]) + QPointF(15, 15));  // the current page
  click(*page, page->pos(buttons[1]) + QPointF(15, 15));
  EXPECT_EQ(take_calls(), std::vector<std::string>{"go_to_page 0"});
}

// Exactly one of indicator, grid and panel; no local cell whatever the
// source; the tabs are the two platforms, the shown one inert.
TEST_F(PacksPages, ModpacksBodyTabsAndPagers) {
  bridge().set_kind(QStringLiteral("packs"));
  bridge().set_source(QStringLiteral("modrinth"));
  auto page = open("packs");
  EXPECT_EQ(page->find("pageTitle")->property("text").toString(), "Modpacks");
  EXPECT_EQ(page->find("source_local"), nullptr);
  EXPECT_EQ(page->find("searchPlaceholder")->property("text").toString(), "Search modpacks...");
  struct Case {
    const char* source;
    bool loading;
    int rows;
    const char* expected;
  };
  for (const auto& c : {Case{"modrinth", true, 4, "searchPane onlineLoading"},
                        Case{"modrinth", false, 4, "searchPane onlineList"},
                        Case{"modrinth", false, 0, "searchPane onlineEmpty"},
                        Case{"local", false, 0, "searchPane onlineEmpty"},
                        Case{"local", true, 0, "searchPane onlineLoading"}}) {
    bridge().set_source(QString::fromLatin1(c.source));
    bridge().set_packs_loading(true);  // the local list's flag plays no part
    bridge().set_results_loading(c.loading);
    publish_found(results(c.rows));
    page->settle();
    EXPECT_EQ(cells(*page), c.expected) << c.source << " " << c.loading << " " << c.rows;
  }

  bridge().set_source(QStringLiteral("curseforge"));
  bridge().set_results_loading(false);
  publish_found(results(4));
  set_pages(4, 5);
  page->settle();
  EXPECT_FALSE(page->find("modrinthPager")->isVisible());
  ASSERT_TRUE(page->find("curseforgePager")->isVisible());
  click(*page, page->pos(page->find("source_curseforge")) + QPointF(20, 16));
  click(*page, page->pos(page->find("source_modrinth")) + QPointF(20, 16));
  to_bottom(*page, "modpacksPage");
  QQuickItem* bar = page->find("curseforgePager");
  click(*page, page->pos(Page::find_in(bar, "previousPage")) + QPointF(15, 15));
  click(*page, page->pos(Page::find_in(bar, "nextPage")) + QPointF(15, 15));
  EXPECT_EQ(take_calls(),
            (std::vector<std::string>{"select_source modrinth", "go_to_page 3", "go_to_page 5"}));
  // Results forward link, open and heart.
  QMetaObject::invokeMethod(page->find("modpacksPage")->property("scroller").value<QObject*>(),
                            "jump_to", Q_ARG(double, 0));
  page->settle();
  const QPointF first = tile(*page, 0);
  const double w = bridge().results_rows().row(0)->width;
  click(*page, first + QPointF(w - 10, 18));
  click(*page, first + QPointF(w - 10, 75 - 18));
  click(*page, first + QPointF(120, 30));
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"toggle_favorite P0",
                                                    "open_url https://modrinth.example/modpack/p0",
                                                    "open_detail P0"}));

  // The page opens at the top whenever the overlay turns to modpacks.
  publish_found(results(16));
  page->settle();
  to_bottom(*page, "modpacksPage");
  auto* scroller = page->find("modpacksPage")->property("scroller").value<QObject*>();
  EXPECT_GT(scroller->property("position").toDouble(), 0);
  bridge().set_kind(QStringLiteral("mods"));
  bridge().set_kind(QStringLiteral("packs"));
  EXPECT_DOUBLE_EQ(scroller->property("position").toDouble(), 0);
}

// At 800 wide the empty panel's column starts at 210 and its icon at 368; it
// is shown at once, 92 + 12 + the hint + 80 high.
TEST_F(PacksPages, ModpacksEmptyPanelPlace) {
  bridge().set_kind(QStringLiteral("packs"));
  bridge().set_source(QStringLiteral("modrinth"));
  auto page = open_page("packs", 800, 640);
  auto* empty = qobject_cast<QQuickItem*>(loaded(*page, "onlineEmpty"));
  ASSERT_NE(empty, nullptr);
  QQuickItem* card = page->find("emptyCard");
  EXPECT_DOUBLE_EQ(page->pos(card).x(), 210);
  EXPECT_DOUBLE_EQ(card->opacity(), 1.0);
  EXPECT_EQ(empty->property("state_name").toString(), "shown");
  EXPECT_DOUBLE_EQ(page->pos(page->find("emptyIcon")).x(), 368);
  const double hint = page->find("emptyDescription")->height();
  EXPECT_DOUBLE_EQ(empty->height(), 172 + 12 + hint);
  EXPECT_DOUBLE_EQ(page->pos(card).y() - page->pos(empty).y(), 40);
}

// The strip's height follows the page's, the thumbnails their proportions;
// the arrows are dimmed and inert at the ends; clicks on the picture, a
// thumbnail or an arrow never close; the backdrop closes once, after 330 ms.
TEST_F(PacksPages, ScreenshotsStripViewerAndClose) {
  bridge().set_kind(QStringLiteral("screenshots"));
  bridge().set_screenshots_loading(true);
  auto page = open_page("screenshots", 1000, 700);
  QQuickItem* message = page->find("screenshotsMessage");
  EXPECT_EQ(message->property("text").toString(), "Loading...");
  EXPECT_DOUBLE_EQ(page->pos(message).y() + message->height() / 2, (700 - 92) / 2.0);
  page->grab().save(screenshot_path("screenshots-loading.png"));
  bridge().set_screenshots_loading(false);
  EXPECT_EQ(message->property("text").toString(), "No screenshots");
  EXPECT_EQ(page->find("screenshotViewer"), nullptr);
  EXPECT_EQ(page->find("screenshotStrip"), nullptr);
  page->grab().save(screenshot_path("screenshots-empty.png"));

  std::vector<ui::models::ScreenshotRow> rows;
  for (const auto& [colour, aspect] :
       std::vector<std::pair<QColor, float>>{{QColor(0xcb, 0xa6, 0xf7), 16.0f / 9},
                                             {QColor(0xa6, 0xe3, 0xa1), 4.0f / 3},
                                             {QColor(0xf9, 0xe2, 0xaf), 1.0f},
                                             {QColor(0xf3, 0x8b, 0xa8), 16.0f / 9}}) {
    QImage image(static_cast<int>(180 * aspect), 180, QImage::Format_RGB32);
    image.fill(colour);
    rows.push_back({image, aspect});
  }
  bridge().entries().set_rows(rows);
  QImage large(1600, 900, QImage::Format_RGB32);
  large.fill(QColor(0xcb, 0xa6, 0xf7));
  bridge().set_selected_entry(large);
  page->settle();
  EXPECT_FALSE(message->isVisible());
  QQuickItem* strip = page->find("screenshotStrip");
  ASSERT_NE(strip, nullptr);
  const auto thumbs = Page::find_all(page->root(), "thumbnail");
  ASSERT_EQ(thumbs.size(), 4);
  EXPECT_DOUBLE_EQ(strip->height(), 92);  // 0.12 x 700 is less
  EXPECT_DOUBLE_EQ(thumbs[0]->height(), 72);
  EXPECT_NEAR(thumbs[0]->width(), 128, 1e-4);
  EXPECT_NEAR(thumbs[1]->width(), 96, 1e-4);
  EXPECT_DOUBLE_EQ(page->pos(thumbs[0]).x(), 96);
  EXPECT_NEAR(page->pos(thumbs[1]).x(), 96 + 128 + 10, 1e-4);
  EXPECT_EQ(Page::find_in(thumbs[0], "thumbnailFrame")
                ->property("border")
                .value<QObject*>()
                ->property("color")
                .value<QColor>(),
            ui::globals::UiGlobals::require().theme().blue());

  struct Arrows {
    int selected;
    double previous, next;
  };
  for (const auto& a : {Arrows{0, 0.35, 1.0}, Arrows{3, 1.0, 0.35}, Arrows{1, 1.0, 1.0}}) {
    bridge().set_selected_index(a.selected);
    QQuickItem* previous = page->find("previousScreenshot");
    QQuickItem* next = page->find("nextScreenshot");
    EXPECT_DOUBLE_EQ(previous->opacity(), a.previous);
    EXPECT_DOUBLE_EQ(next->opacity(), a.next);
    click(*page, page->pos(previous) + QPointF(22, 22));
    click(*page, page->pos(next) + QPointF(22, 22));
  }
  click(*page, QPointF(500, 300));                       // on the picture
  click(*page, page->pos(thumbs[2]) + QPointF(30, 30));  // a thumbnail
  EXPECT_EQ(take_calls(),
            (std::vector<std::string>{"select_next", "select_previous", "select_previous",
                                      "select_next", "select_entry 2"}));
  EXPECT_FALSE(page->find("screenshotsPage")->property("closing").toBool());
  bridge().set_selected_index(0);
  clock.advance_by(700);
  page->grab().save(screenshot_path("screenshots.png"));

  // A click beside the picture: the strip slides away, the overlay clears once.
  QQuickItem* screenshots = page->find("screenshotsPage");
  click(*page, QPointF(50, 100));
  EXPECT_TRUE(screenshots->property("closing").toBool());
  EXPECT_TRUE(take_calls().empty());
  clock.advance_by(320);
  EXPECT_TRUE(screenshots->property("closing").toBool());
  EXPECT_TRUE(take_calls().empty());
  clock.advance_by(20);
  EXPECT_FALSE(screenshots->property("closing").toBool());
  clock.advance_by(400);
  EXPECT_EQ(take_calls(), std::vector<std::string>{"clear_query"});

  // A taller page: the strip and thumbnails grow with it.
  page->root()->setProperty("page_height", 1000);
  page->settle();
  EXPECT_DOUBLE_EQ(page->find("screenshotStrip")->height(), 120);
  EXPECT_DOUBLE_EQ(Page::find_all(page->root(), "thumbnail")[0]->height(), 100);
  // Narrow and short: the picture's area is empty, never negative.
  page->root()->setProperty("page_width", 150);
  page->root()->setProperty("page_height", 140);
  page->settle();
  EXPECT_DOUBLE_EQ(page->find("viewerImageArea")->width(), 0);
  EXPECT_DOUBLE_EQ(page->find("viewerImageArea")->height(), 0);
}

// The pages over the real controller: a temporary Fabric 1.20.1 instance and
// the fake platforms.
class PacksPagesLive : public content_fixture::ContentOverlayFixture {
 protected:
  void SetUp() override {
    ContentOverlayFixture::SetUp();
    // The version strip's list, as the version manifest would give it.
    state().available_versions = {"1.21.1", "1.21",   "1.20.6", "1.20.4",
                                  "1.20.1", "1.19.4", "1.19.2", "1.18.2"};
  }
  void TearDown() override {
    ui::text::install_catalogue(nullptr, QString());
    ContentOverlayFixture::TearDown();
  }
  void click_at(Page& page, QPointF at) {
    QTest::mouseMove(&page.view(), at.toPoint());
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, at.toPoint());
  }
  void shot(Page& page, const char* name) {
    QTest::qWait(450);  // hovers and fades settle
    page.grab().save(screenshot_path(name));
  }
  void write_pack(const std::string& name, const std::string& description, QColor colour) {
    const auto dir = root_ / "inst" / "resourcepacks" / name;
    pelmo_testing::write_file(
        dir / "pack.mcmeta",
        nlohmann::json{
            {"pack", {{"min_format", {34}}, {"max_format", {46}}, {"description", description}}}}
            .dump());
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(colour);
    icon.save(QString::fromStdString((dir / "pack.png").string()));
  }
  static nlohmann::json modrinth_hits(const char* prefix, int count) {
    auto out = content_fixture::hits(prefix, count);
    const std::vector<std::vector<std::string>> tags = {
        {"16x", "faithful"}, {"32x", "vanilla-plus"}, {"adventure", "quests"}};
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i]["categories"] = tags[i % tags.size()];
      out[i]["description"] = "A pack for every day";
    }
    return out;
  }
  bool wait_source(const char* source) {
    return QTest::qWaitFor(
        [&] { return bridge().source() == source && !bridge().results_loading(); },
        content_fixture::kWait);
  }
};

TEST_F(PacksPagesLive, ResourcePacksLocalTrashOnlineAndEmpty) {
  // The modpack browser first: the packs page still asks for resource packs.
  platforms_.set_modrinth_search(modrinth_hits("r", 5), 5);
  game().browse_content_online();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().kind() == "packs"; }, content_fixture::kWait));
  wait_results();

  write_pack("Faithful 32x", "The old look, sharper", QColor(0x89, 0xb4, 0xfa));
  write_pack("Dark UI", "Menus at night", QColor(0x31, 0x32, 0x44));
  write_pack("Fresh Animations", "Mobs that move", QColor(0xa6, 0xe3, 0xa1));
  game().open_content(QStringLiteral("resourcepacks"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().packs_loading(); }, content_fixture::kWait));
  auto page = open_page("resourcepacks");
  auto frames = Page::find_all(page->root(), QStringLiteral("tileFrame"));
  ASSERT_EQ(frames.size(), 3);
  QMap<QString, QQuickItem*> by_title;
  for (QQuickItem* title : Page::find_all(page->root(), QStringLiteral("tileTitle")))
    by_title[title->property("text").toString()] = title;
  ASSERT_TRUE(by_title.contains("Dark UI"));
  QTest::mouseMove(&page->view(), (page->pos(frames[1]) + QPointF(150, 30)).toPoint());
  shot(*page, "resourcepacks-local.png");

  // The trash of the first pack asks first; confirmed, it removes that folder only.
  const double w = bridge().packs_rows().row(0)->width;
  const QString first = bridge().packs_rows().row(0)->title;
  click_at(*page, page->pos(frames[0]) + QPointF(w - 10, 60 - 18));
  auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
  ASSERT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
  EXPECT_EQ(confirm.kind(), "file");
  EXPECT_EQ(confirm.file_name(), first);
  EXPECT_TRUE(fs::exists(root_ / "inst" / "resourcepacks" / first.toStdString()));
  confirm.confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, content_fixture::kWait));
  EXPECT_FALSE(ui::globals::DialogFlags::get().delete_content_open());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().packs_rows().rowCount() == 2; },
                              content_fixture::kWait));
  EXPECT_FALSE(fs::exists(root_ / "inst" / "resourcepacks" / first.toStdString()));
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ / "inst" / "resourcepacks"),
                          fs::directory_iterator()),
            2);

  // Online on Modrinth through the tab: resource packs for the instance's
  // version, no loader row, the version strip and translated categories.
  click_at(*page, page->pos(page->find("source_modrinth")) + QPointF(20, 16));
  ASSERT_TRUE(wait_source("modrinth"));
  page->settle();
  const auto sent = searches(platforms_.mirror, "/modrinth/v2/search");
  EXPECT_EQ(sent.back().query.at("facets"),
            R"([["project_type:resourcepack"],["versions:1.20.1"]])");
  EXPECT_EQ(page->find("searchPlaceholder")->property("text").toString(),
            "Search resource packs...");
  QStringList groups;
  for (const auto& group : ContentSearchBridge::get().filter_groups().rows()) groups << group.id;
  EXPECT_EQ(groups, (QStringList{"version", "category"}));
  EXPECT_NE(page->find("versionBarHolder"), nullptr);
  QStringList chips;
  for (QQuickItem* label : Page::find_all(page->find("filterGroups"), "chipText"))
    chips << label->property("text").toString();
  EXPECT_TRUE(chips.contains("Vanilla Plus")) << chips.join(",").toStdString();
  EXPECT_TRUE(chips.contains("Favorites"));
  QTest::mouseMove(&page->view(), QPoint(5, 630));
  shot(*page, "resourcepacks-online.png");

  // Back to the local list with every pack gone: the hint.
  fs::remove_all(root_ / "inst" / "resourcepacks");
  click_at(*page, page->pos(page->find("source_local")) + QPointF(20, 16));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return bridge().source() == "local" && bridge().packs_rows().rowCount() == 0 &&
               !bridge().packs_loading();
      },
      content_fixture::kWait));
  page->settle();
  ASSERT_NE(page->find("emptyDescription"), nullptr);
  EXPECT_EQ(page->find("emptyDescription")->property("text").toString(),
            "Consider downloading some resource packs from the internet");
  shot(*page, "resourcepacks-empty.png");
}

// The modpack browser end to end: its first request carries the instance's
// loader and version, a card opens its detail, the heart stores the favourite
// as a modpack; the search indicator, nothing found, and CurseForge in Chinese.
TEST_F(PacksPagesLive, ModpackBrowserEndToEnd) {
  platforms_.set_modrinth_search(modrinth_hits("pack", 6), 400);
  // The first search waits for the test, so the page opens while it runs.
  platforms_.mirror.inject("/modrinth/v2/search", {.hold = &held_, .times = 1});
  game().browse_content_online();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return bridge().kind() == "packs" && bridge().results_loading(); },
                      content_fixture::kWait));
  auto page = open_page("packs", 900, 720);
  EXPECT_NE(loaded(*page, "onlineLoading"), nullptr);
  page->grab().save(screenshot_path("modpacks-searching.png"));
  held_.release();
  wait_results();
  page->settle();
  const auto sent = searches(platforms_.mirror, "/modrinth/v2/search");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query.at("facets"),
            R"([["project_type:modpack"],["categories:fabric"],["versions:1.20.1"]])");
  EXPECT_EQ(bridge().browse_kind(), "packs");
  EXPECT_EQ(loaded(*page, "onlineLoading"), nullptr);
  EXPECT_NE(loaded(*page, "onlineList"), nullptr);
  EXPECT_EQ(loaded(*page, "onlineEmpty"), nullptr);
  EXPECT_TRUE(page->find("source_modrinth")->property("selected").toBool());
  EXPECT_TRUE(page->find("modrinthPager")->isVisible());
  QStringList groups;
  for (const auto& group : ContentSearchBridge::get().filter_groups().rows()) groups << group.id;
  EXPECT_EQ(groups, (QStringList{"loader", "version", "category"}));
  QTest::mouseMove(&page->view(), QPoint(5, 715));
  shot(*page, "modpacks.png");

  // A card opens its project's detail; the heart keeps it as a modpack.
  const auto frames = Page::find_all(page->root(), QStringLiteral("tileFrame"));
  ASSERT_EQ(frames.size(), 6);
  const double w = bridge().results_rows().row(0)->width;
  click_at(*page, page->pos(frames[0]) + QPointF(150, 30));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().detail_project_id() == "pack0"; },
                              content_fixture::kWait));
  EXPECT_EQ(bridge().detail_platform(), "modrinth");
  click_at(*page, page->pos(frames[0]) + QPointF(w - 10, 18));
  const auto file = launcher_ / "favorites.json";
  ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(file); }, content_fixture::kWait));
  const auto stored = nlohmann::json::parse(pelmo_testing::read_file(file));
  ASSERT_EQ(stored.size(), 1u) << stored.dump();
  EXPECT_EQ(stored[0].at("content_type"), "packs");
  EXPECT_EQ(stored[0].at("platform"), "modrinth");
  EXPECT_EQ(stored[0].at("project_id"), "pack0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().results_rows().row(0)->favorite; }, 10000));

  // Nothing found: the panel alone.
  platforms_.set_modrinth_search(nlohmann::json::array(), 0);
  ContentSearchBridge::get().set_query(QStringLiteral("nothing like it"));
  click_at(*page, page->pos(page->find("searchButton")) + QPointF(18, 18));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !bridge().results_loading() && bridge().results_rows().rowCount() == 0; },
      content_fixture::kWait));
  page->settle();
  EXPECT_NE(loaded(*page, "onlineEmpty"), nullptr);
  EXPECT_EQ(loaded(*page, "onlineList"), nullptr);
  EXPECT_FALSE(page->find("modrinthPager")->isVisible());
  shot(*page, "modpacks-empty.png");

  // CurseForge in Chinese: the title and the lightweight category of its own.
  nlohmann::json records = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) {
    records.push_back(
        {{"id", 900 + i},
         {"name", "整合包 " + std::to_string(i)},
         {"summary", "一个整合包"},
         {"authors", {{{"name", "someone"}}}},
         {"links", {{"websiteUrl", "https://www.curseforge.example/p" + std::to_string(i)}}}});
  }
  platforms_.set_curseforge_search(records, 4);
  ContentSearchBridge::get().set_query(QString());
  ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QStringLiteral("zh_CN")));
  click_at(*page, page->pos(page->find("source_curseforge")) + QPointF(20, 16));
  ASSERT_TRUE(wait_source("curseforge"));
  page->settle();
  EXPECT_EQ(page->find("pageTitle")->property("text").toString(), "整合包列表");
  QStringList chips;
  for (QQuickItem* label : Page::find_all(page->find("filterGroups"), "chipText"))
    chips << label->property("text").toString();
  EXPECT_TRUE(chips.contains("轻量整合包")) << chips.join(",").toStdString();
  EXPECT_TRUE(page->find("source_curseforge")->property("selected").toBool());
  QTest::mouseMove(&page->view(), QPoint(5, 715));
  shot(*page, "modpacks-curseforge-zh-CN.png");
}

}  // namespace

namespace {

// The tile text called `name` whose words start with `start`.
QQuickItem* tile_text(Page& page, const char* name, const QString& start) {
  for (QQuickItem* item : Page::find_all(page.root(), QString::fromLatin1(name))) {
    if (item->property("tooltip_text").toString().startsWith(start)) return item;
  }
  return nullptr;
}

}  // namespace

// A mod's title and description and a pack's description cut short on their
// tile show whole in the tooltip while the pointer rests on them (the tile
// stays hovered under it); the pack's formatting codes are drawn as the
// colours and styles they name, never as text.
TEST_F(PacksPagesLive, CutTextsShowWholeAndFormattingCodesAreDrawn) {
  const std::string long_name = "Other Fabric (disabled because it clashes with the shaders)";
  const std::string long_line =
      "Adds lanterns, lamps and candles that light the night in every biome of the world";
  pelmo_testing::write_file(root_ / "inst" / "mods" / "other.jar.disabled",
                            pelmo_testing::JarWriter()
                                .add("fabric.mod.json", nlohmann::json{{"schemaVersion", 1},
                                                                       {"id", "other"},
                                                                       {"version", "1"},
                                                                       {"name", long_name},
                                                                       {"description", long_line}}
                                                            .dump())
                                .bytes());
  write_pack("Fresh", "\u00a7aFresh\u00a7r looks for \u00a7lall\u00a7r <b>blocks</b>",
             QColor(0xa6, 0xe3, 0xa1));
  // Coloured, and too long for its line.
  const std::string coded_line =
      "\u00a76Warm\u00a7r torches, \u00a7bcold\u00a7r lanterns and \u00a7lbright\u00a7r "
      "candles for every room of every house in every village of the world";
  pelmo_testing::write_file(root_ / "inst" / "mods" / "glow.jar",
                            pelmo_testing::JarWriter()
                                .add("fabric.mod.json", nlohmann::json{{"schemaVersion", 1},
                                                                       {"id", "glow"},
                                                                       {"version", "1"},
                                                                       {"name", "Glow"},
                                                                       {"description", coded_line}}
                                                            .dump())
                                .bytes());
  auto& anchor = ui::globals::PopupAnchor::get();
  // The pointer leaves what it was on and, once an open tooltip has gone,
  // rests on `text`.
  const auto rest_on = [&](Page& page, QQuickItem* text) {
    QTest::mouseMove(&page.view(), QPoint(0, 0));
    ASSERT_TRUE(page.settle_until([&] { return !anchor.visible(); }));
    const QPointF at = text->mapToScene(QPointF(text->width() / 2, text->height() / 2));
    QTest::mouseMove(&page.view(), at.toPoint());
    page.settle();
  };

  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, content_fixture::kWait));
  {
    auto page = open_page("mods");
    const QString title = QString::fromStdString("[Disabled] " + long_name);
    QQuickItem* shown = tile_text(*page, "tileTitle", "[Disabled] Other");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->property("truncated").toBool());
    rest_on(*page, shown);
    EXPECT_EQ(anchor.text(), title);
    EXPECT_TRUE(anchor.hovered());
    QQuickItem* tile = shown;
    // The texts are drawn in the list's front layer; the tile still owns them.
    while (tile != nullptr && !tile->property("panel_hovered").isValid())
      tile = qobject_cast<QQuickItem*>(tile->parent());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->property("hovered").toBool());  // the tile keeps its hover
    shot(*page, "mods-title-tooltip.png");

    QQuickItem* line = tile_text(*page, "tileDescription", "Adds lanterns");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->property("truncated").toBool());
    rest_on(*page, line);
    EXPECT_EQ(anchor.text(), QString::fromStdString(long_line));
    EXPECT_TRUE(anchor.hovered());

    // A coded description cut short shows whole, without its codes, in the tooltip.
    QQuickItem* coded = tile_text(*page, "tileDescription", "Warm torches");
    ASSERT_NE(coded, nullptr);
    EXPECT_TRUE(coded->property("truncated").toBool());
    rest_on(*page, coded);
    EXPECT_EQ(anchor.text(),
              "Warm torches, cold lanterns and bright candles for every room of "
              "every house in every village of the world");
    EXPECT_TRUE(anchor.hovered());
    tile = coded;
    // The texts are drawn in the list's front layer; the tile still owns them.
    while (tile != nullptr && !tile->property("panel_hovered").isValid())
      tile = qobject_cast<QQuickItem*>(tile->parent());
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->property("hovered").toBool());  // the tile keeps its hover
    shot(*page, "mods-coded-tooltip.png");
  }

  game().open_content(QStringLiteral("resourcepacks"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().packs_loading(); }, content_fixture::kWait));
  auto page = open_page("resourcepacks");
  QQuickItem* description = tile_text(*page, "tileDescription", "Fresh looks");
  ASSERT_NE(description, nullptr);
  // Drawn: the codes are gone from what is laid out, the markup typed into
  // the description stays text.
  QQuickItem* drawn = description->childItems().first();
  constexpr int kStyledText = 4;  // Text.StyledText
  EXPECT_EQ(drawn->property("textFormat").toInt(), kStyledText);
  const QString markup = drawn->property("text").toString();
  EXPECT_FALSE(markup.contains(QChar(0x00A7)));
  EXPECT_TRUE(markup.contains("<b>all</b>"));
  EXPECT_TRUE(markup.contains("&lt;b&gt;blocks&lt;/b&gt;"));
  EXPECT_EQ(description->property("tooltip_text").toString(), "Fresh looks for all <b>blocks</b>");
  shot(*page, "resourcepacks-formatting-codes.png");
}
