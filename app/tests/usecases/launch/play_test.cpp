// Pressing Play for real: the installation from nothing against a fake game
// vendor, then the tiny game started on the real JVM, twice.

#include <gtest/gtest.h>
#include <algorithm>

#include <future>
#include <mutex>
#include <thread>

#include "install/game.hpp"
#include "instance/instances.hpp"
#include "launch/complete.hpp"
#include "logging/setup.hpp"
#include "statistics/statistics.hpp"
#include "storage/paths.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "ui/common/error_text.hpp"
#include "usecases/launch/launch.hpp"
#include "version/manifest.hpp"

namespace fs = std::filesystem;
using pelmo_testing::FakeGameServer;
using usecases::launch::LaunchEvent;

namespace {

struct Play {
  pelmo_testing::TempHome home;
  version::FreshManifestCopy fresh_manifest;  // the process keeps one copy
  FakeGameServer server;
  shared::Endpoints endpoints;
  const storage::LauncherPaths paths = storage::launcher::build_paths_or_exit();
  fs::path instance_dir;
  config::Config settings;
  shared::HttpClientHandle http = pelmo_testing::http();
  std::mutex mutex;
  std::vector<LaunchEvent> events;

  Play() {
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.authlib_injector =
        endpoints.version_objects = server.base_url();
    instance::InstanceConfig config;
    config.name = "Tiny";
    config.runtime.minecraft = FakeGameServer::kVersionId;
    EXPECT_TRUE(instance::create_instance(paths.instances_dir, config, "tiny"));
    instance_dir = paths.instances_dir / "tiny";
    settings.launch.auto_memory = false;
    settings.launch.max_memory = 256;
    settings.language = "zh_cn";
  }

  // Runs one Play and waits for the game to end; the last event.
  LaunchEvent play(std::stop_token stop = {}) {
    events.clear();
    auto game = std::make_shared<launch::GameStart>();
    context::AppContext app;
    app.paths = paths;
    app.endpoints = endpoints;
    app.http = http;
    auto services = usecases::launch::Services::current(app, stop, game);
    usecases::launch::launch_instance(
        instance::load_instance(paths.instances_dir, "tiny"), settings,
        [this](LaunchEvent e) {
          std::lock_guard lock(mutex);
          events.push_back(std::move(e));
        },
        services, stop);
    const LaunchEvent last = final_event();
    if (std::holds_alternative<LaunchEvent::Finished>(last.value)) game->wait_for_exit();
    return last;
  }

  // The outcome: the watcher may still report steps after it.
  LaunchEvent final_event() {
    std::lock_guard lock(mutex);
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (std::holds_alternative<LaunchEvent::Prompt>(it->value) ||
          std::holds_alternative<LaunchEvent::Failed>(it->value) ||
          std::holds_alternative<LaunchEvent::Finished>(it->value)) {
        return *it;
      }
    }
    return LaunchEvent{LaunchEvent::Failed{{launch::Error::message("no final event")}}};
  }

