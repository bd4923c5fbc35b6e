// mods.toml, neoforge.mods.toml, the legacy info files and the manifest.

#include <gtest/gtest.h>

#include "content/mods/forge.hpp"
#include "shared/base64.hpp"
#include "support.hpp"

using content::Error;
using content::ModKind;
using content::ResolvedMod;
using content_test::inspect;
using content_test::jar_with;
using nlohmann::json;
using pelmo_testing::JarWriter;
namespace forge = content::mods::forge;

namespace {

// The raw string needs its own delimiter, since ranges such as "[47,)" contain the sequence that
// would end a plain one. The first mod leaves authors, license and logo to the file level, the
// second sets its own, and the third is empty.
const std::string kModsToml = R"toml(
modLoader = "javafml"
loaderVersion = "[47,)"
license = "All rights reserved"
authors = "A, B"
logoFile = "logo.png"

[[mods]]
modId = "alpha"
version = "${file.jarVersion}"
displayName = "Alpha"
description = "first"

[[mods]]
modId = "beta"
version = "v-${file.jarVersion}"
authors = "Beth"
license = "MIT"
logoFile = "beta.png"

[[mods]]

[[dependencies.alpha]]
modId = "minecraft"
versionRange = "[1.20,1.21)"
[[dependencies.alpha]]
modId = "neoforge"
versionRange = "[20.4,)"
[[dependencies.alpha]]
modId = "forge"
[[dependencies.alpha]]
modId = "java"
versionRange = "[17,)"
[[dependencies.other]]
modId = "minecraft"
versionRange = "ignored"
)toml";

// Throws on failure, because the ASSERT macros work only in functions that return void. GoogleTest
// reports the exception with its message and fails the test.
std::vector<ResolvedMod> mods_of(const JarWriter& jar) {
  auto mods = inspect(jar);
  if (!mods) throw std::runtime_error(mods.error().message());
  return *mods;
}

}  // namespace

TEST(ForgeModsToml, ConvertsEveryModWithFileLevelFallbacks) {
  JarWriter jar = jar_with("META-INF/mods.toml", kModsToml);
  // The trailing space in the manifest version is deliberate: alpha's version is expected without
  // it.
  jar.manifest({{"Implementation-Version", "1.4.2 "}}).add("logo.png", "LOGO");
  auto mods = mods_of(jar);
  ASSERT_EQ(mods.size(), 3u);
  const ResolvedMod& alpha = mods[0];
  EXPECT_EQ(alpha.name, "Alpha");
  EXPECT_EQ(alpha.version, "1.4.2");
  EXPECT_EQ(alpha.description, "first");
  ASSERT_EQ(alpha.authors.size(), 1u);
  // The file-level authors string is one author, commas included. The manifest's TweakAuthor,
  // tested further down, is split instead.
  EXPECT_EQ(alpha.authors[0].name, "A, B");
  EXPECT_EQ(alpha.license, std::vector<std::string>{"All rights reserved"});
  EXPECT_EQ(alpha.icon, shared::base64::png_data_url("LOGO"));
  EXPECT_EQ(alpha.depends.minecraft, json("[1.20,1.21)"));
  EXPECT_FALSE(alpha.depends.mod_loader.has_value());  // the later "forge" entry has no range
  EXPECT_EQ(alpha.depends.java, json("[17,)"));
  EXPECT_EQ(alpha.loader, ModKind::Forge);

  const ResolvedMod& beta = mods[1];
  EXPECT_EQ(beta.name, "beta");
  // The placeholder is replaced only when it is the whole version. Inside longer text, as here
  // after "v-", it stays as written.
  EXPECT_EQ(beta.version, "v-${file.jarVersion}");
  EXPECT_EQ(beta.authors[0].name, "Beth");
  EXPECT_EQ(beta.license, std::vector<std::string>{"MIT"});
  EXPECT_FALSE(beta.icon.has_value());  // beta.png is not in the jar
  // dependencies.other matches no mod, so its minecraft range must not reach beta.
  EXPECT_FALSE(beta.depends.minecraft.has_value());

  // An empty [[mods]] table still yields a record, with an empty name and no version.
  EXPECT_EQ(mods[2].name, "");
  EXPECT_FALSE(mods[2].version.has_value());
}

TEST(ForgeModsToml, NeoForgeFileWinsAndJarVersionNeedsTheManifest) {
  JarWriter jar = jar_with("META-INF/mods.toml", "[[mods]]\nmodId = \"old\"\n");
  // The text starts with a UTF-8 byte order mark, which the reader has to skip. With both files in
  // the jar only this one counts, and without a manifest the placeholder stays in the version.
  jar.add("META-INF/neoforge.mods.toml",
          "\xEF\xBB\xBF[[mods]]\nmodId = \"neo\"\nversion = \"${file.jarVersion}\"\n");
  auto mods = mods_of(jar);
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0].name, "neo");
  EXPECT_EQ(mods[0].version, "${file.jarVersion}");
  EXPECT_EQ(mods[0].loader, ModKind::NeoForge);
}

