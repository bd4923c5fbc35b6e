/*
 * Checks the account stores against real files in a temporary home: the documents they write, the
 * modes they set and what becomes of a file that does not read. Tests go through stores() or plant
 * raw bytes with put, then compare files, log lines and the reports of the set-aside listener. Two
 * ways of reading run through it: load takes a broken file as empty and leaves it, while
 * load_for_view and the changing calls first move it aside. A link whose target does not read is
 * treated otherwise: it stays in place and the change fails.
 */
#include "account/stores.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <mutex>
#include <optional>
#include <thread>

#include "account_test_support.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace account_test;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

namespace {

// Spliced unchanged into the expected documents, so these must keep the lower-case hyphenated form
// in which the stores write a UUID.
constexpr const char* kA = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
constexpr const char* kB = "00000000-0000-4000-8000-000000000002";
constexpr const char* kC = "00000000-0000-4000-8000-000000000003";

class AccountStores : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  // Initialised from home, so it must stay declared after it. The first test checks that the
  // launcher's own path lookup gives this same directory, on which the path checks below rely.
  fs::path dir = home.data_home() / "pelmo" / "accounts";

  fs::path file(const char* name) const { return dir / name; }
  // Writes past the stores, so a test can plant text they would not produce. The directory is made
  // first because the stores may not have created it yet.
  void put(const char* name, std::string_view text) {
    fs::create_directories(dir);
    write_file(file(name), text);
  }
  // The stores' lock files (empty, owner-only) aside.
  std::vector<std::string> dir_names() const {
    // Sorted because a directory iterator gives its entries in no set order. A link is listed by
    // its own name even if it leads nowhere, and a missing directory makes the iterator throw.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
      if (!e.path().filename().string().ends_with(".json.lock"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(AccountStores, WithoutADirectoryEveryStoreIsEmpty) {
  // Stops here if the launcher resolves another place, since the later checks on dir would then
  // look at the wrong directory.
  ASSERT_EQ(storage::launcher::build_paths_or_exit().accounts_dir, dir);
  EXPECT_EQ(stores().load_for_view(), account::stores::StoredAccounts{});
  auto offline = stores().load<account::OfflineAccount>();
  ASSERT_TRUE(offline);
  EXPECT_TRUE(offline->empty());
  EXPECT_FALSE(fs::exists(dir));  // neither of them creates it

  // Loading Microsoft accounts creates the directory even with nothing to read, so the check above
  // that nothing was created has to come before it.
  auto microsoft = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(microsoft);
  EXPECT_TRUE(microsoft->empty());
  EXPECT_TRUE(fs::is_directory(dir));
  ASSERT_TRUE(stores().load<account::YggdrasilAccount>());
  // An absent file counts as an empty store and not as a broken one, hence no line about it.
  EXPECT_TRUE(lines_with(logs, "[account]").empty());
}

// Pins the bytes of each document. The offline store is one compact line, the other two are
// indented by two spaces a level, and an empty list is a bare [] in all three.
TEST_F(AccountStores, WritersProduceTheExactDocuments) {
  ASSERT_TRUE(stores().save<account::OfflineAccount>({}));
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({}));
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({}));
  for (const char* name : {"offline.json", "microsoft.json", "yggdrasil-accounts.json"}) {
    EXPECT_EQ(read_file(file(name)), "[]") << name;
  }

  ASSERT_TRUE(stores().save<account::OfflineAccount>(
      {offline("Pläyer\t1", kA), offline("B", kB, "data:image/png;base64,AA==")}));
  // In the raw string \t is a backslash and a letter, while the name saved above holds a real tab:
  // control characters are escaped and the ä is written as plain UTF-8. A missing skin becomes
  // null instead of being left out.
  EXPECT_EQ(read_file(file("offline.json")), std::string(R"([{"name":"Pläyer\t1","uuid":")") + kA +
                                                 R"(","skin":null},{"name":"B","uuid":")" + kB +
                                                 R"(","skin":"data:image/png;base64,AA=="}])");

