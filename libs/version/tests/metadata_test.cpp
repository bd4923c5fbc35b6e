/*
 * Feeds short JSON texts to the parsers for asset indexes, Java runtime indexes and manifests, and
 * Fabric and Quilt loader lists, then checks the values read or the exact error message. Success
 * is asserted before a parsed value is examined, because a failed ASSERT leaves the test at once.
 * Refusals mostly sit in local tables of input and message that a loop walks. Small builders in
 * the unnamed namespaces paste raw JSON fragments into a larger valid text, so a test varies only
 * the part it is about.
 */
#include <gtest/gtest.h>

#include "version/asset_index.hpp"
#include "version/java_runtime.hpp"
#include "version/loader_meta.hpp"

namespace jr = version::java_runtime;

// An object may be a map, or an array holding the hash and then the size. The unknown key `flag`
// does not fail the parse.
TEST(AssetIndex, ReadsObjectsAndRefusesBadOnes) {
  auto objects = version::parse_asset_index(R"({"objects": {
      "minecraft/sounds/a.ogg": {"hash": "bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5", "size": 312,
                                 "flag": true},
      "icons/icon.png": ["0123456789abcdef0123456789abcdef01234567", 7]}})");
  // The streamed part of a gtest assertion runs only when the assertion fails, so error() is not
  // called on a good result.
  ASSERT_TRUE(objects) << objects.error().to_string();
  ASSERT_EQ(objects->size(), 2u);
  EXPECT_EQ(objects->at("minecraft/sounds/a.ogg").size, 312u);
  EXPECT_EQ(objects->at("icons/icon.png").hash, "0123456789abcdef0123456789abcdef01234567");
  // An empty `objects` map is valid and gives an empty result; the first row of the table below
  // shows that leaving the key out is an error.
  EXPECT_TRUE(version::parse_asset_index(R"({"objects": {}})")->empty());

  // Messages are compared word for word, so rewording one in the parser fails here. A missing
  // `objects` key and an array at the root both report null. The array form needs two elements,
  // and the wording differs by direction: one element gives "invalid length 1, expected struct
  // ...", three give "invalid length 3, expected fewer elements in array".
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"map_to_resources": true})", "invalid type: null, expected a map"},
      {R"([1])", "invalid type: null, expected a map"},
      {R"({"objects": {"a": {"hash": "h", "size": -1}}})",
       "invalid value: integer `-1`, expected u64"},
      {R"({"objects": {"a": {"hash": "h", "size": 1.5}}})",
       "invalid type: floating point `1.5`, expected u64"},
      {R"({"objects": {"a": {"size": 1}}})", "missing field `hash`"},
      {R"({"objects": {"a": ["h"]}})",
       "invalid length 1, expected struct AssetIndexObjectInfo with 2 elements"},
      {R"({"objects": {"a": ["h", 1, 2]}})", "invalid length 3, expected fewer elements in array"},
  };
  for (const auto& c : cases) {
    auto r = version::parse_asset_index(c.text);
    // Ends the whole test at the first text that is wrongly accepted, since error() has no meaning
    // on a success; the streamed text names the row.
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message, c.message) << c.text;
  }
}

TEST(AssetIndex, HashesMustBeFortyHexDigits) {
  EXPECT_TRUE(version::is_asset_hash("bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5"));
  // The value one digit short tests the length alone. The one starting with `zz` has forty
  // characters, so only the check for hex digits can refuse it.
  for (const char* bad :
       {"../x", "", "bd", "bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f",
        "../3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5", "zz3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5"}) {
    EXPECT_FALSE(version::is_asset_hash(bad)) << bad;
  }
  // The first two digits of the hash become the directory, and the file name keeps the full hash,
  // those two digits included.
  EXPECT_EQ(version::asset_object_path("bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5"),
            "bd/bd3c2c4f5f1d8c9ed1d2f1d6c1b7a9a1e2c3d4f5");
}

