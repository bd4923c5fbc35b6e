// The mods and saves pages over the UI globals with spy handlers: which of
// loading card, list and empty message shows, the tiles' clicks and where they
// go, the search pane, the filter rows and version strip, the pagers, the empty
// message's fades, and screenshots of each state for review.

#include "content_fixture.hpp"
#include "content_pages_fixture.hpp"

#include "accessible_tree.hpp"
#include "ui/widgets/window_access.hpp"

#include <QSignalSpy>

namespace {

using namespace content_pages;

std::vector<ContentTileRow> three_mods() {
  auto sodium = mod("/mods/sodium.jar", "Sodium",
                    {chip("loader-fabric", "Fabric"), chip("version", "0.5.3", "v")});
  auto old = mod("/mods/old.jar.disabled", "Old Mod", {chip("loader-forge", "Forge")});
  old.disabled = true;
  auto lithium = mod("/mods/lithium.jar", "Lithium", {chip("loader-quilt", "Quilt")});
  lithium.icon_loading = true;
  lithium.icon = QImage();
  lithium.description.clear();
  return {sodium, old, lithium};
}

TEST_F(ContentPages, ModsLocalListLoadingAndEmpty) {
  publish_mods(three_mods());
  auto page = open("mods");
  EXPECT_EQ(resized.front(), std::pair(900.0, 640.0));  // reported at creation
  ASSERT_NE(loaded(*page, "localList"), nullptr);
  EXPECT_EQ(loaded(*page, "localLoading"), nullptr);
  EXPECT_EQ(loaded(*page, "localEmpty"), nullptr);
  EXPECT_EQ(loaded(*page, "searchPane"), nullptr);

  const auto titles = Page::find_all(page->root(), QStringLiteral("tileTitle"));
  ASSERT_EQ(titles.size(), 3);
  EXPECT_EQ(titles[1]->property("text").toString(), "[Disabled] Old Mod");
  const auto strikes = Page::find_all(page->root(), QStringLiteral("strikeThrough"));
  EXPECT_FALSE(strikes[0]->isVisible());
  EXPECT_TRUE(strikes[1]->isVisible());
  EXPECT_LE(strikes[1]->width(), titles[1]->property("implicitWidth").toDouble());
  const auto loading = Page::find_all(page->root(), QStringLiteral("loadingLayer"));
  EXPECT_TRUE(loading[2]->isVisible());
  EXPECT_FALSE(loading[0]->isVisible());
  // A chip is the label plus its padding and gaps: a version badge 12 + 4 wider.
  const auto labels = Page::find_all(page->root(), QStringLiteral("chipLabel"));
  QQuickItem* version = labels[1];
  EXPECT_EQ(version->property("text").toString(), "v0.5.3");
  const double text_width = version->property("contentWidth").toDouble();
  EXPECT_DOUBLE_EQ(version->property("box_width").toDouble(), text_width + 12);
  EXPECT_DOUBLE_EQ(version->property("right_margin").toDouble(), 4);
  EXPECT_DOUBLE_EQ(version->property("chip_width").toDouble(), text_width + 16);
  EXPECT_DOUBLE_EQ(version->width(), text_width + 16);
  page->grab().save(screenshot_path("mods-local.png"));

  // The window grows: the page reports its new size.
  page->root()->setProperty("page_height", 700);
  page->settle();
  EXPECT_EQ(resized.back(), std::pair(900.0, 700.0));

  // A load starts from an empty list: the loading card shows until its first rows.
  bridge().mods_rows().set_rows({});
  bridge().set_mods_loading(true);
  page->settle();
  EXPECT_NE(loaded(*page, "localLoading"), nullptr);
  EXPECT_EQ(loaded(*page, "localList"), nullptr);
  EXPECT_EQ(loaded(*page, "localEmpty"), nullptr);
  page->grab().save(screenshot_path("mods-loading.png"));

  bridge().set_mods_loading(false);
  page->settle();
  QObject* empty = loaded(*page, "localEmpty");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(loaded(*page, "localLoading"), nullptr);
  EXPECT_EQ(empty->property("state_name").toString(), "shown");  // made shown, no entrance
  EXPECT_DOUBLE_EQ(page->find("emptyCard")->opacity(), 1.0);
  EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(empty)->height(), 700 - 52);
  EXPECT_EQ(page->find("emptyDescription")->property("text").toString(),
            "Consider downloading some mods from the internet");
  page->grab().save(screenshot_path("mods-empty.png"));
  // A grid height below 52 gives an empty area, never a negative one.
  bridge().set_grid_height(30);
  EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(empty)->height(), 0);
}

