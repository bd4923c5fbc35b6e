// The Play flow's decisions, with the account, installation and launch steps
// replaced by recorders.

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <mutex>
#include <new>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "support/runtime/runtime.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"
#include "usecases/launch/launch.hpp"
#include "usecases/storage/activity.hpp"

using usecases::launch::LaunchEvent;
using usecases::launch::Services;
using Prompt = launch::LaunchPrompt;

namespace {

struct Flow {
  std::vector<LaunchEvent> events;
  std::vector<std::string> calls;
  config::Config settings;
  std::optional<instance::Instance> instance = instance::Instance{};
  Services services;
  std::optional<account::Account> installed_with;  // the account the installation saw
  std::optional<account::Account> launched_with;

  Flow() {
    settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
    instance->id = "inst";
    instance->config.name = "My Instance";
    instance->installed = true;
    services.refresh_microsoft = [this](const account::MicrosoftAccount& a) {
      calls.push_back("refresh_microsoft");
      return std::expected<account::MicrosoftAccount, account::Error>(a);
    };
    services.refresh_yggdrasil = [this](const account::YggdrasilAccount&) {
      calls.push_back("refresh_yggdrasil");
      return std::expected<std::optional<account::YggdrasilAccount>, account::Error>(std::nullopt);
    };
    services.install_game = [this](const instance::Instance&, const config::Config& s,
                                   const usecases::launch::InstallListener& stage) {
      calls.push_back("install");
      installed_with = s.current_account;
      stage(install::InstallStage::preparing());
      return std::expected<void, install::Error>();
    };
    services.launch_game = [this](const instance::Instance&, const config::Config& s,
                                  launch::ProgressReporter::Listener step) {
      calls.push_back("launch");
      launched_with = s.current_account;
      step(launch::LaunchStep::preparing());
      return std::expected<std::uint32_t, launch::Error>(4242);
    };
  }

