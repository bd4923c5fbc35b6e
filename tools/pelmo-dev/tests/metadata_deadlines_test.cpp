// The tool's commands that ask for the game's metadata end at their deadline
// (--deadline) with the reason, against servers that trickle, stall after
// their head or never answer.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "run_pelmo_dev.hpp"
#include "shared/text.hpp"
#include "testing/fixtures.hpp"
#include "testing/slow_service.hpp"

namespace fs = std::filesystem;
using pelmo_testing::SlowService;
using shared::text::shell_word;

namespace {

// Every metadata service on one slow server, and standard error kept with the
// output (the failure's message is its last line).
struct SlowServices {
  SlowService slow;
  fs::path endpoints;

  explicit SlowServices(const fs::path& file) : endpoints(file) {
    std::string text;
    for (const char* name : {"version_meta", "fabric_meta", "quilt_meta", "forge_maven",
                             "neoforge_maven", "libraries", "assets", "authlib_injector"})
      text += std::string(name) + " = \"" + slow.base_url() + "\"\n";
    pelmo_testing::write_file(endpoints, text);
  }
  pelmo_testing::CommandOutput dev(const std::string& args) const {
    return pelmo_testing::run_command(std::string(pelmo_dev_binary()) +
                                      " --deadline 1 --endpoints " +
                                      shell_word(endpoints.string()) + " " + args + " 2>&1");
  }
};

}  // namespace

TEST(PelmoDevMetadataDeadlines, EveryCommandEndsWithItsReason) {
  pelmo_testing::TempHome home;  // one for the whole test: its variables are the process's
  pelmo_testing::write_file(home.data_home() / "pelmo" / "config.toml",
                            "[current_account]\ntype = \"Offline\"\n"
                            "[current_account.data]\nname = \"Steve\"\n"
                            "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n");
  // An instance for each manner: the three plays run side by side.
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) {
    auto created = run("create-instance Slow" + std::to_string(i) + " 1.20.1");
    ASSERT_EQ(created.status, 0) << created.out;
    ids.push_back(nlohmann::json::parse(created.out)["id"]);
  }
  const struct {
    std::string args;
    std::string path;
  } commands[] = {
      {"setup create release", "/mc/game/version_manifest_v2.json"},
      {"loader-versions Fabric 1.20.1", "/v2/versions/loader/1.20.1"},
      {"loader-versions Forge 1.20.1", "/net/minecraftforge/forge/maven-metadata.json"},
      {"install-loader 1.20.1 Quilt 0.20.0", "/v3/versions/loader/1.20.1/0.20.0/profile/json"},
      {"play {id}", "/mc/game/version_manifest_v2.json"},
  };
  const SlowService::Manner manners[] = {SlowService::Manner::Trickle, SlowService::Manner::Stall,
                                         SlowService::Manner::Mute};
  for (const auto& command : commands) {
    SCOPED_TRACE(command.args);
    std::vector<std::future<void>> runs;
    for (std::size_t m = 0; m < std::size(manners); ++m) {
      const auto manner = manners[m];
      const auto file = home.root() / ("endpoints-" + std::to_string(m));
      runs.push_back(std::async(std::launch::async, [&, m, manner, file] {
        SlowServices services(file);
        services.slow.answer(command.path, {.manner = manner, .body = std::string(10'000, ' ')});
        std::string args = command.args;
        if (auto at = args.find("{id}"); at != std::string::npos)
          args.replace(at, 4, shell_word(ids[m]));
        const auto started = std::chrono::steady_clock::now();
        auto ran = services.dev(args);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20))
            << command.args << " " << static_cast<int>(manner);
        EXPECT_NE(ran.status, 0) << ran.out;
        EXPECT_NE(ran.out.find("The reply took too long"), std::string::npos)
            << command.args << " " << static_cast<int>(manner) << ": " << ran.out;
      }));
    }
    for (auto& run : runs) run.get();
  }
}
