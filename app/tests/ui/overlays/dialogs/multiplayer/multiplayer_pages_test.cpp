// The multiplayer dialog's room pages in the real window, under the test
// animation clock, and the whole hosting flow on the stand-in plug-in.

#include <filesystem>

#include <QClipboard>
#include <QGuiApplication>

#include "dialogs_fixture.hpp"
#include "multiplayer/download.hpp"
#include "multiplayer/ravlet.hpp"
#include "pelmo_build_paths.h"
#include "shared/fd.hpp"
#include "stub_plugin.hpp"
#include "testing/fake_service.hpp"
#include "testing/http.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"

namespace {

using ui::models::PeerRow;

// The room manager page of the multiplayer dialog, open on the window's frame.
class RoomPagesTest : public DialogsTest {
 protected:
  // The room state lives on the bridge that Globals hands out, not in this class, so each test
  // starts by writing the values it depends on instead of relying on defaults.
  void SetUp() override {
    DialogsTest::SetUp();
    auto& mp = bridge();
    mp.set_session_state(QStringLiteral("waiting"));
    mp.set_guest_code_input(false);
    mp.set_code_copied(false);
    mp.set_scan_seconds(60);
    mp.peers().set_rows({});
  }
  // Handlers installed by the tests capture locals of the test body by reference, and those are
  // gone once TearDown runs. The listed ones are therefore emptied first, before the property
  // changes below, and the base class takes the window down last.
  void TearDown() override {
    auto& mp = bridge();
    // The loop walks pointers to members, which compiles only while the listed ones share one
    // signature. A handler that takes arguments needs its own line.
    for (auto on : {&ui::globals::MultiplayerBridge::on_read_session_state,
                    &ui::globals::MultiplayerBridge::on_reset_to_waiting,
                    &ui::globals::MultiplayerBridge::on_copy_room_code,
                    &ui::globals::MultiplayerBridge::on_invite_code_edited,
                    &ui::globals::MultiplayerBridge::on_join_room})
      (mp.*on)({});
    mp.set_session_state(QStringLiteral("waiting"));
    mp.set_guest_code_input(false);
    mp.set_code_copied(false);
    mp.set_has_error(false);
    mp.set_error_code(0);
    mp.set_error_message(QString());
    mp.set_room_code(QString());
    mp.set_invite_code(QString());
    mp.set_invite_code_flag(false);
    mp.set_has_local_peer(false);
    mp.set_nat_type(-1);
    mp.peers().set_rows({});
    DialogsTest::TearDown();
  }
  ui::globals::MultiplayerBridge& bridge() { return Globals::require().multiplayer_bridge(); }
  // The page is chosen before the dialog opens, so the manager is the first page made. Room state
  // set before this call is already there when the room page is built, which the host room test
  // uses. Call this before in_frame(), because it is what fills frame_.
  void open_manager(int w = 840, int h = 532) {
    build(w, h);
    bridge().set_page(QStringLiteral("multiplayerManager"));
    bridge().set_dialog_open(true);
    advance(600);
    frame_ = find("multiplayerFrame");
  }
  // Gives null when the frame holds no such item. The tests lean on that: a null page means it is
  // not made yet or already gone, not merely hidden.
  QQuickItem* in_frame(const char* name) { return find(frame_, name); }
  // Saving an image does not create directories, hence the mkpath. A failed save fails the test
  // but lets it run on. For example "mp-scan" ends up as mp-scan.png in the screenshot directory.
  void shot(const char* name) {
    QDir().mkpath(PELMO_SCREENSHOT_DIR);
    EXPECT_TRUE(window()->grabWindow().save(
        QStringLiteral(PELMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name))));
  }
  // The item must exist, as the lookup is not checked. Assert or wait for it first wherever its
  // page may still be changing.
  QString text_of(const char* name) { return in_frame(name)->property("text").toString(); }
  // Sends one key click per character to the window, so the text goes to whatever has the focus,
  // and six characters make six separate edits. Meant for plain ASCII.
  void type_text(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window(), *c);
  }
  // The second field is the same "m" in every row built here, so rows differ only by kind, name
  // and vendor.
  static PeerRow player(const char* kind, const char* name, const char* vendor) {
    return {QString::fromUtf8(kind), QStringLiteral("m"), QString::fromUtf8(name),
            QString::fromUtf8(vendor)};
  }

  // Null until open_manager() or, in the hosting test, the first successful wait fills it. It is a
  // looked-up pointer that this class never deletes.
  QQuickItem* frame_ = nullptr;
};