  void run(std::stop_token stop = {}) {
    usecases::launch::launch_instance(
        instance, settings, [this](LaunchEvent e) { events.push_back(std::move(e)); }, services,
        stop);
  }
  template <class T>
  bool has() const {
    for (const auto& e : events) {
      if (std::holds_alternative<T>(e.value)) return true;
    }
    return false;
  }
  const LaunchEvent::Value& last() const { return events.back().value; }
};

TEST(PlayFlow, RefusalsEndWithOneEvent) {
  pelmo_testing::LogCapture log;
  Flow none;
  none.settings.current_account.reset();
  none.instance.reset();
  none.run();
  ASSERT_EQ(none.events.size(), 1u);
  EXPECT_EQ(none.last(), LaunchEvent::Value(LaunchEvent::Prompt{Prompt::NoAccount}));
  EXPECT_TRUE(log.contains("[launch][INFO] refused: no current account"));

  Flow no_instance;
  no_instance.instance.reset();
  no_instance.run();
  ASSERT_EQ(no_instance.events.size(), 1u);
  EXPECT_EQ(no_instance.last(),
            LaunchEvent::Value(LaunchEvent::Failed{{launch::Error::no_instance()}}));
  EXPECT_TRUE(no_instance.calls.empty());
}

TEST(PlayFlow, OfflineAccountInstalledInstance) {
  pelmo_testing::LogCapture log;
  Flow f;
  f.run();
  ASSERT_EQ(f.events.size(), 3u);
  EXPECT_EQ(f.events[0].value, LaunchEvent::Value(LaunchEvent::RefreshingAccount{}));
  EXPECT_EQ(f.events[1].value,
            LaunchEvent::Value(LaunchEvent::Launch{launch::LaunchStep::preparing()}));
  EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  EXPECT_EQ(f.calls, std::vector<std::string>{"launch"});
  EXPECT_TRUE(log.contains("refreshing the Offline account"));
  EXPECT_TRUE(log.contains("launching instance 'My Instance'"));
  EXPECT_TRUE(log.contains("launch task finished"));
}

TEST(PlayFlow, SkippedRefreshAndFirstInstall) {
  Flow f;
  f.settings.launch.skip_refresh_account = true;
  f.instance->installed = false;
  f.run();
  EXPECT_FALSE(f.has<LaunchEvent::RefreshingAccount>());
  EXPECT_EQ(f.calls, (std::vector<std::string>{"install", "launch"}));
  EXPECT_EQ(f.events.front().value,
            LaunchEvent::Value(LaunchEvent::Install{install::InstallStage::preparing()}));
}

TEST(PlayFlow, TheInstallationCheckDecidesOverTheLock) {
  struct Case {
    bool locked;
    std::optional<bool> needs_install;  // none: the check is not provided
    std::vector<std::string> calls;
  } cases[] = {
      {true, true, {"install", "launch"}},  // the version document is gone
      {true, false, {"launch"}},           {false, true, {"install", "launch"}},
      {true, std::nullopt, {"launch"}},    {false, std::nullopt, {"install", "launch"}},
  };
  for (const auto& c : cases) {
    Flow f;
    f.instance->installed = c.locked;
    if (c.needs_install) {
      f.services.needs_install = [&](const instance::Instance& i) {
        EXPECT_EQ(i.id, "inst");
        return *c.needs_install;
      };
    }
    f.run();
    EXPECT_EQ(f.calls, c.calls) << c.locked;
    EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  }
}

TEST(PlayFlow, RefreshedAccountReachesInstallAndLaunch) {
  Flow f;
  account::YggdrasilAccount stored;
  stored.access_token = "old";
  f.settings.current_account = stored;
  f.instance->installed = false;
  f.services.refresh_yggdrasil = [](const account::YggdrasilAccount& a) {
    auto refreshed = a;
    refreshed.access_token = "new";
    return std::expected<std::optional<account::YggdrasilAccount>, account::Error>(refreshed);
  };
  f.run();
  ASSERT_TRUE(f.launched_with);
  EXPECT_EQ(f.launched_with->access_token(), "new");
  EXPECT_EQ(f.installed_with->access_token(), "new");
  ASSERT_GE(f.events.size(), 2u);
  ASSERT_TRUE(std::holds_alternative<LaunchEvent::AccountRefreshed>(f.events[1].value));
  EXPECT_EQ(std::get<LaunchEvent::AccountRefreshed>(f.events[1].value).account.access_token(),
            "new");
}

// Play stopped while the renewed account comes back: nothing else happens, but
// the renewed account is still announced, since the old token no longer works.
TEST(PlayFlow, AnAccountRenewedAsPlayIsStoppedIsStillAnnounced) {
  Flow f;
  f.settings.current_account = account::YggdrasilAccount{};
  std::stop_source source;
  f.services.refresh_yggdrasil = [&](const account::YggdrasilAccount& a) {
    source.request_stop();
    auto renewed = a;
    renewed.access_token = "new";
    return std::expected<std::optional<account::YggdrasilAccount>, account::Error>(renewed);
  };
  f.run(source.get_token());
  ASSERT_EQ(f.events.size(), 2u);  // RefreshingAccount, then the renewed account
  ASSERT_TRUE(std::holds_alternative<LaunchEvent::AccountRefreshed>(f.events[1].value));
  EXPECT_EQ(std::get<LaunchEvent::AccountRefreshed>(f.events[1].value).account.access_token(),
            "new");
  EXPECT_FALSE(f.launched_with);
}

TEST(PlayFlow, AccountKinds) {
  {  // a Yggdrasil token that is still valid: no refreshed account
    Flow f;
    f.settings.current_account = account::YggdrasilAccount{};
    f.run();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"refresh_yggdrasil", "launch"}));
    EXPECT_FALSE(f.has<LaunchEvent::AccountRefreshed>());
  }
  {  // Microsoft: the account comes back, refreshed or not, and is announced
    Flow f;
    f.settings.current_account = account::MicrosoftAccount{};
    f.run();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"refresh_microsoft", "launch"}));
    EXPECT_TRUE(f.has<LaunchEvent::AccountRefreshed>());
  }
  {  // a failed refresh stops before anything is installed
    pelmo_testing::LogCapture log;
    Flow f;
    f.settings.current_account = account::YggdrasilAccount{};
    f.instance->installed = false;
    f.services.refresh_yggdrasil = [](const account::YggdrasilAccount&) {
      return std::expected<std::optional<account::YggdrasilAccount>, account::Error>(
          std::unexpected(account::Error(account::Error::Kind::Other, "Invalid token.")));
    };
    f.run();
    // The prompt carries the reason, for the notice to tell.
    const account::Error reason(account::Error::Kind::Other, "Invalid token.");
    EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Prompt{
                            Prompt::AccountRefreshFailed, usecases::launch::PlayError{reason}}));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_TRUE(log.contains("[launch][ERROR] failed to refresh the account: Invalid token."));
  }
}

