#include "account/stores.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <thread>

#include "account_test_support.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace account_test;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

namespace {

constexpr const char* kA = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
constexpr const char* kB = "00000000-0000-4000-8000-000000000002";
constexpr const char* kC = "00000000-0000-4000-8000-000000000003";

class AccountStores : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  fs::path dir = home.data_home() / "pelmo" / "accounts";

  fs::path file(const char* name) const { return dir / name; }
  void put(const char* name, std::string_view text) {
    fs::create_directories(dir);
    write_file(file(name), text);
  }
  std::vector<std::string> dir_names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(AccountStores, WithoutADirectoryEveryStoreIsEmpty) {
  ASSERT_EQ(storage::launcher::build_paths_or_exit().accounts_dir, dir);
  EXPECT_EQ(stores().load_for_view(), account::stores::StoredAccounts{});
  auto offline = stores().load<account::OfflineAccount>();
  ASSERT_TRUE(offline);
  EXPECT_TRUE(offline->empty());
  EXPECT_FALSE(fs::exists(dir));  // neither of them creates it

  auto microsoft = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(microsoft);
  EXPECT_TRUE(microsoft->empty());
  EXPECT_TRUE(fs::is_directory(dir));
  ASSERT_TRUE(stores().load<account::YggdrasilAccount>());
  EXPECT_TRUE(lines_with(logs, "[account]").empty());
}

TEST_F(AccountStores, WritersProduceTheExactDocuments) {
  ASSERT_TRUE(stores().save<account::OfflineAccount>({}));
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  for (const char* name : {"offline.json", "microsoft.json", "yggdrasil-accounts.json"}) {
    EXPECT_EQ(read_file(file(name)), "[]") << name;
  }

  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("Pläyer\t1", kA), offline("B", kB, "data:image/png;base64,AA==")}));
  EXPECT_EQ(read_file(file("offline.json")), std::string(R"([{"name":"Pläyer\t1","uuid":")") + kA +
                                                 R"(","skin":null},{"name":"B","uuid":")" + kB +
                                                 R"(","skin":"data:image/png;base64,AA=="}])");

  auto ms = microsoft("Steve", kA);
  ms.profile.capes.push_back({"Migrator", "c1", "ACTIVE", "http://t/c"});
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({ms}));
  EXPECT_EQ(read_file(file("microsoft.json")), std::string(R"([
  {
    "refresh_token": "refresh-Steve",
    "minecraft_access_token": "mc-token",
    "expires_at": 1700000000,
    "profile": {
      "profile_name": "Steve",
      "uuid": ")") + kA + R"(",
      "skins": [],
      "capes": [
        {
          "alias": "Migrator",
          "id": "c1",
          "state": "ACTIVE",
          "url": "http://t/c"
        }
      ]
    }
  }
])");

  auto ygg = yggdrasil("Alex", kB, kC);
  ygg.profile.properties =
      std::vector<account::ProfileProperty>{{"textures", "e30=", std::nullopt}};
  ygg.textures["SKIN"] = account::Texture{"http://t/s", std::nullopt};
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({ygg}));
  auto text = read_file(file("yggdrasil-accounts.json"));
  EXPECT_NE(text.find(R"("signature": null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("metadata": null)"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  {\n    \"api_root\": "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\n]"));

  ygg.profile.properties.reset();
  ygg.textures.clear();
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({ygg}));
  text = read_file(file("yggdrasil-accounts.json"));
  EXPECT_NE(text.find(R"("properties": null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("textures": {},)"), std::string::npos) << text;

  auto stored = stores().load_for_view();
  EXPECT_EQ(stored.microsoft, std::vector{ms});
  EXPECT_EQ(stored.offline.at(0).name, "Pläyer\t1");
  EXPECT_EQ(stored.yggdrasil, std::vector{ygg});
}

