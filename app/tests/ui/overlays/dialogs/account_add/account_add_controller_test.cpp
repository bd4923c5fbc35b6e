// The add-account controller against the fake Microsoft and Yggdrasil services
// on loopback, the real account stores in a temporary home, a stepped polling
// clock and a raw HTTP client in the browser's place.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <regex>

#include "account/login_listener.hpp"
#include "account/offline.hpp"
#include "account/stores.hpp"
#include "held_file.hpp"
#include "storage/paths.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace aa = ui::overlays::dialogs::account_add;
using pelmo_testing::FakeMicrosoft;
using pelmo_testing::FakeYggdrasil;

// The application id the fixture installs by default; the browser case expects it back as
// client_id in the authorize URL.
constexpr const char* kClientId = "c0ffee00-0000-4000-8000-000000000001";

// Polling waits until the test lets one wait pass.
class SteppedClock final : public account::login_task::PollClock {
 public:
  // This time moves only inside sleep(), so expiry is reckoned in virtual seconds and no case
  // waits for real ones.
  std::chrono::steady_clock::time_point now() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  // Blocks the polling thread until a permit is there or a stop is requested. False means stopped
  // without a permit, which is how a cancelled run leaves its wait.
  bool sleep(std::chrono::seconds duration, std::stop_token stop) override {
    std::unique_lock lock(mutex_);
    if (!cv_.wait(lock, stop, [this] { return permits_ > 0; })) return false;
    // One permit pays for one wait, so a single step() lets exactly one poll through.
    --permits_;
    // The whole requested interval is added at once, as if it had been slept.
    now_ += duration;
    return true;
  }
  // Permits add up, so a step() that comes before the poller reaches its wait is not lost.
  void step(int waits = 1) {
    {
      std::lock_guard lock(mutex_);
      permits_ += waits;
    }
    // Notified after the lock is released, so the woken thread does not run straight into a held
    // mutex.
    cv_.notify_all();
  }

 private:
  std::mutex mutex_;
  // The wait that takes a stop token exists only on the _any variant, not on
  // std::condition_variable.
  std::condition_variable_any cv_;
  // Guarded by mutex_ together with now_, because the test thread adds permits while the polling
  // thread uses them up.
  int permits_ = 0;
  std::chrono::steady_clock::time_point now_{};
};

// One GET over a raw loopback connection, as the browser sends it; the whole
// reply comes back, or nothing when the connection is refused.
std::string browser_reply(std::uint16_t port, const std::string& target) {
  // The calls below block the test thread and run no event loop, so the listener has to answer
  // from a thread of its own.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  v4.sin_port = htons(port);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&v4), sizeof v4) != 0) {
    ::close(fd);
    // Cases rely on this empty result to tell that a port has been freed.
    return {};
  }
  const std::string request = "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
  ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // Reading goes on until the other side closes the connection, not until a content length is
  // reached; a listener that kept it open would hold the test here.
  std::string reply;
  char buffer[4096];
  ssize_t got;
  while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, got);
  ::close(fd);
  return reply;
}

// The status line of such a GET.
std::string browser_get(std::uint16_t port, const std::string& target) {
  const std::string reply = browser_reply(port, target);
  // Without a line break find() gives npos and substr() returns the whole string, so an empty
  // reply stays empty.
  return reply.substr(0, reply.find("\r\n"));
}