TEST(ForgeModsToml, DependencyListsMustBeArraysUnderTheModId) {
  auto file = forge::parse_mods_toml(R"(
[[mods]]
modId = "a"
[dependencies.a]
modId = "minecraft"
versionRange = "1"
)");
  ASSERT_TRUE(file.has_value());
  // [dependencies.a] in single brackets is a table and not an array of tables. It is passed over
  // without an error, unlike a mistyped field in the next test.
  ResolvedMod mod = forge::convert_toml_mod(file->mods[0], *file, std::nullopt, false);
  EXPECT_FALSE(mod.depends.minecraft.has_value());
}

TEST(ForgeModsToml, WrongTypesFailTheWholeFileWithTheEntryName) {
  // In turn: a list where a string is expected, a number for the mods, a key without a value, and
  // a list where the dependency table belongs.
  for (std::string text : {"[[mods]]\nmodId = \"a\"\nauthors = [\"x\", \"y\"]\n", "mods = 5\n",
                           "[[mods]]\nmodId = \n", "dependencies = []\n"}) {
    auto result = inspect(jar_with("META-INF/mods.toml", text));
    ASSERT_FALSE(result.has_value()) << text;
    EXPECT_EQ(result.error().kind(), Error::Kind::ParseMetadata);
    // The phrase appears twice because the parser's complete message, which says mods.toml, is
    // wrapped in another that names the jar entry.
    EXPECT_TRUE(
        result.error().message().starts_with("Failed to parse mod metadata: META-INF/mods.toml: "
                                             "Failed to parse mod metadata: mods.toml: "))
        << result.error().message();
  }
}

// A mods.toml that parses but lists no mods is not an error; the search goes on to mcmod.info, and
// the loader is still Forge.
TEST(ForgeModsToml, AFileWithoutModsFallsBackToTheInfoFile) {
  JarWriter jar = jar_with("META-INF/mods.toml", "modLoader = \"javafml\"\n");
  jar.add("mcmod.info", R"([{"modid":"legacy","name":"Legacy"}])");
  auto mods = mods_of(jar);
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0].name, "Legacy");
  EXPECT_EQ(mods[0].loader, ModKind::Forge);
}

TEST(ForgeMcmodInfo, TheThreeDocumentFormsGiveTheSameRecord) {
  const std::string record = R"({"modid":"jei","name":"Just Enough Items","version":"4.1",
      "mcversion":"1.12.2","description":"items","authorList":["mezz"],"authors":["b"],
      "author":"c","logoFile":"jei.png","updateJSON":"u","parrent":"p","useDependencyInformation":true})";
  std::vector<std::vector<ResolvedMod>> results;
  // The record stands in a plain array, in an object under modList, and alone.
  for (const std::string& text :
       {"[" + record + "]", R"({"modListVersion":2,"modList":[)" + record + "]}", record}) {
    JarWriter jar = jar_with("mcmod.info", text);
    jar.add("jei.png", "J");
    results.push_back(mods_of(jar));
  }
  EXPECT_EQ(results[0], results[1]);
  EXPECT_EQ(results[0], results[2]);
  const ResolvedMod& mod = results[0].at(0);
  EXPECT_EQ(mod.name, "Just Enough Items");
  EXPECT_EQ(mod.version, "4.1");
  EXPECT_EQ(mod.depends.minecraft, json("1.12.2"));
  std::vector<std::string> authors;
  for (const auto& a : mod.authors) authors.push_back(a.name);
  // The three author fields are joined in the order authorList, authors, author.
  EXPECT_EQ(authors, (std::vector<std::string>{"mezz", "b", "c"}));
  EXPECT_EQ(mod.icon, shared::base64::png_data_url("J"));
}

TEST(ForgeMcmodInfo, MalformedAndMistypedFiles) {
  struct Case {
    std::string name;
    std::string text;
    Error::Kind kind;
    std::string needle;
  };
  // The first object lacks the lower-case modid and fits none of the accepted forms. In the
  // second, modid and modId count as one field given twice. The message says mcmod.info even when
  // the file read is cccmod.info.
  const Case cases[] = {
      {"mcmod.info", R"({"modId":"a"})", Error::Kind::ParseMetadata, "malformed mcmod.info"},
      {"mcmod.info", R"([{"modid":"a","modId":"b"}])", Error::Kind::Json,
       "duplicate field `modid`"},
      {"mcmod.info", R"([{"modid":"a","mcversion":1.12}])", Error::Kind::Json, "mcversion"},
      {"mcmod.info", "[{\"modid\":\"a\",\"description\":\"one\n\ntwo\"}]", Error::Kind::Json,
       "parse error"},
      {"cccmod.info", "5", Error::Kind::ParseMetadata, "malformed mcmod.info"},
  };
  for (const auto& c : cases) {
    auto result = inspect(jar_with(c.name, c.text));
    ASSERT_FALSE(result.has_value()) << c.text;
    EXPECT_EQ(result.error().kind(), c.kind) << c.text;
    EXPECT_NE(result.error().message().find(c.needle), std::string::npos)
        << result.error().message();
  }
  // The Json variant shows the reader's message alone.
  EXPECT_FALSE(inspect(jar_with("mcmod.info", "[{")).error().message().starts_with("Failed"));
}

