// fabric.mod.json, quilt.mod.json, litemod.json and the jar-in-jar list.

#include <gtest/gtest.h>

#include "content/mods/fabric.hpp"
#include "content/mods/liteloader.hpp"
#include "content/mods/quilt.hpp"
#include "shared/base64.hpp"
#include "support.hpp"

using content::Error;
using content::ModKind;
using content::ResolvedMod;
using content_test::fabric_json;
using content_test::inspect;
using content_test::jar_with;
using nlohmann::json;
using pelmo_testing::JarWriter;

namespace {

// Without a result there is no record to return, so a failed inspection throws and ends the test
// with its message. A wrong number of mods is only recorded as a failure, and the first one is
// still returned.
ResolvedMod only_mod(const JarWriter& jar) {
  auto mods = inspect(jar);
  if (!mods) throw std::runtime_error("no mods: " + mods.error().message());
  EXPECT_EQ(mods->size(), 1u);
  return mods->front();
}

// Contact data is checked along the way: every test that takes names from here also asserts that
// the metadata's contacts were not carried over.
std::vector<std::string> author_names(const ResolvedMod& mod) {
  std::vector<std::string> names;
  for (const auto& author : mod.authors) {
    names.push_back(author.name);
    EXPECT_FALSE(author.contact.has_value());
  }
  return names;
}

// Input that parses gives the text "parsed", which holds none of the words the callers search for,
// so an unexpected success shows up as a failed search.
std::string parse_error(const std::string& file, const std::string& text) {
  auto result = inspect(jar_with(file, text));
  if (result) return "parsed";
  EXPECT_EQ(result.error().kind(), Error::Kind::ParseMetadata);
  return result.error().message();
}

}  // namespace

TEST(FabricMetadata, ConvertsTheFieldsThatDescribeTheMod) {
  // The two "unknown" members are deliberate: a repeated key is accepted when it is none of the
  // known fields, while a repeated "id" is refused in the test of broken files below.
  JarWriter jar = jar_with("fabric.mod.json", R"({
    "schemaVersion": 1, "id": "sodium", "version": "0.5.3+mc1.20",
    "name": "Sodium", "description": "fast",
    "authors": ["jelly", {"name": "cat", "contact": {"email": "c@x"}}, 7],
    "license": "LGPL-3.0",
    "icon": {"16": "small.png", "128": "big.png", "logo": "odd.png"},
    "depends": {"minecraft": "1.20.x", "fabricloader": ">=0.14", "java": [">=17"],
                "fabric-api": "*", "quilt_loader": "*"},
    "unknown": 1, "unknown": 2
  })");
  jar.add("big.png", "BIG").add("small.png", "SMALL");
  ResolvedMod mod = only_mod(jar);
  EXPECT_EQ(mod.name, "Sodium");
  EXPECT_EQ(mod.description, "fast");
  EXPECT_EQ(mod.version, "0.5.3+mc1.20");
  // The number in the author list keeps its place with an empty name. It neither fails the file
  // nor disappears.
  EXPECT_EQ(author_names(mod), (std::vector<std::string>{"jelly", "cat", ""}));
  EXPECT_EQ(mod.license, std::vector<std::string>{"LGPL-3.0"});
  // Both sizes are in the jar, and the 128 picture wins over the 16 one; the key that is not a
  // number is not considered.
  EXPECT_EQ(mod.icon, shared::base64::png_data_url("BIG"));
  // The requirements keep the shape they had in the file: text stays text and a list stays a list.
  EXPECT_EQ(mod.depends.minecraft, json("1.20.x"));
  // The loader requirement of a Fabric file comes from fabricloader, although quilt_loader is
  // listed as well.
  EXPECT_EQ(mod.depends.mod_loader, json(">=0.14"));
  EXPECT_EQ(mod.depends.java, json::array({">=17"}));
  EXPECT_EQ(mod.loader, ModKind::Fabric);
  EXPECT_FALSE(mod.embedded);
  // These jars are inspected without a file on disk, so no path is filled in.
  EXPECT_TRUE(mod.path.empty());
}

