// The names the option row lists and the record mirrors give bridge members
// by: every one exists, and a misspelt one is reported.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/components/background/background_bridge.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/member_check.hpp"
#include "ui/overlays/content/tile_mirror.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/views/settings/settings_bridge.hpp"

namespace {

using ui::globals::BackgroundBridge;
using ui::globals::InstanceSettingsBridge;
using ui::globals::SettingsBridge;
using ui::rows::OptionRowList;
using ui::rows::OptionRowSpec;
namespace mirror = ui::globals::mirror;

// Joined with newlines, so a failure prints each fault on its own line instead of a bare false.
TEST(MemberCheck, EveryNamedMemberExists) {
  const QStringList faults = ui::member_faults();
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
}

// Returns a reference into the list, so the caller edits that row in place; it holds only while
// the list lives and its rows are not resized. An unknown key throws with the key in the text, so
// a renamed row stops the test instead of leaving the list unspoilt.
OptionRowSpec& row_with_key(OptionRowList& list, const char* key) {
  for (auto& spec : list.rows)
    if (spec.key == key) return spec;
  throw std::runtime_error(std::string("no row ") + key);
}

// Each case breaks one name in an otherwise good row list and expects exactly one fault for it.
TEST(MemberCheck, MisspeltRowNamesAreReported) {
  struct Case {
    // Printed on failure only, to tell which case went wrong.
    const char* what;
    // Edits the list in place before it is checked.
    std::function<void(OptionRowList&)> spoil;
    // The start of the expected fault. Some cases stop after the misspelt name and leave the rest
    // of the message open.
    const char* reported;
  };
  // The auto& lambdas are generic; storing them in the std::function fixes their parameter to
  // OptionRowList&.
  const Case cases[] = {
      {"value member", [](auto& l) { row_with_key(l, "max_memory").value_member = "max_memry"; },
       "row max_memory: value member max_memry: no member of ui::globals::SettingsBridge"},
      {"second member", [](auto& l) { row_with_key(l, "window_size").second_member = "hieght"; },
       "row window_size: second member hieght"},
      {"edit callback",
       [](auto& l) { row_with_key(l, "max_memory").edit_callback = "settings_changd"; },
       "row max_memory: edit callback settings_changd"},
      {"edit callback given the value it does not take",
       [](auto& l) { row_with_key(l, "max_memory").edit_passes_value = true; },
       "row max_memory: edit callback settings_changed"},
      {"activate callback",
       [](auto& l) { row_with_key(l, "background_image").activate_callback = "pick_image"; },
       "row background_image: activate callback pick_image"},
      {"condition",
       [](auto& l) {
         // The assignment replaces the row's dimming conditions, so the misspelt one is the only
         // one of them left.
         row_with_key(l, "max_memory").dimmed_when = {{"auto_memroy", true}};
       },
       "row max_memory: condition auto_memroy"},
      {"context condition",
       [](auto& l) {
         // With on_context set, the name is looked up on the second meta object given to
         // unknown_names, here BackgroundBridge, and the fault names that class instead of
         // SettingsBridge.
         row_with_key(l, "max_memory").dimmed_when = {
             {.member = "sky_onyl", .value = true, .on_context = true}};
       },
       "row max_memory: context condition sky_onyl: no member of ui::globals::BackgroundBridge"},
      {"section condition",
       [](auto& l) {
         // Sections are reported by position counted from one: front() comes out as "section 1".
         l.sections.front().shielded_when = {{"java_probbing", true}};
       },
       "section 1: condition java_probbing"},
  };
  for (const Case& c : cases) {
    // A new list for each case. With a shared one the second case would still carry the first
    // one's misspelling and give two faults.
    OptionRowList list = ui::rows::settings_row_list();
    c.spoil(list);
    // The second meta object serves the conditions read from the context. It can be left out, as
    // the last call of this test does.
    const QStringList faults = ui::rows::unknown_names(list, SettingsBridge::staticMetaObject,
                                                       &BackgroundBridge::staticMetaObject);
    // An ASSERT, because front() below must not be called on an empty list. The count of one also
    // shows that the rows left alone give no fault.
    ASSERT_EQ(faults.size(), 1) << c.what << ": " << faults.join(", ").toStdString();
    EXPECT_TRUE(faults.front().startsWith(QString::fromLatin1(c.reported)))
        << c.what << ": " << faults.front().toStdString();
  }
  // The instance rows against the wrong form: its own members are missing.
  EXPECT_FALSE(ui::rows::unknown_names(ui::rows::option_row_list(QStringLiteral("instance")),
                                       SettingsBridge::staticMetaObject)
                   .filter(QStringLiteral("enable_instance_specific_settings"))
                   .isEmpty());
}

// Checks the colour names in a role table and the table's fallback against the theme's members.
TEST(MemberCheck, ThemeRolesThatNameNoColourAreReported) {
  // A misspelt role, a member that is no colour, and a misspelt fallback.
  constexpr ui::globals::KeyRole roles[] = {
      {"fabric", "yelow"}, {"forge", "blue"}, {"quilt", "palette_name"}};
  // Lists are compared whole, so order counts: the roles in table order, then the fallback. The
  // role "blue" is a real colour and adds nothing.
  const QStringList faults = ui::theme_role_faults({{"loader", roles, "lavendr"}});
  EXPECT_EQ(faults, QStringList({"loader roles, yelow: no colour of ui::globals::Theme",
                                 "loader roles, palette_name: no colour of ui::globals::Theme",
                                 "loader roles, lavendr: no colour of ui::globals::Theme"}));
  // An empty fallback stands for no colour and is no fault.
  EXPECT_TRUE(ui::theme_role_faults({{"chip", std::span(roles).subspan(1, 1), ""}}).isEmpty());
}

// Each case swaps one entry of the settings key table and lists the faults this must give, in
// order.
TEST(MemberCheck, MirrorKeysThatFitNothingAreReported) {
  using Keys = std::vector<mirror::Key<config::Config>>;
  // Works on a copy, so the shared table stays as it is. A key that is not found leaves the copy
  // unchanged, and the case then fails on its fault count.
  auto replaced = [](std::string_view key, mirror::Key<config::Config> by) {
    // The two iterators come from separate calls, so settings_keys() has to refer to the same
    // stored table each time.
    Keys keys(ui::globals::settings_keys().begin(), ui::globals::settings_keys().end());
    for (auto& k : keys)
      if (k.key == key) k = by;
    return keys;
  };
  struct Case {
    const char* what;
    Keys keys;
    // One change can give several faults. Replacing launch.width by launch.widht gives two: the
    // real setting loses its Number rule, and the new key fits nothing in the record.
    std::vector<const char*> reported;
  };
  const Case cases[] = {
      {"misspelt key",
       replaced("launch.width", {.key = "launch.widht", .rule = mirror::Rule::Number}),
       {"launch.width: its rule cannot copy the member", "launch.widht: the record has no such"}},
      {"misspelt member",
       replaced("music.enabled", {.key = "music.enabled", .member = "music_enabeld"}),
       {"music.enabled: no member of ui::globals::SettingsBridge shows it"}},
      {"a member shown under another name left out",
       replaced("music.enabled", {.key = "launch.is_demo", .rule = mirror::Rule::Unshown}),
       {"music.enabled: no member of ui::globals::SettingsBridge shows it"}},
      {"a rule for another kind",
       replaced("launch.height", {.key = "launch.height", .rule = mirror::Rule::Byte}),
       {"launch.height: its rule cannot copy the member"}},
      {"a bridge member of another kind",
       replaced("appearance.background_darkness", {.key = "appearance.background_darkness",
                                                   .rule = mirror::Rule::Byte,
                                                   .member = "palette"}),
       {"appearance.background_darkness: ui::globals::SettingsBridge.palette is no writable int"}},
      {"a number shown by a switch",
       replaced("launch.width",
                {.key = "launch.width", .rule = mirror::Rule::Number, .member = "fullscreen"}),
       {"launch.width: ui::globals::SettingsBridge.fullscreen is no writable QString"}},
      {"a derived member the bridge lacks",
       replaced("max_connections_applied",
                {.key = "max_connection_applied",
                 .rule = mirror::Rule::Derived,
                 .derive = [](const config::Config&) { return QVariant(); }}),
       {"max_connection_applied: no member of ui::globals::SettingsBridge to derive"}},
  };
  for (const Case& c : cases) {
    const QStringList faults =
        mirror::faults<config::Config>(SettingsBridge::staticMetaObject, c.keys);
    // The count has to match before the loop below indexes faults. The cast keeps both sides
    // signed, as Qt sizes are.
    ASSERT_EQ(faults.size(), static_cast<qsizetype>(c.reported.size()))
        << c.what << ": " << faults.join(", ").toStdString();
    // Faults are matched by index, so a change in the order in which they are reported breaks this
    // test too.
    for (std::size_t i = 0; i < c.reported.size(); ++i)
      EXPECT_TRUE(faults[static_cast<qsizetype>(i)].startsWith(QString::fromLatin1(c.reported[i])))
          << c.what << ": " << faults[static_cast<qsizetype>(i)].toStdString();
  }
  // A bridge without the members: every shown member is reported.
  EXPECT_EQ(mirror::faults<config::Config>(InstanceSettingsBridge::staticMetaObject,
                                           ui::globals::settings_keys())
                .filter(QStringLiteral("palette"))
                .size(),
            2);
}

// A row whose member no stored setting feeds (its record member left out, or
// never shown) is reported with its setting: its edits would never be saved.
TEST(MemberCheck, RowsThatEditAnUnstoredMemberAreReported) {
  // A copy of the key table, so that one entry can be hidden without touching the real one.
  std::vector<mirror::Key<config::Config>> keys(ui::globals::settings_keys().begin(),
                                                ui::globals::settings_keys().end());
  // Hiding the setting leaves the bridge member music_enabled with nothing to feed it, while the
  // row that edits it is still in the list.
  for (auto& k : keys)
    if (k.key == "music.enabled") k = {.key = "music.enabled", .rule = mirror::Rule::Unshown};
  // This looks from the bridge's side: which of its members no record key feeds. unsaved_rows
  // below then picks out the rows that edit one of them.
  const QStringList unsourced =
      mirror::unsourced<config::Config>(SettingsBridge::staticMetaObject, keys);
  const QStringList faults = ui::unsaved_rows(ui::rows::settings_row_list(), unsourced);
  // Exactly one fault: the other rows all edit members that are still fed.
  ASSERT_EQ(faults.size(), 1) << faults.join(", ").toStdString();
  EXPECT_TRUE(
      faults.front().startsWith(QStringLiteral("row music_enabled: music_enabled is fed by "
                                               "no member of the stored record")))
      << faults.front().toStdString();
}

// A stored setting that no row of the settings view edits is reported: it
// would be kept, and no player could ever change it.
TEST(MemberCheck, StoredSettingsWithoutARowAreReported) {
  // The members that stored settings are shown by; both checks below use the same list.
  const auto stored = mirror::shown_members<config::Config>(ui::globals::settings_keys());
  // Turns the faults into one text, so that an empty string means each stored setting has its row.
  auto rowless = [&](const OptionRowList& list) {
    return ui::rowless_settings(list, stored).join(QStringLiteral("\n")).toStdString();
  };
  // The complete list comes first. Without this check the fault below could have been there before
  // the row was removed.
  EXPECT_EQ(rowless(ui::rows::settings_row_list()), "");
  OptionRowList list = ui::rows::settings_row_list();
  // If no row had this key, nothing would be erased and the next check would fail on an empty
  // string, so a renamed row is noticed.
  std::erase_if(list.rows, [](const OptionRowSpec& spec) { return spec.key == "max_memory"; });
  EXPECT_EQ(rowless(list),
            "max_memory: no row edits this stored setting, so it can never be changed");
}

// Every member of a tile row comes from the entry through the tables, or is
// one the grid sets itself; a row member left without a source is reported.
TEST(MemberCheck, TileMembersWithoutASourceAreReported) {
  namespace grid = ui::overlays::content::grid;
  using ui::models::ChipRow;
  using ui::models::ContentTileRow;
  using ui::overlays::content::ContentEntry;
  using ui::overlays::content::DetailChip;
  // The members the grid fills in itself. They are the only ones allowed to have no source in the
  // tables.
  QStringList own;
  for (std::string_view member : grid::grid_members()) own << QString::fromLatin1(member);
  // List equality minds the order, so grid_members() must name its members in the order unsourced
  // returns them.
  EXPECT_EQ(mirror::unsourced<ContentEntry>(ContentTileRow::staticMetaObject, grid::tile_keys()),
            own);
  // Chips have no members set from elsewhere, so here the list must be empty.
  EXPECT_TRUE(
      mirror::unsourced<DetailChip>(ChipRow::staticMetaObject, grid::chip_keys()).isEmpty());

  // A derived member dropped from the table is left without a source.
  std::vector<mirror::Key<ContentEntry>> tile_keys;
  // Copies each key but one, which leaves spawn_x without its rule.
  for (const auto& k : grid::tile_keys())
    if (k.key != "spawn_x") tile_keys.push_back(k);
  // The dropped member comes ahead of the grid's own, again because order is compared.
  EXPECT_EQ(mirror::unsourced<ContentEntry>(ContentTileRow::staticMetaObject, tile_keys),
            QStringList{"spawn_x"} + own);
  // Without its own member the date's kind would land on the chip's kind.
  std::vector<mirror::Key<DetailChip>> chip_keys;
  // Drops the one key whose record path date.kind is shown by the member date_kind.
  for (const auto& k : grid::chip_keys())
    if (k.key != "date.kind") chip_keys.push_back(k);
  EXPECT_EQ(mirror::unsourced<DetailChip>(ChipRow::staticMetaObject, chip_keys),
            QStringList{"date_kind"});
}

}  // namespace