// Each case drives the bridge as the dialog's page would and watches its properties, the dialog
// flag and the stores on disk. Bridge and flags are singletons that outlive a case, so SetUp and
// TearDown have to bring both back to a known state.
class AccountAddController : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    // The temporary home is a member and so exists before SetUp runs; paths built here lie inside
    // it.
    accounts_ = storage::launcher::build_paths_or_exit().accounts_dir;
    install(kClientId);
    // Cases wait for this flag to drop as the sign that an account was stored, so it has to be up
    // first.
    flags().set_account_add_open(true);
    bridge().reset();
  }
  // Ends a listener or run the case left behind while the fakes and the clock it uses still exist.
  void TearDown() override {
    bridge().close_requested();
    flags().set_account_add_open(false);
  }
  // A case may call this again to get a controller with another client id or page language; both
  // are read only here.
  void install(const std::string& client_id) {
    // The old controller goes first, so that two never serve the one shared bridge at the same
    // time.
    controller_.reset();
    context::AppContext app;
    // All four sign-in services are pointed at the one fake server, so no request leaves the
    // machine.
    for (std::string* base : {&app.endpoints.microsoft_login, &app.endpoints.xbox_user_auth,
                              &app.endpoints.xbox_xsts, &app.endpoints.minecraft_services})
      *base = microsoft_.base_url();
    app.http = pelmo_testing::http();
    app.paths = storage::launcher::build_paths_or_exit();
    const ui::Wiring wiring{nullptr, app};
    // The program's services, with the test's application, clipboard, browser and clock.
    auto services = aa::Services::defaults(wiring, &selection_);
    services.client_id = client_id;
    // Copying is recorded and reported as a success, which leaves the desktop's clipboard alone.
    services.copy_text = [this](std::string_view text) -> std::expected<void, std::string> {
      copied_.emplace_back(text);
      return {};
    };
    // Links are recorded too, so no browser opens during a run.
    services.open_url = [this](std::string_view url) -> std::expected<void, std::string> {
      opened_.emplace_back(url);
      return {};
    };
    // Counts the notices that an account was added, the signal on which account lists reload.
    added_ = selection_.on_account_added([this] { ++reloads_; });
    // Handed over as a pointer: the clock belongs to the fixture and must outlive the controller.
    services.poll_clock = &clock_;
    services.page_language = page_language_;
    controller_ = std::make_unique<aa::AccountAddController>(&window_, std::move(services));
  }
  static ui::globals::AccountAddBridge& bridge() { return ui::globals::AccountAddBridge::get(); }
  static ui::globals::DialogFlags& flags() { return ui::globals::DialogFlags::get(); }
  // Looks at the same directory the controller writes to, so cases check what was really stored.
  account::stores::Stores stores() const { return account::stores::Stores(accounts_); }
  // Runs the event loop while it waits, so results queued from other threads can reach the bridge.
  // It gives up with false after 10 seconds.
  static bool wait_for(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }
  bool wait_for_state(const char* state) {
    return wait_for([&] { return bridge().microsoft_state() == state; });
  }
  // The listener's port and the authorize URL's query.
  static QUrlQuery authorize_query() { return QUrlQuery(QUrl(bridge().browser_login_url())); }
  // The redirect address is percent-encoded inside the query, so it is decoded before the port is
  // read. Call this only while a login URL is set; without a listener there is no port to find.
  static std::uint16_t listener_port() {
    const QUrl redirect(authorize_query().queryItemValue("redirect_uri", QUrl::FullyDecoded));
    return static_cast<std::uint16_t>(redirect.port());
  }

  std::string page_language_ = "en-US";
  pelmo_testing::TempHome home_;
  FakeMicrosoft microsoft_;
  FakeYggdrasil yggdrasil_;
  SteppedClock clock_;
  QObject window_;
  fs::path accounts_;
  std::vector<std::string> copied_;
  std::vector<std::string> opened_;
  ui::services::Selection selection_;
  ui::services::Subscription added_;
  int reloads_ = 0;
  // Declared last and so destroyed first, while the window, clock, fakes and selection it points
  // to are still alive.
  std::unique_ptr<aa::AccountAddController> controller_;
};

// The landing page speaks the window's language of the moment, also after the
// player switched it since start-up.
TEST_F(AccountAddController, TheBrowserPageFollowsTheLanguageAtEachSignIn) {
  QQmlEngine engine;
  // Puts the language back even when an ASSERT leaves the case early. It is declared after the
  // engine, so it runs while the engine still exists.
  struct Reset {
    ~Reset() { ui::services::app_config::reset_language_for_tests(); }
  } reset;
  ui::services::app_config::install_locale_table(engine);
  page_language_.clear();  // the program's own: no fixed language
  // SetUp installed a controller with the fixed "en-US", so the cleared language takes effect only
  // in a new one.
  install(kClientId);
  auto& b = bridge();
  // The program names locales with an underscore, while the page's lang attribute takes a hyphen.
  for (const auto& [locale, tag] :
       {std::pair{"de_DE", "de-DE"}, std::pair{"ja_JP", "ja-JP"}, std::pair{"pt_BR", "pt-BR"}}) {
    SCOPED_TRACE(locale);
    ui::services::app_config::apply_language(locale);
    b.start_browser_login();
    ASSERT_FALSE(b.browser_login_url().isEmpty());
    const std::string page = browser_reply(listener_port(), "/");
    EXPECT_NE(page.find(std::string("<html lang=\"") + tag + "\">"), std::string::npos) << page;
    // Fetching the landing page does not end the sign-in, and a start while a listener runs does
    // nothing, so it is stopped before the next language.
    b.stop_browser_login();
    ASSERT_TRUE(b.browser_login_url().isEmpty());
  }
}