  auto ms = microsoft("Steve", kA);
  ms.profile.capes.push_back({"Migrator", "c1", "ACTIVE", "http://t/c"});
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({ms}));
  // Line breaks and spaces inside this raw string are part of the comparison, so it must not be
  // re-indented with the code around it.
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
  // The property has no signature and the texture below no metadata, to show that an absent
  // optional member is written as null.
  ygg.profile.properties =
      std::vector<account::ProfileProperty>{{"textures", "e30=", std::nullopt}};
  ygg.textures["SKIN"] = account::Texture{"http://t/s", std::nullopt};
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({ygg}));
  auto text = read_file(file("yggdrasil-accounts.json"));
  EXPECT_NE(text.find(R"("signature": null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("metadata": null)"), std::string::npos) << text;
  // Shows that api_root is the first member of a record and that records sit one level, two
  // spaces, inside the list.
  EXPECT_NE(text.find("\n  {\n    \"api_root\": "), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with("\n]"));

  // Absent and empty differ in the file: a missing property list is written as null, an emptied
  // texture map as {}.
  ygg.profile.properties.reset();
  ygg.textures.clear();
  ASSERT_TRUE(stores().save<account::YggdrasilAccount>({ygg}));
  text = read_file(file("yggdrasil-accounts.json"));
  EXPECT_NE(text.find(R"("properties": null)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("textures": {},)"), std::string::npos) << text;

  // Each kind was last saved at a different point above, so this also shows that saving one store
  // leaves the other two files alone. The null property list and the empty map must read back as
  // they were.
  auto stored = stores().load_for_view();
  EXPECT_EQ(stored.microsoft, std::vector{ms});
  EXPECT_EQ(stored.offline.at(0).name, "Pläyer\t1");
  EXPECT_EQ(stored.yggdrasil, std::vector{ygg});
}

TEST_F(AccountStores, DirectoryAndFilesAreOwnerOnlyUnderAnOpenUmask) {
  // With this mask a plain create would give 0755 for directories and 0644 for files, so the
  // stricter modes below must come from the stores themselves.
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

// load has no side effect on a file it cannot read. That sets it apart from load_for_view, which
// moves such a file away, so callers of load must not take an empty list as proof of an empty
// store.
TEST_F(AccountStores, LoadersReadBrokenFilesAsEmptyAndLeaveThem) {
  // Valid JSON, but an object where a list is expected. The next one is a list whose record has a
  // number where text belongs.
  put("microsoft.json", "{}");
  put("yggdrasil-accounts.json", "[{\"api_root\": 1}]");
  fs::create_directory(file("offline.json"));  // unreadable: a directory in its place
  EXPECT_TRUE(stores().load<account::MicrosoftAccount>().value().empty());
  EXPECT_TRUE(stores().load<account::YggdrasilAccount>().value().empty());
  EXPECT_TRUE(stores().load<account::OfflineAccount>().value().empty());
  // The same three names as before: nothing was renamed to a kept copy and nothing was removed.
  EXPECT_EQ(dir_names(), (std::vector<std::string>{"microsoft.json", "offline.json",
                                                   "yggdrasil-accounts.json"}));
}

// What the set-aside listener hears, with the names of the kept copies.
struct Heard {
  // The listener keeps a pointer to this object, which therefore has to stay where it was built;
  // the mutex member already rules out copying and moving it.
  Heard() {
    account::stores::on_set_aside([this](const account::stores::SetAside& s) {
      std::lock_guard lock(mutex);
      all.push_back(s);
    });
  }
  // Without this the registered listener would go on writing into a destroyed object in later
  // tests.
  ~Heard() { account::stores::on_set_aside(nullptr); }
  // Empties the list while handing it over, so each call gives just what was heard since the one
  // before and a test can check one step at a time.
  std::vector<account::stores::SetAside> take() {
    std::lock_guard lock(mutex);
    return std::exchange(all, {});
  }
  std::mutex mutex;
  std::vector<account::stores::SetAside> all;
};

TEST_F(AccountStores, ListingSetsEveryBrokenStoreAsideAndReadsTheOthers) {
  Heard heard;
  // A store that reads, planted beside the broken one. It must give its single account in each
  // round, so one bad file does not cost the listing the others.
  put("microsoft.json", "[" + std::string(R"({"refresh_token": "r", "minecraft_access_token": "t",
      "expires_at": 1, "profile": {"profile_name": "S", "uuid": ")") +
                            kA + R"(", "skins": [], "capes": []}}])");
  struct Case {
    const char* text;  // none: a directory in the file's place
    const char* reason;
  };
  // Four ways of not reading: the wrong top-level type, text after the end of the document, a byte
  // that is not valid UTF-8, and a path that cannot be read as a file. Each reason is looked for
  // as part of the reported one.
  const Case cases[] = {
      {"{}", "invalid type: map, expected a sequence"},
      {"[] []", "expected end of input"},
      {"[\"\xff\"]", "the file is not UTF-8 text"},
      {nullptr, "Is a directory (os error 21)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    if (c.text) {
      put("offline.json", c.text);
    } else {
      // The parent exists since the Microsoft store was planted, and the name is free because the
      // previous round's file was moved away.
      fs::create_directory(file("offline.json"));
    }
    auto stored = stores().load_for_view();
    EXPECT_EQ(stored.microsoft.size(), 1u);
    EXPECT_TRUE(stored.offline.empty());
    auto set_aside = heard.take();
    ASSERT_EQ(set_aside.size(), 1u);
    EXPECT_EQ(set_aside[0].file, file("offline.json"));
    EXPECT_NE(set_aside[0].reason.find(c.reason), std::string::npos) << set_aside[0].reason;
    ASSERT_TRUE(set_aside[0].kept);
    EXPECT_EQ(set_aside[0].kept->parent_path(), dir);
    // Only the start of the name is pinned; the copies of earlier rounds stay in the same
    // directory, so the rest has to tell them apart.
    EXPECT_TRUE(set_aside[0].kept->filename().string().starts_with("offline.json.broken-"));
    // The last case kept a directory, which has no bytes to compare.
    if (c.text) {
      EXPECT_EQ(read_file(*set_aside[0].kept), c.text);
    }
    EXPECT_FALSE(fs::exists(file("offline.json")));
    // The capture spans the whole loop, so the line is looked up by the path of this round's copy.
    EXPECT_EQ(lines_with(logs, "moved it to " + set_aside[0].kept->string()).size(), 1u);
    // Listed again, nothing more is set aside.
    stores().load_for_view();
    EXPECT_TRUE(heard.take().empty());
  }
  EXPECT_EQ(stores().load_for_view().microsoft.size(), 1u);
}

