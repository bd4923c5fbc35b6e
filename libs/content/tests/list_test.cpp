// Listing the mods of an instance with the local caches and injected lookups.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "content/mods/remote/hash.hpp"
#include "content/mods/remote/list.hpp"
#include "shared/base64.hpp"
#include "support.hpp"

using content::ModKind;
using content::ModPlatform;
using content::ResolvedMod;
using content_test::fabric_json;
using content_test::jar_with;
using pelmo_testing::JarWriter;
using namespace content::mods::remote;
namespace fs = std::filesystem;

namespace {

// A fixed clock makes the age of each cache entry exact, so the limit between fresh and stale can
// be tested to the second.
constexpr std::uint64_t kNow = 1'700'000'000;

// Runs list_mods in a temporary home with two fake platforms in place of the network. Each fake
// notes the digests it is asked for and answers from a map the test fills, so a test can check
// both what was listed and which lookups were made. The clock, the lookups and the callbacks all
// go in through the options, which a test may change between listings.
class ListModsTest : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  content_test::LogCapture log;
  // These are only paths. The fixture creates none of the directories, so a test starts without
  // mods and without a cache, and one that saves a cache document first has to create the
  // directory itself.
  fs::path instance = home.root() / "instances" / "pack";
  fs::path mods = instance / "mods";
  fs::path launcher_cache = home.root() / "cache";
  fs::path cache = mod_cache_dir(launcher_cache);
  ListModsOptions options;
  // One inner list per call: the outer size counts the lookups, the inner one the digests asked
  // for together.
  std::vector<std::vector<std::string>> modrinth_calls, curseforge_calls;
  RemoteCache modrinth_answers, curseforge_answers;  // what the fake platforms know

  // The fakes read the answer maps when they are called, not when they are set up here, so a test
  // can add answers later, once it knows the digest of a jar it has written.
  void SetUp() override {
    options.now = [] { return kNow; };
    options.lookup_modrinth = [this](const std::vector<std::string>& digests, RemoteCache& cache) {
      modrinth_calls.push_back(digests);
      return answer(digests, modrinth_answers, cache);
    };
    options.lookup_curseforge = [this](const std::vector<std::string>& digests,
                                       const std::unordered_map<std::string, fs::path>& paths,
                                       RemoteCache& cache) {
      // CurseForge also receives the files themselves, and each digest asked for must have its
      // path.
      for (const auto& d : digests) EXPECT_TRUE(paths.contains(d));
      curseforge_calls.push_back(digests);
      return answer(digests, curseforge_answers, cache);
    };
  }

  // Plays a platform that knows the entries of one map. What it finds goes into the cache, the
  // found entries and the ids; a digest it does not know gets only an empty id.
  static LookupResult answer(const std::vector<std::string>& digests, const RemoteCache& known,
                             RemoteCache& cache) {
    LookupResult result;
    for (const auto& d : digests) {
      // Set before the search, so that a digest the platform does not know is still reported as
      // asked for.
      result.ids[d] = std::nullopt;
      auto it = known.find(d);
      if (it == known.end()) continue;
      RemoteCacheEntry entry = it->second;
      // The answer counts as fetched now, whatever time the test gave the entry, so the entry is
      // fresh for the next listing.
      entry.ts = kNow;
      cache[d] = entry;
      result.found[d] = entry;
      result.ids[d] = entry.project_id;
    }
    return result;
  }

  fs::path add_jar(const std::string& name, const JarWriter& jar) {
    jar.write(mods / name);
    return mods / name;
  }

  std::vector<ResolvedMod> list() { return list_mods(instance, launcher_cache, options); }

  static std::string digest_of(const fs::path& path) { return *sha512_file(path); }
};

// All values differ from what the test jars contain, so a listed name such as "Online mr" proves
// that the platform's description was used. By default the entry is fresh.
RemoteCacheEntry description(ModPlatform platform, const std::string& project,
                             std::uint64_t ts = kNow) {
  RemoteCacheEntry entry;
  entry.ts = ts;
  entry.platform = platform;
  entry.project_id = project;
  entry.version_id = "v-" + project;
  entry.name = "Online " + project;
  entry.description = "from the platform";
  entry.icon_url = "https://cdn.example/" + project + ".png";
  entry.authors = {"dev"};
  entry.version_number = "9.9";
  entry.loaders = {"neoforge"};
  return entry;
}

}  // namespace