// Plays the whole browser flow: start the listener, read its address from the authorize URL, send
// the callback as the browser would, then wait for the dialog to close and look into the store.
TEST_F(AccountAddController, BrowserSignInStoresTheAccountAndClosesTheDialog) {
  pelmo_testing::LogCapture log;
  auto& b = bridge();
  QStringList steps;
  QObject listening;  // ends the connection with this case: the bridge lives on
  QObject::connect(&b, &ui::globals::AccountAddBridge::microsoft_stepChanged, &listening,
                   [&] { steps << b.microsoft_step(); });
  b.start_browser_login();
  b.start_browser_login();  // a listener runs already: nothing more
  ASSERT_FALSE(b.browser_login_url().isEmpty());
  const auto port = listener_port();
  // Exactly one such log line shows that the second start above opened no second listener.
  EXPECT_EQ(log.count("account::authcode", "listening for the Microsoft sign-in callback on port " +
                                               std::to_string(port)),
            1u);
  const QUrlQuery query = authorize_query();
  EXPECT_EQ(query.queryItemValue("client_id"), kClientId);
  EXPECT_TRUE(b.browser_login_url().startsWith(QString::fromStdString(microsoft_.base_url()) +
                                               "/consumers/oauth2/v2.0/authorize?"));
  // The fake learns the code, the redirect address and the PKCE challenge from the URL on show, so
  // it can match the later redemption against the same sign-in.
  microsoft_.expect_authorization("auth-code-1",
                                  "http://localhost:" + std::to_string(port) + "/callback",
                                  query.queryItemValue("code_challenge").toStdString());

  // The callback has to carry the state value from the authorize URL, which ties it to this
  // sign-in.
  EXPECT_EQ(browser_get(port, "/callback?code=auth-code-1&state=" +
                                  query.queryItemValue("state").toStdString()),
            "HTTP/1.1 200 OK");
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_EQ(reloads_, 1);
  auto stored = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored->front().profile.profile_name, FakeMicrosoft::kProfileName);
  // Only the first step, one in the middle and the last are pinned, since the list also holds the
  // steps between them.
  EXPECT_EQ(steps.front(), "prepare");
  EXPECT_TRUE(steps.contains("redeem-access-token"));
  EXPECT_EQ(steps.back(), "save-account");
  EXPECT_TRUE(b.browser_login_url().isEmpty());
}

TEST_F(AccountAddController, ARefusalGivesANewLinkAndClosingFreesThePort) {
  auto& b = bridge();
  b.start_browser_login();
  const auto port = listener_port();
  // Kept for comparison, because a new link is recognised only by being different from this one.
  const QString first = b.browser_login_url();
  // The browser gets a normal page even for a refusal; the plus sign is a blank in a query string.
  EXPECT_EQ(browser_get(port, "/callback?error=access_denied&error_description=No+thanks&state=" +
                                  authorize_query().queryItemValue("state").toStdString()),
            "HTTP/1.1 200 OK");
  ASSERT_TRUE(
      wait_for([&] { return !b.browser_login_url().isEmpty() && b.browser_login_url() != first; }));
  // A refusal is not shown as an error: the pane stays ready with its new link.
  EXPECT_EQ(b.microsoft_state(), "auth-code");
  EXPECT_TRUE(wait_for([&] { return browser_get(port, "/").empty(); }));  // the old port is free

  // Read before closing, since the URL it comes from is emptied then.
  const auto second = listener_port();
  b.close_requested();
  EXPECT_TRUE(b.browser_login_url().isEmpty());
  EXPECT_FALSE(flags().account_add_open());
  EXPECT_TRUE(wait_for([&] { return browser_get(second, "/").empty(); }));
  // No code was ever issued, so nothing may have been redeemed at the service.
  EXPECT_EQ(microsoft_.service().requests().size(), 0u);
}

