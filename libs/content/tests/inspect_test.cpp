// Inspecting mod files: probe order, embedded jars, icons, the disabled state, and
// the bounds that keep hostile archives from exhausting the program.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "content/mods/inspect.hpp"
#include "shared/base64.hpp"
#include "support.hpp"

using content::Error;
using content::ModKind;
using content::ResolvedMod;
using content::mods::inspect_mod_file;
using content_test::fabric_json;
using content_test::inspect;
using content_test::jar_with;
using nlohmann::json;
using pelmo_testing::JarWriter;
namespace fs = std::filesystem;

namespace {

// An asterisk marks an embedded mod, so one string checks names, order and nesting together: a jar
// "neo" with "lib" inside gives "neo,lib*".
std::string names_of(const std::vector<ResolvedMod>& mods) {
  std::string out;
  for (const auto& mod : mods)
    out += std::string(out.empty() ? "" : ",") + mod.name + (mod.embedded ? "*" : "");
  return out;
}

// Each inner jar is both named in the "jars" list and added as an entry under the same path. With
// no inner jars the "jars" member is left out altogether, not written as an empty list.
JarWriter fabric_jar(const std::string& id,
                     const std::vector<std::pair<std::string, JarWriter>>& inner = {}) {
  std::string jars;
  for (const auto& [path, jar] : inner)
    jars += std::string(jars.empty() ? "" : ",") + R"({"file":")" + path + R"("})";
  JarWriter jar =
      jar_with("fabric.mod.json", fabric_json(id, jars.empty() ? "" : R"(,"jars":[)" + jars + "]"));
  for (const auto& [path, inner_jar] : inner) jar.add(path, inner_jar.bytes());
  return jar;
}

// Linux reports this in KiB. It is the peak of the whole process and never falls, so the
// difference between two calls shows only growth beyond the earlier peak.
long max_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// One jar of each kind written to disk, as the mods directory holds them.
TEST(InspectModFile, GeneratedJarsOfEveryFormat) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "mods";
  // The names are in the form of names_of, an empty version also stands for a missing one, and the
  // icon is checked only for being there.
  struct Case {
    std::string file;
    JarWriter jar;
    ModKind loader;
    std::string names;
    std::string version;
    std::vector<std::string> authors;
    std::optional<json> minecraft;
    bool icon;
    bool disabled;
  };
  // The version is a placeholder that is filled from Implementation-Version in the manifest, hence
  // 21.0.1 in the table. The embedded jar is found through the jarjar list, and it may be of
  // another kind than its parent: here a Fabric mod inside a NeoForge one.
  JarWriter neo = jar_with(
      "META-INF/neoforge.mods.toml",
      "[[mods]]\nmodId=\"neo\"\nversion=\"${file.jarVersion}\"\nauthors=\"N\"\n"
      "logoFile=\"i.png\"\n[[dependencies.neo]]\nmodId=\"minecraft\"\nversionRange=\"[1.21,)\"\n");
  neo.manifest({{"Implementation-Version", "21.0.1"}}).add("i.png", "PNG");
  neo.add("META-INF/jarjar/metadata.json", R"({"jars":[{"path":"META-INF/jarjar/lib.jar"}]})");
  neo.add("META-INF/jarjar/lib.jar", fabric_jar("lib").bytes());
  // Both metadata files are valid, and the expected name "q" shows that Quilt is probed before
  // Fabric.
  JarWriter both =
      jar_with("quilt.mod.json",
               R"({"schema_version":1,"quilt_loader":{"group":"g","id":"q","version":"3"}})");
  both.add("fabric.mod.json", fabric_json("f"));
  JarWriter fabric = jar_with(
      "fabric.mod.json",
      fabric_json("fab", R"(,"authors":["Ann"],"icon":"a.png","depends":{"minecraft":"~1.20"})"));
  fabric.add("a.png", "A");
  JarWriter lite = jar_with("litemod.json", R"({"name":"lite","version":"9","author":"L"})");
  // This file is a bare object, while the icon test below uses a list of mods; both forms are
  // read. Without a version member the mod has none, and mcversion becomes the Minecraft
  // requirement.
  JarWriter info = jar_with("mcmod.info", R"({"modid":"old","mcversion":"1.7.10"})");
  // clang-format off
  Case cases[] = {
      // file                 jar     loader              names       version   authors  minecraft            icon   disabled
      {"neo.jar",             neo,    ModKind::NeoForge,  "neo,lib*", "21.0.1", {"N"},   json("[1.21,)"),     true,  false},
      {"both.jar.disabled",   both,   ModKind::Quilt,     "q",        "3",      {},      std::nullopt,        false, true},
      {"fab.jar.disable",     fabric, ModKind::Fabric,    "fab",      "1.0",    {"Ann"}, json("~1.20"),       true,  true},
      {"fab.JAR.DISABLED",    fabric, ModKind::Fabric,    "fab",      "1.0",    {"Ann"}, json("~1.20"),       true,  false},
      {"lite.jar",            lite,   ModKind::LiteLoader, "lite",    "9",      {"L"},   std::nullopt,        false, false},
      {"info.jar",            info,   ModKind::Forge,     "old",      "",       {},      json("1.7.10"),      false, false},
  };
  // clang-format on
  for (auto& c : cases) {
    const fs::path path = dir / c.file;
    c.jar.write(path);
    auto mods = inspect_mod_file(path);
    ASSERT_TRUE(mods.has_value()) << c.file << ": " << mods.error().message();
    EXPECT_EQ(names_of(*mods), c.names) << c.file;
    // The file's own mod comes first, with the embedded ones after it. The table describes only
    // this one beyond its name.
    const ResolvedMod& own = mods->front();
    EXPECT_EQ(own.loader, c.loader) << c.file;
    EXPECT_EQ(own.version.value_or(""), c.version) << c.file;
    std::vector<std::string> authors;
    for (const auto& a : own.authors) authors.push_back(a.name);
    EXPECT_EQ(authors, c.authors) << c.file;
    EXPECT_EQ(own.depends.minecraft, c.minecraft) << c.file;
    EXPECT_EQ(own.icon.has_value(), c.icon) << c.file;
    // An embedded mod has no file of its own, so it takes over path and state from the jar around
    // it. Both ".disabled" and ".disable" count as disabled, but the match is case-sensitive:
    // "fab.JAR.DISABLED" is still inspected and listed as enabled.
    for (const auto& mod : *mods) {
      EXPECT_EQ(mod.disabled, c.disabled) << c.file;
      EXPECT_EQ(mod.path, path) << c.file;
    }
  }
}