namespace {

// Builds a runtime index in which the platforms other than `linux` are empty maps. `linux_entry`
// is pasted as raw JSON and must be a complete value; passing false leaves out the `gamecore` key.
std::string runtime_index(const std::string& linux_entry, bool with_gamecore = true) {
  std::string out = "{";
  for (const char* platform : {"gamecore", "linux-i386", "mac-os", "mac-os-arm64", "windows-arm64",
                               "windows-x64", "windows-x86"}) {
    // The conversion to std::string makes this compare characters; two const char* would compare
    // addresses.
    if (!with_gamecore && std::string(platform) == "gamecore") continue;
    out += "\"" + std::string(platform) + "\": {},";
  }
  // `linux` comes last because each loop step leaves a trailing comma, which JSON allows only when
  // another entry follows.
  return out + "\"linux\": " + linux_entry + "}";
}

}  // namespace

TEST(JavaRuntimeIndex, ReadsAllPlatformsAndRefusesMissingOnes) {
  auto index = jr::parse_runtime_index(runtime_index(R"({
    "java-runtime-gamma": [{"availability": {"group": 1, "progress": 100},
                            "manifest": {"sha1": "m1", "size": 5, "url": "https://r/m.json"},
                            "version": {"name": "17.0.8", "released": "2023-07-27"}}],
    "jre-legacy": []})"));
  ASSERT_TRUE(index) << index.error().to_string();
  // A runtime with an empty list stays in the map as an empty list instead of being dropped.
  EXPECT_TRUE(index->linux_.at("jre-legacy").empty());
  EXPECT_EQ(index->linux_.at("java-runtime-gamma").at(0).manifest.url, "https://r/m.json");

  // The other platforms are `{}` here and are accepted that way above, so the absent key is the
  // sole reason for the refusal.
  auto no_gamecore = jr::parse_runtime_index(runtime_index("{}", false));
  ASSERT_FALSE(no_gamecore);
  EXPECT_EQ(no_gamecore.error().message, "missing field `gamecore`");
}

// The `type` key selects the variant wherever it stands: `bin/java` has it last. `lzma` may be
// absent, null or filled in, while `raw` is what the download list uses.
TEST(JavaRuntimeManifest, ReadsTaggedEntriesAndListsFiles) {
  auto manifest = jr::parse_runtime_manifest(R"({"files": {
    "bin": {"type": "directory", "note": 1},
    "lib": {"type": "directory"},
    "bin/java": {"downloads": {"raw": {"sha1": "j1", "size": 10, "url": "https://r/java"}},
                 "executable": true, "type": "file"},
    "lib/a.so": {"type": "file", "executable": false,
                 "downloads": {"lzma": null, "raw": {"sha1": "a1", "size": 20, "url": "https://r/a"}}},
    "release": {"type": "file", "executable": false,
                "downloads": {"lzma": {"sha1": "z", "size": 1, "url": "https://r/z"},
                              "raw": {"sha1": "r1", "size": 30, "url": "https://r/release"}}},
    "lib/link": {"type": "link", "target": "../bin/java"},
    "/etc/passwd": {"type": "file", "executable": false,
                    "downloads": {"raw": {"sha1": "p", "size": 1, "url": "https://r/p"}}},
    "../outside": {"type": "file", "executable": false,
                   "downloads": {"raw": {"sha1": "o", "size": 1, "url": "https://r/o"}}}
  }})");
  ASSERT_TRUE(manifest) << manifest.error().to_string();
  EXPECT_TRUE(std::holds_alternative<jr::JavaDirectory>(manifest->files.at("bin").entry));
  EXPECT_EQ(std::get<jr::JavaLink>(manifest->files.at("lib/link").entry).target, "../bin/java");
  EXPECT_TRUE(std::get<jr::JavaFile>(manifest->files.at("bin/java").entry).executable);

  // Eight entries give three downloads: two directories and one link have nothing to fetch, and
  // `/etc/passwd` and `../outside` would land outside the runtime directory. Those two paths do
  // not make the parse itself fail.
  auto items = jr::manifest_download_items("/rt/java-runtime-gamma", manifest->files);
  ASSERT_EQ(items.size(), 3u);
  // The destination is the runtime directory joined with the entry's key. The checks by index rely
  // on the order `bin/java`, `lib/a.so`, `release`.
  EXPECT_EQ(items[0], (jr::RuntimeFileDownload{"https://r/java", "/rt/java-runtime-gamma/bin/java",
                                               "j1", 10}));
  EXPECT_EQ(items[2].sha1, "r1") << "the raw copy, never the lzma one";
}

