#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "account/login_listener.hpp"
#include "account/login_task.hpp"
#include "account/microsoft_task.hpp"
#include "account/stores.hpp"
#include "account_test_support.hpp"
#include "microsoft_test_support.hpp"
#include "testing/log_capture.hpp"

using account::Error;
using account::MicrosoftLoginMethod;
using account_test::stores;
using microsoft_test::requests_to;
using microsoft_test::services_for;
using microsoft_test::Steps;
using microsoft_test::VirtualClock;
using pelmo_testing::FakeMicrosoft;
namespace login_task = account::login_task;
namespace ms = account::microsoft;

namespace {

using Answer = FakeMicrosoft::Answer;

const MicrosoftLoginMethod kDeviceCode{MicrosoftLoginMethod::DeviceCode{}};

Answer pending(int status = 400) {
  return FakeMicrosoft::poll_error("authorization_pending", status);
}

const std::string kPollPath = "/consumers/oauth2/v2.0/token";

}  // namespace

TEST(DeviceCodeLogin, SlowDownRaisesTheIntervalAndTheAccountIsStored) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  fake.script_polls({FakeMicrosoft::poll_error("slow_down"), FakeMicrosoft::poll_error("slow_down"),
                     pending(200)});
  VirtualClock clock;
  Steps steps;
  auto account = login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, clock);
  ASSERT_TRUE(account.has_value()) << account.error().message();

  EXPECT_EQ(clock.waits, (std::vector<long>{5, 10, 15, 15}));  // never shrinks again
  EXPECT_EQ(steps.names(),
            (std::vector<std::string>{"Prepare", "RequestDeviceCode", "WaitingForAuthorization",
                                      "XboxAuthenticate", "XstsAuthenticate",
                                      "MinecraftAuthenticate", "GetProfile", "SaveAccount"}));
  EXPECT_EQ(steps.all()[2].authorization,
            (account::DeviceAuthorization{FakeMicrosoft::kUserCode,
                                          "https://www.microsoft.com/link", 900, 5}));

  auto device = requests_to(fake, "/consumers/oauth2/v2.0/devicecode");
  ASSERT_EQ(device.size(), 1u);
  EXPECT_EQ(device[0].body,
            "client_id=c0ffee00-0000-4000-8000-000000000001&scope=XboxLive.signin offline_access");
  EXPECT_EQ(device[0].header("content-type"), "application/x-www-form-urlencoded");
  auto polls = requests_to(fake, kPollPath);
  ASSERT_EQ(polls.size(), 4u);
  EXPECT_EQ(polls[0].body,
            "grant_type=urn:ietf:params:oauth:grant-type:device_code"
            "&client_id=c0ffee00-0000-4000-8000-000000000001&device_code=device-code-7f3a");

  auto stored = stores().load<account::MicrosoftAccount>();
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, std::vector<account::MicrosoftAccount>{*account});
  EXPECT_EQ(account->refresh_token, "ms-refresh-1");
}

TEST(DeviceCodeLogin, AZeroIntervalPollsEverySecond) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  fake.set_device_code(900, 0);
  fake.script_polls({pending()});
  VirtualClock clock;
  Steps steps;
  ASSERT_TRUE(login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, clock));
  EXPECT_EQ(clock.waits, (std::vector<long>{1, 1}));
  EXPECT_EQ(steps.all()[2].authorization->interval, 0u);
}

