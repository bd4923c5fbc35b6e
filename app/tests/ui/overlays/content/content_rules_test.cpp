// The pure rules of the content overlay: search keys, the question a list
// asks and its results as entries, page buttons, filters, the tile layout,
// local entries and the instance search match.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QUrl>

#include <array>
#include <initializer_list>
#include <utility>

#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/grid.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/search_rules.hpp"
#include "ui/overlays/content/tile_mirror.hpp"
#include "ui/views/game/instance_match.hpp"
#include "usecases/instance_content/content.hpp"

namespace {

using nlohmann::json;
namespace overlay = ui::overlays::content;
namespace search = ui::overlays::content::search;
using overlay::ContentOverlayState;

// Calls the overlay's rules directly with hand-built values and compares what comes back, with no
// window or running controller. The search tests mostly start from the mods state built here,
// change single fields and hand it to the key, request and filter functions. Toggling a filter and
// applying instance defaults change that state in place, so the order of calls within those tests
// matters. Later tests send entries through the tile layout and the copy into rows, and the last
// ones cover file names, file URIs and the instance search.
ContentOverlayState mods_state(std::uint8_t platform = overlay::kModrinth) {
  ContentOverlayState state;
  state.platform = platform;
  state.content_kind = overlay::kKindMods;
  return state;
}

}  // namespace

TEST(ContentSearchKeys, ListAndRequestKeys) {
  auto state = mods_state();
  EXPECT_EQ(search::list_key(overlay::kKindPacks, overlay::kCurseForge), "packs:curseforge");
  // The four parts after the page are empty but keep their separators, so a value cannot slide
  // into its neighbour's place and make two different questions look alike.
  EXPECT_EQ(search::request_key(state, 1), "mods|modrinth|1||||");
  state.query = "  map \t";
  state.selected_loaders = {"fabric"};
  state.selected_versions = {"1.20.1"};
  // The key uses the trimmed query: "  map \t" counts as "map", so blanks at its ends do not make
  // a new key.
  EXPECT_EQ(search::request_key(state, 2), "mods|modrinth|2|map|fabric|1.20.1|");
  // Another order of the same choice is another key.
  state.selected_loaders = {"quilt", "fabric"};
  auto a = search::request_key(state, 1);
  state.selected_loaders = {"fabric", "quilt"};
  EXPECT_NE(a, search::request_key(state, 1));
}

TEST(ContentSearchRequests, TheListsQuestion) {
  auto state = mods_state(overlay::kCurseForge);
  state.content_kind = overlay::kKindPacks;
  state.query = " jei ";
  state.selected_loaders = {"fabric"};
  state.selected_versions = {"1.20.1"};
  state.selected_categories = {"4472"};
  // The snapshot copies the search fields out of the state and adds the page, which the state does
  // not supply; both keys travel with it.
  const auto request = search::snapshot(state, 3);
  // The query goes in as typed, outer spaces included. Trimming belongs to the request key alone,
  // so the two must not be expected to hold the same text.
  EXPECT_EQ(request.input.query, " jei ");
  EXPECT_EQ(request.input.loaders, state.selected_loaders);
  EXPECT_EQ(request.input.versions, state.selected_versions);
  EXPECT_EQ(request.input.categories, state.selected_categories);
  EXPECT_EQ(request.input.page, 3u);
  EXPECT_EQ(request.input.platform, usecases::instance_content::Platform::CurseForge);
  EXPECT_EQ(request.input.kind, usecases::instance_content::Kind::Modpacks);
  // The list key holds just the kind and platform. Page 3 of this search therefore shares it with
  // page 1, while the request key tells them apart.
  EXPECT_EQ(request.list_key, "packs:curseforge");
  EXPECT_EQ(request.request_key, search::request_key(state, 3));
}