TEST_F(ListModsTest, AnInstanceWithoutModsListsNothingButPreparesTheCache) {
  EXPECT_TRUE(list().empty());
  EXPECT_TRUE(fs::is_directory(cache));
  // The directory is made, but no document is written when there is nothing to store, and no
  // platform is asked.
  EXPECT_TRUE(fs::is_empty(cache));
  EXPECT_TRUE(modrinth_calls.empty() && curseforge_calls.empty());
}

TEST_F(ListModsTest, NoCacheDirectoryMeansNoList) {
  add_jar("a.jar", jar_with("fabric.mod.json", fabric_json("a")));
  // A plain file takes the place of the parent directory, so the cache directory cannot be created
  // below it. The listing then gives nothing, even with a valid mod in place, and warns once.
  pelmo_testing::write_file(launcher_cache, "a file where the cache directory belongs");
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(log.count("Failed to create mod cache directory: "), 1);
}

TEST_F(ListModsTest, FilesInDirectoryOrderWithEmbeddedModsAfterTheirFile) {
  for (int i = 0; i < 24; ++i) {
    std::string id = "m" + std::to_string(i);
    JarWriter jar = jar_with("fabric.mod.json", fabric_json(id, R"(,"jars":[{"file":"in.jar"}])"));
    jar.add("in.jar", jar_with("fabric.mod.json", fabric_json(id + "-inner")).bytes());
    add_jar(id + ".jar", jar);
  }
  // This file and the directory below have the ending of a mod but are none. They must be left out
  // without a warning.
  pelmo_testing::write_file(mods / "notes.jar", "plain text");
  fs::create_directories(mods / "folder.jar");

  auto listed = list();
  std::vector<std::string> expected;
  // The expected names come from a walk over the same directory, as its order depends on the file
  // system. The test relies on both walks giving the same order.
  for (const auto& entry : fs::directory_iterator(mods)) {
    std::string stem = entry.path().stem().string();
    if (stem == "notes" || stem == "folder") continue;
    expected.push_back(stem);
    expected.push_back(stem + "-inner");
  }
  std::vector<std::string> names;
  for (const auto& mod : listed) {
    names.push_back(mod.name);
    EXPECT_EQ(mod.embedded, mod.name.ends_with("-inner"));
    EXPECT_EQ(mod.path.parent_path(), mods);
  }
  EXPECT_EQ(names, expected);

  auto local = load_cache<LocalCacheEntry>(cache, kLocalCacheFile);
  // One entry for each file: the embedded mods are stored inside the entry of their jar, so 48
  // listed mods make 24 entries.
  EXPECT_EQ(local.size(), 24u);
  // What is no mod is not remembered in the cache either.
  EXPECT_FALSE(local.contains(digest_of(mods / "notes.jar")));
  // All files are asked for in one call, not one call each. Embedded mods are not looked up, so it
  // carries 24 digests.
  EXPECT_EQ(modrinth_calls.size(), 1u);
  EXPECT_EQ(modrinth_calls[0].size(), 24u);
  EXPECT_EQ(log.count("WARN"), 0);
}

TEST_F(ListModsTest, BrokenMetadataIsListedByFileNameOnceWarned) {
  // The object is never closed, so parsing fails. Such a file is still shown, under its file name,
  // so the user can see that it is there.
  add_jar("broken.jar", jar_with("fabric.mod.json", "{\"schemaVersion\":1"));
  // The second round takes the record from the cache, which is why the warning below is counted
  // once and not twice.
  for (int round = 0; round < 2; ++round) {
    auto listed = list();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, "broken.jar");
    EXPECT_EQ(listed[0].loader, ModKind::Unknown);
    EXPECT_TRUE(listed[0].authors.empty());
  }
  EXPECT_EQ(log.count("Failed to parse mod " + (mods / "broken.jar").string() +
                      ": Failed to parse mod metadata: fabric.mod.json: "),
            1);
}

TEST_F(ListModsTest, AFileNameThatIsNotUtf8CostsOnlyItsOwnCacheEntry) {
  // The single byte E9 followed by a dot is not valid UTF-8, so a record holding this path cannot
  // be written as JSON. Both mods must still be listed, and the other file's entry still be saved.
  const fs::path odd = add_jar("caf\xe9.jar", jar_with("fabric.mod.json", fabric_json("odd")));
  const fs::path plain = add_jar("plain.jar", jar_with("fabric.mod.json", fabric_json("plain")));
  EXPECT_EQ(list().size(), 2u);
  auto local = load_cache<LocalCacheEntry>(cache, kLocalCacheFile);
  EXPECT_EQ(local.size(), 1u);
  EXPECT_TRUE(local.contains(digest_of(plain)));
  EXPECT_FALSE(local.contains(digest_of(odd)));
  EXPECT_EQ(log.count("Left 1 record(s) out of mod cache local.json: "), 1);
}