TEST_F(AccountStores, DirectoryAndFilesAreOwnerOnlyUnderAnOpenUmask) {
  const mode_t old = ::umask(022);
  ASSERT_TRUE(stores().add(offline("P", kA)));
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({microsoft("S", kB)}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  ::umask(old);
  EXPECT_EQ(mode_of(dir), 0700u);
  for (const char* name : {"offline.json", "microsoft.json", "yggdrasil-accounts.json"}) {
    EXPECT_EQ(mode_of(file(name)), 0600u) << name;
  }
  // No temporary file is left beside the stores.
  EXPECT_EQ(dir_names(), (std::vector<std::string>{"microsoft.json", "offline.json",
                                                   "yggdrasil-accounts.json"}));
}

TEST_F(AccountStores, LoadersTreatBrokenFilesByKind) {
  put("microsoft.json", "{}");
  put("yggdrasil-accounts.json", "[{\"api_root\": 1}]");
  put("offline.json", "{}");
  EXPECT_TRUE(stores().load<account::MicrosoftAccount>().value().empty());
  EXPECT_TRUE(stores().load<account::YggdrasilAccount>().value().empty());
  auto offline = stores().load<account::OfflineAccount>();
  ASSERT_FALSE(offline);
  EXPECT_EQ(offline.error().kind(), account::Error::Kind::Json);
  EXPECT_NE(offline.error().message().find("invalid type: map, expected a sequence"),
            std::string::npos)
      << offline.error().message();

  fs::remove(file("offline.json"));
  fs::create_directory(file("offline.json"));  // unreadable: a directory in its place
  offline = stores().load<account::OfflineAccount>();
  ASSERT_FALSE(offline);
  EXPECT_EQ(offline.error().kind(), account::Error::Kind::Io);
  EXPECT_EQ(offline.error().message(), "Is a directory (os error 21)");
}

TEST_F(AccountStores, LoadingAllReportsUnparsableFilesAndReadsTheOthers) {
  put("microsoft.json", "[" + std::string(R"({"refresh_token": "r", "minecraft_access_token": "t",
      "expires_at": 1, "profile": {"profile_name": "S", "uuid": ")") +
                            kA + R"(", "skins": [], "capes": []}}])");
  put("offline.json", "{}");
  put("yggdrasil-accounts.json", "[] []");
  auto stored = stores().load_for_view();
  EXPECT_EQ(stored.microsoft.size(), 1u);
  EXPECT_TRUE(stored.offline.empty());
  EXPECT_TRUE(stored.yggdrasil.empty());
  auto warnings = lines_with(logs, "[account][WARN] failed to parse ");
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find(file("offline.json").string() + ": invalid type: map"),
            std::string::npos)
      << warnings[0];
  EXPECT_NE(warnings[1].find(file("yggdrasil-accounts.json").string() + ": "), std::string::npos);

  // Files that cannot be read as text count as empty without a word.
  put("offline.json", "[\"\xff\"]");
  fs::remove(file("yggdrasil-accounts.json"));
  fs::create_directory(file("yggdrasil-accounts.json"));
  stored = stores().load_for_view();
  EXPECT_EQ(stored.microsoft.size(), 1u);
  EXPECT_EQ(lines_with(logs, "[account][WARN]").size(), 2u);
}

TEST_F(AccountStores, ABrokenStoreIsMovedAsideBeforeItIsReplaced) {
  const std::string corrupt = "[{\"refresh_token\": \"precious\", ";
  put("microsoft.json", corrupt);
  // Adding to another store leaves it alone; reading all of them reports it.
  ASSERT_TRUE(stores().modify<account::YggdrasilAccount>(
      [](auto& list) { list.push_back(yggdrasil("Alex", kB, kC)); }));
  EXPECT_EQ(read_file(file("microsoft.json")), corrupt);
  EXPECT_EQ(lines_with(logs, "failed to parse " + file("microsoft.json").string()).size(), 0u);
  stores().load_for_view();
  EXPECT_EQ(lines_with(logs, "failed to parse " + file("microsoft.json").string()).size(), 1u);

  // Writing the broken store itself first sets its bytes aside.
  ASSERT_TRUE(stores().modify<account::MicrosoftAccount>(
      [](auto& list) { list.push_back(microsoft("Steve", kA)); }));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value().size(), 1u);
  std::vector<std::string> aside;
  for (const auto& name : dir_names()) {
    if (name.starts_with("microsoft.json.broken-")) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(read_file(dir / aside[0]), corrupt);
  auto moved =
      lines_with(logs, "[account][WARN] " + file("microsoft.json").string() + " cannot be read (");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(moved[0].find("moved it to " + (dir / aside[0]).string()), std::string::npos);
  EXPECT_EQ(moved[0].find("precious"), std::string::npos);

  // The offline store refuses to change a list it cannot read.
  put("offline.json", "[{\"name\": ");
  auto added = stores().add(offline("P", kA));
  ASSERT_FALSE(added);
  EXPECT_EQ(added.error().kind(), account::Error::Kind::Json);
  EXPECT_EQ(read_file(file("offline.json")), "[{\"name\": ");
}

