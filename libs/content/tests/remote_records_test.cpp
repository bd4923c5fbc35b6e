// The platforms' replies read as records: one odd member costs only itself.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"

using nlohmann::json;
namespace mr = content::remote::modrinth;
namespace cf = content::remote::curseforge;
using content::remote::read_list;
using content::remote::read_reply;

TEST(RemoteRecords, AWronglyTypedMemberIsNoValueAndTheRestReads) {
  // In these brace lists, nlohmann::json turns a list made up of name and value pairs into an
  // object and other lists into arrays. So categories is an array with one wrong element, while
  // display_categories is a plain string where a list belongs.
  auto hit = read_reply<mr::SearchHit>({{"project_id", "AA"},
                                        {"title", 7},
                                        {"slug", nullptr},
                                        {"categories", {"fabric", 3, "quilt"}},
                                        {"display_categories", "fabric"}});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->project_id, std::optional<std::string>("AA"));
  EXPECT_FALSE(hit->title);
  EXPECT_FALSE(hit->slug);
  EXPECT_FALSE(hit->author);  // missing
  // A list of plain strings drops its bad elements and closes the gap, unlike the authors further
  // down, which keep theirs.
  EXPECT_EQ(hit->categories, (std::vector<std::string>{"fabric", "quilt"}));
  EXPECT_TRUE(hit->display_categories.empty());

  // A record counts only as an object, a list only as an array.
  for (const json& reply : {json::array({"AA"}), json("AA"), json(nullptr)}) {
    EXPECT_FALSE(read_reply<mr::SearchHit>(reply)) << reply;
  }
  // The logo is not an object, so it reads as absent. The authors mix a good record, a string and
  // a record whose name is a number.
  auto mod = read_reply<cf::Mod>({{"id", -4},
                                  {"logo", {"https://x/a.png"}},
                                  {"authors", {{{"name", "A"}}, "B", {{"name", 1}}}}});
  ASSERT_TRUE(mod);
  EXPECT_EQ(mod->id, std::optional<std::int64_t>(-4));
  EXPECT_FALSE(mod->logo);
  // Lenient elements keep their places, the bad ones as no value.
  ASSERT_EQ(mod->authors.size(), 3u);
  EXPECT_EQ(mod->authors[0]->name, std::optional<std::string>("A"));
  EXPECT_FALSE(mod->authors[1]);
  EXPECT_FALSE(mod->authors[2]->name);

  // Here hits is an object and not an array. As an optional list it ends up without a value, so a
  // caller can tell it from an empty result, and error still reads.
  auto search = read_reply<mr::SearchReply>({{"hits", {{"not", "a list"}}}, {"error", "busy"}});
  ASSERT_TRUE(search);
  EXPECT_FALSE(search->hits);
  EXPECT_EQ(search->error, std::optional<std::string>("busy"));
  // read_list gives an empty list for a reply that is no array, and skips elements that are no
  // objects: of {"id": "x"} and 5, one remains.
  EXPECT_EQ(read_list<mr::Project>(json{{"id", "x"}}).size(), 0u);
  EXPECT_EQ(read_list<mr::Project>(json::array({{{"id", "x"}}, 5})).size(), 1u);
}

TEST(RemoteRecords, CountsAreWholeNumbersWithinSigned64Bits) {
  struct Case {
    json value;
    std::string text;
    bool given;
  };
  // Two things are tracked: whether the member held anything but null, and its text if it is
  // usable. 1.5 and "12" are given but have no text. The last value is 2^64 - 1, above the signed
  // maximum of 2^63 - 1, so it yields no text and does not wrap to -1.
  for (const auto& c : std::vector<Case>{{0, "0", true},
                                         {-5, "-5", true},
                                         {1.5, "", true},
                                         {"12", "", true},
                                         {nullptr, "", false},
                                         {18446744073709551615ull, "", true}}) {
    auto project = read_reply<mr::Project>({{"followers", c.value}});
    ASSERT_TRUE(project);
    EXPECT_EQ(content::remote::count_text(project->followers), c.text) << c.value;
    EXPECT_EQ(project->followers.given, c.given) << c.value;
  }
  // A missing member counts as not given, just like null.
  EXPECT_FALSE(read_reply<mr::Project>(json::object())->followers.given);
}
