#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "ui/overlays/code_swap.hpp"
#include "ui/overlays/page_switch.hpp"
#include "ui/overlays/panel_geometry.hpp"

namespace {

using ui::overlays::DialogKind;
using ui::overlays::DialogRules;
using ui::overlays::PagePhase;
using ui::overlays::PageState;
using ui::overlays::PageSwitchCore;

TEST(PanelGeometry, SizesByDialogAndWindow) {
  struct Case {
    DialogKind kind;
    double w, h, content;
    const char* page;
    double pw, ph;
  };
  const std::vector<Case> cases = {
      {DialogKind::create_instance, 840, 532, 0, "", 480, 480},
      {DialogKind::create_instance, 400, 300, 900, "", 380, 280},
      // A form that needs more than 480 grows the panel, up to H − 20.
      {DialogKind::create_instance, 1280, 800, 530, "", 480, 530},
      {DialogKind::create_instance, 840, 532, 530, "", 480, 512},
      {DialogKind::create_instance, 1280, 800, 300, "", 480, 480},
      {DialogKind::notice, 840, 532, 144, "", 500, 146},
      {DialogKind::notice_java, 840, 532, 144, "", 500, 144},
      // A translation that needs more lines grows the notice, up to H − 20.
      {DialogKind::notice, 840, 532, 190, "", 500, 190},
      {DialogKind::notice, 840, 180, 190, "", 500, 160},
      {DialogKind::confirm, 840, 532, 150, "", 500, 150},
      {DialogKind::confirm, 500, 532, 0, "", 480, 512},     // not measured yet
      {DialogKind::confirm, 840, 532, 512, "", 500, 512},   // not below H − 20
      {DialogKind::confirm, 840, 532, 5000, "", 500, 512},  // taller than the window
      {DialogKind::delete_instance, 840, 532, 210, "", 500, 210},
      {DialogKind::add_account, 840, 532, 300, "", 572, 300},
      {DialogKind::multiplayer, 840, 532, 300, "multiplayerManager", 600, 300},
      {DialogKind::multiplayer, 840, 532, 300, "downloadProgress", 480, 300},
      {DialogKind::multiplayer, 840, 532, 300, "downloadDescription", 580, 300},
      {DialogKind::multiplayer, 840, 532, 300, "elsewhere", 580, 300},
      {DialogKind::multiplayer, 500, 532, 300, "multiplayerManager", 480, 300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::overlays::panel_width(c.kind, c.w, QString::fromLatin1(c.page)), c.pw)
        << int(c.kind) << " " << c.w;
    EXPECT_EQ(ui::overlays::panel_height(c.kind, c.h, c.content), c.ph)
        << int(c.kind) << " " << c.h << " " << c.content;
  }
  ui::overlays::PanelGeometry geometry;
  geometry.set_kind(QStringLiteral("notice-java"));
  geometry.set_window_width(840);
  geometry.set_window_height(532);
  EXPECT_EQ(geometry.panel_x(), 170);
  EXPECT_EQ(geometry.panel_y(), 194);
}

TEST(DialogRules, BadgeColourByLoaderInAnyCase) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"quilt", "mauve"},      {"Fabric", "yellow"}, {"FORGE", "blue"},   {"NeoForge", "peach"},
      {"liteloader", "green"}, {"", "green"},        {"forge ", "green"},
  };
  for (const auto& [loader, role] : cases)
    EXPECT_EQ(DialogRules::badge_role(QString::fromLatin1(loader)), QLatin1String(role)) << loader;
}

TEST(DialogRules, ButtonsShareTheSpareWidth) {
  EXPECT_EQ(DialogRules::button_width(452, 60, 100), 202);
  EXPECT_EQ(DialogRules::button_width(452, 100, 60), 242);
  // Long labels: each keeps its own width and the row runs past the body.
  EXPECT_EQ(DialogRules::button_width(452, 300, 200), 332);
  EXPECT_EQ(DialogRules::button_width(452, 200, 300), 232);
}

TEST(DialogRules, ImageCoversItsBoxCentred) {
  QImage wide(400, 100, QImage::Format_ARGB32);
  const QRectF r = DialogRules::cover(wide, 100, 58);
  EXPECT_DOUBLE_EQ(r.height(), 58);
  EXPECT_DOUBLE_EQ(r.width(), 232);
  EXPECT_DOUBLE_EQ(r.x(), -66);
  QImage tall(50, 200, QImage::Format_ARGB32);
  const QRectF t = DialogRules::cover(tall, 100, 58);
  EXPECT_DOUBLE_EQ(t.width(), 100);
  EXPECT_DOUBLE_EQ(t.y(), -171);
  EXPECT_EQ(DialogRules::cover(QImage(), 100, 58), QRectF(0, 0, 100, 58));
}

// Events: a page name requests it, '-' requests "", 's' the switch timer
// fires, 'e' the enter timer fires.
struct SwitchCase {
  std::vector<std::string> events;
  const char* current;
  PageState state;
  const char* direction;
  int restarts;
};

