// The file choosers and "show in folder" on a private session bus (run under
// dbus-run-session) without zenity: a fake desktop portal answers the
// choosers as the real one does, through a Response signal on the request
// object it returns, and a fake file manager answers ShowItems, or is absent
// and the folder opens with an argv-recording xdg-open.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "portal_app.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/portal_chooser.hpp"

namespace {

namespace fs = std::filesystem;
namespace app_config = ui::services::app_config;
using ui::globals::DataNotices;
using ui::globals::UiGlobals;

// Milliseconds, as QTest::qWaitFor takes them. A wait returns as soon as its condition holds, so
// this long limit is spent only when a test is failing.
constexpr int kWait = 20000;
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kFileManager = QStringLiteral("org.freedesktop.FileManager1");
const QString kHeld = QStringLiteral("/org/freedesktop/portal/held_request");

// The portal's FileChooser: takes OpenFile and SaveFile, returns the request
// object the caller's token names, then answers on it.
class FakePortal : public QDBusVirtualObject {
 public:
  // One request as it arrived. The arguments kept are the second (title) and the third (options);
  // the first is not recorded.
  struct Call {
    QString method;
    QString title;
    QVariantMap options;
  };
  // What follows once a call is recorded. Answer returns a handle and sends the Response signal,
  // Hold returns kHeld and sends no Response, LeaveTheBus returns the handle and then gives up the
  // bus name, and Nothing sends not even the method reply.
  enum class Then { Answer, Hold, LeaveTheBus, Nothing };

  // Uses a named connection of its own, so the portal is a separate peer on the bus. The object is
  // registered before the service name, so whoever sees the name finds the object already there.
  // Calls are delivered on the thread that built this object, which therefore has to keep
  // processing events while a chooser waits elsewhere.
  FakePortal() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-portal")) {
    EXPECT_TRUE(
        bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this));
    EXPECT_TRUE(bus_.registerService(kPortal));
  }
  // The name goes first, so no new call is routed to an object that is being removed.
  // Disconnecting frees the connection name for the next FakePortal.
  ~FakePortal() override {
    bus_.unregisterService(kPortal);
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
  }

  QString introspect(const QString&) const override { return {}; }
  // Runs on the test's thread, so the public fields need no lock as long as the test sets them
  // from that thread. Returning false leaves the message to QtDBus, which answers it with an
  // error.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.freedesktop.portal.FileChooser")) return false;
    const QVariantList args = message.arguments();
    // The options arrive as an undecoded QDBusArgument, hence qdbus_cast. QList::value() gives an
    // invalid QVariant past the end, so a call with too few arguments is recorded with empty
    // fields.
    Call call{message.member(), args.value(1).toString(), qdbus_cast<QVariantMap>(args.value(2))};
    // Recorded before the behaviour is chosen, so a call that gets no reply is still counted.
    calls.push_back(call);
    if (then == Then::Nothing) return true;  // the call is never answered
    // Turns the caller's unique name into a path element: ":1.42" becomes "1.42" and then "1_42".
    // With the token "t" the handle ends in "/request/1_42/t", a path the caller can work out
    // before it makes the call.
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // A held request is answered on an object of the portal's own naming, as
    // older portals do.
    const QString handle = then == Then::Hold
                               ? kHeld
                               : QStringLiteral("/org/freedesktop/portal/desktop/request/") +
                                     sender + QLatin1Char('/') +
                                     call.options.value(QStringLiteral("handle_token")).toString();
    // The reply goes out before any signal on the same connection, so the caller receives the
    // handle ahead of the Response that belongs to it.
    connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
    if (then == Then::Hold) return true;  // the player has not answered yet
    // The caller already holds a handle here and waits for a Response that will not be sent; the
    // loss of the name's owner is what can tell it so.
    if (then == Then::LeaveTheBus) {
      bus_.unregisterService(kPortal);
      return true;
    }
    // A stray answer for another request first: it is not ours to take.
    auto stray = QDBusMessage::createSignal(handle + QStringLiteral("x"),
                                            QStringLiteral("org.freedesktop.portal.Request"),
                                            QStringLiteral("Response"));
    // Code 0 and a well-formed file URI make this look like a success. A chooser that matched on
    // interface and member but not on the object path would return "/stray" and fail the test's
    // expected path.
    stray << 0u << QVariantMap{{QStringLiteral("uris"), QStringList{"file:///stray"}}};
    connection.send(stray);
    auto signal = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    signal << code << QVariantMap{{QStringLiteral("uris"), uris}};
    connection.send(signal);
    return true;
  }

  // The response code sent with the signal: 0 for a choice made, 1 for cancelled, 2 for ended in
  // some other way. The tests also send 3 to stand for a failure.
  uint code = 0;
  QStringList uris;
  Then then = Then::Answer;
  std::vector<Call> calls;

 private:
  QDBusConnection bus_;
};

