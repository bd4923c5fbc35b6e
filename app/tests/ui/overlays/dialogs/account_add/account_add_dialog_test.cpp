// The add-account dialog in the main window offscreen, driven by mouse and key
// events, with its real controller on the fake Microsoft and Yggdrasil
// services; screenshots of each state are saved for review.

#include <QAccessible>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include <condition_variable>
#include <mutex>

#include "accessible_tree.hpp"
#include "account/stores.hpp"
#include "dialogs_fixture.hpp"
#include "storage/paths.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "ui/overlays/dialogs/account_add/controller.hpp"

namespace {

namespace aa = ui::overlays::dialogs::account_add;
using pelmo_testing::FakeMicrosoft;
using pelmo_testing::FakeYggdrasil;

class StepClock final : public account::login_task::PollClock {
 public:
  std::chrono::steady_clock::time_point now() override { return {}; }
  bool sleep(std::chrono::seconds, std::stop_token stop) override {
    std::unique_lock lock(mutex_);
    if (!cv_.wait(lock, stop, [this] { return permits_ > 0; })) return false;
    --permits_;
    return true;
  }
  void step() {
    {
      std::lock_guard lock(mutex_);
      ++permits_;
    }
    cv_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any cv_;
  int permits_ = 0;
};

class AddAccountDialog : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    clock_.reset();  // real time: the sign-ins run real tasks
  }
  void TearDown() override {
    gate_.release();
    auto& b = bridge();
    b.close_requested();
    DialogsTest::TearDown();
    b.set_microsoft_state(QStringLiteral("auth-code"));
    b.set_yggdrasil_state(QStringLiteral("form"));
  }
  void open(const std::string& client_id = "c0ffee00-0000-4000-8000-000000000001") {
    build(1280, 800);
    aa::Services services;
    for (std::string* base :
         {&services.endpoints.microsoft_login, &services.endpoints.xbox_user_auth,
          &services.endpoints.xbox_xsts, &services.endpoints.minecraft_services})
      *base = microsoft_.base_url();
    services.http = pelmo_testing::http();
    services.accounts_dir = storage::launcher::build_paths_or_exit().accounts_dir;
    services.client_id = client_id;
    services.copy_text = [this](std::string_view t) -> std::expected<void, std::string> {
      if (!copy_works_) return std::unexpected(std::string("no clipboard"));
      copied_.emplace_back(t);
      return {};
    };
    services.open_url = [this](std::string_view u) -> std::expected<void, std::string> {
      opened_.emplace_back(u);
      return {};
    };
    services.poll_clock = &poll_;
    controller_.reset();
    controller_ = std::make_unique<aa::AccountAddController>(window(), std::move(services));
    Globals::require().dialog_flags().set_account_add_open(true);
    rest();
  }
  static ui::globals::AccountAddBridge& bridge() { return ui::globals::AccountAddBridge::get(); }
  QQuickItem* dialog() { return find("addAccountDialog"); }
  // The dialog has come to rest: its card at its height, its panes slid and
  // faded, hover colours changed (the real clock runs their animations).
  void rest() {
    EXPECT_TRUE(widget_gallery::picture_at_rest(*window()));
    settle();
  }
  bool wait_for(const std::function<bool()>& done) {
    const bool ok = QTest::qWaitFor(done, 30000);
    settle();
    return ok;
  }
  void shot(const char* name) {
    settle();
    ASSERT_TRUE(window()->grabWindow().save(widget_gallery::screenshot_path(name)));
  }
  // Clicks the in-text link with this target inside `text`.
  void click_link(QQuickItem* text, const QString& target) {
    for (int y = 2; y < text->height(); y += 4) {
      for (int x = 2; x < text->width(); x += 4) {
        QString at;
        QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, at), Q_ARG(qreal, x),
                                  Q_ARG(qreal, y));
        if (at == target) {
          QTest::mouseClick(window(), Qt::LeftButton, {},
                            text->mapToScene(QPointF(x, y)).toPoint());
          return;
        }
      }
    }
    ADD_FAILURE() << "no link " << target.toStdString();
  }
  void type(QQuickItem* field, const QString& text, int pause_ms = 0) {
    click(field);
    QTest::keyClick(window(), Qt::Key_End);
    for (QChar c : text) {
      QTest::keyClick(window(), c.toLatin1());
      if (pause_ms > 0) QTest::qWait(pause_ms);
    }
  }

  // The accounts go to a home of this test's own: cases running side by side
  // (one breaks its accounts folder on purpose) never share one.
  pelmo_testing::TempHome home_;
  pelmo_testing::Gate gate_;
  FakeMicrosoft microsoft_;
  FakeYggdrasil yggdrasil_;
  StepClock poll_;
  std::vector<std::string> copied_;
  bool copy_works_ = true;
  std::vector<std::string> opened_;
  std::unique_ptr<aa::AccountAddController> controller_;
};