TEST_F(ContentPages, TileClicksReachTheirCallbacks) {
  publish_mods(three_mods());
  auto page = open("mods");
  const QPointF first = tile(*page, 0);
  const double w = bridge().mods_rows().row(0)->width;
  struct Case {
    double x, y;
    const char* expected;  // "" for none
  };
  for (const auto& c : {Case{100, 30, "open_detail /mods/sodium.jar"},
                        Case{w - 10, 12, "reveal_file /mods/sodium.jar"},
                        Case{w - 10, 26, "reveal_file /mods/sodium.jar"}, Case{w - 10, 27, ""},
                        Case{w - 10, 75 - 20, "delete_requested Sodium | /mods/sodium.jar"},
                        Case{10, 10, "open_detail /mods/sodium.jar"}}) {
    click(*page, first + QPointF(c.x, c.y));
    const auto got = take_calls();
    if (c.expected[0] == '\0') {
      EXPECT_TRUE(got.empty()) << c.x << "," << c.y << ": " << (got.empty() ? "" : got[0]);
    } else {
      EXPECT_EQ(got, std::vector<std::string>{c.expected}) << c.x << "," << c.y;
    }
  }
  // The tile raises the callback named for the zone, with its entry's texts.
  QQuickItem* row =
      Page::find_all(page->root(), QStringLiteral("tileFrame")).value(0)->parentItem();
  QSignalSpy removed(row, SIGNAL(remove_clicked(QString, QString)));
  QSignalSpy opened(row, SIGNAL(card_clicked(QString)));
  ASSERT_TRUE(removed.isValid() && opened.isValid());
  click(*page, first + QPointF(w - 10, 75 - 20));
  click(*page, first + QPointF(100, 30));
  take_calls();
  ASSERT_EQ(removed.size(), 1);
  EXPECT_EQ(removed[0], (QVariantList{"/mods/sodium.jar", "Sodium"}));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0][0].toString(), "/mods/sodium.jar");
  // The empty part of the page only bumps the interaction counter.
  click(*page, QPointF(450, 600));
  EXPECT_TRUE(take_calls().empty());
  // The current source's button is inert; another one selects its source.
  click(*page, page->pos(page->find("source_local")) + QPointF(20, 16));
  click(*page, page->pos(page->find("source_curseforge")) + QPointF(20, 16));
  EXPECT_EQ(take_calls(), std::vector<std::string>{"select_source curseforge"});
}

// The items under `from` that a reader meets by the name `name`.
int reader_items(QQuickItem* from, const QString& name) {
  int found = 0;
  for (QQuickItem* child : from->childItems()) {
    const QObject* attached = ui::widgets::accessible_attached(child);
    if (attached != nullptr && attached->property("name").toString() == name) ++found;
    found += reader_items(child, name);
  }
  return found;
}

QQuickItem* reader_item(QQuickItem* from, const QString& name) {
  for (QQuickItem* child : from->childItems()) {
    const QObject* attached = ui::widgets::accessible_attached(child);
    if (attached != nullptr && attached->property("name").toString() == name) return child;
    if (QQuickItem* found = reader_item(child, name)) return found;
  }
  return nullptr;
}

