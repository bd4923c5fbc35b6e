// pelmo-dev identify-mods against fake Modrinth and CurseForge services.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_pelmo_dev.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kKey = "$2a$10$0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQ";

// Each test gets its own home and its own fake platforms, so no identity or request count carries
// over from another test.
class IdentifyCommand : public ::testing::Test {
 protected:
  // Must stay ahead of mods and identity: members are initialized in the order of declaration, and
  // both paths are built from it.
  pelmo_testing::TempHome home;
  pelmo_testing::FakePlatforms fake;
  fs::path mods = home.data_home() / "pelmo" / "instances" / "demo" / "mods";
  fs::path identity = home.home() / ".cache" / "pelmo-launcher" / "mods" / "identity.json";

  // The digests come from the tool's own hash command, so the fakes can be keyed by what the tool
  // will look up.
  json hashes(const fs::path& file) { return json::parse(run("hash " + file.string()).out); }
  // Writes the endpoints and the key file and returns the arguments for one run. A second call
  // overwrites the endpoints, which is how the test later moves the same home to dead addresses.
  std::string endpoints_file(const std::string& toml) {
    const fs::path file = home.root() / "endpoints.toml";
    pelmo_testing::write_file(file, toml);
    // The key file ends with a newline as an edited file would. The x-api-key header is compared
    // with the bare key, so the tool has to strip it.
    pelmo_testing::write_file(home.root() / "key", std::string(kKey) + "\n");
    return "--endpoints " + file.string() + " identify-mods --curseforge-key-file " +
           (home.root() / "key").string() + " demo";
  }
  void jar(const std::string& id) {
    pelmo_testing::JarWriter()
        .add("fabric.mod.json", R"({"schemaVersion":1,"id":")" + id + R"(","version":"1.0"})")
        .write(mods / (id + ".jar"));
  }
};

}  // namespace

TEST_F(IdentifyCommand, IdentifiesOnceAndKeepsTheIdentitiesWhenThePlatformsAreDown) {
  jar("sodium");
  const json digests = hashes(mods / "sodium.jar");
  // The answer for the file names project AANobbMI, and the project added next carries the same
  // id. The CurseForge pair is tied together by 394468 in the same way.
  fake.add_modrinth(
      digests["sha512"],
      {"v1", "AANobbMI", "0.5.3", "https://cdn.example/s.jar", {"fabric"}, {"1.20.1"}});
  fake.add_modrinth_project(
      {"AANobbMI", "Sodium", "Fast", "https://cdn.example/s.png", "team-s", {"jellysquid"}});
  fake.add_curseforge(digests["fingerprint"].get<std::uint32_t>(),
                      {4000, 394468, "sodium-0.5.3", "https://edge.example/s.jar", {"1.20.1"}});
  fake.add_curseforge_mod({394468, "Sodium", "Fast", "https://logo.example/s.png", {"jelly"}});
  // The mirror has no CurseForge answer: the official API is asked, with the key.
  fake.mirror.serve_json("/curseforge/v1/fingerprints/432", {{"data", json::array()}});
  const std::string args = endpoints_file(fake.endpoints_toml());

  // This run merges standard error into the output, so the search for the key covers the log as
  // well as the result.
  auto first = pelmo_testing::run_command(std::string(pelmo_dev_binary()) + " " + args + " 2>&1");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(first.out.find(kKey), std::string::npos);
  auto mods_json = json::parse(run(args).out);
  ASSERT_EQ(mods_json.size(), 1u);
  EXPECT_EQ(mods_json[0]["name"], "Sodium");
  EXPECT_EQ(mods_json[0]["source_id"], "AANobbMI");
  const std::string known = pelmo_testing::read_file(identity);
  // The identity file maps the SHA-512 of a jar to its project on each platform. The CurseForge id
  // is stored as text, although the service gives a number.
  EXPECT_EQ(json::parse(known)[digests["sha512"].get<std::string>()],
            json({{"modrinth", "AANobbMI"}, {"curseforge", "394468"}}));
  // The key belongs to the official API alone; the mirror's requests are checked for not carrying
  // it. A loop over no requests would pass, so the count below shows that the official API was
  // asked at all.
  for (const auto& request : fake.curseforge.requests())
    EXPECT_EQ(request.header("x-api-key"), kKey);
  for (const auto& request : fake.mirror.requests()) EXPECT_EQ(request.header("x-api-key"), "");
  EXPECT_GE(fake.curseforge.requests().size(), 1u);

  // Known on both platforms: the second run above and this one sent nothing.
  const std::size_t before = fake.request_count();
  ASSERT_EQ(run(args).status, 0);
  EXPECT_EQ(fake.request_count(), before);

  // Both platforms gone, and a new file to look up: what was known stays.
  // Nothing listens on port 1 of the loopback.
  const std::string dead =
      "mcim_mirror = \"http://127.0.0.1:1\"\nmodrinth_api = \"http://127.0.0.1:1\"\n"
      "curseforge_api = \"http://127.0.0.1:1\"\n";
  jar("lithium");
  // Unreachable platforms must not fail the command: both jars are still listed.
  auto offline = run(endpoints_file(dead));
  ASSERT_EQ(offline.status, 0);
  EXPECT_EQ(json::parse(offline.out).size(), 2u);
  // Compares parsed JSON, so formatting does not matter. Sodium keeps its entry, and the failed
  // lookup of lithium must not be recorded as an answer.
  EXPECT_EQ(json::parse(pelmo_testing::read_file(identity)), json::parse(known));

  // An instance name may not lead out of the instances directory, even where the last part names a
  // real instance.
  EXPECT_EQ(run("identify-mods ../demo").status, 1);
}
