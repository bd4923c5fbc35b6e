// The window's dialogs and popup menu, driven through the real main window
// with a test animation clock (the overlay and page-switch timers run on it).

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "choosers.hpp"
#include "dialogs_fixture.hpp"
#include "install/metadata.hpp"
#include "instance/instances.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "ui/overlays/dialogs/create_instance/controller.hpp"
#include "version/manifest.hpp"

namespace {

// On the running clock the checks fall at 15, 18, 216, 366 and 516 ms. "starting" gives way to
// "shown" at about 16 ms; the backdrop then takes 200 ms and is full at 216. The panel waits those
// same 200 ms and animates for 300 more, so it comes to rest at 516.
TEST_F(DialogsTest, FrameOpensInItsTimeline) {
  build();
  auto& flags = Globals::require().dialog_flags();
  // Made on its first opening.
  EXPECT_EQ(find("restartFrame"), nullptr);

  flags.set_restart_required(true);
  // The frame is found with no clock step in between: raising the flag makes it at once, and the
  // timers only move it through its states.
  auto* frame = find("restartFrame");
  ASSERT_NE(frame, nullptr);
  auto* panel = find(frame, "panel");
  advance(15);
  EXPECT_EQ(state(frame), QStringLiteral("starting"));
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(panel->opacity(), 0);
  EXPECT_NEAR(panel->scale(), 0.9, 1e-9);
  EXPECT_EQ(frame->property("dim").toDouble(), 0);
  advance(3);
  EXPECT_EQ(state(frame), QStringLiteral("shown"));
  advance(216 - 18);
  EXPECT_NEAR(frame->property("dim").toDouble(), 1, 0.01);
  // The allowed difference is a little wider than one step of an 8-bit alpha channel, 1/255 or
  // about 0.0039.
  EXPECT_NEAR(find(frame, "backdrop")->property("color").value<QColor>().alphaF(), 0.259, 0.005);
  EXPECT_EQ(panel->opacity(), 0);  // the panel waits 200 ms
  advance(150);
  EXPECT_GT(panel->scale(), 1.0);  // the overshoot
  advance(516 - 366);
  EXPECT_NEAR(panel->opacity(), 1, 0.005);
  EXPECT_NEAR(panel->scale(), 1, 0.001);
}

TEST_F(DialogsTest, FrameLeavesReopensAndSkipsShown) {
  build();
  auto& flags = Globals::require().dialog_flags();
  // Lowered 100 ms after raising: "leaving", gone 300 ms later.
  flags.set_restart_required(true);
  // This one pointer serves the whole test. The frame is raised again soon after each closing,
  // before a closed frame is dropped.
  auto* frame = find("restartFrame");
  ASSERT_NE(frame, nullptr);
  // The state after every 1 ms step.
  QStringList states;
  auto track = [&] { states << state(frame); };
  advance(100);
  flags.set_restart_required(false);
  settle();
  // The clock has not moved since the flag fell, so "leaving" starts with the flag itself and not
  // with a later tick.
  EXPECT_EQ(state(frame), QStringLiteral("leaving"));
  // 290 ms and then 15 make 305, which puts the two looks on either side of the 300 ms the leaving
  // takes.
  advance(290);
  EXPECT_TRUE(frame->isVisible());
  advance(15);
  EXPECT_EQ(state(frame), QStringLiteral("closed"));
  EXPECT_FALSE(frame->isVisible());

  // Raised again while leaving: back to "shown" without "closed" or "starting".
  flags.set_restart_required(true);
  advance(300);
  flags.set_restart_required(false);
  // 100 ms of the leave have passed and about 200 are left, so the flag raised in the first pass
  // of the loop catches the frame before it can close.
  advance(100);
  // The flag goes up inside the loop so that the first recorded state already follows it. 520
  // steps outlast the 516 ms of a full opening, so the panel must be at rest by the end even if it
  // had begun anew.
  for (int i = 0; i < 520; ++i) {
    if (i == 0) flags.set_restart_required(true);
    advance(1);
    track();
  }
  EXPECT_FALSE(states.contains(QStringLiteral("closed")));
  EXPECT_FALSE(states.contains(QStringLiteral("starting")));
  EXPECT_EQ(state(frame), QStringLiteral("shown"));
  EXPECT_NEAR(find(frame, "panel")->opacity(), 1, 0.01);

  // Lowered within 16 ms: never "shown".
  flags.set_restart_required(false);
  advance(400);
  // The list still holds "shown" from the round before, which would spoil the check below.
  states.clear();
  flags.set_restart_required(true);
  advance(8);
  flags.set_restart_required(false);
  for (int i = 0; i < 320; ++i) {
    advance(1);
    track();
  }
  EXPECT_FALSE(states.contains(QStringLiteral("shown")));
  EXPECT_EQ(state(frame), QStringLiteral("closed"));
}

// A dialog that has closed and faded out goes, and the next opening makes it
// again as the first did: it comes in on its timeline, and the create-instance
// dialog starts at its first page.
TEST_F(DialogsTest, AClosedDialogGoesAndTheNextOpeningMakesItAgain) {
  build();
  auto& g = Globals::require();
  auto& flags = g.dialog_flags();
  // Qt runs deleteLater() from its event loop, and a test that merely steps a clock does not
  // reliably get there. Sending the posted DeferredDelete events makes a due deletion happen now,
  // so the checks after it see whether the frame is gone.
  auto flush = [&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
  };
  flags.set_restart_required(true);
  advance(600);
  // A QPointer turns null when its object is destroyed, so the test can tell a deletion without
  // touching the dead frame.
  QPointer<QQuickItem> first = find("restartFrame");
  ASSERT_FALSE(first.isNull());
  flags.set_restart_required(false);
  // At 305 ms the frame is closed but still exists; after 1500 more it is gone. This span lets a
  // dialog that is opened again quickly keep its frame.
  advance(305);
  flush();
  EXPECT_EQ(find("restartFrame"), first.data());  // closed a moment ago
  advance(1500);
  flush();
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(find("restartFrame"), nullptr);

  flags.set_restart_required(true);
  auto* again = find("restartFrame");
  ASSERT_NE(again, nullptr);
  advance(15);
  EXPECT_EQ(state(again), QStringLiteral("starting"));
  advance(600);
  EXPECT_EQ(state(again), QStringLiteral("shown"));
  EXPECT_NEAR(find(again, "panel")->opacity(), 1, 0.01);
  // Raised again while it fades out: the same frame comes back.
  flags.set_restart_required(false);
  // 100 ms into the fade the flag returns. The 1500 ms that follow are as long as the wait that
  // removed the first frame, so a removal still pending from this closing would show up here.
  advance(100);
  flags.set_restart_required(true);
  advance(1500);
  flush();
  EXPECT_EQ(find("restartFrame"), again);
  EXPECT_EQ(state(again), QStringLiteral("shown"));
  flags.set_restart_required(false);

  auto& create = g.create_instance_bridge();
  flags.set_create_instance_open(true);
  advance(600);
  // The dialog is left on its second page, so the later check of the first page cannot pass by
  // chance.
  create.set_page(QStringLiteral("mod-loader-choose"));
  advance(600);
  flags.set_create_instance_open(false);
  advance(2000);
  flush();
  EXPECT_EQ(find("createInstanceFrame"), nullptr);
  flags.set_create_instance_open(true);
  advance(600);
  ASSERT_NE(find("createInstanceFrame"), nullptr);
  EXPECT_EQ(create.page(), QStringLiteral("minecraft-choose"));
  EXPECT_EQ(state(find("createInstanceFrame")), QStringLiteral("shown"));
}

// Whether a pointer area inside `item` (or the item itself) sees the pointer.
bool hovered_within(QQuickItem* item) {
  // An item without a containsMouse property yields an invalid QVariant, which toBool() reads as
  // false, so the search simply moves on to its children.
  if (item->property("containsMouse").toBool()) return true;
  for (QQuickItem* child : item->childItems())
    if (hovered_within(child)) return true;
  return false;
}

// A dialog takes the hover as it takes the clicks: nothing it covers lights up
// or opens a tooltip under it.
TEST_F(DialogsTest, ADialogTakesTheHoverFromWhatItCovers) {
  build();
  auto& flags = Globals::require().dialog_flags();
  QQuickItem* gear = find("settingsButton");
  ASSERT_NE(gear, nullptr);
  flags.set_create_instance_open(true);
  advance(600);
  // The pointer goes to the gear's own centre, which the open dialog's frame covers. 50 ms give a
  // hover time to show.
  QTest::mouseMove(window(), centre(gear));
  advance(50);
  EXPECT_FALSE(hovered_within(gear));
  flags.set_create_instance_open(false);
  advance(600);
  // One pixel aside, so that the pointer really moves: a move to the place where it already stands
  // might bring no new hover event.
  QTest::mouseMove(window(), centre(gear) + QPoint(1, 0));
  advance(50);
  EXPECT_TRUE(hovered_within(gear));  // with nothing over it, it does
}

// Two flags are up before the window exists. One frame has to appear in its final pose without an
// entrance, and the account dialog has to count as opened, which asks for its one reset.
TEST_F(DialogsTest, FlagUpAtConstructionShowsAtOnce) {
  auto& g = Globals::require();
  int resets = 0;
  g.account_add_bridge().on_reset([&] { ++resets; });
  g.dialog_flags().set_delete_account_open(true);
  g.dialog_flags().set_account_add_open(true);
  // The window is made here after the flags were raised. The engine and the window go into the
  // fixture's members, so they outlive this block and find() can search them.
  engine_ = std::make_unique<QQmlApplicationEngine>();
  auto created = ui::MainWindow::create(*engine_);
  ASSERT_TRUE(created) << created.error();
  main_ = std::move(*created);
  auto* frame = find("deleteAccountFrame");
  EXPECT_EQ(state(frame), QStringLiteral("shown"));
  // Final pose at once, and no animation moves it afterwards.
  for (int i = 0; i < 3; ++i) {
    // Exact values, not near ones, at 0, 100 and 200 ms: an entrance that began late would leave 1
    // at one of these looks.
    EXPECT_EQ(find(frame, "panel")->opacity(), 1);
    EXPECT_EQ(frame->property("dim").toDouble(), 1);
    clock_->advance_by(100);
  }
  EXPECT_EQ(resets, 1);
}

TEST_F(DialogsTest, ADragOnTheBackdropMovesTheWindowAClickNothingAndNothingCloses) {
  build();
  auto& g = Globals::require();
  // Each drag request stores the click count of its moment, so one comparison proves both how many
  // requests came and that the press had been counted first.
  std::vector<int> drags_at;
  g.window_chrome_bridge().on_drag_requested(
      [&] { drags_at.push_back(g.interaction_counter().clicks()); });
  g.dialog_flags().set_no_java_notice_open(true);
  advance(600);
  const int clicks = g.interaction_counter().clicks();

  // With the 500 px panel centred in a window 840 wide, its left edge is at 170, so x 40 lies on
  // the backdrop. This click and the one over the top bar make `clicks + 2`; Escape adds nothing.
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(40, 300));
  QTest::keyClick(window(), Qt::Key_Escape);
  // Over the top bar: the settings entry does not react.
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(30, 22));
  advance(400);
  EXPECT_TRUE(g.dialog_flags().no_java_notice_open());
  EXPECT_EQ(state(find("javaNotice")), QStringLiteral("shown"));
  EXPECT_EQ(g.navigation_state().current_view(), QStringLiteral("game"));
  // A click or a tap is counted and moves nothing, nor does a press that
  // stays within 8 px.
  EXPECT_TRUE(drags_at.empty());
  EXPECT_EQ(g.interaction_counter().clicks(), clicks + 2);
  QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 300));
  // From (40, 300) to (46, 306) is 6 px on each axis, though about 8.5 along the diagonal. No drag
  // follows, so the limit is not taken along the straight line. The press itself is the third one
  // counted.
  QTest::mouseMove(window(), QPoint(46, 306));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(46, 306));
  EXPECT_TRUE(drags_at.empty());
  // Moved further with the button held: the move is asked for once, after the
  // press was counted.
  QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(40, 300));
  // 5 px on each axis is still within the limit; the next move is 20 px away and asks for the
  // drag. The last one goes further under the same press and must not ask again. This press is the
  // fourth, hence `clicks + 4`.
  QTest::mouseMove(window(), QPoint(45, 305));
  QTest::mouseMove(window(), QPoint(60, 300));
  QTest::mouseMove(window(), QPoint(80, 310));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(80, 310));
  EXPECT_EQ(drags_at, (std::vector<int>{clicks + 4}));
  // A press on the panel moves nothing.
  QTest::mousePress(window(), Qt::LeftButton, {}, QPoint(200, 220));
  QTest::mouseMove(window(), QPoint(240, 240));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, QPoint(240, 240));
  EXPECT_EQ(drags_at.size(), 1u);
}