// A lookup that fails in a way it does not report itself loses only its own answers.
TEST_F(ListModsTest, ALookupThatThrowsAnythingLosesOnlyItsAnswers) {
  const fs::path a = add_jar("a.jar", jar_with("fabric.mod.json", fabric_json("a")));
  modrinth_answers[digest_of(a)] = description(ModPlatform::Modrinth, "MR");
  // An int is no std::exception, so only a handler for everything can stop it, and there is no
  // message to show beyond "unknown failure".
  options.lookup_curseforge = [](const std::vector<std::string>&,
                                 const std::unordered_map<std::string, fs::path>&,
                                 RemoteCache&) -> LookupResult { throw 42; };
  auto listed = list();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].source_id, "MR");
  EXPECT_EQ(log.count("Failed to look up mods on CurseForge: unknown failure"), 1);
  // The id from the platform that did answer is stored despite the failure of the other.
  EXPECT_EQ(load_identities(cache).at(digest_of(a)).modrinth, "MR");
}

TEST_F(ListModsTest, RenamingToDisabledListsFromTheCacheWithoutReadingTheJarAgain) {
  const fs::path jar = add_jar("sodium.jar", jar_with("fabric.mod.json", fabric_json("sodium")));
  ASSERT_EQ(list().at(0).name, "sodium");
  // Mark the cached record: a listing that reads the cache shows the mark.
  const std::string digest = digest_of(jar);
  auto local = load_cache<LocalCacheEntry>(cache, kLocalCacheFile);
  // The name in the jar is still "sodium", so this text can only come from the cache.
  local.at(digest).mods.at(0).name = "from the cache";
  fs::remove(cache / kLocalCacheFile);
  save_cache(cache, kLocalCacheFile, local);

  // Renaming leaves the contents and thus the digest as they were, so the entry is found again. It
  // was stored with the old path and the enabled state; both have to be taken anew from the file
  // being listed.
  fs::rename(jar, mods / "sodium.jar.disabled");
  auto disabled = list();
  ASSERT_EQ(disabled.size(), 1u);
  EXPECT_EQ(disabled[0].name, "from the cache");
  EXPECT_TRUE(disabled[0].disabled);
  EXPECT_EQ(disabled[0].path, mods / "sodium.jar.disabled");

  // The way back is checked too: the disabled state must not stick to the cached record.
  fs::rename(mods / "sodium.jar.disabled", jar);
  auto enabled = list();
  EXPECT_FALSE(enabled.at(0).disabled);
  EXPECT_EQ(enabled.at(0).path, jar);
}

TEST_F(ListModsTest, CopiesOfOneFileEachListTheirOwnRecordsFromTheCache) {
  JarWriter jar =
      jar_with("fabric.mod.json", fabric_json("lithium", R"(,"jars":[{"file":"in.jar"}])"));
  jar.add("in.jar", jar_with("fabric.mod.json", fabric_json("lithium-inner")).bytes());
  add_jar("a.jar", jar);
  add_jar("b.jar.disabled", jar);
  // Two files with two records each. Their contents are the same, so they share one digest and one
  // cache entry.
  ASSERT_EQ(list().size(), 4u);
  // A third copy whose contents are already cached: its records can come from the shared entry,
  // but must carry its own path.
  add_jar("c.jar", jar);
  // Twice from the cache: the records of the first copy are not the others'.
  for (int round = 0; round < 2; ++round) {
    // Grouped by path, because a record that kept the path of the first copy would land in the
    // wrong group: there would be fewer than three groups, or one with too many names.
    std::map<fs::path, std::vector<std::string>> by_file;
    for (const auto& mod : list()) {
      by_file[mod.path].push_back(mod.name);
      EXPECT_EQ(mod.disabled, mod.path.extension() == ".disabled") << mod.path;
    }
    ASSERT_EQ(by_file.size(), 3u);
    for (const auto& [path, names] : by_file)
      EXPECT_EQ(names, (std::vector<std::string>{"lithium", "lithium-inner"})) << path;
  }
}

