/*
 * Exercises the UI globals from C++: setters and their change signals, bindings, registered
 * callbacks, and members derived from other members. Tests on the fixture get a fresh UiGlobals in
 * a temporary home, set inputs on one global and read the effect there or on another, so the links
 * between globals are covered too. The ThemeRoles, Accent and BridgeRules tests call plain
 * functions and need no globals. Only one UiGlobals may exist at a time, so each test that needs
 * one owns it and destroys it at its end.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTranslator>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "testing/fixtures.hpp"
#include "ui/globals/accent.hpp"
#include "ui/globals/rules.hpp"
#include "ui/globals/theme_palette.hpp"
#include "ui/globals/ui_globals.hpp"

using namespace ui::globals;
namespace theme = ui::theme;

namespace {

class UiGlobalsTest : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  // With the desktop not watched, the colour scheme and accent keep their defaults until a test
  // sets them, whatever machine runs the tests.
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
};

// QColor::rgba() packs the colour as 0xAARRGGBB, the same layout as the theme's numbers, so a
// comparison covers alpha too.
std::uint32_t argb(const QColor& c) {
  return c.rgba();
}

}  // namespace

// A plain TEST, because the fixture would already have created the globals. EXPECT_DEATH runs its
// statement in a child process, so the abort does not end the test run.
TEST(UiGlobalsAccess, AccessorsAbortBeforeTheGlobalsExist) {
  EXPECT_DEATH(SettingsBridge::get(), "before the UI globals were created");
  EXPECT_DEATH(Theme::create(nullptr, nullptr), "before the UI globals were created");
}

TEST_F(UiGlobalsTest, AccessorsReturnTheOwnedInstances) {
  EXPECT_EQ(&SettingsBridge::get(), &globals.settings_bridge());
  // The factory hands out the instance owned by UiGlobals and needs neither engine pointer for
  // that, so C++ and QML share one Theme.
  EXPECT_EQ(Theme::create(nullptr, nullptr), &globals.theme());
  EXPECT_EQ(globals.all().front(), &globals.settings_bridge());
  EXPECT_DEATH(UiGlobals second, "exist already");
}

TEST_F(UiGlobalsTest, EqualSetsNotifyOnceAndNanAlwaysCounts) {
  auto& settings = globals.settings_bridge();
  QSignalSpy width(&settings, &SettingsBridge::widthChanged);
  settings.set_width(QStringLiteral("1024"));
  // Built from a std::string so that the two QStrings share no data: the setter has to compare the
  // text, not the buffer.
  settings.set_width(QString::fromStdString("1024"));  // equal text, another buffer
  EXPECT_EQ(width.count(), 1);

  auto& anchor = globals.popup_anchor();
  QSignalSpy x(&anchor, &PopupAnchor::xChanged);
  // NaN is unequal to itself, so a setter that compares old and new sees a change each time, and
  // both calls notify.
  anchor.set_x(std::numeric_limits<double>::quiet_NaN());
  anchor.set_x(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(x.count(), 2);
}

TEST_F(UiGlobalsTest, ASetRemovesTheBinding) {
  auto& settings = globals.settings_bridge();
  auto& t = globals.theme();
  settings.set_palette(QStringLiteral("Latte"));
  // The binding reads settings.palette() inside the lambda, which is how the theme's name comes to
  // depend on the setting.
  t.bindable_palette_name().setBinding([&settings] { return settings.palette(); });
  EXPECT_TRUE(t.bindable_palette_name().hasBinding());
  EXPECT_EQ(t.palette_name(), "Latte");
  // A plain set drops the binding, so later palette changes in the settings no longer reach this
  // name. The colours still follow the name itself, as the base check shows.
  t.set_palette_name(QStringLiteral("Macchiato"));
  EXPECT_FALSE(t.bindable_palette_name().hasBinding());
  EXPECT_EQ(argb(t.base()),
            theme::swatch(theme::palette_of(theme::Flavor::Macchiato), theme::Swatch::base));
}

TEST_F(UiGlobalsTest, CallbacksRunTheirOneHandlerOrReturnTheDefault) {
  auto& clock = globals.clock_bridge();
  // Without a handler a callback returns the default of its return type: 0.0 for a double, false
  // for a bool.
  EXPECT_EQ(clock.now_ms(), 0.0);
  EXPECT_FALSE(clock.recent_input());
  EXPECT_EQ(clock.missing_handlers(), QStringList({"now_ms", "recent_input"}));
  clock.on_now_ms([] { return 1.0; });
  // There is one handler slot per callback, so the second registration wins and now_ms() gives
  // 2.0; the first lambda is not called.
  clock.on_now_ms([] { return 2.0; });  // replaces
  EXPECT_EQ(clock.now_ms(), 2.0);
  EXPECT_EQ(clock.missing_handlers(), QStringList({"recent_input"}));
  // The avatar widgets get no image until the avatar code registers.
  EXPECT_TRUE(globals.avatar_image_bridge()
                  .round_corners(QImage(4, 4, QImage::Format_ARGB32), 2, 4)
                  .isNull());
}

TEST_F(UiGlobalsTest, RegisteringWhileTheCallbackRunsAborts) {
  auto& chrome = globals.window_chrome_bridge();
  // Registering from inside the handler would overwrite the function object that is still
  // executing, so the registration aborts instead.
  chrome.on_drag_requested([&chrome] { chrome.on_drag_requested([] {}); });
  EXPECT_DEATH(chrome.drag_requested(), "while that callback runs");
}

TEST_F(UiGlobalsTest, NavigationKeepsReturnViewAndPhases) {
  auto& nav = globals.navigation_state();
  QStringList changes;
  nav.on_view_changed([&](QString view) { changes << view; });

  // Navigating to the current view is a no-op: no handler call, and the transition stays idle.
  nav.navigate("game");  // already there
  EXPECT_TRUE(changes.isEmpty());
  EXPECT_EQ(nav.transition(), "idle");

  // Goes from game through launch to settings. previous_view is the view just left, launch, while
  // return_view keeps the last view worth going back to, game.
  nav.navigate("launch");
  nav.navigate("settings");
  EXPECT_EQ(nav.return_view(), "game");  // the launch view is skipped
  EXPECT_EQ(nav.previous_view(), "launch");
  EXPECT_EQ(changes, QStringList({"launch", "settings"}));

  struct Phase {
    const char* view;
    const char* transition;
    const char* phase;
  };
  // The current view is settings and the previous one launch throughout; only the transition
  // changes. While starting, settings is at "enter" and launch is still shown; once running,
  // launch goes to "leave". The game view is neither of the two and stays shown.
  for (const Phase& p : {Phase{"settings", "starting", "enter"}, Phase{"settings", "idle", "shown"},
                         Phase{"launch", "starting", "shown"}, Phase{"launch", "running", "leave"},
                         Phase{"game", "starting", "shown"}}) {
    nav.set_transition(p.transition);
    EXPECT_EQ(nav.view_phase(p.view), p.phase) << p.view << " " << p.transition;
  }

  // Takes return_view as its target, not previous_view, so it lands on game and skips launch. That
  // uses up the return view, and the second call changes nothing.
  nav.go_back();
  EXPECT_EQ(nav.current_view(), "game");
  EXPECT_TRUE(nav.going_back());
  EXPECT_EQ(nav.previous_view(), "settings");
  EXPECT_EQ(nav.transition(), "starting");
  nav.go_back();  // nothing to return to
  EXPECT_EQ(nav.current_view(), "game");
  EXPECT_EQ(changes, QStringList({"launch", "settings", "game"}));

  // Code setting the view directly is heard too.
  nav.set_current_view("setup");
  // The handler follows the property, so a direct set that bypasses navigate() is reported as
  // well.
  EXPECT_EQ(changes.back(), "setup");
}

TEST_F(UiGlobalsTest, BumpSaturatesAndPlaceStoresTheAnchor) {
  auto& counter = globals.interaction_counter();
  counter.bump();
  EXPECT_EQ(counter.clicks(), 1);
  counter.set_clicks(std::numeric_limits<int>::max());
  // Created after set_clicks(), so the spy sees only the bump. At the int maximum the count stays
  // put instead of overflowing, and an unchanged value sends no signal.
  QSignalSpy spy(&counter, &InteractionCounter::clicksChanged);
  counter.bump();
  EXPECT_EQ(counter.clicks(), std::numeric_limits<int>::max());
  EXPECT_EQ(spy.count(), 0);

  auto& popup = globals.dropdown_popup_state();
  popup.set_owner_id("settings");
  popup.set_open(true);
  // Starts the serial at its maximum to show that choose() saturates it as bump() does its count.
  popup.set_result_serial(std::numeric_limits<int>::max());
  // Stores the value together with the current owner_id as result_owner, then closes the popup, so
  // a reader can tell which dropdown the result is for.
  popup.choose("Latte");
  EXPECT_EQ(popup.result_value(), "Latte");
  EXPECT_EQ(popup.result_owner(), "settings");
  EXPECT_EQ(popup.result_serial(), std::numeric_limits<int>::max());
  EXPECT_FALSE(popup.open());

  globals.popup_anchor().place(12, 34, 200);
  EXPECT_EQ(globals.popup_anchor().x(), 12);
  EXPECT_EQ(globals.popup_anchor().y(), 34);
  EXPECT_EQ(globals.popup_anchor().width(), 200);
}

// The tooltip belongs to the text that took it last; that text going away,
// or hidden, takes the tooltip with it, and one that lost it releases nothing.
TEST_F(UiGlobalsTest, TheTooltipGoesWithTheTextThatHoldsIt) {
  auto& anchor = globals.popup_anchor();
  // The first owner is a QQuickItem, which can be hidden; the second is a plain QObject, which can
  // only be destroyed. Both kinds may hold the tooltip.
  auto first = std::make_unique<QQuickItem>();
  auto second = std::make_unique<QObject>();
  anchor.take(first.get(), 1, "first", 1, 2, 30);
  EXPECT_TRUE(anchor.held_by(first.get()));
  EXPECT_EQ(anchor.owner_token(), 1);
  EXPECT_EQ(anchor.request_count(), 1);
  EXPECT_EQ(anchor.text(), "first");
  EXPECT_EQ(anchor.y(), 2);
  anchor.take(second.get(), 2, "second", 5, 6, 70);
  anchor.set_hovered(true);
  EXPECT_FALSE(anchor.held_by(first.get()));
  EXPECT_TRUE(anchor.held_by(second.get()));
  // The first text lost the tooltip to the second, so hiding and then destroying it must leave
  // token 2 and the hover state alone.
  first->setVisible(false);
  first.reset();
  EXPECT_EQ(anchor.owner_token(), 2);
  EXPECT_TRUE(anchor.hovered());
  // Destroying the holder releases the tooltip without any call from the owner: the token returns
  // to 0 and hovered to false.
  second.reset();
  EXPECT_EQ(anchor.owner_token(), 0);
  EXPECT_FALSE(anchor.hovered());
  // Nobody holds the tooltip now, and null must not count as a match for that empty state.
  EXPECT_FALSE(anchor.held_by(nullptr));

  auto shown = std::make_unique<QQuickItem>();
  anchor.take(shown.get(), 3, "shown", 0, 0, 10);
  anchor.set_hovered(true);
  // Hiding is enough to release it, although the item is still alive and its pointer still valid.
  shown->setVisible(false);
  EXPECT_EQ(anchor.owner_token(), 0);
  EXPECT_FALSE(anchor.hovered());
  EXPECT_FALSE(anchor.held_by(shown.get()));
  anchor.refresh_owner();  // an owner that holds nothing is not asked
}

TEST_F(UiGlobalsTest, DataNoticesShowOneAtATimeInOrderAndFollowTheLanguage) {
  auto& notices = globals.data_notices();
  QString word = "kept";
  // A notice stores a function, not a finished text. The lambda captures word by reference, so
  // running it again yields the current wording.
  notices.post("settings", [&] { return "settings " + word; });
  notices.post("accounts", [] { return QString("accounts"); });
  EXPECT_EQ(notices.text(), "settings kept");
  EXPECT_EQ(notices.count(), 2);

  // The same subject again replaces its notice where it stands.
  notices.post("settings", [&] { return "settings save failed " + word; });
  EXPECT_EQ(notices.text(), "settings save failed kept");
  EXPECT_EQ(notices.count(), 2);

  word = "gespeichert";
  // Runs the stored functions again; this is what brings the new word into the text on show.
  notices.retranslate();
  EXPECT_EQ(notices.text(), "settings save failed gespeichert");

  // Removes the notice on show, the oldest one, and the next in line takes its place.
  notices.dismiss();
  EXPECT_EQ(notices.text(), "accounts");
  EXPECT_FALSE(notices.has("settings"));
  notices.post("save", [] { return QString("save"); });
  // Withdraws by subject, not by position. Here accounts happens to be the one on show, so save
  // moves up.
  notices.withdraw("accounts");
  EXPECT_EQ(notices.text(), "save");
  notices.withdraw("save");
  notices.dismiss();  // nothing left: no effect
  EXPECT_EQ(notices.text(), QString());
  EXPECT_EQ(notices.count(), 0);
}

TEST_F(UiGlobalsTest, PaletteNameFollowsSettingsAndTheFrappeSpelling) {
  auto& settings = globals.settings_bridge();
  auto& t = globals.theme();
  auto& desktop = globals.system_theme();
  EXPECT_EQ(desktop.color_scheme(), 0);
  EXPECT_EQ(argb(desktop.accent()), 0xFFD47800);
  EXPECT_EQ(t.palette_name(), "Mocha");  // following the desktop, which says nothing
  settings.set_palette(QStringLiteral("Frappé"));
  EXPECT_EQ(t.palette_name(), "Frappe");
  const auto& frappe = theme::palette_of(theme::Flavor::Frappe);
  EXPECT_EQ(argb(t.base()), theme::swatch(frappe, theme::Swatch::base));
  // The name used in code is plain "Frappe"; the accent belongs only to the label shown to the
  // user.
  EXPECT_EQ(t.palette_label(t.palette_name()), QStringLiteral("Frappé"));

  // While following is on, a scheme reported by the desktop overrides the stored palette. The
  // stored choice is not lost: switching following off brings Frappe back without setting it
  // again.
  desktop.set_color_scheme(2);
  EXPECT_EQ(t.palette_name(), "Latte");
  settings.set_palette_follow_system(false);
  EXPECT_EQ(t.palette_name(), "Frappe");

  settings.set_high_contrast_mode(true);
  EXPECT_TRUE(t.high_contrast());
  EXPECT_EQ(argb(t.dialog_border()), 0xFF383B41u);  // Frappé keeps its border
}

TEST(ThemeRoles, HighContrastAndFlavourRules) {
  using theme::Swatch;
  // Takes expected colours from the palette table, so literals remain only for colours given as
  // fixed values.
  auto sw = [](theme::Flavor f, Swatch s) { return theme::swatch(theme::palette_of(f), s); };
  using F = theme::Flavor;

  const auto latte_hc = theme::roles_for("Latte", true);
  EXPECT_EQ(latte_hc.foreground, 0xFF000000u);  // Latte's text is black
  EXPECT_EQ(latte_hc.accent, sw(F::Latte, Swatch::lavender));
  EXPECT_EQ(latte_hc.accent_outline, sw(F::Latte, Swatch::overlay2));
  EXPECT_EQ(latte_hc.dialog_border, sw(F::Latte, Swatch::crust));
  // The same value as Mocha's text swatch, although the flavour here is Latte.
  EXPECT_EQ(latte_hc.on_accent, 0xFFCDD6F4u);

  const auto frappe_hc = theme::roles_for("Frappe", true);
  // Frappe keeps its own text colour in high contrast, whereas Mocha and Macchiato switch to
  // white.
  EXPECT_EQ(frappe_hc.foreground, sw(F::Frappe, Swatch::text));
  EXPECT_EQ(frappe_hc.dialog_border, 0xFF383B41u);
  EXPECT_EQ(frappe_hc.contrast_border, sw(F::Frappe, Swatch::overlay2));
  EXPECT_EQ(frappe_hc.accent, sw(F::Frappe, Swatch::overlay2));

  const auto mocha_hc = theme::roles_for("Mocha", true);
  EXPECT_EQ(mocha_hc.foreground, 0xFFFFFFFFu);
  EXPECT_EQ(mocha_hc.contrast_border, 0xFF7C7F93u);
  EXPECT_EQ(mocha_hc.dialog_border, sw(F::Mocha, Swatch::overlay2));
  // Outside high contrast the contrast border is fully transparent, not absent, so the role can be
  // read in both modes.
  EXPECT_EQ(theme::roles_for("Mocha", false).contrast_border, theme::kTransparent);
  EXPECT_EQ(theme::roles_for("Macchiato", true).contrast_border,
            sw(F::Macchiato, Swatch::overlay2));
  EXPECT_EQ(theme::roles_for("Macchiato", true).foreground, 0xFFFFFFFFu);

  // A name that selects Mocha only by falling through gets none of Mocha's own rules.
  const auto lower = theme::roles_for("latte", true);
  EXPECT_EQ(lower.base, sw(F::Mocha, Swatch::base));
  // The spelling "Mocha" gives white text in high contrast. The lower-case "latte" gets Mocha's
  // palette but keeps its ordinary text swatch.
  EXPECT_EQ(lower.foreground, sw(F::Mocha, Swatch::text));

  // Exact alpha bytes: 0.58, 0.18 and 0.48 of 255, rounded once.
  struct Outline {
    const char* name;
    std::uint8_t alpha;
  };
  // Worked out: 0.58 * 255 = 147.9 gives 148, 0.18 * 255 = 45.9 gives 46, and 0.48 * 255 = 122.4
  // gives 122.
  for (const Outline& o : {Outline{"Latte", 148}, Outline{"Mocha", 46}, Outline{"Frappe", 122},
                           Outline{"Macchiato", 122}}) {
    const auto roles = theme::roles_for(o.name, false);
    EXPECT_EQ(theme::alpha_of(roles.accent_outline), o.alpha) << o.name;
    // The mask drops the alpha byte checked above; the remaining colour must be the flavour's
    // lavender.
    EXPECT_EQ(roles.accent_outline & 0xFFFFFF,
              sw(theme::flavor_from_name(o.name), Swatch::lavender) & 0xFFFFFF);
    EXPECT_EQ(roles.control_border, roles.accent_outline);
    EXPECT_EQ(roles.control_radius, std::string(o.name) == "Latte" ? 4 : 6);
    EXPECT_EQ(roles.panel_radius, 10);
  }
  EXPECT_EQ(theme::faded(0xFF112233, 20), 0xCC112233u);  // 204 = 255 * 0.8
  // The second argument is the percentage taken off the existing alpha, not a new alpha, and the
  // colour bytes stay as they are. 115.2 rounds to 115, which is 0x73.
  EXPECT_EQ(theme::faded(0x80112233, 10), 0x73112233u);  // 128 * 0.9 = 115.2
}

// Pins the table with literal values. Other tests take their expected colours from this same table
// and would not notice a wrong entry.
TEST(ThemeRoles, GeneratedTableHoldsThePublishedColours) {
  using theme::Swatch;
  const auto& mocha = theme::palette_of(theme::Flavor::Mocha);
  EXPECT_EQ(theme::swatch(mocha, Swatch::base), 0xFF1E1E2Eu);
  EXPECT_EQ(theme::swatch(mocha, Swatch::text), 0xFFCDD6F4u);
  EXPECT_EQ(theme::swatch(mocha, Swatch::yellow), 0xFFF9E2AFu);
  const auto& latte = theme::palette_of(theme::Flavor::Latte);
  EXPECT_EQ(theme::swatch(latte, Swatch::text), 0xFF000000u);
  EXPECT_EQ(theme::swatch(latte, Swatch::base), 0xFFEFF1F5u);
  EXPECT_EQ(theme::swatch(theme::palette_of(theme::Flavor::Frappe), Swatch::base), 0xFF303446u);
  EXPECT_EQ(theme::swatch(theme::palette_of(theme::Flavor::Macchiato), Swatch::base), 0xFF24273Au);
}

TEST(Accent, KeepsTheLauncherLightnessWithTheDesktopHue) {
  // Without a desktop accent the launcher's own orange is used unchanged.
  EXPECT_EQ(theme::accent_from_desktop(std::nullopt), 0xFFD47800u);
  // The launcher's own orange comes back as itself (within a rounding step).
  const auto same = theme::accent_from_desktop(std::array{0xD4 / 255.0, 0x78 / 255.0, 0.0});
  EXPECT_NEAR(int((same >> 16) & 0xFF), 0xD4, 1);
  EXPECT_NEAR(int((same >> 8) & 0xFF), 0x78, 1);
  EXPECT_NEAR(int(same & 0xFF), 0x00, 1);

  // A colour outside the gamut at the orange's lightness could not come back with its chroma
  // unchanged, and the chroma check below would not hold.
  const std::array<double, 3> blue{0.3, 0.45, 0.7};  // within gamut at that lightness
  const auto mixed = theme::accent_from_desktop(blue);
  EXPECT_EQ(mixed >> 24, 0xFFu);
  // Splits the packed colour into red, green and blue from 0 to 1, the form that to_oklch takes.
  auto channels = [](theme::Argb c) {
    return std::array<double, 3>{((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                 (c & 0xFF) / 255.0};
  };
  const auto result = theme::to_oklch(channels(mixed));
  const auto orange = theme::to_oklch(channels(0xFFD47800));
  const auto desktop = theme::to_oklch(blue);
  // Lightness comes from the orange, hue and chroma from the desktop. The tolerances absorb the
  // rounding to eight bits per channel.
  EXPECT_NEAR(result.l, orange.l, 0.01);
  EXPECT_NEAR(result.h, desktop.h, 1.5);
  EXPECT_NEAR(result.c, desktop.c, 0.01);
  // A grey desktop accent has no chroma: a grey of the launcher's lightness.
  const auto grey = theme::accent_from_desktop(std::array{0.5, 0.5, 0.5});
  EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
}

TEST(BridgeRules, NatTypesSessionViewsPagesAndProgress) {
  using namespace ui::globals::rules;
  struct Nat {
    int type;
    const char* text;
  };
  // A type without a name of its own becomes "NAT" followed by the number, so the dash in "NAT-1"
  // is the minus sign of -1.
  for (const Nat& n :
       {Nat{-1, "NAT-1"}, Nat{0, "Unknown"}, Nat{1, "OpenInternet"}, Nat{5, "PortRestricted"},
        Nat{9, "SymmetricEasyDec"}, Nat{10, "NAT10"}, Nat{12, "NAT12"}}) {
    EXPECT_EQ(nat_type_text(n.type), n.text) << n.type;
  }

  struct View {
    bool guest_input;
    const char* state;
    const char* view;
  };
  // The guest_input flag is decided before the state: with it set, even "host-ok" shows the code
  // input. An unknown state falls back to waiting.
  for (const View& v :
       {View{false, "waiting", "waiting"}, View{false, "host-scanning", "hostScan"},
        View{false, "host-starting", "hostScan"}, View{false, "host-ok", "hostReady"},
        View{false, "guest-connecting", "guestJoining"},
        View{false, "guest-starting", "guestJoining"}, View{false, "guest-ok", "guestReady"},
        View{false, "exception", "exception"}, View{false, "something-new", "waiting"},
        View{true, "host-ok", "guestCodeInput"}}) {
    EXPECT_EQ(session_view(v.guest_input, v.state), v.view) << v.state;
  }

  // Six results to a page, rounded up: 12 fill two pages exactly, 13 need a third, and none give
  // no page.
  for (auto [results, pages] : {std::pair{0, 0}, {1, 1}, {6, 1}, {12, 2}, {13, 3}}) {
    EXPECT_EQ(page_count(results), pages) << results;
  }
  // A length of 0 yields 0 instead of a division by zero; 90 of 60 would be 1.5 and is capped at
  // 1.
  EXPECT_EQ(track_progress(30, 0), 0);
  EXPECT_EQ(track_progress(30, 60), 0.5);
  EXPECT_EQ(track_progress(90, 60), 1);

  EXPECT_EQ(measure_word("de"), "");
  // Regional forms of Chinese differ here, and the code is accepted with the region in either
  // case; German has no measure word.
  EXPECT_EQ(measure_word("zh_hk"), QStringLiteral("個"));
  EXPECT_EQ(measure_word("zh_CN"), QStringLiteral("个"));

  EXPECT_EQ(instance_display_name("1.20.1", "None", "", "Unnamed"), "1.20.1");
  // The loader's name is lower-cased and joined straight to its version. "None" in any of the
  // spellings used here means no loader, and an empty game version gives the fallback name.
  EXPECT_EQ(instance_display_name("1.20.1", "Fabric", "0.15.0", "Unnamed"), "1.20.1-fabric0.15.0");
  EXPECT_EQ(instance_display_name("", "NONE", "", "Unnamed"), "Unnamed");
}

TEST_F(UiGlobalsTest, ComputedBridgeMembersFollowTheirInputs) {
  auto& mp = globals.multiplayer_bridge();
  EXPECT_EQ(mp.nat_type_text(), "NAT-1");
  mp.set_nat_type(12);
  EXPECT_EQ(mp.nat_type_text(), "NAT12");
  EXPECT_EQ(mp.close_button_label(), "Close");
  EXPECT_EQ(mp.slide_direction(), "right");
  // One input drives three members: the view, the button label and the slide direction all change
  // with the session state.
  mp.set_session_state("host-ok");
  EXPECT_EQ(mp.session_view(), "hostReady");
  EXPECT_EQ(mp.close_button_label(), "Hide window (connection stays open)");
  EXPECT_EQ(mp.slide_direction(), "left");
  EXPECT_EQ(mp.download_status_text(), "Preparing to download the Pelmo Ravlet extension");
  mp.set_download_stage("finished");
  EXPECT_EQ(mp.download_status_text(), "Done!");

  auto& music = globals.music_player_bridge();
  music.tracks().set_rows({{.title = "First"}, {.title = "Second"}});
  // Rows alone give no title; the current index has to point at one of them first.
  EXPECT_EQ(music.current_title(), "");
  music.set_current_index(1);
  EXPECT_EQ(music.current_title(), "Second");
  music.tracks().set_row(1, {.title = "Renamed"});  // an in-place change is followed
  EXPECT_EQ(music.current_title(), "Renamed");
  // The index stays at 1 while only row 0 is left, so the title becomes empty rather than reading
  // past the end.
  music.tracks().set_rows({{.title = "First"}});
  EXPECT_EQ(music.current_title(), "");

  auto& create = globals.create_instance_bridge();
  EXPECT_TRUE(create.any_loading());
  EXPECT_EQ(create.display_name(), "Unnamed instance");
  create.set_game_version("1.21");
  create.set_loader("Quilt");
  create.set_loader_version("0.26.0");
  EXPECT_EQ(create.display_name(), "1.21-quilt0.26.0");
  // Loading starts out true for all four loaders, and any_loading turns false only when the last
  // of them is cleared.
  create.set_fabric_loading(false);
  create.set_quilt_loading(false);
  create.set_forge_loading(false);
  EXPECT_TRUE(create.any_loading());
  create.set_neoforge_loading(false);
  EXPECT_FALSE(create.any_loading());

  auto& form = globals.instance_settings_bridge();
  EXPECT_TRUE(form.advanced_customised());  // no collector of its own: the reset writes G1
  form.set_gc("G1");
  // G1 counts as not customised because it is the value that the reset writes; an empty collector
  // does count.
  EXPECT_FALSE(form.advanced_customised());
  form.set_gc("Z");
  EXPECT_TRUE(form.advanced_customised());
  form.set_gc("");
  form.set_wrap_command("mangohud");
  EXPECT_TRUE(form.advanced_customised());

  auto& add = globals.account_add_bridge();
  EXPECT_FALSE(add.microsoft_busy());
  add.set_microsoft_state("processing");
  EXPECT_TRUE(add.microsoft_busy());
  EXPECT_EQ(add.signin_page_texts().value("success_title").toString(), "Signed in");
  EXPECT_TRUE(add.signin_page_style().value("dark").toBool());

  auto& map = globals.world_map_bridge();
  EXPECT_TRUE(map.show_empty());
  EXPECT_FALSE(map.has_dimensions());
  map.dimensions().set_rows({{.id = "minecraft:overworld"}});
  EXPECT_TRUE(map.has_dimensions());
  EXPECT_FALSE(map.show_empty());
  // Emptying the model has to be noticed as well as filling it, so both derived members swing
  // back.
  map.dimensions().set_rows({});
  EXPECT_FALSE(map.has_dimensions());
  EXPECT_TRUE(map.show_empty());
}

TEST_F(UiGlobalsTest, BackgroundFollowsThePaletteAndAsksForARedraw) {
  auto& background = globals.background_bridge();
  int redraws = 0;
  background.on_viewport_changed([&] { ++redraws; });
  EXPECT_TRUE(background.dark());
  // Plain black, not Mocha's base swatch 0xFF1E1E2E; with Latte it is plain white in the same way.
  EXPECT_EQ(argb(background.base_color()), 0xFF000000u);  // the scheme's background
  globals.settings_bridge().set_palette_follow_system(false);
  globals.settings_bridge().set_palette("Latte");
  EXPECT_FALSE(background.dark());
  EXPECT_EQ(argb(background.base_color()), 0xFFFFFFFFu);
  // Switching following off leaves the palette at Mocha and asks for nothing; only the change to
  // Latte counts, hence exactly one redraw.
  EXPECT_EQ(redraws, 1);
}

TEST_F(UiGlobalsTest, SetSortCallbackAndSortPropertyStayApart) {
  auto& game = globals.game_view_bridge();
  QString asked;
  game.on_set_sort([&](QString key) { asked = key; });
  // Despite its name this is no setter: it runs the registered handler and leaves the property at
  // "playtime". store_sort() is what writes the property.
  game.set_sort("name");
  EXPECT_EQ(asked, "name");
  EXPECT_EQ(game.sort(), "playtime");
  game.store_sort("name");
  EXPECT_EQ(game.sort(), "name");
}

TEST_F(UiGlobalsTest, ClosingDuringALaunchAsksFirst) {
  auto& flags = globals.dialog_flags();
  // The result says whether the window may close now; the argument tells it that the exit was
  // already confirmed.
  EXPECT_TRUE(flags.window_close_requested(false));  // not launching: closes at once
  EXPECT_TRUE(flags.close_button_pressed());
  globals.navigation_state().navigate("launch");
  // The launch view after a refused or ended attempt: nothing to abort.
  EXPECT_TRUE(flags.close_button_pressed());
  EXPECT_TRUE(flags.window_close_requested(false));
  EXPECT_FALSE(flags.launch_quit_prompt_open());
  // The prompt depends on a running task, not on the launch view alone, as the two closes just
  // above went through.
  globals.launch_progress_bridge().set_task_running(true);
  EXPECT_FALSE(flags.close_button_pressed());
  EXPECT_TRUE(flags.launch_quit_prompt_open());
  // Taking the prompt down makes the next request a first close again.
  flags.set_launch_quit_prompt_open(false);
  EXPECT_FALSE(flags.window_close_requested(false));  // first close: the prompt
  EXPECT_TRUE(flags.launch_quit_prompt_open());
  EXPECT_TRUE(flags.window_close_requested(false));  // second close quits
  // A confirmed exit closes even after the launch took the prompt down.
  flags.set_launch_quit_prompt_open(false);
  // The task is still running and no prompt is open, so only the confirmed argument lets this
  // close through.
  EXPECT_TRUE(flags.window_close_requested(true));
  EXPECT_FALSE(flags.launch_quit_prompt_open());
}

// A move stopped half way hides the data until the next start: no close, not
// even a confirmed exit, ends the run while one runs; the close is kept.
TEST_F(UiGlobalsTest, ClosingWhileTheDataMovesWaitsForTheMove) {
  auto& flags = globals.dialog_flags();
  globals.settings_bridge().set_storage_busy(true);
  // A running move outranks the confirmation. The refused close is remembered in close_after_move
  // instead of opening the launch prompt.
  EXPECT_FALSE(flags.window_close_requested(true));
  EXPECT_TRUE(flags.close_after_move());
  // Cleared so that the next check shows the close button recording the wish by itself.
  flags.set_close_after_move(false);
  EXPECT_FALSE(flags.close_button_pressed());
  EXPECT_TRUE(flags.close_after_move());
  EXPECT_FALSE(flags.launch_quit_prompt_open());
  globals.settings_bridge().set_storage_busy(false);
  EXPECT_TRUE(flags.window_close_requested(false));
}

namespace {

class GermanPrefix : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char*, int) const override {
    // Both the context and the exact source text must match, including the trailing space of the
    // prefix.
    if (QByteArray(context) == "CommonTexts" && QByteArray(source) == "[Disabled] ") {
      return QStringLiteral("[Deaktiviert] ");
    }
    // A null QString tells Qt that this translator has no entry, so the lookup goes on and ends
    // with the source text.
    return QString();
  }
  // A QTranslator that has loaded no file reports itself as empty, and Qt announces no language
  // change when an empty one is installed. Without this override the computed texts would not be
  // told to refresh.
  bool isEmpty() const override { return false; }
};

}  // namespace

TEST(UiGlobalsLanguage, TextsComputedInCodeFollowALanguageSwitch) {
  pelmo_testing::TempHome home;
  UiGlobals globals{UiGlobals::Options{.watch_desktop = false}};
  // Read once before the switch, so that a value computed in the old language exists and has to be
  // refreshed.
  EXPECT_EQ(globals.common_texts().disabled_prefix(), "[Disabled] ");
  GermanPrefix german;
  QCoreApplication::installTranslator(&german);
  EXPECT_EQ(globals.common_texts().disabled_prefix(), "[Deaktiviert] ");
  // Removing the translator is a language change too, so the text must return to the source
  // wording.
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(globals.common_texts().disabled_prefix(), "[Disabled] ");
}

TEST_F(UiGlobalsTest, ImagesCompareByTheirCacheKey) {
  auto& game = globals.game_view_bridge();
  QSignalSpy spy(&game, &GameViewBridge::account_avatarChanged);
  QImage avatar(18, 18, QImage::Format_ARGB32);
  avatar.fill(Qt::red);
  game.set_account_avatar(avatar);
  game.set_account_avatar(avatar);  // the same image again: nothing changes
  EXPECT_EQ(spy.count(), 1);
  // The copy shares its pixels and its cache key with avatar until setPixel() detaches it; the
  // detached image has a key of its own.
  QImage repainted = avatar;
  repainted.setPixel(0, 0, 0xFF0000FF);  // detached: a new image
  game.set_account_avatar(repainted);
  EXPECT_EQ(spy.count(), 2);
  game.set_account_avatar(QImage());
  // Two null images count as equal, so only the step from the repainted avatar to no image adds a
  // third signal.
  game.set_account_avatar(QImage());
  EXPECT_EQ(spy.count(), 3);
  EXPECT_TRUE(game.account_avatar().isNull());
}