TEST(JavaRuntimeManifest, RefusesMalformedEntries) {
  // A complete `raw` download, so that rows using it fail for the field they are about and not for
  // a missing download.
  const std::string raw = R"("raw": {"sha1": "s", "size": 1, "url": "u"})";
  // The members own their text because some rows are built by concatenation; a const char* into
  // such a temporary would dangle once the table is initialised.
  struct Case {
    std::string entry;
    std::string message;
  } cases[] = {
      {R"({"type": "file", "executable": false, "downloads": {}})", "missing field `raw`"},
      {R"({"type": "file", "downloads": {)" + raw + "}}", "missing field `executable`"},
      {R"({"type": "file", "executable": 1, "downloads": {)" + raw + "}}",
       "invalid type: integer `1`, expected a boolean"},
      {R"({"type": "link"})", "missing field `target`"},
      {R"({"type": "socket"})",
       "unknown variant `socket`, expected one of `file`, `directory`, `link`"},
      {R"({"target": "x"})", "missing field `type`"},
      {R"({"type": "link", "type": "link", "target": "x"})", "duplicate field `type`"},
      {R"({"type": "link", "target": "x", "target": "y"})", "duplicate field `target`"},
      {R"({"type": "file", "executable": false, "downloads": {"raw": {"sha1": "s", "size": 1.0, "url": "u"}}})",
       "invalid type: floating point `1.0`, expected u64"},
  };
  for (const auto& c : cases) {
    // Each row is one entry, wrapped here under the key `x` to make a full manifest. A repeated
    // key is refused even when both values agree, as with `type` given twice as `link`, and a size
    // of 1.0 is refused although it is a whole number.
    auto r = jr::parse_runtime_manifest(R"({"files": {"x": )" + c.entry + "}}");
    ASSERT_FALSE(r) << c.entry;
    EXPECT_EQ(r.error().message, c.message) << c.entry;
    // Errors about content, such as a missing field, must carry a line number too, not just syntax
    // errors.
    EXPECT_GT(r.error().line, 0u);
  }
}

namespace {

const char* kFabricLoader =
    R"({"separator": ".", "build": 12, "maven": "net.fabricmc:fabric-loader:0.15.0",
                               "version": "0.15.0", "stable": true})";

// Both arguments are raw JSON, so a main class given as a string must bring its own quotes. The
// client library is deliberately `{}`, which the Fabric reader accepts.
std::string fabric_entry(const std::string& loader, const std::string& main_class) {
  return R"({"loader": )" + loader + R"(, "intermediary": {"maven": "m", "version": "1.20.1",
           "stable": true}, "launcherMeta": {"version": 1, "mainClass": )" +
         main_class +
         R"(, "libraries": {"client": [{}], "common": [{"name": "n", "url": "u"}], "server": []}}})";
}

// `extra` is pasted straight after the loader value, so it must be empty or begin with a comma.
std::string quilt_entry(const std::string& loader, const std::string& extra,
                        const std::string& main_class = R"({"client": null})") {
  return R"({"loader": )" + loader + extra + R"(, "launcherMeta": {"version": 1, "mainClass": )" +
         main_class + R"(, "libraries": {"client": [], "common": [], "server": []}}})";
}

