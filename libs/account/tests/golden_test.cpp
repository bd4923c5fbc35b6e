// The file forms of the three account stores, byte for byte, against committed files.

#include <gtest/gtest.h>

#include "account/stores.hpp"
#include "account_test_support.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace account_test;

namespace {

// Hands the bytes of the written file and the name of its committed counterpart to golden_file;
// the caller compares what comes back with the same file.
std::string golden(const fs::path& file, const char* name) {
  return pelmo_testing::golden_file(std::string("libs/account/tests/golden/") + name,
                                    pelmo_testing::read_file(file));
}

}  // namespace

// Saves each store, compares its file with the committed bytes, and at the end reads all three
// back, so that a form that is stable but unreadable would fail as well.
TEST(AccountFileForms, MatchTheGoldenFiles) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.data_home() / "pelmo" / "accounts";

  auto ms = microsoft("Steve", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  ms.profile.skins = {{"s1", "ACTIVE", "key", "https://textures.example/s1", "slim"}};
  ms.profile.capes = {{"Migrator", "c1", "ACTIVE", "data:image/png;base64,AAAA"}};
  // The second name holds a non-ASCII letter and a line feed, so the file also fixes how such
  // characters are written.
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>(
      {ms, microsoft("Alex\u00e9\n", "00000000-0000-4000-8000-000000000002")}));
  EXPECT_EQ(pelmo_testing::read_file(dir / "microsoft.json"),
            golden(dir / "microsoft.json", "microsoft.json"));

  // One account with a skin and one without fix both forms of the optional member; the quote in
  // the second name has to be escaped.
  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("Steve", "00000000-0000-4000-8000-000000000003", "data:image/png;base64,AAAA"),
       offline("Al\"ex", "00000000-0000-4000-8000-000000000004")}));
  EXPECT_EQ(pelmo_testing::read_file(dir / "offline.json"),
            golden(dir / "offline.json", "offline.json"));

  // The first account has a property with and one without a signature, and a texture with and one
  // without metadata. The second keeps the builder's defaults, with no textures set.
  auto ygg = yggdrasil("Steve", "00000000-0000-4000-8000-000000000005",
                       "00000000-0000-4000-8000-000000000006");
  ygg.profile.properties = std::vector<account::ProfileProperty>{
      {"textures", "e30=", "sig"}, {"uploadableTextures", "skin,cape", std::nullopt}};
  ygg.textures["SKIN"] = {"https://skins.example/a.png",
                          std::map<std::string, std::string>{{"model", "slim"}}};
  ygg.textures["CAPE"] = {"https://skins.example/c.png", std::nullopt};
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>(
      {ygg, yggdrasil("Bob", "00000000-0000-4000-8000-000000000007",
                      "00000000-0000-4000-8000-000000000008")}));
  EXPECT_EQ(pelmo_testing::read_file(dir / "yggdrasil-accounts.json"),
            golden(dir / "yggdrasil-accounts.json", "yggdrasil-accounts.json"));

  // A single load reads all three files. Full equality is checked for the first Microsoft and
  // Yggdrasil records; for the offline store the count is enough here.
  const auto loaded = stores().load_for_view();
  EXPECT_EQ(loaded.microsoft.at(0), ms);
  EXPECT_EQ(loaded.yggdrasil.at(0), ygg);
  EXPECT_EQ(loaded.offline.size(), 2u);
}
