/*
 * Exercises load_version on real files: how a document is combined with the ancestors named by
 * inheritsFrom, which copy of a library survives, and which chains or documents are refused. A
 * test first writes parent documents into a temporary versions folder, then passes the child as
 * text to load, which parses it and resolves it against that folder. The child itself is not
 * written to disk. Expected failures are told apart by error kind as well as by message.
 */
#include <gtest/gtest.h>

#include "testing/fixtures.hpp"
#include "version/arguments.hpp"
#include "version/resolved.hpp"

namespace fs = std::filesystem;
using version::Error;
using version::Version;

namespace {

// A complete document that loads alone and also serves as the parent of the loader test. Its time
// and releaseTime differ so that a test can tell which one was taken.
const char* kVanilla = R"({
  "id": "1.20.1", "type": "release", "minimumLauncherVersion": 21, "mainClass": "net.game.Main",
  "releaseTime": "2023-06-12", "time": "2023-06-13",
  "arguments": {"game": ["--username", "${auth_player_name}"], "jvm": ["-cp", "${classpath}"]},
  "libraries": [{"name": "org.a:a:1"}, {"name": "org.b:b:1"}],
  "assetIndex": {"id": "5", "size": 1, "totalSize": 2, "url": "https://x/5.json"},
  "downloads": {"client": {"sha1": "c1", "size": 1, "url": "c"},
                "server": {"sha1": "s1", "size": 2, "url": "s"}},
  "logging": {"client": {"argument": "-D", "type": "log4j2-xml",
                         "file": {"id": "l.xml", "sha1": "x", "size": 4, "url": "l"}}},
  "javaVersion": {"component": "java-runtime-gamma", "majorVersion": 17}
})";

class Load : public ::testing::Test {
 protected:
  fs::path versions() const { return home_.root() / "versions"; }
  // Files go where the loader looks for them, at versions/id/id.json. The id argument picks the
  // place, and the id inside the text may differ, which the "moved" case relies on.
  void write(const std::string& id, const std::string& text) {
    pelmo_testing::write_file(version::version_json_path(versions(), id), text);
  }
  // The text must at least parse, because the document is dereferenced below; a failure under test
  // has to come from load_version. The fixed platform and library base keep results independent of
  // the host. EXPECT is used since ASSERT can't appear in a function that returns a value.
  std::expected<version::ResolvedVersion, Error> load(const std::string& text) {
    auto document = Version::deserialize(text);
    EXPECT_TRUE(document) << document.error().to_string();
    version::Context context;
    context.platform = {"linux", "x64", "12.0.0"};
    context.libraries_base = "https://libraries.example/";
    return version::load_version(*document, versions(), {}, context);
  }

  pelmo_testing::TempHome home_;
};

}  // namespace

TEST_F(Load, StandAloneVanilla) {
  auto r = load(kVanilla);
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_TRUE(r->ancestors.empty());
  EXPECT_TRUE(r->ancestor_paths.empty());
  EXPECT_EQ(r->game_arguments, (std::vector<std::string>{"--username", "${auth_player_name}"}));
  EXPECT_EQ(r->jvm_arguments, (std::vector<std::string>{"-cp", "${classpath}"}));
  // The document's own time is preferred to its releaseTime of 2023-06-12.
  EXPECT_EQ(r->time, "2023-06-13");
  EXPECT_EQ(r->version_type, "release");
  EXPECT_EQ(r->java_version.major_version, 17);
}