TEST(PlayFlow, FailuresOfInstallAndLaunch) {
  {
    Flow f;
    f.instance->installed = false;
    f.services.install_game = [](auto&&...) {
      return std::expected<void, install::Error>(
          std::unexpected(install::Error(install::Error::Kind::NoJavaRuntime)));
    };
    f.run();
    const install::Error cause(install::Error::Kind::NoJavaRuntime);
    EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Failed{{cause}}));
    const auto& failed = std::get<LaunchEvent::Failed>(f.last());
    EXPECT_EQ(failed.error.kind_name(), "install.no_java_runtime");
    EXPECT_EQ(failed.error.message(), "No supported java runtime");
  }
  {
    Flow f;
    f.services.launch_game = [](auto&&...) {
      return std::expected<std::uint32_t, launch::Error>(
          std::unexpected(launch::Error::no_suitable_java()));
    };
    f.run();
    EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Prompt{Prompt::NoJavaRuntime}));
  }
  {
    Flow f;
    f.services.launch_game = [](auto&&...) {
      return std::expected<std::uint32_t, launch::Error>(
          std::unexpected(launch::Error::invalid_profile()));
    };
    f.run();
    EXPECT_EQ(f.last(),
              LaunchEvent::Value(LaunchEvent::Failed{{launch::Error::invalid_profile()}}));
    EXPECT_EQ(std::get<LaunchEvent::Failed>(f.last()).error.kind_name(), "launch.invalid_profile");
  }
}

// Whatever a step throws, the Play ends with exactly one final event: Failed
// with the cause.
TEST(PlayFlow, AThrowingStepEndsInOneFailedEvent) {
  const auto finals = [](const Flow& f) {
    return std::ranges::count_if(f.events, [](const LaunchEvent& e) {
      return std::holds_alternative<LaunchEvent::Prompt>(e.value) ||
             std::holds_alternative<LaunchEvent::Failed>(e.value) ||
             std::holds_alternative<LaunchEvent::Finished>(e.value);
    });
  };
  struct Case {
    const char* name;
    std::function<void(Flow&)> arrange;
    std::string detail;
  };
  const Case cases[] = {
      {"install throws",
       [](Flow& f) {
         f.instance->installed = false;
         f.services.install_game = [](auto&&...) -> std::expected<void, install::Error> {
           throw std::runtime_error("no thread for the installer");
         };
       },
       "no thread for the installer"},
      {"launch throws bad_alloc",
       [](Flow& f) {
         f.services.launch_game = [](auto&&...) -> std::expected<std::uint32_t, launch::Error> {
           throw std::bad_alloc();
         };
       },
       "std::bad_alloc"},
      {"refresh throws a non-exception",
       [](Flow& f) {
         f.settings.current_account = account::YggdrasilAccount{};
         f.services.refresh_yggdrasil = [](const account::YggdrasilAccount&)
             -> std::expected<std::optional<account::YggdrasilAccount>, account::Error> {
           throw 42;
         };
       },
       "unknown failure"},
  };
  for (const auto& c : cases) {
    pelmo_testing::LogCapture log;
    Flow f;
    c.arrange(f);
    f.run();
    ASSERT_FALSE(f.events.empty()) << c.name;
    EXPECT_EQ(finals(f), 1) << c.name;
    EXPECT_EQ(f.last(),
              LaunchEvent::Value(LaunchEvent::Failed{{launch::Error::task_failed(c.detail)}}))
        << c.name;
    EXPECT_TRUE(log.contains("[launch][ERROR] launch flow failed")) << c.name;
  }

  // A listener that throws on the final event gets no second one.
  Flow f;
  int calls = 0;
  usecases::launch::launch_instance(
      f.instance, f.settings,
      [&](LaunchEvent e) {
        ++calls;
        if (std::holds_alternative<LaunchEvent::Finished>(e.value)) throw std::runtime_error("x");
      },
      f.services);
  EXPECT_EQ(calls, 3);  // refreshing, the launch step, finished
}