TEST_F(DialogsTest, NoticesGeometryAndCancelLaunch) {
  build();
  auto& g = Globals::require();
  auto& nav = g.navigation_state();
  // The notices end a launch, so the launch view has to be open for their button to leave it.
  nav.navigate(QStringLiteral("launch"));
  advance(300);
  // Pointers to the setter and the getter let one loop drive four different flags. `h` is the
  // height with a header row of 50 px.
  struct Case {
    const char* frame;
    void (ui::globals::DialogFlags::*set)(const bool&);
    bool (ui::globals::DialogFlags::*get)() const;
    double h;
    bool tells_why;  // shows the reason the launch view was given
  };
  using F = ui::globals::DialogFlags;
  const std::vector<Case> cases = {
      {"noAccountNotice", &F::set_no_account_notice_open, &F::no_account_notice_open, 146, false},
      {"noMicrosoftNotice", &F::set_no_microsoft_account_notice_open,
       &F::no_microsoft_account_notice_open, 146, false},
      {"refreshNotice", &F::set_account_refresh_notice_open, &F::account_refresh_notice_open, 146,
       true},
      {"javaNotice", &F::set_no_java_notice_open, &F::no_java_notice_open, 144, false},
  };
  const QString reason = QStringLiteral("The server stopped answering.");
  // The reason is set for the whole loop, so the three notices that do not show it prove that they
  // leave it out even when there is one.
  g.launch_progress_bridge().set_error_message(reason);
  for (const auto& c : cases) {
    (g.dialog_flags().*c.set)(true);
    advance(600);
    auto* frame = find(c.frame);
    auto* panel = find(frame, "panel");
    auto* header = find(frame, "noticeHeader");
    auto* button = find(frame, "noticeButton");
    // 146 (144) px, unless the text needs more lines than the 50 px row
    // holds: then the row and the panel grow, and nothing overlaps.
    EXPECT_EQ(panel->size(), QSizeF(500, std::max(c.h, header->height() + 94))) << c.frame;
    // Centred in 840 by 532: (840 - 500) / 2 = 170 across and, for a panel of 144, 194 down.
    EXPECT_EQ(pos(panel), QPointF(170, (532 - panel->height()) / 2)) << c.frame;
    // The panel's 500 px lose 16 on both sides to the content box and 8 more on both sides to the
    // row: 500 - 32 - 16 = 452, the button's width too.
    EXPECT_EQ(header->width(), 452) << c.frame;
    EXPECT_EQ(find(frame, "noticeText")->width(), 386) << c.frame;
    EXPECT_GE(header->height(), find(frame, "noticeText")->height()) << c.frame;
    EXPECT_EQ(button->width(), 452) << c.frame;
    EXPECT_EQ(QPointF(button->x(), button->y()), QPointF(8, header->height() + 24)) << c.frame;
    EXPECT_EQ(pos(find(frame, "contentBox")), pos(panel) + QPointF(16, 16)) << c.frame;
    auto* detail = find(frame, "noticeDetail");
    EXPECT_EQ(detail->isVisible(), c.tells_why) << c.frame;
    if (c.tells_why) {
      EXPECT_EQ(detail->property("text").toString(), reason);
      EXPECT_GE(header->height(), detail->y() + detail->height()) << c.frame;
    }
    // The notice clears its own flag, then the launch view is left.
    bool flag_at_view_change = true;
    g.navigation_state().on_view_changed(
        [&](const QString&) { flag_at_view_change = (g.dialog_flags().*c.get)(); });
    click(find(frame, "noticeButton"));
    EXPECT_FALSE((g.dialog_flags().*c.get)()) << c.frame;
    EXPECT_FALSE(flag_at_view_change) << c.frame;
    EXPECT_EQ(nav.current_view(), QStringLiteral("game")) << c.frame;
    // The callback holds a reference to a local of this round. It is taken off before the round
    // ends and before the next navigation could call it.
    g.navigation_state().on_view_changed({});
    advance(400);
    EXPECT_FALSE(frame->isVisible());
    // With nothing to go back to it only closes.
    nav.navigate(QStringLiteral("launch"));
    advance(300);
  }
  g.launch_progress_bridge().set_error_message(QString());
}

// A confirm button has to ignore presses in three situations: while its frame is still starting,
// while the work is running, and while the frame is leaving. The test presses it in each and
// counts what gets through.
TEST_F(DialogsTest, ConfirmationsRaiseOnceAndOnlyWhileShown) {
  build();
  auto& g = Globals::require();
  auto& flags = g.dialog_flags();
  auto& content = g.delete_content_confirm_bridge();
  int confirms = 0;
  int cancels = 0;
  // As the controller does: busy before returning.
  content.on_confirm([&] {
    ++confirms;
    content.set_busy(true);
  });
  content.on_cancel([&] {
    ++cancels;
    flags.set_delete_content_open(false);
  });
  // Without a file name the title falls back to the path, and the markup characters in it reach
  // the title unchanged.
  content.set_file_name(QString());
  content.set_file_path(QStringLiteral("/saves/<b>World</b>"));
  flags.set_delete_content_open(true);
  auto* frame = find("deleteContentFrame");
  auto* confirm = find(frame, "confirmButton");
  // 5 ms is inside the first 16, when the frame is still "starting". The same button is pressed
  // again after 600 ms, and then it counts.
  advance(5);
  click(confirm);  // still starting: nothing
  EXPECT_EQ(confirms, 0);
  advance(600);
  EXPECT_EQ(find(frame, "confirmTitle")->property("text").toString(),
            QStringLiteral("Delete the save “/saves/<b>World</b>”?"));
  // A header taller than 50 px pushes the buttons down instead of under it.
  auto* header = find(frame, "confirmHeader");
  EXPECT_GE(header->height(), 50);
  EXPECT_EQ(find(frame, "cancelButton")->y(), header->y() + header->height() + 16);
  QTest::mouseDClick(window(), Qt::LeftButton, {}, centre(confirm));
  click(confirm);
  EXPECT_EQ(confirms, 1);
  settle();
  EXPECT_EQ(confirm->opacity(), 0.5);
  // Finished: the flag drops; a click during the leave deletes nothing.
  content.set_busy(false);
  flags.set_delete_content_open(false);
  settle();
  click(confirm);
  EXPECT_EQ(confirms, 1);
  advance(400);

  // The button row: the body is 468 wide, the buttons share 452.
  flags.set_delete_account_open(true);
  advance(600);
  auto* account = find("deleteAccountFrame");
  auto* body = find(account, "confirmBody");
  // 500 less 16 on both sides is 468; 8 more on both sides leave 452 for the buttons. Two equal
  // ones with the gap of 8 would be 222 each.
  EXPECT_EQ(body->width(), 468);
  auto* cancel = find(account, "cancelButton");
  auto* ok = find(account, "confirmButton");
  EXPECT_NEAR(cancel->width() + 8 + ok->width(), 452, 0.01);
  // The right edge counted from the window: the panel at 170, its padding of 16, the row's margin
  // of 8 and the 452 of the row make 646.
  EXPECT_NEAR(pos(ok).x() + ok->width(), 170 + 16 + 8 + 452, 0.01);
  // The Chinese sources show their English in en_US: "Wait a moment…".
  EXPECT_EQ(find(cancel, "buttonLabel")->property("text").toString(),
            QStringLiteral("Wait a moment…"));
}

TEST_F(DialogsTest, QuitAndRestartSequences) {
  build();
  auto& g = Globals::require();
  auto& flags = g.dialog_flags();
  // "Later" only clears the flag.
  flags.set_restart_required(true);
  advance(600);
  click(find(find("restartFrame"), "cancelButton"));
  EXPECT_FALSE(flags.restart_required());
  EXPECT_EQ(restarts_, 0);
  advance(400);
  // "Restart now" clears the flag first, and a double click restarts once.
  flags.set_restart_required(true);
  advance(600);
  // The flag falls with the first click, so the second one meets a frame that is already leaving.
  // restarts_ stays at one because of that.
  QTest::mouseDClick(window(), Qt::LeftButton, {},
                     centre(find(find("restartFrame"), "confirmButton")));
  EXPECT_EQ(restarts_, 1);
  EXPECT_FALSE(restart_saw_flag_);
  advance(400);

  // "Wait a moment…" on the quit prompt only closes it.
  flags.set_launch_quit_prompt_open(true);
  advance(600);
  // The pointer is used again after the prompt has closed and reopened below. It stays valid
  // because the reopening follows 400 ms after the flag fell, while the frame is still kept.
  auto* quit = find("quitFrame");
  click(find(quit, "cancelButton"));
  EXPECT_FALSE(flags.launch_quit_prompt_open());
  EXPECT_FALSE(main_->exiting());
  advance(400);

  // "Let me out!": the frame fades for 250 ms, one close request at 500 ms.
  struct Closes : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) ++count;
      return false;
    }
  } closes;
  window()->installEventFilter(&closes);
  flags.set_launch_quit_prompt_open(true);
  advance(600);
  EXPECT_EQ(find(find(quit, "confirmButton"), "buttonLabel")->property("text").toString(),
            QStringLiteral("Let me out!"));
  // The double click tries to start the exit twice; one close request in the end shows that the
  // second click did nothing.
  QTest::mouseDClick(window(), Qt::LeftButton, {}, centre(find(quit, "confirmButton")));
  EXPECT_TRUE(main_->exiting());
  advance(250);
  // The fade is done at 250 ms and the close request is due at 500, so at this point the frame is
  // invisible and the window still open.
  EXPECT_EQ(find("frameLayer")->opacity(), 0);
  EXPECT_EQ(closes.count, 0);
  clock_.reset();  // the exit timer keeps real time
  ASSERT_TRUE(QTest::qWaitFor([&] { return closes.count >= 1; }, 10000));
  EXPECT_EQ(closes.count, 1);
  // 600 ms of real time is longer than the 500 ms delay of the exit, so a second timer started by
  // the double click would have fired by now.
  QTest::qWait(600);
  EXPECT_EQ(closes.count, 1);
  window()->removeEventFilter(&closes);
}