// A mod's two actions are nodes of its tile for a reader, named by the mod
// they act on and pressed as the pointer clicks them. They are made only while
// a reader listens, also when it starts after the tiles were made, and go
// when it stops.
TEST_F(ContentPages, ATilesActionsAreMadeWhileAReaderListens) {
  QAccessible::setActive(false);
  publish_mods(three_mods());
  auto page = open("mods");
  EXPECT_EQ(reader_items(page->root(), "Show Sodium in folder"), 0);
  EXPECT_EQ(reader_items(page->root(), "Remove Sodium"), 0);

  QAccessibleInterface* window = accessible_tree::root(page->root()->window());
  QStringList removes;
  for (const auto& n : accessible_tree::with_role(window, QAccessible::Button)) {
    if (n.name.startsWith("Remove")) removes << n.name;
  }
  // One per mod, each telling which: a disabled one by its own name.
  EXPECT_EQ(removes, QStringList({"Remove Sodium", "Remove Old Mod", "Remove Lithium"}));
  QAccessibleInterface* tile = accessible_tree::find(window, QAccessible::ListItem, "Sodium");
  ASSERT_NE(tile, nullptr);
  // The tile's texts first (drawn over all tiles, read with their own), then its actions.
  const int count = tile->childCount();
  ASSERT_GT(count, 2);
  EXPECT_EQ(tile->child(0)->text(QAccessible::Name), "Sodium");
  QAccessibleInterface* folder = tile->child(count - 2);
  QAccessibleInterface* remove = tile->child(count - 1);
  const double w = bridge().mods_rows().row(0)->width;
  const QPoint corner = tile->rect().topLeft();
  EXPECT_EQ(folder->text(QAccessible::Name), "Show Sodium in folder");
  EXPECT_EQ(folder->rect(), QRect(corner + QPoint(int(w) - 18, 12), QSize(14, 14)));
  EXPECT_EQ(remove->text(QAccessible::Name), "Remove Sodium");
  EXPECT_EQ(remove->rect(), QRect(corner + QPoint(int(w) - 18, 75 - 26), QSize(14, 14)));
  ASSERT_TRUE(accessible_tree::press(remove));
  EXPECT_EQ(take_calls(), std::vector<std::string>{"delete_requested Sodium | /mods/sodium.jar"});

  // An action that takes the keys shows its tile's icons, as the pointer
  // does, so that the ring lies round a drawn icon; they go with the keys.
  QQuickItem* folder_item = reader_item(page->root(), "Show Sodium in folder");
  ASSERT_NE(folder_item, nullptr);
  // The tile is the nearest item round the action that knows where its keys are.
  QQuickItem* sodium = folder_item->parentItem();
  while (sodium != nullptr && !sodium->property("keys_on").isValid()) sodium = sodium->parentItem();
  ASSERT_NE(sodium, nullptr);
  folder_item->forceActiveFocus();
  EXPECT_EQ(sodium->property("keys_on").toString(), "folder");
  QQuickItem* strip = Page::find_all(sodium, QStringLiteral("actionStrip")).value(0);
  ASSERT_NE(strip, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return strip->property("shown").toBool(); }));
  page->root()->forceActiveFocus();
  EXPECT_EQ(sodium->property("keys_on").toString(), "");
  EXPECT_FALSE(strip->property("shown").toBool());

  QAccessible::setActive(false);
  EXPECT_EQ(reader_items(page->root(), "Show Sodium in folder"), 0);
}

TEST_F(ContentPages, SavesListForwardingExpansionAndEmptyFades) {
  publish_saves(
      {world("alpha", "Alpha",
             {chip("game-mode-survival", ""), chip("command-enabled", ""), last_played()}),
       world("beta", "Beta", {chip("game-mode-creative", "ignored"), last_played()}),
       world("gamma", "Gamma", {chip("game-mode-adventure", ""), last_played()})});
  bridge().set_kind(QStringLiteral("saves"));
  auto page = open("saves");
  EXPECT_FALSE(page->find("savesEmpty")->isVisible());
  const QPointF first = tile(*page, 0);
  const double w = bridge().saves_rows().row(0)->width;
  for (const auto& [at, expected] : std::vector<std::pair<QPointF, std::string>>{
           {{150, 30}, "set_active_save alpha"},
           {{25, 30}, "set_active_save "},  // the play icon clears the open world
           {{w - 10, 20}, "reveal_file alpha"},
           {{w - 10, 45}, "delete_requested Alpha | alpha"},
       }) {
    click(*page, first + at);
    EXPECT_EQ(take_calls(), std::vector<std::string>{expected}) << expected;
  }
  click(*page, QPointF(450, 600));  // the background closes the open world
  EXPECT_EQ(take_calls(), std::vector<std::string>{"set_active_save "});

  ui::globals::GameViewBridge::get().set_has_current_instance(true);
  auto rows = bridge().saves_rows().rows();
  rows[0].expanded = true;
  bridge().saves_rows().set_rows(rows);
  clock.advance_by(300);
  const auto panels = Page::find_all(page->root(), QStringLiteral("mapPanel"));
  EXPECT_DOUBLE_EQ(panels[0]->height(), 64 + 160);
  EXPECT_DOUBLE_EQ(panels[0]->y(), 0);
  page->grab().save(screenshot_path("saves-expanded-down.png"));
  rows[0].expanded = false;
  rows[2].expanded = true;
  rows[2].expand_up = true;
  rows[2].y += 160;  // room above it to grow into
  bridge().saves_rows().set_rows(rows);
  clock.advance_by(300);
  EXPECT_FALSE(panels[0]->isVisible());
  EXPECT_DOUBLE_EQ(panels[2]->y(), -160);
  page->grab().save(screenshot_path("saves-expanded-up.png"));
  ui::globals::GameViewBridge::get().set_has_current_instance(false);

  // The last world goes: the message scales and fades in.
  QQuickItem* empty = page->find("savesEmpty");
  bridge().saves_rows().set_rows({});
  EXPECT_EQ(empty->property("state_name").toString(), "starting");
  clock.advance_by(20);
  EXPECT_EQ(empty->property("state_name").toString(), "shown");
  clock.advance_by(400);
  EXPECT_DOUBLE_EQ(page->find("emptyCard")->opacity(), 1.0);
  page->grab().save(screenshot_path("saves-empty.png"));
  // Without a description the card is 64 + 12 + 16 high.
  empty->setProperty("description", QString());
  page->settle();
  EXPECT_DOUBLE_EQ(empty->property("card_height").toDouble(), 92);
  // A world comes: it fades out and is gone after 260 ms.
  bridge().saves_rows().set_rows(rows);
  EXPECT_EQ(empty->property("state_name").toString(), "leaving");
  clock.advance_by(270);
  EXPECT_EQ(empty->property("state_name").toString(), "closed");
  EXPECT_FALSE(empty->isVisible());
}