TEST(DeviceCodeLogin, ThirdFailureInARowEndsTheSignIn) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  FakeMicrosoft fake;
  fake.script_polls({{200, "not json"},
                     {502, "<html>bad gateway</html>"},
                     pending(),
                     {503, "{}"},
                     {500, ""},
                     pending(),
                     {502, "a"},
                     {502, "b"},
                     {502, "c"}});
  VirtualClock clock;
  Steps steps;
  auto result = login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, clock);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message(), "HTTP request failed with status 502: c");
  EXPECT_EQ(fake.service().count(kPollPath), 9u);

  std::vector<std::string> warnings;
  for (const auto& line : log.lines()) {
    if (line.find("device code poll failed") != std::string::npos) warnings.push_back(line);
  }
  ASSERT_EQ(warnings.size(), 6u);
  EXPECT_TRUE(warnings[0].starts_with(
      "[account::microsoft::login_task][WARN] device code poll failed (1/3): "));
  EXPECT_EQ(warnings[1],
            "[account::microsoft::login_task][WARN] device code poll failed (2/3): HTTP request "
            "failed with status 502: <html>bad gateway</html>");
  EXPECT_NE(warnings[2].find("(1/3): HTTP request failed with status 503: {}"), std::string::npos);
  EXPECT_NE(warnings[5].find("(2/3): HTTP request failed with status 502: b"), std::string::npos);
  EXPECT_FALSE(stores().load<account::MicrosoftAccount>()->size());
}

TEST(DeviceCodeLogin, ErrorCodesEndTheSignInWithTheirMessages) {
  struct Case {
    std::vector<Answer> polls;
    std::string message;
  };
  const Case cases[] = {
      {{FakeMicrosoft::poll_error("authorization_declined")}, "The authorization was declined"},
      {{FakeMicrosoft::poll_error("bad_verification_code")},
       "Invalid device code, please try again"},
      {{FakeMicrosoft::poll_error("expired_token")},
       "The device code has expired, please try again"},
      {{FakeMicrosoft::poll_error("invalid_client", 401)}, "invalid_client"},
      {{{200, R"({"access_token":"ms-x"})"}}, "refresh_token"},
      {{{200, R"({"error":5})"}}, "access_token"},  // an error that is no text is no error
      {{{400, R"({"error":5})"}, {400, R"({"error":5})"}, {400, R"({"error":5})"}},
       R"(HTTP request failed with status 400: {"error":5})"},
  };
  for (const auto& c : cases) {
    pelmo_testing::TempHome home;
    FakeMicrosoft fake;
    fake.script_polls(c.polls);
    VirtualClock clock;
    Steps steps;
    auto result = login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, clock);
    ASSERT_FALSE(result.has_value()) << c.message;
    EXPECT_EQ(result.error().message(), c.message);
    EXPECT_FALSE(
        std::filesystem::exists(home.data_home() / "pelmo" / "accounts" / "microsoft.json"));
  }
}

TEST(DeviceCodeLogin, ExpiryEndsWithoutAnotherPollAndASecondSignInStartsAfresh) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  fake.set_device_code(12, 5);
  fake.script_polls({pending(), pending()});
  VirtualClock clock;
  Steps steps;
  auto expired = login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, clock);
  ASSERT_FALSE(expired.has_value());
  EXPECT_EQ(expired.error().kind(), Error::Kind::DeviceCodeExpired);
  EXPECT_EQ(clock.waits, (std::vector<long>{5, 5, 5}));
  EXPECT_EQ(fake.service().count(kPollPath), 2u);

  VirtualClock again;
  auto account = login_task::run(services_for(fake), kDeviceCode, steps.listener(), {}, again);
  ASSERT_TRUE(account.has_value()) << account.error().message();
  EXPECT_EQ(fake.service().count("/consumers/oauth2/v2.0/devicecode"), 2u);
}