TEST(FabricMetadata, NameLicenceAndIconFallBackAsTheFileSays) {
  // The first member is spliced in after the required fields of the metadata, which is why each
  // text begins with a comma.
  struct Case {
    std::string more;
    std::optional<std::vector<std::string>> license;
    std::optional<std::string> icon;
  };
  // A licence list keeps its strings and drops the rest, so ["MIT",5] becomes one entry. An empty
  // list stays an empty list, which is not the same as no licence. An object gives none here,
  // unlike in Quilt files, where its name is used.
  const Case cases[] = {
      {"", std::nullopt, std::nullopt},
      {R"(,"license":["MIT",5])", std::vector<std::string>{"MIT"}, std::nullopt},
      {R"(,"license":[])", std::vector<std::string>{}, std::nullopt},
      {R"(,"license":{"name":"MIT"})", std::nullopt, std::nullopt},
      {R"(,"icon":{"x":"odd.png"})", std::nullopt, shared::base64::png_data_url("ODD")},
      {R"(,"icon":"missing.png")", std::nullopt, std::nullopt},
      {R"(,"icon":{})", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    JarWriter jar = jar_with("fabric.mod.json", fabric_json("plain", c.more));
    jar.add("odd.png", "ODD");
    ResolvedMod mod = only_mod(jar);
    // No case sets a name, so the id stands in for it.
    EXPECT_EQ(mod.name, "plain") << c.more;
    EXPECT_EQ(mod.license, c.license) << c.more;
    EXPECT_EQ(mod.icon, c.icon) << c.more;
  }
}

TEST(FabricMetadata, TextWithMarksLineBreaksOrAnotherEncoding) {
  // The dressed form must give an equal record. It begins with two byte-order marks, uses CRLF,
  // and has a raw line break inside the description: "one ", CRLF and "two" have to come out as
  // "one two", so line breaks are dropped and not turned into spaces.
  const std::string plain = R"({"schemaVersion":1,"id":"a","version":"1","description":"one two"})";
  const std::string dressed =
      "\xEF\xBB\xBF\xEF\xBB\xBF{\r\n  \"schemaVersion\": 1,\r\n  \"id\": \"a\",\r\n  \"version\": "
      "\"1\","
      "\r\n  \"description\": \"one \r\ntwo\"\r\n}\r\n";
  EXPECT_EQ(only_mod(jar_with("fabric.mod.json", plain)),
            only_mod(jar_with("fabric.mod.json", dressed)));

  // UTF-16 is not UTF-8: Fabric declines and the later probes run.
  std::string utf16 = "\xFF\xFE";
  // Each ASCII character is followed by a zero byte, the little-endian order that the mark in
  // front announces. The braces build a string of exactly these two characters.
  for (char c : plain) utf16 += std::string{c, '\0'};
  JarWriter jar = jar_with("fabric.mod.json", utf16);
  jar.add("litemod.json", R"({"name":"Lite"})");
  EXPECT_EQ(only_mod(jar).loader, ModKind::LiteLoader);
  // With no other metadata in the jar, text that cannot be decoded leaves a file that is no mod.
  // It is not reported as a parse error.
  EXPECT_EQ(inspect(jar_with("fabric.mod.json", utf16)).error().kind(), Error::Kind::NotAModFile);
}

TEST(FabricMetadata, BrokenFilesFailWithAMessageNamingTheProblem) {
  // Each pair is a file and a text its message must contain. The first two show that schemaVersion
  // is both required and limited in range, and the last that nothing but white space may follow
  // the object.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"id":"a","version":"1"})", "schemaVersion"},
      {R"({"schemaVersion":300,"id":"a","version":"1"})", "schemaVersion"},
      {fabric_json("a", R"(,"provides":"b")"), "provides"},
      {R"({"schemaVersion":1,"id":"a","id":"b","version":"1"})", "duplicate field `id`"},
      {fabric_json("a", R"(,"icon":5)"), "data did not match any variant of untagged enum ModIcon"},
      {fabric_json("a", R"(,"icon":{"16":["a"]})"), "untagged enum ModIcon"},
      {fabric_json("a", R"(,"jars":[{"path":"x.jar"}])"), "file"},
      {fabric_json("a") + " x", "parse error"},
  };
  for (const auto& [text, needle] : cases) {
    std::string message = parse_error("fabric.mod.json", text);
    // The prefix names the metadata file, so the user can tell which of several in a jar is
    // broken.
    EXPECT_TRUE(message.starts_with("Failed to parse mod metadata: fabric.mod.json: ")) << message;
    EXPECT_NE(message.find(needle), std::string::npos) << message;
  }
}

TEST(FabricMetadata, ARecordWrittenAsAnArrayIsReadByPosition) {
  JarWriter inner = jar_with("fabric.mod.json", fabric_json("inner"));
  // The list element is ["in.jar"] where an object {"file":"in.jar"} is usual. Its first position
  // is taken as the file, and the inner jar is found as before.
  JarWriter jar = jar_with("fabric.mod.json", fabric_json("outer", R"(,"jars":[["in.jar"]])"));
  jar.add("in.jar", inner.bytes());
  auto mods = inspect(jar);
  ASSERT_TRUE(mods.has_value()) << mods.error().message();
  ASSERT_EQ(mods->size(), 2u);
  EXPECT_EQ((*mods)[1].name, "inner");
  EXPECT_TRUE((*mods)[1].embedded);
}

