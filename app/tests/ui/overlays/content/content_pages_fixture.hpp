/*
 * Builds made-up tile rows, filter groups and pager entries, writes them into the global bridges
 * the QML pages read, and records what the pages call back. The bridges are shared between tests,
 * so the fixture puts them into a known state before each test and detaches its handlers
 * afterwards. A test normally publishes rows, opens a page, clicks or types on it, then compares
 * the strings taken from the call log. Row layout happens at publishing time for a fixed width, so
 * that width has to agree with the width of the page opened.
 */
#pragma once
// The content pages over the UI globals with spy handlers: the fixture that
// opens one page of the gallery, records every callback it raises, and the
// rows, filter groups and pager entries the tests publish.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/globals/shared_state.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/search_rules.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "widget_gallery.hpp"

namespace content_pages {

using ui::globals::ContentOverlayBridge;
using ui::globals::ContentSearchBridge;
using ui::models::ChipRow;
using ui::models::ContentTileRow;
using ui::models::FilterGroup;
using ui::models::FilterValue;
using ui::models::PageButton;
using widget_gallery::Page;
using widget_gallery::screenshot_path;
namespace grid = ui::overlays::content::grid;
namespace search = ui::overlays::content::search;

// Kind, text and hint together decide the label: "version" with text "0.5.3" and hint "v" is drawn
// as "v0.5.3". Kinds such as "game-mode-survival" take their label from the catalogue, so callers
// pass an empty text for them.
inline QVariant chip(const char* kind, const char* text, const char* hint = "") {
  ChipRow row;
  row.kind = kind;
  row.text = text;
  row.hint = hint;
  return QVariant::fromValue(row);
}

// Leaves the text unset, because the page words this chip from the date kind in the current
// language.
inline QVariant last_played() {
  ChipRow row;
  row.kind = QStringLiteral("last-played");
  row.date_kind = QStringLiteral("yesterday");
  return QVariant::fromValue(row);
}

// The darker diagonal keeps the icon from being one flat colour, so its scaling and orientation
// can be seen in a screenshot.
inline QImage picture(QColor colour) {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(colour);
  for (int i = 0; i < 64; ++i) image.setPixelColor(i, i, colour.darker(160));
  return image;
}

// The key doubles as the argument of the recorded callbacks, so a click on the card of
// "/mods/sodium.jar" is logged as "open_detail /mods/sodium.jar". Chips are drawn in the order
// given, which tests rely on when they index labels.
inline ContentTileRow mod(const char* key, const char* title, QVariantList chips) {
  ContentTileRow row;
  row.key = key;
  row.title = title;
  row.subtitle = QStringLiteral("by someone");
  row.show_subtitle = true;
  row.description = QStringLiteral("Does %1 things").arg(title);
  row.actions = QStringLiteral("file");
  row.chips = std::move(chips);
  row.icon = picture(QColor(0x89, 0xb4, 0xfa));
  return row;
}

// Here the key is the save's folder name, which also forms the subtitle: "alpha" gives
// "saves/alpha". No description is set, unlike for a mod.
inline ContentTileRow world(const char* key, const char* title, QVariantList chips) {
  ContentTileRow row;
  row.key = key;
  row.title = title;
  row.subtitle = QStringLiteral("saves/%1").arg(key);
  row.show_subtitle = true;
  row.actions = QStringLiteral("file");
  row.is_world = true;
  row.chips = std::move(chips);
  row.icon = picture(QColor(0xa6, 0xe3, 0xa1));
  return row;
}

// Lays the rows out as the grid does for a page `width` wide and publishes them.
inline void publish(grid::TileModel& model, std::vector<ContentTileRow> rows, int width,
                    int tile_height, void (ContentOverlayBridge::*set_height)(const qreal&)) {
  // The layout must run before the rows are moved into the model, since they are empty or
  // unspecified after that.
  const int height = grid::layout_tiles(rows, static_cast<int>(rows.size()), width, tile_height);
  model.set_rows(std::move(rows));
  (ContentOverlayBridge::get().*set_height)(height);
}

// Null means either that the loader currently holds no item or that no item has that name, so a
// misspelt name passes a test that expects null.
inline QObject* loaded(Page& page, const char* loader) {
  QQuickItem* holder = page.find(loader);
  return holder ? holder->property("item").value<QObject*>() : nullptr;
}

// One page of the gallery (mods, saves, resourcepacks, packs, screenshots),
// shown and settled at the given size.
inline std::unique_ptr<Page> open_page(const char* which, int width = 900, int height = 640) {
  // Checks with EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a
  // value. A page that fails to load is therefore still returned, with the failure recorded.
  auto page = std::make_unique<Page>(
      QStringLiteral("ContentPagesPage.qml"),
      QVariantMap{
          {"which", QString::fromLatin1(which)}, {"page_width", width}, {"page_height", height}});
  EXPECT_EQ(page->errors().toStdString(), "");
  EXPECT_TRUE(page->show());
  page->settle();
  return page;
}

// Tests that need another language, source or kind set it themselves; what they leave behind is
// reset in SetUp or TearDown.
class ContentPages : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& b = bridge();
    b.set_kind(QStringLiteral("mods"));
    b.set_source(QStringLiteral("local"));
    for (auto* model : {&b.saves_rows(), &b.mods_rows(), &b.packs_rows(), &b.results_rows()})
      model->set_rows({});
    b.set_saves_loading(false);
    b.set_mods_loading(false);
    b.set_packs_loading(false);
    b.set_results_loading(false);
    b.entries().set_rows({});
    b.set_selected_index(0);
    b.set_screenshots_loading(false);
    // Equals the default page height of open_page.
    b.set_grid_height(640);
    // A failure an earlier overlay left in the shared bridges would show its
    // notice in place of the list or the version strip.
    b.set_results_failed(false);
    b.set_results_error(QString());
    auto& s = ContentSearchBridge::get();
    s.set_versions_failed(false);
    s.set_versions_error(QString());
    s.set_query(QString());
    s.filter_groups().set_rows({});
    s.version_rows().set_rows({});
    s.page_buttons().set_rows({});
    s.set_result_page(1);
    s.set_result_page_count(1);
    s.set_page(0);
    s.set_page_count(0);
    s.set_version_offset(0);
    // No group has index -1; a test that shows versions sets 1, the place of the version group in
    // filter_groups().
    s.set_version_group_index(-1);
    ui::globals::GameViewBridge::get().set_has_current_instance(false);