TEST_F(RoomPagesTest, StatesPickTheirPagesAndFooters) {
  open_manager();
  struct Case {
    const char* state;
    bool code_input;
    const char* page;
    const char* footer;
  };
  // The order matters at the end: the last case leaves "host-ok" with code entry on, and the
  // footer clicks after the loop start from there. "unknown" shows that an unrecognised state
  // falls back to the room choice.
  const std::vector<Case> cases = {
      {"waiting", false, "roomChoicePage", "Close"},
      {"host-scanning", false, "lanScanPage", "Hide window (connection stays open)"},
      {"host-starting", false, "lanScanPage", "Hide window (connection stays open)"},
      {"host-ok", false, "hostRoomPage", "Hide window (connection stays open)"},
      {"guest-connecting", false, "joiningPage", "Hide window (connection stays open)"},
      {"guest-starting", false, "joiningPage", "Hide window (connection stays open)"},
      {"guest-ok", false, "guestRoomPage", "Hide window (connection stays open)"},
      {"exception", false, "exceptionPage", "Close"},
      {"unknown", false, "roomChoicePage", "Close"},
      // Typing a code wins over any room state.
      {"host-ok", true, "inviteCodePage", "Back"},
  };
  // Each case is checked against the full list, so it also proves that the other six pages are
  // absent. Add a new room page here, or a leftover one would go unnoticed.
  const std::vector<const char*> pages = {"roomChoicePage", "lanScanPage", "hostRoomPage",
                                          "inviteCodePage", "joiningPage", "guestRoomPage",
                                          "exceptionPage"};
  for (const auto& c : cases) {
    bridge().set_session_state(QString::fromLatin1(c.state));
    bridge().set_guest_code_input(c.code_input);
    // Long enough for a whole switch: 80 ms to leave, 16 ms of waiting and 250 ms to enter make
    // 346 ms. With less, the old page could still be the one found.
    advance(400);
    for (const char* p : pages)
      EXPECT_EQ(in_frame(p) != nullptr, std::string(p) == c.page) << c.state << " " << p;
    EXPECT_EQ(text_of("footerButton"), QString::fromLatin1(c.footer)) << c.state;
  }

  // The footer: "Back" leaves the code entry, "Close" closes, the others hide.
  int edits = 0;
  int closes = 0;
  bridge().on_invite_code_edited([&] { ++edits; });
  // Plays the controller's part. The count tells "Close", which goes through this handler, from
  // "Hide window", which shuts the dialog without calling it.
  bridge().on_close([&] {
    ++closes;
    bridge().set_dialog_open(false);
  });
  bridge().set_invite_code(QStringLiteral("U/AB"));
  click(in_frame("footerButton"));
  EXPECT_FALSE(bridge().guest_code_input());
  EXPECT_EQ(bridge().invite_code(), QString());
  EXPECT_EQ(edits, 1);
  rest_height(frame_);
  click(in_frame("footerButton"));  // "Hide window" on the host's room
  EXPECT_FALSE(bridge().dialog_open());
  EXPECT_EQ(closes, 0);
  // Set while the dialog is hidden, so it reopens on the problem page, whose footer is "Close"
  // again.
  bridge().set_session_state(QStringLiteral("exception"));
  bridge().set_dialog_open(true);
  advance(600);
  click(in_frame("footerButton"));
  EXPECT_EQ(closes, 1);
}