TEST_F(DialogsTest, InstanceDeleteCard) {
  auto& g = Globals::require();
  auto& bridge = g.instance_confirm_bridge();
  // The bridge is filled before the window is built, so the card has to read what is already there
  // and not merely react to changes.
  bridge.set_instance_name(
      QStringLiteral("A rather long instance name that cannot fit on its card"));
  bridge.set_mod_loader(QStringLiteral("Fabric"));
  bridge.set_game_version(QStringLiteral("1.20.1"));
  bridge.set_play_time_unit(QStringLiteral("hours"));
  bridge.set_play_time_value(QStringLiteral("12"));
  QImage picture(200, 100, QImage::Format_ARGB32);
  picture.fill(QColor(200, 80, 40));
  bridge.set_instance_icon(picture);
  bridge.set_has_icon(true);
  build();
  int confirms = 0;
  // As in real use the callback marks the bridge busy, so one double click gives one confirmation
  // until the test lowers busy again.
  bridge.on_confirm([&] {
    ++confirms;
    bridge.set_busy(true);
  });
  g.dialog_flags().set_instance_confirm_open(true);
  advance(600);
  auto* frame = find("deleteInstanceFrame");
  auto* card = find(frame, "instanceCard");
  EXPECT_EQ(card->width(), 444);
  // The name is longer than its place. Its item keeps the fixed 444 - 79 = 365 px, so the text has
  // to give way and not the card.
  EXPECT_EQ(find(frame, "instanceName")->width(), 444 - 79);
  auto* box = find(frame, "instanceImageBox");
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->x(), 100);
  // 444 - 17 - 100 = 327, the width the picture has to cover.
  EXPECT_EQ(box->width(), 444 - 17 - 100);
  auto* image = find(frame, "instanceImage");
  // 200 × 100 scaled to cover 327 × 58, centred and cropped.
  EXPECT_EQ(image->width(), 327);
  // To cover 327 by 58 the larger factor wins: 327 / 200 = 1.635 against 58 / 100 = 0.58. The
  // height becomes 163.5, and centring puts the top at (58 - 163.5) / 2 = -52.75, so the overhang
  // is cut evenly above and below.
  EXPECT_NEAR(image->height(), 163.5, 1e-9);
  EXPECT_NEAR(image->y(), -52.75, 1e-9);
  EXPECT_EQ(find(frame, "loaderBadgeText")->property("text").toString(), QStringLiteral("Fabric"));
  EXPECT_EQ(find(frame, "loaderBadge")->property("color").value<QColor>(), g.theme().yellow());
  EXPECT_TRUE(find(frame, "playTime")->isVisible());
  EXPECT_EQ(find(frame, "deleteInstanceTitle")->property("text").toString(),
            QStringLiteral("Are you sure you want to delete this instance? Saves, resource packs, "
                           "mods and the other files under it will be lost permanently (it "
                           "really does take a while!)"));

  // A failed deletion leaves the dialog open with confirm usable again.
  auto* confirm = find(frame, "confirmButton");
  QTest::mouseDClick(window(), Qt::LeftButton, {}, centre(confirm));
  EXPECT_EQ(confirms, 1);
  // Lowering busy while the dialog's flag stays up is how a failed deletion looks from here. The
  // next click has to count again.
  bridge.set_busy(false);
  settle();
  click(confirm);
  EXPECT_EQ(confirms, 2);

  // No loader: "Vanilla" on green; no duration: no play time; no picture.
  bridge.set_mod_loader(QString());
  bridge.set_play_time_value(QString());
  bridge.set_play_time_unit(QString());
  bridge.set_has_icon(false);
  settle();
  EXPECT_EQ(find(frame, "loaderBadgeText")->property("text").toString(), QStringLiteral("Vanilla"));
  EXPECT_EQ(find(frame, "loaderBadge")->property("color").value<QColor>(), g.theme().green());
  EXPECT_FALSE(find(frame, "playTime")->isVisible());
  EXPECT_FALSE(find(frame, "instanceImageBox")->isVisible());

  // The same dialog asks for a reset in its own words.
  EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("Confirm delete"));
  bridge.set_reset(true);
  settle();
  EXPECT_EQ(find(frame, "deleteInstanceTitle")->property("text").toString(),
            QStringLiteral("Resetting this instance will lose all saves, resource packs, and other "
                           "game data. Only instance configuration will be preserved"));
  EXPECT_EQ(confirm->property("text").toString(), QStringLiteral("Confirm reset"));
  // The confirm button's right edge may reach 444 + 12 = 456 px; the half pixel allows for
  // fractional layout.
  EXPECT_LE(confirm->x() + confirm->width(), card->width() + 12 + 0.5);
  // In the longest languages, at the smallest window, the question and both
  // buttons lie whole inside the dialog, the buttons side by side.
  auto* cancel = find(frame, "cancelButton");
  auto* title = find(frame, "deleteInstanceTitle");
  for (const char* language : {"de_DE", "fr_FR", "ru_RU", "ja_JP"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QString::fromLatin1(language)));
    // The catalogue changes the translations; the bridge is told separately, so that text it holds
    // itself is made again in the new language.
    bridge.retranslate();
    settle();
    // "Resetting" is nine letters long. This and the next check make sure that the language really
    // changed, or the geometry below would be measured on English text.
    EXPECT_NE(title->property("text").toString().left(9), QStringLiteral("Resetting"));
    EXPECT_NE(confirm->property("text").toString(), QStringLiteral("Confirm reset"));
    EXPECT_FALSE(title->property("truncated").toBool());
    // The question wraps to more lines in these languages and has to end above the card, not run
    // under it.
    EXPECT_LE(title->y() + title->height(), card->y());
    EXPECT_LE(cancel->x() + cancel->width(), confirm->x());
    EXPECT_LE(confirm->x() + confirm->width(), card->x() + card->width() + 0.5);
    // Inside the panel that clips them.
    auto* clip = find(frame, "panelClip");
    const QRectF bounds(0, 0, clip->width() + 0.5, clip->height() + 0.5);
    for (QQuickItem* item : {title, cancel, confirm}) {
      // Both rectangles are compared in the clip item's own coordinates, so the positions of the
      // items in between do not matter.
      EXPECT_TRUE(bounds.contains(item->mapRectToItem(clip, item->boundingRect())))
          << item->objectName().toStdString();
    }
    window()->grabWindow().save(widget_gallery::screenshot_path(
        (std::string("instance-reset-") + language + ".png").c_str()));
  }
  // The catalogue and the bridge are not part of the window, so the language and the reset mode
  // are set back here.
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
  bridge.retranslate();
  bridge.set_reset(false);
}

// No controller takes part: the test sets the bridge's fields itself and watches how the host
// moves from page to page. `page` is what was asked for, `current_page` what is on show, and for
// 80 ms during a switch the two differ.
TEST_F(DialogsTest, CreateInstanceHostSwitchesPages) {
  build();
  auto& g = Globals::require();
  auto& bridge = g.create_instance_bridge();
  auto& popup = g.create_instance_popup();
  int refreshes = 0;
  bridge.on_refresh_versions([&] { ++refreshes; });
  // A category other than the default, so that its survival after closing can be seen at the end.
  bridge.set_version_category(QStringLiteral("snapshots"));

  g.dialog_flags().set_create_instance_open(true);
  // The clock is not advanced here: the first page is there with the opening and takes no 80 ms
  // switch.
  settle();
  // The version chooser at once, fully shown, and one refresh.
  EXPECT_EQ(bridge.page(), QStringLiteral("minecraft-choose"));
  EXPECT_EQ(popup.current_page(), QStringLiteral("minecraft-choose"));
  EXPECT_EQ(refreshes, 1);
  auto* frame = find("createInstanceFrame");
  EXPECT_EQ(find(frame, "createTitle")->property("text").toString(),
            QStringLiteral("Select Minecraft version"));
  auto* version_page = find(frame, "versionPage");
  ASSERT_NE(version_page, nullptr);
  // The opacity is read two items above the page, on the holder around it, because the page's own
  // value would not show a fade of that holder.
  EXPECT_EQ(version_page->parentItem()->parentItem()->opacity(), 1);
  advance(600);
  auto* panel = find(frame, "panel");
  EXPECT_EQ(panel->size(), QSizeF(480, 480));
  EXPECT_EQ(find(frame, "createScrollArea")->size(), QSizeF(440, 440));
  // The panel of 480 is centred in 840 by 532, at 180 and 26. The scroll area sits 20 px inside
  // it, which also leaves 480 - 40 = 440 for its size.
  EXPECT_EQ(pos(find(frame, "createScrollArea")), QPointF(180 + 20, 26 + 20));
  EXPECT_EQ(popup.page_width(), 440);

  // Picking a version: the chooser leaves for 80 ms, the form enters.
  bridge.set_game_version(QStringLiteral("1.20.1"));
  bridge.set_page(QStringLiteral("settings"));
  settle();
  EXPECT_EQ(find(frame, "createTitle")->property("text").toString(),
            QStringLiteral("Create new instance"));
  EXPECT_TRUE(popup.page_leaving());
  EXPECT_EQ(popup.page_direction(), QStringLiteral("out"));
  // 70 ms and then 15 straddle the 80 of the leaving. The 20 that follow carry the new page past
  // its "enter" phase, which is as short as a frame's "starting".
  advance(70);
  EXPECT_EQ(popup.current_page(), QStringLiteral("minecraft-choose"));
  advance(15);
  EXPECT_EQ(popup.current_page(), QStringLiteral("settings"));
  EXPECT_EQ(popup.page_phase(), QStringLiteral("enter"));
  EXPECT_NE(find(frame, "formPage"), nullptr);
  // The page that left is taken down and not just hidden, so pointers into it must not be kept
  // across a switch.
  EXPECT_EQ(find(frame, "versionPage"), nullptr);
  advance(20);
  EXPECT_EQ(popup.page_phase(), QStringLiteral("shown"));
  advance(300);

  // Two requests within 80 ms: one switch, to the second; the title at once.
  bridge.set_page(QStringLiteral("minecraft-choose"));
  // The refresh is counted on the request for the version page, before any switch. That page never
  // comes on show here, because the next request replaces it.
  EXPECT_EQ(refreshes, 2);
  advance(50);
  bridge.set_page(QStringLiteral("mod-loader-choose"));
  settle();
  EXPECT_EQ(find(frame, "createTitle")->property("text").toString(),
            QStringLiteral("Select mod loader"));
  // 110 ms after the first request the old page still stands, so the second request started the 80
  // ms again. 30 ms later, 90 after the second, the switch has happened.
  advance(60);
  EXPECT_EQ(popup.current_page(), QStringLiteral("settings"));
  advance(30);
  EXPECT_EQ(popup.current_page(), QStringLiteral("mod-loader-choose"));
  advance(300);

  // The loader chooser of a loader without versions: Back and Escape lead out.
  auto* back = find(frame, "loaderBackButton");
  EXPECT_TRUE(back->isVisible());
  click(back);
  EXPECT_EQ(bridge.page(), QStringLiteral("settings"));
  advance(400);
  bridge.set_page(QStringLiteral("mod-loader-choose"));
  advance(400);
  // Escape leads one page back here, whereas on a notice it does nothing.
  QTest::keyClick(window(), Qt::Key_Escape);
  EXPECT_EQ(bridge.page(), QStringLiteral("settings"));
  advance(400);

  // Closing mid-switch empties the panel at once and resets the fields.
  bridge.set_name(QStringLiteral("Mine"));
  bridge.set_loader(QStringLiteral("Fabric"));
  bridge.set_loader_version(QStringLiteral("0.15"));
  bridge.set_icon(QStringLiteral("/tmp/icon.png"));
  bridge.set_creating(true);
  bridge.set_page(QStringLiteral("mod-loader-choose"));
  advance(30);
  // 30 ms into the switch its timer is still running. Closing has to call it off, or the new page
  // would appear later in a closed dialog.
  g.dialog_flags().set_create_instance_open(false);
  settle();
  EXPECT_EQ(popup.current_page(), QString());
  EXPECT_FALSE(popup.page_leaving());
  EXPECT_EQ(popup.page_phase(), QStringLiteral("shown"));
  EXPECT_EQ(bridge.page(), QString());
  EXPECT_EQ(bridge.name(), QString());
  EXPECT_EQ(bridge.game_version(), QString());
  // The loader goes back to the word "None", not to an empty text, as the form's rules compare it
  // with that word.
  EXPECT_EQ(bridge.loader(), QStringLiteral("None"));
  EXPECT_EQ(bridge.loader_version(), QString());
  EXPECT_EQ(bridge.icon(), QString());
  EXPECT_FALSE(bridge.creating());
  // The category is the one choice that outlives the dialog, which is why the test sets it back to
  // releases itself.
  EXPECT_EQ(bridge.version_category(), QStringLiteral("snapshots"));
  advance(400);
  g.dialog_flags().set_create_instance_open(true);
  settle();
  EXPECT_EQ(popup.current_page(), QStringLiteral("minecraft-choose"));
  EXPECT_EQ(refreshes, 3);
  bridge.set_version_category(QStringLiteral("releases"));
}