TEST_F(ContentPages, OnlineSearchPaneFiltersPagerAndEmpty) {
  bridge().set_source(QStringLiteral("modrinth"));
  bridge().set_results_loading(true);
  auto page = open("mods");
  EXPECT_EQ(loaded(*page, "localList"), nullptr);
  QObject* pane = loaded(*page, "searchPane");
  ASSERT_NE(pane, nullptr);
  EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(pane)->height(), 116);  // no groups yet
  EXPECT_NE(loaded(*page, "onlineLoading"), nullptr);
  EXPECT_EQ(loaded(*page, "onlineEmpty"), nullptr);
  EXPECT_EQ(page->find("searchPlaceholder")->property("text").toString(), "Search mods...");

  // The query: typing writes it, Enter and the button search, a reset shows.
  click(*page, page->pos(page->find("searchField")) + QPointF(100, 18));
  type(*page, "sod");
  EXPECT_EQ(ContentSearchBridge::get().query(), "sod");
  EXPECT_FALSE(page->find("searchPlaceholder")->isVisible());
  QTest::keyClick(&page->view(), Qt::Key_Return);
  click(*page, page->pos(page->find("searchButton")) + QPointF(18, 18));
  EXPECT_EQ(take_calls(), (std::vector<std::string>{"search", "search"}));
  ContentSearchBridge::get().set_query(QStringLiteral("lithium"));
  EXPECT_EQ(page->find("searchInput")->property("text").toString(), "lithium");
  type(*page, "s");
  EXPECT_EQ(ContentSearchBridge::get().query(), "lithiums");
  ContentSearchBridge::get().set_query(QString());
  EXPECT_EQ(page->find("searchInput")->property("text").toString(), "");

  auto& s = ContentSearchBridge::get();
  s.version_rows().set_rows(versions());
  s.set_version_group_index(1);
  s.set_page_count(2);
  s.filter_groups().set_rows(filter_groups());
  page->settle();
  // The strip itself, not its failure notice.
  ASSERT_NE(page->find("previousVersions"), nullptr);
  EXPECT_GT(qobject_cast<QQuickItem*>(pane)->height(), 116);
  EXPECT_GT(widths["favorites"], 0);
  EXPECT_GT(widths["1.20.1"], 0);
  // The version strip: at page 0 only the next arrow acts; it rests at -offset.
  click(*page, page->pos(page->find("previousVersions")) + QPointF(13, 13));
  click(*page, page->pos(page->find("nextVersions")) + QPointF(13, 13));
  EXPECT_EQ(take_calls(), std::vector<std::string>{"next_page"});
  s.set_page(1);
  s.set_version_offset(160);
  clock.advance_by(300);
  EXPECT_DOUBLE_EQ(page->find("versionRow")->x(), -160);
  click(*page, page->pos(page->find("nextVersions")) + QPointF(13, 13));
  EXPECT_TRUE(take_calls().empty());  // the last page
  s.set_page(0);
  s.set_page_count(0);  // no versions: page 0 is the last page too
  click(*page, page->pos(page->find("nextVersions")) + QPointF(13, 13));
  EXPECT_TRUE(take_calls().empty());
  EXPECT_DOUBLE_EQ(page->find("nextVersions")->opacity(), 0.4);
  s.set_page(0);
  s.set_version_offset(0);

  // The results and the Modrinth pager on page 8 of 20.
  auto first = mod("P1", "Fabric API", {chip("plain", "Lightweight library")});
  first.favorite = true;
  first.link = QStringLiteral("https://modrinth.example/mod/fabric-api");
  publish_results({first, mod("P2", "Iris", {chip("plain", "Shaders")}),
                   mod("P3", "Sodium Extra", {}), mod("P4", "Mod Menu", {})});
  set_pages(8, 20);
  bridge().set_results_loading(false);
  page->settle();
  EXPECT_NE(loaded(*page, "onlineList"), nullptr);
  EXPECT_EQ(loaded(*page, "onlineLoading"), nullptr);
  EXPECT_TRUE(page->find("modrinthPager")->isVisible());
  EXPECT_FALSE(page->find("curseforgePager")->isVisible());
  QStringList numbers;
  for (QQuickItem* label : Page::find_all(page->find("modrinthPager"), "pageLabel"))
    numbers << label->property("text").toString();
  EXPECT_EQ(numbers.size(), 13);  // 1, 3 to 13, 20
  // Scroll to the pager and use it.
  auto& scroller = *page->find("modsPage")->property("scroller").value<QObject*>();
  QMetaObject::invokeMethod(&scroller, "jump_to", Q_ARG(double, 1e9));
  page->settle();
  click(*page, page->pos(page->find("nextPage")) + QPointF(15, 15));
  click(*page, page->pos(page->find("previousPage")) + QPointF(15, 15));
  for (QQuickItem* button : Page::find_all(page->find("modrinthPager"), "pageButton")) {
    const QString label = button->findChild<QQuickItem*>("pageLabel")->property("text").toString();
    if (label == "3" || label == "8") click(*page, page->pos(button) + QPointF(15, 15));
  }
  EXPECT_EQ(take_calls(),
            (std::vector<std::string>{"go_to_page 9", "go_to_page 7", "go_to_page 3"}));
  QMetaObject::invokeMethod(&scroller, "jump_to", Q_ARG(double, 0));
  page->settle();

  // The heart and the link of a result.
  const QPointF row = tile(*page, 0);
  const double w = bridge().results_rows().row(0)->width;
  click(*page, row + QPointF(w - 10, 20));
  click(*page, row + QPointF(w - 10, 55));
  click(*page, row + QPointF(120, 30));
  EXPECT_EQ(take_calls(),
            (std::vector<std::string>{"toggle_favorite P1",
                                      "open_url https://modrinth.example/mod/fabric-api",
                                      "open_detail P1"}));
  QTest::mouseMove(&page->view(), (row + QPointF(120, 30)).toPoint());
  clock.advance_by(300);
  EXPECT_EQ(Page::find_all(page->root(), "actionIcon")[0]->property("name").toString(), "heart");
  page->grab().save(screenshot_path("mods-online.png"));

  // German: the labels change and every chip reports its new width.
  const double favorites_width = widths["favorites"];
  ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QStringLiteral("de_DE")));
  page->settle();
  EXPECT_EQ(page->find("searchPlaceholder")->property("text").toString(), "Mods suchen...");
  EXPECT_NE(widths["favorites"], favorites_width);
  clock.advance_by(300);
  page->grab().save(screenshot_path("mods-online-de.png"));
  ui::text::install_catalogue(page->engine(), QString());

  // Nothing found: the online message, 40 above and below its card.
  bridge().results_rows().set_rows({});
  set_pages(1, 1);
  page->settle();
  QObject* empty = loaded(*page, "onlineEmpty");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(page->find("modrinthPager")->isVisible());
  EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(empty)->height(),
                   empty->property("card_height").toDouble() + 80);
  EXPECT_EQ(page->find("emptyDescription")->property("text").toString(),
            "Try adjusting keywords or filters and search again");
  page->grab().save(screenshot_path("mods-online-empty.png"));
}