TEST_F(AddAccountDialog, BrowserPaneListensAndDeviceCodeCountsDown) {
  pelmo_testing::LogCapture log;
  open();
  auto& b = bridge();
  ASSERT_FALSE(b.browser_login_url().isEmpty());
  EXPECT_EQ(log.count("account::authcode", "listening for the Microsoft sign-in callback on port"),
            1u);
  auto* url = find("loginUrl");
  ASSERT_NE(url, nullptr);
  EXPECT_TRUE(url->property("truncated").toBool());  // one line, elided
  EXPECT_EQ(dialog()->width(), 1280 - 20 > 572 ? 540 : 0);
  shot("add-account-browser.png");

  // Latte: the "Log in" label is light on blue.
  Globals::require().settings_bridge().set_palette(QStringLiteral("Latte"));
  rest();
  auto* login = find("logInButton");
  EXPECT_EQ(find(login, "pillLabel")->property("color").value<QColor>(), QColor("#cdd6f4"));
  shot("add-account-browser-latte.png");
  Globals::require().settings_bridge().set_palette(QStringLiteral("Mocha"));
  rest();

  // "Log in" opens the address; the link box copies it, and confirms only a
  // copy that worked.
  click(login);
  EXPECT_EQ(opened_, std::vector<std::string>{b.browser_login_url().toStdString()});
  copy_works_ = false;
  click(find("linkBox"));
  EXPECT_FALSE(b.browser_link_copied());
  copy_works_ = true;
  click(find("linkBox"));
  EXPECT_EQ(copied_.back(), b.browser_login_url().toStdString());
  EXPECT_TRUE(b.browser_link_copied());

  // The device code: while it is requested the progress view shows.
  microsoft_.service().handle("POST", "/consumers/oauth2/v2.0/devicecode", [this](const auto&) {
    gate_.hold();
    return pelmo_testing::Response{
        200,
        R"({"device_code":"device-code-7f3a","user_code":"FAKE-1234",)"
        R"("verification_uri":"https://www.microsoft.com/link","expires_in":900,"interval":5,)"
        R"("message":"Enter the code FAKE-1234."})",
        "application/json"};
  });
  click_link(find("browserInstructions"), QStringLiteral("pelmo:device-code"));
  EXPECT_EQ(b.microsoft_state(), "processing");
  auto* tabs = find("tabRow");
  ASSERT_NE(tabs, nullptr);
  // The ring turns for as long as the step runs: the tabs' dimming tells the
  // busy look is in.
  EXPECT_TRUE(wait_for([&] { return tabs->opacity() == 0.6; }));
  EXPECT_TRUE(b.microsoft_busy());
  // The listener stops with its pane, once that has slid out.
  EXPECT_TRUE(wait_for([&] { return b.browser_login_url().isEmpty(); }));
  shot("add-account-processing.png");
  gate_.release();
  ASSERT_TRUE(wait_for([&] { return b.microsoft_state() == "device-code"; }))
      << b.microsoft_state().toStdString() << ": " << b.microsoft_error().toStdString();
  rest();
  auto* instructions = find("deviceInstructions");
  ASSERT_NE(instructions, nullptr);
  const QString first = instructions->property("text").toString();
  EXPECT_TRUE(first.contains("It expires in 14 min 59 sec.") ||
              first.contains("It expires in 15 min 0 sec."))
      << first.toStdString();
  ASSERT_TRUE(wait_for([&] {
    return instructions->property("text").toString().contains("It expires in 14 min 58 sec.");
  }));
  // A verification address that looks like markup shows as it is.
  b.set_verification_url(QStringLiteral("<b>&"));
  settle();
  EXPECT_TRUE(instructions->property("text").toString().contains("&lt;b&gt;&amp;"));
  shot("add-account-device-code.png");
  b.set_verification_url(QStringLiteral("https://www.microsoft.com/link"));

  // A click on the code copies it and confirms, unless the copy failed.
  copy_works_ = false;
  click(find("codeBox"));
  EXPECT_FALSE(b.device_code_copied());
  copy_works_ = true;
  click(find("codeBox"));
  EXPECT_EQ(copied_.back(), "FAKE-1234");
  EXPECT_TRUE(b.device_code_copied());

  // A decline ends in the error pane.
  microsoft_.script_polls({FakeMicrosoft::poll_error("authorization_declined")});
  poll_.step();
  ASSERT_TRUE(wait_for([&] { return b.microsoft_state() == "error"; }));
  rest();
  EXPECT_EQ(find("microsoftErrorText")->property("text").toString(),
            "Login failed: The sign-in was declined.");
  shot("add-account-error.png");
  EXPECT_TRUE(widget_gallery::save_light_shot(*window(), "add-account-error-latte.png"));
}