TEST_F(DialogsTest, HostedDialogsKeepTheirPages) {
  auto& g = Globals::require();
  auto& mp = g.multiplayer_bridge();
  int resets = 0;
  g.account_add_bridge().on_reset([&] { ++resets; });
  build();
  EXPECT_EQ(resets, 0);
  QQuickItem* frame = nullptr;
  QQuickItem* dialog = nullptr;
  struct Case {
    const char* page;
    double width;
  };
  // Changed while closed: the last page is on show when the frame opens.
  for (const Case& c : std::vector<Case>{
           {"multiplayerManager", 600}, {"downloadProgress", 480}, {"downloadDescription", 580}}) {
    mp.set_page(QString::fromLatin1(c.page));
    // 200 ms with the dialog closed is more than the 80 of a switch, so the change of page is
    // finished before the frame opens.
    advance(200);
    mp.set_dialog_open(true);
    if (frame == nullptr) {  // made on the first opening, kept while it opens again soon
      frame = find("multiplayerFrame");
      ASSERT_NE(frame, nullptr);
      dialog = find(frame, "multiplayerDialog");
    }
    // The frame was lowered about 600 ms before, sooner than a closed one is dropped, so the next
    // opening has to bring back the same object.
    EXPECT_EQ(find("multiplayerFrame"), frame);
    advance(600);
    EXPECT_EQ(dialog->property("page").toString(), QString::fromLatin1(c.page));
    EXPECT_EQ(find(frame, "panel")->width(), c.width);
    // The dialog fills the panel inside its padding of 16 on both sides: 600 gives 568, 480 gives
    // 448 and 580 gives 548.
    EXPECT_EQ(dialog->width(), c.width - 32);
    EXPECT_EQ(find(frame, "panel")->opacity(), 1);
    mp.set_dialog_open(false);
    advance(400);
  }
  // Set to the page on show during a switch: called off, nothing rebuilt.
  mp.set_dialog_open(true);
  advance(600);
  auto* page = find(frame, "multiplayerPage_downloadDescription");
  mp.set_page(QStringLiteral("downloadProgress"));
  // 40 ms is half of the 80, so asking for the page on show meets a switch that has not happened
  // yet. The same pointer afterwards shows that the page was not built again.
  advance(40);
  mp.set_page(QStringLiteral("downloadDescription"));
  advance(200);
  EXPECT_EQ(find(frame, "multiplayerPage_downloadDescription"), page);
  mp.set_page(QString());
  settle();
  EXPECT_EQ(dialog->property("page").toString(), QString());

  auto& flags = g.dialog_flags();
  // The counter moves with the opening and stays still through the closing, twice over, so a
  // reopened dialog starts fresh without depending on how it was closed.
  for (int i = 1; i <= 2; ++i) {
    flags.set_account_add_open(true);
    advance(600);
    EXPECT_EQ(resets, i);
    flags.set_account_add_open(false);
    advance(400);
    EXPECT_EQ(resets, i);
  }
  flags.set_account_add_open(true);
  advance(600);
  auto* account = find("accountFrame");
  EXPECT_EQ(find(account, "panel")->width(), 572);
  EXPECT_EQ(find(account, "addAccountDialog")->width(), 540);
  // The panel follows the page's height, animated while shown.
  auto* add = find(account, "addAccountDialog");
  // The height before is kept to compare with later ones. The panel is the page's preferred height
  // plus 32 of padding.
  const double before = find(account, "panel")->height();
  EXPECT_NEAR(before, add->property("preferred_height").toDouble() + 32, 1e-6);
  g.account_add_bridge().set_method(QStringLiteral("offline"));
  advance(200);  // the old panel has left (80 ms), the frame is on its way
  const double during = find(account, "panel")->height();
  advance(400);
  const double after = find(account, "panel")->height();
  EXPECT_NEAR(after, add->property("preferred_height").toDouble() + 32, 1e-6);
  // The two pages must differ in height; with equal heights the checks of the animation would hold
  // without proving anything.
  EXPECT_NE(after, before);
  // Halfway the height lies between the old and the new one, so it moves towards its goal without
  // overshooting.
  EXPECT_GE(during, std::min(before, after));
  EXPECT_LE(during, std::max(before, after));
}

TEST_F(DialogsTest, PopupMenuHost) {
  build();
  auto& popup = Globals::require().dropdown_popup_state();
  auto* host = find("popupHost");
  auto* menu = find(host, "popupMenu");
  // Builds n rows with the roles the menu reads, valued "0", "1" and so on.
  auto options = [](int n) {
    QVariantList rows;
    for (int i = 0; i < n; ++i)
      rows << QVariantMap{{"icon", QString()},
                          {"value", QString::number(i)},
                          {"label", QStringLiteral("Option %1").arg(i)}};
    return rows;
  };
  struct Case {
    int rows;
    double height;
  };
  // One row gives 44 and three give 104, so a row adds 30 px on top of a fixed 14. By that sum an
  // empty menu would be 14 high; it has a height of its own, 18.
  for (const Case& c : std::vector<Case>{{1, 44}, {3, 104}, {0, 18}}) {
    popup.options().set_rows({});
    popup.options_model()->assign(options(c.rows));
    popup.set_account_mode(false);
    popup.set_anchor_x(100);
    popup.set_anchor_y(120);
    popup.set_open(true);
    advance(250);
    EXPECT_EQ(menu->height(), c.height) << c.rows;
    EXPECT_EQ(pos(menu), QPointF(100, 120)) << c.rows;
    popup.set_open(false);
    advance(250);
  }
  // Two accounts and the add row make three rows; upward keeps the bottom.
  popup.accounts_model()->assign(
      QVariantList{QVariantMap{{"value", "a"}, {"label", "Alex"}, {"detail", ""}},
                   QVariantMap{{"value", "s"}, {"label", "Steve"}, {"detail", ""}}});
  // Account mode takes its rows from the accounts model and not from the options. Two accounts and
  // the add row are three rows, so the same 104 applies.
  popup.set_account_mode(true);
  popup.set_show_add_account(true);
  popup.set_opens_upward(true);
  popup.set_anchor_y(400);
  popup.set_open(true);
  advance(100);
  // The anchor 400 is the top of the finished menu, so the bottom lies at 504. At 100 ms the menu
  // is still lower than 104 yet its bottom is already there: it grows upward from a fixed edge.
  EXPECT_NEAR(pos(menu).y() + menu->height(), 400 + 104, 1e-6);
  EXPECT_LT(menu->height(), 104);
  advance(150);
  EXPECT_EQ(menu->height(), 104);
  EXPECT_EQ(pos(menu).y(), 400);

  // The wheel stops at the popup and its backdrop while it is up or closing.
  auto wheel_taken = [this](QPoint at) {
    QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A Qt event starts out accepted. Without this line a wheel that no item took would read as
    // taken.
    wheel.setAccepted(false);
    QCoreApplication::sendEvent(window(), &wheel);
    return wheel.isAccepted();
  };
  EXPECT_TRUE(wheel_taken(QPoint(700, 300)));
  EXPECT_TRUE(wheel_taken(QPoint(60, 420)));

  // A click outside closes; a press while closing is swallowed.
  auto& nav = Globals::require().navigation_state();
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(700, 100));
  // The flag falls with the click, while the menu needs longer to go. During that time it still
  // swallows presses and the wheel.
  EXPECT_FALSE(popup.open());
  advance(50);
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(30, 22));  // the settings entry
  EXPECT_EQ(nav.current_view(), QStringLiteral("game"));
  EXPECT_TRUE(wheel_taken(QPoint(700, 300)));
  // After 300 ms in all the menu is gone: the same wheel event passes through, and the same click
  // that did nothing before now opens the settings.
  advance(250);
  EXPECT_FALSE(wheel_taken(QPoint(700, 300)));
  QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(30, 22));
  EXPECT_EQ(nav.current_view(), QStringLiteral("settings"));  // closed: the bar reacts again
  // The popup's state lives in Globals and not in the window, so the modes and accounts set above
  // are taken back.
  popup.set_opens_upward(false);
  popup.set_account_mode(false);
  popup.set_show_add_account(false);
  popup.accounts_model()->assign({});
}

}  // namespace

