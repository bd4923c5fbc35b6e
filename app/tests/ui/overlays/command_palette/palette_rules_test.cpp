// The command palette's pure rules: the entries of each page, their layout,
// the highlight's wrap, and reading the platforms' search replies.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "ui/overlays/command_palette/palette_rules.hpp"
#include "ui/overlays/palette_geometry.hpp"

namespace {

namespace cp = ui::overlays::command_palette;
using json = nlohmann::json;

// A search reply as the content search reads it.
template <class Reply>
usecases::instance_content::SearchReply reply_of(const json& body) {
  // A body that read_reply can't turn into a Reply becomes a default one, so this helper never
  // fails by itself. Errors the tests look at come from hits_of, which is given the empty reply
  // like any other.
  return content::remote::read_reply<Reply>(body).value_or(Reply{});
}
std::expected<std::vector<cp::SearchHit>, std::string> modrinth_hits(const json& body) {
  return cp::hits_of(reply_of<content::remote::modrinth::SearchReply>(body));
}
std::expected<std::vector<cp::SearchHit>, std::string> curseforge_hits(const json& body) {
  return cp::hits_of(reply_of<content::remote::curseforge::SearchReply>(body));
}

// One word serves as both the id and the shown name, so an entry id such as "instance-Bravo" can
// be read straight off the list below. Leaving out the launch time means an instance that was
// never launched.
instance::Instance make(std::string id, std::string version,
                        std::optional<instance::ModLoaderType> loader,
                        std::optional<std::uint64_t> launched = {}) {
  instance::Instance item;
  // The id is copied here before the next line moves the string into the name; the other way
  // round, the id would be taken from a moved-from string.
  item.id = id;
  item.config.name = std::move(id);
  item.config.runtime.minecraft = std::move(version);
  item.config.runtime.mod_loader_type = loader;
  item.last_launched = launched;
  return item;
}

// Keeps the order and any duplicates, so comparing the result checks the sequence of rows and not
// just which rows are there.
std::vector<std::string> ids(const std::vector<cp::PaletteEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.id);
  return out;
}

// The list order and the launch order differ on purpose. Sorted by launch time it runs Delta,
// Bravo, then Alpha and Charlie, which have no time and keep their places. Two instances have a
// loader and two have none, and "1.2" is found in 1.20.1 and 1.21 but not in 1.19.2 or 1.18.
const std::vector<instance::Instance> kInstances = {
    make("Alpha", "1.20.1", instance::ModLoaderType::Fabric),
    make("Bravo", "1.21", std::nullopt, 1'700'000'000'000),
    make("Charlie", "1.19.2", std::nullopt),
    make("Delta", "1.18", instance::ModLoaderType::Forge, 1'730'000'000'000),
};

// Commands win on the root page: instances are listed only when no command matches. "instance"
// therefore gives two commands, while "1.2" matches none and falls through to Bravo and Alpha,
// with Bravo first because it has been launched.
TEST(PaletteRules, RootPageListsMatchingCommandsElseInstances) {
  struct Case {
    std::string query;
    std::vector<std::string> ids;
    std::string section;
    std::string action;
  };
  const std::vector<Case> cases = {
      {"",
       {"launch-instance", "create-instance", "add-account", "search-modrinth",
        "search-curseforge"},
       "commands",
       "open"},
      {"on", {"search-modrinth", "search-curseforge"}, "commands", "open"},
      {"instance", {"launch-instance", "create-instance"}, "commands", "open"},
      // No command title holds it: the instances that match, under their caption.
      {"1.2", {"instance-Bravo", "instance-Alpha"}, "instances", "select"},
      {"vanilla", {"instance-Bravo", "instance-Charlie"}, "instances", "select"},
      {"nothing at all", {}, "", ""},
  };
  for (const auto& c : cases) {
    auto entries = cp::build_entries(cp::kRoot, c.query, kInstances, {});
    EXPECT_EQ(ids(entries), c.ids) << c.query;
    // "nothing at all" leaves no first row to look at, and the ids were already compared above.
    if (entries.empty()) continue;
    EXPECT_EQ(entries[0].section, c.section) << c.query;
    EXPECT_EQ(entries[0].action_label, c.action) << c.query;
    // The caption belongs to the first row alone; a second one further down would also add its
    // height to the layout.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(entries[i].section, "");
  }
}