TEST_F(ListModsTest, JarIconsAreCachedAsFilesAndServedFromThere) {
  JarWriter jar = jar_with("fabric.mod.json", fabric_json("pretty", R"(,"icon":"icon.jpg")"));
  // The picture is a JPEG by its first bytes, yet it is cached with the ending .png and served as
  // image/png. The bytes are passed on as they are, without conversion.
  jar.add("icon.jpg", "\xFF\xD8\xFFjpeg!");
  const fs::path path = add_jar("pretty.jar", jar);
  auto first = list();
  EXPECT_EQ(first.at(0).icon, shared::base64::png_data_url("\xFF\xD8\xFFjpeg!"));
  EXPECT_EQ(pelmo_testing::read_file(cache / kIconCacheDir / (digest_of(path) + ".png")),
            "\xFF\xD8\xFFjpeg!");
  // The second listing finds the record in the cache and must give the same result, icon included.
  EXPECT_EQ(list(), first);

  // A caller that draws icons later takes a reference to the cached file instead;
  // a file without a cached icon gets none.
  const fs::path plain = add_jar("plain.jar", jar_with("fabric.mod.json", fabric_json("plain")));
  std::vector<fs::path> asked;
  // Gets the path of the cached icon, and what it returns becomes the icon of the mod in place of
  // the data URL.
  options.cached_icon = [&](const fs::path& file) {
    asked.push_back(file);
    return "ref:" + file.filename().string();
  };
  const auto referenced = list();
  ASSERT_EQ(referenced.size(), 2u);
  // The directory may give the two files in either order, so they are told apart by path.
  const auto& pretty = referenced[0].path == path ? referenced[0] : referenced[1];
  const auto& other = referenced[0].path == path ? referenced[1] : referenced[0];
  EXPECT_EQ(pretty.icon, "ref:" + digest_of(path) + ".png");
  EXPECT_EQ(other.path, plain);
  EXPECT_EQ(other.icon, std::nullopt);
  // Called once in the whole listing: the callback is not asked about the file without an icon.
  EXPECT_EQ(asked, std::vector<fs::path>{cache / kIconCacheDir / (digest_of(path) + ".png")});
}

// A long list arrives in batches as its files are read: in the list's order,
// before any platform is asked, each mod as the whole list shows it when the
// platforms add nothing, and with its icon already a reference to the cache.
TEST_F(ListModsTest, ALongListArrivesInBatchesOfTheWholeListsMods) {
  for (int i = 0; i < 300; ++i) {
    const std::string id = "m" + std::to_string(i);
    JarWriter jar = jar_with("fabric.mod.json", fabric_json(id, R"(,"icon":"icon.png")"));
    jar.add("icon.png", "picture " + id);
    if (i % 50 == 7)
      jar.add("in.jar", jar_with("fabric.mod.json", fabric_json(id + "-in")).bytes());
    add_jar(id + ".jar", jar);
  }
  // One file the platform's cache knows, one whose description a lookup brings.
  const fs::path known = mods / "m3.jar", found = mods / "m250.jar";
  fs::create_directories(cache);
  // This description is in the cache and fresh, so the file shows its online name in the batches
  // already. The one below comes only with a lookup, after the batches are out.
  save_cache(cache, kModrinthCacheFile,
             RemoteCache{{digest_of(known), description(ModPlatform::Modrinth, "known")}});
  modrinth_answers[digest_of(found)] = description(ModPlatform::Modrinth, "found");
  options.cached_icon = [](const fs::path& file) { return "ref:" + file.filename().string(); };

  std::vector<std::vector<ResolvedMod>> batches;
  options.on_batch = [&](std::vector<ResolvedMod> batch) {
    // Checked inside the callback, as the order is the point: after the listing the lookups have
    // been made and the lists are no longer empty.
    EXPECT_TRUE(modrinth_calls.empty() && curseforge_calls.empty());
    batches.push_back(std::move(batch));
  };
  const auto cold = list();
  ASSERT_GT(batches.size(), 1u);
  std::vector<ResolvedMod> joined;
  // Joined in the order of arrival, so the comparison by index below covers the order across
  // batches as well as the contents.
  for (auto& batch : batches) std::ranges::move(batch, std::back_inserter(joined));
  ASSERT_EQ(joined.size(), cold.size());
  for (std::size_t i = 0; i < cold.size(); ++i) {
    const auto& mod = cold[i];
    // The only file allowed to differ: its batch shows the name from the jar, the finished list
    // the one the lookup brought.
    if (mod.path == found && !mod.embedded) {
      EXPECT_EQ(mod.name, "Online found");
      EXPECT_EQ(joined[i].name, "m250");
      continue;
    }
    EXPECT_EQ(joined[i], mod) << i;
    // The known file takes its icon from the platform's description, so it has no reference to the
    // icon cache.
    if (mod.embedded || mod.path == known) continue;
    EXPECT_EQ(mod.icon, "ref:" + digest_of(mod.path) + ".png") << mod.path;
  }
  auto shown_known = std::ranges::find(cold, known, &ResolvedMod::path);
  ASSERT_NE(shown_known, cold.end());
  EXPECT_EQ(shown_known->name, "Online known");

  // The same list as a warm listing's, and as one that takes the list only whole.
  batches.clear();
  // The first listing filled these lists, and the batch callback expects them to be empty; without
  // clearing them it would fail on the first batch of the next listing.
  modrinth_calls.clear();
  curseforge_calls.clear();
  EXPECT_EQ(list(), cold);
  options.on_batch = {};
  // With the icons and the local records gone, the jars have to be read again, this time without a
  // batch callback. The list must come out the same either way.
  fs::remove_all(cache / kIconCacheDir);
  fs::remove(cache / kLocalCacheFile);
  EXPECT_EQ(list(), cold);
  EXPECT_EQ(log.count("WARN"), 0);
}