PageSwitchCore run(const std::vector<std::string>& events, bool directed) {
  PageSwitchCore core;
  for (const auto& e : events) {
    if (e == "s")
      core.switch_elapsed();
    else if (e == "e")
      core.enter_elapsed();
    else
      core.request(e == "-" ? QString() : QString::fromStdString(e), directed);
  }
  return core;
}

TEST(PageSwitch, FollowsRequestsWithDirection) {
  const std::vector<SwitchCase> cases = {
      // Opening shows the page at once, without a switch.
      {{"minecraft-choose"}, "minecraft-choose", PageState::shown, "in", 0},
      {{"minecraft-choose", "settings"}, "minecraft-choose", PageState::leave, "out", 1},
      {{"minecraft-choose", "settings", "s"}, "settings", PageState::enter, "out", 1},
      {{"minecraft-choose", "settings", "s", "e"}, "settings", PageState::shown, "out", 1},
      {{"settings", "mod-loader-choose"}, "settings", PageState::leave, "out", 1},
      {{"mod-loader-choose", "settings"}, "mod-loader-choose", PageState::leave, "in", 1},
      {{"settings", "minecraft-choose"}, "settings", PageState::leave, "in", 1},
      // Two requests within the 80 ms: one switch, straight to the second.
      {{"settings", "minecraft-choose", "mod-loader-choose"},
       "settings",
       PageState::leave,
       "out",
       2},
      {{"settings", "minecraft-choose", "mod-loader-choose", "s"},
       "mod-loader-choose",
       PageState::enter,
       "out",
       2},
      // The page on show asked for again calls the switch off.
      {{"settings", "mod-loader-choose", "settings"}, "settings", PageState::shown, "out", 1},
      {{"settings", "mod-loader-choose", "settings", "s"}, "settings", PageState::shown, "out", 1},
      // Empty clears at once, also mid-switch.
      {{"settings", "mod-loader-choose", "-"}, "", PageState::shown, "in", 1},
      {{"settings", "mod-loader-choose", "-", "s"}, "", PageState::shown, "in", 1},
      {{"settings", "mod-loader-choose", "s", "-", "e"}, "", PageState::shown, "in", 1},
      // An unknown page is no error.
      {{"settings", "elsewhere", "s", "e"}, "elsewhere", PageState::shown, "out", 1},
  };
  for (const auto& c : cases) {
    const PageSwitchCore core = run(c.events, true);
    std::string label;
    for (const auto& e : c.events) label += e + " ";
    EXPECT_EQ(core.current, QLatin1String(c.current)) << label;
    EXPECT_EQ(core.state(), c.state) << label;
    EXPECT_EQ(core.direction, QLatin1String(c.direction)) << label;
    EXPECT_EQ(core.switch_restarts, c.restarts) << label;
  }
}

TEST(PageSwitch, WithoutDirectionKeepsIn) {
  const PageSwitchCore core = run({"downloadDescription", "multiplayerManager", "s"}, false);
  EXPECT_EQ(core.current, QLatin1String("multiplayerManager"));
  EXPECT_EQ(core.phase, PagePhase::enter);
  EXPECT_EQ(core.direction, QLatin1String("in"));
}

// Events: "1"/"0" the copied flag, "s" the 80 ms, "e" the 16 ms.
TEST(CodeSwap, FollowsTheCopiedFlag) {
  struct Case {
    bool made_with;
    std::vector<std::string> events;
    bool displayed;
    PageState state;
    int restarts;
  };
  const std::vector<Case> cases = {
      // A page made while the flag is up shows "Copied!" at once.
      {true, {}, true, PageState::shown, 0},
      {false, {"1"}, false, PageState::leave, 1},
      {false, {"1", "s"}, true, PageState::enter, 1},
      {false, {"1", "s", "e"}, true, PageState::shown, 1},
      {true, {"0", "s", "e"}, false, PageState::shown, 1},
      // Back to the value on show within 80 ms: the fade runs on, the same
      // alternative enters again.
      {false, {"1", "0"}, false, PageState::leave, 1},
      {false, {"1", "0", "s"}, false, PageState::enter, 1},
      {false, {"1", "0", "1"}, false, PageState::leave, 2},
      {false, {"1", "0", "1", "s", "e"}, true, PageState::shown, 2},
      // A change while entering leaves at once.
      {false, {"1", "s", "0"}, true, PageState::leave, 2},
      {false, {"1", "s", "0", "e"}, true, PageState::leave, 2},
      {false, {"1", "s", "0", "e", "s"}, false, PageState::enter, 2},
      // Stray timer ends change nothing.
      {false, {"s", "e"}, false, PageState::shown, 0},
  };
  for (const auto& c : cases) {
    ui::overlays::CodeSwapCore core;
    core.reset(c.made_with);
    std::string label = c.made_with ? "made copied: " : "made: ";
    for (const auto& e : c.events) {
      label += e + " ";
      if (e == "s")
        core.swap_elapsed();
      else if (e == "e")
        core.settle_elapsed();
      else
        core.flag_changed(e == "1");
    }
    EXPECT_EQ(core.displayed, c.displayed) << label;
    EXPECT_EQ(core.state(), c.state) << label;
    EXPECT_EQ(core.swap_restarts, c.restarts) << label;
  }
}

}  // namespace