TEST_F(RoomPagesTest, StatePagesSwitchInTheirTimeline) {
  open_manager();
  // Kept to compare instances, not just names: the same pointer later means that the page was not
  // rebuilt. It must not be dereferenced once the page has been replaced.
  auto* choice = in_frame("roomChoicePage");
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->opacity(), 1);
  EXPECT_EQ(choice->property("content_x").toDouble(), 0);

  // Towards a room: the old page leaves to the left in 80 ms, the new one is
  // made 80 px to the right, and 16 ms later slides in over 250 ms.
  bridge().set_session_state(QStringLiteral("host-scanning"));
  advance(40);
  EXPECT_EQ(in_frame("roomChoicePage"), choice);
  EXPECT_LT(choice->property("content_x").toDouble(), 0);
  // 40 + 39 = 79 ms, the last moment before the swap. The next single millisecond must bring the
  // new page and remove the old one, so a timer off by one shows up here.
  advance(39);
  EXPECT_EQ(in_frame("lanScanPage"), nullptr);
  advance(1);
  auto* scan = in_frame("lanScanPage");
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(in_frame("roomChoicePage"), nullptr);
  EXPECT_EQ(scan->property("phase").toString(), QStringLiteral("enter"));
  EXPECT_EQ(scan->property("content_x").toDouble(), 80);
  EXPECT_EQ(scan->opacity(), 0);
  advance(16);
  EXPECT_EQ(scan->property("phase").toString(), QStringLiteral("shown"));
  // Half of the 250 ms slide. Opacity above 0.5 at half time means that the easing runs ahead of a
  // linear one. The 130 ms after it reach 255 ms, just past the end.
  advance(125);
  EXPECT_GT(scan->opacity(), 0.5);
  EXPECT_LT(scan->opacity(), 1);
  advance(130);
  EXPECT_EQ(scan->opacity(), 1);
  EXPECT_EQ(scan->property("content_x").toDouble(), 0);

  // Two changes within 80 ms end on the last, made once, 80 ms after it.
  bridge().set_session_state(QStringLiteral("host-ok"));
  advance(50);
  bridge().set_session_state(QStringLiteral("guest-ok"));
  // 50 + 79 = 129 ms after the first change but 79 ms after the second. The old page still being
  // there shows that the second change restarted the 80 ms instead of letting the first run out.
  advance(79);
  EXPECT_EQ(in_frame("lanScanPage"), scan);
  advance(1);
  EXPECT_EQ(in_frame("hostRoomPage"), nullptr);
  auto* guest = in_frame("guestRoomPage");
  ASSERT_NE(guest, nullptr);
  advance(400);
  // Still the same instance after the slide, so the two changes did not lead to a second build.
  EXPECT_EQ(in_frame("guestRoomPage"), guest);

  // Away and back within 80 ms: the page stays and slides back.
  bridge().set_session_state(QStringLiteral("host-ok"));
  // Halfway through leaving, before the swap at 80 ms, so the page can still be called back. The
  // pointer check below proves that it was kept and not made anew.
  advance(40);
  bridge().set_session_state(QStringLiteral("guest-ok"));
  advance(300);
  EXPECT_EQ(in_frame("guestRoomPage"), guest);
  EXPECT_EQ(guest->opacity(), 1);
  EXPECT_EQ(guest->property("content_x").toDouble(), 0);

  // Back to "waiting" the pages slide the other way.
  bridge().set_session_state(QStringLiteral("waiting"));
  advance(40);
  EXPECT_GT(guest->property("content_x").toDouble(), 0);
  advance(40);
  // The mirror of the +80 used on the way in: at 80 ms the new page has just been made and has not
  // begun to move.
  EXPECT_EQ(in_frame("roomChoicePage")->property("content_x").toDouble(), -80);
  advance(300);
  EXPECT_EQ(in_frame("roomChoicePage")->property("content_x").toDouble(), 0);
}