    // Makes a handler that logs the name, a space and the argument. An empty argument leaves the
    // space at the end, so closing the open world reads "set_active_save ". The name is kept as a
    // bare pointer, so pass string literals.
    auto record = [this](const char* name) {
      return [this, name](const QString& a) {
        calls.push_back(std::string(name) + " " + a.toStdString());
      };
    };
    b.on_set_active_save(record("set_active_save"));
    b.on_reveal_file(record("reveal_file"));
    b.on_open_detail(record("open_detail"));
    b.on_toggle_favorite(record("toggle_favorite"));
    b.on_open_url(record("open_url"));
    b.on_delete_save(record("delete_save"));
    b.on_select_source(record("select_source"));
    b.on_delete_requested([this](const QString& name, const QString& key) {
      calls.push_back("delete_requested " + name.toStdString() + " | " + key.toStdString());
    });
    // Besides recording the size, this hands the height back to the bridge, so the areas sized
    // from the grid height follow the page: 700 leaves the empty message 700 - 52 = 648.
    b.on_grid_resized([this](double w, double h) {
      resized.emplace_back(w, h);
      bridge().set_grid_height(h);
    });
    b.on_select_entry([this](int i) { calls.push_back("select_entry " + std::to_string(i)); });
    b.on_select_next([this] { calls.push_back("select_next"); });
    b.on_select_previous([this] { calls.push_back("select_previous"); });
    b.on_clear_query([this] { calls.push_back("clear_query"); });
    s.on_search([this] { calls.push_back("search"); });
    s.on_go_to_page([this](int p) { calls.push_back("go_to_page " + std::to_string(p)); });
    s.on_toggle_filter(record("toggle_filter"));
    s.on_next_page([this] { calls.push_back("next_page"); });
    s.on_previous_page([this] { calls.push_back("previous_page"); });
    // Keyed by the chip's value, so a later report replaces the earlier one and two chips with
    // equal values would share an entry.
    s.on_list_scrolled([this](const QString& value, double w) { widths[value.toStdString()] = w; });
  }

  // The handlers capture this fixture while the bridges outlive it, so a handler left attached
  // would run on a destroyed object. Each one set in SetUp needs its reset here.
  void TearDown() override {
    auto& b = bridge();
    b.on_set_active_save(nullptr);
    b.on_reveal_file(nullptr);
    b.on_open_detail(nullptr);
    b.on_toggle_favorite(nullptr);
    b.on_open_url(nullptr);
    b.on_delete_save(nullptr);
    b.on_select_source(nullptr);
    b.on_delete_requested(nullptr);
    b.on_grid_resized(nullptr);
    b.on_select_entry(nullptr);
    b.on_select_next(nullptr);
    b.on_select_previous(nullptr);
    b.on_clear_query(nullptr);
    auto& s = ContentSearchBridge::get();
    s.on_search(nullptr);
    s.on_go_to_page(nullptr);
    s.on_toggle_filter(nullptr);
    s.on_next_page(nullptr);
    s.on_previous_page(nullptr);
    s.on_list_scrolled(nullptr);
    b.set_kind(QString());
    // Undoes a language a test installed, which would otherwise change the label texts the next
    // test compares.
    ui::text::install_catalogue(nullptr, QString());
  }

  static ContentOverlayBridge& bridge() { return ContentOverlayBridge::get(); }

  std::unique_ptr<Page> open(const char* which) { return open_page(which); }

  // The pointer moves first so that hover state is in place before the press, and the events are
  // processed so that callbacks are logged on return.
  void click(Page& page, QPointF at) {
    QTest::mouseMove(&page.view(), at.toPoint());
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, at.toPoint());
    QCoreApplication::processEvents();
  }

  // The scene position of the tile `index` of the page's only list.
  QPointF tile(Page& page, int index) {
    const auto frames = Page::find_all(page.root(), QStringLiteral("tileFrame"));
    EXPECT_GT(frames.size(), index);
    // value() yields null past the end, so a missing tile fails the check above and gives the
    // origin instead of an out-of-range access.
    return frames.value(index) ? page.pos(frames[index]) : QPointF();
  }

  // The width 900 is the default of open_page; 75 is the tile height that click offsets such as 75
  // - 20 are measured from.
  void publish_mods(std::vector<ContentTileRow> rows) {
    publish(bridge().mods_rows(), std::move(rows), 900, 75, &ContentOverlayBridge::set_mods_height);
  }
  void publish_saves(std::vector<ContentTileRow> rows) {
    publish(bridge().saves_rows(), std::move(rows), 900, 64,
            &ContentOverlayBridge::set_saves_height);
  }
  void publish_results(std::vector<ContentTileRow> rows) {
    // Replaces the "file" actions set by mod(), so results offer the heart and link in place of
    // the folder and remove icons.
    for (auto& row : rows) row.actions = QStringLiteral("favorite");
    publish(bridge().results_rows(), std::move(rows), 900, 75,
            &ContentOverlayBridge::set_results_height);
  }

  // Keys go to whichever item has the focus, so click the field first. Works byte by byte, hence
  // for ASCII text only.
  static void type(Page& page, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(&page.view(), *c);
  }

  // Empties the log as it returns it, so each check sees just the calls made since the last one.
  std::vector<std::string> take_calls() { return std::exchange(calls, {}); }

  widget_gallery::ManualClock clock;
  std::vector<std::string> calls;
  std::vector<std::pair<double, double>> resized;
  std::map<std::string, double> widths;
};