TEST_F(AccountStores, WarningsAboutBrokenStoresCarryNoTextOfTheFile) {
  // A token where a number belongs, and a token with a raw line break in it.
  put("microsoft.json", R"([{"refresh_token": "r", "minecraft_access_token": "t",
      "expires_at": "ey.secret-token", "profile": {}}])");
  put("yggdrasil-accounts.json", "[{\"access_token\": \"secret-\n-token\"}]");
  stores().load_for_view();
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  auto warnings = lines_with(logs, "[account][WARN]");
  ASSERT_EQ(warnings.size(), 4u);
  for (const auto& line : warnings) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  EXPECT_NE(warnings[0].find(R"(invalid type: string "...", expected u64)"), std::string::npos)
      << warnings[0];
}

TEST_F(AccountStores, AFileWhereTheDirectoryBelongsIsAnIoError) {
  fs::create_directories(dir.parent_path());
  write_file(dir, "not a directory");
  auto loaded = stores().load<account::MicrosoftAccount>();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), account::Error::Kind::Io);
  EXPECT_TRUE(
      stores().load<account::OfflineAccount>().value().empty());  // absent, as far as it can tell
  EXPECT_EQ(stores().save<account::OfflineAccount>({}).error().kind(), account::Error::Kind::Io);
  EXPECT_EQ(read_file(dir), "not a directory");
}

TEST_F(AccountStores, MicrosoftAccountsAreUpdatedAndRemovedByProfileUuid) {
  const auto a = microsoft("A", kA), b = microsoft("B", kB);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({a, b, a}));
  auto a2 = microsoft("A2", kA, "new-token");
  ASSERT_TRUE(stores().update(a2, a.profile.uuid));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), (std::vector{a2, b, a2}));

  ASSERT_TRUE(stores().update(microsoft("C", kC), uuid_of(kC)));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), (std::vector{a2, b, a2}));

  ASSERT_TRUE(stores().remove(a));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), std::vector{b});
  ASSERT_TRUE(stores().remove(a));  // no longer there: rewritten unchanged
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), std::vector{b});
}

TEST_F(AccountStores, OfflineAccountsAreKnownByTheirUuid) {
  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("A", kA), offline("B", kB), offline("A-again", kA)}));
  ASSERT_TRUE(stores().add(offline("New A", kA, "skin.png")));
  EXPECT_EQ(stores().load<account::OfflineAccount>().value(),
            (std::vector{offline("B", kB), offline("New A", kA, "skin.png")}));

  ASSERT_TRUE(stores().add(offline("C", kC)));
  ASSERT_TRUE(stores().update(offline("Edited B", kB)));
  EXPECT_EQ(
      stores().load<account::OfflineAccount>().value(),
      (std::vector{offline("Edited B", kB), offline("New A", kA, "skin.png"), offline("C", kC)}));

  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("A", kA), offline("B", kB), offline("A", kA)}));
  ASSERT_TRUE(stores().remove(offline("whatever", kA)));
  EXPECT_EQ(stores().load<account::OfflineAccount>().value(), std::vector{offline("B", kB)});
}

TEST_F(AccountStores, ConcurrentChangesOfOneStoreAreAllKept) {
  constexpr int kThreads = 8, kEach = 10;
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < kEach; ++i) {
          uuid::Uuid::Bytes bytes{};
          bytes[0] = static_cast<std::uint8_t>(t);
          bytes[1] = static_cast<std::uint8_t>(i);
          EXPECT_TRUE(stores().add(account::OfflineAccount{"P", uuid::Uuid(bytes), std::nullopt}));
          EXPECT_TRUE(stores().modify<account::YggdrasilAccount>([&](auto& list) {
            list.push_back(yggdrasil("Y", kA, uuid::Uuid(bytes).to_string()));
          }));
        }
      });
    }
  }
  EXPECT_EQ(stores().load<account::OfflineAccount>().value().size(), std::size_t{kThreads * kEach});
  EXPECT_EQ(stores().load<account::YggdrasilAccount>().value().size(),
            std::size_t{kThreads * kEach});
}

}  // namespace
