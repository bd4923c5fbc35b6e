// The instance settings' edits without the overlay: switching the instance's
// own launch settings, resetting the advanced ones, which edits the game view
// must see, the background picture's files and the reset of an instance.

#include "usecases/instance_settings/instance_settings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::instance_settings;
using config::GcType;

}  // namespace

TEST(InstanceSettingsEdits, SwitchingOwnSettingsCopiesOrClearsTheLauncherSettings) {
  config::LaunchConfig app;
  app.max_memory = 3072;
  app.gc = GcType::Z;
  auto on = specific_settings(true, app);
  EXPECT_TRUE(on.enable_instance_specific_settings);
  EXPECT_EQ(on.max_memory, 3072u);
  EXPECT_EQ(on.gc, GcType::Z);
  EXPECT_EQ(on.launcher_name, "Pelmo_Launcher");
  EXPECT_EQ(on.java_path, std::nullopt);
  EXPECT_EQ(on.server, std::nullopt);  // no address
  app.server = config::Server{"play.example.org", 25566};
  EXPECT_EQ(specific_settings(true, app).server, app.server);
  app.server = config::Server{"", 25565};
  EXPECT_EQ(specific_settings(true, app).server, std::nullopt);
  EXPECT_EQ(specific_settings(false, app), instance::InstanceLaunchConfig{});

  on.wrap_command = "prime-run";
  on.ignore_patch_discrepancies = true;
  on.max_memory = 1234;
  reset_advanced(on);
  EXPECT_EQ(on.gc, GcType::G1);
  EXPECT_EQ(on.wrap_command, "");
  EXPECT_EQ(on.ignore_patch_discrepancies, false);
  EXPECT_EQ(on.max_memory, 1234u);
}

TEST(InstanceSettingsEdits, RelevantChanges) {
  instance::InstanceConfig loaded;
  loaded.name = "Survival";
  loaded.launch_config.enable_instance_specific_settings = true;
  auto edited = loaded;
  edited.launch_config.max_memory = 4096;
  EXPECT_FALSE(relevant_change(edited, loaded));
  for (auto change : {+[](instance::InstanceConfig& c) { c.name = "x"; },
                      +[](instance::InstanceConfig& c) { c.use_as_launcher_background = true; },
                      +[](instance::InstanceConfig& c) { c.background_darkness = 9; }}) {
    auto other = loaded;
    change(other);
    EXPECT_TRUE(relevant_change(other, loaded));
  }
}

TEST(InstanceSettingsFiles, TheBackgroundComesAndGoes) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  ASSERT_TRUE(instance::create_instance(root, instance::InstanceConfig{.name = "a"}, "a"));
  const fs::path picture = home.root() / "sky.png";
  pelmo_testing::write_file(picture, "png bytes");

  auto loaded = read_shown_instance(root, "a");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->background);
  EXPECT_EQ(remove_background(root, "a").error(), "no background image");

  auto set = copy_background_and_reread(root, picture, "a");
  ASSERT_TRUE(set && *set);
  ASSERT_TRUE((*set)->background);
  EXPECT_EQ(pelmo_testing::read_file(*(*set)->background), "png bytes");
  EXPECT_TRUE(remove_background(root, "a"));
  EXPECT_FALSE(read_shown_instance(root, "a")->background);

  EXPECT_FALSE(read_shown_instance(root, "missing"));
  EXPECT_FALSE(copy_background_and_reread(root, picture, "../a"));
}