// Keys are compared as numbers, not as text. A key that is no number loses to any that is one, and
// is used only when there is nothing better.
TEST(FabricMetadata, IconPathIsTheLargestNumericSize) {
  using Map = std::unordered_map<std::string, std::string>;
  EXPECT_EQ(content::mods::select_icon_path(std::string("a.png")), "a.png");
  // "+128" is read as 128 and beats 16, while "x" does not take part.
  EXPECT_EQ(content::mods::select_icon_path(Map{{"16", "s"}, {"+128", "b"}, {"x", "z"}}), "b");
  // The long key is about 10^20, more than 64 bits can hold. It does not count as a number, so the
  // 2 wins.
  EXPECT_EQ(content::mods::select_icon_path(Map{{"99999999999999999999", "over"}, {"2", "two"}}),
            "two");
  EXPECT_EQ(content::mods::select_icon_path(Map{{"-5", "neg"}}), "neg");
  // An empty map gives an empty path, not an error.
  EXPECT_EQ(content::mods::select_icon_path(Map{}), "");
}

TEST(QuiltMetadata, ConvertsLoaderAndMetadata) {
  // The dependency list mixes the accepted forms with two that are skipped: a bare number and an
  // object without an id. A name alone and an object without versions both mean any version, "*".
  JarWriter jar = jar_with("quilt.mod.json", R"({
    "schema_version": 1,
    "quilt_loader": {
      "group": "org.example", "id": "qmod", "version": "2.0",
      "metadata": {"name": "Q Mod", "description": "quilted",
                   "contributors": {"ann": "Owner", "bob": "Artist"},
                   "license": ["Apache-2.0", {"name": "x"}],
                   "icon": "missing.png", "fabric_icon": "fab.png"},
      "depends": ["minecraft", {"id": "quilt_loader"}, {"id": "java", "versions": [">=17"]},
                 5, {"versions": "1"}]
    }
  })");
  jar.add("fab.png", "FAB");
  ResolvedMod mod = only_mod(jar);
  EXPECT_EQ(mod.name, "Q Mod");
  EXPECT_EQ(mod.description, "quilted");
  EXPECT_EQ(mod.version, "2.0");
  auto names = author_names(mod);
  // Sorted first, because the order in which the contributors arrive is no part of what is tested.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob"}));
  // Only the text entries of a licence list are kept; the object beside them is dropped.
  EXPECT_EQ(mod.license, std::vector<std::string>{"Apache-2.0"});
  EXPECT_FALSE(mod.icon.has_value());  // `icon` names a missing entry; `fabric_icon` is not tried
  EXPECT_EQ(mod.depends.minecraft, json("*"));
  EXPECT_EQ(mod.depends.mod_loader, json("*"));
  EXPECT_EQ(mod.depends.java, json::array({">=17"}));
  EXPECT_EQ(mod.loader, ModKind::Quilt);
}