TEST(PaletteRules, CommandEntriesCarryTheirTable) {
  auto entries = cp::build_entries(cp::kRoot, "", kInstances, {});
  // An ASSERT, because the lines below index up to entries[4] and must not run on a shorter list.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].title, "Launch instance");
  EXPECT_EQ(entries[0].command, "launch-instance");
  EXPECT_EQ(entries[0].icon, "play");
  EXPECT_TRUE(entries[0].opens_page);
  EXPECT_FALSE(entries[1].opens_page);
  EXPECT_FALSE(entries[2].brand_icon);
  EXPECT_TRUE(entries[3].brand_icon);
  EXPECT_TRUE(entries[4].brand_icon);
  // Both search commands open a page, and the platform travels as the second value of the action.
  // std::get throws if the entry holds another kind of action, which fails the test.
  EXPECT_EQ(std::get<cp::OpenPage>(entries[4].action),
            (cp::OpenPage{"search-online", "curseforge"}));
  EXPECT_TRUE(std::holds_alternative<cp::AddAccount>(entries[2].action));
  // The first row carries its caption: 23 + 40; the others 40 each.
  std::vector<float> ys;
  for (const auto& e : entries) ys.push_back(e.y);
  // The positions are whole numbers, which a float holds exactly, so comparing with == is sound
  // here.
  EXPECT_EQ(ys, (std::vector<float>{0, 63, 103, 143, 183}));
  // The total is 23 + 5 × 40 = 223, the same as the end of the last row, 183 + 40.
  EXPECT_DOUBLE_EQ(cp::lay_out(entries), 223);
}

TEST(PaletteRules, LaunchPageOrdersByLastLaunchThenListOrder) {
  auto entries = cp::build_entries(cp::kLaunchInstance, "", kInstances, {});
  // Delta's launch time is the larger, so it comes before Bravo although it is last in the list.
  // Alpha and Charlie have no time and follow in list order.
  EXPECT_EQ(ids(entries), (std::vector<std::string>{"instance-Delta", "instance-Bravo",
                                                    "instance-Alpha", "instance-Charlie"}));
  // Unlike the instances found from the root page, this page's rows have no caption, not even the
  // first.
  EXPECT_EQ(entries[0].section, "");
  // With a loader the subtitle joins loader and version; Bravo has none, so its version stands
  // alone without a separator.
  EXPECT_EQ(entries[0].subtitle, "Forge · 1.18");
  EXPECT_EQ(entries[1].subtitle, "1.21");
  EXPECT_EQ(entries[0].action_label, "launch");
  EXPECT_EQ(std::get<cp::OpenInstance>(entries[0].action), (cp::OpenInstance{"Delta", true}));
  EXPECT_EQ(entries[0].icon, "minecraft");
  // No id or version contains "fabric", so this match can only come from the loader, and its case
  // is ignored.
  EXPECT_EQ(ids(cp::build_entries(cp::kLaunchInstance, "fabric", kInstances, {})),
            std::vector<std::string>{"instance-Alpha"});
}

// Keys worked out once by search_keys must not change any result. Each query is built with and
// without them and the rows compared, on both pages that list instances.
TEST(PaletteRules, SearchKeysMatchAsTheInstancesDo) {
  const auto keys = cp::search_keys(kInstances);
  for (const char* query : {"", "1.2", "vanilla", "fabric", "delta", "none"}) {
    for (auto page : {cp::kRoot, cp::kLaunchInstance}) {
      auto plain = cp::build_entries(page, query, kInstances, {});
      auto keyed = cp::build_entries(page, query, kInstances, {}, keys);
      EXPECT_EQ(ids(keyed), ids(plain)) << query;
      // Equal ids are not enough: same_rows also looks at where a row lies, as the shifted copy
      // below shows.
      EXPECT_TRUE(cp::same_rows(keyed, plain)) << query;
    }
  }
  auto a = cp::build_entries(cp::kLaunchInstance, "", kInstances, {}, keys);
  auto b = a;
  // The ids stay the same and only one position moves, so a comparison by id alone would miss it.
  b[1].y += 1;
  EXPECT_FALSE(cp::same_rows(a, b));
  b = a;
  // Here the rows that remain are equal and only the count differs.
  b.pop_back();
  EXPECT_FALSE(cp::same_rows(a, b));
}