// Each poll needs one clock step, so the case can check the pane between the code's arrival and
// the scripted answer.
TEST_F(AccountAddController, DeviceCodeSignInWithDeclineExpiryAndSuccess) {
  auto& b = bridge();
  // A decline is shown.
  microsoft_.script_polls({FakeMicrosoft::poll_error("authorization_declined")});
  b.use_device_code();
  // Read before the event loop runs again, so this is the state the call itself sets.
  EXPECT_EQ(b.microsoft_state(), "processing");
  ASSERT_TRUE(wait_for_state("device-code"));
  EXPECT_EQ(b.device_code(), FakeMicrosoft::kUserCode);
  EXPECT_EQ(b.microsoft_step_index(), 900);
  EXPECT_EQ(b.microsoft_step(), "request-device-code");
  // The code is copied as soon as it arrives, without the player asking, and only once.
  EXPECT_EQ(copied_, std::vector<std::string>{FakeMicrosoft::kUserCode});
  b.use_device_code();  // a run is registered: only the pane
  EXPECT_EQ(b.microsoft_state(), "device-code");
  // Lets the first poll through, which meets the scripted decline.
  clock_.step();
  ASSERT_TRUE(wait_for_state("error"));
  EXPECT_EQ(b.microsoft_error(), "The sign-in was declined.");

  // An expired code starts a new sign-in by itself, which then succeeds.
  microsoft_.script_polls({FakeMicrosoft::poll_error("expired_token")});
  b.use_device_code();
  ASSERT_TRUE(wait_for_state("device-code"));
  clock_.step();
  // Three code requests: one for the declined run, one for the expired one and one for the
  // automatic restart. The repeated use_device_code() above added none.
  ASSERT_TRUE(wait_for(
      [&] { return microsoft_.service().count("/consumers/oauth2/v2.0/devicecode") == 3; }));
  ASSERT_TRUE(wait_for_state("device-code"));
  // The scripted answers are used up, so this poll succeeds.
  clock_.step();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>()->size(), 1u);
}

// The store holds the account's save up while the player closes the dialog
// and opens it again: the account is stored all the same and the lists show
// it, and the new dialog stays as it is.
TEST_F(AccountAddController, ASignInEndingAfterItsDialogClosedLeavesTheNewOneAlone) {
  const fs::path file = accounts_ / "microsoft.json";
  // Taken before the sign-in starts, so the run is sure to get stuck at its save.
  held_file::Hold held(file);
  auto& b = bridge();
  b.use_device_code();
  ASSERT_TRUE(wait_for_state("device-code"));
  // One poll is enough to sign in; the run then goes on by itself until the held file stops it.
  clock_.step();
  ASSERT_TRUE(wait_for([&] { return b.microsoft_step() == "save-account"; }));
  b.close_requested();
  // The new dialog is moved to another method, so anything the old run still wrote to the shared
  // bridge would show up.
  flags().set_account_add_open(true);
  b.reset();
  b.select_method(QStringLiteral("offline"));
  // Gives reports that are already queued their chance to arrive before the check that nothing was
  // reloaded.
  QCoreApplication::processEvents();
  EXPECT_EQ(reloads_, 0);

  held.release();
  ASSERT_TRUE(wait_for([&] { return reloads_ == 1; }));
  EXPECT_EQ(stores().load<account::MicrosoftAccount>()->size(), 1u);
  // The finished run may not close a dialog other than its own, though both use the same flag.
  EXPECT_TRUE(flags().account_add_open());
  EXPECT_EQ(b.method(), "offline");
  EXPECT_EQ(b.microsoft_state(), "auth-code");
}

TEST_F(AccountAddController, LeavingADeviceCodeRunKeepsTheBrowserPane) {
  pelmo_testing::LogCapture log;
  auto& b = bridge();
  b.use_device_code();
  ASSERT_TRUE(wait_for_state("device-code"));
  // Leaving the pane cancels the run. No step() was given, so it is waiting in the clock's sleep()
  // and only the stop request can wake it.
  b.use_browser_login();
  EXPECT_EQ(b.microsoft_state(), "auth-code");
  b.start_browser_login();
  ASSERT_TRUE(wait_for(
      [&] { return log.contains("account::microsoft_task", "Microsoft login cancelled"); }));
  QTest::qWait(100);  // the cancelled run's report has arrived and is dropped
  // Were the late report applied, an error or the device code would replace the browser pane.
  EXPECT_EQ(b.microsoft_state(), "auth-code");
  EXPECT_FALSE(b.browser_login_url().isEmpty());
  EXPECT_FALSE(browser_get(listener_port(), "/").empty());  // the listener still runs
}