TEST_F(AccountStores, ABrokenStoreIsMovedAsideBeforeItIsReplaced) {
  Heard heard;
  // A document cut off in the middle. The word precious must turn up in the kept copy but not in
  // the log line, as the end of the test checks.
  const std::string corrupt = "[{\"refresh_token\": \"precious\", ";
  put("microsoft.json", corrupt);
  // Adding to another store leaves it alone.
  ASSERT_TRUE(stores().modify<account::YggdrasilAccount>(
      [](auto& list) { list.push_back(yggdrasil("Alex", kB, kC)); }));
  EXPECT_EQ(read_file(file("microsoft.json")), corrupt);
  EXPECT_TRUE(heard.take().empty());

  // Writing the broken store itself first sets its bytes aside, for every kind.
  ASSERT_TRUE(stores().modify<account::MicrosoftAccount>(
      [](auto& list) { list.push_back(microsoft("Steve", kA)); }));
  // The same rule for another store and through add instead of modify.
  put("offline.json", "[{\"name\": ");
  ASSERT_TRUE(stores().add(offline("P", kA)));
  // The change started from an empty list after the broken file was moved, so just the added
  // account is there.
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value().size(), 1u);
  EXPECT_EQ(stores().load<account::OfflineAccount>().value(),
            std::vector<account::OfflineAccount>{offline("P", kA)});
  auto set_aside = heard.take();
  // Reports come in the order of the writes: first the Microsoft store, then the offline one.
  ASSERT_EQ(set_aside.size(), 2u);
  EXPECT_EQ(read_file(*set_aside[0].kept), corrupt);
  EXPECT_EQ(read_file(*set_aside[1].kept), "[{\"name\": ");
  auto moved =
      lines_with(logs, "[account][WARN] " + file("microsoft.json").string() + " cannot be read (");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(moved[0].find("moved it to " + set_aside[0].kept->string()), std::string::npos);
  EXPECT_EQ(moved[0].find("precious"), std::string::npos);
}