// The first text has no comma, the second is not marked as base64, the third carries padding and
// the fourth is a lone character, too few for one byte. None of them may leave a file in the icon
// directory or cause a warning.
TEST_F(ListModsTest, IconTextsThatAreNoBase64DataAreNotCached) {
  // Records read from the cache may carry an icon; such an entry is stored again.
  const std::string icons[] = {"no comma", "data:text/plain,abc",
                               "data:image/png;base64,QUI=", "data:image/png;base64,Q"};
  std::vector<fs::path> files;
  LocalCache local;
  for (int i = 0; i < 4; ++i) {
    files.push_back(add_jar("j" + std::to_string(i) + ".jar",
                            jar_with("litemod.json", R"({"name":"j)" + std::to_string(i) + "\"}")));
    ResolvedMod mod;
    mod.path = files.back();
    mod.name = "cached";
    mod.icon = icons[i];
    local[digest_of(files.back())] = LocalCacheEntry{{mod}};
  }
  fs::create_directories(cache);
  save_cache(cache, kLocalCacheFile, local);
  auto listed = list();
  ASSERT_EQ(listed.size(), 4u);
  // The directory may be missing or empty; the test accepts both.
  EXPECT_TRUE(!fs::exists(cache / kIconCacheDir) || fs::is_empty(cache / kIconCacheDir));
  EXPECT_EQ(log.count("WARN"), 0);
}

TEST_F(ListModsTest, AFreshDescriptionOfAFileKnownOnBothPlatformsSavesTheLookups) {
  const fs::path path = add_jar("a.jar", jar_with("fabric.mod.json", fabric_json("a")));
  const std::string digest = digest_of(path);
  fs::create_directories(cache);
  save_identities(cache, ProjectIds{{digest, "mr"}}, ProjectIds{{digest, "7"}});

  // 86399 seconds are one short of a day, and the entry is still fresh. The one of 86400 seconds
  // further down is stale, so the limit itself no longer counts as fresh.
  save_cache(cache, kModrinthCacheFile,
             RemoteCache{{digest, description(ModPlatform::Modrinth, "mr", kNow - 86399)}});
  auto listed = list();
  // Both ids are stored and one description is fresh, so neither platform is asked, although
  // nothing is cached for CurseForge.
  EXPECT_TRUE(modrinth_calls.empty() && curseforge_calls.empty());
  EXPECT_EQ(listed.at(0).source, ModPlatform::Modrinth);
  EXPECT_EQ(listed.at(0).name, "Online mr");

  save_cache(cache, kModrinthCacheFile,
             RemoteCache{{digest, description(ModPlatform::Modrinth, "mr", kNow - 86400)}});
  modrinth_answers[digest] = description(ModPlatform::Modrinth, "mr");
  listed = list();
  ASSERT_EQ(modrinth_calls.size(), 1u);
  EXPECT_EQ(modrinth_calls[0], std::vector<std::string>{digest});
  // Only the platform with the stale description is asked again. CurseForge is left alone although
  // it has an id and no cached description.
  EXPECT_TRUE(curseforge_calls.empty());
  // The refreshed entry replaces the stale one on disk, so the next listing needs no lookup.
  EXPECT_EQ(load_cache<RemoteCacheEntry>(cache, kModrinthCacheFile).at(digest).ts, kNow);
}