TEST_F(AddAccountDialog, NoClientIdStartsNothing) {
  open("00000000-0000-0000-0000-000000000000");
  rest();
  auto& b = bridge();
  EXPECT_TRUE(b.browser_login_url().isEmpty());
  EXPECT_EQ(b.microsoft_state(), "error");
  ASSERT_NE(find("microsoftErrorText"), nullptr);
  EXPECT_EQ(microsoft_.service().requests().size(), 0u);
  shot("add-account-no-client-id.png");
}

TEST_F(AddAccountDialog, YggdrasilByKeyboardAndMouse) {
  yggdrasil_.add_user("bob", "pw",
                      {{std::string(32, '1'), "Ann", {}, false},
                       {std::string(32, '2'), "Ben", {}, false},
                       {std::string(32, '3'), "Cid", {}, false}});
  open();
  auto& b = bridge();
  click(find("tabExternal"));
  rest();
  ASSERT_NE(find("yggdrasilForm"), nullptr);
  const std::string root = yggdrasil_.api_root();
  // Five keystrokes 100 ms apart after the address: one look-up.
  auto* server = find(find("serverField"), "formInput");
  const QString address = QString::fromStdString(root);
  type(server, address.left(address.size() - 5));
  type(server, address.right(5), 100);
  ASSERT_TRUE(wait_for([&] { return find("authServiceLine") != nullptr; }));
  EXPECT_EQ(find("authServiceLine")->property("text").toString(), "Auth service: Fake Yggdrasil");
  EXPECT_EQ(yggdrasil_.service().count("/api/yggdrasil"), 1u);
  type(find(find("usernameField"), "formInput"), "bob");
  type(find(find("passwordField"), "formInput"), "wrong");
  EXPECT_TRUE(b.yggdrasil_can_sign_in());
  // The password shows masked and is never read out.
  auto* password = find(find("passwordField"), "formInput");
  EXPECT_EQ(password->property("echoMode").toInt(), 2);
  auto* reader = QAccessible::queryAccessibleInterface(password);
  ASSERT_NE(reader, nullptr);
  EXPECT_TRUE(reader->state().passwordEdit);
  EXPECT_EQ(reader->text(QAccessible::Value),
            QString(5, password->property("passwordCharacter").toString().front()));
  // Nowhere in the window's tree does it read out.
  for (const auto& node : accessible_tree::nodes(accessible_tree::root(window()))) {
    EXPECT_FALSE(node.name.contains("wrong"));
    EXPECT_FALSE(node.node->text(QAccessible::Value).contains("wrong"));
    EXPECT_FALSE(node.node->text(QAccessible::Description).contains("wrong"));
  }
  QAccessible::setActive(false);
  shot("add-account-yggdrasil-form.png");

  click(find("yggdrasilSignIn"));
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "error"; }));
  rest();
  shot("add-account-yggdrasil-error.png");
  EXPECT_TRUE(widget_gallery::save_light_shot(*window(), "add-account-yggdrasil-error-latte.png"));
  click(find("yggdrasilBack"));
  rest();                                    // the card takes the form's height again
  EXPECT_EQ(b.yggdrasil_username(), "bob");  // "Back" keeps the fields
  password = find(find("passwordField"), "formInput");
  click(password);
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(window(), 'p');
  QTest::keyClick(window(), 'w');
  EXPECT_EQ(b.yggdrasil_password(), "pw");
  click(find("yggdrasilSignIn"));
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }))
      << b.yggdrasil_state().toStdString() << ": " << b.yggdrasil_error().toStdString();
  rest();
  EXPECT_EQ(find("yggdrasilProfileList")->height(), 4 + 3 * 44 + 2 * 8);
  click(find("profileRow2"));
  click(find("profileRow0"));
  settle();
  EXPECT_TRUE(b.yggdrasil_profiles_chosen());
  shot("add-account-yggdrasil-profiles.png");
  click(find("addProfiles"));
  ASSERT_TRUE(wait_for([] { return !Globals::require().dialog_flags().account_add_open(); }))
      << b.yggdrasil_state().toStdString() << ": " << b.profiles_error().toStdString();
  EXPECT_TRUE(b.yggdrasil_password().isEmpty());
}