// A store behind a link is the player's choice of place: it is read and
// written where the link leads, and a link that cannot be followed (a loop, a
// drive not plugged in) or leads to a file that does not read is told of,
// kept as it is and never written over, so its accounts are there again once
// it leads somewhere.
TEST_F(AccountStores, AStoreBehindALinkIsFollowedAndNeverReplaced) {
  Heard heard;
  const fs::path drive = home.root() / "drive";
  // Leaves out the skin member, which the offline store accepts: the first case lists this as one
  // account.
  const std::string stored = std::string(R"([{"name":"Steve","uuid":")") + kB + R"("}])";
  struct Case {
    const char* name;
    fs::path leads_to;
    std::optional<std::string> there;  // the bytes where it leads, if any
    const char* reason;                // none: it reads
  };
  // The loop is a link that points to its own path. In the unplugged case even the parent
  // directory of the target is missing. The numbers 2 and 40 are ENOENT and ELOOP on Linux.
  const Case cases[] = {
      {"a file elsewhere", drive / "mine.json", stored, nullptr},
      {"a drive not plugged in", drive / "unplugged" / "offline.json", std::nullopt,
       "cannot be followed: No such file or directory (os error 2)"},
      {"a loop", dir / "offline.json", std::nullopt,
       "cannot be followed: Too many levels of symbolic links (os error 40)"},
      {"a damaged file elsewhere", drive / "damaged.json",
       "[{\"name\": ", "unexpected end of input"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all deletes a link without following it, so the drive needs a removal of its own.
    fs::remove_all(dir);
    fs::remove_all(drive);
    fs::create_directories(dir);
    fs::create_directories(drive);
    if (c.there) write_file(c.leads_to, *c.there);
    fs::create_symlink(c.leads_to, file("offline.json"));

    const auto listed = stores().load_for_view().offline;
    auto added = stores().add(offline("Alex", kA));
    // symlink_status looks at the name itself. Had a writer renamed a new file over it, a regular
    // file would stand here and the target would no longer be the store.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file("offline.json"))));
    EXPECT_EQ(fs::read_symlink(file("offline.json")), c.leads_to);
    // Nothing lies beside the link either: no kept copy and no temporary file.
    EXPECT_EQ(dir_names(), std::vector<std::string>{"offline.json"});
    if (!c.reason) {
      ASSERT_EQ(listed.size(), 1u);
      ASSERT_TRUE(added) << added.error().message();
      // One account was there and one was added, and both are read back through the link.
      EXPECT_EQ(stores().load<account::OfflineAccount>().value().size(), 2u);
      EXPECT_TRUE(heard.take().empty());
      continue;
    }
    EXPECT_TRUE(listed.empty());
    auto told = heard.take();
    ASSERT_EQ(told.size(), 2u);  // by the listing, and by the add
    // A report about a link carries no kept path, since nothing was moved.
    EXPECT_TRUE(told[0].link);
    EXPECT_FALSE(told[0].kept);
    EXPECT_NE(told[0].reason.find(c.reason), std::string::npos) << told[0].reason;
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().kind(), account::Error::Kind::StoreFile);
    EXPECT_TRUE(added.error().message().starts_with(file("offline.json").string() + ": "))
        << added.error().message();
    EXPECT_NE(added.error().message().find(c.reason), std::string::npos);
    if (c.there) {
      EXPECT_EQ(read_file(c.leads_to), *c.there);
    }
    // The failed add must not have made the missing directory, or accounts would be written to a
    // place the returning drive hides.
    EXPECT_FALSE(fs::exists(drive / "unplugged"));
    // The drive is back: its accounts are the store again.
    if (c.leads_to.parent_path() == drive / "unplugged") {
      // The link was left as it was, so a file at its target is enough to make the store readable:
      // one account when listed, two after the add.
      write_file(c.leads_to, stored);
      EXPECT_EQ(stores().load_for_view().offline.size(), 1u);
      ASSERT_TRUE(stores().add(offline("Alex", kA)));
      EXPECT_EQ(stores().load<account::OfflineAccount>().value().size(), 2u);
    }
  }
}

TEST_F(AccountStores, WhatIsToldOfBrokenStoresCarriesNoTextOfTheFile) {
  Heard heard;
  // A token where a number belongs, and a token with a raw line break in it.
  put("microsoft.json", R"([{"refresh_token": "r", "minecraft_access_token": "t",
      "expires_at": "ey.secret-token", "profile": {}}])");
  put("yggdrasil-accounts.json", "[{\"access_token\": \"secret-\n-token\"}]");
  stores().load_for_view();
  auto warnings = lines_with(logs, "[account][WARN]");
  ASSERT_EQ(warnings.size(), 2u);
  for (const auto& line : warnings) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  // The value is replaced by dots, so the message still tells the type found and the type
  // expected. The Microsoft store's warning comes first.
  EXPECT_NE(warnings[0].find(R"(invalid type: string "...", expected u64)"), std::string::npos)
      << warnings[0];
  auto set_aside = heard.take();
  ASSERT_EQ(set_aside.size(), 2u);
  // The listener gets its reason by another way than the log, so it is checked as well.
  for (const auto& s : set_aside) EXPECT_EQ(s.reason.find("secret"), std::string::npos) << s.reason;
}