// A group row is never shorter than its chips need at the width they get,
// even when the search computed a single line for it.
TEST_F(ContentPages, FilterRowsGrowWithTheirChips) {
  bridge().set_source(QStringLiteral("curseforge"));
  auto groups = filter_groups();
  groups.erase(groups.begin(), groups.begin() + 2);  // the category group alone
  ContentSearchBridge::get().filter_groups().set_rows(groups);
  auto page =
      std::make_unique<Page>(QStringLiteral("ContentPagesPage.qml"),
                             QVariantMap{{"which", QStringLiteral("mods")}, {"page_width", 420}});
  ASSERT_TRUE(page->show());
  page->settle();
  QQuickItem* row = page->find("filterGroups")->childItems().value(0);
  ASSERT_NE(row, nullptr);
  EXPECT_GE(row->height(), 20 * 3 + 6 * 2);  // eight chips in 420 - 48 - 62 px
  QObject* pane = loaded(*page, "searchPane");
  EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(pane)->height(), 116 + row->height());
}

TEST_F(ContentPages, SavesInChinese) {
  publish_saves(
      {world("alpha", "Alpha",
             {chip("game-mode-survival", ""), chip("command-enabled", ""), last_played()}),
       world("beta", "Beta", {chip("game-mode-spectator", ""), last_played()})});
  bridge().set_kind(QStringLiteral("saves"));
  auto page = open("saves");
  ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QStringLiteral("zh_CN")));
  page->settle();
  EXPECT_EQ(page->find("pageTitle")->property("text").toString(), "存档列表");
  QStringList labels;
  for (QQuickItem* label : Page::find_all(page->root(), "chipLabel"))
    labels << label->property("text").toString();
  EXPECT_EQ(labels.value(0), "生存");
  EXPECT_EQ(labels.value(1), "作弊");
  EXPECT_TRUE(labels.value(2).startsWith("上次游玩: ")) << labels.value(2).toStdString();
  page->grab().save(screenshot_path("saves-zh-CN.png"));
}