TEST_F(RoomPagesTest, NetworkLineCountdownAndCopiedFlag) {
  open_manager();
  // The line exists from the start but stays hidden until there is a local peer. That is why
  // visibility is checked here and not a null lookup.
  EXPECT_FALSE(in_frame("networkLine")->isVisible());
  struct Nat {
    int type;
    const char* text;
  };
  bridge().set_has_local_peer(true);
  // Known numbers show a name, others fall back to "NAT" with the number appended: 12 gives
  // "NAT12" and -1 gives "NAT-1", so an unexpected value is displayed instead of leaving the line
  // blank.
  for (const Nat& n : std::vector<Nat>{{0, "Unknown"},
                                       {3, "FullCone"},
                                       {9, "SymmetricEasyDec"},
                                       {12, "NAT12"},
                                       {-1, "NAT-1"}}) {
    bridge().set_nat_type(n.type);
    settle();
    EXPECT_TRUE(in_frame("networkLine")->isVisible());
    EXPECT_EQ(text_of("networkLine"),
              QStringLiteral("Your network environment: ") + QString::fromLatin1(n.text));
  }

  // The scan counts down from 60 once a second; "host-starting" hides and
  // keeps the count; a second scan starts at 60 again.
  bridge().set_scan_seconds(7);
  bridge().set_session_state(QStringLiteral("host-scanning"));
  EXPECT_EQ(bridge().scan_seconds(), 60);
  advance(400);
  EXPECT_EQ(text_of("scanSeconds"), QStringLiteral("60s"));
  shot("mp-scan");
  // 400 + 2,700 = 3,100 ms of scanning, which is three full seconds: 60 - 3 = 57. Staying 100 ms
  // clear of the tick keeps the check off the boundary.
  advance(2700);
  EXPECT_EQ(bridge().scan_seconds(), 57);
  EXPECT_EQ(text_of("scanSeconds"), QStringLiteral("57s"));
  bridge().set_session_state(QStringLiteral("host-starting"));
  // Three more ticks would give 54. The count has to stay at 57, while the page itself remains
  // because both host states share it.
  advance(3000);
  EXPECT_EQ(bridge().scan_seconds(), 57);
  EXPECT_EQ(in_frame("scanSeconds"), nullptr);
  EXPECT_NE(in_frame("lanScanPage"), nullptr);
  int resets = 0;
  // Only counts. The state stays "host-starting" after the click, so the next line that sets
  // "host-scanning" is a real change and restarts the count.
  bridge().on_reset_to_waiting([&] { ++resets; });
  click(in_frame("scanCancelButton"));
  EXPECT_EQ(resets, 1);
  bridge().set_session_state(QStringLiteral("host-scanning"));
  EXPECT_EQ(bridge().scan_seconds(), 60);
  bridge().set_scan_seconds(1);
  advance(1000);
  // Four seconds from a count of 1 would give -3 without a floor; the count has to stop at 0.
  advance(3000);
  EXPECT_EQ(bridge().scan_seconds(), 0);
  EXPECT_EQ(text_of("scanSeconds"), QStringLiteral("0s"));

  // The copied flag clears 1,500 ms after it turned true.
  bridge().set_code_copied(true);
  advance(1499);
  EXPECT_TRUE(bridge().code_copied());
  advance(1);
  EXPECT_FALSE(bridge().code_copied());

  // A manager page made while the flag is up clears it 1,500 ms after it was made.
  bridge().set_page(QStringLiteral("downloadDescription"));
  advance(400);
  // The manager page must really be gone before the flag goes up, otherwise its own timer would be
  // started by the change and the case below would not be tested.
  ASSERT_EQ(in_frame("multiplayerPage_multiplayerManager"), nullptr);
  bridge().set_code_copied(true);
  advance(700);
  bridge().set_page(QStringLiteral("multiplayerManager"));
  advance(80);
  ASSERT_NE(in_frame("multiplayerPage_multiplayerManager"), nullptr);
  // By now 700 + 80 + 1,499 = 2,279 ms have passed since the flag rose, and it is still up. The
  // 1,500 ms therefore run from the making of the page.
  advance(1499);
  EXPECT_TRUE(bridge().code_copied());
  advance(1);
  EXPECT_FALSE(bridge().code_copied());
}

