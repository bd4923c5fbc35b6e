/*
 * Pins down how the launch command is put together, from filling in variables and splitting words
 * up to the complete argument list. The command tests share a fixture that describes a small
 * version under a temporary home; each changes a few fields, builds, and compares elements or
 * files. Building also touches the disk, as it writes the logging configuration into the version's
 * folder, so some tests look there too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "launch/arguments.hpp"
#include "testing/fixtures.hpp"
#include "version/arguments.hpp"

namespace fs = std::filesystem;
using launch::arguments::ArgumentVariables;
using launch::arguments::substitute_variables;

namespace {

// An unknown variable becomes its bare name, while an unclosed one, or one with a line break in
// its name, stays as written. An empty name is looked up like any other.
TEST(Substitution, Table) {
  const ArgumentVariables vars{{"natives_directory", "/n a/x"},
                               {"user_properties", "{}"},
                               {"a", "A"},
                               {"b", "B"},
                               {"", "empty"},
                               {"nested", "${a}"}};
  // In the last case the name read is "${a", which is unknown, so it's written out bare and the
  // leftover "}" follows: "${a}".
  const std::pair<std::string, std::string> cases[] = {
      {"-Djava.library.path=${natives_directory}", "-Djava.library.path=/n a/x"},
      {"${auth_xuid}", "auth_xuid"},
      {"${clientid}", "clientid"},
      {"${}", "empty"},
      {"${a}${b}", "AB"},
      {"$${a}}", "$A}"},
      {"${a", "${a"},
      {"${a\n}${b}", "${a\n}B"},
      {"${user_properties}", "{}"},
      {"${nested}", "${a}"},  // a value is never filled in again
      {"plain", "plain"},
      {"${${a}}", "${a}"},  // the first "}" ends the name "${a"
  };
  for (const auto& [text, expected] : cases) {
    // Streams the input so that a failure tells which row broke.
    EXPECT_EQ(substitute_variables(text, vars), expected) << text;
  }
}

// Quotes may open in the middle of a word and join what they hold to it, and `$(x)` passes through
// as plain text.
TEST(SplitWords, LikeTheShellWithoutExpansion) {
  using launch::arguments::split_words;
  EXPECT_EQ(split_words(""), std::vector<std::string>{});
  EXPECT_EQ(split_words("  -Xss2M \t -Dx=y "), (std::vector<std::string>{"-Xss2M", "-Dx=y"}));
  EXPECT_EQ(split_words(R"(-Dname="a b" 'c d' e\ f $(x) "q\"")"),
            (std::vector<std::string>{"-Dname=a b", "c d", "e f", "$(x)", "q\""}));
  // Quotes around nothing still make a word, unlike the empty input above, which makes none.
  EXPECT_EQ(split_words("''"), std::vector<std::string>{""});
}

// A small installed version in a fresh game directory.
struct Fixture {
  // Has to stay the first member: `dirs` is initialised from it, and members are initialised in
  // order of declaration.
  pelmo_testing::TempHome home;
  storage::GameDirs dirs{home.root() / "mc", home.root() / "mc/libraries",
                         home.root() / "mc/assets", home.root() / "mc/versions",
                         home.root() / "mc/runtime"};
  launch::arguments::CommandInputs inputs;
  launch::LaunchOptions options;
  version::ResolvedVersion version;

  Fixture() {
    inputs.dirs = dirs;
    // The space here, and the quote and dollar sign in the token below, would show any shell-style
    // treatment of values that belong in one element.
    inputs.instance_dir = home.root() / "instances" / "My Pack";
    inputs.minecraft = "1.20.1";
    inputs.identity = {"Steve", "8667ba71-b85a-4004-af54-457a9734eed7", "token'$x", "mojang"};
    inputs.launcher_version = "1.2.3";
    inputs.cores = 4;
    options.launch.width = 854;
    options.launch.height = 480;
    options.launch.launcher_name = "Pelmo_Launcher";
    options.launch.gc = config::GcType::Z;
    version.id = "1.20.1";
    version.main_class = "net.minecraft.client.main.Main";
    version.assets = "5";
    version.asset_index = version::AssetIndex{1, "http://x/5.json", "5", 2, std::nullopt};
    version.version_type = "release";
    version.jvm_arguments = {"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"};
    version.game_arguments = {"--username", "${auth_player_name}", "--gameDir", "${game_directory}",
                              "--xuid",     "${auth_xuid}"};
    // Their order is the order expected on the class path.
    version.libraries = {
        {version::LibraryKind::Artifact, {std::nullopt, std::nullopt, "u", "a/a.jar"}},
        {version::LibraryKind::Artifact, {std::nullopt, std::nullopt, "u", "b/b.jar"}},
    };
  }

  // Uses EXPECT because ASSERT can't be used in a function that returns a value. The message reads
  // the error only on failure, and the empty list then lets the calling test go on.
  std::vector<std::string> build() {
    auto built = launch::arguments::build_command_arguments(inputs, options, version);
    EXPECT_TRUE(built) << built.error().message();
    return built.value_or(std::vector<std::string>{});
  }
  std::string lib(const char* path) const { return (dirs.libraries_dir / path).string(); }
  std::string versions(const std::string& rest) const {
    return (dirs.versions_dir / rest).string();
  }
};

// Compares the whole list, so it fixes the position of each group: memory, loader flags,
// collector, agent, extra JVM arguments, logging, the version's own lists, then the game extras
// and window options.
TEST(CommandArguments, FullOrder) {
  Fixture f;
  // These match what automatic allocation gives for 5.4 GiB: 5.4 * 1024 cut to 5529, and 15
  // percent of it cut to 829.
  f.options.min_memory = 829;
  f.options.max_memory = 5529;
  f.options.launch.ignore_invalid_minecraft_certificates = true;
  f.options.launch.ignore_patch_discrepancies = true;
  f.options.launch.extra_class_paths = "/extra/x.jar";
  f.options.launch.extra_jvm_args = "-Dfoo=1 -Dbar=2";
  // The quoted part has to arrive as one element, "a b", without its quotes.
  f.options.launch.extra_mc_args = "--quickPlay 'a b'";
  f.options.launch.server = config::Server{"mc.example", 25566};
  f.options.launch.is_demo = true;
  f.inputs.agent_options = {"-javaagent:/a.jar=http://y/", "-Dauthlibinjector.side=client"};
  const std::string log4j2 = f.versions("1.20.1/log4j2.xml");
  // Libraries come first, then the extra paths, and the version's own jar last.
  const std::string classpath = f.lib("a/a.jar") + ":" + f.lib("b/b.jar") +
                                ":/extra/x.jar:" + f.versions("1.20.1/1.20.1.jar");
  const std::vector<std::string> expected = {
      "-Dminecraft.client.jar=" + f.versions("1.20.1/1.20.1.jar"),
      "-Xmn829M",
      "-Xmx5529M",
      "-Dfml.ignoreInvalidMinecraftCertificates=true",
      "-Dfml.ignorePatchDiscrepancies=true",
      "-XX:+UseZGC",
      "-javaagent:/a.jar=http://y/",
      "-Dauthlibinjector.side=client",
      "-Dfoo=1",
      "-Dbar=2",
      "-Dlog4j.configurationFile=" + log4j2,
      "-Djava.library.path=" + f.versions("1.20.1/pelmo-natives"),
      "-cp",
      classpath,
      "net.minecraft.client.main.Main",
      "--username",
      "Steve",
      "--gameDir",
      (f.home.root() / "instances" / "My Pack").string(),
      "--xuid",
      "auth_xuid",
      "--quickPlay",
      "a b",
      "--server",
      "mc.example",
      "--port",
      "25566",
      "--width",
      "854",
      "--height",
      "480",
      "--demo",
  };
  EXPECT_EQ(f.build(), expected);
  // The home was fresh, so the file can only come from the build.
  EXPECT_EQ(pelmo_testing::read_file(log4j2), launch::arguments::log4j2_xml());
}

// With no extra arguments set, each extra slot still yields one empty string. Anything that drops
// empty elements would shift the list and fail here.
TEST(CommandArguments, EmptyExtrasKeepTheirPlaceAndNoSecondWidth) {
  Fixture f;
  f.options.launch.gc = config::GcType::Serial;
  f.version.jvm_arguments = version::default_jvm_arguments();
  f.version.game_arguments = version::default_game_arguments();
  auto args = f.build();
  // The empty extra JVM element sits right before the logging argument.
  auto logging = std::ranges::find_if(
      args, [](const std::string& a) { return a.starts_with("-Dlog4j.configurationFile="); });
  // Stops the test here, since stepping back from the end would inspect an unrelated element.
  ASSERT_NE(logging, args.end());
  EXPECT_EQ(*std::prev(logging), "");
  // The default game arguments and the window options could both bring the size; exactly one pair
  // may remain.
  EXPECT_EQ(std::ranges::count(args, "--width"), 1);
  EXPECT_EQ(std::ranges::count(args, "--height"), 1);
  // Every option of the default lists appears once.
  std::set<std::string> seen;
  for (const auto& a : args) {
    if (a.starts_with("--") || a.starts_with("\"-D") || a.starts_with("-D")) {
      // The key is cut at "=", so the same property with two different values is still caught as a
      // repeat. An option without "=" is compared whole.
      EXPECT_TRUE(seen.insert(a.substr(0, a.find('='))).second) << "twice: " << a;
    }
  }
  EXPECT_EQ(args.back(), "");  // the empty extra game element ends the list
}

// Covers a version that builds on another: the jar comes from the ancestor, while the logging file
// stays in the folder of the version itself.
TEST(CommandArguments, FullscreenLoggingEntryAndAncestorJar) {
  Fixture f;
  f.options.launch.fullscreen = true;
  f.version.id = "fabric-loader-0.15-1.20.1";
  f.version.ancestors = {"1.20.1"};
  // Without a main class of its own, the version is expected to get the standard client class.
  f.version.main_class.reset();
  // Both places are filled in, and the text stays a single element despite its spaces.
  f.version.logging["client"] = {{}, "-Dlog4j.configurationFile=${path} -x ${path}", "log4j2-xml"};
  auto args = f.build();
  const std::string log4j2 = f.versions("fabric-loader-0.15-1.20.1/log4j2.xml");
  EXPECT_NE(std::ranges::find(args, "-Dlog4j.configurationFile=" + log4j2 + " -x " + log4j2),
            args.end());
  EXPECT_NE(std::ranges::find(args, "net.minecraft.client.main.Main"), args.end());
  EXPECT_EQ(std::ranges::count(args, "--fullscreen"), 1);
  // Fullscreen takes the place of the window size, although the fixture sets a width and a height.
  EXPECT_EQ(std::ranges::count(args, "--width"), 0);
  auto cp = std::ranges::find(args, "-cp");
  // The class path is the element after "-cp", so the iterator has to be valid before it's
  // advanced.
  ASSERT_NE(cp, args.end());
  EXPECT_TRUE(std::next(cp)->ends_with(":" + f.versions("1.20.1/1.20.1.jar")));
  EXPECT_EQ(args.front(), "-Dminecraft.client.jar=" + f.versions("1.20.1/1.20.1.jar"));
}

// The default configuration is written only where none exists, so a user's own edits survive a
// launch.
TEST(CommandArguments, ExistingLoggingConfigurationIsKept) {
  Fixture f;
  const fs::path log4j2 = f.dirs.versions_dir / "1.20.1" / "log4j2.xml";
  pelmo_testing::write_file(log4j2, "<mine/>");
  // Called for its effect on disk; the list it returns is not needed.
  f.build();
  EXPECT_EQ(pelmo_testing::read_file(log4j2), "<mine/>");
}

TEST(CommandArguments, FailuresOfTheVersionAndTheFiles) {
  Fixture f;
  // The asset index is still set, so the error shows that `assets` is required in its own right.
  f.version.assets.reset();
  auto built = launch::arguments::build_command_arguments(f.inputs, f.options, f.version);
  // Reading `error()` of a result that holds a value is undefined, so the test must stop here if
  // the build succeeded.
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().message(), "Bad Version JSON, missing: assets");

  Fixture g;
  // A regular file in place of the folder makes creating anything below it fail, even for a user
  // whom permissions would not stop.
  pelmo_testing::write_file(g.dirs.versions_dir, "a file where the versions folder should be");
  built = launch::arguments::build_command_arguments(g.inputs, g.options, g.version);
  ASSERT_FALSE(built);
  EXPECT_EQ(built.error().kind(), launch::Error::Kind::Io);
}

TEST(GameVariables, AccountAndVersionValues) {
  Fixture f;
  f.version.version_type.reset();
  f.version.asset_index.reset();
  f.version.assets = "legacy";
  f.inputs.identity.user_type = "msa";
  auto vars = launch::arguments::game_variables(f.inputs, f.options, f.version);
  ASSERT_TRUE(vars);
  EXPECT_EQ(vars->at("version_type"), "unknown");
  EXPECT_EQ(vars->at("asset_index"), "legacy");
  // Legacy assets are expected in a folder under "virtual", not in the assets root.
  EXPECT_EQ(vars->at("game_assets"), (f.dirs.assets_dir / "virtual" / "legacy").string());
  EXPECT_EQ(vars->at("auth_session"), "token'$x");
  EXPECT_EQ(vars->at("user_type"), "msa");
  // The counts catch a variable added or lost without a check of its own; a deliberate change has
  // to update them.
  EXPECT_EQ(vars->size(), 15u);
  auto jvm = launch::arguments::jvm_variables(f.inputs, f.options, f.version, "cp");
  EXPECT_EQ(jvm.size(), 6u);
  // Both tables have to agree on the shared name, whichever one fills a given argument.
  EXPECT_EQ(jvm.at("version_name"), vars->at("version_name"));
  EXPECT_EQ(jvm.at("launcher_version"), "1.2.3");
}

// The byte 0xFF can't occur in UTF-8, so it turns into U+FFFD, the three bytes EF BF BD. The rest
// of the path is unchanged.
TEST(PathText, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(launch::arguments::path_text(fs::path("/a/\xff.jar")), "/a/\xEF\xBF\xBD.jar");
}

TEST(LoggingConfiguration, IsTheFixedDocument) {
  auto xml = launch::arguments::log4j2_xml();
  // The exact length catches an edit that the checks of the start, the end and the appender would
  // miss, so changing the document means changing this number.
  EXPECT_EQ(xml.size(), 1081u);
  EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
  EXPECT_TRUE(xml.ends_with("</Configuration>\n"));
  EXPECT_NE(xml.find("<AppenderRef ref=\"SysOut\"/>"), std::string_view::npos);
  EXPECT_EQ(xml.find("%msg%n"), std::string_view::npos);
}

}  // namespace