TEST_F(Load, LoaderInheritsFromVanilla) {
  write("1.20.1", kVanilla);
  auto r = load(R"({"id": "", "inheritsFrom": "1.20.1", "mainClass": "loader.Main",
                    "releaseTime": "2024-01-01",
                    "arguments": {"jvm": ["-Dloader=1"], "game": []},
                    "libraries": [{"name": "org.loader:loader:2"}],
                    "downloads": {"client": {"sha1": "c2", "size": 3, "url": "c2"}},
                    "logging": {}})");
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(r->id, "1.20.1") << "an empty id keeps the parent's";
  EXPECT_EQ(r->main_class, "loader.Main");
  EXPECT_EQ(r->ancestors, std::vector<std::string>{"1.20.1"});
  EXPECT_EQ(r->ancestor_paths, std::vector<fs::path>{versions() / "1.20.1" / "1.20.1.json"});
  // Child libraries come before the parent's: the loader at index 0, then a and b. Class path
  // order depends on this.
  ASSERT_EQ(r->libraries.size(), 3u);
  EXPECT_EQ(r->libraries[0].download.path, "org/loader/loader/2/loader-2.jar");
  EXPECT_EQ(r->libraries[2].download.path, "org/b/b/1/b-1.jar");
  // Arguments run the other way from libraries, with the parent's first and the child's appended.
  EXPECT_EQ(r->jvm_arguments, (std::vector<std::string>{"-cp", "${classpath}", "-Dloader=1"}));
  EXPECT_EQ(r->minimum_launcher_version, 21);
  // Downloads merge key by key: the child's client replaces the parent's, and the server it
  // doesn't mention is inherited.
  EXPECT_EQ(r->downloads.at("client").sha1, "c2");
  EXPECT_EQ(r->downloads.at("server").sha1, "s1");
  EXPECT_TRUE(r->logging.empty()) << "an empty logging map replaces the parent's";
  // The child gives no time, so its releaseTime is used in place of the time inherited from the
  // parent.
  EXPECT_EQ(r->time, "2024-01-01");
  EXPECT_EQ(r->java_version.component, "java-runtime-gamma");
  ASSERT_TRUE(r->asset_index);
  EXPECT_EQ(r->asset_index->id, "5");
}

TEST_F(Load, KeepsOneCopyOfEachLibraryTheChildsVersion) {
  // A parent and a child document, each with these libraries, give this class
  // path order (paths below the libraries directory).
  struct Case {
    const char* parent;
    const char* child;
    std::vector<std::string> paths;
  } cases[] = {
      // The loader's newer ASM replaces the game's.
      {R"([{"name": "org.ow2.asm:asm:9.6"}, {"name": "org.g:game:1"}])",
       R"([{"name": "org.ow2.asm:asm:9.7.1"}, {"name": "net.loader:loader:0.16"}])",
       {"org/ow2/asm/asm/9.7.1/asm-9.7.1.jar", "net/loader/loader/0.16/loader-0.16.jar",
        "org/g/game/1/game-1.jar"}},
      // Natives differ by classifier from their main artifact and stay.
      {R"([{"name": "org.lwjgl:lwjgl:3.3.3",
            "downloads": {"artifact": {"url": "u", "path": "l/lwjgl-3.3.3.jar"}}},
           {"name": "org.lwjgl:lwjgl:3.3.3:natives-linux",
            "downloads": {"artifact": {"url": "u", "path": "l/lwjgl-3.3.3-natives-linux.jar"}}},
           {"name": "org.old:platform:2.9", "natives": {"linux": "natives-linux"}},
           {"name": "org.old:platform:2.9"}])",
       R"([{"name": "org.lwjgl:lwjgl:3.3.4",
            "downloads": {"artifact": {"url": "u", "path": "l/lwjgl-3.3.4.jar"}}}])",
       {"l/lwjgl-3.3.4.jar", "l/lwjgl-3.3.3-natives-linux.jar",
        "org/old/platform/2.9/platform-2.9-natives-linux.jar",
        "org/old/platform/2.9/platform-2.9.jar"}},
      // Another extension is another file; a library without a name is never a copy.
      {R"([{"name": "org.x:data:1@zip", "downloads": {"artifact": {"url": "u", "path": "x.zip"}}},
           {"downloads": {"artifact": {"url": "u", "path": "anonymous.jar"}}}])",
       R"([{"name": "org.x:data:2"}, {"downloads": {"artifact": {"url": "u", "path": "anonymous.jar"}}}])",
       {"org/x/data/2/data-2.jar", "anonymous.jar", "x.zip", "anonymous.jar"}},
      // Within one document too, the first copy wins.
      {R"([{"name": "org.a:a:1"}])",
       R"([{"name": "org.d:d:2"}, {"name": "org.d:d:1"}])",
       {"org/d/d/2/d-2.jar", "org/a/a/1/a-1.jar"}},
  };
  for (const auto& c : cases) {
    // The parent supplies the main class, asset index and client download, without which the child
    // would be refused before its libraries could be compared.
    write("parent", std::string(R"({"id": "parent", "mainClass": "M", "libraries": )") + c.parent +
                        R"(, "assetIndex": {"id": "5", "size": 1, "totalSize": 2, "url": "x"},
                          "downloads": {"client": {"sha1": "c", "size": 1, "url": "c"}}})");
    auto r = load(std::string(R"({"id": "child", "inheritsFrom": "parent", "libraries": )") +
                  c.child + "}");
    ASSERT_TRUE(r) << c.child << ": " << r.error().message();
    std::vector<std::string> paths;
    for (const auto& library : r->libraries) paths.push_back(library.download.path);
    EXPECT_EQ(paths, c.paths) << c.child;
  }
}