TEST_F(AccountStores, AStoreThatCannotBeWrittenNamesItsFile) {
  Heard heard;
  fs::create_directories(dir.parent_path());
  // A regular file takes the place of the directory, so it can neither be created nor hold a
  // store.
  write_file(dir, "not a directory");
  auto loaded = stores().load<account::MicrosoftAccount>();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), account::Error::Kind::StoreFile);
  // The message names the directory, the thing in the way, and not the store file inside it.
  EXPECT_TRUE(loaded.error().message().starts_with(dir.string() + ": "))
      << loaded.error().message();
  EXPECT_TRUE(
      stores().load<account::OfflineAccount>().value().empty());  // absent, as far as it can tell
  // A save, an add and a removal of something that is not there: all of them write, so all must
  // report the failure.
  for (auto failed : {stores().save<account::OfflineAccount>({}), stores().add(offline("P", kA)),
                      stores().remove<account::YggdrasilAccount>(uuid_of(kC))}) {
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind(), account::Error::Kind::StoreFile);
  }
  EXPECT_EQ(read_file(dir), "not a directory");
  EXPECT_TRUE(heard.take().empty());
}

// Works on {a, b, a}: the update replaces both copies where they stand, giving {a2, b, a2}. An id
// that is not stored changes nothing, and the removal drops both entries, leaving {b}.
TEST_F(AccountStores, MicrosoftAccountsAreUpdatedAndRemovedByProfileUuid) {
  const auto a = microsoft("A", kA), b = microsoft("B", kB);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({a, b, a}));
  auto a2 = microsoft("A2", kA, "new-token");
  ASSERT_TRUE(stores().update(a2, a.profile.uuid));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), (std::vector{a2, b, a2}));

  ASSERT_TRUE(stores().update(microsoft("C", kC), uuid_of(kC)));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), (std::vector{a2, b, a2}));

  // a differs from the stored a2 in name and token; the equal profile UUID alone makes it match.
  ASSERT_TRUE(stores().remove(a));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), std::vector{b});
  ASSERT_TRUE(stores().remove(a));  // no longer there: rewritten unchanged
  EXPECT_EQ(stores().load<account::MicrosoftAccount>().value(), std::vector{b});
}

// add first drops each entry with the same UUID and then appends, so {A, B, A-again} plus New A
// gives {B, New A}. update instead keeps the position: Edited B stays in front.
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
  // The name does not match on purpose: the UUID decides, and both copies go.
  ASSERT_TRUE(stores().remove(offline("whatever", kA)));
  EXPECT_EQ(stores().load<account::OfflineAccount>().value(), std::vector{offline("B", kB)});
}

// Each change reads the list, alters it and writes it back. Two changes that started from the same
// list would lose one entry, and the final count would fall below 8 * 10 = 80.
TEST_F(AccountStores, ConcurrentChangesOfOneStoreAreAllKept) {
  constexpr int kThreads = 8, kEach = 10;
  {
    // The threads join when this vector is destroyed, so its block has to close before the stores
    // are counted.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([t] {
        for (int i = 0; i < kEach; ++i) {
          // Thread number and round make each UUID unique. add replaces an entry with an equal
          // UUID, so repeated ones would lower the count without any change being lost.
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