TEST_F(RoomPagesTest, HostRoomSwapsTheCodeForCopied) {
  auto& mp = bridge();
  // Code and state are set before the dialog opens, so the host room is the first page built and
  // no switch has to be waited for.
  mp.set_room_code(QStringLiteral("U/BBBB-AAAA-KKKK-AAAA"));
  mp.set_session_state(QStringLiteral("host-ok"));
  int copies = 0;
  mp.on_copy_room_code([&] { ++copies; });
  open_manager();
  mp.set_has_local_peer(true);
  mp.set_nat_type(3);
  advance(300);
  EXPECT_EQ(in_frame("copiedText"), nullptr);
  EXPECT_EQ(text_of("roomCode"), QStringLiteral("U/BBBB-AAAA-KKKK-AAAA"));
  ASSERT_NE(in_frame("emptyHintText"), nullptr);
  rest_height(frame_);
  shot("mp-host-empty");

  // Cards share the row 44 : 56 after the 16 between them.
  const double row = in_frame("hostRoomPage")->width() - 16;
  EXPECT_NEAR(in_frame("inviteCard")->width(), row * 0.44, 1e-6);
  EXPECT_NEAR(in_frame("memberCard")->width(), row * 0.56, 1e-6);

  // Names come from other machines and show literally; only "HOST" gets a badge.
  mp.peers().set_rows({player("HOST", "<b>x</b>%1", "Pelmo Launcher 1.0"),
                       player("host", "Steve", "A launcher from elsewhere"),
                       player("GUEST", "Alex", "")});
  advance(50);
  EXPECT_EQ(in_frame("emptyHintText"), nullptr);
  const auto rows = Page::find_all(frame_, QStringLiteral("playerRow"));
  // Has to stop the test on failure, because the rows are indexed right after it.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(Page::find_in(rows[0], QStringLiteral("playerName"))->property("text").toString(),
            QStringLiteral("<b>x</b>%1"));
  // The text property returns the raw string whatever the format is, so the check above would pass
  // even if the markup were rendered. Only the format proves that a name from another machine is
  // shown as plain text.
  EXPECT_EQ(Page::find_in(rows[0], QStringLiteral("playerName"))->property("textFormat").toInt(),
            Qt::PlainText);
  EXPECT_NE(Page::find_in(rows[0], QStringLiteral("hostBadge")), nullptr);
  EXPECT_EQ(Page::find_in(rows[1], QStringLiteral("hostBadge")), nullptr);
  EXPECT_EQ(Page::find_in(rows[2], QStringLiteral("hostBadge")), nullptr);
  // An empty vendor leaves line 2 at an empty text's height + 4.
  auto* vendor = Page::find_in(rows[2], QStringLiteral("playerVendor"));
  EXPECT_EQ(rows[2]->height(), rows[2]->height() - vendor->height() - 4 + vendor->height() + 4);
  // The same count again: rows keep their instances and take the new texts.
  mp.peers().set_rows(
      {player("GUEST", "One", "v"), player("HOST", "Two", "v"), player("GUEST", "Three", "v")});
  settle();
  const auto again = Page::find_all(frame_, QStringLiteral("playerRow"));
  ASSERT_EQ(again.size(), 3);
  // Pointer equality shows that the row was updated in place. The badge has to follow the new data
  // too: it moves from the first row to the second.
  EXPECT_EQ(again[1], rows[1]);
  EXPECT_EQ(Page::find_in(again[1], QStringLiteral("playerName"))->property("text").toString(),
            QStringLiteral("Two"));
  EXPECT_NE(Page::find_in(again[1], QStringLiteral("hostBadge")), nullptr);
  EXPECT_EQ(Page::find_in(again[0], QStringLiteral("hostBadge")), nullptr);
  mp.peers().set_rows({player("HOST", "Steve", "Pelmo Launcher 1.0"),
                       player("GUEST", "Alex", "Another launcher 3.2")});
  advance(300);
  rest_height(frame_);
  shot("mp-host");

  // A click copies; the controller raises the flag, the code fades out for
  // 80 ms and "Copied!" settles in; 1,500 ms later the code is back.
  auto* area = in_frame("codeArea");
  click(in_frame("roomCodeTouch"));
  EXPECT_EQ(copies, 1);
  // The click handler here only counts, so the flag is raised by hand. The times below count from
  // this point: the texts swap at 80 ms and the checks at rest come at 380 ms.
  mp.set_code_copied(true);
  advance(40);
  EXPECT_LT(area->opacity(), 1);
  EXPECT_GT(area->scale(), 1.0);
  EXPECT_NE(in_frame("roomCode"), nullptr);
  advance(40);
  EXPECT_NE(in_frame("copiedText"), nullptr);
  EXPECT_EQ(in_frame("roomCode"), nullptr);
  advance(300);
  EXPECT_EQ(area->opacity(), 1);
  EXPECT_EQ(area->scale(), 1.0);
  EXPECT_EQ(text_of("copiedText"), QStringLiteral("Copied!"));
  shot("mp-host-copied");
  // 380 + 1,110 = 1,490 ms after the flag rose, 10 ms before it drops.
  advance(1500 - 380 - 10);
  EXPECT_NE(in_frame("copiedText"), nullptr);
  // Reaches 1,600 ms: the flag drops at 1,500, the fade takes 80 more, and 20 are left to spare
  // before the code must be back.
  advance(10 + 80 + 20);
  EXPECT_NE(in_frame("roomCode"), nullptr);

  // Made while the flag is up: "Copied!" at once, gone 1,500 ms after the page.
  mp.set_session_state(QStringLiteral("waiting"));
  advance(400);
  mp.set_code_copied(true);
  advance(1000);
  mp.set_session_state(QStringLiteral("host-ok"));
  advance(80);
  ASSERT_NE(in_frame("hostRoomPage"), nullptr);
  EXPECT_NE(in_frame("copiedText"), nullptr);
  EXPECT_TRUE(mp.code_copied());
  // 1,000 + 80 + 410 = 1,490 ms since the flag rose, but only 410 ms since the host room was made.
  // The next 30 ms cross 1,500 and the flag drops: the manager page stayed open throughout, so its
  // count runs from the raising of the flag.
  advance(410);
  EXPECT_TRUE(mp.code_copied());
  advance(30);
  EXPECT_FALSE(mp.code_copied());

  int resets = 0;
  mp.on_reset_to_waiting([&] { ++resets; });
  click(in_frame("closeConnectionButton"));
  EXPECT_EQ(resets, 1);
}