// The multiplayer dialog's pages on the window's frame, with screenshots.
TEST_F(DialogsTest, MultiplayerPagesDownloadAndChoice) {
  auto& mp = Globals::require().multiplayer_bridge();
  int downloads = 0;
  int closes = 0;
  int creates = 0;
  // The callbacks count into locals of this test.
  mp.on_start_download([&] { ++downloads; });
  mp.on_close([&] { ++closes; });
  mp.on_create_room([&] { ++creates; });
  build();
  auto shot = [&](const char* name) {
    QDir().mkpath(PELMO_SCREENSHOT_DIR);
    EXPECT_TRUE(window()->grabWindow().save(
        QStringLiteral(PELMO_SCREENSHOT_DIR "/%1.png").arg(QLatin1String(name))));
  };
  mp.set_page(QStringLiteral("downloadDescription"));
  mp.set_dialog_open(true);
  auto* frame = find("multiplayerFrame");
  advance(600);
  EXPECT_EQ(find(frame, "panel")->width(), 580);
  shot("mp-download");
  click(find(frame, "cancelButton"));
  EXPECT_EQ(closes, 1);
  click(find(frame, "startDownloadButton"));
  // The page asked for changes with the click; the page on show follows 80 ms later, and the
  // download waits for that.
  EXPECT_EQ(mp.page(), QStringLiteral("downloadProgress"));
  EXPECT_EQ(downloads, 0);  // the progress page starts it when the switch is done
  // 79 ms and then 1 meet the 80 exactly. The second click in between asks for the page already
  // asked for and must not start the time again, or the page would still be missing below.
  advance(79);
  EXPECT_EQ(find(frame, "multiplayerPage_downloadProgress"), nullptr);
  click(find(frame, "startDownloadButton"));  // the same page asked for again
  advance(1);
  auto* progress = find(frame, "multiplayerPage_downloadProgress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(progress->property("phase").toString(), QStringLiteral("enter"));
  // The new page enters 80 px to the side and slides to 0 as it fades in.
  EXPECT_EQ(progress->property("content_x").toDouble(), 80);
  advance(16);
  EXPECT_EQ(progress->property("phase").toString(), QStringLiteral("shown"));
  advance(250);
  EXPECT_EQ(progress->opacity(), 1);
  EXPECT_EQ(progress->property("content_x").toDouble(), 0);
  advance(100);
  EXPECT_EQ(downloads, 1);
  EXPECT_EQ(find(frame, "panel")->width(), 480);
  mp.set_download_stage(QStringLiteral("downloading"));
  mp.set_download_indeterminate(false);
  // The sizes and their texts are set separately. They agree here: 12006064 / 1048576 is about
  // 11.45 and 5003026 / 1048576 about 4.77.
  mp.set_download_total(12006064);
  mp.set_download_progress(5003026);
  mp.set_download_received_text(QStringLiteral("4.77 MB"));
  mp.set_download_total_text(QStringLiteral("11.45 MB"));
  advance(300);
  EXPECT_TRUE(find(frame, "downloadSizes")->isVisible());
  shot("mp-progress");
  mp.set_download_stage(QStringLiteral("finished"));
  mp.set_download_progress(12006064);
  mp.set_download_received_text(QStringLiteral("11.45 MB"));
  advance(300);
  EXPECT_EQ(find(frame, "downloadStatus")->property("text").toString(), QStringLiteral("Done!"));
  shot("mp-done");

  mp.set_page(QStringLiteral("multiplayerManager"));
  mp.set_has_local_peer(true);
  mp.set_nat_type(3);
  advance(600);
  EXPECT_EQ(find(frame, "panel")->width(), 600);
  EXPECT_EQ(find(frame, "networkLine")->property("text").toString(),
            QStringLiteral("Your network environment: FullCone"));
  EXPECT_EQ(find(frame, "footerButton")->property("text").toString(), QStringLiteral("Close"));
  advance(300);
  shot("mp-choice");
  click(find(frame, "createCard"));
  EXPECT_EQ(creates, 1);
  // A code left from earlier: choosing to join has to empty it, so the guest does not begin with
  // an old one.
  mp.set_invite_code(QStringLiteral("stale"));
  click(find(frame, "joinCard"));
  EXPECT_TRUE(mp.guest_code_input());
  EXPECT_EQ(mp.invite_code(), QString());
  advance(300);
  // The one footer button changes its part with the state: it closes from the choice and leads
  // back from the code input.
  EXPECT_EQ(find(frame, "footerButton")->property("text").toString(), QStringLiteral("Back"));
  click(find(frame, "footerButton"));
  EXPECT_FALSE(mp.guest_code_input());
  mp.set_has_local_peer(false);
  mp.set_nat_type(-1);
  // Empty functions replace the callbacks, because these refer to counters that end with this
  // test.
  mp.on_start_download({});
  mp.on_create_room({});
}

// Failures keep their dialog open and say why, in the dark and the light
// palette; the buttons beside the reason act.
TEST_F(DialogsTest, FailureStatesSayWhy) {
  auto& g = Globals::require();
  auto& mp = g.multiplayer_bridge();
  build();
  // The rectangle is measured once and used for both palettes, so the panel has to be at rest
  // first. 700 ms let the colours finish changing, and Mocha is set again at the end for the next
  // checks.
  auto pair = [&](QQuickItem* frame, const char* name) {
    auto* panel = find(frame, "panel");
    const QRect r = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).toRect();
    const QImage mocha = window()->grabWindow().copy(r);
    g.settings_bridge().set_palette(QStringLiteral("Latte"));
    advance(700);
    const QImage latte = window()->grabWindow().copy(r);
    g.settings_bridge().set_palette(QStringLiteral("Mocha"));
    advance(700);
    EXPECT_TRUE(widget_gallery::save_pair(mocha, latte, name));
  };

  // The extension download failed: the reason, "Cancel" and "Try again".
  int downloads = 0;
  int stops = 0;
  mp.on_start_download([&] { ++downloads; });
  mp.on_stop_download([&] { ++stops; });
  mp.set_page(QStringLiteral("downloadProgress"));
  mp.set_dialog_open(true);
  auto* frame = find("multiplayerFrame");
  advance(600);
  // Arriving on the progress page started a download by itself. The retry below is the second one,
  // and it comes without a change of page.
  EXPECT_EQ(downloads, 1);
  // The failure is put on the bridge by hand: the stage, the bar and the reason are separate
  // fields that a failing download would set together.
  mp.set_download_stage(QStringLiteral("failed"));
  mp.set_download_indeterminate(false);
  mp.set_download_error(
      QStringLiteral("A download failed. (The library file could not be downloaded from all "
                     "sources)"));
  // The reason adds lines and the panel grows with them, so the test waits for the height to rest
  // before it measures or takes a picture.
  rest_height(frame);
  EXPECT_EQ(find(frame, "downloadStatus")->property("text").toString(),
            QStringLiteral("The Pelmo Ravlet extension could not be downloaded"));
  EXPECT_TRUE(find(frame, "downloadError")->isVisible());
  EXPECT_FALSE(find(frame, "stopDownloadButton")->isVisible());
  auto* retry = find(frame, "retryDownloadButton");
  // The reason sits above the buttons, inside the card.
  EXPECT_GE(pos(retry).y(),
            pos(find(frame, "downloadError")).y() + find(frame, "downloadError")->height());
  pair(frame, "mp-download-failed.png");
  click(retry);
  EXPECT_EQ(downloads, 2);
  click(find(frame, "cancelDownloadButton"));
  EXPECT_EQ(stops, 1);
  mp.set_download_stage(QStringLiteral("prepare"));
  mp.set_download_error(QString());

  // A build that accepts no extension offers no download.
  mp.set_rooms_available(false);
  mp.set_page(QStringLiteral("downloadDescription"));
  advance(600);
  rest_height(frame);
  EXPECT_FALSE(find(frame, "startDownloadButton")->isVisible());
  EXPECT_EQ(find(frame, "roomsUnavailable")->property("text").toString(),
            QStringLiteral("Rooms are not available in this build"));
  pair(frame, "mp-no-rooms.png");
  mp.set_rooms_available(true);
  mp.set_dialog_open(false);
  mp.on_start_download({});
  mp.on_stop_download({});
  advance(600);

  // A mod that could not be deleted: the question stays with the reason.
  auto& content = g.delete_content_confirm_bridge();
  auto& flags = g.dialog_flags();
  // The kind chooses the wording: "file" asks about the name alone, where a world is called a
  // save. It is set back to "world" further down.
  content.set_kind(QStringLiteral("file"));
  content.set_file_name(QStringLiteral("sodium-fabric-0.5.8.jar"));
  content.set_file_path(QStringLiteral("/inst/mods/sodium-fabric-0.5.8.jar"));
  // The bridge gets the bare reason; the dialog puts "Could not delete: " in front of it.
  content.set_error(QStringLiteral("A file could not be read or written. (Permission denied)"));
  flags.set_delete_content_open(true);
  advance(600);
  auto* delete_frame = find("deleteContentFrame");
  EXPECT_EQ(find(delete_frame, "confirmTitle")->property("text").toString(),
            QStringLiteral("Delete “sodium-fabric-0.5.8.jar”?"));
  EXPECT_EQ(find(delete_frame, "confirmError")->property("text").toString(),
            QStringLiteral("Could not delete: A file could not be read or written. (Permission "
                           "denied)"));
  auto* header = find(delete_frame, "confirmHeader");
  // The same 16 px as without an error: the reason belongs to the header, which grows and pushes
  // the buttons down.
  EXPECT_EQ(find(delete_frame, "cancelButton")->y(), header->y() + header->height() + 16);
  pair(delete_frame, "delete-file-failed.png");
  content.set_error(QString());
  EXPECT_FALSE(find(delete_frame, "confirmError")->isVisible());
  flags.set_delete_content_open(false);
  content.set_kind(QStringLiteral("world"));
  advance(600);

  auto& account = g.delete_account_confirm_bridge();
  account.set_account_name(QStringLiteral("Steve"));
  account.set_error(
      QStringLiteral("A file could not be read or written. (Is a directory (os error 21))"));
  flags.set_delete_account_open(true);
  advance(600);
  auto* account_frame = find("deleteAccountFrame");
  EXPECT_EQ(find(account_frame, "confirmError")->property("text").toString(),
            QStringLiteral("Could not delete: A file could not be read or written. (Is a "
                           "directory (os error 21))"));
  pair(account_frame, "delete-account-failed.png");
  account.set_error(QString());
  flags.set_delete_account_open(false);
  advance(600);
}