// The file manager: answers ShowItems, or refuses it.
class FakeFileManager : public QDBusVirtualObject {
 public:
  FakeFileManager() : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-fm")) {
    EXPECT_TRUE(bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), this));
    EXPECT_TRUE(bus_.registerService(kFileManager));
  }
  ~FakeFileManager() override {
    bus_.unregisterService(kFileManager);
    bus_.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-fm"));
  }

  QString introspect(const QString&) const override { return {}; }
  // The URIs are stored before the reply is chosen, so a refused call is counted in `shown` as
  // well.
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.member() != QLatin1String("ShowItems")) return false;
    shown.push_back(message.arguments().value(0).toStringList());
    connection.send(
        refuse ? message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                          QStringLiteral("cannot show it"))
               : message.createReply());
    return true;
  }

  // When true, ShowItems is answered with a D-Bus error instead of an empty reply.
  bool refuse = false;
  std::vector<QStringList> shown;

 private:
  QDBusConnection bus_;
};

// The fixture's members depend on their order of declaration: bin_ is built from home_, and path_
// from bin_. Moving one above what it reads would use an object that is not yet constructed.
class DesktopChoosers : public ::testing::Test {
 protected:
  // PATH already names this directory by now, but it has to exist before install_xdg_open can
  // write into it.
  void SetUp() override { fs::create_directories(bin_); }

  // Runs `pick` off the UI thread, as a chooser does, while this thread
  // answers for the fakes; then the notices it posted have arrived.
  std::optional<std::string> pick(std::function<std::optional<std::string>()> chooser) {
    // launch::async forces a second thread. A deferred call would run inside get() on this thread,
    // where it would block the very event loop the fakes need in order to answer.
    auto answer = std::async(std::launch::async, std::move(chooser));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        kWait));
    QCoreApplication::sendPostedEvents();
    return answer.get();
  }
  // The script appends one line per argument, so opening "/x" adds "/x\n" and repeated openings
  // add up. It names /bin/sh in full and relies on the shell's built-in printf, because PATH holds
  // nothing but bin_.
  void install_xdg_open() {
    pelmo_testing::write_file(bin_ / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                                                     (home_.root() / "xdg-open.argv").string() +
                                                     "'\n");
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
  }
  // An empty string means the recording xdg-open has not run yet.
  std::string opened() {
    const fs::path file = home_.root() / "xdg-open.argv";
    return fs::exists(file) ? pelmo_testing::read_file(file) : std::string();
  }
  static QString missing(const char* program) {
    return QStringLiteral("Nothing could be opened: %1 is not installed.").arg(program);
  }
  // The notices belong to a process-wide object, so those left by an earlier case would otherwise
  // be read as the result of the next one.
  static void clear_notices() {
    while (DataNotices::get().count() > 0) DataNotices::get().dismiss();
  }

  pelmo_testing::TempHome home_;
  fs::path bin_ = home_.root() / "bin";
  pelmo_testing::ScopedEnv path_{"PATH", bin_.string()};  // no zenity, no xdg-open
  QGuiApplication& app_ = portal_tests::application();
  UiGlobals globals_{UiGlobals::Options{.watch_desktop = false}};
};