// The Play runs on the blocking pool: it never waits for a free worker.
TEST(PlayFlow, StartPlayRunsOnTheBlockingPool) {
  support::runtime::Runtime runtime(1);
  std::promise<void> release;
  auto busy =
      runtime.spawn([done = release.get_future().share()](std::stop_token) { done.wait(); });
  Flow f;
  bool on_pool = false;
  auto launch = f.services.launch_game;
  f.services.launch_game = [&](auto&&... args) {
    on_pool = support::runtime::on_blocking_thread();
    return launch(args...);
  };
  std::mutex mutex;
  auto task = usecases::launch::start_play(
      runtime, f.instance, f.settings,
      [&](LaunchEvent e) {
        std::lock_guard lock(mutex);
        f.events.push_back(std::move(e));
      },
      [&](std::stop_token) { return f.services; });
  task.wait();  // the only worker is still busy
  EXPECT_TRUE(on_pool);
  EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  release.set_value();
  busy.wait();
}

// A Play writes into the roots: the storage moves see it running until it ends.
TEST(PlayFlow, APlayCountsAsARunningInstallUntilItEnds) {
  support::runtime::Runtime runtime(1);
  auto& activity = usecases::storage::activity();
  ASSERT_FALSE(activity.busy());
  Flow f;
  bool busy_inside = false;
  auto launch = f.services.launch_game;
  f.services.launch_game = [&](auto&&... args) {
    busy_inside = activity.running(usecases::storage::Activity::Kind::Install) == 1;
    return launch(args...);
  };
  auto task = usecases::launch::start_play(
      runtime, f.instance, f.settings, [](LaunchEvent) {},
      [&](std::stop_token) { return f.services; });
  task.wait();
  EXPECT_TRUE(busy_inside);
  EXPECT_TRUE(pelmo_testing::wait_until([&] { return !activity.busy(); }));
}

TEST(PlayFlow, QuitAndMusicFlags) {
  Flow f;
  f.settings.launch.quit_app_after_launch = true;
  f.settings.music.pause_on_launch = true;
  f.instance->config.launch_config.quit_app_after_launch = false;
  f.run();
  EXPECT_EQ(f.last(), LaunchEvent::Value(LaunchEvent::Finished{false, true}));
  Flow g;
  g.settings.launch.quit_app_after_launch = true;
  g.run();
  EXPECT_EQ(g.last(), LaunchEvent::Value(LaunchEvent::Finished{true, false}));
}

TEST(PlayFlow, StoppedFlowSaysNothingMore) {
  Flow f;
  std::stop_source source;
  f.instance->installed = false;
  f.services.install_game = [&](const instance::Instance&, const config::Config&,
                                const usecases::launch::InstallListener& stage) {
    stage(install::InstallStage::preparing());
    source.request_stop();
    stage(install::InstallStage::install_mod_loader());
    return std::expected<void, install::Error>(
        std::unexpected(install::Error(install::Error::Kind::TaskFailed, "cancelled")));
  };
  f.run(source.get_token());
  ASSERT_EQ(f.events.size(), 2u);  // the refresh and the first stage
  EXPECT_EQ(f.events.back().value,
            LaunchEvent::Value(LaunchEvent::Install{install::InstallStage::preparing()}));
}

}  // namespace
