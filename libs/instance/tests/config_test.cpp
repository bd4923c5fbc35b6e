/*
 * Checks the reading and writing of the instance config as TOML text, without touching the disk.
 * Texts go through `parse_config` and records through `format_config`, and several tests send the
 * written text back through the parser and compare whole records, so a member lost on either side
 * shows up. Refusals are checked by a part of their message, which has to lead the user to the
 * faulty key.
 */
#include <gtest/gtest.h>

#include "every_member.hpp"
#include "instance/config.hpp"
#include "instance/error.hpp"

using namespace instance;
using config::GcType;
using config::Server;

namespace {

// It ends inside `[runtime]`, so tests that need another top-level key put it in front; appended,
// the key would belong to that table.
constexpr std::string_view kMinimal = R"(
name = "Survival"
[runtime]
minecraft = "1.21.1"
)";

}  // namespace

// The optional members stay unset while the plain ones take their defaults, and an absent
// `[launch_config]` equals a default-constructed one.
TEST(InstanceConfig, MinimalFileReadsAsVanillaWithDefaults) {
  auto config = parse_config(kMinimal);
  ASSERT_TRUE(config) << config.error();
  EXPECT_EQ(config->name, "Survival");
  EXPECT_EQ(config->runtime, (InstanceRuntime{"1.21.1", std::nullopt, std::nullopt}));
  EXPECT_FALSE(config->icon);
  EXPECT_FALSE(config->group);
  EXPECT_FALSE(config->use_as_launcher_background);
  EXPECT_EQ(config->background_darkness, 0);
  EXPECT_EQ(config->launch_config, InstanceLaunchConfig{});
  EXPECT_FALSE(config->is_starred());
}

// The round trip proves that no value is lost but would pass with any layout, so the order of the
// keys is checked apart from it. `server` comes last because it is a table: plain keys written
// after its header would become part of it.
TEST(InstanceConfig, FullRecordRoundTripsInDeclarationOrder) {
  const InstanceConfig config = test::every_member();
  auto text = format_config(config);
  ASSERT_TRUE(text) << text.error();
  auto back = parse_config(*text);
  ASSERT_TRUE(back) << back.error() << "\n" << *text;
  EXPECT_EQ(*back, config);

  // Plain keys before tables, each table in declaration order, `server` last.
  const std::vector<std::string_view> order = {"name =",
                                               "icon =",
                                               "group =",
                                               "use_as_launcher_background =",
                                               "background_darkness =",
                                               "[runtime]",
                                               "minecraft =",
                                               "mod_loader_type = \"Neoforge\"",
                                               "mod_loader_version =",
                                               "[launch_config]",
                                               "enable_instance_specific_settings =",
                                               "java_path =",
                                               "max_memory = 4096",
                                               "fullscreen = false",
                                               "gc = \"Z\"",
                                               "quit_app_after_launch = true",
                                               "[launch_config.server]",
                                               "ip =",
                                               "port = 25565"};
  // Each search starts where the previous needle was found, so a key that stands too early is not
  // seen again and the assertion names it.
  std::size_t at = 0;
  for (auto needle : order) {
    const std::size_t found = text->find(needle, at);
    ASSERT_NE(found, std::string::npos) << needle << " out of order in\n" << *text;
    at = found;
  }
}

TEST(InstanceConfig, GivenAbsentAndEmptyValuesAreWrittenAsTheyAre) {
  // An empty list is a value that was given and differs from no list at all; both states have to
  // survive a round trip.
  auto config = parse_config("group = []\n" + std::string(kMinimal));
  ASSERT_TRUE(config) << config.error();
  ASSERT_TRUE(config->group);
  EXPECT_TRUE(config->group->empty());
  // Unset and false are different for this member: a false that was set is written, while the
  // unset `width` leaves no trace in the text.
  config->launch_config.fullscreen = false;

  auto text = format_config(*config);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("group = []"), std::string::npos) << *text;
  EXPECT_NE(text->find("fullscreen = false"), std::string::npos);
  EXPECT_NE(text->find("enable_instance_specific_settings = false"), std::string::npos);
  EXPECT_EQ(text->find("icon"), std::string::npos);
  EXPECT_EQ(text->find("width"), std::string::npos);
  EXPECT_EQ(*parse_config(*text), *config);

  // Without a value the key disappears from the text altogether, rather than being written as an
  // empty list.
  config->group.reset();
  EXPECT_EQ(format_config(*config)->find("group"), std::string::npos);
}