// Both forms finished by the keyboard alone, from the dialog as it opens:
// Tab and Shift+Tab walk the tabs, fields, switch, rows and buttons in their
// order and Space or Enter works each; Enter in a field starts nothing.
TEST_F(AddAccountDialog, FormsByKeysAlone) {
  yggdrasil_.add_user(
      "bob", "pw",
      {{std::string(32, '1'), "Ann", {}, false}, {std::string(32, '2'), "Ben", {}, false}});
  open();
  auto& b = bridge();
  auto keys = [this](const QString& text) {
    for (QChar c : text) QTest::keyClick(window(), c.toLatin1());
  };
  auto tab = [this](bool back = false) {
    if (back)
      QTest::keyClick(window(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(window(), Qt::Key_Tab);
    return window()->activeFocusItem();
  };
  auto press = [this](Qt::Key key) {
    QTest::keyClick(window(), key);
    settle();
  };
  // The dialog's own node holds the keys once it is up (a screen reader is
  // inside the dialog); the tabs come first.
  ASSERT_EQ(window()->activeFocusItem(), find(find("accountFrame"), "panelClip"));
  EXPECT_EQ(tab(), find("tabMicrosoft"));
  // The link box copies the sign-in address with Space.
  EXPECT_EQ(tab(), find("tabExternal"));
  EXPECT_EQ(tab(), find("tabOffline"));
  EXPECT_EQ(tab(), find("linkBox"));
  press(Qt::Key_Space);
  EXPECT_EQ(copied_.back(), b.browser_login_url().toStdString());
  EXPECT_EQ(tab(), find("browserCancel"));
  EXPECT_EQ(tab(), find("logInButton"));
  EXPECT_EQ(tab(), find("tabMicrosoft"));  // round again, inside the dialog
  EXPECT_EQ(tab(true), find("logInButton"));
  EXPECT_EQ(tab(), find("tabMicrosoft"));
  EXPECT_EQ(tab(), find("tabExternal"));
  press(Qt::Key_Space);
  EXPECT_EQ(b.method(), "yggdrasil");
  rest();

  auto* server = find(find("serverField"), "formInput");
  auto* user = find(find("usernameField"), "formInput");
  auto* password = find(find("passwordField"), "formInput");
  EXPECT_EQ(tab(), find("tabOffline"));
  ASSERT_EQ(tab(), server);
  keys(QString::fromStdString(yggdrasil_.api_root()));
  ASSERT_EQ(tab(), user);
  keys("bob");
  ASSERT_EQ(tab(), password);
  keys("pw");
  EXPECT_EQ(tab(true), user);
  EXPECT_EQ(tab(true), server);
  EXPECT_EQ(b.yggdrasil_server(), QString::fromStdString(yggdrasil_.api_root()));
  EXPECT_EQ(b.yggdrasil_username(), "bob");
  EXPECT_EQ(b.yggdrasil_password(), "pw");
  tab();
  tab();
  press(Qt::Key_Return);
  EXPECT_EQ(b.yggdrasil_state(), "form");
  EXPECT_EQ(tab(), find("yggdrasilCancel"));
  EXPECT_EQ(tab(), find("yggdrasilSignIn"));
  press(Qt::Key_Space);
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }))
      << b.yggdrasil_state().toStdString() << ": " << b.yggdrasil_error().toStdString();
  rest();
  // The profiles: a row takes Space, then "Add profiles" takes Enter.
  find("accountFrame")->forceActiveFocus();
  for (int i = 0; i < 3; ++i) tab();  // past the three tabs
  EXPECT_EQ(tab(), find("profileRow0"));
  EXPECT_EQ(tab(), find("profileRow1"));
  press(Qt::Key_Space);
  EXPECT_TRUE(b.yggdrasil_profiles_chosen());
  EXPECT_EQ(tab(), find("profilesBack"));
  EXPECT_EQ(tab(), find("addProfiles"));
  shot("add-account-keys-profiles.png");
  press(Qt::Key_Return);
  ASSERT_TRUE(wait_for([] { return !Globals::require().dialog_flags().account_add_open(); }))
      << b.yggdrasil_state().toStdString() << ": " << b.profiles_error().toStdString();
  auto stored = account::stores::Stores(storage::launcher::build_paths_or_exit().accounts_dir)
                    .load<account::YggdrasilAccount>();
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_EQ(stored->front().profile.name, "Ben");

  // The offline form: name, the switch, the player's own UUID, then create.
  Globals::require().dialog_flags().set_account_add_open(true);
  rest();
  ASSERT_EQ(window()->activeFocusItem(), find(find("accountFrame"), "panelClip"));
  for (int i = 0; i < 3; ++i) tab();
  ASSERT_EQ(window()->activeFocusItem(), find("tabOffline"));
  press(Qt::Key_Enter);
  EXPECT_EQ(b.method(), "offline");
  rest();
  auto* name = find(find("offlineNameField"), "formInput");
  auto* uuid = find(find("offlineUuidField"), "formInput");
  ASSERT_EQ(tab(), name);
  keys("Alex");
  // The UUID is derived while the switch is off: the keys pass its field by.
  ASSERT_EQ(tab(), find("customUuidSwitch"));
  EXPECT_EQ(tab(), find("offlineCancel"));
  EXPECT_EQ(tab(true), find("customUuidSwitch"));
  press(Qt::Key_Space);
  EXPECT_TRUE(b.offline_custom_uuid());
  ASSERT_TRUE(uuid->isEnabled());
  ASSERT_EQ(tab(), uuid);
  keys("not-a-uuid");
  EXPECT_TRUE(b.offline_uuid_flag());
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  keys("069a79f4-44e9-4726-a5be-fca90e38aaf5");
  EXPECT_EQ(tab(true), find("customUuidSwitch"));
  EXPECT_EQ(tab(true), name);
  press(Qt::Key_Return);
  EXPECT_TRUE(Globals::require().dialog_flags().account_add_open());
  tab();
  tab();
  EXPECT_EQ(tab(), find("offlineCancel"));
  EXPECT_EQ(tab(), find("createOffline"));
  shot("add-account-keys-offline.png");
  press(Qt::Key_Return);
  ASSERT_TRUE(wait_for([] { return !Globals::require().dialog_flags().account_add_open(); }))
      << b.offline_error().toStdString();
  auto offline = account::stores::Stores(storage::launcher::build_paths_or_exit().accounts_dir)
                     .load<account::OfflineAccount>();
  ASSERT_TRUE(offline.has_value());
  ASSERT_EQ(offline->size(), 1u);
  EXPECT_EQ(offline->front().name, "Alex");
  EXPECT_EQ(offline->front().uuid.to_string(), "069a79f4-44e9-4726-a5be-fca90e38aaf5");
}

