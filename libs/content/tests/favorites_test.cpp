// The favourites store.

#include <gtest/gtest.h>

#include "content/favorites.hpp"
#include "support.hpp"
#include "testing/fixtures.hpp"

using namespace content::favorites;
namespace fs = std::filesystem;

namespace {

// The members are initialised in the order declared, each from the one before, so home, dir and
// file must keep this order.
class Favorites : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path dir = home.root() / "launcher";
  fs::path file = file_path(dir);
  void SetUp() override { fs::create_directories(dir); }
  std::string text() { return pelmo_testing::read_file(file); }
};

const Favorite kSodium{"modrinth", "mods", "AANobbMI"};
const Favorite kJei{"curseforge", "mods", "238222"};

}  // namespace

TEST_F(Favorites, AddWritesThePrettyLayoutOnce) {
  // A missing file is an empty list and not an error, and loading does not create it.
  EXPECT_EQ(load(dir), std::vector<Favorite>{});
  EXPECT_FALSE(fs::exists(file));
  ASSERT_TRUE(add(dir, kSodium));
  EXPECT_EQ(text(),
            "[\n  {\n    \"platform\": \"modrinth\",\n    \"content_type\": \"mods\",\n"
            "    \"project_id\": \"AANobbMI\"\n  }\n]");
  ASSERT_TRUE(add(dir, kJei));
  EXPECT_EQ(load(dir), (std::vector<Favorite>{kSodium, kJei}));

  // The same record again does not touch the file.
  pelmo_testing::write_file(file, text() + "   ");
  // The added spaces are still valid JSON and serve as a marker: a rewrite would lose them.
  ASSERT_TRUE(add(dir, kSodium));
  EXPECT_TRUE(text().ends_with("   "));
  // Letter case makes a different record.
  ASSERT_TRUE(add(dir, {"modrinth", "mods", "aanobbmi"}));
  EXPECT_EQ(load(dir)->size(), 3u);
}

TEST_F(Favorites, RemoveDropsEveryCopyAndAlwaysRewrites) {
  // Even without a file there is something to write, the empty list.
  ASSERT_TRUE(remove(dir, kSodium));
  EXPECT_EQ(text(), "[]");
  // Three accepted spellings of a record: an object with an unknown key, an array in the order
  // platform, content type, project id, and an object with its keys in another order.
  pelmo_testing::write_file(
      file, R"([{"platform":"modrinth","content_type":"mods","project_id":"AANobbMI","extra":1},)"
            R"(["curseforge","mods","238222"],)"
            R"({"project_id":"AANobbMI","content_type":"mods","platform":"modrinth"}])");
  EXPECT_EQ(load(dir), (std::vector<Favorite>{kSodium, kJei, kSodium}));
  // No record matches, yet the file is written anew in the standard form, which is why "extra"
  // disappears.
  ASSERT_TRUE(remove(dir, {"modrinth", "packs", "other"}));
  EXPECT_EQ(text().find("extra"), std::string::npos);
  EXPECT_EQ(text().find('['), 0u);
  ASSERT_TRUE(remove(dir, kSodium));
  EXPECT_EQ(load(dir), std::vector<Favorite>{kJei});
}

TEST_F(Favorites, DamagedFilesAreReportedAndKept) {
  // The length 3 keeps the NUL byte in its string. The last case expects Io and not Json, because
  // the bytes are not valid UTF-8.
  const std::pair<std::string, content::Error::Kind> cases[] = {
      {"[{", content::Error::Kind::Json},
      {"{}", content::Error::Kind::Json},
      {"[] x", content::Error::Kind::Json},
      {std::string("[]\0", 3), content::Error::Kind::Json},
      {R"([{"platform":"a","content_type":"b"}])", content::Error::Kind::Json},
      {R"([{"platform":"a","content_type":"b","project_id":null}])", content::Error::Kind::Json},
      {R"([{"platform":"a","content_type":"b","project_id":7}])", content::Error::Kind::Json},
      {R"([{"platform":"a","platform":"a","content_type":"b","project_id":"c"}])",
       content::Error::Kind::Json},
      {R"([["a","b"]])", content::Error::Kind::Json},
      {"[\"\xff\"]", content::Error::Kind::Io},
  };
  for (const auto& [content_text, kind] : cases) {
    pelmo_testing::write_file(file, content_text);
    auto loaded = load(dir);
    ASSERT_FALSE(loaded) << content_text;
    EXPECT_EQ(loaded.error().kind(), kind) << content_text;
    // Both changes must stop at the load error. Going on with an empty list would overwrite
    // whatever can still be rescued from the file.
    EXPECT_EQ(add(dir, kSodium), std::unexpected(loaded.error()));
    EXPECT_EQ(remove(dir, kSodium), std::unexpected(loaded.error()));
    EXPECT_EQ(text(), content_text);
  }
}

TEST_F(Favorites, AFailedWriteIsLoggedAndReturned) {
  content_test::LogCapture log;
  const fs::path missing = dir / "missing";
  auto added = add(missing, kSodium);
  ASSERT_FALSE(added);
  EXPECT_EQ(added.error().kind(), content::Error::Kind::Io);
  EXPECT_EQ(log.count("Failed to write favorites: " + added.error().message()), 1);
  EXPECT_FALSE(remove(missing, kSodium));
  // The bare prefix also matches the line from add, so two means one line from each call.
  EXPECT_EQ(log.count("Failed to write favorites: "), 2);
}

TEST_F(Favorites, TextIsEscapedOnlyWhereJsonRequires) {
  const Favorite odd{"mod\"rinth", "a\\b\n", "\xC3\xA9t\xC3\xA9"};
  ASSERT_TRUE(add(dir, odd));
  EXPECT_NE(text().find(R"("mod\"rinth")"), std::string::npos);
  EXPECT_NE(text().find(R"("a\\b\n")"), std::string::npos);
  EXPECT_NE(text().find("\"\xC3\xA9t\xC3\xA9\""), std::string::npos);
  EXPECT_EQ(load(dir), std::vector<Favorite>{odd});
}