// Steps larger than the list wrap too: 0 - 11 = -11, and adding 5 three times gives 4; 3 + 7 = 10
// wraps to 0. In C++ -11 % 5 is -1, so a plain remainder would not do for negative steps. A count
// of zero gives 0 and must not reach a division.
TEST(PaletteRules, HighlightWrapsBothWays) {
  struct Case {
    std::size_t current;
    long long delta;
    std::size_t count, expected;
  };
  for (const auto& c : std::vector<Case>{
           {0, -1, 5, 4}, {4, 1, 5, 0}, {2, 1, 5, 3}, {0, -11, 5, 4}, {3, 7, 5, 0}, {0, 1, 0, 0}}) {
    EXPECT_EQ(cp::wrap(c.current, c.delta, c.count), c.expected)
        << c.current << " " << c.delta << " " << c.count;
  }
}

TEST(PaletteRules, ModrinthHitsAreRead) {
  // The first hit is complete and the others each lack something or hold a wrong type. A braced
  // list becomes a JSON object when every item is a pair starting with a string, otherwise an
  // array, so the braces around each hit matter.
  const json reply = {{"hits",
                       {{{"project_id", "AA"},
                         {"title", "Sodium"},
                         {"slug", "sodium"},
                         {"author", "jelly"},
                         {"icon_url", "https://cdn.example/a.png"},
                         {"project_type", "mod"},
                         {"display_categories", {"optimization", "fabric", "quilt"}}},
                        {{"project_id", "BB"}, {"slug", "pack-slug"}, {"project_type", "modpack"}},
                        {{"project_id", "CC"}, {"title", ""}, {"project_type", "datapack"}},
                        {{"project_id", "DD"}, {"title", 7}, {"project_type", "shader"}}}}};
  auto hits = modrinth_hits(reply);
  // The hits are dereferenced from here on, which is only allowed when the result holds a value.
  ASSERT_TRUE(hits);
  ASSERT_EQ(hits->size(), 4u);
  // Of the three categories only the loaders are kept: "optimization" is dropped, while "fabric"
  // and "quilt" stay in their order.
  EXPECT_EQ((*hits)[0], (cp::SearchHit{"modrinth-AA",
                                       "Sodium",
                                       "jelly",
                                       "https://cdn.example/a.png",
                                       {"fabric", "quilt"},
                                       "AA",
                                       "mod",
                                       "modrinth"}));
  // The title falls back to the slug, then to the project id.
  EXPECT_EQ((*hits)[1].title, "pack-slug");
  EXPECT_EQ((*hits)[1].kind, "modpack");
  EXPECT_EQ((*hits)[2].title, "CC");
  // "datapack" is no kind the palette knows; the hit stays in the list with an empty kind.
  EXPECT_EQ((*hits)[2].kind, "");
  // A title that is a number counts as missing. It spoils neither the hit nor the rest of the
  // reply.
  EXPECT_EQ((*hits)[3].title, "DD");
  EXPECT_EQ((*hits)[3].kind, "shader");
  EXPECT_EQ(modrinth_hits(json{{"error", "busy"}}).error(), "the search response carried no hits");
}

TEST(PaletteRules, CurseForgeRecordsAreRead) {
  // Both arguments are JSON values and not integers, so a case can pass a class id of the wrong
  // type.
  auto record = [](json id, json class_id) {
    return json{{"id", id},
                {"name", "Thing"},
                {"classId", class_id},
                {"authors", {{{"name", "first"}}, {{"name", "second"}}}},
                {"logo", {{"thumbnailUrl", "https://cdn.example/t.png"}}},
                {"categories", {{{"slug", "fabric"}}, {{"slug", "magic"}}, {{"slug", "quilt"}}}}};
  };
  struct Case {
    json class_id;
    std::string kind;
  };
  // A class id outside the three known ones gives an empty kind, and so does "6" as a string: it
  // is not converted to the number.
  for (const auto& c : std::vector<Case>{
           {6, "mod"}, {12, "resourcepack"}, {4471, "modpack"}, {17, ""}, {"6", ""}}) {
    auto hits = curseforge_hits(json{{"data", {record(238222, c.class_id)}}});
    ASSERT_TRUE(hits);
    EXPECT_EQ((*hits)[0].kind, c.kind) << c.class_id.dump();
  }
  // The second record has nothing but an id of the wrong type. It is kept, with id 0 and empty
  // texts, and does not disturb the first.
  auto hits = curseforge_hits(json{{"data", {record(238222, 6), json{{"id", "x"}}}}});
  ASSERT_TRUE(hits);
  // Only the first author is taken, "magic" is dropped because it is not a loader, and the numeric
  // id becomes text.
  EXPECT_EQ((*hits)[0], (cp::SearchHit{"curseforge-238222",
                                       "Thing",
                                       "first",
                                       "https://cdn.example/t.png",
                                       {"fabric", "quilt"},
                                       "238222",
                                       "mod",
                                       "curseforge"}));
  EXPECT_EQ((*hits)[1].id, "curseforge-0");
  EXPECT_EQ((*hits)[1].author, "");
  EXPECT_EQ((*hits)[1].icon_url, "");
  // A null list is an error like a missing one, not a search that found nothing.
  EXPECT_EQ(curseforge_hits(json{{"data", nullptr}}).error(),
            "the search response carried no data");
}