// The server's look-up waits until the typing rests: one look-up for an
// address typed key by key, and what a failed one said about an address goes
// as soon as the address is typed over.
TEST_F(AddAccountDialog, ServerLookUpWaitsForTheTypingToRest) {
  open();
  auto& b = bridge();
  click(find("tabExternal"));
  rest();
  auto* server = find(find("serverField"), "formInput");
  type(server, QStringLiteral("http://127.0.0.1:9/api"));
  ASSERT_TRUE(wait_for([&] { return !b.yggdrasil_server_error().isEmpty(); }));
  ASSERT_TRUE(wait_for([&] { return find("serverLookupError")->isVisible(); }));
  shot("add-account-lookup-failed.png");
  type(server, QStringLiteral("x"));
  settle();
  EXPECT_TRUE(b.yggdrasil_server_error().isEmpty()) << b.yggdrasil_server_error().toStdString();
  EXPECT_FALSE(find("serverLookupError")->isVisible());
  // Typed over key by key with no rest between the keys: asked once, after
  // the last one, and named once it answers (a look-up per key would ask for
  // every prefix of the address).
  QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
  for (QChar c : QString::fromStdString(yggdrasil_.api_root())) {
    QTest::keyClick(window(), c.toLatin1());
  }
  EXPECT_EQ(b.yggdrasil_server(), QString::fromStdString(yggdrasil_.api_root()));
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_server_name() == "Fake Yggdrasil"; }));
  std::size_t asked = 0;
  for (const auto& request : yggdrasil_.service().requests())
    if (request.method == "GET") ++asked;
  EXPECT_EQ(asked, 1u);
  EXPECT_TRUE(b.yggdrasil_server_error().isEmpty());
}