TEST_F(ListModsTest, ModrinthWinsWhenBothCachesAreFresh) {
  const fs::path known = add_jar("known.jar", jar_with("fabric.mod.json", fabric_json("known")));
  const fs::path unknown =
      add_jar("unknown.jar", jar_with("fabric.mod.json", fabric_json("unknown")));
  fs::create_directories(cache);
  // Only one of the two files has stored ids. For the other the two fresh descriptions are enough
  // to save the lookups.
  save_identities(cache, ProjectIds{{digest_of(known), "mr"}}, ProjectIds{{digest_of(known), "7"}});
  RemoteCache modrinth, curseforge;
  for (const auto& path : {known, unknown}) {
    modrinth[digest_of(path)] = description(ModPlatform::Modrinth, "mr");
    curseforge[digest_of(path)] = description(ModPlatform::CurseForge, "7");
  }
  save_cache(cache, kModrinthCacheFile, modrinth);
  save_cache(cache, kCurseForgeCacheFile, curseforge);
  for (const auto& mod : list()) EXPECT_EQ(mod.source, ModPlatform::Modrinth) << mod.path;
  EXPECT_TRUE(modrinth_calls.empty() && curseforge_calls.empty());
}

TEST_F(ListModsTest, AStaleEntryOfOnePlatformIsLookedUpWhileTheFreshOneIsShown) {
  const fs::path path = add_jar("a.jar", jar_with("fabric.mod.json", fabric_json("a")));
  const std::string digest = digest_of(path);
  fs::create_directories(cache);
  // The CurseForge id is left out, so the identity check at the end shows that the lookup adds it
  // and keeps the Modrinth id.
  save_identities(cache, ProjectIds{{digest, "mr"}}, {});
  save_cache(cache, kModrinthCacheFile,
             RemoteCache{{digest, description(ModPlatform::Modrinth, "mr")}});
  // Two days old and thus stale. It is looked up even though the fresh Modrinth entry already
  // decides what is shown.
  save_cache(cache, kCurseForgeCacheFile,
             RemoteCache{{digest, description(ModPlatform::CurseForge, "7", kNow - 2 * 86400)}});
  curseforge_answers[digest] = description(ModPlatform::CurseForge, "7");

  auto listed = list();
  EXPECT_EQ(listed.at(0).source, ModPlatform::Modrinth);
  EXPECT_TRUE(modrinth_calls.empty());
  ASSERT_EQ(curseforge_calls.size(), 1u);
  EXPECT_EQ(load_cache<RemoteCacheEntry>(cache, kCurseForgeCacheFile).at(digest).ts, kNow);
  EXPECT_EQ(load_identities(cache).at(digest), (IdentityEntry{"mr", "7"}));
}

TEST_F(ListModsTest, DescriptionsMergeIntoTheFilesOwnRecordsOnly) {
  JarWriter fabric = jar_with("fabric.mod.json",
                              fabric_json("fab", R"(,"icon":"i.png","jars":[{"file":"in.jar"}])"));
  fabric.add("i.png", "I").add("in.jar", jar_with("litemod.json", R"({"name":"inner"})").bytes());
  const fs::path fab = add_jar("fab.jar", fabric);
  const fs::path broken = add_jar("broken.jar", jar_with("quilt.mod.json", "{}"));
  RemoteCacheEntry plain = description(ModPlatform::CurseForge, "11");
  // Name, icon and version are emptied so that the description has nothing to offer for them; the
  // jar's own values must then stay.
  plain.name.clear();
  plain.icon_url.reset();
  plain.version_number = "";
  curseforge_answers[digest_of(fab)] = plain;
  curseforge_answers[digest_of(broken)] = description(ModPlatform::Modrinth, "22");

  for (int round = 0; round < 2; ++round) {  // inspected, then from the caches
    auto listed = list();
    ASSERT_EQ(listed.size(), 3u);
    auto find = [&](const fs::path& path, bool embedded) {
      return *std::find_if(listed.begin(), listed.end(), [&](const ResolvedMod& m) {
        return m.path == path && m.embedded == embedded;
      });
    };
    const ResolvedMod own = find(fab, false), inner = find(fab, true), other = find(broken, false);
    // Empty values do not overwrite: name, version and icon are those of the jar, while the source
    // and its ids come from the platform.
    EXPECT_EQ(own.name, "fab");
    EXPECT_EQ(own.version, "1.0");
    EXPECT_EQ(own.icon, shared::base64::png_data_url("I"));
    EXPECT_EQ(own.loader, ModKind::Fabric);
    EXPECT_EQ(own.source, ModPlatform::CurseForge);
    EXPECT_EQ(own.source_id, "11");
    EXPECT_EQ(own.version_id, "v-11");
    EXPECT_EQ(inner.name, "inner");
    // The description belongs to the file, so the mod inside it gets no source, although both
    // share one path.
    EXPECT_FALSE(inner.source.has_value());
    // The metadata of this jar does not parse, so the platform's description is the only source
    // for its name, icon and loader.
    EXPECT_EQ(other.name, "Online 22");
    EXPECT_EQ(other.loader, ModKind::Forge);  // "neoforge" on the platform
    EXPECT_EQ(other.icon, "https://cdn.example/22.png");
  }
}

