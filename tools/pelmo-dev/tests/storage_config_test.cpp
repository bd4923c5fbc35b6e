/*
 * Runs pelmo-dev as a child process and checks its paths, add-offline and config commands by exit
 * status, output and the files they leave. Each test creates its TempHome before the first run,
 * because the child inherits the environment of the test process. The helper returns the status
 * and both streams in one record; JSON is parsed from standard output and messages are sought in
 * standard error. The home's root is also the scratch folder for the captured standard error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <vector>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

struct Output {
  int status;
  std::string out;
  std::string err;
};

// Runs pelmo-dev with the test's environment; standard error goes through a file.
Output pelmo_dev(const std::string& args, const fs::path& scratch) {
  // Each run overwrites this file, so err holds the messages of one run only.
  const fs::path err = scratch / "stderr.txt";
  std::string command = std::string(pelmo_dev_binary()) + " " + args + " 2>" + err.string();
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  // pclose waits for the child to end, so it has to come before the read of the error file;
  // otherwise the messages could be cut short.
  int status = pclose(pipe);
  // pclose gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256, and
  // WEXITSTATUS turns it back into 1.
  return {WEXITSTATUS(status), out, pelmo_testing::read_file(err)};
}

TEST(PelmoDevPaths, PrintsTheLayoutInOrder) {
  pelmo_testing::TempHome home;
  auto run = pelmo_dev("paths", home.root());
  ASSERT_EQ(run.status, 0) << run.err;
  // ordered_json keeps the keys as they were printed. The plain json type sorts them by name,
  // which would put accounts_dir first and hide the real order.
  auto doc = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : doc.items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{
                "launcher_dir", "accounts_dir", "authlib_injector_jar", "cache_dir", "logs_dir",
                "music_dir", "native_dir", "temp_dir", "config_file", "minecraft_dir",
                "libraries_dir", "assets_dir", "versions_dir", "runtime_dir", "instances_dir"}));
  EXPECT_EQ(doc["config_file"], (home.data_home() / "pelmo/config.toml").string());
  EXPECT_EQ(fs::path(doc["temp_dir"].get<std::string>()).parent_path(), home.tmp());
  EXPECT_FALSE(fs::exists(doc["temp_dir"].get<std::string>()));  // removed again

  pelmo_testing::ScopedEnv no_xdg("XDG_DATA_HOME", std::nullopt);
  pelmo_testing::ScopedEnv no_home("HOME", std::nullopt);
  auto failed = pelmo_dev("paths", home.root());
  EXPECT_NE(failed.status, 0);
  EXPECT_NE(failed.err.find("Could not find home"), std::string::npos) << failed.err;
}

// A run leaves no folder of its own in the temporary directory, and sweeps
// what a killed run left: a version document's temporary, unlocked and older
// than the run.
TEST(PelmoDevPaths, ARunLeavesNothingBehindAndSweepsAKilledRunsTemporaries) {
  pelmo_testing::TempHome home;
  const fs::path versions = home.data_home() / "pelmo" / "minecraft" / "versions" / "1.21.1";
  // The unfinished JSON written here stands in for a write that was cut off.
  const fs::path left = versions / ".1.21.1.json.0123456789abcdef.part";
  pelmo_testing::write_file(left, "{\"id\": ");
  // The time must come from the file clock, since last_write_time takes no other clock's time
  // points.
  const auto before = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  fs::last_write_time(left, before);
  auto run = pelmo_dev("add-offline Steve", home.root());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(fs::exists(left));
  std::vector<std::string> in_temp;
  for (const auto& entry : fs::directory_iterator(home.tmp()))
    in_temp.push_back(entry.path().filename().string());
  EXPECT_EQ(in_temp, std::vector<std::string>{});
}

TEST(PelmoDevConfig, LoadsNormalisesAndPrintsTheRecord) {
  pelmo_testing::TempHome home;
  const fs::path file = home.root() / "config.toml";
  // The uuid goes in as 32 upper-case digits without hyphens and must come out lower-case, grouped
  // 8-4-4-4-12. The unknown key inside launch is dropped, while the whole plugin table is kept. No
  // music table is given, so the volume of 100 is a default.
  pelmo_testing::write_file(
      file,
      "[launch]\ngc = \"Z\"\nunknown = 1\n[current_account]\ntype = \"Offline\"\n"
      "[current_account.data]\nname = \"P\"\n"
      "uuid = \"0F1E2D3C4B5A69788796A5B4C3D2E1F0\"\n[plugin]\nkept = true\n");
  auto run = pelmo_dev("config " + file.string(), home.root());
  ASSERT_EQ(run.status, 0) << run.err;
  auto doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["launch"]["gc"], "Z");
  EXPECT_EQ(doc["current_account"]["data"]["uuid"], "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
  EXPECT_EQ(doc["plugin"]["kept"], true);
  EXPECT_EQ(doc["music"]["main_volumn"], 100);
  // The command also rewrites the file it loaded, so the dropped key and the new uuid form must
  // show on disk too.
  const std::string written = pelmo_testing::read_file(file);
  EXPECT_EQ(written.find("unknown"), std::string::npos);
  EXPECT_NE(written.find("uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\""), std::string::npos);

  // A value of 300 is refused, not clamped: the run still ends with 0 and prints the default.
  pelmo_testing::write_file(file, "[music]\nmain_volumn = 300\n");
  run = pelmo_dev("config " + file.string(), home.root());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(nlohmann::json::parse(run.out)["music"]["main_volumn"], 100);
  // The file that did not read is kept beside it.
  EXPECT_NE(run.err.find("Config file does not read (failed to deserialize the configuration: "
                         "invalid value for `music.main_volumn` at line 2"),
            std::string::npos)
      << run.err;
  bool kept = false;
  // The end of the kept file's name is not fixed here, so the search goes by prefix and then
  // compares the full text.
  for (const auto& entry : fs::directory_iterator(home.root())) {
    if (entry.path().filename().string().starts_with("config.toml.broken-")) {
      kept = pelmo_testing::read_file(entry.path()) == "[music]\nmain_volumn = 300\n";
    }
  }
  EXPECT_TRUE(kept);

  // A folder in the place of the file ends with status 1, unlike text that does not parse, which
  // falls back to defaults.
  fs::create_directories(home.root() / "dir" / "inside");
  run = pelmo_dev("config " + (home.root() / "dir").string(), home.root());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("failed to read or write the configuration: "), std::string::npos)
      << run.err;
  EXPECT_NE(pelmo_dev("config", home.root()).status, 0);
}

}  // namespace
