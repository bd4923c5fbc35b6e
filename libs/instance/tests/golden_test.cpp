// The file form of instance.toml, byte for byte, against committed files.

#include <gtest/gtest.h>

#include "instance/config.hpp"
#include "testing/fixtures.hpp"

using namespace instance;
using config::GcType;
using config::Server;

namespace {

InstanceConfig every_member() {
  InstanceConfig c;
  c.name = "My \"pack\" \\ ünïcode\ttab\nline";
  c.icon = "grass";
  c.runtime = {"1.20.1", ModLoaderType::Neoforge, "20.1.5"};
  c.group = std::vector<std::string>{"starred", "modded"};
  auto& l = c.launch_config;
  l.enable_instance_specific_settings = true;
  l.java_path = "/usr/lib/jvm/java-21/bin/java";
  l.auto_memory = false;
  l.max_memory = 4096;
  l.server = Server{"play.example.org", 25565};
  l.width = 1280;
  l.height = 720;
  l.fullscreen = false;
  l.extra_jvm_args = "-XX:+UseZGC";
  l.extra_mc_args = "--demo";
  l.is_demo = true;
  l.ignore_invalid_minecraft_certificates = false;
  l.ignore_patch_discrepancies = true;
  l.extra_class_paths = "/opt/a.jar";
  l.gc = GcType::Z;
  l.launcher_name = "Pelmo";
  l.wrap_command = "gamemoderun";
  l.execute_before_launch = "echo before";
  l.execute_after_launch = "echo after";
  l.skip_check_files = false;
  l.quit_app_after_launch = true;
  c.use_as_launcher_background = true;
  c.background_darkness = 255;
  return c;
}

InstanceConfig few_members() {
  InstanceConfig c;
  c.name = "Survival";
  c.runtime.minecraft = "1.21.1";
  c.group = std::vector<std::string>{};
  c.launch_config.server = Server{"localhost", std::nullopt};
  return c;
}

}  // namespace

TEST(InstanceFileForm, MatchesTheGoldenFiles) {
  const std::vector<std::pair<const char*, InstanceConfig>> cases = {
      {"minimal", InstanceConfig{"Survival", {}, {"1.21.1", {}, {}}, {}, {}, false, 0}},
      {"few", few_members()},
      {"full", every_member()},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(name);
    auto text = format_config(record);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, pelmo_testing::golden_file(
                         std::string("libs/instance/tests/golden/") + name + ".toml", *text));
    auto back = parse_config(*text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, record);
  }
}
