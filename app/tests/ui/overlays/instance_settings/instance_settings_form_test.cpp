// The instance settings form: what the bridge shows of a record and what it
// writes back, the play time's text and the background preview.

#include <gtest/gtest.h>

#include <QImage>

#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/services/instance_read.hpp"
#include "ui/views/game/list_rules.hpp"

namespace {

using namespace ui::overlays::instance_settings;
using config::GcType;
using ui::globals::InstanceSettingsBridge;
using ui::globals::UiGlobals;

// The record most cases start from. Its switch is on, without which the launch fields of the form
// would not be written back at all. The Java path and the launcher name are there to show that an
// edit elsewhere does not lose them.
instance::InstanceConfig with_own_settings() {
  instance::InstanceConfig config;
  config.name = "Survival";
  config.runtime.minecraft = "1.21.1";
  config.launch_config.enable_instance_specific_settings = true;
  config.launch_config.java_path = "/opt/java";
  config.launch_config.launcher_name = "custom";
  return config;
}

// Each test follows one path: mirror_instance() fills the bridge from a record, the test changes
// properties, and instance_from_bridge() builds the new record from the bridge and the base. No
// controller or file takes part. The order of the members matters: the home exists before the
// globals and outlives them, and the bridge reference is taken from globals already built.
class InstanceFormMirror : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
  InstanceSettingsBridge& bridge = globals.instance_settings_bridge();
};

TEST_F(InstanceFormMirror, NumbersKeepTheStoredValueUnlessAWholeNumberFromOne) {
  struct Case {
    const char* typed;
    std::optional<std::uint64_t> loaded;
    std::optional<std::uint64_t> stored;
  };
  // Blanks around the number and a leading plus are accepted. An empty or blank text removes the
  // stored value, whereas a text that is refused keeps the loaded one, or none if there was none.
  // The row of twenty nines is refused because it exceeds the largest 64-bit number,
  // 18446744073709551615.
  const Case cases[] = {
      {"4096", std::nullopt, 4096},
      {" 2048 ", 1024, 2048},
      {"+2048", 1024, 2048},
      {"", 1024, std::nullopt},
      {"   ", 1024, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"abc", 1024, 1024},
      {"0", 1024, 1024},
      {"0", std::nullopt, std::nullopt},
      {"-1", 1024, 1024},
      {"12.5", 1024, 1024},
      {"0x10", 1024, 1024},
      {"+", 1024, 1024},
      {"99999999999999999999", 1024, 1024},
  };
  for (const auto& c : cases) {
    // The same rule for each of the three number fields.
    auto base = with_own_settings();
    base.launch_config.width = c.loaded;
    base.launch_config.height = c.loaded;
    base.launch_config.max_memory = c.loaded;
    mirror_instance(base, bridge);
    bridge.set_width(QString::fromUtf8(c.typed));
    bridge.set_height(QString::fromUtf8(c.typed));
    bridge.set_max_memory(QString::fromUtf8(c.typed));
    const auto launch = instance_from_bridge(bridge, base).launch_config;
    EXPECT_EQ(launch.width, c.stored) << c.typed;
    EXPECT_EQ(launch.height, c.stored) << c.typed;
    EXPECT_EQ(launch.max_memory, c.stored) << c.typed;
  }
}

TEST_F(InstanceFormMirror, CollectorDarknessAndName) {
  struct Gc {
    const char* shown;
    std::optional<GcType> loaded;
    std::optional<GcType> stored;
  };
  // An empty text keeps what was loaded. Any other text must match a collector's name exactly,
  // including case: "Serial" is taken, while "serial" and "ZGC" become G1. Unlike a refused
  // number, an unknown name does not fall back to the loaded value, as the loaded Z turning into
  // G1 shows.
  for (const Gc& c :
       {Gc{"", GcType::Parallel, GcType::Parallel}, Gc{"", std::nullopt, std::nullopt},
        Gc{"Z", std::nullopt, GcType::Z}, Gc{"ZGC", GcType::Z, GcType::G1},
        Gc{"serial", std::nullopt, GcType::G1}, Gc{"Serial", std::nullopt, GcType::Serial}}) {
    auto base = with_own_settings();
    base.launch_config.gc = c.loaded;
    mirror_instance(base, bridge);
    bridge.set_gc(QString::fromUtf8(c.shown));
    EXPECT_EQ(instance_from_bridge(bridge, base).launch_config.gc, c.stored) << c.shown;
  }

  auto base = with_own_settings();
  base.background_darkness = 40;
  // Both ends, 0 and 255, are accepted. 300 and -1 lie outside and leave the stored 40 as it is;
  // they are not moved to the nearest end.
  for (auto [shown, stored] : {std::pair{300, 40}, {-1, 40}, {0, 0}, {255, 255}}) {
    mirror_instance(base, bridge);
    bridge.set_background_darkness(shown);
    EXPECT_EQ(instance_from_bridge(bridge, base).background_darkness, stored) << shown;
  }
  mirror_instance(base, bridge);
  for (const char* blank : {"", "  "}) {
    bridge.set_name(QString::fromUtf8(blank));
    EXPECT_EQ(instance_from_bridge(bridge, base).name, "Survival");
  }
  bridge.set_name("Creative");
  EXPECT_EQ(instance_from_bridge(bridge, base).name, "Creative");
}