  template <class T>
  std::size_t count() {
    std::lock_guard lock(mutex);
    return std::ranges::count_if(events,
                                 [](const auto& e) { return std::holds_alternative<T>(e.value); });
  }
  std::vector<launch::LaunchStep::Kind> launch_steps() {
    std::lock_guard lock(mutex);
    std::vector<launch::LaunchStep::Kind> out;
    for (const auto& e : events) {
      if (const auto* step = std::get_if<LaunchEvent::Launch>(&e.value)) {
        if (out.empty() || out.back() != step->step.kind()) out.push_back(step->step.kind());
      }
    }
    return out;
  }
  std::map<std::string, std::string> props() {
    std::map<std::string, std::string> out;
    std::istringstream lines(pelmo_testing::read_file(instance_dir / "props.txt"));
    for (std::string line; std::getline(lines, line);) {
      out[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
    }
    return out;
  }
};

account::YggdrasilAccount yggdrasil_account(const std::string& api_root) {
  account::YggdrasilAccount account;
  account.api_root = api_root;
  account.username = "alex@example.com";
  account.access_token = "access-token";
  account.client_token = "client-token";
  account.identifier = *uuid::Uuid::parse("0b8e5f3e-5d4b-4a6e-9a1c-2f1e3d4c5b6a");
  account.profile.id = *uuid::Uuid::parse("d2f7a1b0-3c4d-4e5f-8a9b-0c1d2e3f4a5b");
  account.profile.name = "Alex";
  return account;
}

TEST(PlayEndToEnd, InstallsFromNothingThenPlaysAgainWithoutTheNetwork) {
  Play p;
  const std::string api_root = p.server.base_url() + FakeGameServer::kYggdrasilPath;
  p.settings.current_account = yggdrasil_account(api_root);
  pelmo_testing::LogCapture logs;

  const LaunchEvent last = p.play();
  ASSERT_EQ(last.value, LaunchEvent::Value(LaunchEvent::Finished{false, false}))
      << (std::holds_alternative<LaunchEvent::Failed>(last.value)
              ? std::get<LaunchEvent::Failed>(last.value).error.message()
              : "");
  EXPECT_GT(p.count<LaunchEvent::Install>(), 0u);
  using K = launch::LaunchStep::Kind;
  EXPECT_EQ(p.launch_steps(), (std::vector<K>{K::Preparing, K::GameFiles, K::GeneratingScript,
                                              K::AuthlibDownload, K::Spawned, K::UserSet,
                                              K::LwjglFound, K::OpenAlReady, K::GameStarted}));

  // The launch's check of assets and libraries read none of the files the
  // installation had just proved. (Java's files had their modes set since.)
  const auto lines = logs.lines();
  for (const std::string step :
       {"Checking and completing assets files", "Checking and completing libraries files"}) {
    auto at = std::ranges::find_if(lines, [&](const auto& l) { return l.ends_with(step); });
    at = std::find_if(at, lines.end(), [](const auto& l) {
      return l.find("existing file(s) for their digests") != std::string::npos;
    });
    ASSERT_NE(at, lines.end()) << step;
    EXPECT_NE(at->find("Read 0 existing"), std::string::npos) << *at;
  }
  // Nor did it fetch the asset index again, nor the download its item: the
  // index came once in the whole Play.
  const auto asked = p.server.service().requests();
  EXPECT_EQ(std::ranges::count(asked, std::string(FakeGameServer::kAssetIndexPath),
                               &pelmo_testing::RecordedRequest::path),
            1);

  // What the installation left.
  EXPECT_EQ(pelmo_testing::read_file(p.instance_dir / ".install.lock"), "ok");
  EXPECT_EQ(pelmo_testing::read_file(p.instance_dir / "options.txt"),
            "lang:zh_cn\nforceUnicodeFont:true\n");
  for (auto marker : {launch::complete::kAssetsMarker, launch::complete::kLibrariesMarker,
                      launch::complete::kJavaMarker}) {
    EXPECT_TRUE(launch::complete::marker_is_fresh(p.instance_dir / marker)) << marker;
  }
  const fs::path version_dir = p.paths.versions_dir / FakeGameServer::kVersionId;
  EXPECT_EQ(pelmo_testing::read_file(version_dir / "log4j2.xml").size(), 1081u);
  EXPECT_EQ(
      pelmo_testing::read_file(version_dir / (std::string(FakeGameServer::kVersionId) + ".json")),
      p.server.version_document());
  for (const auto& [name, bytes] : p.server.assets()) {
    const std::string hash = pelmo_testing::sha1_hex(bytes);
    EXPECT_EQ(pelmo_testing::read_file(p.paths.assets_dir / "objects" / hash.substr(0, 2) / hash),
              bytes);
  }
  EXPECT_EQ(pelmo_testing::read_file(p.paths.authlib_injector_jar),
            pelmo_testing::read_file(pelmo_testing::tiny_agent_jar()));

  // What the game saw: its arguments, its natives and class path, the agent.
  const std::string args = pelmo_testing::read_file(p.instance_dir / "args.txt");
  EXPECT_NE(args.find("--username\nAlex\n"), std::string::npos);
  EXPECT_NE(args.find("--accessToken\naccess-token\n"), std::string::npos);
  EXPECT_NE(args.find("--userType\nmojang\n"), std::string::npos);
  EXPECT_NE(args.find("--gameDir\n" + p.instance_dir.string() + "\n"), std::string::npos);
  auto props = p.props();
  const fs::path natives = version_dir / "pelmo-natives";
  EXPECT_EQ(props["java.library.path"], natives.string());
  EXPECT_EQ(props["java.class.path"],
            (p.paths.libraries_dir / p.server.library_path()).string() + ":" +
                (version_dir / (std::string(FakeGameServer::kVersionId) + ".jar")).string());
  EXPECT_EQ(props["pelmo.agent"], api_root);
  EXPECT_EQ(pelmo_testing::read_file(natives / "libtiny.so"), "ELF tiny native");
  EXPECT_FALSE(fs::exists(version_dir / "escape.txt"));
  // The vendor runtime ran the game.
  const std::string script =
      pelmo_testing::read_file(p.instance_dir / ".cache" / "pelmo-launch.sh");
  EXPECT_NE(script.find("/runtime/linux_amd64/java-runtime-tiny/bin/java'"), std::string::npos);
  statistics::wait_for_recorded_launches();
  auto entries = statistics::read_entries(p.paths.launcher_dir);
  ASSERT_TRUE(entries);
  EXPECT_EQ(entries->size(), 1u);

  // Again, with an offline account: installed and checked, so nothing is fetched.
  fs::remove(p.instance_dir / "args.txt");
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  const std::size_t requests = p.server.request_count();
  EXPECT_EQ(p.play().value, LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  EXPECT_EQ(p.count<LaunchEvent::Install>(), 0u);
  EXPECT_EQ(p.server.request_count(), requests);
  EXPECT_NE(pelmo_testing::read_file(p.instance_dir / "args.txt").find("--username\nSteve\n"),
            std::string::npos);
  statistics::wait_for_recorded_launches();
  EXPECT_EQ(statistics::read_entries(p.paths.launcher_dir)->size(), 2u);
}

TEST(PlayEndToEnd, AWrapperProgramRunsTheGame) {
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  p.settings.launch.wrap_command = "env PELMO_WRAPPED=1";
  const LaunchEvent last = p.play();
  ASSERT_EQ(last.value, LaunchEvent::Value(LaunchEvent::Finished{false, false}))
      << (std::holds_alternative<LaunchEvent::Failed>(last.value)
              ? std::get<LaunchEvent::Failed>(last.value).error.message()
              : "");
  EXPECT_NE(pelmo_testing::read_file(p.instance_dir / "args.txt").find("--username\nSteve\n"),
            std::string::npos);
  const std::string script =
      pelmo_testing::read_file(p.instance_dir / ".cache" / "pelmo-launch.sh");
  EXPECT_NE(script.find("\nexec env PELMO_WRAPPED=1 '"), std::string::npos) << script;
}

// A game that prints its command line (the tiny game does, and so does a
// script run before it) leaves no token in the log file, even at trace level.
TEST(PlayEndToEnd, TheLogKeepsNoAccessToken) {
  Play p;
  pelmo_testing::ScopedEnv level(logging::kFilterVariable, "trace");
  const logging::ScopedLogger logger;  // this test's log file, not the process's
  logging::init(p.paths.logs_dir);
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJhbGV4In0.dG9rZW4tc2lnbmF0dXJl";
  auto account = yggdrasil_account(p.server.base_url() + FakeGameServer::kYggdrasilPath);
  account.access_token = token;
  p.settings.current_account = account;
  p.settings.launch.execute_before_launch = "echo 'java --accessToken=typed-by-hand-value'";
  const LaunchEvent last = p.play();
  ASSERT_EQ(last.value, LaunchEvent::Value(LaunchEvent::Finished{false, false}))
      << (std::holds_alternative<LaunchEvent::Failed>(last.value)
              ? std::get<LaunchEvent::Failed>(last.value).error.message()
              : "");
  // The game got the token; the log did not.
  ASSERT_NE(pelmo_testing::read_file(p.instance_dir / "args.txt").find("--accessToken\n" + token),
            std::string::npos);
  const std::string log = pelmo_testing::read_file(p.paths.logs_dir / "pelmo-launcher.log");
  EXPECT_EQ(log.find(token), std::string::npos);
  EXPECT_EQ(log.find("typed-by-hand-value"), std::string::npos);
  EXPECT_NE(log.find("]=--accessToken\n"), std::string::npos) << log;
  EXPECT_NE(log.find("]=********\n"), std::string::npos) << log;
  EXPECT_NE(log.find("java --accessToken=********\n"), std::string::npos) << log;
}

TEST(PlayEndToEnd, ADeletedGameDirectoryIsInstalledAgain) {
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  ASSERT_EQ(p.play().value, LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  ASSERT_TRUE(fs::exists(p.instance_dir / ".install.lock"));

  // The user removes the shared game directory; the instance still has its lock.
  fs::remove_all(p.paths.minecraft_dir);
  fs::remove(p.instance_dir / "args.txt");
  const LaunchEvent last = p.play();
  ASSERT_EQ(last.value, LaunchEvent::Value(LaunchEvent::Finished{false, false}))
      << (std::holds_alternative<LaunchEvent::Failed>(last.value)
              ? std::get<LaunchEvent::Failed>(last.value).error.message()
              : "");
  EXPECT_GT(p.count<LaunchEvent::Install>(), 0u);
  const std::string id = FakeGameServer::kVersionId;
  EXPECT_TRUE(fs::exists(p.paths.versions_dir / id / (id + ".json")));
  EXPECT_TRUE(fs::exists(p.instance_dir / "args.txt")) << "the game ran";
}

TEST(PlayEndToEnd, UnknownVersionFailsAndWritesNothing) {
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  instance::InstanceConfig config;
  config.name = "Tiny";
  config.runtime.minecraft = "0.0-missing";
  ASSERT_TRUE(instance::save_config(p.paths.instances_dir, config, "tiny"));
  EXPECT_EQ(p.play().value, LaunchEvent::Value(LaunchEvent::Failed{
                                {install::Error(install::Error::Kind::VersionNotInManifest)}}));
  EXPECT_FALSE(fs::exists(p.instance_dir / ".install.lock"));
  EXPECT_FALSE(fs::exists(p.paths.versions_dir / "0.0-missing"));
}

TEST(PlayEndToEnd, NoSuitableJavaIsAPrompt) {
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  p.settings.prefer_mojang_java = false;
  // Nothing on this machine is a Java 99.
  auto document = nlohmann::json::parse(p.server.version_document());
  document["javaVersion"]["majorVersion"] = 99;
  p.server.set_version_document(document.dump());
  pelmo_testing::ScopedEnv path("PATH", "/usr/bin:/bin");
  pelmo_testing::ScopedEnv java_home("JAVA_HOME", std::nullopt);
  EXPECT_EQ(p.play().value,
            LaunchEvent::Value(LaunchEvent::Prompt{launch::LaunchPrompt::NoJavaRuntime}));
  EXPECT_TRUE(fs::exists(p.instance_dir / ".install.lock"));  // the installation itself succeeded
}

// A Yggdrasil server that takes the token check and never answers: stopping the
// Play ends the request itself, while the server still holds it.
TEST(PlayEndToEnd, AStoppedPlayEndsTheAccountRefreshUnderWay) {
  pelmo_testing::Gate held;  // outlives the server's handlers
  Play p;
  p.settings.current_account =
      yggdrasil_account(p.server.base_url() + FakeGameServer::kYggdrasilPath);
  p.server.service().inject(std::string(FakeGameServer::kYggdrasilPath) + "/authserver/validate",
                            {.hold = &held, .times = 1});
  std::stop_source stop;
  auto ended = std::async(std::launch::async, [&] { return p.play(stop.get_token()); });
  ASSERT_TRUE(held.wait_arrivals(1));
  stop.request_stop();
  EXPECT_EQ(ended.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  held.release();
  ended.get();
  EXPECT_EQ(p.count<LaunchEvent::Prompt>(), 0u);
  EXPECT_EQ(p.count<LaunchEvent::Install>(), 0u);
}

// A Yggdrasil server that takes the token check and stops answering: the
// refresh ends as the server's silence, and the prompt carries that reason for
// the notice, in the player's words.
TEST(PlayEndToEnd, AnAccountServerThatStopsAnsweringIsTheNoticesReason) {
  pelmo_testing::Gate held;  // outlives the server's handlers
  Play p;
  shared::HttpClient::Options options{false, "PelmoApps/test"};
  options.idle_time = std::chrono::seconds(1);
  p.http = std::make_shared<shared::HttpClient>(options);
  p.settings.current_account =
      yggdrasil_account(p.server.base_url() + FakeGameServer::kYggdrasilPath);
  p.server.service().inject(std::string(FakeGameServer::kYggdrasilPath) + "/authserver/validate",
                            {.hold = &held, .times = 1});
  const LaunchEvent last = p.play();
  held.release();
  const auto* prompt = std::get_if<LaunchEvent::Prompt>(&last.value);
  ASSERT_TRUE(prompt);
  EXPECT_EQ(prompt->prompt, launch::LaunchPrompt::AccountRefreshFailed);
  ASSERT_TRUE(prompt->reason);
  const auto failure = ui::common::failure_of(*prompt->reason);
  EXPECT_EQ(failure.kind, ui::common::FailureKind::NoAnswer);
  EXPECT_EQ(ui::common::failure_text(failure), "The server stopped answering.");
  EXPECT_EQ(p.count<LaunchEvent::Install>(), 0u);
}

// The agent a Yggdrasil account plays with is a downloaded file like the
// game's own: one that fails its digest, or arrives cut short, stops the Play
// with the failure a game library gets from the same fault as a Play checks it.
TEST(PlayEndToEnd, AFaultyAgentDownloadFailsAsAGameFileDoes) {
  Play p;
  const auto offline = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  p.settings.current_account = offline;
  ASSERT_EQ(p.play().value, LaunchEvent::Value(LaunchEvent::Finished{false, false}));
  const std::string library = "/maven/" + p.server.library_path();
  const std::string agent = "/artifact/agent.jar";
  struct Case {
    const char* name;
    pelmo_testing::Fault fault;
  };
  const Case cases[] = {{"a wrong digest", {.corrupt = true}},
                        {"cut short", {.truncate_after = 100}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, ui::common::Failure> failures;
    for (const std::string& path : {library, agent}) {
      if (path == library) {
        fs::remove(p.paths.libraries_dir / p.server.library_path());
        fs::remove(p.instance_dir / launch::complete::kLibrariesMarker);
        p.settings.current_account = offline;
      } else {
        p.settings.current_account =
            yggdrasil_account(p.server.base_url() + FakeGameServer::kYggdrasilPath);
      }
      p.server.service().inject(path, c.fault);
      const LaunchEvent last = p.play();
      p.server.service().clear_faults();
      const auto* failed = std::get_if<LaunchEvent::Failed>(&last.value);
      ASSERT_TRUE(failed) << path;
      failures[path] = ui::common::failure_of(failed->error);
      if (c.fault.corrupt) {
        EXPECT_EQ(failures[path].detail,
                  "Checksum verification failed for " + p.server.service().url(path));
      }
    }
    EXPECT_EQ(failures[agent].kind, failures[library].kind)
        << failures[agent].detail << " | " << failures[library].detail;
    EXPECT_EQ(failures[agent].detail.find("Bad file descriptor"), std::string::npos)
        << failures[agent].detail;
    EXPECT_FALSE(fs::exists(p.paths.authlib_injector_jar));
  }
}

// A game file that trickles (20 bytes a second) ends the launch once each
// attempt has moved less than the floor over its window (shortened here): the
// player reads which file and which server.
TEST(PlayEndToEnd, ATricklingGameFileEndsTheLaunchNamingTheFileAndItsServer) {
  install::set_stall_window_for_tests(std::chrono::seconds(1));
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  const std::string library = "/maven/" + p.server.library_path();
  p.server.service().handle("GET", library, [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::trickling_reply();
  });
  const LaunchEvent last = p.play();
  install::set_stall_window_for_tests(std::nullopt);
  const auto* failed = std::get_if<LaunchEvent::Failed>(&last.value);
  ASSERT_TRUE(failed);
  const auto failure = ui::common::failure_of(failed->error);
  EXPECT_EQ(failure.kind, ui::common::FailureKind::Download);
  EXPECT_EQ(failure.detail,
            "The download of tiny-lib-1.0.jar from 127.0.0.1 stalled: less than 1024 bytes a "
            "second for 1 s");
  EXPECT_EQ(p.server.service().count(library), 1u);
  EXPECT_FALSE(fs::exists(p.instance_dir / ".install.lock"));
}

TEST(PlayEndToEnd, CancelledDownloadLeavesNoLock) {
  Play p;
  p.settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  std::promise<void> arrived;
  std::promise<void> release;
  auto released = release.get_future().share();
  const std::string library = "/maven/" + p.server.library_path();
  std::once_flag once;
  p.server.service().handle("GET", library, [&](const pelmo_testing::RecordedRequest&) {
    std::call_once(once, [&] { arrived.set_value(); });
    released.wait();
    return pelmo_testing::Response{500, "stopped", "text/plain", {}};
  });
  std::stop_source stop;
  std::jthread flow([&] { p.play(stop.get_token()); });
  arrived.get_future().wait();  // a download is in flight
  stop.request_stop();
  release.set_value();
  flow.join();
  EXPECT_FALSE(fs::exists(p.instance_dir / ".install.lock"));
  EXPECT_EQ(p.count<LaunchEvent::Failed>(), 0u);
  EXPECT_EQ(p.count<LaunchEvent::Finished>(), 0u);
}

}  // namespace