// Text that is no archive and an archive without known metadata give the same kind of error. A
// file that cannot be opened is told apart as Io and carries the system's message.
TEST(InspectModFile, FilesThatAreNoModsOrCannotBeOpened) {
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.root() / "notes.jar", "just some text");
  EXPECT_EQ(inspect_mod_file(home.root() / "notes.jar").error().kind(), Error::Kind::NotAModFile);
  JarWriter plain;
  plain.add("readme.txt", "hi").write(home.root() / "plain.jar");
  EXPECT_EQ(inspect_mod_file(home.root() / "plain.jar").error().kind(), Error::Kind::NotAModFile);
  auto missing = inspect_mod_file(home.root() / "missing.jar");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().kind(), Error::Kind::Io);
  EXPECT_EQ(missing.error().message(), "No such file or directory");
}

// A failure in the Quilt file ends the probing; it does not fall through to the Fabric file. The
// text is 20 characters long, so column 20 is the closing brace, where the missing field is
// noticed.
TEST(InspectArchive, BrokenQuiltMetadataIsReportedEvenWithValidFabricMetadata) {
  JarWriter jar = jar_with("quilt.mod.json", R"({"schema_version":1})");
  jar.add("fabric.mod.json", fabric_json("f"));
  auto result = inspect(jar);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message(),
            "Failed to parse mod metadata: quilt.mod.json: missing field `quilt_loader` at line 1 "
            "column 20");
}

// The expected order is depth first: a, then b and c below it, and only then d. The broken jar
// between b and d is dropped without failing its parent or the jars after it.
TEST(InspectArchive, ThreeLevelsOfEmbeddedJarsInListOrder) {
  JarWriter level3 = fabric_jar("c");
  JarWriter level2 = fabric_jar("b", {{"META-INF/jars/c.jar", level3}});
  JarWriter broken = jar_with("fabric.mod.json", "{");
  JarWriter level1 = fabric_jar("a", {{"META-INF/jars/b.jar", level2},
                                      {"META-INF/jars/broken.jar", broken},
                                      {"META-INF/jars/d.jar", fabric_jar("d")}});
  pelmo_testing::TempHome home;
  // Of the three listed paths one has no entry in the archive and one is not a zip file. Both are
  // passed over, and the outer mod stays valid.
  JarWriter outer = jar_with("quilt.mod.json", R"({"schema_version":1,"quilt_loader":{"group":"g",
      "id":"top","version":"1","jars":["nested/a.jar","nested/missing.jar","nested/text.jar"]}})");
  outer.add("nested/a.jar", level1.bytes()).add("nested/text.jar", "not a zip");
  outer.write(home.root() / "top.jar");
  auto mods = inspect_mod_file(home.root() / "top.jar");
  ASSERT_TRUE(mods.has_value()) << mods.error().message();
  EXPECT_EQ(names_of(*mods), "top,a*,b*,c*,d*");
  for (const auto& mod : *mods) EXPECT_EQ(mod.path, home.root() / "top.jar");
}

