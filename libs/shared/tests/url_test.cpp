/*
 * Checks how URLs are put together from a base, path segments and query values, and how each part
 * is encoded. `build_url` returns a new URL or an error text, while `append_query` changes the
 * given string.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shared/url.hpp"

namespace {

using nlohmann::json;

TEST(BuildUrl, SegmentsAndQueries) {
  const std::pair<const char*, std::vector<std::string>> root{"https://api.example.com",
                                                              {"v1", "mods"}};
  EXPECT_EQ(shared::build_url(root.first, root.second), "https://api.example.com/v1/mods");
  EXPECT_EQ(shared::build_url("https://api.example.com/", {"v1"}), "https://api.example.com/v1");
  EXPECT_EQ(shared::build_url("https://m.example/curseforge", {"v1", "mods"}),
            "https://m.example/curseforge/v1/mods");
  EXPECT_EQ(shared::build_url("https://m.example/curseforge/", {"v1"}),
            "https://m.example/curseforge/v1");
  // Segments go in before the base's query and fragment. The slash inside "a/b c" is escaped, so
  // it stays one segment.
  EXPECT_EQ(shared::build_url("https://m.example/x?a=1#top", {"a/b c", "..", "é"}),
            "https://m.example/x/a%2Fb%20c/%2E%2E/%C3%A9?a=1#top");
  // The port is past 65535, the highest there is.
  auto bad = shared::build_url("https://m.example:99999/x", {"v1"});
  ASSERT_FALSE(bad);
  EXPECT_FALSE(bad.error().empty());
  EXPECT_FALSE(shared::build_url("not a url", {}));

  std::string url = "https://m.example/x";
  // An array, an empty object and a null value add nothing, not even a "?".
  shared::append_query(url, json::array({1, 2}));
  shared::append_query(url, json::object());
  shared::append_query(url, {{"gone", nullptr}});
  EXPECT_EQ(url, "https://m.example/x");
  shared::append_query(url, {{"q", "a b&c"}, {"n", 1.5}, {"flag", true}});
  // Pairs come out in key order, since a json object keeps its keys sorted.
  EXPECT_EQ(url, "https://m.example/x?flag=true&n=1.5&q=a+b%26c");
  url = "https://m.example/x?a=1";
  shared::append_query(url, {{"b", "2"}});
  EXPECT_EQ(url, "https://m.example/x?a=1&b=2");
}

TEST(Encodings, PercentFormAndSegment) {
  EXPECT_EQ(shared::percent_encode("a b/~é"), "a%20b%2F~%C3%A9");
  // "%zz" and the cut-off "%4" are not whole escapes and stay as they are.
  EXPECT_EQ(shared::percent_decode("a%20b%2f%zz%4"), "a b/%zz%4");
  EXPECT_EQ(shared::form_encode("a b*~"), "a+b*%7E");
  EXPECT_EQ(shared::encode_segment("1.0+build!"), "1.0+build!");
  EXPECT_EQ(shared::encode_segment("1.0+build!", shared::SegmentChars::Unreserved),
            "1.0%2Bbuild%21");
  EXPECT_EQ(shared::encode_segment(".."), "%2E%2E");
  EXPECT_EQ(shared::encode_segment(".", shared::SegmentChars::Unreserved), "%2E");
}

}  // namespace