TEST(ContentSearchResults, FoundProjectsAsGridEntries) {
  usecases::instance_content::FoundProject modrinth{.id = "AANobbMI",
                                                    .link = "https://modrinth.com/mod/sodium",
                                                    .title = "Sodium",
                                                    .authors = {"jellysquid3"},
                                                    .summary = "Fast",
                                                    .loaders = {"fabric", "quilt"},
                                                    .icon_url = ""};
  // The platform is handed in beside the project and ends up in the target, so an id is kept
  // together with the platform it belongs to.
  auto result = search::result_of(modrinth, overlay::kModrinth);
  EXPECT_EQ(result.entry.key, "AANobbMI");
  EXPECT_EQ(result.target, (overlay::ProjectTarget{"AANobbMI", overlay::kModrinth}));
  EXPECT_EQ(result.entry.link, "https://modrinth.com/mod/sodium");
  EXPECT_EQ(result.entry.title, "Sodium");
  EXPECT_EQ(result.entry.subtitle, "by jellysquid3");
  EXPECT_EQ(result.entry.description, "Fast");
  // Each loader gives one chip, in the project's order. This project has no game version, so two
  // loaders make exactly two chips and no version chip follows.
  ASSERT_EQ(result.entry.chips.size(), 2u);
  EXPECT_EQ(result.entry.chips[0].text, "Fabric");
  EXPECT_EQ(result.entry.chips[1].kind, overlay::ChipKind::LoaderQuilt);
  // An icon link that is present but empty stays an empty string. That is a different answer from
  // the missing link of the second project, which stays without a value.
  EXPECT_EQ(result.entry.icon_url, std::optional<std::string>(""));
  EXPECT_EQ(result.entry.actions, "favorite");

  usecases::instance_content::FoundProject curseforge{
      .id = "238222", .authors = {"A", "B"}, .game_version = "1.20.1"};
  result = search::result_of(curseforge, overlay::kCurseForge);
  EXPECT_EQ(result.target.platform, overlay::kCurseForge);
  // Author names are joined by a comma without a space after it.
  EXPECT_EQ(result.entry.subtitle, "by A,B");
  ASSERT_EQ(result.entry.chips.size(), 1u);
  EXPECT_EQ(result.entry.chips[0].text, "1.20.1");
  EXPECT_EQ(result.entry.chips[0].kind, overlay::ChipKind::Version);
  EXPECT_FALSE(result.entry.icon_url);
  // With no authors the prefix is still written, ending in its space, rather than the subtitle
  // being left empty.
  EXPECT_EQ(search::result_of({.id = "1"}, overlay::kCurseForge).entry.subtitle, "by ");
}

TEST(ContentSearchPages, PageButtonsAndCounts) {
  // Writes a row of buttons as one string. A gap is known by its negative page and printed as "_",
  // whatever its label says.
  auto labels = [](std::uint64_t c, std::uint64_t n) {
    std::string out;
    for (const auto& b : search::page_buttons(c, n)) out += (b.page < 0 ? "_" : b.label) + " ";
    return out;
  };
  // No pages give no buttons at all. The count for zero results is 1 nevertheless, so an empty
  // search that goes through page_count_of gets the single button "1".
  EXPECT_EQ(labels(1, 0), "");
  EXPECT_EQ(labels(1, 1), "1 ");
  // Up to 15 pages each get a button, with no gap.
  EXPECT_EQ(labels(3, 15), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 ");
  // Beyond that the row keeps 15 places. Near the start they are pages 1 to 13, a gap and the last
  // page: 13 + 1 + 1 = 15.
  EXPECT_EQ(labels(7, 20), "1 2 3 4 5 6 7 8 9 10 11 12 13 _ 20 ");
  // In the middle the current page has five neighbours on each side: for 8 that is 3 to 13, eleven
  // buttons. First page, last page and two gaps make up the 15. One step earlier, at 7, the left
  // gap is not there yet.
  EXPECT_EQ(labels(8, 20), "1 _ 3 4 5 6 7 8 9 10 11 12 13 _ 20 ");
  // Near the end the row is the mirror image: page 1, a gap, then 8 to 20, which is 13 buttons.
  EXPECT_EQ(labels(14, 20), "1 _ 8 9 10 11 12 13 14 15 16 17 18 19 20 ");
  EXPECT_EQ(search::page_buttons(8, 20)[1], (search::PageButtonSpec{"\u2026", -1}));
  // A page holds 20 results and the division rounds up: 20 fit on one page, 21 need two. Zero
  // results still count as one page.
  EXPECT_EQ(search::page_count_of(0), 1u);
  EXPECT_EQ(search::page_count_of(20), 1u);
  EXPECT_EQ(search::page_count_of(21), 2u);
}

TEST(ContentSearchFilters, GroupsAndCategoryTables) {
  auto state = mods_state(overlay::kCurseForge);
  auto groups = search::filter_groups(state);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].id, "loader");
  EXPECT_EQ(groups[1].id, "version");
  EXPECT_TRUE(groups[1].is_version_strip);
  // This index has to agree with the place of the version group in filter_groups. With the loader
  // group in front it is 1; for resource packs that group is missing and it drops to 0.
  EXPECT_EQ(search::version_group_index(state.content_kind), 1);
  // On this platform the value and the label key are different strings, "422" and "adventure-rpg",
  // so one must not be used for the other.
  EXPECT_EQ(groups[2].values.front().value, "422");
  EXPECT_EQ(groups[2].values.front().label_key, "adventure-rpg");
  EXPECT_EQ(groups[2].values.back().value, "favorites");
  // The 17 values include the favourites entry that closes the group.
  EXPECT_EQ(groups[2].values.size(), 17u);
  state.platform = overlay::kModrinth;
  // The category values depend on the platform: the same group now starts with a word instead of a
  // number. A chosen category therefore has no meaning after a change of platform.
  EXPECT_EQ(search::filter_groups(state)[2].values.front().value, "adventure");
  state.content_kind = overlay::kKindResourcePacks;
  EXPECT_EQ(search::filter_groups(state).size(), 2u);
  EXPECT_EQ(search::version_group_index(state.content_kind), 0);
  // The table sizes are fixed here per kind and platform, so adding or removing a category also
  // means changing the number.
  EXPECT_EQ(search::categories(overlay::kKindResourcePacks, overlay::kModrinth).size(), 20u);
  EXPECT_EQ(search::categories(overlay::kKindPacks, overlay::kModrinth).size(), 10u);
  EXPECT_EQ(search::categories(overlay::kKindResourcePacks, overlay::kCurseForge).size(), 19u);
  EXPECT_EQ(search::categories(overlay::kKindPacks, overlay::kCurseForge).size(), 18u);
  EXPECT_EQ(search::categories(overlay::kKindMods, overlay::kModrinth).size(), 19u);
}