// The order matters: the version group sits at index 1 and has no values of its own, as its chips
// come from the separate version rows.
inline std::vector<FilterGroup> filter_groups() {
  auto value = [](const char* accent, const char* key, bool selected) {
    FilterValue v;
    v.accent = accent;
    v.label_key = key;
    v.value = key;
    v.selected = selected;
    v.label_from_key = true;
    return QVariant::fromValue(v);
  };
  FilterGroup loader{"loader",
                     {value("fabric", "fabric", true), value("forge", "forge", false),
                      value("neoforge", "neoforge", false), value("quilt", "quilt", false)},
                     20,
                     false};
  FilterGroup version{"version", {}, 26, true};
  FilterGroup category{
      "category",
      {value("favorites", "favorites", true), value("category", "adventure", false),
       value("category", "magic", true), value("category", "optimization", false),
       value("category", "technology", false), value("category", "utility", false),
       value("category", "worldgen", false), value("category", "storage", false)},
      20,
      false};
  return {loader, version, category};
}

inline std::vector<FilterValue> versions() {
  std::vector<FilterValue> out;
  for (const char* v :
       {"1.21.1", "1.21", "1.20.6", "1.20.4", "1.20.1", "1.19.4", "1.19.2", "1.18.2"}) {
    FilterValue value;
    value.accent = QStringLiteral("minecraft-version");
    value.text = v;
    value.value = v;
    // Exactly one version is selected, in the middle of the list.
    value.selected = QString::fromLatin1(v) == "1.20.1";
    out.push_back(value);
  }
  return out;
}

// Takes the buttons from the program's own paging rule, so tests follow it: page 8 of 20 gives 13
// entries, 1, 3 to 13 and 20.
inline void set_pages(int current, int count) {
  auto& s = ContentSearchBridge::get();
  std::vector<PageButton> buttons;
  for (const auto& spec : search::page_buttons(current, count))
    buttons.push_back({QString::fromStdString(spec.label), spec.page});
  s.page_buttons().set_rows(buttons);
  s.set_result_page(current);
  s.set_result_page_count(count);
}

}  // namespace content_pages
