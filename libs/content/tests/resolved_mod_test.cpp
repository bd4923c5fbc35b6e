/*
 * Pins the displayed text of content errors and the JSON form in which a resolved mod is stored. A
 * fully filled sample is written, dumped to text and read back, which fixes the order of the keys,
 * the spelling of the enum values and the one field that is not kept. Reading is then tried from
 * the smallest accepted object, once with each required member removed and once with extra and
 * unusual ones added. Both directions return a result that holds either the value or a message,
 * and the tests check for success before they use the value.
 */
#include <gtest/gtest.h>

#include "content/error.hpp"
#include "content/resolved_mod.hpp"

using content::Error;
using content::ModKind;
using content::ModPlatform;
using content::ResolvedMod;
using nlohmann::json;

TEST(ContentError, DisplaysTheFixedTextsAndWrappedCauses) {
  // Most kinds show a fixed text or their detail unchanged; world map and metadata failures put a
  // prefix in front of it.
  const std::pair<Error, std::string> cases[] = {
      {Error::nbt_path_not_found(), "NBT path not found"},
      {Error::not_compound(), "Is not compound"},
      {Error::message("as it is"), "as it is"},
      {Error::json("expected value at line 1"), "expected value at line 1"},
      {Error::bad_pack(), "Bad Pack"},
      {Error::zip("Not a zip archive"), "Not a zip archive"},
      {Error::world_map({content::worldmap::Error::Kind::Region, "bad sector"}),
       "region parse error: bad sector"},
      {Error::not_a_mod_file(), "Not a mod file"},
      {Error::parse_metadata("malformed mcmod.info"),
       "Failed to parse mod metadata: malformed mcmod.info"},
      // A mods-file failure embeds another displayed failure; nothing merges the prefixes.
      {Error::parse_metadata("META-INF/mods.toml: " +
                             Error::parse_metadata("mods.toml: x").message()),
       "Failed to parse mod metadata: META-INF/mods.toml: Failed to parse mod metadata: mods.toml: "
       "x"},
      {Error::io(std::make_error_code(std::errc::no_such_file_or_directory)),
       "No such file or directory"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.message(), text);
}

namespace {

// Fills nearly every field with a recognisable value, so one that is lost in the round trip shows
// up as a difference. version_id stays unset on purpose to cover an empty optional, and the second
// author has no contact data for the same reason.
ResolvedMod sample() {
  ResolvedMod mod;
  mod.path = "/games/mods/a.jar";
  mod.name = "A";
  mod.description = "does a";
  mod.version = "1.2";
  mod.depends.minecraft = json::array({"1.20", "1.21"});
  mod.depends.java = 17;
  mod.authors = {{"ann", std::map<std::string, std::string>{{"email", "a@x"}}},
                 {"bob", std::nullopt}};
  mod.license = std::vector<std::string>{"MIT"};
  mod.icon = "data:image/png;base64,AAAA";
  mod.loader = ModKind::NeoForge;
  mod.disabled = true;
  mod.embedded = true;
  mod.source = ModPlatform::CurseForge;
  mod.source_id = "42";
  return mod;
}

}  // namespace

TEST(ResolvedModJson, WritesEveryFieldButTheIconInOrderAndReadsItBack) {
  auto written = content::resolved_mod_to_json(sample());
  ASSERT_TRUE(written.has_value());
  // The keys are collected in iteration order, so the written object has to preserve insertion
  // order. A plain nlohmann::json sorts its keys and would put "authors" first.
  std::vector<std::string> keys;
  for (const auto& [key, value] : written->items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"path", "name", "description", "version", "depends",
                                            "authors", "license", "loader", "disabled", "embedded",
                                            "source", "source_id", "version_id"}));
  EXPECT_EQ((*written)["loader"], "neoforge");
  EXPECT_EQ((*written)["source"], "curseforge");
  // Unset optionals are written as null and not left out, so the set of keys stays the same for
  // each mod.
  EXPECT_TRUE((*written)["version_id"].is_null());
  EXPECT_TRUE((*written)["depends"]["mod_loader"].is_null());

  auto back = content::resolved_mod_from_json(written->dump());
  ASSERT_TRUE(back.has_value()) << back.error();
  ResolvedMod expected = sample();
  // The writer drops the icon, so the expected value has to lose it too before the comparison.
  expected.icon.reset();
  EXPECT_EQ(*back, expected);
}

TEST(ResolvedModJson, ReadingFollowsTheRulesOfTheStoredForm) {
  // The smallest object that reads: each member here except "depends" content is needed, and the
  // loop below removes them one at a time.
  const json base = json::parse(R"({"path":"/m/a.jar","name":"A","depends":{},"authors":[],
                                    "loader":"fabric","disabled":false})");
  auto read = [](const json& value) { return content::resolved_mod_from_json(value.dump()); };

  auto minimal = read(base);
  ASSERT_TRUE(minimal.has_value());
  EXPECT_FALSE(minimal->embedded);
  EXPECT_FALSE(minimal->depends.minecraft.has_value());

  for (std::string key : {"path", "name", "depends", "authors", "loader", "disabled"}) {
    json broken = base;
    broken.erase(key);
    auto result = read(broken);
    ASSERT_FALSE(result.has_value()) << key;
    // The message has to name the missing member, which is what makes a damaged record traceable.
    EXPECT_NE(result.error().find(key), std::string::npos) << result.error();
  }

  json capitalised = base;
  // Loader names match exactly. The stored spelling is "neoforge", so the capitalised form is
  // refused and not folded to lower case.
  capitalised["loader"] = "NeoForge";
  EXPECT_FALSE(read(capitalised).has_value());

  json extra = base;
  extra["depends"] = {
      {"minecraft", {"1.20", "1.21"}}, {"java", 17}, {"mod_loader", nullptr}, {"x", 1}};
  extra["icon"] = "https://cdn/icon.png";
  // Besides the plain string that the writer emits, a source may be an object whose single key is
  // the platform, with null as its value.
  extra["source"] = {{"modrinth", nullptr}};
  extra["unknown"] = true;
  auto full = read(extra);
  ASSERT_TRUE(full.has_value()) << full.error();
  // Version requirements keep their JSON shape: the array stays an array and 17 stays a number,
  // both when read and when written again. A null mod_loader reads as absent, and the unknown
  // members "x" and "unknown" are ignored.
  EXPECT_EQ(full->depends.minecraft, json::array({"1.20", "1.21"}));
  EXPECT_EQ(full->depends.java, json(17));
  EXPECT_FALSE(full->depends.mod_loader.has_value());
  // An icon in the input is accepted, although the writer never stores one.
  EXPECT_EQ(full->icon, "https://cdn/icon.png");
  EXPECT_EQ(full->source, ModPlatform::Modrinth);
  auto rewritten = content::resolved_mod_to_json(*full);
  EXPECT_EQ((*rewritten)["depends"]["minecraft"], json::array({"1.20", "1.21"}));
  EXPECT_EQ((*rewritten)["depends"]["java"], 17);
}

TEST(ResolvedModJson, APathThatIsNotUtf8CannotBeWritten) {
  ResolvedMod mod = sample();
  // Neither 0xFF nor 0xFE can occur in UTF-8, and JSON text has to be UTF-8. Writing fails with a
  // message here, since a path with replaced bytes would no longer lead to the file.
  mod.path = std::string("/mods/\xff\xfe.jar");
  auto written = content::resolved_mod_to_json(mod);
  ASSERT_FALSE(written.has_value());
  EXPECT_EQ(written.error(), "path contains invalid UTF-8 characters");
}
