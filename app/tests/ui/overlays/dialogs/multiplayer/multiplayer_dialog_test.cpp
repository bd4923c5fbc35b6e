/*
 * Drives the multiplayer dialog's controller against a stub plug-in and fake download services,
 * then checks what reaches the bridge. The first two tests call the pure rule functions directly;
 * the fixture tests push events, call bridge methods and watch the bridge, the stub's call counts
 * and the captured log. Plug-in calls and downloads finish asynchronously, so a test must keep
 * processing Qt events until the expected state appears. Bridge values outlive a controller, so
 * tests that rebuild it within one body see what the earlier one left.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QThread>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "multiplayer/download.hpp"
#include "shared/fd.hpp"
#include "stub_plugin.hpp"
#include "testing/connections.hpp"
#include "testing/fake_service.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/events.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/rules.hpp"

using namespace std::chrono_literals;
namespace dialog = ui::overlays::dialogs::multiplayer;
using multiplayer::PluginEvent;
using nlohmann::json;
using ui::globals::MultiplayerBridge;

namespace {

// The limit only bounds a failing wait: a loaded machine may take seconds.
bool pump_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 60s) {
  // The condition is tested again after a last round of events, even when it has already held
  // once. A predicate must therefore be repeatable and free of side effects, and the return value
  // tells how things stand at the end, not whether the condition was ever true.
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done() && std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(2ms);
  }
  QCoreApplication::processEvents();
  return done();
}

// Used to show that something does not happen: the predicate never holds, so events are processed
// for the whole span and a late result gets its chance to arrive before the checks that follow.
void pump_for(std::chrono::milliseconds span) {
  pump_until([] { return false; }, span);
}

// A stand-in plug-in, the globals and the dialog's controller on it.
class MultiplayerDialog : public ::testing::Test {
 protected:
  void SetUp() override { start(stub.digest(), {}); }
  // Ends the controller while the window, the globals and the stub it works with are still alive.
  void TearDown() override { controller.reset(); }
  void start(std::string digest, std::vector<std::string> urls) {
    // The old controller has to go first. Plain assignment would build the new one while the old
    // one still lived, and both would act on the one bridge.
    controller.reset();
    controller = std::make_unique<dialog::MultiplayerController>(
        &window,
        usecases::multiplayer::PluginSource{stub.native(), std::move(digest), std::move(urls),
                                            pelmo_testing::http()},
        [this] { return player_name; });
  }
  // There is a single bridge behind get(), so a page or flag set before start() is still there for
  // the next controller.
  MultiplayerBridge& bridge() { return MultiplayerBridge::get(); }
  // Dereferences without a check. After shutdown() the pointer is null, so a test that shuts down
  // has to ask the controller for it instead.
  dialog::MultiplayerDialogState& state() { return *controller->state(); }

  // Declaration order matters: members are destroyed from last to first, so the controller goes
  // before the name its callback reads, the window it points to, the globals and the stub.
  mp_test::StubPlugin stub;
  ui::globals::UiGlobals globals{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  QObject window;
  std::string player_name;  // the current account's, as the game view tells it
  std::unique_ptr<dialog::MultiplayerController> controller;
};

}  // namespace

// An event of kind 0 to 4 asks for a fresh state read even when its payload is null, while kinds 5
// and 9 do not. For kind 0 a number outside the known ones or a value of another type becomes
// "unknown", text is taken as it is, and a missing "state" leaves the shown state alone.
TEST(MultiplayerRules, EventTable) {
  struct Case {
    std::uint32_t kind;
    json payload;
    std::optional<QString> state;
    bool read;
  };
  const Case cases[] = {
      {0, {{"state", 3}}, "host-ok", true},
      {0, {{"state", 12}}, "unknown", true},
      {0, {{"state", -1}}, "unknown", true},
      {0, {{"state", true}}, "unknown", true},
      {0, {{"state", nullptr}}, "unknown", true},
      {0, {{"state", "guest-ok"}}, "guest-ok", true},
      {0, {{"version", 3}}, std::nullopt, true},
      {0, nullptr, std::nullopt, true},
      {1, nullptr, std::nullopt, true},
      {2, nullptr, std::nullopt, true},
      {3, {{"room", "U/x"}}, std::nullopt, true},
      {4, {{"url", "u"}}, std::nullopt, true},
      {5, {{"code", 7}, {"message", "m"}}, "exception", false},
      {9, {{"state", 3}}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    auto effect = dialog::event_effect(PluginEvent{c.payload, 0, c.kind});
    EXPECT_EQ(effect.state, c.state) << c.kind << " " << c.payload.dump();
    EXPECT_EQ(effect.read_state, c.read) << c.kind << " " << c.payload.dump();
  }
  auto error = dialog::event_effect(PluginEvent{{{"code", 7}, {"message", "lost"}}, 0, 5});
  ASSERT_TRUE(error.problem);
  EXPECT_EQ(error.problem->code, 7);
  EXPECT_EQ(error.problem->message, "lost");
  // 4294967297 is 2^32 + 1, so cutting it to 32 bits leaves 1. A message that is not text becomes
  // empty instead of throwing.
  auto odd = dialog::event_effect(PluginEvent{{{"code", 4294967297LL}, {"message", 3}}, 0, 5});
  EXPECT_EQ(odd.problem->code, 1);  // the low 32 bits
  EXPECT_EQ(odd.problem->message, "");
  EXPECT_EQ(dialog::event_effect(PluginEvent{{{"room", 5}}, 0, 3}).room_code, std::nullopt);
  EXPECT_EQ(dialog::event_effect(PluginEvent{{{"url", "x"}}, 0, 4}).url, "x");
}

TEST(MultiplayerRules, StateDetailsPeersAndProgress) {
  // An absent "profiles" leaves the players unset, meaning no change, whereas the empty array
  // further down yields an empty list that clears them. A "url" that is not text counts as absent.
  auto kept = dialog::state_effect({"host-ok", "U/1", json{{"url", 3}}, 1});
  EXPECT_EQ(kept.state, "host-ok");
  EXPECT_FALSE(kept.players);
  EXPECT_FALSE(kept.url);
  EXPECT_FALSE(kept.problem);
  auto full = dialog::state_effect(
      {"host-ok", "U/1",
       json{{"profiles", json::array({json{{"kind", "HOST"}, {"name", "A"}, {"vendor", 3}}})},
            {"url", "u"},
            {"error", nullptr}},
       2});
  ASSERT_TRUE(full.players);
  ASSERT_EQ(full.players->size(), 1u);
  // The missing machine id and the numeric vendor both turn into empty text, so one odd field does
  // not cost the whole row.
  EXPECT_EQ((*full.players)[0], (ui::models::PeerRow{"HOST", "", "A", ""}));
  EXPECT_EQ(full.url, "u");
  ASSERT_TRUE(full.problem);  // any "error" value shows a problem
  EXPECT_EQ(full.problem->code, 0);
  auto empty = dialog::state_effect({"host-ok", "", json{{"profiles", json::array()}}, 3});
  ASSERT_TRUE(empty.players);
  EXPECT_TRUE(empty.players->empty());

  // Rows one and three are local, with types 3 and 5. The later one wins, and the remote row
  // between them does not affect the result. With no rows the type is -1.
  auto peers =
      dialog::peers_effect({{"a", "b", 3, true}, {"c", "d", 0, false}, {"e", "f", 5, true}});
  EXPECT_TRUE(peers.has_local_peer);
  EXPECT_EQ(peers.network_type, 5);  // the last local row
  EXPECT_EQ(peers.rows.size(), 3u);
  EXPECT_EQ(dialog::peers_effect({}).network_type, -1);

  using std::chrono::seconds;
  // The slow period needs both a local peer and a known network type: type 0 still gives 10
  // seconds, type 3 gives 60. Outside the two "ok" states there is no period, so the timer has
  // nothing to run on.
  EXPECT_EQ(dialog::peer_refresh_period("host-ok", false, -1), seconds(10));
  EXPECT_EQ(dialog::peer_refresh_period("guest-ok", true, 0), seconds(10));
  EXPECT_EQ(dialog::peer_refresh_period("host-ok", true, 3), seconds(60));
  EXPECT_EQ(dialog::peer_refresh_period("host-scanning", true, 3), std::nullopt);

  using View = dialog::DownloadView;
  // Without a total the view stays indeterminate, because no share can be worked out. The last
  // case, with its flag false, drops both numbers 5 and 9 and shows 0 of 10 instead.
  EXPECT_EQ(dialog::download_view({5, 0, true}), (View{"prepare", true, 5, 0}));
  EXPECT_EQ(dialog::download_view({5, 12'006'064, true}),
            (View{"downloading", false, 5, 12'006'064}));
  EXPECT_EQ(dialog::download_view({5, 9, false}), (View{"prepare", true, 0, 10}));
}

// SetUp has already built a controller, so a name still listed here is a callback it did not fill.
// The names are printed when the check fails.
TEST_F(MultiplayerDialog, EveryCallbackHasAHandler) {
  EXPECT_TRUE(bridge().missing_handlers().isEmpty())
      << bridge().missing_handlers().join(",").toStdString();
}

TEST_F(MultiplayerDialog, OpeningShowsTheManagerOnlyForAVerifiedLibrary) {
  bridge().open_requested();
  ASSERT_TRUE(pump_until([&] { return bridge().dialog_open(); }));
  EXPECT_EQ(bridge().page(), "multiplayerManager");
  bridge().close();
  EXPECT_FALSE(bridge().dialog_open());

  start(std::string(64, '0'), {});  // another build's digest: broken
  controller->open_dialog();
  ASSERT_TRUE(pump_until([&] { return bridge().dialog_open(); }));
  EXPECT_EQ(bridge().page(), "downloadDescription");

  // Closes the dialog and sets the opposite page by hand. Otherwise the values left by the
  // previous step would satisfy the checks below without the controller doing anything.
  bridge().set_dialog_open(false);
  bridge().set_page("multiplayerManager");
  // The digest is right this time but there is no file to compare with it, which must lead to the
  // download page as well.
  std::filesystem::remove(stub.file());
  start(stub.digest(), {});
  bridge().open_requested();
  ASSERT_TRUE(pump_until([&] { return bridge().dialog_open(); }));
  EXPECT_EQ(bridge().page(), "downloadDescription");
}

TEST_F(MultiplayerDialog, HostingFollowsEventsStateReadsAndPeers) {
  pelmo_testing::LogCapture logs;
  // The controller was built in SetUp with an empty name. The request still carries "Alex" because
  // the name is asked for through the callback at the time of the call.
  player_name = "Alex";
  bridge().set_has_error(true);
  bridge().create_room();
  // Checked before any events are processed: the old problem is cleared by the call itself, not by
  // the answer.
  EXPECT_FALSE(bridge().has_error());
  ASSERT_TRUE(pump_until([&] { return stub.count("create_room") == 1; }));
  EXPECT_STREQ(stub.last_text("name"), "Alex");

  // The stub's state is set before the event because the event triggers the read. The first
  // argument is the version, which grows from 1 to 2 below so that the second read is not dropped
  // as old.
  stub.set_state(1, 1, "", "{}");
  stub.push_event(0, R"({"state":1,"version":1})");
  ASSERT_TRUE(pump_until([&] { return bridge().session_state() == "host-scanning"; }));
  EXPECT_FALSE(state().peer_timer->isActive());

  stub.set_state(
      2, 3, "U/BBBB-AAAA-KKKK-AAAA",
      R"({"profiles":[{"kind":"HOST","machine_id":"m","name":"<b>x</b>%1","vendor":"v"}],"url":"u"})");
  // This event carries only the room. The "host-ok" state, the player row and the url therefore
  // have to come from the state read it causes.
  stub.push_event(3, R"({"room":"U/BBBB-AAAA-KKKK-AAAA"})");
  ASSERT_TRUE(pump_until([&] { return bridge().peers().count() == 1; }));
  EXPECT_EQ(bridge().session_state(), "host-ok");
  EXPECT_EQ(bridge().room_code(), "U/BBBB-AAAA-KKKK-AAAA");
  // Markup and a "%1" placeholder in a player's name must come through unchanged, neither
  // interpreted nor substituted.
  EXPECT_EQ(bridge().peers().row(0)->name, "<b>x</b>%1");
  EXPECT_EQ(bridge().url(), "u");
  ASSERT_TRUE(state().peer_timer->isActive());
  EXPECT_EQ(state().peer_timer->interval(), 10'000);

  stub.add_peer("me", "x", true, 3);
  dialog::spawn_peer_read(state());  // what the timer does when it fires
  ASSERT_TRUE(pump_until([&] { return bridge().has_local_peer(); }));
  EXPECT_EQ(bridge().nat_type(), 3);
  EXPECT_EQ(bridge().nat_type_text(), "FullCone");
  EXPECT_EQ(bridge().session_list().count(), 1);
  // The peer read found a local peer of type 3, so the running timer moves from 10 to 60 seconds.
  // The failed read below takes it back to 10.
  EXPECT_EQ(state().peer_timer->interval(), 60'000);

  // A failed peer read empties the list.
  stub.set("stub_set_status", -6);
  dialog::spawn_peer_read(state());
  ASSERT_TRUE(pump_until([&] { return !bridge().has_local_peer(); }));
  EXPECT_EQ(bridge().nat_type(), -1);
  EXPECT_EQ(bridge().session_list().count(), 0);
  EXPECT_EQ(state().peer_timer->interval(), 10'000);

  // Leaving the room has to succeed for the state to change; with a failing status the session
  // would stay as it was.
  stub.set("stub_set_status", 0);
  bridge().set_has_error(true);
  bridge().reset_to_waiting();
  ASSERT_TRUE(pump_until([&] { return bridge().session_state() == "waiting"; }));
  EXPECT_EQ(bridge().room_code(), "");
  EXPECT_EQ(bridge().peers().count(), 0);
  EXPECT_EQ(bridge().url(), "");
  EXPECT_FALSE(bridge().has_error());
  EXPECT_FALSE(state().peer_timer->isActive());
}

TEST_F(MultiplayerDialog, ErrorEventsShowAProblemAndReadNothing) {
  bridge().read_session_state();
  bridge().read_session_state();  // once per run
  ASSERT_TRUE(pump_until([&] { return stub.count("get_state") >= 1; }));
  // The wait above ends at the first read. This span gives a second one time to show up before the
  // count is compared with exactly 1.
  pump_for(100ms);
  EXPECT_EQ(stub.count("get_state"), 1);

  const long reads = stub.count("get_state");
  dialog::apply_event(state(), PluginEvent{{{"code", 7}, {"message", "relay lost"}}, 0, 5});
  EXPECT_TRUE(bridge().has_error());
  EXPECT_EQ(bridge().error_code(), 7);
  EXPECT_EQ(bridge().error_message(), "relay lost");
  EXPECT_EQ(bridge().session_state(), "exception");
  // A kind that is not known must be ignored even though its payload holds a state that kind 0
  // would turn into "host-ok".
  dialog::apply_event(state(), PluginEvent{{{"state", 3}}, 0, 9});
  pump_for(100ms);
  EXPECT_EQ(stub.count("get_state"), reads);
  EXPECT_EQ(bridge().session_state(), "exception");

  // State details without "error" leave the problem shown.
  stub.set_state(4, 7, "", R"({"profiles":[]})");
  dialog::spawn_state_read(state());
  // Waits for the version, since that shows the read has been applied. Checking the problem any
  // earlier would prove nothing.
  ASSERT_TRUE(pump_until([&] { return state().newest_version == 4; }));
  EXPECT_TRUE(bridge().has_error());
  EXPECT_EQ(bridge().error_code(), 7);
}

TEST_F(MultiplayerDialog, AnOlderStateReadIsDropped) {
  // Makes the session look as if version 10 had been applied already, so the stub's version 5
  // arrives late and must not overwrite anything.
  state().newest_version = 10;
  stub.set_state(5, 3, "U/old", "{}");
  dialog::spawn_state_read(state());
  pump_until([&] { return stub.count("get_state") >= 1; });
  // The count rises when the plug-in is called, which is before its answer is handled on this
  // thread, so the answer gets time to arrive and be dropped.
  pump_for(150ms);
  EXPECT_EQ(bridge().session_state(), "waiting");
  EXPECT_EQ(bridge().room_code(), "");
}

TEST_F(MultiplayerDialog, JoiningTrimsTheCodeAndSpacesOnlyDoNothing) {
  bridge().set_has_error(true);
  bridge().set_invite_code("   ");
  bridge().join_room();
  pump_for(100ms);
  // A code of spaces only is turned away before the old problem is cleared, so the flag set above
  // must survive and no request may reach the plug-in.
  EXPECT_TRUE(bridge().has_error());
  EXPECT_EQ(stub.count("join_room"), 0);

  bridge().set_invite_code(" U/0000-0000-0000-0000 ");
  bridge().invite_code_edited();
  EXPECT_FALSE(bridge().invite_code_flag());  // checked as typed
  bridge().set_invite_code("U/0000-0000-0000-0000");
  bridge().invite_code_edited();
  EXPECT_TRUE(bridge().invite_code_flag());

  bridge().set_invite_code("  U/1100-0000-0000-0000\t");
  bridge().set_guest_code_input(true);
  bridge().join_room();
  EXPECT_FALSE(bridge().has_error());
  // The input closes once the join has succeeded, not when it is requested; the failing join in
  // the next test leaves it open.
  ASSERT_TRUE(pump_until([&] { return !bridge().guest_code_input(); }));
  EXPECT_STREQ(stub.last_text("code"), "U/1100-0000-0000-0000");
}

TEST_F(MultiplayerDialog, FailedRoomRequestsOnlyLog) {
  pelmo_testing::LogCapture logs;
  stub.set("stub_set_status", -4);
  bridge().set_invite_code("U/1000-0000-0000-0000");
  bridge().set_guest_code_input(true);
  bridge().join_room();
  bridge().create_room();
  // A session state other than "waiting" makes a wrongly applied reset visible in the last check.
  bridge().set_session_state("host-ok");
  bridge().reset_to_waiting();
  // The three requests finish on their own, so the test waits for the number of log lines and
  // relies on no order among them.
  ASSERT_TRUE(pump_until([&] { return logs.count("multiplayer", "failed to") == 3; }));
  EXPECT_TRUE(logs.contains("multiplayer",
                            "failed to join a room: Pelmo Ravlet returned an error (code -4): "
                            "invalid room code"));
  EXPECT_TRUE(logs.contains("multiplayer", "failed to create a room: "));
  EXPECT_TRUE(logs.contains("multiplayer", "failed to leave the room: "));
  EXPECT_TRUE(bridge().guest_code_input());
  EXPECT_EQ(bridge().session_state(), "host-ok");
}

// The exit leaves nothing to the thread's destructors, and a session it did
// not start stays silent.
TEST_F(MultiplayerDialog, ExitShutsDownOnlyAStartedSessionAndOnce) {
  pelmo_testing::LogCapture logs;
  controller->shutdown();
  EXPECT_EQ(controller->state(), nullptr);
  // The session was never started, so stopping it must not write a single log line.
  EXPECT_EQ(logs.lines(), std::vector<std::string>{});

  start(stub.digest(), {});
  // Keeps the session alive past the shutdown. The "destroy" counted afterwards can then only come
  // from shutdown() and not from the session's destructor.
  std::shared_ptr<multiplayer::PluginSession> held = state().session;  // a late task's copy
  ASSERT_TRUE(multiplayer::start_session(*held));
  controller->shutdown();
  EXPECT_EQ(controller->state(), nullptr);
  EXPECT_EQ(stub.count("destroy"), 1);
  // Letting go of this copy must not stop the plug-in a second time, which the repeated count of 1
  // confirms.
  held.reset();
  EXPECT_EQ(logs.count("multiplayer", "Shutting down multiplayer plugin"), 1u);
  EXPECT_EQ(logs.count("multiplayer", "Plugin stopped"), 1u);
  EXPECT_EQ(stub.count("destroy"), 1);
}

TEST_F(MultiplayerDialog, CopyShowsCopiedOnlyAfterACopyThatWorked) {
  pelmo_testing::LogCapture logs;
  bridge().set_room_code("U/BBBB-AAAA-KKKK-AAAA");
  auto real_copy = state().copy_text;
  state().copy_text = [](std::string_view) -> std::expected<void, std::string> {
    return std::unexpected(std::string("the clipboard refused the text"));
  };
  bridge().copy_room_code();
  EXPECT_FALSE(bridge().code_copied());
  EXPECT_TRUE(logs.contains("multiplayer",
                            "failed to write to the clipboard: the clipboard refused the text"));

  // The toolkit's own clipboard holds the code afterwards.
  state().copy_text = real_copy;
  bridge().copy_room_code();
  EXPECT_TRUE(bridge().code_copied());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("U/BBBB-AAAA-KKKK-AAAA"));
}

TEST_F(MultiplayerDialog, DownloadShowsProgressThenTheManager) {
  pelmo_testing::FakeService maker;
  pelmo_testing::FakeService releases;
  const auto urls = multiplayer::library::download_urls(maker.base_url(), releases.base_url(), "o");
  const std::string body = *shared::read_whole_file(mp_test::stub_path("libravlet_stub.so"));
  maker.serve(urls[0].substr(maker.base_url().size()), "");
  // The first source answers 404, so the download can only succeed by moving on to the second,
  // which serves the real bytes.
  maker.inject(urls[0].substr(maker.base_url().size()), pelmo_testing::Fault{.status = 404});
  releases.serve(urls[1].substr(releases.base_url().size()), body);
  std::filesystem::remove(stub.file());
  start(stub.digest(), urls);

  bridge().set_page("downloadProgress");
  bridge().start_download();
  // "prepare" is set within the call, before any event is processed, so the page never shows a
  // stale stage.
  EXPECT_EQ(bridge().download_stage(), "prepare");
  EXPECT_TRUE(bridge().download_indeterminate());
  ASSERT_TRUE(pump_until([&] { return bridge().download_stage() == "finished"; }));
  EXPECT_FALSE(bridge().download_indeterminate());
  EXPECT_EQ(bridge().download_progress(), bridge().download_total());
  EXPECT_EQ(bridge().download_received_text(), bridge().download_total_text());
  // Finishing and changing the page are two steps: the full progress stays visible for a while
  // before the manager page replaces it.
  EXPECT_EQ(bridge().page(), "downloadProgress");
  ASSERT_TRUE(pump_until([&] { return bridge().page() == "multiplayerManager"; }));
  EXPECT_TRUE(state().session->loader().verify());
}

// Whatever breaks, the page leaves "prepare" for a failure with its reason,
// and trying again starts over and can succeed.
TEST_F(MultiplayerDialog, AFailedDownloadSaysWhyAndCanBeTriedAgain) {
  const std::string body = *shared::read_whole_file(mp_test::stub_path("libravlet_stub.so"));
  struct Case {
    const char* name;
    pelmo_testing::Fault fault;
  };
  const Case cases[] = {
      {"not found", {.status = 404}},
      {"server error", {.status = 503}},
      {"other bytes", {.corrupt = true}},
      {"cut off", {.truncate_after = 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pelmo_testing::LogCapture logs;
    pelmo_testing::FakeService maker;
    const auto urls = multiplayer::library::download_urls(maker.base_url(), maker.base_url(), "o");
    // Each source gets the same fault. With one of them intact the download would fall back to it
    // and succeed.
    for (const auto& url : urls) {
      const auto path = url.substr(maker.base_url().size());
      maker.serve(path, body);
      maker.inject(path, c.fault);
    }
    std::filesystem::remove(stub.file());
    start(stub.digest(), urls);
    bridge().set_page("downloadProgress");
    bridge().start_download();
    ASSERT_TRUE(pump_until([&] { return bridge().download_stage() == "failed"; }));
    EXPECT_EQ(bridge().download_status_text(),
              "The Pelmo Ravlet extension could not be downloaded");
    EXPECT_EQ(bridge().download_error(),
              "A download failed. (The library file could not be downloaded from all sources)");
    EXPECT_FALSE(bridge().download_indeterminate());
    EXPECT_EQ(bridge().page(), "downloadProgress");
    // Exactly one line for the whole download, however many sources were tried.
    EXPECT_EQ(logs.count("multiplayer",
                         "failed to download the library: The library file could not be "
                         "downloaded from all sources"),
              1u);

    // The source is mended: trying again clears the reason and gets the file.
    maker.clear_faults();
    bridge().start_download();
    EXPECT_EQ(bridge().download_stage(), "prepare");
    EXPECT_EQ(bridge().download_error(), "");
    ASSERT_TRUE(pump_until([&] { return bridge().page() == "multiplayerManager"; }));
    EXPECT_TRUE(state().session->loader().verify());
  }
}

// A build that carries no digest would refuse every file: it offers no download.
TEST_F(MultiplayerDialog, ABuildWithoutTheDigestOffersNoRooms) {
  EXPECT_TRUE(bridge().rooms_available());
  start("", {});
  EXPECT_FALSE(bridge().rooms_available());
  bridge().start_download();  // should it still be asked for, it fails with its reason
  ASSERT_TRUE(pump_until([&] { return bridge().download_stage() == "failed"; }));
  EXPECT_FALSE(bridge().download_error().isEmpty());
  // The flag is set again with each controller, so one build without rooms does not switch them
  // off for the next.
  start(stub.digest(), {});
  EXPECT_TRUE(bridge().rooms_available());
}

TEST_F(MultiplayerDialog, AStoppedDownloadChangesNothingMore) {
  pelmo_testing::Gate gate;  // outlives the service's handlers
  pelmo_testing::FakeService maker;
  const auto urls = multiplayer::library::download_urls(maker.base_url(), maker.base_url(), "o");
  start(stub.digest(), urls);
  // A slow source, stopped: its later progress and its result are dropped.
  const std::string body = *shared::read_whole_file(mp_test::stub_path("libravlet_stub.so"));
  maker.serve(urls[0].substr(maker.base_url().size()), body);
  maker.inject(urls[0].substr(maker.base_url().size()), pelmo_testing::Fault{.hold = &gate});
  bridge().set_dialog_open(true);
  bridge().start_download();
  // Waits until the request has reached the service, so that the stop hits a running download and
  // not one that has yet to begin.
  ASSERT_TRUE(gate.wait_arrivals(1));
  // The test's own copy of the task, needed to wait for its end after the dialog has stopped
  // following it.
  const auto task = state().download_task;
  bridge().stop_download();
  EXPECT_FALSE(bridge().dialog_open());
  EXPECT_EQ(bridge().page(), "downloadDescription");
  // Taken after the stop and before the release, so any difference later must come from the
  // download that was stopped.
  const QString stage = bridge().download_stage();
  const qreal received = bridge().download_progress();
  gate.release();
  ASSERT_TRUE(pump_until([&] { return task.finished(); }));
  EXPECT_EQ(bridge().download_stage(), stage);
  EXPECT_EQ(bridge().download_progress(), received);
  EXPECT_EQ(bridge().download_error(), "");
}

// A download still running when the dialog's controller ends changes nothing
// when it ends, and the controller built again downloads.
TEST_F(MultiplayerDialog, ADownloadEndingAfterTheControllerChangesNothing) {
  pelmo_testing::Gate gate;  // outlives the service's handlers
  pelmo_testing::FakeService maker;
  const auto urls = multiplayer::library::download_urls(maker.base_url(), maker.base_url(), "o");
  const std::string body = *shared::read_whole_file(mp_test::stub_path("libravlet_stub.so"));
  for (const auto& url : urls) maker.serve(url.substr(maker.base_url().size()), body);
  maker.inject(urls[0].substr(maker.base_url().size()), pelmo_testing::Fault{.hold = &gate});
  std::filesystem::remove(stub.file());
  start(stub.digest(), urls);
  bridge().set_page("downloadProgress");
  bridge().start_download();
  ASSERT_TRUE(gate.wait_arrivals(1));
  // Copied before the controller goes, because state() cannot be used once it is gone.
  const auto task = state().download_task;
  controller.reset();
  const QString stage = bridge().download_stage();
  gate.release();
  ASSERT_TRUE(pump_until([&] { return task.finished(); }));
  EXPECT_EQ(bridge().download_stage(), stage);
  EXPECT_EQ(bridge().download_error(), "");
  EXPECT_EQ(bridge().page(), "downloadProgress");

  // Lifts the hold on the first source, which would otherwise catch the new download too.
  maker.clear_faults();
  start(stub.digest(), urls);
  bridge().start_download();
  ASSERT_TRUE(pump_until([&] { return bridge().page() == "multiplayerManager"; }));
  EXPECT_TRUE(state().session->loader().verify());
}

TEST_F(MultiplayerDialog, EveryBridgeWriteHappensOnTheUiThread) {
  // Atomic because the count would be raised from whichever thread made the offending change.
  std::atomic<int> off_thread{0};
  QThread* ui_thread = QThread::currentThread();
  // The controller's end in TearDown still changes the bridge.
  pelmo_testing::ScopedConnections connections;
  auto watch = [&](auto signal) {
    // The direct connection runs the lambda in the thread that emits the signal. A queued one
    // would run it in the window's thread and hide every wrong write.
    connections.add(QObject::connect(
        &bridge(), signal, &window,
        [&, ui_thread] {
          if (QThread::currentThread() != ui_thread) ++off_thread;
        },
        Qt::DirectConnection));
  };
  watch(&MultiplayerBridge::session_stateChanged);
  watch(&MultiplayerBridge::room_codeChanged);
  watch(&MultiplayerBridge::urlChanged);
  watch(&MultiplayerBridge::has_errorChanged);
  watch(&MultiplayerBridge::error_codeChanged);
  watch(&MultiplayerBridge::error_messageChanged);
  watch(&MultiplayerBridge::has_local_peerChanged);
  watch(&MultiplayerBridge::nat_typeChanged);
  watch(&MultiplayerBridge::guest_code_inputChanged);
  // Slows the plug-in's calls, so that requests and events from several rounds are under way
  // together.
  stub.set("stub_set_delay_ms", 20);
  stub.set_state(3, 3, "U/x", R"({"profiles":[{"name":"a"}],"url":"u","error":{"code":1}})");
  stub.add_peer("me", "x", true, 2);
  for (int round = 0; round < 5; ++round) {
    stub.push_event(0, R"({"state":2})");
    stub.push_event(5, R"({"code":2,"message":"m"})");
    bridge().create_room();
    bridge().read_session_state();
    dialog::spawn_state_read(state());
    dialog::spawn_peer_read(state());
  }
  connections.add(QObject::connect(
      bridge().session_list_model(), &QAbstractItemModel::rowsInserted, &window,
      [&, ui_thread] {
        if (QThread::currentThread() != ui_thread) ++off_thread;
      },
      Qt::DirectConnection));
  ASSERT_TRUE(pump_until([&] { return bridge().session_list().count() == 1; }));
  // The row above can appear while other calls are still running, so their late writes get time to
  // happen before the counter is read.
  pump_for(700ms);
  EXPECT_EQ(off_thread.load(), 0);
}