TEST_F(Load, ChainFailures) {
  // Starting from a document with id a, the chain goes to b and back to a. The expected message
  // names a, so the starting document counts as visited; otherwise the loop would be reported at
  // b, after a was read from disk.
  write("a", R"({"id": "a", "inheritsFrom": "b"})");
  write("b", R"({"id": "b", "inheritsFrom": "a"})");
  write("self", R"({"id": "self", "inheritsFrom": "self"})");
  write("broken", R"({"id": "broken", "mainClass": 5})");
  // The folder name is acceptable but the id inside the file is a path, so checking inheritsFrom
  // alone would let this through.
  write("moved",
        R"({"id": "../../elsewhere", "mainClass": "M", "libraries": [{"name": "a:b:1"}]})");
  // A regular file where a version folder is expected makes the open fail with "Not a directory",
  // which differs from the error for a missing folder.
  pelmo_testing::write_file(versions() / "file-not-dir", "x");
  struct Case {
    const char* document;
    Error::Kind kind;
    // Compared as a prefix, so a row can leave out the tail of a message, such as the column of a
    // parse error.
    const char* message_start;
  } cases[] = {
      {R"({"id": "a", "inheritsFrom": "b"})", Error::Kind::BadVersionJson,
       "Bad Version JSON: inheritsFrom loops back to a"},
      {R"({"id": "x", "inheritsFrom": "self"})", Error::Kind::BadVersionJson,
       "Bad Version JSON: inheritsFrom loops back to self"},
      {R"({"id": "x", "inheritsFrom": "missing"})", Error::Kind::Io, "No such file or directory"},
      {R"({"id": "x", "inheritsFrom": "file-not-dir"})", Error::Kind::Io, "Not a directory"},
      {R"({"id": "x", "inheritsFrom": "broken"})", Error::Kind::Json,
       "invalid type: integer `5`, expected a string at line 1"},
      {R"({"id": "x", "inheritsFrom": "../x"})", Error::Kind::InvalidMinecraftVersion,
       "Invalid Minecraft version"},
      {R"({"id": "x", "inheritsFrom": ".."})", Error::Kind::InvalidMinecraftVersion,
       "Invalid Minecraft version"},
      // The ids and the assets name folders the launch writes into.
      {R"({"id": "x", "inheritsFrom": "moved"})", Error::Kind::InvalidMinecraftVersion,
       "Invalid Minecraft version: id is not a version id: \"../../elsewhere\""},
      {R"({"id": "/tmp/x", "mainClass": "M", "libraries": [{"name": "a:b:1"}]})",
       Error::Kind::InvalidMinecraftVersion, "Invalid Minecraft version: id is not a version id"},
      {R"({"id": "x", "assets": "../../x", "mainClass": "M", "libraries": [{"name": "a:b:1"}]})",
       Error::Kind::InvalidMinecraftVersion,
       "Invalid Minecraft version: assets is not an asset id: \"../../x\""},
  };
  for (const auto& c : cases) {
    auto r = load(c.document);
    ASSERT_FALSE(r) << c.document;
    EXPECT_EQ(r.error().kind(), c.kind) << c.document;
    EXPECT_TRUE(r.error().message().starts_with(c.message_start))
        << c.document << ": " << r.error().message();
  }
}