TEST(DeviceCodeLogin, ADeviceCodeRequestFailureIsNotRetried) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  fake.service().inject("/consumers/oauth2/v2.0/devicecode", {.status = 500});
  VirtualClock clock;
  auto result = login_task::run(services_for(fake), kDeviceCode, {}, {}, clock);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message(), "HTTP request failed with status 500: injected failure");
  fake.service().clear_faults();
  fake.service().handle(
      "POST", "/consumers/oauth2/v2.0/devicecode", [](const pelmo_testing::RecordedRequest&) {
        return pelmo_testing::Response{
            200,
            R"({"user_code":"A","device_code":"d","verification_uri":"v","expires_in":9,"interval":1})",
            "application/json",
            {}};
      });
  auto unreadable = login_task::run(services_for(fake), kDeviceCode, {}, {}, clock);
  ASSERT_FALSE(unreadable.has_value());
  EXPECT_EQ(unreadable.error().kind(), Error::Kind::Json);
  EXPECT_NE(unreadable.error().message().find("missing field `message`"), std::string::npos);
  EXPECT_EQ(fake.service().count("/consumers/oauth2/v2.0/devicecode"), 2u);
  EXPECT_EQ(fake.service().count(kPollPath), 0u);
}

TEST(AuthCodeLogin, RedeemsTheCodeWithItsVerifierAndStoresTheAccountLast) {
  pelmo_testing::TempHome home;
  FakeMicrosoft fake;
  auto pkce = account::login_listener::make_pkce();
  const std::string redirect = "http://localhost:51234/callback";
  fake.expect_authorization("M.C5_BAY.2.U.abc-def", redirect, pkce.challenge);
  auto other = account_test::microsoft("Other", "00010203-0405-0607-0809-0a0b0c0d0e0f");
  auto old = account_test::microsoft("Old", FakeMicrosoft::kProfileId);
  ASSERT_TRUE(stores().save<account::MicrosoftAccount>({old, other}).has_value());

  Steps steps;
  MicrosoftLoginMethod method{
      MicrosoftLoginMethod::AuthCode{"M.C5_BAY.2.U.abc-def", redirect, pkce.verifier}};
  auto account = login_task::run(services_for(fake), method, steps.listener());
  ASSERT_TRUE(account.has_value()) << account.error().message();
  EXPECT_EQ(steps.names(),
            (std::vector<std::string>{"Prepare", "RedeemAccessToken", "XboxAuthenticate",
                                      "XstsAuthenticate", "MinecraftAuthenticate", "GetProfile",
                                      "SaveAccount"}));
  auto token = requests_to(fake, kPollPath);
  ASSERT_EQ(token.size(), 1u);
  EXPECT_EQ(token[0].body,
            "client_id=c0ffee00-0000-4000-8000-000000000001&grant_type=authorization_code"
            "&code=M.C5_BAY.2.U.abc-def&redirect_uri=http%3A%2F%2Flocalhost%3A51234%2Fcallback"
            "&scope=XboxLive.signin%20offline_access&code_verifier=" +
                pkce.verifier);
  // The player signed in again: one entry, moved to the end.
  EXPECT_EQ(*stores().load<account::MicrosoftAccount>(),
            (std::vector<account::MicrosoftAccount>{other, *account}));

  // A code cannot smuggle parameters into the redemption, and a wrong verifier is refused.
  fake.expect_authorization("x&code=y", redirect, pkce.challenge);
  MicrosoftLoginMethod stolen{
      MicrosoftLoginMethod::AuthCode{"x&code=y", redirect, "not-the-verifier"}};
  auto refused = login_task::run(services_for(fake), stolen, steps.listener());
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().kind(), Error::Kind::HttpStatus);
  EXPECT_NE(refused.error().message().find("code_verifier does not match"), std::string::npos);
  EXPECT_NE(requests_to(fake, kPollPath)[1].body.find("&code=x%26code%3Dy&"), std::string::npos);
  EXPECT_EQ(stores().load<account::MicrosoftAccount>()->size(), 2u);
}