TEST(ContentSearchFilters, Toggling) {
  auto state = mods_state();
  state.available_versions = {"1.20.1", "1.19.2"};
  // The function gets just the value, not the group it came from, and has to find the right list
  // itself. A second call with the same value takes it out again.
  search::toggle_filter(state, "fabric");
  search::toggle_filter(state, "fabric");
  EXPECT_TRUE(state.selected_loaders.empty());
  search::toggle_filter(state, "1.20.1");
  EXPECT_EQ(state.selected_versions, std::vector<std::string>{"1.20.1"});
  // The row follows the order of the available versions, so index 0 is "1.20.1", which was just
  // switched on, and index 1 is "1.19.2".
  EXPECT_EQ(search::version_row(state)[0].selected, true);
  EXPECT_EQ(search::version_row(state)[1].label_from_key, false);
  search::toggle_filter(state, "favorites");
  EXPECT_TRUE(state.favorites_only);
  search::toggle_filter(state, "magic");  // a category turns favourites off
  EXPECT_FALSE(state.favorites_only);
  // The exclusion works in one direction: choosing a category clears favourites, but choosing
  // favourites leaves "magic" selected.
  search::toggle_filter(state, "favorites");
  EXPECT_EQ(state.selected_categories, std::vector<std::string>{"magic"});
}

TEST(ContentSearchFilters, InstanceDefaultsOncePerInstance) {
  auto state = mods_state();
  instance::InstanceRuntime fabric{"1.20.1", instance::ModLoaderType::Fabric, "0.15"};
  // Fills the filters from the instance's own loader and game version the first time this list
  // meets this runtime.
  search::apply_instance_defaults(state, "mods:modrinth", fabric);
  EXPECT_EQ(state.selected_loaders, std::vector<std::string>{"fabric"});
  EXPECT_EQ(state.selected_versions, std::vector<std::string>{"1.20.1"});
  state.selected_loaders.clear();
  state.selected_versions.clear();
  // The same list and runtime again: the filters emptied just before stay empty. Without this rule
  // the defaults would return each time and undo the player's choice.
  search::apply_instance_defaults(state, "mods:modrinth", fabric);
  EXPECT_TRUE(state.selected_loaders.empty());
  // A changed runtime counts as new, so its version is filled in. It has no loader, so the loader
  // filter stays empty instead of getting some substitute.
  search::apply_instance_defaults(state, "mods:modrinth", {"1.21", std::nullopt, std::nullopt});
  EXPECT_TRUE(state.selected_loaders.empty());
  EXPECT_EQ(state.selected_versions, std::vector<std::string>{"1.21"});
  state.selected_versions.clear();
  state.content_kind = overlay::kKindResourcePacks;
  // The Fabric runtime was already used for the mods list, yet it is applied again here, because
  // the list key is another one. Resource packs have no loader group, so only the version is
  // taken.
  search::apply_instance_defaults(state, "resourcepacks:modrinth", fabric);
  EXPECT_TRUE(state.selected_loaders.empty());
  EXPECT_EQ(state.selected_versions, std::vector<std::string>{"1.20.1"});
}