// Tabs show selection, hover and the lock; the link confirmation clears itself.
TEST_F(AddAccountDialog, TabColoursAndCopyConfirmation) {
  open();
  auto& b = bridge();
  const auto& theme = ui::globals::Theme::get();
  auto colour = [](QQuickItem* item) { return item->property("color").value<QColor>(); };
  auto* microsoft = find("tabMicrosoft");
  auto* external = find("tabExternal");
  EXPECT_EQ(colour(microsoft), theme.surface2());
  EXPECT_EQ(colour(find(microsoft, "tabLabel")).alphaF(), 1.0);
  EXPECT_EQ(colour(external).alpha(), 0);
  EXPECT_NEAR(colour(find(external, "tabLabel")).alphaF(), 0.7, 0.01);
  QTest::mouseMove(window(), centre(external));
  rest();
  EXPECT_EQ(colour(external), theme.surface0());
  QTest::mouseMove(window(), centre(microsoft));  // the selected tab keeps its colour
  rest();
  EXPECT_EQ(colour(microsoft), theme.surface2());
  EXPECT_EQ(colour(external).alpha(), 0);

  // While a sign-in step runs the tabs neither hover nor switch.
  b.set_microsoft_state(QStringLiteral("processing"));
  settle();
  ASSERT_TRUE(b.microsoft_busy());
  QTest::mouseMove(window(), centre(external));
  click(external);
  advance(300);  // time for a hover that must not come
  EXPECT_EQ(colour(external).alpha(), 0);
  EXPECT_EQ(b.method(), "microsoft");
  b.set_microsoft_state(QStringLiteral("auth-code"));
  rest();

  // "Copied!" stays for a second and a half, then goes by itself.
  ASSERT_NE(find("linkBox"), nullptr);
  click(find("linkBox"));
  ASSERT_TRUE(b.browser_link_copied());
  QElapsedTimer shown;
  shown.start();
  ASSERT_TRUE(wait_for([&] { return !b.browser_link_copied(); }));
  EXPECT_GE(shown.elapsed(), 1400);
}

