/*
 * Checks how launch arguments are built: conditional entries filtered by rules, the built-in
 * default lists, the merge of an old single-line argument string, and the choice between defaults
 * and a document's own lists. Two helpers, convert and legacy, reduce a case to plain string
 * lists. The last test instead feeds whole documents through merge_document, where repeated calls
 * on one ResolvedVersion build up a parent and child chain.
 */
#include <gtest/gtest.h>

#include "shared/utf8.hpp"
#include "version/arguments.hpp"
#include "version/resolved.hpp"

using version::Value;
using Strings = std::vector<std::string>;

namespace {

const version::Platform kLinux{"linux", "x64", "12.0.0"};

// The feature list is empty and the platform is kLinux, so an entry that asks for a feature is
// dropped and one that asks for another system is too.
Strings convert(const char* entries) {
  return version::conditional_arguments(Value::parse(entries).get<std::vector<Value>>(), {},
                                        kLinux);
}

// Merges the line into a ResolvedVersion that holds nothing but the given game arguments, so the
// result depends on these two inputs alone.
Strings legacy(Strings game, const char* line) {
  version::ResolvedVersion r;
  r.game_arguments = std::move(game);
  version::merge_legacy_arguments(r, std::string(line));
  return r.game_arguments;
}

}  // namespace

TEST(Arguments, ConditionalEntries) {
  EXPECT_EQ(convert(R"(["-a", {"rules":[{"action":"allow","os":{"name":"linux"}}],
                               "value":["-b","-c"]}])"),
            (Strings{"-a", "-b", "-c"}));
  EXPECT_EQ(convert(R"([{"value":"-x"}])"), Strings{}) << "no rules: nothing";
  EXPECT_EQ(convert(R"([{"rules":[],"value":["-x",1]}])"), Strings{}) << "a non-string spoils all";
  EXPECT_EQ(convert(R"([{"rules":[{"action":"allow","features":{"is_demo_user":true}}],
                         "value":"--demo"}])"),
            Strings{});
  // Bare numbers, null, booleans and nested arrays are skipped one by one; they don't spoil the
  // entries around them.
  EXPECT_EQ(convert(R"([{"rules":[],"value":"-y"}, 3, null, true, ["-z"]])"), Strings{"-y"});
  EXPECT_EQ(convert(R"([{"rules":[{"action":"allow","os":{"name":"osx"}}],"value":"-m"}])"),
            Strings{});
}

TEST(Arguments, DefaultLists) {
  auto jvm = version::default_jvm_arguments();
  ASSERT_EQ(jvm.size(), 19u);
  EXPECT_EQ(jvm[0], "\"-Djava.library.path=${natives_directory}\"");
  // The quotes are part of the argument: 40 characters of text plus 2 quotes make 42.
  EXPECT_EQ(jvm[0].size(), 42u);
  for (int i = 0; i < 17; ++i) EXPECT_TRUE(jvm[i].starts_with('"') && jvm[i].ends_with('"'));
  EXPECT_EQ(jvm[17], "-cp");
  EXPECT_EQ(jvm[18], "${classpath}");
  auto game = version::default_game_arguments();
  ASSERT_EQ(game.size(), 26u);
  EXPECT_EQ(game[8], "--assetIndex");
  EXPECT_EQ(game[25], "${resolution_height}");
}

TEST(Arguments, LegacyMergeRegroupsOptions) {
  auto defaults = version::default_game_arguments();

  auto replaced = legacy(defaults, "--assetIndex legacy");
  ASSERT_EQ(replaced.size(), 26u);
  EXPECT_EQ(replaced[8], "--assetIndex");
  EXPECT_EQ(replaced[9], "legacy");

  // --tweakClass collects its values under a single option, while a second --username replaces the
  // default value in its old place at index 1.
  auto tweaks = legacy(defaults, "--tweakClass A --username x --tweakClass B");
  EXPECT_EQ(Strings(tweaks.end() - 3, tweaks.end()), (Strings{"--tweakClass", "A", "B"}));
  EXPECT_EQ(tweaks[1], "x");

  // The ideographic space U+3000 separates words like an ordinary one. Options unknown to the
  // defaults go after the 26 existing items, in the order of the line.
  auto extra = legacy(defaults, "--fullscreen --server example.org\u3000--port 25565");
  EXPECT_EQ(Strings(extra.begin() + 26, extra.end()),
            (Strings{"--fullscreen", "--server", "example.org", "--port", "25565"}));

  EXPECT_EQ(legacy({"--a", "1"}, " \t\n "), (Strings{"--a", "1"}));
  // Even with an empty line the list is regrouped: the later value 2 wins, but --a keeps its first
  // position.
  EXPECT_EQ(legacy({"--a", "1", "--b", "--a", "2"}, ""), (Strings{"--a", "2", "--b"}));
  // Words ahead of the first option stay at the front.
  EXPECT_EQ(legacy({}, "lead1 lead2 --x v --username a --username b"),
            (Strings{"lead1", "lead2", "--x", "v", "--username", "b"}));
  EXPECT_EQ(shared::utf8::split_words("a\u00a0b\u2003 c"), (Strings{"a", "b", "c"}));
}

TEST(Arguments, ThresholdChoosesListsPerDocument) {
  version::Context context;
  context.platform = kLinux;
  // The text must be a readable document, because the result is dereferenced directly.
  auto doc = [](const char* text) { return *version::Version::deserialize(text); };

  version::ResolvedVersion modern;
  ASSERT_TRUE(version::merge_document(modern, doc(R"({"id":"a","minimumLauncherVersion":21})"), {},
                                      context));
  EXPECT_TRUE(modern.jvm_arguments.empty());
  EXPECT_TRUE(modern.game_arguments.empty());

  version::ResolvedVersion old;
  // At 20, one below the threshold, the document's own "--x" is ignored in favour of the defaults.
  ASSERT_TRUE(version::merge_document(
      old, doc(R"({"id":"a","minimumLauncherVersion":20,"arguments":{"game":["--x"]}})"), {},
      context));
  EXPECT_EQ(old.jvm_arguments, version::default_jvm_arguments());
  EXPECT_EQ(old.game_arguments, version::default_game_arguments());

  // A root at 21 makes a child without its own minimum use the documents' lists.
  version::ResolvedVersion chain;
  ASSERT_TRUE(version::merge_document(
      chain,
      doc(R"({"id":"p","minimumLauncherVersion":21,"arguments":{"jvm":["-p"],"game":["--p"]}})"),
      {}, context));
  ASSERT_TRUE(version::merge_document(
      chain, doc(R"({"id":"c","arguments":{"jvm":["-c"],"game":["--c"]}})"), {}, context));
  EXPECT_EQ(chain.jvm_arguments, (Strings{"-p", "-c"}));
  EXPECT_EQ(chain.game_arguments, (Strings{"--p", "--c"}));
}