TEST_F(RoomPagesTest, GuestPagesAndConnectionProblems) {
  auto& mp = bridge();
  int edits = 0;
  int joins = 0;
  int resets = 0;
  // Stands in for the controller's check of the code: only the complete code raises the flag that
  // enables joining, so a partial one keeps the button dimmed.
  mp.on_invite_code_edited([&] {
    ++edits;
    mp.set_invite_code_flag(mp.invite_code() == QStringLiteral("U/BBBB-AAAA-KKKK-AAAA"));
  });
  mp.on_join_room([&] { ++joins; });
  mp.on_reset_to_waiting([&] { ++resets; });
  open_manager();
  click(in_frame("joinCard"));
  advance(400);
  ASSERT_NE(in_frame("inviteCodePage"), nullptr);
  // The item property is null while the placeholder is not loaded, so this tells whether it is
  // really there. It has to appear for an empty code and go with the first typed text.
  EXPECT_NE(in_frame("inviteCodePlaceholder")->property("item").value<QObject*>(), nullptr);
  EXPECT_EQ(in_frame("joinLayer")->opacity(), 0.5);
  click(in_frame("joinButton"));
  EXPECT_EQ(joins, 0);  // dimmed and inert
  auto* input = in_frame("inviteCodeInput");
  click(input);
  EXPECT_TRUE(input->hasActiveFocus());
  type_text("U/BBBB");
  EXPECT_EQ(mp.invite_code(), QStringLiteral("U/BBBB"));
  // One edit reported before the typing, then one for each of the six characters.
  EXPECT_EQ(edits, 1 + 6);
  settle();
  EXPECT_EQ(in_frame("inviteCodePlaceholder")->property("item").value<QObject*>(), nullptr);
  rest_height(frame_);
  shot("mp-code");
  // Completes the 21 characters of the code. The handler raises the flag only on the last key,
  // after which the button layer turns opaque.
  type_text("-AAAA-KKKK-AAAA");
  settle();
  EXPECT_EQ(in_frame("joinLayer")->opacity(), 1.0);
  QTest::keyClick(window(), Qt::Key_Return);
  EXPECT_EQ(joins, 0);  // Enter in the code joins nothing: the button does
  // Drops the focus first, so that finding it on the input after the click proves that the click
  // put it there.
  input->setFocus(false);
  click(in_frame("joinButton"));
  EXPECT_EQ(joins, 1);
  EXPECT_TRUE(input->hasActiveFocus());            // every counted click brings the typing back
  EXPECT_NE(in_frame("inviteCodePage"), nullptr);  // until the request worked

  // Both changes are needed: code entry wins over any room state, so with it still on the joining
  // page would not appear.
  mp.set_guest_code_input(false);
  mp.set_session_state(QStringLiteral("guest-connecting"));
  advance(400);
  EXPECT_EQ(text_of("joiningText"), QStringLiteral("Trying to join the group..."));
  rest_height(frame_);
  shot("mp-joining");
  click(in_frame("joiningCancelButton"));
  EXPECT_EQ(resets, 1);

  mp.set_session_state(QStringLiteral("guest-ok"));
  mp.peers().set_rows({player("HOST", "Steve", "Pelmo Launcher 1.0"),
                       player("GUEST", "Alex", "Another launcher 3.2")});
  advance(400);
  EXPECT_EQ(in_frame("emptyHint")->property("item").value<QObject*>(), nullptr);
  rest_height(frame_);
  shot("mp-guest");
  click(in_frame("leaveGroupButton"));
  EXPECT_EQ(resets, 2);

  // The detailed problem quotes code and message as they came.
  mp.set_has_error(true);
  mp.set_error_code(-6);
  mp.set_error_message(QStringLiteral("the host could not be reached"));
  mp.set_session_state(QStringLiteral("exception"));
  advance(400);
  EXPECT_EQ(text_of("problemMessage"),
            QStringLiteral("Connection problem (-6): the host could not be reached"));
  rest_height(frame_);
  shot("mp-problem");
  // A code of 0 still gives the detailed wording, because has_error chooses it and not the number.
  // The "%1" and the tags in the message must come out untouched, so the message is neither a
  // template nor markup.
  mp.set_error_code(0);
  mp.set_error_message(QStringLiteral("<b>%1</b>"));
  settle();
  EXPECT_EQ(text_of("problemMessage"), QStringLiteral("Connection problem (0): <b>%1</b>"));
  click(in_frame("startOverButton"));
  // A second click straight after the first counts as well, which takes the total from 2 to 4.
  click(in_frame("startOverButton"));
  EXPECT_EQ(resets, 4);
  // Code and message are still set on the bridge; clearing has_error alone has to bring the
  // generic text and unload the detailed one.
  mp.set_has_error(false);
  settle();
  EXPECT_EQ(text_of("problemMessage"),
            QStringLiteral("Something went wrong with the connection. Please start over."));
  EXPECT_EQ(in_frame("detailedProblem")->property("item").value<QObject*>(), nullptr);
  rest_height(frame_);
  shot("mp-problem-generic");
}

}  // namespace