// Six profiles overflow the 234-px list: a bar with a proportional thumb, the wheel
// glides by twice its step, a press below the thumb centres it on the pointer.
TEST_F(AddAccountDialog, ProfileListScrolls) {
  std::vector<FakeYggdrasil::Profile> profiles;
  for (char c = '1'; c <= '6'; ++c)
    profiles.push_back({std::string(32, c), std::string("Player") + c, {}, false});
  yggdrasil_.add_user("bob", "pw", profiles);
  open();
  auto& b = bridge();
  click(find("tabExternal"));
  rest();
  type(find(find("serverField"), "formInput"), QString::fromStdString(yggdrasil_.api_root()));
  type(find(find("usernameField"), "formInput"), "bob");
  type(find(find("passwordField"), "formInput"), "pw");
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_can_sign_in(); }));
  click(find("yggdrasilSignIn"));
  ASSERT_TRUE(wait_for([&] { return b.yggdrasil_state() == "profiles"; }))
      << b.yggdrasil_state().toStdString() << ": " << b.yggdrasil_error().toStdString();
  rest();

  auto* list = find("yggdrasilProfileList");
  ASSERT_NE(list, nullptr);
  auto* scroller = list->property("scroller").value<QObject*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(list->height(), 234);
  EXPECT_DOUBLE_EQ(scroller->property("max_position").toDouble(), 74);
  EXPECT_TRUE(find("profileScrollbar")->isVisible());
  EXPECT_NEAR(scroller->property("thumb_length").toDouble(), 218.0 * 234 / 308, 0.01);

  // One notch of 15 degrees is a 10-px step; the list heads 20 down and glides there.
  const QPointF at = list->mapToScene(QPointF(list->width() / 2, 100));
  QWheelEvent wheel(at, window()->mapToGlobal(at), QPoint(), QPoint(0, -80), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(window(), &wheel);
  EXPECT_DOUBLE_EQ(scroller->property("target").toDouble(), 20);
  ASSERT_TRUE(wait_for([&] { return scroller->property("position").toDouble() > 19.4; }));
  EXPECT_LE(scroller->property("position").toDouble(), 20);

  // A press on the track below the thumb: the thumb's centre jumps to the pointer.
  auto* bar = find("profileScrollbar");
  const QPoint below = bar->mapToScene(QPointF(3, bar->height() - 10)).toPoint();
  QTest::mousePress(window(), Qt::LeftButton, {}, below);
  settle();
  EXPECT_TRUE(scroller->property("dragging").toBool());
  EXPECT_DOUBLE_EQ(scroller->property("position").toDouble(), 74);  // clamped at the end
  QTest::mouseRelease(window(), Qt::LeftButton, {}, below);
  settle();
  EXPECT_FALSE(scroller->property("dragging").toBool());
  shot("add-account-yggdrasil-six-profiles.png");
}