// The preview's icons are those the full listing gives, in its order, from the
// caches alone: a fresh description's icon, the jar's own (cached) icon, never
// an embedded mod's or a stale description's; a file the caches do not know yet
// is read, but nothing is written.
TEST_F(ListModsTest, TheFirstIconsAreTheListsFromTheCachesAlone) {
  // The picture contains the id, so each icon can be traced back to its jar.
  auto icon_jar = [](const std::string& id, const std::string& more = "") {
    JarWriter jar = jar_with("fabric.mod.json", fabric_json(id, R"(,"icon":"i.png")" + more));
    jar.add("i.png", "icon of " + id);
    return jar;
  };
  for (int i = 0; i < 9; ++i) {
    add_jar("plain" + std::to_string(i) + ".jar",
            jar_with("fabric.mod.json", fabric_json("plain" + std::to_string(i))));
  }
  JarWriter outer =
      jar_with("fabric.mod.json", fabric_json("outer", R"(,"jars":[{"file":"in.jar"}])"));
  outer.add("in.jar", icon_jar("inner").bytes());
  add_jar("outer.jar", outer);
  add_jar("own.jar", icon_jar("own"));
  const fs::path online = add_jar("online.jar", icon_jar("online"));
  const fs::path stale = add_jar("stale.jar", icon_jar("stale"));
  const fs::path stale_plain =
      add_jar("stale-plain.jar", jar_with("fabric.mod.json", fabric_json("stale-plain")));
  const fs::path broken = add_jar("broken.jar", jar_with("fabric.mod.json", "{"));
  pelmo_testing::write_file(mods / "notes.jar", "plain text");
  // Assigning the whole struct also removes the lookups of the fixture. From here on no platform
  // answers, and the stale descriptions stay stale.
  options = {.now = [] { return kNow; }};
  // Nine plain jars, two records for outer.jar, and one each for own, online, stale, stale-plain
  // and broken make 16; notes.jar is not listed.
  ASSERT_EQ(list().size(), 16u);
  save_cache(cache, kModrinthCacheFile,
             RemoteCache{{digest_of(online), description(ModPlatform::Modrinth, "on")},
                         {digest_of(stale), description(ModPlatform::Modrinth, "st", 1)},
                         {digest_of(stale_plain), description(ModPlatform::Modrinth, "sp", 1)}});
  save_cache(cache, kCurseForgeCacheFile,
             RemoteCache{{digest_of(broken), description(ModPlatform::CurseForge, "br")}});
  // Added after the listing above, so the caches hold nothing about it and the preview has to read
  // the jar itself.
  const fs::path cold = add_jar("cold.jar", icon_jar("cold"));
  const std::string local_before = pelmo_testing::read_file(cache / kLocalCacheFile);

  std::vector<std::vector<std::string>> found;
  for (std::size_t count = 0; count <= 7; ++count) {
    // Asked for before the next full listing, which would store the new jar and its icon, so that
    // the case of an unknown file could no longer be seen.
    found.push_back(first_mod_icons(instance, launcher_cache, count, options.now));
  }
  // The document is compared as bytes, so even an equal rewrite in another order would show.
  EXPECT_EQ(pelmo_testing::read_file(cache / kLocalCacheFile), local_before);

  std::vector<std::string> expected;
  // The full list is the measure: the preview must give the first icons of this sequence, in the
  // same order.
  for (const auto& mod : list()) {
    if (!mod.embedded && mod.icon) expected.push_back(*mod.icon);
  }
  ASSERT_EQ(expected.size(), 5u);  // own, online, stale (its own icon), broken, cold
  EXPECT_TRUE(std::ranges::find(expected, shared::base64::png_data_url("icon of inner")) ==
              expected.end());
  for (std::size_t count = 0; count < found.size(); ++count) {
    // Counts of 6 and 7 ask for more icons than the five there are. They must return all five,
    // without empty places at the end.
    const auto want = std::vector<std::string>(
        expected.begin(),
        expected.begin() + static_cast<std::ptrdiff_t>(std::min(count, expected.size())));
    EXPECT_EQ(found[count], want) << count;
  }
}