namespace {

using json = nlohmann::json;
namespace ci = ui::overlays::dialogs::create_instance;

// One entry in the shape of the loader lists served below. The same artifact stands for the loader
// and the intermediary, and the library lists are empty, since these tests read no more than the
// version.
json fabric_loader(const std::string& version) {
  json artifact = {{"separator", "."},
                   {"build", 1},
                   {"maven", "net.fabricmc:fabric-loader:" + version},
                   {"version", version},
                   {"stable", true}};
  json meta = {{"version", 1},
               {"libraries",
                {{"client", json::array()}, {"common", json::array()}, {"server", json::array()}}},
               {"mainClass", "net.fabricmc.loader.impl.launch.knot.KnotClient"}};
  return {{"loader", artifact}, {"intermediary", artifact}, {"launcherMeta", meta}};
}

// Four fixed entries and then `releases` more. Two of the four are releases, so
// version_manifest(0) shows two rows in that category and version_manifest(98) shows a hundred.
// One release has an unreadable time on purpose.
json version_manifest(int releases) {
  json versions = json::array();
  auto entry = [](std::string id, const char* type, const char* time) {
    return json{{"id", id},
                {"type", type},
                {"url", "http://x/" + id + ".json"},
                {"time", time},
                {"releaseTime", time},
                {"sha1", std::string(40, '0')},
                {"complianceLevel", 1}};
  };
  versions.push_back(entry("1.21.1", "release", "2024-03-14T12:00:00+00:00"));
  versions.push_back(entry("24w14a", "snapshot", "2024-04-03T12:00:00+00:00"));
  versions.push_back(entry("1.20.1", "release", "bad time"));
  versions.push_back(entry("b1.7.3", "old_beta", "2011-07-07T22:00:00+00:00"));
  for (int i = 0; i < releases; ++i)
    versions.push_back(entry("1.0." + std::to_string(i), "release", "2011-11-18T22:00:00+00:00"));
  return {{"latest", {{"release", "1.21.1"}, {"snapshot", "24w14a"}}}, {"versions", versions}};
}

// The create-instance dialog in the real window with its real controller,
// against a fake metadata service and an instance store in a temporary home.
class CreateInstanceFlow : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    service_.serve_json("/mc/game/version_manifest_v2.json", version_manifest(0));
    // Two Fabric versions for 1.21.1. A test that wants another answer replaces this path or
    // injects a fault over it before the request is made.
    service_.serve_json("/v2/versions/loader/1.21.1",
                        json::array({fabric_loader("0.16.5"), fabric_loader("0.16.4")}));
    // Quilt has no version for it (an answer, not a failure).
    service_.serve_json("/v3/versions/loader/1.21.1", json::array());
    shared::Endpoints endpoints;
    auto http = shared::make_http_client("0.0.0-test", false);
    for (std::string* base :
         {&endpoints.version_meta, &endpoints.fabric_meta, &endpoints.quilt_meta,
          &endpoints.forge_maven, &endpoints.neoforge_maven})
      *base = service_.base_url();
    services_ = ci::Services::defaults(endpoints, http);
    // The manifest is fetched straight from the fake service. The endpoints and the client are
    // captured by value, because both are locals of SetUp() and the function is called after it
    // has returned.
    services_.manifest = [endpoints, http](std::stop_token) {
      return install::fetch_version_manifest(*http, endpoints, {});
    };
    // Links are written down and reported as opened, so no browser starts and the test can compare
    // the address.
    services_.open_link = [this](std::string_view url) -> std::expected<void, std::string> {
      opened_.push_back(std::string(url));
      return {};
    };
    // Called with the id of a finished creation. An empty selected_ therefore means that none has
    // succeeded yet, which the waits below rely on.
    services_.reload_and_select = [this](QString id) { selected_ = id; };
    root_ = home_.root() / "instances";
  }
  void TearDown() override {
    auto& b = Globals::require().create_instance_bridge();
    // The bridge lives in Globals and would keep callbacks, rows and the picture beyond this test.
    // The controller goes before the base class tears down, since it was given the window.
    b.on_create({});
    b.on_pick_image({});
    b.on_open_version_wiki({});
    b.on_select_version_category({});
    b.versions().set_rows({});
    b.set_image(QImage());
    b.set_version_category(QStringLiteral("releases"));
    controller_.reset();
    DialogsTest::TearDown();
  }
  void start(int w = 1280, int h = 800) {
    // The window comes first because the controller takes it. Tests set their special answers
    // before the dialog opens, and some before start().
    build(w, h);
    controller_ = std::make_unique<ci::CreateInstanceController>(
        window(), ci::Setup{root_, "https://minecraft.wiki", "https://zh.minecraft.wiki", false},
        services_);
  }
  ui::globals::CreateInstanceBridge& bridge() {
    return Globals::require().create_instance_bridge();
  }
  bool wait_for(const std::function<bool()>& done) {
    // Two clocks have to move: replies arrive in real time during qWait(), while animations follow
    // the test clock and need advance(). Up to 1000 rounds of 5 ms make at least five seconds of
    // patience. The animation time that has passed afterwards is not exact.
    for (int i = 0; i < 1000 && !done(); ++i) {
      QTest::qWait(5);
      advance(5);
    }
    return done();
  }
  // Looked up on each call, because the frame is made again after a long closing and a kept
  // pointer would go stale.
  QQuickItem* frame() { return find("createInstanceFrame"); }
  // Both palettes of the dialog's panel, side by side.
  void shot(const char* name) {
    auto& g = Globals::require();
    auto* panel = find(frame(), "panel");
    const QRect r = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).toRect();
    // Both pictures use one rectangle, so the panel must not move or grow between them; the tests
    // advance or rest it before calling this.
    const QImage mocha = window()->grabWindow().copy(r);
    g.settings_bridge().set_palette(QStringLiteral("Latte"));
    advance(700);
    const QImage latte = window()->grabWindow().copy(r);
    g.settings_bridge().set_palette(QStringLiteral("Mocha"));
    advance(700);
    EXPECT_TRUE(widget_gallery::save_pair(mocha, latte, (std::string(name) + ".png").c_str()));
  }

  // Declared before service_ and so destroyed after it: a reply still held at the gate does not
  // outlive the gate.
  pelmo_testing::Gate gate_;
  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::FakeService service_;
  ci::Services services_;
  std::unique_ptr<ci::CreateInstanceController> controller_;
  // Only a path, not yet a folder on disk. A test can put a plain file in its place to make a
  // creation fail.
  std::filesystem::path root_;
  std::vector<std::string> opened_;
  QString selected_;
};

// Where `item` is cut: outside the window, or outside an item above it that
// clips (the dialog's panel, its scroll area, the form's rows); empty when it
// shows whole.
std::string cut_at(QQuickItem* item) {
  const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  const auto holds = [&](const QRectF& outer) {
    // Half a pixel is allowed on each side, so fractional positions do not count as cut.
    return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown);
  };
  QQuickWindow* window = item->window();
  if (!holds(QRectF(0, 0, window->width(), window->height()))) return "the window";
  // Walks from the nearest parent upward and names the first one that cuts. Items that do not clip
  // are passed over, since a child may stick out of them and still be drawn.
  for (QQuickItem* above = item->parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->clip() &&
        !holds(above->mapRectToScene(QRectF(0, 0, above->width(), above->height()))))
      return "\"" + above->objectName().toStdString() + "\"";
  }
  return {};
}