// A world's chips need more than its tile gives them in German, Russian and
// Polish at both window sizes: the last-played chip is cut off with "…"
// inside the card, and the pointer on it shows the whole chip in the tooltip.
TEST_F(ContentPages, ALastPlayedChipThatDoesNotFitIsCutAndShownWhole) {
  auto& anchor = ui::globals::PopupAnchor::get();
  ChipRow played;
  played.kind = QStringLiteral("last-played");
  played.date_kind = QStringLiteral("hours-ago");
  played.date_count = 1;
  // The saves page as wide as the window gives it at 840 and 1280 px.
  for (const int width : {840 - 150, 1280 - 150}) {
    for (const char* language : {"de_DE", "ru_RU", "pl_PL"}) {
      SCOPED_TRACE(testing::Message() << language << " " << width);
      publish(bridge().saves_rows(),
              {world("alpha", "Alpha",
                     {chip("game-mode-survival", ""), chip("command-enabled", ""),
                      QVariant::fromValue(played)})},
              width, 64, &ContentOverlayBridge::set_saves_height);
      bridge().set_kind(QStringLiteral("saves"));
      auto page = open_page("saves", width, 500);
      ASSERT_TRUE(ui::text::install_catalogue(page->engine(), QString::fromLatin1(language)));
      page->settle();
      QQuickItem* texts = page->find("tileTexts");
      const auto chips = Page::find_all(texts, QStringLiteral("chipLabel"));
      ASSERT_EQ(chips.size(), 3);
      QQuickItem* last = chips.back();
      const double card_right = page->pos(texts).x() + texts->width() - 12;
      EXPECT_LE(page->pos(last).x() + last->width(), card_right + 0.5);
      EXPECT_LE(last->property("contentWidth").toDouble(), last->width());
      const bool cut = last->property("truncated").toBool();
      // In the smallest window none of the three fits.
      if (width == 840 - 150) {
        EXPECT_TRUE(cut);
      }
      if (!cut) continue;
      QTest::mouseMove(&page->view(), QPoint(0, 0));
      ASSERT_TRUE(page->settle_until([&] { return !anchor.visible(); }));
      QTest::mouseMove(&page->view(), (page->pos(last) + QPointF(last->width() / 2, 8)).toPoint());
      page->settle();
      EXPECT_EQ(anchor.text(), last->property("text").toString());
      EXPECT_TRUE(anchor.hovered());
      if (width == 840 - 150)
        page->grab().save(screenshot_path(
            QStringLiteral("saves-chip-cut-%1.png").arg(language).toLatin1().constData()));
      QTest::mouseMove(&page->view(), QPoint(0, 0));
      ASSERT_TRUE(page->settle_until([&] { return !anchor.visible(); }));
    }
  }
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
}