// Covers inline tables, dotted keys, a runtime given by position, and a loader given as a table
// with one key holding an empty table or list. The last case has unknown keys at each level; they
// are dropped, so reading and saving a file loses them.
TEST(InstanceConfig, AcceptsEveryTomlFormAndSkipsUnknownKeys) {
  struct Case {
    const char* text;
    InstanceRuntime runtime;
  };
  const Case cases[] = {
      {"name = 'a'\nruntime = { minecraft = '1.21', mod_loader_type = 'Neoforge', "
       "mod_loader_version = '21.0.1' }",
       {"1.21", ModLoaderType::Neoforge, "21.0.1"}},
      {"name = 'a'\nruntime.minecraft = '1.21'\nruntime.mod_loader_type = 'Quilt'",
       {"1.21", ModLoaderType::Quilt, std::nullopt}},
      {"name = 'a'\n[runtime]\nminecraft = '1.20.1'\nmod_loader_type = { Forge = {} }",
       {"1.20.1", ModLoaderType::Forge, std::nullopt}},
      {"name = 'a'\n[runtime]\nminecraft = '1.20.1'\nmod_loader_type = { Fabric = [] }",
       {"1.20.1", ModLoaderType::Fabric, std::nullopt}},
      {"name = 'a'\nruntime = ['1.20.1', 'Fabric', '0.15.0']",
       {"1.20.1", ModLoaderType::Fabric, "0.15.0"}},
      {"name = 'a'\nfuture_key = { x = 1 }\n[runtime]\nminecraft = '1.8.9'\nextra = 2\n"
       "[launch_config]\nenable_instance_specific_settings = true\nskip_refresh_account = true",
       {"1.8.9", std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    auto config = parse_config(c.text);
    ASSERT_TRUE(config) << c.text << ": " << config.error();
    EXPECT_EQ(config->runtime, c.runtime) << c.text;
    // Whatever form was read, the writer's own form must parse to the same record.
    auto written = format_config(*config);
    EXPECT_EQ(written->find("skip_refresh_account"), std::string::npos);
    EXPECT_EQ(written->find("future_key"), std::string::npos);
    EXPECT_EQ(*parse_config(*written), *config);
  }

  // 255 is the highest value allowed; 256 is among the refusals further down.
  auto darkest = parse_config("background_darkness = 255\n" + std::string(kMinimal));
  ASSERT_TRUE(darkest);
  EXPECT_EQ(darkest->background_darkness, 255);
}

// A list has no key names, so each value is known by its place alone and none may be left out. The
// nested `server` is still a table here and may omit its port.
TEST(InstanceConfig, LaunchConfigByPositionNeedsEveryElement) {
  // 21 elements in declaration order, `server` as a table.
  const std::string elements =
      "launch_config = [true, '/java', false, 1024, { ip = 'h' }, 800, 600, true, '-a', '-b', "
      "false, true, "
      "false, '/cp', 'G1', 'L', 'w', 'pre', 'post', true, false]";
  auto config = parse_config("name = 'a'\nruntime = { minecraft = '1.21' }\n" + elements);
  ASSERT_TRUE(config) << config.error();
  // Values from the start, the middle and the end of the list are compared, so a shift by one
  // place would be noticed.
  EXPECT_EQ(config->launch_config.java_path, "/java");
  EXPECT_EQ(config->launch_config.server, (Server{"h", std::nullopt}));
  EXPECT_EQ(config->launch_config.gc, GcType::G1);
  EXPECT_EQ(config->launch_config.quit_app_after_launch, false);

  // One value of 21 is refused, and so is a runtime list with the game version alone, although the
  // table form may leave out both loader keys.
  auto short_list =
      parse_config("name = 'a'\nruntime = { minecraft = '1.21' }\nlaunch_config = [true]");
  EXPECT_FALSE(short_list);
  auto short_runtime = parse_config("name = 'a'\nruntime = ['1.21']");
  EXPECT_FALSE(short_runtime);
}

// Top-level keys are put between `head` and `runtime`, because a key after a table header would
// belong to that table.
TEST(InstanceConfig, RejectsWrongTypesRangesAndNames) {
  const std::string head = "name = 'a'\n";
  const std::string runtime = "[runtime]\nminecraft = '1.21'\n";
  const std::string launch = "[launch_config]\nenable_instance_specific_settings = true\n";
  struct Case {
    std::string text;
    std::string message_part;
  };
  // Loader and collector names are matched with their exact case, so "NeoForge", "fabric" and "g1"
  // fail. A loader table needs exactly one key with an empty value. Dates and times are not taken
  // as integers, and 256, -1 and 65536 lie just outside their ranges. `group.1` shows that list
  // places are counted from zero. The repeated `name` is reported by its line.
  const Case cases[] = {
      {"[runtime]\nminecraft = '1.21'\n", "`name`"},
      {head, "`runtime`"},
      {head + "[runtime]\nmod_loader_type = 'Forge'\n", "`runtime.minecraft`"},
      {head + "[runtime]\nminecraft = '1.21'\nmod_loader_type = 'NeoForge'\n", "mod_loader_type"},
      {head + "[runtime]\nminecraft = '1.21'\nmod_loader_type = 'fabric'\n", "mod_loader_type"},
      {head + "[runtime]\nminecraft = '1.21'\nmod_loader_type = {}\n", "mod_loader_type"},
      {head + "[runtime]\nminecraft = '1.21'\nmod_loader_type = { Forge = {}, Quilt = {} }\n",
       "mod_loader_type"},
      {head + "[runtime]\nminecraft = '1.21'\nmod_loader_type = { Forge = 1 }\n",
       "mod_loader_type"},
      {head + "[runtime]\nminecraft = 1.21\n", "`runtime.minecraft`"},
      {head + "background_darkness = 256\n" + runtime, "background_darkness"},
      {head + "background_darkness = -1\n" + runtime, "background_darkness"},
      {head + "background_darkness = 1979-05-27\n" + runtime, "background_darkness"},
      {head + "group = 'starred'\n" + runtime, "`group`"},
      {head + "group = ['a', 1]\n" + runtime, "`group.1`"},
      {head + "use_as_launcher_background = 'yes'\n" + runtime, "use_as_launcher_background"},
      {head + runtime + "[launch_config]\nmax_memory = 2048\njava_path = '/j'\n",
       "`launch_config.enable_instance_specific_settings`"},
      {head + runtime + launch + "max_memory = -1\n", "max_memory"},
      {head + runtime + launch + "gc = 'g1'\n", "gc"},
      {head + runtime + launch + "width = 12:00:00\n", "width"},
      {head + runtime + launch + "server = { port = 25565 }\n", "`launch_config.server.ip`"},
      {head + runtime + launch + "server = { ip = 'h', port = 65536 }\n", "port"},
      {head + "launch_config = 'on'\n" + runtime, "launch_config"},
      {head + "runtime = [1, 2, 3]\n", "runtime"},
      {head + "name = 'twice'\n" + runtime, "line"},
  };
  for (const auto& c : cases) {
    auto config = parse_config(c.text);
    ASSERT_FALSE(config) << c.text;
    // A part of the message is compared, so the wording around the key can change without breaking
    // the test.
    EXPECT_NE(config.error().find(c.message_part), std::string::npos)
        << c.text << " gave " << config.error();
  }
}

TEST(InstanceConfig, WriterRefusesWhatTomlCannotHold) {
  InstanceConfig config = test::every_member();
  // TOML integers are signed 64-bit, so 2^63 is the first value that does not fit; the writer has
  // to refuse it rather than write a negative number.
  config.launch_config.max_memory = std::uint64_t{1} << 63;
  auto huge = format_config(config);
  ASSERT_FALSE(huge);
  EXPECT_NE(huge.error().find("max_memory"), std::string::npos);

  config = test::every_member();
  // The byte 0xFF occurs in no valid UTF-8 text, and a TOML file must be UTF-8.
  config.name = "bad \xFF name";
  EXPECT_FALSE(format_config(config));

  config = test::every_member();
  // Control characters are valid UTF-8 and TOML can escape them, so this name is written and comes
  // back unchanged. The space after `\x7F` matters: without it the "e" of "end" would be read as
  // another hex digit.
  config.name = std::string("ctl \x01\x7F end");
  auto escaped = format_config(config);
  ASSERT_TRUE(escaped);
  EXPECT_EQ(parse_config(*escaped)->name, config.name);
}

// The loader's text form is "Neoforge" in both directions, and another spelling gives no value. An
// I/O error shows its text bare, while the other kinds put a fixed phrase in front or consist of
// one.
TEST(InstanceConfig, NamesAndErrorTexts) {
  EXPECT_EQ(to_string(ModLoaderType::Neoforge), "Neoforge");
  EXPECT_EQ(mod_loader_from_text("Neoforge"), ModLoaderType::Neoforge);
  EXPECT_FALSE(mod_loader_from_text("NeoForge"));
  EXPECT_EQ(Error::io("No such file or directory").message(), "No such file or directory");
  EXPECT_EQ(Error::serialize("x").message(), "failed to serialize the instance config: x");
  EXPECT_EQ(Error::deserialize("y").message(), "failed to deserialize the instance config: y");
  EXPECT_EQ(Error::invalid().message(), "invalid instance config");
}