TEST(LoginTaskSlot, OneSignInAtATimeAndCancellationFreesTheSlot) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  FakeMicrosoft fake;
  account::microsoft_task::TaskSlot slot;

  // The task waits in its first polling pause until it is cancelled.
  std::promise<void> polling;
  VirtualClock clock;
  clock.on_sleep = [&](std::stop_token stop) {
    polling.set_value();
    std::mutex mutex;
    std::condition_variable_any never;
    std::unique_lock lock(mutex);
    never.wait(lock, stop, [] { return false; });
  };
  auto first = std::async(std::launch::async, [&] {
    return account::microsoft_task::start(slot, services_for(fake), kDeviceCode, {}, {}, clock);
  });
  polling.get_future().wait();
  EXPECT_TRUE(slot.busy());

  VirtualClock other_clock;
  auto second =
      account::microsoft_task::start(slot, services_for(fake), kDeviceCode, {}, {}, other_clock);
  ASSERT_FALSE(second.has_value());
  EXPECT_EQ(second.error().message(), "Another login task is already running");

  account::microsoft_task::cancel(slot);
  account::microsoft_task::cancel(slot);
  auto cancelled = first.get();
  ASSERT_FALSE(cancelled.has_value());
  EXPECT_EQ(cancelled.error().kind(), Error::Kind::TaskJoin);
  EXPECT_FALSE(slot.busy());
  std::size_t cancelling = 0, cancelled_logs = 0;
  for (const auto& line : log.lines()) {
    cancelling += line == "[account::microsoft_task][WARN] Cancelling Microsoft login!";
    cancelled_logs += line == "[account::microsoft_task][WARN] Microsoft login cancelled";
  }
  EXPECT_EQ(cancelling, 1u);
  EXPECT_EQ(cancelled_logs, 1u);
  EXPECT_FALSE(std::filesystem::exists(home.data_home() / "pelmo" / "accounts" / "microsoft.json"));

  VirtualClock fresh;
  EXPECT_TRUE(account::microsoft_task::start(slot, services_for(fake), kDeviceCode, {}, {}, fresh));
}

TEST(LoginTaskSlot, SimultaneousStartsLetExactlyOneRun) {
  account::microsoft_task::TaskSlot slot;
  std::mutex mutex;
  std::condition_variable changed;
  int refused = 0;
  bool released = false;
  std::atomic<int> ran{0};
  auto task = [&](std::stop_token) -> std::expected<account::MicrosoftAccount, Error> {
    ++ran;
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return released; });
    return account::MicrosoftAccount{};
  };
  constexpr int kStarts = 8;
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kStarts; ++i) {
      threads.emplace_back([&] {
        auto result = slot.run(task);
        if (!result && result.error().kind() == Error::Kind::AnotherTaskRunning) {
          std::lock_guard lock(mutex);
          ++refused;
          changed.notify_all();
        }
      });
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return refused == kStarts - 1; });
    released = true;
    changed.notify_all();
  }
  EXPECT_EQ(ran.load(), 1);
  EXPECT_FALSE(slot.busy());
}

TEST(LoginTaskSlot, TheCallersStopAndAThrowingTaskEndWithTaskJoin) {
  pelmo_testing::LogCapture log;
  account::microsoft_task::TaskSlot slot;
  account::microsoft_task::cancel(slot);  // nothing runs: nothing happens
  EXPECT_TRUE(log.lines().empty());

  std::stop_source outer;
  auto stopped = slot.run(
      [&](std::stop_token stop) -> std::expected<account::MicrosoftAccount, Error> {
        outer.request_stop();
        EXPECT_TRUE(stop.stop_requested());
        return std::unexpected(Error(Error::Kind::Other, "interrupted"));
      },
      outer.get_token());
  ASSERT_FALSE(stopped.has_value());
  EXPECT_EQ(stopped.error().kind(), Error::Kind::TaskJoin);

  auto thrown = slot.run([](std::stop_token) -> std::expected<account::MicrosoftAccount, Error> {
    throw std::runtime_error("boom");
  });
  ASSERT_FALSE(thrown.has_value());
  EXPECT_EQ(thrown.error().kind(), Error::Kind::TaskJoin);
  EXPECT_FALSE(slot.busy());
}