TEST_F(Load, RefusesWhatCannotBeLaunched) {
  // This parent has a main class and a library but no asset index or downloads, so the children
  // built on it can reach the later checks.
  write("parent", R"({"id": "parent", "mainClass": "M", "libraries": [{"name": "a:b:1"}]})");
  struct Case {
    const char* document;
    const char* message;
  } cases[] = {
      {R"({"id": "x", "libraries": [{"name": "a:b:1"}]})", "Bad Version JSON: missing mainClass"},
      {R"({"id": "x", "mainClass": "M"})", "Bad Version JSON: missing libraries"},
      {R"({"id": "x", "mainClass": "M", "libraries": []})", "Bad Version JSON: missing libraries"},
      {R"({"id": "x", "inheritsFrom": "parent"})", "Bad Version JSON: missing assetIndex"},
      {R"({"id": "x", "inheritsFrom": "parent",
           "assetIndex": {"id": "5", "size": 1, "totalSize": 2, "url": "u"}})",
       "Bad Version JSON: missing downloads"},
      {R"({"id": "x", "inheritsFrom": "parent", "libraries": [{"name": "a:b"}]})",
       "Bad Version JSON"},
  };
  for (const auto& c : cases) {
    auto r = load(c.document);
    ASSERT_FALSE(r) << c.document;
    EXPECT_EQ(r.error().kind(), Error::Kind::BadVersionJson);
    // Messages are matched in full here, unlike in the chain test.
    EXPECT_EQ(r.error().message(), c.message) << c.document;
  }
}

TEST_F(Load, StandAloneTakesTheAssetIndexNamedByAssets) {
  // This file would not load as a version, having no main class or libraries, yet its asset index
  // can still be borrowed.
  write("legacy", R"({"id": "legacy", "assetIndex": {"id": "legacy", "size": 1, "totalSize": 2,
                                                     "url": "https://x/legacy.json"}})");
  auto r = load(R"({"id": "old", "assets": "legacy", "mainClass": "M",
                    "libraries": [{"name": "a:b:1"}]})");
  ASSERT_TRUE(r) << r.error().message();
  ASSERT_TRUE(r->asset_index);
  EXPECT_EQ(r->asset_index->url, "https://x/legacy.json");

  auto unreadable = load(R"({"id": "old", "assets": "nothing-here", "mainClass": "M",
                             "libraries": [{"name": "a:b:1"}]})");
  // No asset index and no downloads are given, and the load still succeeds. That is the difference
  // from a document with inheritsFrom, which is refused without them.
  ASSERT_TRUE(unreadable) << "the lookup never fails the load";
  EXPECT_FALSE(unreadable->asset_index);
}

TEST_F(Load, LegacyDocumentUsesDefaultListsAndMergesItsLine) {
  auto r = load(R"({"id": "1.7.10", "minimumLauncherVersion": 18, "mainClass": "M",
                    "libraries": [{"name": "a:b:1"}],
                    "minecraftArguments": "--username ${auth_player_name} --tweakClass T"})");
  ASSERT_TRUE(r) << r.error().message();
  EXPECT_EQ(r->jvm_arguments, version::default_jvm_arguments());
  // The line sets --username to the value the default list already has, so that pair stays as it
  // is, and the new --tweakClass pair is the one addition at the end.
  auto expected = version::default_game_arguments();
  expected.insert(expected.end(), {"--tweakClass", "T"});
  EXPECT_EQ(r->game_arguments, expected);
  // The document has no javaVersion, so the default one is filled in.
  EXPECT_EQ(r->java_version, version::default_java_version());
}