// Both ways to sign in have to refuse by themselves, before a listener opens or a request is sent.
TEST_F(AccountAddController, APlaceholderClientIdStartsNothing) {
  install("00000000-0000-0000-0000-000000000000");
  auto& b = bridge();
  b.start_browser_login();
  EXPECT_TRUE(b.browser_login_url().isEmpty());
  EXPECT_EQ(b.microsoft_state(), "error");
  EXPECT_EQ(b.microsoft_error(),
            "Microsoft sign-in is not set up in this build (no application id)");
  // Clears the first error, so the one below must come from the device-code path.
  b.reset();
  b.use_device_code();
  EXPECT_EQ(b.microsoft_state(), "error");
  // A request that must not happen cannot be waited for, so the case allows it some time instead.
  QTest::qWait(100);
  EXPECT_EQ(microsoft_.service().requests().size(), 0u);
}

// --- Yggdrasil ---------------------------------------------------------------------------

FakeYggdrasil::Profile profile(const char* id_digit, const char* name) {
  // The id is one hex digit repeated 32 times, a UUID without hyphens, so a case can write down
  // the same id again, as the profile choice does for Ben.
  return {std::string(32, id_digit[0]), name, {}, false};
}

TEST_F(AccountAddController, YggdrasilServerNameFollowsOnlyTheTypedAddress) {
  auto& b = bridge();
  // The blanks around the address are dropped before the server is asked.
  b.set_yggdrasil_server(QString::fromStdString(" " + yggdrasil_.api_root() + " "));
  b.yggdrasil_server_edited();
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_server_name() == "Fake Yggdrasil"; }));

  // An answer for an address the user has typed over is dropped.
  b.set_yggdrasil_server_name(QString());
  // The request goes out for the old address and the text changes before the event loop runs, so
  // the answer is bound to come too late.
  b.yggdrasil_server_edited();
  b.set_yggdrasil_server(QStringLiteral("https://other.invalid"));
  QTest::qWait(300);
  EXPECT_TRUE(b.yggdrasil_server_name().isEmpty());
  // A blank address clears the name at once, without a request; hence no wait before the check.
  b.set_yggdrasil_server(QStringLiteral("   "));
  b.set_yggdrasil_server_name(QStringLiteral("x"));
  b.yggdrasil_server_edited();
  EXPECT_TRUE(b.yggdrasil_server_name().isEmpty());
}

// With a single profile there is nothing to choose, so the account is stored straight after the
// sign-in.
TEST_F(AccountAddController, YggdrasilOneProfileIsStoredAndThePasswordForgotten) {
  yggdrasil_.add_user("alice", " pw ", {profile("a", "Alice")});
  auto& b = bridge();
  b.set_yggdrasil_server(QString::fromStdString(yggdrasil_.api_root()));
  // The user name is trimmed, as the stored "alice" shows further down, but the password is not.
  b.set_yggdrasil_username(QStringLiteral(" alice "));
  // A password of blanks alone counts as missing, although blanks around a real one are kept.
  b.set_yggdrasil_password(QStringLiteral("   "));
  b.yggdrasil_form_edited();
  EXPECT_FALSE(b.yggdrasil_can_sign_in());
  // Calling the action directly checks that it refuses by itself and does not rely on a disabled
  // button.
  b.yggdrasil_sign_in();
  EXPECT_EQ(b.yggdrasil_state(), "form");
  b.set_yggdrasil_password(QStringLiteral(" pw "));  // sent with its blanks
  b.yggdrasil_form_edited();
  EXPECT_TRUE(b.yggdrasil_can_sign_in());
  b.yggdrasil_sign_in();
  EXPECT_EQ(b.yggdrasil_state(), "processing");
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  auto stored = stores().load<account::YggdrasilAccount>();
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored->front().profile.name, "Alice");
  EXPECT_EQ(stored->front().api_root, yggdrasil_.api_root());
  EXPECT_EQ(stored->front().username, "alice");
  // The bridge lives on after the dialog, so the password must not stay in it.
  EXPECT_TRUE(b.yggdrasil_password().isEmpty());
}