TEST(QuiltMetadata, FallbacksOfNameIconLicenceAndLoaderRequirement) {
  // Adds its argument after the required loader fields and closes both objects, so the argument
  // must be empty or begin with a comma.
  auto quilt = [](const std::string& loader_more) {
    return R"({"schema_version":1,"quilt_loader":{"group":"g","id":"qid","version":"1")" +
           loader_more + "}}";
  };
  ResolvedMod bare = only_mod(jar_with("quilt.mod.json", quilt("")));
  EXPECT_EQ(bare.name, "qid");
  // Without a metadata object the optional values are absent, not empty strings or lists.
  EXPECT_FALSE(bare.description || bare.license || bare.icon);
  EXPECT_TRUE(bare.authors.empty());

  JarWriter jar = jar_with("quilt.mod.json",
                           quilt(R"(,"metadata":{"fabric_icon":"f.png","license":{"name":"MIT"}},
                                   "depends":[{"id":"fabricloader","versions":"a"},{"id":"quilt_loader","versions":"b"}])"));
  jar.add("f.png", "F");
  ResolvedMod mod = only_mod(jar);
  // The fabric_icon is used here because there is no icon member at all. A licence given as one
  // object contributes its name.
  EXPECT_EQ(mod.icon, shared::base64::png_data_url("F"));
  EXPECT_EQ(mod.license, std::vector<std::string>{"MIT"});
  // The quilt_loader requirement wins although fabricloader stands before it in the list.
  EXPECT_EQ(mod.depends.mod_loader, json("b"));
}

TEST(QuiltMetadata, BrokenFilesNameTheProblemAndWinOverFabric) {
  // The last case gives a contributor's role as a list where text is expected, which shows that
  // the optional metadata is checked as strictly as the required fields.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"quilt_loader":{"group":"g","id":"a","version":"1"}})", "schema_version"},
      {R"({"schema_version":1,"quilt_loader":{"id":"a","version":"1"}})", "group"},
      {R"({"schema_version":1,"quilt_loader":{"group":"g","id":"a","version":"1",
           "metadata":{"contributors":{"ann":["Owner"]}}}})",
       "contributors"},
  };
  for (const auto& [text, needle] : cases) {
    JarWriter jar = jar_with("quilt.mod.json", text);
    // A valid Fabric file lies beside each broken Quilt file. Falling back to it would give a mod,
    // so the expected error proves that it is not tried.
    jar.add("fabric.mod.json", fabric_json("fab"));
    auto result = inspect(jar);
    ASSERT_FALSE(result.has_value());
    EXPECT_TRUE(
        result.error().message().starts_with("Failed to parse mod metadata: quilt.mod.json: "));
    EXPECT_NE(result.error().message().find(needle), std::string::npos) << result.error().message();
  }
}

TEST(LiteLoaderMetadata, VersionFallsBackToGameVersionAndRevision) {
  struct Case {
    std::string text;
    std::string version;
    std::optional<nlohmann::json> minecraft;
  };
  // Without a version the result is mcversion, a colon and the revision, as in "1.12.2:5". Only a
  // non-negative integer counts as a revision: "5", 5.0 and -3 all become 0. Without mcversion
  // nothing stands before the colon. A version of its own replaces all of this, but mcversion
  // still sets the Minecraft requirement.
  const Case cases[] = {
      {R"({"name":"L","mcversion":"1.12.2","revision":5})", "1.12.2:5", json("1.12.2")},
      {R"({"name":"L","mcversion":"1.12.2","revision":"5"})", "1.12.2:0", json("1.12.2")},
      {R"({"name":"L","mcversion":"1.12.2","revision":5.0})", "1.12.2:0", json("1.12.2")},
      {R"({"name":"L","revision":-3})", ":0", std::nullopt},
      {R"({"name":"L"})", ":0", std::nullopt},
      {R"({"name":"L","version":"3.1","mcversion":"1.8","revision":9})", "3.1", json("1.8")},
  };
  for (const auto& c : cases) {
    ResolvedMod mod = only_mod(jar_with("litemod.json", c.text));
    EXPECT_EQ(mod.version, c.version) << c.text;
    EXPECT_EQ(mod.depends.minecraft, c.minecraft) << c.text;
    EXPECT_EQ(mod.loader, ModKind::LiteLoader);
  }
  EXPECT_EQ(author_names(only_mod(jar_with("litemod.json", R"({"name":"L","author":"Mum"})"))),
            std::vector<std::string>{"Mum"});
  // A missing author gives an empty list, not one author with an empty name.
  EXPECT_TRUE(only_mod(jar_with("litemod.json", R"({"name":"L"})")).authors.empty());
  // A field of the wrong type fails the whole file, even though the name is there.
  EXPECT_NE(parse_error("litemod.json", R"({"name":"L","dependsOn":"x"})").find("litemod.json: "),
            std::string::npos);
}

TEST(JarInJarMetadata, ReadsThePathsAndRefusesIncompleteElements) {
  // Members that are not needed, such as the identifier, are ignored. The path is required as text
  // in each element, and so is the list itself: an empty object is refused, not read as a list
  // without jars.
  auto parsed = content::mods::parse_jar_in_jar_metadata(
      R"({"jars":[{"identifier":{"group":"g"},"path":"META-INF/jarjar/a.jar","isObfuscated":false}]})");
  ASSERT_TRUE(parsed.has_value());
  ASSERT_EQ(parsed->jars.size(), 1u);
  EXPECT_EQ(parsed->jars[0].path, "META-INF/jarjar/a.jar");
  EXPECT_FALSE(content::mods::parse_jar_in_jar_metadata(R"({"jars":[{"file":"a.jar"}]})"));
  EXPECT_FALSE(content::mods::parse_jar_in_jar_metadata(R"({"jars":[{"path":5}]})"));
  EXPECT_FALSE(content::mods::parse_jar_in_jar_metadata(R"({})"));
}
