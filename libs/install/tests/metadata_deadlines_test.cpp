// Every request for the game's metadata ends at its deadline, with the
// client's reason, against a server that trickles, stalls after its head or
// never answers; and at once at its stop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "download/progress.hpp"
#include "install/authlib_injector.hpp"
#include "install/download_list.hpp"
#include "install/loader.hpp"
#include "install/loader_versions.hpp"
#include "install/metadata.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/slow_service.hpp"
#include "version/loader_meta.hpp"
#include "version/manifest.hpp"

namespace {

using pelmo_testing::SlowService;
using Clock = std::chrono::steady_clock;

// One metadata request under test. path must equal what ask really requests, because the slow
// server is set up, and later questioned, under that text.
struct Request {
  const char* name;
  std::string path;  // asked of the slow server
  // Makes the request against `endpoints`, every one of them the slow server.
  std::function<std::optional<install::Error>(const shared::Endpoints&, const std::string& base,
                                              const install::MetadataWait&)>
      ask;
};

// Reduces results with different value types to the one thing compared here: the error, or nothing
// when the request succeeded.
template <class Result>
std::optional<install::Error> failure(const Result& result) {
  if (result) return std::nullopt;
  return result.error();
}

// Lists the requests to be tried. The callables outlive this function, so they hold dirs and the
// jar path by value, while http refers to the client object itself and not to a local.
std::vector<Request> requests(const pelmo_testing::TempHome& home) {
  const storage::GameDirs dirs{home.root(), home.root() / "libraries", home.root() / "assets",
                               home.root() / "versions", home.root() / "runtime"};
  auto& http = *pelmo_testing::http();
  return {
      {"version manifest", std::string(version::kManifestPath),
       [&http](const auto& endpoints, const auto&, const auto& wait) {
         return failure(install::fetch_version_manifest(http, endpoints, wait));
       }},
      {"asset index", "/indexes/1.json",
       [&http, dirs](const auto& endpoints, const auto& base, const auto& wait) {
         // The address of an asset index comes from the index object and not from the endpoints,
         // which is why ask is also given the base address.
         const version::AssetIndex index{0, base + "/indexes/1.json", "1", 0, std::nullopt};
         return failure(install::vanilla::asset_download_items(http, index, dirs, endpoints, wait));
       }},
      {"fabric loaders", std::string(version::kFabricLoaderPath) + "1.20.1",
       [&http](const auto& endpoints, const auto&, const auto& wait) {
         return failure(install::fabric_loader_versions(http, "1.20.1", endpoints, wait));
       }},
      {"forge versions", "/net/minecraftforge/forge/maven-metadata.json",
       [&http](const auto& endpoints, const auto&, const auto& wait) {
         // A new lists object for each call starts with nothing kept, so the request really
         // reaches the server.
         install::LoaderVersionLists lists;
         return failure(lists.forge_version_map(http, endpoints, wait));
       }},
      {"neoforge versions", "/api/maven/versions/releases/net/neoforged/forge",
       [&http](const auto& endpoints, const auto&, const auto& wait) {
         // The forge artifact is requested before the neoforge one, so a slow reply there ends the
         // call, and this first path is the only one needed.
         install::LoaderVersionLists lists;
         return failure(lists.neoforge_versions(http, endpoints, wait));
       }},
      {"quilt profile", std::string(version::kQuiltLoaderPath) + "1.20.1/0.20.0/profile/json",
       [&http, dirs](const auto& endpoints, const auto&, const auto& wait) {
         return failure(install::quilt::install(http, "1.20.1", "0.20.0", dirs, endpoints, wait));
       }},
      {"authentication server index", "/artifact/latest.json",
       [&http, jar = home.root() / "agent.jar"](const auto& endpoints, const auto&,
                                                const auto& wait) {
         download::Progress progress;
         return failure(install::authlib_injector::ensure_authlib_injector(http, progress, jar,
                                                                           endpoints, wait));
       }},
  };
}

// Sends the services used by these requests to one address, so that none of them goes out to a
// public host.
shared::Endpoints all_at(const std::string& base) {
  shared::Endpoints endpoints;
  endpoints.version_meta = endpoints.fabric_meta = endpoints.quilt_meta = base;
  endpoints.forge_maven = endpoints.neoforge_maven = endpoints.authlib_injector = base;
  return endpoints;
}

TEST(MetadataDeadlines, EveryRequestEndsAtItsDeadlineWithItsReason) {
  version::FreshManifestCopy fresh;
  pelmo_testing::TempHome home;
  // The empty stop token means nothing but the deadline can end a request, and a limit of one
  // second everywhere keeps the run short.
  const install::MetadataWait wait{{}, shared::ServiceTimes::every(std::chrono::seconds(1))};
  for (const auto& request : requests(home)) {
    SCOPED_TRACE(request.name);
    // The three manners at once, each on a server of its own.
    const std::vector<std::pair<const char*, SlowService::Reply>> manners = {
        {"trickle", {.manner = SlowService::Manner::Trickle, .body = std::string(10'000, ' ')}},
        {"stall", {.manner = SlowService::Manner::Stall, .body = std::string(100, ' ')}},
        {"mute", {.manner = SlowService::Manner::Mute}},
    };
    std::vector<std::future<void>> runs;
    for (const auto& [manner, reply] : manners) {
      // Forcing a thread for each manner lets the three waits overlap, so a request costs about
      // one deadline instead of three. manner and reply are copied; request and wait are used by
      // reference, which holds because the futures are collected before the loop moves on.
      runs.push_back(std::async(std::launch::async, [&, manner, reply] {
        // Traces belong to the thread that sets them, so the one outside does not reach this
        // thread and the request's name is repeated.
        SCOPED_TRACE(std::string(request.name) + ", " + manner);
        SlowService slow;
        slow.answer(request.path, reply);
        const auto asked = Clock::now();
        auto failed = request.ask(all_at(slow.base_url()), slow.base_url(), wait);
        // A failed ASSERT leaves only this lambda; the other manners and the remaining requests
        // still run.
        ASSERT_TRUE(failed);
        ASSERT_TRUE(failed->http_cause()) << failed->message();
        EXPECT_EQ(failed->http_cause()->kind, shared::HttpError::Kind::TooSlow)
            << failed->message();
        EXPECT_TRUE(failed->message().find("The reply took too long") != std::string::npos)
            << failed->message();
        // The bound is far above the one-second limit to allow for a busy machine, yet a request
        // that ignored its deadline would still be noticed.
        EXPECT_LT(Clock::now() - asked, std::chrono::seconds(15));
        EXPECT_TRUE(slow.wait_abandoned(request.path));
      }));
    }
    // get() waits for each run and rethrows an exception from its thread here.
    for (auto& run : runs) run.get();
  }
}

// The stop of whatever waits (a dialog closed, a Cancel) ends the request
// long before its deadline.
TEST(MetadataDeadlines, AStopEndsARequestAtOnce) {
  version::FreshManifestCopy fresh;
  SlowService slow;
  slow.answer(std::string(version::kManifestPath),
              {.manner = SlowService::Manner::Stall, .body = std::string(100, ' ')});
  std::stop_source stop;
  // slow and stop are declared before this future, so they outlive the thread that uses them. Only
  // the token is passed, which leaves the times at their defaults.
  auto asked = std::async(std::launch::async, [&] {
    return install::fetch_version_manifest(*pelmo_testing::http(), all_at(slow.base_url()),
                                           {stop.get_token()});
  });
  while (slow.requests(std::string(version::kManifestPath)) == 0) std::this_thread::yield();
  // The loop above has seen the request arrive, so the stop meets one in progress. Without that
  // wait it could come before anything was sent. The kind checked below, Cancelled, tells this end
  // apart from TooSlow.
  stop.request_stop();
  auto manifest = asked.get();
  ASSERT_FALSE(manifest);
  ASSERT_TRUE(manifest.error().http_cause());
  EXPECT_EQ(manifest.error().http_cause()->kind, shared::HttpError::Kind::Cancelled);
}

}  // namespace