TEST(ContentGrid, TileLayout) {
  struct Case {
    int width, count, height;
    std::vector<std::pair<float, float>> xy;
    float tile_width;
    int content;
  };
  // The cases share the same sums. 656 - 64 = 592 holds two tiles of 290 with a gap of 12, the
  // second starting at 4 + 290 + 12 = 306. At 655 one pixel is missing, so a single column takes
  // the whole 591. A width of 40 would leave less than nothing and is held at 0. Rows lie 75 + 12
  // = 87 apart, and three of them need 3 * 75 + 2 * 12 + 48 = 297.
  const std::vector<Case> cases = {
      {600, 1, 75, {{4, 0}}, 536, 123},
      {656, 2, 75, {{4, 0}, {306, 0}}, 290, 123},
      {655, 2, 75, {{4, 0}, {4, 87}}, 591, 210},
      {40, 1, 75, {{4, 0}}, 0, 123},
      {656, 5, 75, {{4, 0}, {306, 0}, {4, 87}, {306, 87}, {4, 174}}, 290, 297},
  };
  for (const auto& c : cases) {
    // The rows have to exist before the layout runs: it writes position and width into them and
    // returns the height of the content.
    std::vector<ui::models::ContentTileRow> rows(static_cast<std::size_t>(c.count));
    EXPECT_EQ(overlay::grid::layout_tiles(rows, c.count, c.width, c.height), c.content) << c.width;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Exact comparison of floats is fine here, since the expected positions are whole numbers.
      EXPECT_EQ(std::pair(rows[i].x, rows[i].y), c.xy[i]) << c.width << " #" << i;
      EXPECT_EQ(rows[i].width, c.tile_width);
      EXPECT_TRUE(rows[i].placed);
    }
  }
}

TEST(ContentLists, ModAndPackEntries) {
  ::content::ResolvedMod mod;
  mod.path = "/i/mods/a.jar";
  mod.name = "A";
  mod.authors = {{"A", {}}, {"B", {}}};
  mod.loader = ::content::ModKind::NeoForge;
  mod.version = "1.0";
  mod.description = "Adds things";
  mod.icon = "https://cdn.example/a.png";
  mod.disabled = true;
  auto entry = overlay::lists::mod_entry(mod);
  EXPECT_EQ(entry->key, "/i/mods/a.jar");
  EXPECT_EQ(entry->title, "A");
  EXPECT_EQ(entry->description, "Adds things");
  EXPECT_EQ(entry->icon_url, "https://cdn.example/a.png");
  EXPECT_TRUE(entry->disabled);
  EXPECT_EQ(entry->subtitle, "by A,B");
  // The loader chip comes before the version chip, and each is left out when its value is unknown
  // or missing, as the second half of the test shows.
  ASSERT_EQ(entry->chips.size(), 2u);
  // The text is the loader's lower-case name with its first letter raised, hence no capital in the
  // middle.
  EXPECT_EQ(entry->chips[0].text, "Neoforge");
  EXPECT_EQ(entry->chips[0].kind, overlay::ChipKind::LoaderNeoForge);
  EXPECT_EQ(entry->chips[1].text, "1.0");
  mod.authors.clear();
  mod.loader = ::content::ModKind::Unknown;
  mod.version.reset();
  entry = overlay::lists::mod_entry(mod);
  EXPECT_EQ(entry->subtitle, "by ");
  EXPECT_TRUE(entry->chips.empty());
  mod.embedded = true;
  // An embedded mod gives no entry, so callers have to test the result before they read from it.
  EXPECT_FALSE(overlay::lists::mod_entry(mod));
  EXPECT_EQ((::content::copy::unmatched<overlay::ContentEntry, ::content::ResolvedMod>(
                overlay::lists::kModPlan)),
            std::vector<std::string>{});

  // Just the first number of each bound is shown: 34.0 to 46.1 reads "34-46". Equal bounds fold
  // into one number and a missing upper bound becomes "46+". A bare number in place of a list
  // gives no text.
  const std::vector<std::pair<json, std::optional<std::string>>> packs = {
      {{{"pack", {{"min_format", {34, 0}}, {"max_format", {46, 1}}}}}, "34-46"},
      {{{"pack", {{"min_format", {46}}, {"max_format", {46}}}}}, "46"},
      {{{"pack", {{"min_format", {46}}}}}, "46+"},
      {{{"pack", {{"min_format", 46}}}}, std::nullopt},
  };
  for (const auto& [metadata, text] : packs) {
    EXPECT_EQ(overlay::lists::pack_format_text(metadata), text) << metadata.dump();
  }
  // Upper-casing follows full Unicode rules, where one letter can become two, so the result may be
  // longer than the input.
  EXPECT_EQ(overlay::capitalize_first("ßa"), "SSa");
  EXPECT_EQ(overlay::capitalize_first("fabric"), "Fabric");
  EXPECT_EQ(overlay::capitalize_first(""), "");
}