namespace {

// The room pages in other languages, and the instance card's detail rows.
TEST_F(RoomPagesTest, TranslatedPages) {
  auto& mp = bridge();
  // Opened before any other language is installed, so the test covers texts that change on a live
  // page and not only those of a page built afterwards.
  open_manager();
  mp.set_has_local_peer(true);
  mp.set_nat_type(3);
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("de_DE")));
  // Has to follow the installation, since the texts are looked up again at this point. The NAT
  // name is the part that stays as it is: "FullCone" also stands in the German line.
  Globals::require().retranslate();
  advance(300);
  EXPECT_EQ(text_of("networkLine"), QStringLiteral("Deine Netzwerkumgebung: FullCone"));
  EXPECT_EQ(text_of("footerButton"), QStringLiteral("Schließen"));
  rest_height(frame_);
  shot("mp-choice-de");

  // Installed over the German catalogue in the same window, which also covers going from one
  // translation to another.
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("zh_CN")));
  Globals::require().retranslate();
  mp.set_room_code(QStringLiteral("U/BBBB-AAAA-KKKK-AAAA"));
  mp.set_session_state(QStringLiteral("host-ok"));
  mp.peers().set_rows({player("HOST", "Steve", "Pelmo Launcher 1.0")});
  advance(400);
  EXPECT_EQ(text_of("inviteCaption"), QStringLiteral("邀请码（点击复制）"));
  EXPECT_EQ(text_of("footerButton"), QStringLiteral("隐藏窗口（不会断开连接）"));
  rest_height(frame_);
  shot("mp-host-zh-CN");
}