TEST_F(CreateInstanceFlow, FromVersionToCreatedInstance) {
  start();
  auto& b = bridge();
  Globals::require().dialog_flags().set_create_instance_open(true);
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading(); }));
  advance(300);
  auto* list = find(frame(), "versionList");
  ASSERT_NE(list, nullptr);
  // Releases only; the date in the source language; a bad time as zeros.
  EXPECT_EQ(b.versions().rows().size(), 2u);
  EXPECT_EQ(find(find(list, "versionEntry_1.21.1"), "entryDate")->property("text").toString(),
            QStringLiteral("3/14/2024"));
  EXPECT_EQ(find(find(list, "versionEntry_1.20.1"), "entryDate")->property("text").toString(),
            QStringLiteral("0/0/0"));
  EXPECT_FALSE(find(list, "listScrollbar")->isVisible());
  shot("create-versions");

  // The info button opens the wiki and chooses nothing.
  click(find(find(list, "versionEntry_1.21.1"), "entryAction_about"));
  // The link was recorded and the page is still the chooser: the button inside the row keeps its
  // click from choosing the row.
  EXPECT_EQ(opened_, std::vector<std::string>{"https://minecraft.wiki/w/Java_Edition_1.21.1"});
  EXPECT_EQ(b.page(), QStringLiteral("minecraft-choose"));

  // Choosing 1.21.1 while its Fabric list is held: the form with the ring.
  service_.handle("GET", "/v2/versions/loader/1.21.1", [this](const auto&) {
    gate_.hold();
    return pelmo_testing::Response{
        200, json::array({fabric_loader("0.16.5"), fabric_loader("0.16.4")}).dump(),
        "application/json"};
  });
  click(find(find(list, "versionEntry_1.21.1"), "entryTitle"));
  advance(400);
  auto* form = find(frame(), "formPage");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(b.game_version(), QStringLiteral("1.21.1"));
  auto* row_c = find(form, "rowMinecraft");
  bool found = false;
  // The line is found by its text among the row's descendants, which also proves that %1 was
  // filled in.
  for (auto* t : row_c->findChildren<QQuickItem*>())
    if (t->property("text").toString() == QStringLiteral("Selected 1.21.1")) found = true;
  EXPECT_TRUE(found);
  // The same in German: the placeholder moves.
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("de_DE")));
  settle();
  found = false;
  // The row is looked up again from the frame after the language has changed, not through the
  // older pointer.
  for (auto* t : find(frame(), "rowMinecraft")->findChildren<QQuickItem*>())
    if (t->property("text").toString() == QStringLiteral("1.21.1 ausgewählt")) found = true;
  EXPECT_TRUE(found);
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
  settle();
  // Still true because the gate holds Fabric's list: the form is usable before the lists are
  // there.
  EXPECT_TRUE(b.any_loading());
  shot("create-form-empty");
  // Row D's ring shows while the lists load and fades out over 100 ms after.
  auto* busy = find(find(form, "rowLoader"), "busyCell");
  auto* ring = find(busy, "busyRing");
  EXPECT_EQ(busy->opacity(), 1.0);
  EXPECT_TRUE(ring->property("active").toBool());
  gate_.release();
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  EXPECT_TRUE(b.fabric_available());
  // Half of the 100 ms fade. The wait before may already have spent a few milliseconds of it, so
  // the opacity is checked as between the ends and not as one value. The ring keeps turning until
  // the fade is over.
  advance(50);
  EXPECT_GT(busy->opacity(), 0.0);
  EXPECT_LT(busy->opacity(), 1.0);
  EXPECT_TRUE(ring->property("active").toBool());
  advance(100);
  EXPECT_EQ(busy->opacity(), 0.0);
  EXPECT_FALSE(ring->property("active").toBool());

  // Header and buttons at W 440.
  EXPECT_EQ(form->width(), 440);
  auto* header = find(form, "createHeader");
  EXPECT_EQ(header->height(), 60);
  EXPECT_EQ(header->mapToItem(form, QPointF(0, 0)), QPointF(8, 4));
  // The header and the button row have 440 - 16 = 424 px; two buttons of 206 leave 12 between
  // them.
  EXPECT_EQ(find(form, "createConfirmButton")->width(), 206);
  EXPECT_EQ(find(form, "createCancelButton")->width(), 206);

  // Fabric, pressed as a screen reader presses it, then its version from the
  // loader chooser. A reader meets the loaders as radio buttons of their names.
  auto* control = find(form, "loaderControl");
  // Segment 1 is Fabric and segment 2 is Quilt, whose list was answered with no entries. Having no
  // versions dims a segment and disables it, also for a screen reader.
  EXPECT_EQ(find(control, "segment1")->opacity(), 1.0);
  EXPECT_EQ(find(control, "segment2")->opacity(), 0.4);  // Quilt has nothing here
  QAccessibleInterface* fabric = QAccessible::queryAccessibleInterface(find(control, "segment1"));
  QAccessibleInterface* quilt = QAccessible::queryAccessibleInterface(find(control, "segment2"));
  ASSERT_TRUE(fabric != nullptr && quilt != nullptr && fabric->actionInterface() != nullptr);
  EXPECT_EQ(fabric->role(), QAccessible::RadioButton);
  EXPECT_EQ(fabric->text(QAccessible::Name), QStringLiteral("Fabric"));
  EXPECT_FALSE(fabric->state().disabled);
  EXPECT_TRUE(quilt->state().disabled);
  // The press goes through the accessibility interface and not the mouse, so the control is shown
  // to work for a reader that has no pointer.
  fabric->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(b.loader(), QStringLiteral("Fabric"));
  EXPECT_TRUE(fabric->state().checked);
  // The same rule as can_create(): a loader without a version is not enough.
  EXPECT_FALSE(form->property("can_create").toBool());  // until a loader version is chosen
  EXPECT_EQ(find(form, "rowLoaderVersion")->opacity(), 1.0);
  advance(200);
  shot("create-form-loader-unlocked");
  click(find(form, "rowLoaderVersion"));
  advance(400);
  auto* loaders = find(frame(), "loaderVersionList");
  ASSERT_NE(loaders, nullptr);
  shot("create-loader-versions");
  click(find(loaders, "loaderEntry_0.16.5"));
  advance(400);
  // The form was taken down while the chooser was on show, so the old pointer is replaced by the
  // new page.
  form = find(frame(), "formPage");
  EXPECT_EQ(b.loader_version(), QStringLiteral("0.16.5"));
  EXPECT_TRUE(form->property("can_create").toBool());

  // A picture from the stub chooser shows the strip.
  const auto bin = home_.root() / "bin";
  std::filesystem::create_directories(bin);
  pelmo_testing::write_file(bin / "zenity", "#!/bin/sh\nprintf '%s\\n' \"$PELMO_TEST_PICK\"\n");
  std::filesystem::permissions(bin / "zenity", std::filesystem::perms::owner_all);
  std::optional<pelmo_testing::ScopedEnv> path;
  // The folder goes in front of PATH, so the stub is found first and other programs are still
  // found. The optional lets PATH be put back early, as soon as the chooser has answered.
  path.emplace("PATH", bin.string() + ":" + std::getenv("PATH"));
  QImage picture(200, 100, QImage::Format_ARGB32);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, QColor(40 + x, 90, 160 - y));
  const auto png = home_.root() / "pic.png";
  ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
  const pelmo_testing::ScopedEnv pick("PELMO_TEST_PICK", png.string());
  click(find(form, "rowImage"));
  ASSERT_TRUE(choosers::answered());
  path.reset();
  advance(200);
  auto* strip = find(form, "previewStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->mapToItem(find(form, "createHeader"), QPointF(0, 0)), QPointF(116, 1));
  // 424 - 117 = 307 px wide and 58 high, which is the 60 px header less one pixel above and below.
  EXPECT_EQ(strip->size(), QSizeF(424 - 117, 58));
  EXPECT_TRUE(strip->property("active").toBool());
  auto* shown = find(strip, "previewImage");
  ASSERT_NE(shown, nullptr);
  // Covering takes the larger factor, 307 / 200 = 1.535, so the height is 100 * 1.535 = 153.5.
  EXPECT_EQ(shown->size(), QSizeF(307, 153.5));  // covers 307 x 58, centred
  auto* remove = find(form, "removeImageButton");
  EXPECT_EQ(find(remove, "pillLabel")->property("color").value<QColor>(),
            Globals::require().theme().red());
  click(find(form, "launcherBackgroundSwitch"));
  EXPECT_TRUE(b.use_as_launcher_background());
  advance(300);
  shot("create-form-fabric");

  click(find(form, "createConfirmButton"));
  // creating() is also false before the work starts, so the wait asks for the selected id as well.
  ASSERT_TRUE(wait_for([&] { return !b.creating() && !selected_.isEmpty(); }));
  // No name was typed, so the id comes from the choices: the game version, a dash, the loader in
  // lower case and its version.
  EXPECT_EQ(selected_, QStringLiteral("1.21.1-fabric0.16.5"));
  // Read back from disk, so the record was really written there and not merely kept in the bridge.
  auto loaded = instance::load_instance(root_, "1.21.1-fabric0.16.5");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config.runtime.mod_loader_version, "0.16.5");
  EXPECT_TRUE(loaded->config.use_as_launcher_background);
  EXPECT_FALSE(Globals::require().dialog_flags().create_instance_open());
  advance(400);
}

TEST_F(CreateInstanceFlow, WaysOut) {
  // Held until the loading state is seen: a quick reply would end it first.
  service_.inject("/mc/game/version_manifest_v2.json", {.status = 500, .hold = &gate_});
  start();
  auto& b = bridge();
  Globals::require().dialog_flags().set_create_instance_open(true);
  settle();
  // The request has reached the service and waits at the gate, so the ring below is checked during
  // a real load.
  ASSERT_TRUE(gate_.wait_arrivals(1));
  EXPECT_TRUE(find(frame(), "listLoading")->property("active").toBool());
  gate_.release();
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading(); }));
  advance(300);
  // A failure is no empty list: the reason shows over the box, with a retry.
  EXPECT_FALSE(find(frame(), "listEmpty")->isVisible());
  ASSERT_TRUE(b.versions_failed());
  auto* reason = find(frame(), "failureReason");
  ASSERT_NE(reason, nullptr);
  EXPECT_TRUE(reason->isVisible());
  EXPECT_TRUE(reason->property("text").toString().startsWith(
      QStringLiteral("The server answered with an error. (HTTP status 500")))
      << reason->property("text").toString().toStdString();
  shot("create-versions-failed");
  service_.clear_faults();
  click(find(frame(), "failureRetry"));
  // The row count is part of the condition, so the wait cannot end on the failed state that was
  // there before the click.
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading() && b.versions().rowCount() > 0; }));
  EXPECT_FALSE(b.versions_failed());
  advance(300);
  EXPECT_EQ(find(frame(), "failureReason"), nullptr);
  click(find(frame(), "versionCancelButton"));
  EXPECT_FALSE(Globals::require().dialog_flags().create_instance_open());
  advance(400);

  // An empty loader list: its line, and Back returns to the form.
  service_.clear_faults();
  // An empty array is a proper answer: the loader has nothing for this game version. The chooser
  // then shows its line for an empty list and no failure.
  service_.serve_json("/v2/versions/loader/1.20.1", json::array());
  Globals::require().dialog_flags().set_create_instance_open(true);
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading(); }));
  b.select_game_version(QStringLiteral("1.20.1"));  // no loader has versions for it
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  // Set on the bridge, since the segment of a loader without versions cannot be pressed.
  b.set_loader(QStringLiteral("Fabric"));
  b.set_page(QStringLiteral("mod-loader-choose"));
  advance(400);
  EXPECT_TRUE(find(frame(), "listEmpty")->isVisible());
  EXPECT_EQ(find(frame(), "listEmpty")->property("text").toString(),
            QStringLiteral("No versions of this loader for this Minecraft version"));
  shot("create-loader-empty");
  click(find(frame(), "loaderBackButton"));
  EXPECT_EQ(b.page(), QStringLiteral("settings"));
  advance(400);

  // A loader list that failed leaves its segment disabled and the form with no
  // line of its own; a loader chosen before keeps its chooser, which says why
  // and asks again.
  service_.inject("/v2/versions/loader/1.21.1", {.status = 500, .times = 1});
  b.select_game_version(QStringLiteral("1.21.1"));  // Fabric stays the loader
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  advance(300);
  EXPECT_FALSE(b.fabric_available());
  EXPECT_NE(b.fabric_error(), QString());
  auto* fabric = find(find(frame(), "loaderControl"), "segment1");
  EXPECT_EQ(fabric->opacity(), 0.4);
  EXPECT_EQ(find(find(frame(), "formPage"), "failureReason"), nullptr);
  shot("create-loader-failed-form");
  click(find(frame(), "rowLoaderVersion"));
  advance(400);
  EXPECT_FALSE(find(frame(), "listEmpty")->isVisible());
  // Searched inside the failure item of the loader chooser, so a reason from another page could
  // not satisfy the check.
  reason = find(find(frame(), "loaderVersionFailure"), "failureReason");
  ASSERT_NE(reason, nullptr);
  EXPECT_TRUE(reason->property("text").toString().startsWith(
      QStringLiteral("The server answered with an error. (HTTP status 500")))
      << reason->property("text").toString().toStdString();
  shot("create-loader-failed");
  click(find(find(frame(), "loaderVersionFailure"), "failureRetry"));
  ASSERT_TRUE(wait_for([&] { return !b.fabric_loading() && b.fabric_available(); }));
  advance(400);
  EXPECT_EQ(b.fabric_error(), QString());
  EXPECT_EQ(find(frame(), "loaderVersionFailure")->isVisible(), false);
  ASSERT_NE(find(frame(), "loaderEntry_0.16.5"), nullptr);
  click(find(frame(), "loaderEntry_0.16.5"));
  advance(400);
  EXPECT_EQ(b.page(), QStringLiteral("settings"));

  // With no loader chosen, the failed one cannot be picked; choosing the game
  // version again after another asks again.
  service_.inject("/v2/versions/loader/1.21.1", {.status = 500, .times = 1});
  // 1.20.1 is chosen first, so that choosing 1.21.1 afterwards is a change and asks for the lists
  // again, this time meeting the fault.
  b.select_game_version(QStringLiteral("1.20.1"));
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  b.set_loader(QStringLiteral("None"));
  b.select_game_version(QStringLiteral("1.21.1"));
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  advance(300);
  fabric = find(find(frame(), "loaderControl"), "segment1");
  // The press lands on a disabled segment, and the loader has to stay "None".
  click(fabric);
  EXPECT_EQ(b.loader(), QStringLiteral("None"));
  // Away and back once more: the fault is spent, so the same game version now loads its Fabric
  // list and the segment works.
  b.select_game_version(QStringLiteral("1.20.1"));
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
  b.select_game_version(QStringLiteral("1.21.1"));
  ASSERT_TRUE(wait_for([&] { return !b.any_loading() && b.fabric_available(); }));
  advance(300);
  EXPECT_EQ(fabric->opacity(), 1.0);
  click(fabric);
  EXPECT_EQ(b.loader(), QStringLiteral("Fabric"));
  b.select_game_version(QStringLiteral("1.20.1"));
  ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));

  // A failed creation keeps the form with its line.
  pelmo_testing::write_file(root_, "not a folder");
  // "None" with a game version is enough for the form to allow a creation.
  b.set_loader(QStringLiteral("None"));
  auto* form = find(frame(), "formPage");
  click(find(form, "createConfirmButton"));
  ASSERT_TRUE(wait_for([&] { return !b.creating(); }));
  advance(100);
  EXPECT_TRUE(Globals::require().dialog_flags().create_instance_open());
  EXPECT_TRUE(find(form, "createError")->isVisible());
  shot("create-form-error");
  // With the file gone the folder can be made, so the same form succeeds on a second press without
  // being filled in again.
  std::filesystem::remove(root_);
  // The error line stays above the buttons, both in view.
  rest_height(frame());
  for (const char* name : {"createError", "createCancelButton", "createConfirmButton"})
    EXPECT_EQ(cut_at(find(form, name)), "") << name << " is cut";
  click(find(form, "createConfirmButton"));
  ASSERT_TRUE(wait_for([&] { return !b.creating() && !selected_.isEmpty(); }));
  // Without a loader the id is the bare game version.
  EXPECT_EQ(selected_, QStringLiteral("1.20.1"));
}

