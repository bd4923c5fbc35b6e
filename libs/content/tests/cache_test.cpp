// The mod cache documents: loading, merging under the lock, broken documents.

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "content/mods/remote/cache.hpp"
#include "support.hpp"

using content::ModPlatform;
using nlohmann::json;
using namespace content::mods::remote;
namespace fs = std::filesystem;

namespace {

// The optional fields are left unset, which the merge test later expects to see written as null.
RemoteCacheEntry remote(const std::string& project, std::uint64_t ts = 100) {
  RemoteCacheEntry entry;
  entry.ts = ts;
  entry.platform = ModPlatform::Modrinth;
  entry.project_id = project;
  entry.name = "Project " + project;
  entry.authors = {"ann"};
  entry.loaders = {"fabric"};
  entry.game_versions = {"1.20.1"};
  return entry;
}

// Gives 128 characters whatever n is, because only the last decimal digit is used. digest(1) and
// digest(11) are therefore the same key, so a test has ten distinct ones at most.
std::string digest(int n) {
  return std::string(127, 'a') + std::to_string(n % 10);
}

// GoogleTest builds a new fixture for each test, so no documents carry over. home must stay
// declared before dir, whose initialiser uses it. SetUp creates the folder because save_cache does
// not, as the test with a missing folder shows.
class ModCache : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  fs::path dir = mod_cache_dir(home.root() / "cache");
  void SetUp() override { fs::create_directories(dir); }
  void write(std::string_view name, const std::string& text) {
    pelmo_testing::write_file(dir / name, text);
  }
};

}  // namespace

TEST_F(ModCache, MergesReplaceByDigestAndKeepTheRest) {
  save_cache(
      dir, kModrinthCacheFile,
      RemoteCache{{digest(1), remote("1")}, {digest(2), remote("2")}, {digest(3), remote("3")}});
  save_cache(dir, kModrinthCacheFile, RemoteCache{{digest(4), remote("4")}});
  EXPECT_EQ(load_cache<RemoteCacheEntry>(dir, kModrinthCacheFile).size(), 4u);
  // Three entries plus one make four. This digest is already among them, so the count stays at
  // four and only its record changes.
  save_cache(dir, kModrinthCacheFile, RemoteCache{{digest(2), remote("new", 5)}});
  auto loaded = load_cache<RemoteCacheEntry>(dir, kModrinthCacheFile);
  EXPECT_EQ(loaded.size(), 4u);
  EXPECT_EQ(loaded.at(digest(2)), remote("new", 5));

  // Compact, in the documented key order.
  const std::string text = pelmo_testing::read_file(dir / kModrinthCacheFile);
  // These are the places where a pretty printer would put white space. The space inside "Project
  // 4" matches none of them, so the search sees layout and not values.
  for (std::string spaced : {"\n", "\": ", ", \"", "{ ", " }"})
    EXPECT_EQ(text.find(spaced), std::string::npos);
  auto doc = json::parse(text);
  // nlohmann's json sorts object keys, so this dump proves names and values but says nothing about
  // the order in the file. The search in the raw text below covers that.
  EXPECT_EQ(
      doc.at(digest(4)).dump(),
      R"({"authors":["ann"],"description":null,"download_url":null,"game_versions":["1.20.1"],)"
      R"("icon_url":null,"loaders":["fabric"],"name":"Project 4","platform":"modrinth",)"
      R"("project_id":"4","ts":100,"version_id":null,"version_number":null})");
  EXPECT_TRUE(
      text.find(R"({"ts":100,"platform":"modrinth","project_id":"4","version_id":null,"name")") !=
      std::string::npos);
}