TEST(ContentGrid, TileRowsShowEveryEntryMember) {
  using overlay::ChipKind;
  // The values differ from one another and from the defaults, so a member that is forgotten or
  // swapped in the copy shows up as a failed comparison.
  const overlay::ContentEntry world{
      .key = "w",
      .link = "https://example.org/w",
      .title = "T",
      .subtitle = "S",
      .description = "D",
      .chips = {{.text = "t",
                 .hint = "h",
                 .kind = ChipKind::LastPlayed,
                 .date = overlay::RelativeDate{"year-month-day", 2, 3, 4, 2024}},
                {.kind = ChipKind::CommandEnabled}},
      .actions = "file",
      .spawn = std::pair{-5, 7},
      .show_subtitle = true,
      .is_world = true,
      .disabled = true,
  };
  auto row = overlay::grid::tile_row(world);
  EXPECT_EQ(row.key, "w");
  EXPECT_EQ(row.link, "https://example.org/w");
  EXPECT_EQ(row.title, "T");
  EXPECT_EQ(row.subtitle, "S");
  EXPECT_EQ(row.description, "D");
  EXPECT_EQ(row.actions, "file");
  EXPECT_EQ(std::pair(row.spawn_x, row.spawn_z), std::pair(-5, 7));
  EXPECT_TRUE(row.show_subtitle && row.is_world && row.disabled);
  EXPECT_FALSE(row.unreadable || row.icon_loading);
  // The chips are kept as variants and have to be taken out as ChipRow; asking for another type
  // would yield a default-built value, not an error.
  ASSERT_EQ(row.chips.size(), 2);
  // The date's own kind does not take the chip's; a chip without a date has none.
  const auto played = row.chips[0].value<ui::models::ChipRow>();
  EXPECT_EQ(played.kind, "last-played");
  EXPECT_EQ(played.text, "t");
  EXPECT_EQ(played.hint, "h");
  EXPECT_EQ(played.date_kind, "year-month-day");
  EXPECT_EQ((std::array{played.date_count, played.date_month, played.date_day, played.date_year}),
            (std::array{2, 3, 4, 2024}));
  const auto cheats = row.chips[1].value<ui::models::ChipRow>();
  EXPECT_EQ(cheats.kind, "command-enabled");
  EXPECT_EQ(cheats.date_kind, "");

  // A file that does not read: its reason in place of the description, the
  // marker before its chips.
  const ui::common::Failure failure{ui::common::FailureKind::ContentUnreadable, "bad zip"};
  // Only the problem makes this entry unreadable; the other members keep their defaults, which the
  // last checks read back.
  row = overlay::grid::tile_row({.key = "b",
                                 .description = "D",
                                 .chips = {{.text = "1.0", .kind = ChipKind::Version}},
                                 .problem = failure});
  EXPECT_TRUE(row.unreadable);
  EXPECT_EQ(row.description, ui::common::failure_text(failure));
  ASSERT_EQ(row.chips.size(), 2);
  // The marker carries its kind and nothing else. Its wording is therefore not part of the row and
  // has to come from whoever draws the chip.
  EXPECT_EQ(row.chips[0].value<ui::models::ChipRow>(), (ui::models::ChipRow{.kind = "unreadable"}));
  EXPECT_EQ(row.chips[1].value<ui::models::ChipRow>().text, "1.0");
  EXPECT_TRUE(row.show_subtitle);
  EXPECT_FALSE(row.is_world || row.disabled);
  EXPECT_EQ(std::pair(row.spawn_x, row.spawn_z), std::pair(0, 0));
}