const char* kQuiltLoader = R"({"separator": ".", "build": 4, "maven": "m", "version": "0.20.0"})";

}  // namespace

TEST(LoaderLists, FabricEntries) {
  auto list = version::parse_fabric_loader_list(
      "[" + fabric_entry(kFabricLoader, R"("net.fabricmc.Main")") + "," +
      fabric_entry(R"({"build": null, "maven": "m", "version": "0.14.0", "stable": false})",
                   R"({"client": "C", "server": "S"})") +
      "]");
  ASSERT_TRUE(list) << list.error().to_string();
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->at(0).loader.version, "0.15.0");
  EXPECT_EQ(list->at(0).loader.build, 12u);
  // A null `build` reads as unset, as does `game_version`, which the text does not mention at all.
  EXPECT_FALSE(list->at(1).loader.build);
  EXPECT_FALSE(list->at(1).loader.game_version);
  // Fabric's main class may be a plain string, as in the first entry, or an object, as here; the
  // value keeps its JSON form.
  EXPECT_TRUE(list->at(1).launcher_meta.main_class.is_object());
  EXPECT_FALSE(list->at(0).launcher_meta.libraries.client.at(0).name);
  EXPECT_TRUE(version::parse_fabric_loader_list("[]")->empty());

  // `build` is absent here as well, but the error names `stable`, the required one.
  auto unstable = version::parse_fabric_loader_list(
      "[" + fabric_entry(R"({"maven": "m", "version": "v"})", "\"M\"") + "]");
  ASSERT_FALSE(unstable);
  EXPECT_EQ(unstable.error().message, "missing field `stable`");
  EXPECT_FALSE(version::parse_fabric_loader_list("{}"));
}

TEST(LoaderLists, QuiltEntries) {
  auto list = version::parse_quilt_loader_list(
      "[" + quilt_entry(kQuiltLoader, R"(, "hashed": null)") + "," +
      quilt_entry(kQuiltLoader, R"(, "hashed": {"maven": "h", "version": "1"},
                                   "intermediary": {"maven": "i", "version": "1"})",
                  R"({"client": "C", "server": "S", "serverLauncher": "L"})") +
      "]");
  ASSERT_TRUE(list) << list.error().to_string();
  // The first entry has `hashed` as null and no `intermediary` key; both read as unset.
  EXPECT_FALSE(list->at(0).hashed);
  EXPECT_FALSE(list->at(0).intermediary);
  EXPECT_FALSE(list->at(0).launcher_meta.main_class.client);
  EXPECT_EQ(list->at(1).launcher_meta.main_class.server_launcher, "L");

  // 4294967296 is one more than the largest u32, 4294967295. Unlike Fabric, Quilt requires
  // `build`, an object as main class, and a `url` for a library. The last row swaps the 12
  // characters `"client": []` for a list with one library; the search skips the earlier `"client":
  // null` of the main class because it includes the brackets.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"[" + quilt_entry(R"({"separator": ".", "maven": "m", "version": "v"})", "") + "]",
       "missing field `build`"},
      {"[" +
           quilt_entry(R"({"separator": ".", "build": 4294967296, "maven": "m", "version": "v"})",
                       "") +
           "]",
       "invalid value: integer `4294967296`, expected u32"},
      {"[" + quilt_entry(kQuiltLoader, "", "\"Main\"") + "]",
       "invalid type: string \"Main\", expected struct QuiltMainClass"},
      {std::string("[{\"loader\": ") + kQuiltLoader + "}]", "missing field `launcherMeta`"},
      {"[" +
           quilt_entry(kQuiltLoader, "")
               .replace(quilt_entry(kQuiltLoader, "").find("\"client\": []"), 12,
                        "\"client\": [{\"name\": \"n\"}]") +
           "]",
       "missing field `url`"},
  };
  for (const auto& c : cases) {
    auto r = version::parse_quilt_loader_list(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().message, c.message) << c.text;
  }
}