TEST(ForgeMcmodInfo, RepairedFilesAcceptRawBlankLinesAndEmptyListsMoveOn) {
  // The same kind of text fails in the test above. With true as the second argument it is
  // accepted, and the two raw line breaks in the string come out as one.
  auto infos =
      forge::parse_mcmod_info("[{\"modid\":\"nei\",\n\"description\":\"one\n\ntwo\"}]", true);
  ASSERT_TRUE(infos.has_value()) << infos.error().message();
  EXPECT_EQ(infos->at(0).description, "one\ntwo");

  JarWriter jar = jar_with("mcmod.info", "[]");
  // An empty list in either form does not end the search, so it passes mcmod.info and neimod.info
  // and takes the record from cccmod.info. That record has no name, so its modid is used.
  jar.add("neimod.info", R"({"modList":[]})").add("cccmod.info", R"({"modid":"ccc"})");
  auto mods = mods_of(jar);
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0].name, "ccc");
}

TEST(ForgeManifest, AttributesLinesAndContinuations) {
  // The line that starts with a space continues the one before, without that space: "Long" and
  // "Name" become "LongName". A blank line does not end the attributes; later sections go into the
  // same map, where 3.0 replaces 2.0.
  auto manifest = forge::parse_manifest(
      "Manifest-Version: 1.0\r\nTweakName: Long\r\n Name\r\n: no name\r\nnocolon\r\n\r\n"
      "Name: section\r\nTweakVersion:  2.0  \r\nTweakVersion: 3.0\n");
  EXPECT_EQ(manifest.attributes.at("TweakName"), "LongName");
  EXPECT_EQ(manifest.attributes.at("TweakVersion"), "3.0");
  EXPECT_EQ(manifest.attributes.at("Name"), "section");
  EXPECT_FALSE(manifest.attributes.contains(""));
}

TEST(ForgeManifest, TweakersAndCorePluginsDescribeAMod) {
  struct Case {
    std::map<std::string, std::string> attributes;
    std::optional<std::string> name;
    std::vector<std::string> authors;
  };
  // A core plugin is named after its class: "com.example.FooPlugin" gives "FooPlugin" and then
  // "Foo", and a final ".class" is ignored. "Plugin" alone would leave nothing, so no Forge mod
  // results. In "A, B,,C" the pieces are trimmed, but the empty one is kept.
  const Case cases[] = {
      {{{"FMLCorePlugin", "com.example.FooPlugin"}}, "Foo", {}},
      {{{"FMLCorePlugin", "com.example.core.ExampleCorePlugin.class"}}, "ExampleCore", {}},
      {{{"FMLCorePlugin", "Plugin"}}, std::nullopt, {}},
      {{{"TweakName", "Tweak"}, {"TweakAuthor", "A, B,,C"}}, "Tweak", {"A", "B", "", "C"}},
      {{{"Main-Class", "x.Main"}}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    JarWriter jar;
    // litemod.json gives every jar a second reading, so a jar that the manifest does not describe
    // still loads and its loader shows which reader took it.
    jar.manifest(c.attributes).add("litemod.json", R"({"name":"Lite"})");
    auto mods = inspect(jar);
    ASSERT_TRUE(mods.has_value());
    if (!c.name) {
      EXPECT_EQ(mods->at(0).loader, ModKind::LiteLoader);  // the Forge probe declined
      continue;
    }
    EXPECT_EQ(mods->at(0).loader, ModKind::Forge);
    EXPECT_EQ(mods->at(0).name, *c.name);
    std::vector<std::string> authors;
    for (const auto& a : mods->at(0).authors) authors.push_back(a.name);
    EXPECT_EQ(authors, c.authors);
  }
}

TEST(ForgeManifest, TheTweakMetadataFileOverridesTheManifest) {
  JarWriter jar;
  // TweakMetaFile names an entry under META-INF, not at the root of the jar.
  jar.manifest({{"TweakName", "T"}, {"TweakVersion", "1"}, {"TweakMetaFile", "tweak.json"}});
  jar.add("META-INF/tweak.json",
          "\xEF\xBB\xBF{\"name\":\"Tweaked\",\"version\":2,\"description\":\"d\",\"authors\":["
          "\"x\",3]}");
  auto mod = mods_of(jar).at(0);
  EXPECT_EQ(mod.name, "Tweaked");
  // The metadata file has the number 2 here, which is not a string, so the manifest's version
  // stands. The author 3 is dropped for the same reason, without failing the file.
  EXPECT_EQ(mod.version, "1");
  EXPECT_EQ(mod.description, "d");
  ASSERT_EQ(mod.authors.size(), 1u);
  EXPECT_EQ(mod.authors[0].name, "x");
}