TEST(PaletteRules, ResultsOpenOnTheirKindsPage) {
  // Only modpacks and resource packs have pages of their own here; shaders and hits of unknown
  // kind open on the mods page.
  for (const auto& [kind, page] :
       std::vector<std::pair<std::string, std::string>>{{"modpack", "packs"},
                                                        {"resourcepack", "resourcepacks"},
                                                        {"mod", "mods"},
                                                        {"shader", "mods"},
                                                        {"", "mods"}}) {
    EXPECT_EQ(cp::overlay_kind(kind), page) << kind;
  }
  auto entry = cp::result_entry(
      cp::SearchHit{"curseforge-1", "T", "a", "", {"forge"}, "1", "modpack", "curseforge"});
  EXPECT_EQ(entry.icon, "curseforge");
  EXPECT_TRUE(entry.brand_icon);
  // A result row is 46 high, where the command rows above take 40.
  EXPECT_DOUBLE_EQ(entry.row_height(), 46);
  // The action carries the hit's own kind, "modpack", and not the page name "packs" that
  // overlay_kind gives for it.
  EXPECT_EQ(std::get<cp::OpenProject>(entry.action),
            (cp::OpenProject{"1", "curseforge", "modpack"}));
}

}  // namespace

namespace {

TEST(PaletteGeometry, PanelAndListFollowTheWindowAndTheRows) {
  using ui::overlays::palette_list_height;
  using ui::overlays::palette_width;
  // The width is the same 600 at 840 and at 1000, and has grown to 780 at 1280.
  EXPECT_DOUBLE_EQ(palette_width(840), 600);
  EXPECT_DOUBLE_EQ(palette_width(1000), 600);
  EXPECT_DOUBLE_EQ(palette_width(1280), 780);
  struct Case {
    double content;
    bool searching;
    double list;
  };
  // Rows get 12 more than their content, 223 + 12 = 235, up to a limit of 320. An empty list still
  // keeps room for its message, a little more while searching. NaN compares false with everything
  // and could slip through a clamp, so it must give the same 73 as no content.
  for (const auto& c : std::vector<Case>{{0, false, 73},
                                         {0, true, 84},
                                         {223, false, 235},
                                         {1200, false, 320},
                                         {std::nan(""), false, 73}}) {
    EXPECT_DOUBLE_EQ(palette_list_height(c.content, c.searching), c.list) << c.content;
  }
}

TEST(PaletteGeometry, SearchStateByPageAndFlags) {
  using ui::overlays::palette_search_state;
  struct Case {
    const char* page;
    bool searching, empty, failed, due;
    int rows;
    const char* state;
  };
  // The cases fix which flag wins. On the online page searching comes first, then an empty query,
  // even after a failure, then the failure, and "no-results" last. A search that is due holds
  // "no-results" back, since nothing has been asked yet. The other two pages ignore searching and
  // failed.
  for (const auto& c :
       std::vector<Case>{{"root", true, true, true, false, 0, "none"},
                         {"root", false, false, false, false, 2, "none"},
                         {"root", false, false, false, false, 0, "no-results"},
                         {"launch-instance", false, true, false, false, 0, "none"},
                         {"launch-instance", false, false, false, false, 0, "no-results"},
                         {"search-online", true, false, false, false, 0, "searching"},
                         {"search-online", false, true, true, false, 0, "type-to-search"},
                         {"search-online", false, false, true, false, 0, "failed"},
                         {"search-online", false, false, false, false, 0, "no-results"},
                         {"search-online", false, false, false, true, 0, "none"},
                         {"search-online", false, false, false, false, 3, "none"}}) {
    EXPECT_EQ(palette_search_state(QString::fromLatin1(c.page), c.searching, c.empty, c.failed,
                                   c.due, c.rows)
                  .toStdString(),
              c.state)
        << c.page << c.searching << c.empty << c.failed << c.due << c.rows;
  }
}

}  // namespace