TEST_F(DesktopChoosers, ThePortalAnswersForAMissingZenity) {
  FakePortal portal;
  // The space and the three-byte UTF-8 character check that the start folder reaches the portal as
  // raw path bytes, unescaped.
  const fs::path start = "/srv/games/pelmo \xe2\x9c\x93";
  struct Case {
    const char* what;
    uint code;
    QStringList uris;
    std::optional<std::string> expected;
    bool told;  // the window says zenity is missing
  };
  // Codes 1 and 2 are the user's own decision, so they give no path and no notice. Code 0 without
  // a usable local file, and code 3, count as no answer from the portal, and the notice about
  // zenity appears. A file URI is local with an empty host or with "localhost".
  const Case cases[] = {
      {"chosen",
       0,
       {"file:///home/u/My%20Games%20%E2%9C%93"},
       "/home/u/My Games \xe2\x9c\x93",
       false},
      {"chosen on this host", 0, {"file://localhost/home/u"}, "/home/u", false},
      {"cancelled", 1, {}, std::nullopt, false},
      {"closed another way", 2, {}, std::nullopt, false},
      {"a web address", 0, {"https://example.com/home/u"}, std::nullopt, true},
      {"another host's file", 0, {"file://elsewhere/home/u"}, std::nullopt, true},
      {"nothing chosen", 0, {}, std::nullopt, true},
      {"the portal failed", 3, {}, std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear_notices();
    portal.calls.clear();
    portal.code = c.code;
    portal.uris = c.uris;
    pelmo_testing::LogCapture logs;
    EXPECT_EQ(pick([&] { return app_config::pick_folder(start); }), c.expected);
    // Fatal, because calls[0] is read next.
    ASSERT_EQ(portal.calls.size(), 1u);
    const auto& call = portal.calls[0];
    EXPECT_EQ(call.method, "OpenFile");
    EXPECT_EQ(call.title, "Select a folder");
    EXPECT_EQ(call.options.value("directory"), QVariant(true));
    // The folder travels as a byte array that ends in a NUL. Adding the character '\0' to a
    // std::string makes it one byte longer, and fromStdString keeps that byte.
    EXPECT_EQ(call.options.value("current_folder").toByteArray(),
              QByteArray::fromStdString(start.string() + '\0'));
    EXPECT_EQ(DataNotices::get().text(), c.told ? missing("zenity") : QString());
    EXPECT_EQ(logs.contains(app_config::kLogTarget, "zenity is not installed"), c.told);
  }

  // The last case left code 3 behind. "%23" has to come back as '#', which in an undecoded URI
  // would start a fragment and cut the name to "skin".
  portal.code = 0;
  portal.uris = {"file:///pics/skin%231.png"};
  portal.calls.clear();
  EXPECT_EQ(pick([] { return app_config::pick_image_file("Select a skin"); }), "/pics/skin#1.png");
  ASSERT_EQ(portal.calls.size(), 1u);
  EXPECT_EQ(portal.calls[0].method, "OpenFile");
  EXPECT_FALSE(portal.calls[0].options.contains("directory"));
  // The signature reads as a list of filters, each a name with a list of (number, text) pairs.
  const auto filters = portal.calls[0].options.value("filters").value<QDBusArgument>();
  EXPECT_EQ(filters.currentSignature(), "a(sa(us))");

  portal.uris = {"file:///home/u/skin.png"};
  portal.calls.clear();
  EXPECT_EQ(pick([] { return app_config::pick_save_file("Save skin", "skin.png"); }),
            "/home/u/skin.png");
  ASSERT_EQ(portal.calls.size(), 1u);
  EXPECT_EQ(portal.calls[0].method, "SaveFile");
  EXPECT_EQ(portal.calls[0].options.value("current_name").toString(), "skin.png");
}

TEST_F(DesktopChoosers, APortalThatIsAbsentSilentOrGoneSaysZenityIsMissing) {
  {
    SCOPED_TRACE("no portal on the bus");
    // The fake portal is built further down, so nothing has claimed the portal's name yet.
    EXPECT_EQ(pick([] { return app_config::pick_folder("/home"); }), std::nullopt);
    EXPECT_EQ(DataNotices::get().text(), missing("zenity"));
  }
  FakePortal portal;
  {
    SCOPED_TRACE("the portal never takes the request");
    clear_notices();
    portal.then = FakePortal::Then::Nothing;
    // Calls portal_choose directly so that a limit of 300 ms can be passed in. `request` is
    // captured by reference, which holds because get() is reached before the lambda returns.
    app_config::PortalRequest request{.mode = app_config::PortalRequest::Mode::Folder};
    auto answer = [&] {
      auto running = std::async(std::launch::async, [&] {
        return app_config::portal_choose(request, std::chrono::milliseconds(300));
      });
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
          kWait));
      return running.get();
    }();
    EXPECT_FALSE(answer.has_value());
    EXPECT_EQ(portal.calls.size(), 1u);
  }
  {
    SCOPED_TRACE("the portal leaves before answering");
    clear_notices();
    portal.then = FakePortal::Then::LeaveTheBus;
    // The chooser has to notice that the name lost its owner: it must come back within kWait
    // although no Response is sent.
    EXPECT_EQ(pick([] { return app_config::pick_folder("/home"); }), std::nullopt);
    EXPECT_EQ(DataNotices::get().text(), missing("zenity"));
  }
}