TEST_F(ModCache, BrokenDocumentsLoadEmptyAndAreRewrittenByTheNextMerge) {
  // Also shows two things a reader must accept: the platform written as an object with a null
  // value, and optional fields that are absent altogether.
  const std::string good = R"({"ts":1,"platform":{"curseforge":null},"project_id":"9","name":"n",
                               "authors":[],"loaders":[],"game_versions":[]})";
  write(kCurseForgeCacheFile, "{\"" + digest(1) + "\":" + good + "}");
  auto loaded = load_cache<RemoteCacheEntry>(dir, kCurseForgeCacheFile);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded.at(digest(1)).platform, ModPlatform::CurseForge);
  EXPECT_FALSE(loaded.at(digest(1)).version_id.has_value());

  // The last five each spoil a single record: ts missing, loaders missing, ts given twice, the
  // platform capitalised, the platform null. The expected result is an empty cache each time, not
  // a partly filled record.
  const std::string broken[] = {
      "{\"" + digest(1) + "\":" + good.substr(0, 40),  // cut in a string
      "{\"" + digest(1) + "\":" + good + "} []",       // trailing characters
      "[" + good + "]",                                // not an object
      R"({"d":{"platform":"modrinth","project_id":"9","name":"n","authors":[],"loaders":[],"game_versions":[]}})",
      R"({"d":{"ts":1,"platform":"modrinth","project_id":"9","name":"n","authors":[],"game_versions":[]}})",
      R"({"d":{"ts":1,"ts":2,"platform":"modrinth","project_id":"9","name":"n","authors":[],"loaders":[],"game_versions":[]}})",
      R"({"d":{"ts":1,"platform":"Modrinth","project_id":"9","name":"n","authors":[],"loaders":[],"game_versions":[]}})",
      R"({"d":{"ts":1,"platform":null,"project_id":"9","name":"n","authors":[],"loaders":[],"game_versions":[]}})",
  };
  for (const auto& text : broken) {
    write(kCurseForgeCacheFile, text);
    EXPECT_TRUE(load_cache<RemoteCacheEntry>(dir, kCurseForgeCacheFile).empty()) << text;
  }

  write(kLocalCacheFile,
        R"({"x":{"mods":[{"path":"/a.jar","name":"a","depends":{},"authors":[],"load)");
  EXPECT_TRUE(load_cache<LocalCacheEntry>(dir, kLocalCacheFile).empty());
  content::ResolvedMod mod;
  mod.path = "/mods/b.jar";
  mod.name = "b";
  // The damaged file counts as empty for the merge, so the new document holds just this one entry.
  save_cache(dir, kLocalCacheFile, LocalCache{{digest(2), LocalCacheEntry{{mod}}}});
  auto local = load_cache<LocalCacheEntry>(dir, kLocalCacheFile);
  ASSERT_EQ(local.size(), 1u);
  EXPECT_EQ(local.at(digest(2)).mods.at(0), mod);
}

// Entries given one at a time merge as a map does: they replace the
// document's records of their digest, the first of one digest wins, and a
// document far longer than one write's piece comes out whole.
TEST_F(ModCache, EntriesGivenOneByOneMergeIntoALongDocument) {
  const auto local = [](const std::string& name) {
    content::ResolvedMod mod;
    mod.path = "/mods/" + name + ".jar";
    mod.name = name;
    mod.description = std::string(600, 'd');
    return LocalCacheEntry{{mod}};
  };
  // Adding 10000 keeps the number at five digits for the whole range used here, so the keys have
  // equal length and sort in numeric order.
  const auto key = [](int n) { return std::string(120, 'b') + std::to_string(10000 + n); };
  LocalCache before;
  for (int i = 0; i < 400; ++i) before.emplace(key(i), local("old" + std::to_string(i)));
  save_cache(dir, kLocalCacheFile, LocalCache(before));
  // Guards the test itself: 400 records with a description of 600 and a key of 125 characters come
  // to at least 290000 bytes, above the 262144 required. With shorter records the test would no
  // longer cover a long document.
  ASSERT_GT(fs::file_size(dir / kLocalCacheFile), 256u * 1024u);

  std::vector<std::pair<std::string, LocalCacheEntry>> given;
  // Keys 200 to 399 replace old records and 400 to 599 are new, which gives 400 + 200 = 600. The
  // extra entry for key(300) comes last and must lose to "new300".
  for (int i = 200; i < 600; ++i) given.emplace_back(key(i), local("new" + std::to_string(i)));
  given.emplace_back(key(300), local("second"));
  save_cache<LocalCacheEntry>(dir, kLocalCacheFile, [&](const EntryVisit<LocalCacheEntry>& visit) {
    for (const auto& [digest, entry] : given) visit(digest, entry);
  });
  auto loaded = load_cache<LocalCacheEntry>(dir, kLocalCacheFile);
  ASSERT_EQ(loaded.size(), 600u);
  EXPECT_EQ(loaded.at(key(0)), before.at(key(0)));
  EXPECT_EQ(loaded.at(key(199)), before.at(key(199)));
  EXPECT_EQ(loaded.at(key(200)), local("new200"));
  EXPECT_EQ(loaded.at(key(300)), local("new300"));
  EXPECT_EQ(loaded.at(key(599)), local("new599"));
}