TEST_F(AccountAddController, YggdrasilProfileChoice) {
  yggdrasil_.add_user("bob", "pw", {profile("1", "Ann"), profile("2", "Ben"), profile("3", "Cid")});
  // Ben is stored already, under the same root written with a final "/".
  account::YggdrasilAccount ben;
  ben.api_root = yggdrasil_.api_root() + "/";
  // A random identifier: Ben is recognised by his server and profile id, not by this value.
  ben.identifier = uuid::Uuid::random_v4();
  ben.profile.name = "Ben";
  ben.profile.id = *uuid::Uuid::parse(std::string(32, '2'));
  ASSERT_TRUE(stores().ensure_dir());
  ASSERT_TRUE(stores().save(std::vector<account::YggdrasilAccount>{ben}));

  auto& b = bridge();
  b.set_yggdrasil_server(QString::fromStdString(yggdrasil_.api_root()));
  b.set_yggdrasil_username(QStringLiteral("bob"));
  b.set_yggdrasil_password(QStringLiteral("pw"));
  b.yggdrasil_sign_in();
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }));
  const auto& rows = b.yggdrasil_profiles().rows();
  // An ASSERT, because the rows are indexed right below.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(
      (std::vector<bool>{rows[0].already_added, rows[1].already_added, rows[2].already_added}),
      (std::vector<bool>{false, true, false}));
  EXPECT_EQ(rows[0].name, "Ann");
  EXPECT_EQ(rows[0].avatar.width(), 28);

  b.toggle_yggdrasil_profile(1);  // stored: cannot be chosen
  // An index past the three rows is ignored.
  b.toggle_yggdrasil_profile(7);
  EXPECT_FALSE(b.yggdrasil_profiles_chosen());
  // With nothing chosen this neither stores nor closes anything.
  b.add_selected_profiles();
  EXPECT_TRUE(flags().account_add_open());
  b.toggle_yggdrasil_profile(2);
  b.toggle_yggdrasil_profile(0);
  EXPECT_TRUE(b.yggdrasil_profiles_chosen());
  // Off and on again: Cid must end up chosen once, not twice or not at all.
  b.toggle_yggdrasil_profile(2);
  b.toggle_yggdrasil_profile(2);
  b.add_selected_profiles();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  auto stored = stores().load<account::YggdrasilAccount>();
  // Ben from before plus the two chosen ones, with Ben still first.
  ASSERT_EQ(stored->size(), 3u);
  // In the server's order, not the order of ticking.
  EXPECT_EQ(stored->at(1).profile.name, "Ann");
  EXPECT_EQ(stored->at(2).profile.name, "Cid");
}

TEST_F(AccountAddController, YggdrasilFailuresEndInTheErrorView) {
  yggdrasil_.add_user("carol", "pw", {profile("c", "Carol")});
  yggdrasil_.add_user("dave", "pw", {});
  auto& b = bridge();
  // The form is reset first, so the error state waited for comes from this attempt and not from
  // the one before.
  auto sign_in = [&](const char* user, const char* password) {
    b.reset_yggdrasil_form();
    b.set_yggdrasil_server(QString::fromStdString(yggdrasil_.api_root()));
    b.set_yggdrasil_username(user);
    b.set_yggdrasil_password(password);
    b.yggdrasil_sign_in();
    return wait_for([&] { return b.yggdrasil_state() == "error"; });
  };
  // The server's refusal in its own words.
  ASSERT_TRUE(sign_in("carol", "wrong"));
  EXPECT_EQ(b.yggdrasil_error(),
            "The server answered with an error. (Invalid credentials. Invalid username or "
            "password.)");
  ASSERT_TRUE(sign_in("dave", "pw"));
  EXPECT_EQ(b.yggdrasil_error(), b.no_profile_text());
  EXPECT_EQ(b.yggdrasil_error(), "This account has no game profile");

  // A store that cannot be written: the error, not an endless spinner.
  fs::remove_all(accounts_);
  // A plain file in the directory's place makes every save fail, even for a user whom file
  // permissions would not stop.
  pelmo_testing::write_file(accounts_, "not a directory");
  // Carol's password is right and she has a profile, so only the save can fail here.
  ASSERT_TRUE(sign_in("carol", "pw"));
  EXPECT_FALSE(b.yggdrasil_error().isEmpty());
  EXPECT_TRUE(flags().account_add_open());
}

// --- offline -----------------------------------------------------------------------------

