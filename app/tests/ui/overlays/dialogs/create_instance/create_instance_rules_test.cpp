// The create-instance dialog's rules: dates, categories, the written record,
// the form's enable and text rules, badge colours and wiki links.

#include "ui/overlays/dialogs/create_instance/create_instance_rules.hpp"

#include <gtest/gtest.h>

namespace {

namespace ci = ui::overlays::dialogs::create_instance;

TEST(CreateInstanceRules, ReleaseDateInItsOwnOffset) {
  // An empty ReleaseDate stands for text that was refused. The second row keeps the 13th although
  // 23:30 at -05:00 is 04:30 on the 14th in UTC: the day is taken as written, not converted. 29
  // February passes in 2024, a leap year, and fails in 2023.
  const std::pair<const char*, ci::ReleaseDate> cases[] = {
      {"2024-03-14T10:00:00+00:00", {2024, 3, 14}},
      {"2024-03-13T23:30:00-05:00", {2024, 3, 13}},  // already the 14th in UTC
      {"2024-03-14t10:00:00.123z", {2024, 3, 14}},
      {"2024-02-29 10:00:00Z", {2024, 2, 29}},
      {"2023-02-29T10:00:00Z", {}},  // no such day
      {"2024-13-01T10:00:00Z", {}},
      {"2024-03-14", {}},
      {"2024-03-14T10:00:00", {}},  // no offset
      {"2024-03-14T10:00:00+0100", {}},
      {"2024-03-14T10:00:00.Z", {}},
      {"", {}},
      {"yesterday", {}},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(ci::read_release_date(text), date) << text;
}

// The entry of type "Release" is in none of the expected lists, so types are compared with their
// case.
TEST(CreateInstanceRules, CategoriesKeepManifestOrder) {
  const std::vector<ci::VersionEntry> all = {
      {"1.21.1", "release", {}}, {"24w14a", "snapshot", {}},  {"b1.7.3", "old_beta", {}},
      {"1.20.1", "release", {}}, {"a1.2.6", "old_alpha", {}}, {"x", "Release", {}},
  };
  auto ids = [&](std::string_view category) {
    std::vector<std::string> out;
    for (const auto& e : ci::filter_category(all, category)) out.push_back(e.id);
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(ids("releases"), (V{"1.21.1", "1.20.1"}));
  EXPECT_EQ(ids("snapshot"), (V{"24w14a"}));
  // "old" joins two types, old_beta and old_alpha, and keeps them in manifest order instead of
  // grouping by type.
  EXPECT_EQ(ids("old"), (V{"b1.7.3", "a1.2.6"}));
  EXPECT_EQ(ids("snapshots"), ids("releases"));  // unknown categories show releases
  EXPECT_EQ(ids(""), ids("releases"));
}

TEST(CreateInstanceRules, RecordOfACreation) {
  ci::CreateRequest request{"A", "1.21.1", "Fabric", "0.16.5", "", true};
  auto config = ci::instance_config(request);
  EXPECT_EQ(config.name, "A");
  EXPECT_EQ(config.runtime.minecraft, "1.21.1");
  EXPECT_EQ(config.runtime.mod_loader_type, instance::ModLoaderType::Fabric);
  EXPECT_EQ(config.runtime.mod_loader_version, "0.16.5");
  EXPECT_EQ(config.group, std::vector<std::string>{});
  EXPECT_FALSE(config.icon);
  EXPECT_TRUE(config.use_as_launcher_background);
  EXPECT_FALSE(config.launch_config.enable_instance_specific_settings);
  EXPECT_EQ(config.background_darkness, 0);

  // "None" writes no loader whatever the version says; an unknown loader text
  // writes no type but keeps its version, even an empty one.
  request.loader = "None";
  EXPECT_FALSE(ci::instance_config(request).runtime.mod_loader_version);
  EXPECT_FALSE(ci::instance_config(request).runtime.mod_loader_type);
  // Loader names are matched with their case here, unlike in badge_role(): "fabric" is unknown and
  // yields no type, while the version beside it is still written.
  request.loader = "fabric";
  EXPECT_FALSE(ci::instance_config(request).runtime.mod_loader_type);
  EXPECT_EQ(ci::instance_config(request).runtime.mod_loader_version, "0.16.5");
  request.loader = "Neoforge";
  request.loader_version = "";
  EXPECT_EQ(ci::instance_config(request).runtime.mod_loader_type,
            instance::ModLoaderType::Neoforge);
  // The version field is optional, and an empty text is a value in it. "None" leaves the field
  // unset; "Neoforge" with "" sets it to "".
  EXPECT_EQ(ci::instance_config(request).runtime.mod_loader_version, "");
}

TEST(CreateInstanceRules, CreateAndLoaderRowFollowTheChoices) {
  // `can` is the expected answer of can_create(), `row` that of loader_row_text(), which gets the
  // short words "first", "click" and "Selected %1" in place of real sentences.
  struct Case {
    bool creating;
    const char* version;
    const char* loader;
    const char* loader_version;
    bool can;
    const char* row;
  };
  // With "None" a game version is enough; with Fabric a loader version is needed too, and a
  // running creation blocks both. The row's text ignores `creating`, as the sixth case shows, and
  // without a game version it stays at "first" even when a loader version is left over.
  const Case cases[] = {
      {false, "", "None", "", false, "first"},
      {false, "1.21.1", "None", "", true, "click"},
      {false, "1.21.1", "None", "0.16.5", true, "Selected None 0.16.5"},
      {false, "1.21.1", "Fabric", "", false, "click"},
      {false, "1.21.1", "Fabric", "0.16.5", true, "Selected Fabric 0.16.5"},
      {true, "1.21.1", "Fabric", "0.16.5", false, "Selected Fabric 0.16.5"},
      {false, "", "Fabric", "0.16.5", false, "first"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ci::can_create(c.creating, c.version, c.loader, c.loader_version), c.can) << c.row;
    EXPECT_EQ(
        ci::loader_row_text(c.version, c.loader, c.loader_version, "first", "click", "Selected %1"),
        c.row);
  }
  // The loader and its version go in where %1 stands, so a language may put its verb after them.
  EXPECT_EQ(ci::loader_row_text("1.21.1", "Fabric", "0.16.5", "", "", "%1 ausgewählt"),
            "Fabric 0.16.5 ausgewählt");
}

TEST(CreateInstanceRules, BadgeColourByLowerCasedLoader) {
  // The name is lower-cased before it is compared, so "FABRIC" and "NeoForge" find their colours.
  // An unknown or empty loader falls back to the green of "None".
  const std::pair<const char*, const char*> cases[] = {
      {"Quilt", "mauve"}, {"FABRIC", "yellow"},    {"forge", "blue"}, {"NeoForge", "peach"},
      {"None", "green"},  {"Liteloader", "green"}, {"", "green"},
  };
  for (const auto& [loader, role] : cases) EXPECT_EQ(ci::badge_role(loader), role) << loader;
}

TEST(CreateInstanceRules, WikiLinkEncodesTheId) {
  EXPECT_EQ(ci::wiki_url("https://minecraft.wiki", "https://zh.minecraft.wiki", false, "1.21.1"),
            "https://minecraft.wiki/w/Java_Edition_1.21.1");
  // The flag picks the second base address and also another page title, whose fixed part is
  // percent-encoded already and is followed by the id with no underscore.
  EXPECT_EQ(ci::wiki_url("https://minecraft.wiki", "https://zh.minecraft.wiki", true, "1.21.1"),
            "https://zh.minecraft.wiki/w/Java%E7%89%881.21.1");
  // A slash in the id becomes %2F, so the id stays one path segment and its dots cannot climb.
  // Encoded ? and # open no query or fragment.
  EXPECT_EQ(ci::wiki_url("https://w", "https://z", false, "1.0 pre/../x?y#z"),
            "https://w/w/Java_Edition_1.0%20pre%2F..%2Fx%3Fy%23z");
}

}  // namespace
