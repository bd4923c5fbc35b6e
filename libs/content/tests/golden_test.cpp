// The file forms of favorites.json and the mod cache documents, byte for byte,
// against committed files.

#include <gtest/gtest.h>

#include "content/favorites.hpp"
#include "content/mods/remote/cache.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace content;
using namespace content::mods::remote;

namespace {

// The file's current bytes go to the fixture together with the name of the committed file, and the
// caller compares what comes back with its own read of the same file. The document must therefore
// be on disk before this is called.
std::string golden(const fs::path& file, const char* name) {
  const std::string text = pelmo_testing::read_file(file);
  return pelmo_testing::golden_file(std::string("libs/content/tests/golden/") + name, text);
}

// The values are picked for what they do to the written text: a name with quotes and a line break
// that JSON must escape, requirements held as a list, a string and an object, and one author with
// contact data beside one without.
ResolvedMod every_member() {
  ResolvedMod mod;
  mod.path = "/home/u/.pelmo/instances/a/mods/sodium-0.5.jar";
  mod.name = "Sodium \"fast\"\n";
  mod.description = "Rendering engine";
  mod.version = "0.5.8";
  mod.depends.minecraft = nlohmann::json::parse(R"([">=1.20", "<1.21"])");
  mod.depends.java = nlohmann::json(">=17");
  mod.depends.mod_loader = nlohmann::json::parse(R"({"fabricloader": ">=0.12"})");
  mod.authors = {{"JellySquid", std::map<std::string, std::string>{{"homepage", "https://x"}}},
                 {"IMS", std::nullopt}};
  mod.license = std::vector<std::string>{"LGPL-3.0-only"};
  mod.icon = "data:image/png;base64,AAAA";  // never stored
  mod.loader = ModKind::Fabric;
  mod.disabled = true;
  mod.embedded = false;
  mod.source = ModPlatform::Modrinth;
  mod.source_id = "AANobbMI";
  mod.version_id = "v1";
  return mod;
}

// 120 + 8 = 128 characters, the length of a SHA-512 digest in hex, which is the form the cache
// documents use for their keys.
const std::string kDigest = std::string(120, 'a') + "0123456b";

}  // namespace

TEST(ContentFileForms, MatchTheGoldenFiles) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "launcher";
  fs::create_directories(dir);

  // A failed save ends the test here, as there would be no file for the comparison below.
  ASSERT_TRUE(favorites::save(
      dir, {{"modrinth", "mods", "AANobbMI"}, {"curseforge", "resourcepacks", "238222"}}));
  const fs::path favorites_file = favorites::file_path(dir);
  EXPECT_EQ(pelmo_testing::read_file(favorites_file), golden(favorites_file, "favorites.json"));

  const fs::path cache = mod_cache_dir(dir);
  fs::create_directories(cache);
  // Only path and name are set, so the golden file also fixes how the members without a value are
  // written.
  ResolvedMod minimal;
  minimal.path = "/mods/plain.jar";
  minimal.name = "plain";
  // One digest holds both records, in this order, just as a jar and its embedded mods share one
  // entry.
  save_cache<LocalCacheEntry>(cache, kLocalCacheFile,
                              LocalCache{{kDigest, {{every_member(), minimal}}}});
  EXPECT_EQ(pelmo_testing::read_file(cache / kLocalCacheFile),
            golden(cache / kLocalCacheFile, "local.json"));

  RemoteCacheEntry remote;
  // A fixed time, because the clock would change the written bytes with every run.
  remote.ts = 1700000000;
  remote.platform = ModPlatform::CurseForge;
  remote.project_id = "238222";
  remote.version_id = "4712";
  remote.name = "Just Enough Items";
  // The character outside ASCII makes the golden file decide how such text is written.
  remote.description = "View items \u00e9";
  remote.icon_url = "https://media.example/icon.png";
  remote.authors = {"mezz", "x"};
  remote.download_url = "https://edge.example/jei.jar";
  remote.version_number = "15.2";
  remote.loaders = {"forge", "neoforge"};
  remote.game_versions = {"1.20.1"};
  save_cache<RemoteCacheEntry>(cache, kCurseForgeCacheFile, RemoteCache{{kDigest, remote}});
  EXPECT_EQ(pelmo_testing::read_file(cache / kCurseForgeCacheFile),
            golden(cache / kCurseForgeCacheFile, "curseforge.json"));

  // CurseForge has a key for the digest but no id for it, which is a different input from a digest
  // that is not in the map.
  save_identities(cache, ProjectIds{{kDigest, "AANobbMI"}}, ProjectIds{{kDigest, std::nullopt}});
  EXPECT_EQ(pelmo_testing::read_file(cache / kIdentityFile),
            golden(cache / kIdentityFile, "identity.json"));

  // The comparisons above cover only writing. Here the same documents are read back: the local
  // entry must still hold its two records, and the remote one must equal what was saved, member by
  // member.
  EXPECT_EQ(load_cache<LocalCacheEntry>(cache, kLocalCacheFile).at(kDigest).mods.size(), 2u);
  EXPECT_EQ(load_cache<RemoteCacheEntry>(cache, kCurseForgeCacheFile).at(kDigest), remote);
}