TEST_F(AccountAddController, OfflineProfiles) {
  auto& b = bridge();
  const QString steve =
      QString::fromStdString(account::offline::uuid_from_name("Steve").to_string());
  // An empty name has a UUID as well, so the field is filled from the start while adding stays
  // disabled.
  EXPECT_EQ(b.offline_uuid(),
            QString::fromStdString(account::offline::uuid_from_name("").to_string()));
  EXPECT_FALSE(b.offline_can_add());
  b.set_offline_name(QStringLiteral(" Steve "));
  b.offline_uuid_edited();
  EXPECT_EQ(b.offline_uuid(), steve);
  EXPECT_TRUE(b.offline_can_add());

  // Typed UUIDs: "abc" is flagged, empty disables without a flag, braces and URN pass.
  b.toggle_offline_custom_uuid();
  EXPECT_TRUE(b.offline_uuid().isEmpty());
  EXPECT_FALSE(b.offline_uuid_flag());
  EXPECT_FALSE(b.offline_can_add());
  const struct {
    QString text;
    bool flag;
    bool can_add;
  } cases[] = {
      {"abc", true, false},
      {"", false, false},
      {"{" + steve + "}", false, true},
      {"urn:uuid:" + steve.toUpper(), false, true},
  };
  // Flag and button are separate results: an empty field is incomplete, not wrong, so it disables
  // adding without being marked.
  for (const auto& c : cases) {
    b.set_offline_uuid(c.text);
    b.offline_uuid_edited();
    EXPECT_EQ(b.offline_uuid_flag(), c.flag) << c.text.toStdString();
    EXPECT_EQ(b.offline_can_add(), c.can_add) << c.text.toStdString();
  }
  // Switching back drops the typed text and derives the UUID from the name again.
  b.toggle_offline_custom_uuid();
  EXPECT_EQ(b.offline_uuid(), steve);

  // An equal UUID replaces the stored account.
  ASSERT_TRUE(stores().ensure_dir());
  ASSERT_TRUE(stores().save(std::vector<account::OfflineAccount>{
      {"Old", *uuid::Uuid::parse(steve.toStdString()), std::string("skin.png")},
      {"Alex", uuid::Uuid::random_v4(), std::nullopt}}));
  // "Old" holds Steve's UUID, so it is the entry this has to replace.
  b.add_offline_account();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  auto stored = stores().load<account::OfflineAccount>();
  ASSERT_EQ(stored->size(), 2u);
  // The old entry is removed and the new one appended, so Steve now comes after Alex.
  EXPECT_EQ(stored->back().name, "Steve");
  EXPECT_EQ(stored->back().uuid.to_string(), steve.toStdString());
  // The replacement is complete: the old entry's skin is not carried over.
  EXPECT_FALSE(stored->back().skin.has_value());
  EXPECT_EQ(reloads_, 1);
}

// A store that does not read is kept beside itself, and the profile is added.
TEST_F(AccountAddController, ABrokenOfflineStoreIsKeptAsideAndTheProfileAdded) {
  // JSON cut off in the middle, so the store exists but cannot be parsed.
  const std::string broken = R"([{"name": "Alex", "uuid": )";
  ASSERT_TRUE(stores().ensure_dir());
  pelmo_testing::write_file(accounts_ / "offline.json", broken);
  auto& b = bridge();
  b.select_method(QStringLiteral("offline"));
  b.set_offline_name(QStringLiteral("Steve"));
  b.offline_uuid_edited();
  b.add_offline_account();
  ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
  EXPECT_TRUE(b.offline_error().isEmpty());
  auto stored = stores().load<account::OfflineAccount>();
  // The new store starts empty and holds just the added profile; Alex remains only in the copy put
  // aside.
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored->front().name, "Steve");
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(accounts_)) {
    // Matched by its prefix, as the end of the name is not fixed.
    if (entry.path().filename().string().starts_with("offline.json.broken-"))
      kept.push_back(pelmo_testing::read_file(entry.path()));
  }
  // One copy exactly, with its content unchanged, so the player's data can still be recovered by
  // hand.
  EXPECT_EQ(kept, std::vector<std::string>{broken});
}