// Ending the event loop ends it for the whole process (nothing is posted to
// an application that has quit), so this runs in a child of its own.
TEST_F(DesktopChoosers, ALauncherThatClosesStopsWaitingForTheAnswer) {
  // The "threadsafe" style starts the test program afresh for the child instead of continuing from
  // a bare fork, which would carry over just the calling thread.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        FakePortal portal;
        portal.then = FakePortal::Then::Hold;
        auto answer =
            std::async(std::launch::async, [] { return app_config::pick_folder("/home"); });
        if (!QTest::qWaitFor([&] { return portal.calls.size() == 1; }, kWait)) {
          // Failures in the child are told through stderr and the exit code. _Exit skips
          // destructors; that of `answer` would otherwise block until the chooser returned, and
          // the child would hang instead of failing.
          std::fputs("the portal was never asked\n", stderr);
          std::_Exit(1);
        }
        QTimer::singleShot(0, &app_, &QCoreApplication::quit);
        app_.exec();
        if (!QTest::qWaitFor(
                [&] {
                  return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                },
                kWait)) {
          std::fputs("the chooser still waits after the loop ended\n", stderr);
          std::_Exit(1);
        }
        if (answer.get() != std::nullopt) {
          std::fputs("the chooser answered a path\n", stderr);
          std::_Exit(1);
        }
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(DesktopChoosers, ShowInFolderCountsOnlyAnAnsweredFileManager) {
  install_xdg_open();
  // The test does not create this file. Its name has a space, so the path and the URI differ ("a
  // b.jar" and "a%20b.jar") and a mix-up of the two shows.
  const fs::path file = home_.root() / "mods" / "a b.jar";
  const std::string uri = "file://" + (home_.root() / "mods").string() + "/a%20b.jar";
  pelmo_testing::LogCapture logs;
  const std::string fallback = "no file manager showed " + file.string();
  {
    SCOPED_TRACE("the file manager answers");
    FakeFileManager files;
    // Called on the thread that also serves the fake, so it must not block for the reply; the log
    // line is what shows that the reply has come.
    app_config::show_in_file_manager(file, uri);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return logs.contains(app_config::kLogTarget, "the file manager shows"); }, kWait));
    EXPECT_EQ(files.shown, std::vector<QStringList>{QStringList{QString::fromStdString(uri)}});
    EXPECT_FALSE(logs.contains(app_config::kLogTarget, fallback));

    SCOPED_TRACE("the file manager refuses");
    files.refuse = true;
    app_config::show_in_file_manager(file, uri);
    // The script runs as a process of its own, so its output file is polled. The log capture spans
    // both calls, which is why a count of 1 below means that the refused call alone fell back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened().empty(); }, kWait));
    EXPECT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(logs.count(app_config::kLogTarget, fallback), 1u);
  }
  {
    SCOPED_TRACE("no file manager");
    app_config::show_in_file_manager(file, uri);
    // Twice in all: the refused call and this one; the answered one opened nothing.
    const std::string folder = (home_.root() / "mods").string() + "\n";
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened() == folder + folder; }, kWait));
  }
  {
    SCOPED_TRACE("no file manager and no xdg-open");
    // PATH names just this directory, so once the script is removed no xdg-open can be found.
    fs::remove(bin_ / "xdg-open");
    app_config::show_in_file_manager(file, uri);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return DataNotices::get().text() == missing("xdg-open"); }, kWait));
  }
}

}  // namespace