TEST_F(InstanceFormMirror, AnEditWritesEveryShownKeyAndKeepsTheHiddenOnes) {
  auto base = with_own_settings();
  mirror_instance(base, bridge);
  EXPECT_EQ(bridge.max_memory(), "");
  EXPECT_EQ(bridge.gc(), "");
  EXPECT_FALSE(bridge.auto_memory());
  // Nothing was changed on the bridge, yet switches and texts that were absent are now stored as
  // false and "". An empty number stays absent, because for numbers empty means that no value is
  // set.
  const auto edited = instance_from_bridge(bridge, base);
  const auto& saved = edited.launch_config;
  EXPECT_EQ(saved.auto_memory, false);
  EXPECT_EQ(saved.extra_jvm_args, "");
  EXPECT_EQ(saved.quit_app_after_launch, false);
  EXPECT_EQ(saved.max_memory, std::nullopt);
  EXPECT_EQ(saved.java_path, "/opt/java");
  EXPECT_EQ(saved.launcher_name, "custom");
  // Shown again, the saved record reads back as itself.
  mirror_instance(edited, bridge);
  // The first pass fills in the absent keys; a second one must change nothing more, or merely
  // opening and saving a form would keep altering the record.
  EXPECT_EQ(instance_from_bridge(bridge, edited), edited);
}

TEST_F(InstanceFormMirror, WithoutOwnSettingsTheLaunchKeysAreLeftAlone) {
  instance::InstanceConfig base;
  base.name = "Old";
  base.launch_config.max_memory = 1024;  // honoured by the launch whatever the switch says
  base.launch_config.wrap_command = "gamemoderun";
  mirror_instance(base, bridge);
  bridge.set_name("New");
  bridge.set_max_memory("8192");
  bridge.set_wrap_command("");
  const auto saved = instance_from_bridge(bridge, base);
  EXPECT_EQ(saved.name, "New");
  // Both launch fields were changed on the bridge, and neither change arrives: with the switch off
  // only the name is taken over here.
  EXPECT_EQ(saved.launch_config, base.launch_config);
}

TEST(InstanceSettingsForm, PlayTimeTexts) {
  using ui::views::game::play_time_text;
  // 3599 seconds is one short of an hour, so it checks the rounding and also that the unit does
  // not turn to hours too early.
  EXPECT_EQ(play_time_text(3599).amount, "60");
  EXPECT_EQ(play_time_text(3599).unit, "minutes");
  EXPECT_EQ(play_time_text(0).unit, "seconds");
}

TEST(InstanceSettingsForm, PreviewFadesInAcrossTheLeftHalf) {
  using ui::services::preview_of;
  // Ten pixels wide, so the fade covers x 0 to 4 and the picture's own alpha of 200 is scaled by
  // x/5: 0 at x 0, 40 at x 1, 160 at x 4, and the full 200 from x 5 on.
  QImage image(10, 2, QImage::Format_ARGB32);
  image.fill(QColor(10, 20, 30, 200));
  const QImage preview = preview_of(image);
  ASSERT_EQ(preview.format(), QImage::Format_RGBA8888);
  EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(preview.pixel(1, 1)), 40);  // 1/5 of 200
  EXPECT_EQ(qAlpha(preview.pixel(4, 0)), 160);
  EXPECT_EQ(qAlpha(preview.pixel(5, 0)), 200);
  // The colour survives where the pixel is fully transparent, so the fade changes the alpha alone.
  EXPECT_EQ(qRed(preview.pixel(0, 0)), 10);
  EXPECT_TRUE(preview_of(QImage()).isNull());
  // Half of a width of 1 is 0 in whole numbers, the case in which a fade computed per half width
  // has nothing to divide by.
  EXPECT_EQ(preview_of(QImage(1, 1, QImage::Format_ARGB32)).width(), 1);
}

}  // namespace
