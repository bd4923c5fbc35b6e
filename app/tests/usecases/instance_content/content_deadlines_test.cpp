// Each request of the content flows to a platform ends: a reply that trickles
// in at 20 bytes a second after a head with its length, one that stalls after
// its head, and one that the server cuts mid-body, each with the reason the
// player is told; and a request no longer wanted closes its connection at once.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QString>

#include <chrono>
#include <functional>
#include <future>
#include <stop_token>
#include <string>

#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/slow_service.hpp"
#include "testing/wait.hpp"
#include "ui/common/error_text.hpp"
#include "usecases/instance_content/details.hpp"

namespace {

using nlohmann::json;
using pelmo_testing::SlowService;
namespace uc = usecases::instance_content;
using ui::common::FailureKind;

// A real document, long enough that at 20 bytes a second it would take minutes.
std::string long_document(json document) {
  document["padding"] = std::string(4000, ' ');
  return document.dump();
}

// The flows' services against one slow server, as mirror and official APIs.
uc::Services slow_services(const SlowService& server, std::chrono::milliseconds time) {
  uc::Services services;
  services.endpoints.mcim_mirror = server.base_url();
  services.endpoints.modrinth_api = server.base_url() + "/official-modrinth";
  services.endpoints.curseforge_api = server.base_url() + "/official-curseforge";
  services.http = pelmo_testing::http();
  services.times.project_whole = services.times.files_whole = services.times.lookup_request = time;
  return services;
}

using Failed = std::optional<uc::Error>;

struct RequestKind {
  const char* name;
  std::vector<std::string> paths;  // the slow ones: the mirror's, then the official API's
  std::function<Failed(const uc::Services&, std::stop_token)> run;
  // Whether a page asks it and can leave it; an install's requests run on.
  bool page = true;
};

template <class T>
Failed failure(const std::expected<T, uc::Error>& result) {
  return result ? std::nullopt : Failed(result.error());
}

std::vector<RequestKind> request_kinds(const pelmo_testing::TempHome& home) {
  const auto dir = home.root() / "mods";
  const auto choose = [dir](uc::Platform platform, const char* id) {
    return [dir, platform, id](const uc::Services& services, std::stop_token) {
      return failure(uc::choose_file(services, {platform, id, uc::Kind::Mods}, {}, dir, {}));
    };
  };
  return {
      {"Modrinth details",
       {"/modrinth/v2/project/slowpoke"},
       [](const uc::Services& services, std::stop_token stop) {
         return failure(
             uc::project_details(services, uc::Platform::Modrinth, "slowpoke", std::move(stop)));
       }},
      {"CurseForge details",
       {"/curseforge/v1/mods/7", "/official-curseforge/v1/mods/7"},
       [](const uc::Services& services, std::stop_token stop) {
         return failure(
             uc::project_details(services, uc::Platform::CurseForge, "7", std::move(stop)));
       }},
      {"Modrinth versions",
       {"/modrinth/v2/project/slowpoke/version"},
       choose(uc::Platform::Modrinth, "slowpoke"),
       false},
      {"CurseForge files",
       {"/curseforge/v1/mods/7/files", "/official-curseforge/v1/mods/7/files"},
       choose(uc::Platform::CurseForge, "7"),
       false},
  };
}

}  // namespace

TEST(ContentDeadlines, EveryPlatformRequestEndsWithItsReason) {
  pelmo_testing::TempHome home;
  SlowService server;
  const auto services = slow_services(server, std::chrono::milliseconds(1000));
  const std::string body = long_document({{"title", "Slow"}, {"data", json::array()}});
  const struct {
    SlowService::Manner manner;
    FailureKind kind;
    QString text;
  } manners[] = {
      {SlowService::Manner::Trickle, FailureKind::TooSlow, "The server took too long to answer."},
      {SlowService::Manner::Stall, FailureKind::TooSlow, "The server took too long to answer."},
      {SlowService::Manner::Reset, FailureKind::ConnectionCut,
       "The connection to the server was cut."},
  };
  for (const auto& kind : request_kinds(home)) {
    for (const auto& m : manners) {
      SCOPED_TRACE(std::string(kind.name) + ", " + m.text.toStdString());
      for (const auto& path : kind.paths)
        server.answer(path, {.manner = m.manner, .body = body, .reset_after = 100});
      const auto failed = kind.run(services, {});
      ASSERT_TRUE(failed);
      const auto shown = ui::common::failure_of(*failed);
      EXPECT_EQ(shown.kind, m.kind) << failed->message();
      EXPECT_EQ(ui::common::failure_sentence(shown.kind), m.text);
    }
  }
}

// With all the time in the world, a stop (the page left) ends the request,
// and the server sees its connection close.
TEST(ContentDeadlines, AStoppedRequestClosesItsConnection) {
  pelmo_testing::TempHome home;
  SlowService server;
  const auto services = slow_services(server, std::chrono::hours(1));
  for (const auto& kind : request_kinds(home)) {
    if (!kind.page) continue;
    SCOPED_TRACE(kind.name);
    const auto& path = kind.paths.front();
    server.answer(
        path, {.manner = SlowService::Manner::Trickle, .body = long_document({{"title", "Slow"}})});
    std::stop_source stop;
    auto ended =
        std::async(std::launch::async, [&] { return kind.run(services, stop.get_token()); });
    ASSERT_TRUE(pelmo_testing::wait_until([&] { return server.requests(path) > 0; }));
    stop.request_stop();
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const auto failed = ended.get();
    ASSERT_TRUE(failed);
    EXPECT_EQ(ui::common::failure_of(*failed).kind, FailureKind::RequestCancelled);
    EXPECT_TRUE(server.wait_abandoned(path));
  }
}