TEST_F(ModCache, IdentityMergesTouchOnlyTheNamedPlatform) {
  save_identities(dir, ProjectIds{{digest(1), "mr1"}, {digest(2), "mr2"}}, {});
  save_identities(dir, {}, ProjectIds{{digest(1), "101"}});
  // An empty optional is a value to store, not a request to leave the field alone: it wipes "mr2".
  // The digest keeps its entry, now with both ids empty.
  save_identities(dir, ProjectIds{{digest(2), std::nullopt}}, {});
  auto ids = load_identities(dir);
  EXPECT_EQ(ids.at(digest(1)), (IdentityEntry{"mr1", "101"}));
  EXPECT_EQ(ids.at(digest(2)), (IdentityEntry{std::nullopt, std::nullopt}));
}

TEST_F(ModCache, NothingToMergeTouchesNoFileAndFailuresOnlyLog) {
  content_test::LogCapture log;
  // An empty merge has to return before any file is created.
  save_cache(dir, kModrinthCacheFile, RemoteCache{});
  save_identities(dir, {}, {});
  EXPECT_FALSE(fs::exists(dir / kModrinthCacheFile));
  EXPECT_FALSE(fs::exists(dir / kIdentityFile));

  const fs::path missing = dir / "gone";
  // The caller gets no error back here, so the log line is the only trace of the failure.
  save_cache(missing, kModrinthCacheFile, RemoteCache{{digest(1), remote("1")}});
  EXPECT_EQ(log.count("Failed to save mod cache modrinth.json: No such file or directory"), 1);
}

TEST_F(ModCache, RecordsThatCannotBeWrittenAreLeftOutAndTheRestIsSaved) {
  content_test::LogCapture log;
  content::ResolvedMod bad, also_bad, good;
  bad.path = std::string("/mods/\xff.jar");  // a file name that is not UTF-8
  bad.name = "bad";
  also_bad.path = std::string("/mods/\xc3.jar");
  also_bad.name = "also bad";
  good.path = "/mods/good.jar";
  good.name = "good";
  save_cache(dir, kLocalCacheFile, LocalCache{{digest(3), LocalCacheEntry{{good}}}});

  // One bad path costs its whole record: digest(2) is left out although its first mod could be
  // written. The earlier digest(3) and the new digest(4) remain, hence two entries.
  save_cache(dir, kLocalCacheFile,
             LocalCache{{digest(1), LocalCacheEntry{{bad}}},
                        {digest(2), LocalCacheEntry{{good, also_bad}}},
                        {digest(4), LocalCacheEntry{{good}}}});
  auto local = load_cache<LocalCacheEntry>(dir, kLocalCacheFile);
  EXPECT_EQ(local.size(), 2u);
  EXPECT_TRUE(local.contains(digest(3)));
  EXPECT_TRUE(local.contains(digest(4)));
  EXPECT_EQ(log.count("Left 2 record(s) out of mod cache local.json: "
                      "path contains invalid UTF-8 characters"),
            1);
  // This message would mean that the save as a whole had been given up.
  EXPECT_EQ(log.count("Failed to serialize mod cache"), 0);
}

// A merge reads the document, adds to it and writes it back. If two of them overlapped, the later
// write would drop the other's entry, and fewer than the 8 * 10 = 80 distinct keys would be left.
TEST_F(ModCache, ConcurrentMergesKeepEachOthersEntries) {
  std::vector<std::thread> writers;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop changes it while the threads run.
    writers.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        std::string key = std::to_string(t) + "-" + std::to_string(i);
        save_cache(dir, kModrinthCacheFile, RemoteCache{{key, remote(key)}});
      }
    });
  }
  for (auto& writer : writers) writer.join();
  EXPECT_EQ(load_cache<RemoteCacheEntry>(dir, kModrinthCacheFile).size(), 80u);
}