// A category without versions is an empty list, not a failure: nothing on
// the page says the list did not load.
TEST_F(CreateInstanceFlow, AnEmptyCategoryIsNoFailure) {
  json only_releases = version_manifest(0);
  json& versions = only_releases["versions"];
  // erase() returns the iterator after the removed entry, so the loop advances by itself only when
  // it keeps one.
  for (auto it = versions.begin(); it != versions.end();) {
    it = it->at("type") == "release" ? it + 1 : versions.erase(it);
  }
  service_.serve_json("/mc/game/version_manifest_v2.json", only_releases);
  start(840, 532);
  auto& b = bridge();
  Globals::require().dialog_flags().set_create_instance_open(true);
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading() && b.versions().rowCount() > 0; }));
  advance(300);
  // Segment 2 of the category control is the old versions, which the trimmed manifest does not
  // have.
  click(find(find(frame(), "categoryControl"), "segment2"));  // "Old versions"
  advance(300);
  EXPECT_EQ(b.version_category(), QStringLiteral("old"));
  EXPECT_EQ(b.versions().rowCount(), 0);
  EXPECT_FALSE(b.versions_failed());
  // Unlike the loader chooser, which has a line for an empty list, this page shows none for an
  // empty category.
  EXPECT_FALSE(find(frame(), "listEmpty")->isVisible())
      << find(frame(), "listEmpty")->property("text").toString().toStdString();
  EXPECT_EQ(find(frame(), "failureReason"), nullptr);
  shot("create-versions-empty-category");
}

TEST_F(CreateInstanceFlow, LongListScrollsAndCulls) {
  service_.serve_json("/mc/game/version_manifest_v2.json", version_manifest(98));
  // Takes the same path again with a reply held at the gate, which gives the screenshot of the
  // loading state as much time as it needs.
  service_.handle("GET", "/mc/game/version_manifest_v2.json", [this](const auto&) {
    gate_.hold();
    return pelmo_testing::Response{200, version_manifest(98).dump(), "application/json"};
  });
  start();
  auto& b = bridge();
  Globals::require().dialog_flags().set_create_instance_open(true);
  advance(300);
  shot("create-versions-loading");
  gate_.release();
  ASSERT_TRUE(wait_for([&] { return !b.versions_loading(); }));
  advance(300);
  auto* list = find(frame(), "versionList");
  // The 98 added releases and the two fixed ones.
  EXPECT_EQ(b.versions().rows().size(), 100u);
  EXPECT_TRUE(find(list, "listScrollbar")->isVisible());
  EXPECT_EQ(find(find(list, "listScrollbar"), "thumb")->height(), 32);
  // Rows beyond the viewport and 108 px are neither drawn nor hit.
  const double viewport = list->height();
  // A row is 54 px, so 108 is two rows beyond the viewport. With a viewport of 324, for example,
  // (324 + 108) / 54 = 8. The two fixed releases come first, so 1.0.10 is the row with index 12,
  // clearly past that edge.
  const int last_seen = static_cast<int>((viewport + 108) / 54);
  EXPECT_TRUE(find(list, "versionEntry_1.0.0")->isVisible());
  auto* far = find(list, ("versionEntry_1.0." + std::to_string(last_seen + 2)).c_str());
  // The list may not have made the row at all or may have made it hidden; both count as culled.
  EXPECT_TRUE(far == nullptr || !far->isVisible());
}

// Russian and Japanese wrap the form's longer lines. With 1.20.1 chosen the
// dialog grows past 480 with the form as far as the window allows; where the
// form still needs more, its rows scroll under their scroll bar and Cancel
// and Create stay whole below them.
TEST_F(CreateInstanceFlow, ButtonsStayWholeInTheLongestLanguages) {
  service_.serve_json("/v2/versions/loader/1.20.1", json::array());
  service_.serve_json("/v3/versions/loader/1.20.1", json::array());
  struct Case {
    const char* locale;
    int width, height;
  };
  for (const Case& c : {Case{"ru_RU", 840, 532}, Case{"ja_JP", 840, 532}, Case{"ru_RU", 1280, 800},
                        Case{"ja_JP", 1280, 800}}) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.width << "x" << c.height);
    // A new window is built for each case. The controller goes first because it was given the
    // window of the round before.
    controller_.reset();
    engine_.reset();
    main_.reset();
    start(c.width, c.height);
    // After start(), because the catalogue is installed into the engine that start() has just
    // made.
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QString::fromLatin1(c.locale)));
    auto& b = bridge();
    Globals::require().dialog_flags().set_create_instance_open(true);
    ASSERT_TRUE(wait_for([&] { return !b.versions_loading(); }));
    advance(300);
    click(find(find(frame(), "versionEntry_1.20.1"), "entryTitle"));
    ASSERT_TRUE(wait_for([&] { return !b.any_loading(); }));
    rest_height(frame());
    auto* form = find(frame(), "formPage");
    ASSERT_NE(form, nullptr);
    const auto whole = [&](const char* step) {
      SCOPED_TRACE(step);
      rest_height(frame());
      for (const char* name : {"createError", "createCancelButton", "createConfirmButton"}) {
        // The error line is hidden in the first step and shown in the second, so it is measured
        // only when it is there.
        if (find(form, name)->isVisible()) {
          EXPECT_EQ(cut_at(find(form, name)), "") << name << " is cut";
        }
      }
      // As high as the form wants (at least 480), up to the window less 20; a
      // form taller than that scrolls its rows and shows that it does.
      const double wanted = form->property("natural_height").toDouble() + 40 + 40;
      EXPECT_EQ(find(frame(), "panel")->height(),
                std::min<double>(c.height - 20, std::max(480.0, wanted)));
      const bool scrolls = wanted > c.height - 20;
      EXPECT_EQ(find(form, "formScrollbar")->isVisible(), scrolls);
      if (scrolls) {
        // The wheel on the rows brings the last of them up.
        const QPoint at = centre(find(form, "rowMinecraft"));
        QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window(), &wheel);
        EXPECT_TRUE(wheel.isAccepted());
        // The scrolling may be animated, so the test waits until the last row is whole instead of
        // checking right after the wheel.
        EXPECT_TRUE(wait_for([&] { return cut_at(find(form, "rowLoaderVersion")).empty(); }));
      }
      shot((std::string("create-form-") + c.locale + "-" + std::to_string(c.width) + "x" +
            std::to_string(c.height) + step)
               .c_str());
    };
    whole("");
    // A failed creation's line, above the buttons: the rows give way.
    b.set_create_error(QStringLiteral(
        "A file could not be read or written. (Not a directory (os error 20)) while the "
        "instance folder was being made"));
    whole("-error");
    // The line is taken away before closing, so the next case begins without an error.
    b.set_create_error(QString());
    Globals::require().dialog_flags().set_create_instance_open(false);
    advance(400);
  }
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
}

}  // namespace

namespace {

TEST_F(DialogsTest, InstanceDetailRows) {
  auto& g = Globals::require();
  auto& bridge = g.instance_confirm_bridge();
  // The play time is left empty at first, so its row can be seen to appear and go while the dialog
  // is open.
  bridge.set_instance_name(QStringLiteral("Survival"));
  bridge.set_mod_loader(QStringLiteral("Fabric"));
  bridge.set_game_version(QStringLiteral("1.20.1"));
  bridge.set_play_time_unit(QString());
  bridge.set_play_time_value(QString());
  build();
  g.dialog_flags().set_instance_confirm_open(true);
  advance(600);
  auto* frame = find("deleteInstanceFrame");
  // Before the bridge is filled only the badge and the version row stand.
  EXPECT_EQ(find(frame, "playTimeRow"), nullptr);
  auto* badge = find(frame, "loaderBadge");
  auto* version = find(frame, "gameVersion");
  // The version follows the badge after a gap of 8, so a wider loader name moves it to the right.
  EXPECT_NEAR(version->x(), badge->width() + 8, 1);
  auto* label = find(version, "detailLabel");
  auto* value = find(version, "detailValue");
  EXPECT_EQ(label->property("text").toString(), QStringLiteral("Minecraft: "));
  EXPECT_NEAR(value->x(), label->width(), 1);
  // 0.72 of 255 is 183.6; the tolerance of one covers the rounding to a whole alpha value.
  EXPECT_NEAR(label->property("color").value<QColor>().alpha(), 0.72 * 255, 1);
  EXPECT_NEAR(version->y() + version->height() / 2, 6.5, 0.5);

  bridge.set_play_time_unit(QStringLiteral("hours"));
  bridge.set_play_time_value(QStringLiteral("12"));
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("ko_KR")));
  g.retranslate();
  advance(100);
  auto* row = find(frame, "playTimeRow");
  // The row did not exist before, so filling the bridge makes it under the open dialog.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(find(row, "detailLabel")->property("text").toString(), QStringLiteral("플레이 시간:"));
  EXPECT_NEAR(find(frame, "playTime")->x(), version->x() + version->width() + 8, 1);
  // "Minecraft: " is the same in every language.
  EXPECT_EQ(label->property("text").toString(), QStringLiteral("Minecraft: "));
  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  EXPECT_TRUE(window()->grabWindow().save(
      QStringLiteral(PELMO_SCREENSHOT_DIR "/delete-instance-details-ko.png")));

  // A very long version pushes the play time right, then both shrink.
  bridge.set_game_version(QString(60, QLatin1Char('9')));
  settle();
  EXPECT_LE(find(frame, "playTime")->x() + find(frame, "playTime")->width(),
            find(frame, "detailLine")->width() + 1e-6);
  // The unit alone is emptied and the value 12 stays; a duration missing one of its parts is not
  // shown.
  bridge.set_play_time_unit(QString());
  settle();
  EXPECT_EQ(find(frame, "playTimeRow"), nullptr);
}

}  // namespace