TEST_F(ListModsTest, ChosenCacheRecordsReadAsTheWholeDocument) {
  LocalCache local;
  for (int i = 0; i < 6; ++i) {
    ResolvedMod mod;
    mod.path = mods / ("m" + std::to_string(i) + ".jar");
    mod.name = "m" + std::to_string(i);
    mod.authors = {{"dev", std::map<std::string, std::string>{{"home", "x"}}}};
    // A nested object inside the list makes sure that reading only some records also rebuilds
    // deeper values correctly.
    mod.depends.minecraft = nlohmann::json::array({"1.20", {{"a", 1}}});
    local["d" + std::to_string(i)] = LocalCacheEntry{{mod}};
  }
  fs::create_directories(cache);
  save_cache(cache, kLocalCacheFile, local);
  const auto whole = load_cache<LocalCacheEntry>(cache, kLocalCacheFile);
  // The key that is not in the document is passed over and gets no empty record.
  const auto some =
      load_cache_entries<LocalCacheEntry>(cache, kLocalCacheFile, {"d1", "d4", "absent"});
  ASSERT_EQ(some.size(), 2u);
  EXPECT_EQ(some.at("d1"), whole.at("d1"));
  EXPECT_EQ(some.at("d4"), whole.at("d4"));

  struct Case {
    const char* text;
    std::size_t records;  // of "a" and "b" wanted
  };
  // A malformed record under a key nobody asked for does no harm, but under a wanted key it
  // empties the whole result, the valid "a" included. Broken syntax anywhere, text after the
  // object, a byte-order mark or a list at the top also give nothing.
  for (const auto& c : {Case{R"({"a":{"mods":[]},"x":{"not":"a record"}})", 1},
                        Case{R"({"a":{"mods":[]},"b":{"not":"a record"}})", 0},
                        Case{R"({"a":{"mods":[]},"x":[1,})", 0}, Case{R"({"a":{"mods":[]}} x)", 0},
                        Case{"\xEF\xBB\xBF{}", 0}, Case{"[]", 0}}) {
    pelmo_testing::write_file(cache / "some.json", c.text);
    EXPECT_EQ(load_cache_entries<LocalCacheEntry>(cache, "some.json", {"a", "b"}).size(), c.records)
        << c.text;
  }
  // A missing document reads as an empty one.
  EXPECT_TRUE(load_cache_entries<LocalCacheEntry>(cache, "missing.json", {"a"}).empty());
}

TEST(ApplyRemote, LoaderIsDerivedOnlyForUnknownRecords) {
  struct Case {
    ModKind before;
    std::vector<std::string> loaders;
    ModKind after;
  };
  // The order of the platform's list does not matter: quilt wins over fabric, and fabric over
  // neoforge, which maps to Forge. The names are case-sensitive, so "Fabric" is not recognised. A
  // loader already known from the jar is kept.
  const Case cases[] = {
      {ModKind::Unknown, {"neoforge", "fabric"}, ModKind::Fabric},
      {ModKind::Unknown, {"neoforge"}, ModKind::Forge},
      {ModKind::Unknown, {"fabric", "quilt"}, ModKind::Quilt},
      {ModKind::Unknown, {"Fabric"}, ModKind::Unknown},
      {ModKind::Fabric, {"quilt"}, ModKind::Fabric},
  };
  for (const auto& c : cases) {
    ResolvedMod mod;
    mod.loader = c.before;
    // The entry below has no version id, and applying it must clear this one. The id is always
    // taken from the description, unlike a name, which stays when the description has none.
    mod.version_id = "old";
    RemoteCacheEntry entry;
    entry.loaders = c.loaders;
    apply_remote(mod, entry);
    EXPECT_EQ(mod.loader, c.after);
    EXPECT_FALSE(mod.version_id.has_value());
  }
}