// The pages over the real controller: a temporary instance with worlds, and
// the fake Modrinth with 400 results.
class ContentPagesLive : public content_fixture::ContentOverlayFixture {};

TEST_F(ContentPagesLive, SavesAndOnlinePagesFollowTheController) {
  const auto saves = root_ / "inst" / "saves";
  pelmo_testing::write_file(saves / "alpha" / "level.dat",
                            content_fixture::world_level("Alpha", 1, 1, {10, 64, -20}));
  pelmo_testing::write_file(saves / "beta" / "level.dat",
                            content_fixture::world_level("Beta", 0, 0, {0, 64, 0}));
  pelmo_testing::write_file(saves / "gamma" / "level.dat",
                            content_fixture::world_level("Gamma", 2, 1, {0, 64, 0}));
  game().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_loading(); }, content_fixture::kWait));
  {
    Page page(QStringLiteral("ContentPagesPage.qml"), {{"which", QStringLiteral("saves")}});
    ASSERT_EQ(page.errors().toStdString(), "");
    ASSERT_TRUE(page.show());
    page.settle();
    const auto frames = Page::find_all(page.root(), QStringLiteral("tileFrame"));
    ASSERT_EQ(frames.size(), 3);
    QStringList chips;
    // A tile's texts lie in the list's front layer, in the order of the tiles.
    const auto fronts = Page::find_all(page.root(), QStringLiteral("tileTexts"));
    ASSERT_EQ(fronts.size(), 3);
    for (QQuickItem* label : Page::find_all(fronts[0], "chipLabel"))
      chips << label->property("text").toString();
    EXPECT_EQ(chips.value(0), "Creative");
    EXPECT_EQ(chips.value(1), "Cheats");
    EXPECT_TRUE(chips.value(2).startsWith("Last played: ")) << chips.value(2).toStdString();
    // A click on the card opens the world's map panel, the background closes it.
    const QPoint card = (page.pos(frames[0]) + QPointF(150, 30)).toPoint();
    QTest::mouseMove(&page.view(), card);
    QTest::qWait(300);
    page.grab().save(screenshot_path("saves.png"));
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, card);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().saves_rows().row(0)->expanded; }, 10000));
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, QPoint(450, 620));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_rows().row(0)->expanded; }, 10000));
  }

  platforms_.set_modrinth_search(content_fixture::hits("m", 20), 400);
  game().open_content(QStringLiteral("mods"));
  go_online("modrinth");
  ContentSearchBridge::get().go_to_page(8);
  wait_results();
  Page page(QStringLiteral("ContentPagesPage.qml"), {{"which", QStringLiteral("mods")}});
  ASSERT_TRUE(page.show());
  page.settle();
  EXPECT_TRUE(page.find("modrinthPager")->isVisible());
  // The page's 20 results, of which only those near the view have a tile.
  EXPECT_EQ(bridge().results_rows().rowCount(), 20);
  const auto tiles = Page::find_all(page.root(), "tileFrame").size();
  EXPECT_GT(tiles, 0);
  EXPECT_LT(tiles, 20);
  auto& scroller = *page.find("modsPage")->property("scroller").value<QObject*>();
  QMetaObject::invokeMethod(&scroller, "jump_to", Q_ARG(double, 1e9));
  page.settle();
  for (QQuickItem* button : Page::find_all(page.find("modrinthPager"), "pageButton")) {
    const QString label = button->findChild<QQuickItem*>("pageLabel")->property("text").toString();
    EXPECT_EQ(button->property("selected").toBool(), label == "8") << label.toStdString();
    if (label == "9") {
      const QPoint at = (page.pos(button) + QPointF(15, 15)).toPoint();
      QTest::mouseClick(&page.view(), Qt::LeftButton, {}, at);
    }
  }
  wait_results();
  EXPECT_EQ(ContentSearchBridge::get().result_page(), 9);
}

}  // namespace