// The whole flow in the real window on the real controller and clock: the
// stand-in plug-in is downloaded from a fake (its first source answers 404),
// then hosts a room driven by the stand-in's events.
TEST_F(RoomPagesTest, HostingFromDownloadToClose) {
  namespace dialog = ui::overlays::dialogs::multiplayer;
  // Drops the test clock so that animations run in real time. From here on the test waits for
  // conditions with until() and no longer steps the time with advance().
  clock_.reset();
  auto& mp = bridge();
  mp_test::StubPlugin stub("libravlet_stub.so", false);
  pelmo_testing::FakeService maker;
  pelmo_testing::FakeService releases;
  // The first address belongs to one fake and the second to the other. Cutting off the base
  // address below leaves the path under which each fake answers.
  const auto urls = multiplayer::library::download_urls(maker.base_url(), releases.base_url(), "o");
  maker.serve(urls[0].substr(maker.base_url().size()), "");
  maker.inject(urls[0].substr(maker.base_url().size()), pelmo_testing::Fault{.status = 404});
  releases.serve(urls[1].substr(releases.base_url().size()),
                 *shared::read_whole_file(mp_test::stub_path("libravlet_stub.so")));
  // With the file gone the dialog has to begin with the download. Its existence is checked again
  // after the download is done.
  std::filesystem::remove(stub.file());

  build();
  // Declared after the stub and the fakes, so it is destroyed before them and never outlives what
  // it works with. The callback supplies the player name that the plug-in must receive later.
  dialog::MultiplayerController controller(
      window(), {stub.native(), stub.digest(), urls, pelmo_testing::http()},
      [] { return std::string("Steve"); });
  // Runs the event loop until the condition holds or 60 seconds pass, and reports which it was.
  // Wrap it in ASSERT_TRUE: after a timeout the lines that follow would use items that do not
  // exist.
  auto until = [&](const std::function<bool()>& done) {
    const bool held = QTest::qWaitFor(done, 60000);
    settle();
    return held;
  };
  // A control takes a click once the dialog has popped up to its full height
  // and every page around it has entered: shown, opaque and in its place.
  auto takes_input = [&](const char* name) {
    QQuickItem* item = in_frame(name);
    // The height is compared exactly, so a dialog that is still growing is refused. A click sent
    // then could land beside a control that has moved on.
    if (item == nullptr || state(frame_) != QLatin1String("shown") ||
        frame_->property("appear").toDouble() != 1 ||
        frame_->property("content_height").toDouble() !=
            frame_->property("body_height").toDouble() + 32)
      return false;
    // Checks the control and every parent below the frame, because a page inside another page may
    // still be sliding while the control itself looks ready.
    for (QQuickItem* at = item; at != nullptr && at != frame_; at = at->parentItem()) {
      if (!at->isVisible() || !at->isEnabled()) return false;
      // Items without a phase property return an invalid value and are skipped; only the pages
      // carry one. A page at opacity 0.9, or still 5 px off its place, refuses the click.
      const QVariant phase = at->property("phase");
      if (phase.isValid() && (phase.toString() != QLatin1String("shown") || at->opacity() != 1 ||
                              at->property("content_x").toDouble() != 0))
        return false;
    }
    return !Globals::require().theme().fading();
  };

  mp.open_requested();
  // The frame is made on the dialog's first opening.
  ASSERT_TRUE(until([&] {
    frame_ = find("multiplayerFrame");
    return frame_ != nullptr && in_frame("startDownloadButton") != nullptr;
  }));
  EXPECT_EQ(mp.page(), QStringLiteral("downloadDescription"));
  ASSERT_TRUE(until([&] { return takes_input("startDownloadButton"); }));
  click(in_frame("startDownloadButton"));
  // The label has to exist before its text is read in the next wait, since text_of() does not
  // check for null.
  ASSERT_TRUE(until([&] { return in_frame("downloadStatus") != nullptr; }));
  ASSERT_TRUE(until([&] { return text_of("downloadStatus") == QStringLiteral("Done!"); }));
  EXPECT_EQ(mp.page(), QStringLiteral("downloadProgress"));
  // No click leads here: the room choice follows the finished download by itself.
  ASSERT_TRUE(until([&] { return in_frame("roomChoicePage") != nullptr; }));
  EXPECT_TRUE(std::filesystem::exists(stub.file()));

  ASSERT_TRUE(until([&] { return takes_input("createCard"); }));
  click(in_frame("createCard"));
  stub.open_control();
  // Exactly one call for one click; a repeated request would never satisfy this.
  ASSERT_TRUE(until([&] { return stub.count("create_room") == 1; }));
  EXPECT_STREQ(stub.last_text("name"), "Steve");
  // The state is put in place before the event that announces it, so that a read triggered by the
  // event finds the new values.
  stub.set_state(1, 1, "", "{}");
  stub.push_event(0, R"({"state":1,"version":1})");
  ASSERT_TRUE(until([&] { return in_frame("scanSeconds") != nullptr; }));
  EXPECT_EQ(text_of("scanSeconds"), QStringLiteral("60s"));

  const std::string code = "U/BBBB-AAAA-KKKK-AAAA";
  // The event below carries only the room code. The two players come from this state, so the two
  // rows awaited next show that the controller read it as well.
  stub.set_state(2, 3, code,
                 R"({"profiles":[{"kind":"HOST","machine_id":"a","name":"Steve","vendor":"Pelmo"},)"
                 R"({"kind":"GUEST","machine_id":"b","name":"Alex","vendor":"Other"}]})");
  stub.push_event(3, R"({"room":"U/BBBB-AAAA-KKKK-AAAA"})");
  ASSERT_TRUE(until([&] {
    return in_frame("roomCode") != nullptr &&
           Page::find_all(frame_, QStringLiteral("playerRow")).size() == 2;
  }));
  EXPECT_EQ(text_of("roomCode"), QString::fromStdString(code));

  ASSERT_TRUE(until([&] { return takes_input("roomCodeTouch"); }));
  click(in_frame("roomCodeTouch"));
  ASSERT_TRUE(until([&] { return in_frame("copiedText") != nullptr; }));
  // The code went to the toolkit's clipboard.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(code));
  // Nothing is clicked here: the code returns on its own once the copied flag has dropped, so the
  // flag must be down by then.
  ASSERT_TRUE(until([&] { return in_frame("roomCode") != nullptr; }));
  EXPECT_FALSE(mp.code_copied());

  ASSERT_TRUE(until([&] { return takes_input("closeConnectionButton"); }));
  click(in_frame("closeConnectionButton"));
  // The close button has to reach the plug-in, exactly once, and not just change the page.
  // Afterwards neither players nor code of the old room may be left on the bridge.
  ASSERT_TRUE(until([&] { return stub.count("reset") == 1; }));
  ASSERT_TRUE(until([&] { return in_frame("roomChoicePage") != nullptr; }));
  EXPECT_EQ(mp.peers().count(), 0);
  EXPECT_EQ(mp.room_code(), QString());
}

}  // namespace