// A store that cannot be written: the reason shows where the profile was
// chosen, the dialog keeps what was chosen, and the next try can work.
TEST_F(AccountAddController, FailedSavesShowTheirReasonWhereTheyWereMade) {
  // Two profiles, so the sign-in stops at the choice instead of storing at once.
  yggdrasil_.add_user("eve", "pw", {profile("1", "Ann"), profile("2", "Ben")});
  auto& b = bridge();
  auto block_store = [&] {
    fs::remove_all(accounts_);
    pelmo_testing::write_file(accounts_, "not a directory");
  };
  // Removes only the blocking file and leaves a real directory alone. The directory is not made
  // again here; the next save has to do that.
  auto mend_store = [&] {
    if (!fs::is_directory(accounts_)) fs::remove(accounts_);
  };
  struct Case {
    const char* name;
    std::function<void()> prepare;    // fills the form and leaves it ready
    std::function<void()> save;       // the action that stores
    std::function<QString()> reason;  // where the reason shows
    std::function<std::size_t()> stored;
  };
  const Case cases[] = {
      {"offline profile",
       [&] {
         b.select_method(QStringLiteral("offline"));
         b.set_offline_name(QStringLiteral("Steve"));
         b.offline_uuid_edited();
       },
       [&] { b.add_offline_account(); }, [&] { return b.offline_error(); },
       [&] {
         // A store that cannot be loaded counts as empty, so the check fails on the number instead
         // of breaking off.
         return stores()
             .load<account::OfflineAccount>()
             .value_or(std::vector<account::OfflineAccount>{})
             .size();
       }},
      {"chosen profiles",
       [&] {
         b.set_yggdrasil_server(QString::fromStdString(yggdrasil_.api_root()));
         b.set_yggdrasil_username(QStringLiteral("eve"));
         b.set_yggdrasil_password(QStringLiteral("pw"));
         b.yggdrasil_sign_in();
         // A failed ASSERT leaves only this lambda, not the whole case; the checks after it then
         // report the rest.
         ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }));
         b.toggle_yggdrasil_profile(1);
       },
       [&] { b.add_selected_profiles(); }, [&] { return b.profiles_error(); },
       [&] {
         return stores()
             .load<account::YggdrasilAccount>()
             .value_or(std::vector<account::YggdrasilAccount>{})
             .size();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mend_store();
    flags().set_account_add_open(true);
    // Also takes the dialog off "offline", which the second case relies on because it selects no
    // method itself.
    b.reset();
    c.prepare();
    // Blocked only after the form is ready, so the save is the first thing that can fail.
    block_store();
    c.save();
    ASSERT_TRUE(wait_for([&] { return !c.reason().isEmpty(); }));
    // Worded as the local file it is, and naming it.
    EXPECT_TRUE(c.reason().startsWith("The stored accounts file could not be read or written. (" +
                                      QString::fromStdString(accounts_.string())))
        << c.reason().toStdString();
    EXPECT_TRUE(flags().account_add_open());
    // The view must not change, since the second save below uses the same name or ticks without
    // entering them again.
    EXPECT_EQ(b.yggdrasil_state(), b.method() == "offline" ? "form" : "profiles");
    EXPECT_EQ(b.offline_name(), b.method() == "offline" ? "Steve" : "");
    mend_store();
    c.save();
    // Checked straight after the call, before the event loop runs, so the reason is cleared at the
    // start of a try and not at its success.
    EXPECT_TRUE(c.reason().isEmpty());  // a new try starts without the old reason
    ASSERT_TRUE(wait_for([] { return !flags().account_add_open(); }));
    // One entry shows that the failed try left nothing behind and the second stored the profile
    // once.
    EXPECT_EQ(c.stored(), 1u);
  }
}

// The real clipboard of the toolkit: what it reports as copied is there.
TEST_F(AccountAddController, TheToolkitClipboardHoldsWhatWasCopied) {
  // Called directly, because the fixture's own copy service only records. The umlaut checks that
  // UTF-8 text arrives whole.
  ASSERT_TRUE(ui::services::app_config::copy_to_toolkit_clipboard("FAKE-1234 ü"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("FAKE-1234 ü"));
}

TEST_F(AccountAddController, EveryCallbackHasAHandlerAndLinksOpenAsGiven) {
  // A bridge callback without a handler would do nothing when the page calls it; this list names
  // such callbacks.
  EXPECT_TRUE(bridge().missing_handlers().isEmpty())
      << bridge().missing_handlers().join(", ").toStdString();
  // An empty address is dropped, which is why only one link was recorded below.
  bridge().open_url(QString());
  bridge().open_url(QStringLiteral("https://www.microsoft.com/link"));
  EXPECT_TRUE(bridge().copy_text(QStringLiteral("x")));
  EXPECT_EQ(opened_, std::vector<std::string>{"https://www.microsoft.com/link"});
  EXPECT_EQ(copied_, std::vector<std::string>{"x"});
}

}  // namespace