// One copy made for a table fills row after row; a row member of another kind
// than the value takes it converted, and a member a row lacks is passed over.
TEST(ContentGrid, AKeptCopyFillsRowsOfMembersOfAnotherKind) {
  namespace mirror = ui::globals::mirror;
  using overlay::DetailChip;
  // The table crosses types: the chip's text goes into an int member, and the date's int count
  // into the string member hint. The chip's own hint is sent to a member that does not exist, so
  // it appears nowhere.
  constexpr auto keys = std::to_array<mirror::Key<DetailChip>>({
      {.key = "text", .member = "date_count"},
      {.key = "hint", .member = "no_such_member"},
      {.key = "kind", .rule = mirror::Rule::Choice, .member = "text"},
      {.key = "date.kind", .member = "date_kind"},
      {.key = "date.count", .member = "hint"},
      {.key = "date.year", .member = "date_year"},
      {.key = "date.month", .rule = mirror::Rule::Unshown},
      {.key = "date.day", .rule = mirror::Rule::Unshown},
  });
  // Built once and used for both cases, so anything it kept from the first chip would show in the
  // second row.
  const mirror::Copy<DetailChip, ui::models::ChipRow> copy(keys);
  struct Case {
    DetailChip chip;
    ui::models::ChipRow row;
  };
  const Case cases[] = {
      {{.text = "12",
        .hint = "h",
        .kind = overlay::ChipKind::Version,
        .date = overlay::RelativeDate{"days", 3, 0, 0, 2024}},
       {.text = "version", .hint = "3", .date_kind = "days", .date_count = 12, .date_year = 2024}},
      // No date: its members show their empty values. A text that is no
      // number does not reach the int member.
      {{.text = "many", .kind = overlay::ChipKind::LastPlayed},
       {.text = "last-played", .hint = "0", .date_count = -1}},
  };
  for (const Case& c : cases) {
    // Starting at -1 tells "not written" from "written as 0". The text "12" replaces it with 12,
    // while "many" cannot be converted and leaves the -1 in place.
    ui::models::ChipRow row{.date_count = -1};
    copy.show(c.chip, row);
    EXPECT_EQ(row, c.row) << row.text.toStdString();
  }
}

TEST(ContentActions, FileUrisAndNames) {
  // Every character a URI gives a meaning to is encoded, so the path reads back whole.
  const std::string path = "/home/u/saves/a b,#%?ä";
  const auto uri = overlay::wiring::file_uri(path);
  // The slashes stay as separators, the comma is encoded too, and "ä" becomes the two bytes of its
  // UTF-8 form, C3 and A4.
  EXPECT_EQ(uri, "file:///home/u/saves/a%20b%2C%23%25%3F%C3%A4");
  EXPECT_EQ(QUrl(QString::fromStdString(uri)).toLocalFile().toStdString(), path);
  // A plain name must not be empty, "." or "..", nor hold a slash or a zero byte. Two leading dots
  // alone do no harm, so "..jar" passes. The name with the zero byte is built with its length,
  // since otherwise the string would end at "a" and pass.
  for (const auto& [name, plain] :
       std::vector<std::pair<std::string, bool>>{{"a.jar", true},
                                                 {"", false},
                                                 {".", false},
                                                 {"..", false},
                                                 {"../evil.jar", false},
                                                 {"a/b.jar", false},
                                                 {std::string("a\0b", 3), false},
                                                 {"..jar", true}}) {
    EXPECT_EQ(usecases::instance_content::is_plain_file_name(name), plain) << name;
  }
}