TEST(InspectArchive, IconsAreDataUrlsWithoutPadding) {
  JarWriter jar = jar_with(
      "mcmod.info", R"([{"modid":"a","logoFile":"logo.png"},{"modid":"b","logoFile":"none.png"}])");
  // The literal is split before "ab" because those letters are hex digits and would be taken into
  // the \x01 escape. Eleven bytes leave two over after three groups of three, so padded base64
  // would end in one "="; the expected text has 15 characters and no padding.
  jar.add("logo.png", std::string("\x89PNG\r\n\x1a\n\x01", 9) + "ab");  // 11 bytes
  auto mods = inspect(jar);
  ASSERT_TRUE(mods.has_value());
  EXPECT_EQ(mods->at(0).icon, "data:image/png;base64,iVBORw0KGgoBYWI");
  // A logo that is not in the archive gives no icon at all, whereas an empty picture still encodes
  // to the bare prefix.
  EXPECT_FALSE(mods->at(1).icon.has_value());
  EXPECT_EQ(shared::base64::png_data_url(""), "data:image/png;base64,");
}

// Hostile archives finish quickly and in bounded memory.
TEST(InspectLimits, NestingStopsAtAFixedDepth) {
  // Built from the inside out: level12 is wrapped again and again until level0 is the outermost,
  // which makes a chain of 13 jars.
  JarWriter jar = fabric_jar("level12");
  for (int level = 11; level >= 0; --level)
    jar = fabric_jar("level" + std::to_string(level), {{"in.jar", jar}});
  auto mods = inspect(jar);
  ASSERT_TRUE(mods.has_value());
  // The outermost jar is depth 0 and does not count as nested, so one more mod than the limit is
  // listed, and the last one bears the limit as its number. The chain has to stay longer than the
  // limit for the test to show a stop.
  ASSERT_EQ(mods->size(), 1u + content::mods::kMaxNestingDepth);
  EXPECT_EQ(mods->back().name, "level" + std::to_string(content::mods::kMaxNestingDepth));
}

TEST(InspectLimits, FanOutOfNestedJarsIsBounded) {
  // Forty references per level, five levels deep: 10^8 jars if followed blindly.
  JarWriter jar = fabric_jar("leaf");
  for (int level = 0; level < 5; ++level) {
    std::string refs;
    // All forty references name the same entry, so the archive holds one inner jar per level and
    // stays small while the tree it describes grows forty times with each level.
    for (int i = 0; i < 40; ++i) refs += std::string(i ? "," : "") + R"({"file":"in.jar"})";
    JarWriter next = jar_with("fabric.mod.json", fabric_json("fan", R"(,"jars":[)" + refs + "]"));
    next.add("in.jar", jar.bytes());
    jar = next;
  }
  auto mods = inspect(jar);
  ASSERT_TRUE(mods.has_value());
  // This bound counts the archives opened in the whole tree, not those of one level. The added one
  // is the outer jar.
  EXPECT_LE(mods->size(), 1u + content::mods::kMaxNestedArchives);
}

// Unpacking self.jar yields the same archive again, so there is no innermost jar to end the
// descent, and twenty references at each level multiply it. Only the limits of the inspection
// bring this to an end.
TEST(InspectLimits, AnArchiveThatContainsItself) {
  std::string refs;
  for (int i = 0; i < 20; ++i) refs += std::string(i ? "," : "") + R"({"file":"self.jar"})";
  const std::string quine = pelmo_testing::zip_quine(
      "self.jar", "fabric.mod.json", fabric_json("quine", R"(,"jars":[)" + refs + "]"));
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.root() / "quine.jar", quine);
  auto mods = inspect_mod_file(home.root() / "quine.jar");
  ASSERT_TRUE(mods.has_value()) << mods.error().message();
  EXPECT_GT(mods->size(), 1u);  // it really does nest
  EXPECT_LE(mods->size(), 1u + content::mods::kMaxNestedArchives);
}

TEST(InspectLimits, HugeCompressibleEntriesAreNotRead) {
  pelmo_testing::TempHome home;
  const std::uint64_t kHuge = std::uint64_t{256} << 20;  // four times the entry limit
  JarWriter jar;
  // The small second file shows what happens after the oversized one is passed over: the later
  // LiteLoader probe still finds a mod.
  jar.add_repeated("fabric.mod.json", ' ', kHuge).add("litemod.json", R"({"name":"small"})");
  jar.write(home.root() / "bomb.jar");
  JarWriter nested =
      jar_with("fabric.mod.json", fabric_json("outer", R"(,"jars":[{"file":"in.jar"}])"));
  // Here the oversized entry is an embedded jar. It is left out, and the outer mod is listed
  // alone.
  nested.add_repeated("in.jar", 'x', kHuge);
  nested.write(home.root() / "nested-bomb.jar");

  // Taken after both archives are written, so the memory used to build them is already part of the
  // peak and is not charged to the inspection.
  const long before = max_rss_kib();
  auto mods = inspect_mod_file(home.root() / "bomb.jar");
  ASSERT_TRUE(mods.has_value());
  EXPECT_EQ(names_of(*mods), "small");  // the oversized Fabric metadata counts as unreadable
  auto outer = inspect_mod_file(home.root() / "nested-bomb.jar");
  ASSERT_TRUE(outer.has_value());
  EXPECT_EQ(names_of(*outer), "outer");
  // 128 * 1024 KiB are 128 MiB, half the unpacked size of one of the two entries.
  EXPECT_LT(max_rss_kib() - before, 128 * 1024);
}
