/*
 * Checks both directions of the settings mirror: mirror_settings writes a config::Config into the
 * SettingsBridge, and settings_from_bridge builds a new Config from the bridge and the stored one.
 * The tests change bridge members between the two calls, as the settings page would, and compare
 * the result. The stored Config supplies the value wherever a bridge text or number is refused.
 */
#include <gtest/gtest.h>

#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/ui_globals.hpp"

using namespace ui::globals;

namespace {

class SettingsMirrorTest : public ::testing::Test {
 protected:
  // Member order matters: home is built before the globals and destroyed after them, and the
  // bridge reference needs globals to exist.
  pelmo_testing::TempHome home;
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
  SettingsBridge& bridge = globals.settings_bridge();
};

}  // namespace

TEST_F(SettingsMirrorTest, DefaultsSurviveTheRoundTrip) {
  const config::Config defaults;
  mirror_settings(defaults, bridge);
  EXPECT_EQ(bridge.width(), "854");
  EXPECT_EQ(bridge.max_memory(), "2048");
  EXPECT_EQ(bridge.gc(), "G1");
  EXPECT_EQ(bridge.update_channel(), "stable");
  // Compares the whole Config, so a field lost or altered on the way through the bridge fails here
  // even if no line above names it.
  EXPECT_EQ(settings_from_bridge(bridge, defaults), defaults);
}

TEST_F(SettingsMirrorTest, EditedValuesAreCopiedBack) {
  config::Config stored;
  mirror_settings(stored, bridge);
  // The bridge holds numbers as text, and surrounding spaces are dropped when they are read back.
  bridge.set_width(" 1280 ");
  bridge.set_max_memory("4096");
  bridge.set_gc("Z");
  bridge.set_update_channel("beta");
  bridge.set_background_darkness(128);
  bridge.set_background_image("/pictures/sky.png");
  bridge.set_language("de_de");
  bridge.set_palette("Latte");
  bridge.set_music_enabled(true);
  const config::Config out = settings_from_bridge(bridge, stored);
  EXPECT_EQ(out.launch.width, 1280u);
  EXPECT_EQ(out.launch.max_memory, 4096u);
  EXPECT_EQ(out.launch.gc, config::GcType::Z);
  EXPECT_EQ(out.update_channel, config::UpdateChannel::Beta);
  EXPECT_EQ(out.appearance.background_darkness, 128);
  EXPECT_EQ(out.appearance.background_image, "/pictures/sky.png");
  EXPECT_EQ(out.language, "de_de");
  EXPECT_EQ(out.appearance.palette, "Latte");
  EXPECT_TRUE(out.music.enabled);
}

TEST_F(SettingsMirrorTest, BadInputKeepsTheStoredValue) {
  config::Config stored;
  stored.launch.max_memory = 3072;
  stored.launch.height = 600;
  stored.appearance.background_darkness = 40;
  stored.music.main_volumn = 70;
  stored.appearance.background_image = "/old.png";
  mirror_settings(stored, bridge);
  bridge.set_max_memory("abc");
  bridge.set_height("-5");
  // A number out of range is refused, not clamped: 300 leaves the stored 40 in place.
  bridge.set_background_darkness(300);
  bridge.set_main_volumn(-1);
  bridge.set_gc("Shenandoah");
  bridge.set_update_channel("weekly-ish");
  // Unlike the entries above, an empty image path is a real edit: it clears the stored "/old.png".
  bridge.set_background_image("");
  const config::Config out = settings_from_bridge(bridge, stored);
  EXPECT_EQ(out.launch.max_memory, 3072u);
  EXPECT_EQ(out.launch.height, 600u);
  EXPECT_EQ(out.appearance.background_darkness, 40);
  EXPECT_EQ(out.music.main_volumn, 70);
  EXPECT_EQ(out.launch.gc, config::GcType::G1);
  EXPECT_EQ(out.update_channel, config::UpdateChannel::Stable);
  EXPECT_EQ(out.appearance.background_image, std::nullopt);  // empty: no image
}

// The settings fields read numbers as the settings record does: a leading
// "+" is fine, a size or memory of 0, a sign or an empty box is refused; once
// a box is left, the bridge shows what is stored.
TEST_F(SettingsMirrorTest, NumbersAreReadOneWayAndRefusedOnesAreShownAsStored) {
  config::Config stored;
  stored.launch.width = 1280;
  stored.download.max_connections = 8;
  struct Case {
    const char* typed;
    std::uint64_t width;
  };
  for (const Case& c : {Case{"+1600", 1600}, Case{" 1600 ", 1600}, Case{"0", 1280},
                        Case{"-1", 1280}, Case{"", 1280}, Case{"++5", 1280}, Case{"1e3", 1280}}) {
    // Mirroring again puts 1280 back in the box, so no case sees the text typed by the one before.
    mirror_settings(stored, bridge);
    bridge.set_width(QString::fromLatin1(c.typed));
    const config::Config out = settings_from_bridge(bridge, stored);
    EXPECT_EQ(out.launch.width, c.width) << '"' << c.typed << '"';
    // Rewrites the box from the result: "+1600" turns into "1600", and a refused "1e3" turns back
    // into "1280".
    show_stored_numbers(out, bridge);
    EXPECT_EQ(bridge.width(), QString::number(c.width)) << '"' << c.typed << '"';
  }
  // No lower bound where 0 means "no limit".
  mirror_settings(stored, bridge);
  bridge.set_max_connections(QStringLiteral("+0"));
  EXPECT_EQ(settings_from_bridge(bridge, stored).download.max_connections, 0u);
}

TEST_F(SettingsMirrorTest, StoredFrappeWithAccentReadsAsFrappe) {
  config::Config stored;
  stored.appearance.palette = "Frappé";
  // With following off, the desktop's scheme has no say and the theme takes the stored name.
  stored.appearance.palette_follow_system = false;
  mirror_settings(stored, bridge);
  EXPECT_EQ(bridge.palette(), "Frappe");
  EXPECT_EQ(globals.theme().palette_name(), "Frappe");
  EXPECT_EQ(globals.theme().base().rgba(), 0xFF303446u);
  // The plain spelling is also what goes back into the Config, so the accented one does not
  // survive a round trip.
  EXPECT_EQ(settings_from_bridge(bridge, stored).appearance.palette, "Frappe");
}