TEST(InstanceMatch, NameVersionAndLoader) {
  auto make = [](std::string name, std::string version,
                 std::optional<instance::ModLoaderType> loader) {
    instance::Instance item;
    item.config.name = std::move(name);
    item.config.runtime.minecraft = std::move(version);
    item.config.runtime.mod_loader_type = loader;
    return item;
  };
  using instance::ModLoaderType;
  // The fourth instance has "1.20" in its name but runs 1.18, which separates a match on the name
  // from one on the version.
  const std::vector<instance::Instance> list = {
      make("Alpha", "1.20.1", ModLoaderType::Fabric), make("Beta", "1.19", ModLoaderType::Forge),
      make("Gamma", "1.21", ModLoaderType::Neoforge), make("my world 1.20", "1.18", std::nullopt),
      make("ΟΔΥΣΣΕΥΣ", "1.8", std::nullopt)};
  auto names = [&](std::string_view typed, bool palette = false) {
    const auto query = ui::views::game::prepare_query(typed);
    // The cursor moves forward as matches are taken, so each search needs a new one, and the list
    // has to outlive it.
    ui::views::game::InstanceCursor cursor{list};
    std::string out;
    // Each call returns the next match in list order, and null ends the search.
    while (const auto* item = palette ? ui::views::game::next_palette_instance(cursor, query)
                                      : ui::views::game::next_matching_instance(cursor, query)) {
      out += item->config.name + ";";
    }
    return out;
  };
  EXPECT_EQ(names("fab"), "Alpha;");
  // An instance without a loader is found under the word "vanilla".
  EXPECT_EQ(names("vanilla"), "my world 1.20;ΟΔΥΣΣΕΥΣ;");
  EXPECT_EQ(names("neoforge"), "Gamma;");
  // Matching looks for the text anywhere in the loader's name, so "forge" also finds NeoForge.
  EXPECT_EQ(names("forge"), "Beta;Gamma;");
  EXPECT_EQ(names("1.20"), "Alpha;my world 1.20;");
  EXPECT_EQ(names("  Fabric "), "Alpha;");
  // Blanks are trimmed at the ends only. The two inner spaces stay and do not match the single one
  // in "my world 1.20".
  EXPECT_EQ(names("my  world"), "");
  // The wide space U+3000 is trimmed as well, which leaves an empty query, and for the palette
  // that matches the whole list.
  EXPECT_EQ(names(" \u3000 ", true), "Alpha;Beta;Gamma;my world 1.20;ΟΔΥΣΣΕΥΣ;");
  // The capital sigma at a word's end lower-cases to the final sigma.
  EXPECT_EQ(ui::views::game::lower_full("ΟΔΥΣΣΕΥΣ"), "οδυσσευς");
  // ASCII text and ASCII space are prepared as the Unicode tables would.
  for (const auto& [typed, prepared] : std::initializer_list<std::pair<const char*, const char*>>{
           {"\t\n\v\f\r My World 1.20 \r\n", "my world 1.20"},
           {"  ", ""},
           {"[Forge]_Pack-Z@", "[forge]_pack-z@"},
           {"\x1f X \x1f", "\x1f x \x1f"},
           {"\u00a0Alpha\u2003", "alpha"},
           {" \u00c9T\u00c9 ", "\u00e9t\u00e9"}}) {
    // "@" and "[" are the direct neighbours of A to Z in ASCII and must not be shifted along with
    // the letters. The control character \x1f does not count as space and stays, while the
    // no-break space and U+2003 are trimmed.
    EXPECT_EQ(ui::views::game::prepare_query(typed), prepared) << typed;
  }
  EXPECT_EQ(names("σευς"), "ΟΔΥΣΣΕΥΣ;");
  // The two small sigmas are not treated as equal: the name ends in the final form, so a query
  // ending in the ordinary one finds nothing.
  EXPECT_EQ(names("σευσ"), "");
  // Only the candidates are lower-cased: an unprepared query keeps its capitals.
  EXPECT_FALSE(ui::views::game::instance_matches_query(list[0], "Alpha"));
  // With nothing to walk over, the first call already returns null, even for the empty query that
  // otherwise matches everything.
  ui::views::game::InstanceCursor empty{std::span<const instance::Instance>()};
  EXPECT_EQ(ui::views::game::next_palette_instance(empty, ""), nullptr);
}