TEST_F(AddAccountDialog, OfflineForm) {
  open();
  auto& b = bridge();
  click(find("tabOffline"));
  rest();
  type(find(find("offlineNameField"), "formInput"), " Steve ");
  EXPECT_TRUE(b.offline_can_add());
  auto* derived = find(find("offlineUuidField"), "formInput");
  EXPECT_EQ(derived->property("text").toString(), b.offline_uuid());
  // The derived UUID shows whole, from its first character on.
  EXPECT_LE(derived->property("contentWidth").toDouble(), derived->width());
  QRectF first;
  QMetaObject::invokeMethod(derived, "positionToRectangle", Q_RETURN_ARG(QRectF, first),
                            Q_ARG(int, 0));
  EXPECT_GE(first.x(), 0) << "the first characters are scrolled out of the field";
  shot("add-account-offline.png");
  click(find("customUuidSwitch"));
  settle();
  EXPECT_FALSE(b.offline_can_add());
  EXPECT_FALSE(b.offline_uuid_flag());
  type(find(find("offlineUuidField"), "formInput"), "abc");
  EXPECT_TRUE(b.offline_uuid_flag());
  EXPECT_EQ(find("uuidHint")->property("text").toString(), "The UUID you entered is not valid");
  rest();
  shot("add-account-offline-invalid.png");
  EXPECT_TRUE(widget_gallery::save_light_shot(*window(), "add-account-offline-invalid-latte.png"));

  // A store that cannot be written: the form says why and keeps the name.
  click(find("customUuidSwitch"));
  settle();
  const auto accounts = storage::launcher::build_paths_or_exit().accounts_dir;
  std::filesystem::remove_all(accounts);
  pelmo_testing::write_file(accounts, "not a directory");
  click(find("createOffline"));
  ASSERT_TRUE(wait_for([&] { return find("offlineError")->isVisible(); }));
  EXPECT_TRUE(find("offlineError")
                  ->property("text")
                  .toString()
                  .startsWith("The profile could not be saved: "));
  EXPECT_EQ(b.offline_name(), " Steve ");
  // The reason sits above the buttons and the form grows for it.
  EXPECT_LE(pos(find("offlineError")).y() + find("offlineError")->height(),
            pos(find("createOffline")).y());
  rest();
  shot("add-account-offline-failed.png");
  Globals::require().settings_bridge().set_palette(QStringLiteral("Latte"));
  rest();
  shot("add-account-offline-failed-latte.png");
  Globals::require().settings_bridge().set_palette(QStringLiteral("Mocha"));
  rest();
  std::filesystem::remove(accounts);
}

}  // namespace

namespace {

TEST(AddAccountDialogEmbedded, NoPaddingNoCancelAndTheListenerRuns) {
  pelmo_testing::TempHome home;
  widget_gallery::app();
  auto& b = ui::globals::AccountAddBridge::get();
  int starts = 0;
  int resets = 0;
  b.on_start_browser_login([&] {
    ++starts;
    b.set_browser_login_url(QStringLiteral("https://login.example/authorize?client_id=x"));
  });
  b.on_reset_offline_form([&] { ++resets; });
  b.set_method(QStringLiteral("microsoft"));
  b.set_microsoft_state(QStringLiteral("auth-code"));
  {
    widget_gallery::Page page("AddAccountEmbeddedPage.qml");
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    page.settle();
    auto* dialog = page.find("embeddedDialog");
    EXPECT_EQ(starts, 1);  // the wizard's dialog is visible without the window's flag
    EXPECT_EQ(page.pos(page.find("addAccountHeader")), page.pos(dialog));
    auto* cancel = page.find("browserCancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(page.find("logInButton")->width(), dialog->width());
    EXPECT_TRUE(widget_gallery::picture_at_rest(page.view()));
    page.grab().save(widget_gallery::screenshot_path("add-account-embedded.png"));
  }
  b.on_start_browser_login({});
  b.on_reset_offline_form({});
  b.set_browser_login_url(QString());
}

}  // namespace
