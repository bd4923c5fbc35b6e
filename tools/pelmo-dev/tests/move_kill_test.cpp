// A move of the data killed (SIGKILL) at each of its steps, then the next
// start: `pelmo-dev setup apply` stops at the step the test names and is
// killed there, `pelmo-dev storage recover` does what the launcher's start
// does. Every file must then be back byte for byte in one place, the one
// locations.toml names, with nothing left under a hidden staging name.

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "run_pelmo_dev.hpp"
#include "shared/process.hpp"
#include "testing/fixtures.hpp"

namespace {

namespace fs = std::filesystem;

// Every path under a folder with what it is: "d", "l:<target>" or "f:<bytes>".
using Tree = std::map<std::string, std::string>;

Tree snapshot(const fs::path& root, const std::vector<std::string>& leave_out = {}) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
    const std::string relative = it->path().lexically_relative(root).string();
    const std::string top = relative.substr(0, relative.find('/'));
    if (std::find(leave_out.begin(), leave_out.end(), top) != leave_out.end()) {
      if (it->is_directory() && !it->is_symlink()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_symlink()) {
      tree[relative] = "l:" + fs::read_symlink(it->path()).string();
    } else if (it->is_directory()) {
      tree[relative] = "d";
    } else {
      tree[relative] = "f:" + pelmo_testing::read_file(it->path());
    }
  }
  return tree;
}

bool holds_staging_names(const fs::path& root) {
  if (!fs::exists(root)) return false;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.path().filename().string().starts_with(".pelmo-moving-")) return true;
  }
  return false;
}

std::string bytes(std::size_t size, unsigned seed) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + seed) % 251);
  return out;
}

// Runs `pelmo-dev setup apply ARGS` until it stops at `stop`, then kills it.
// The step it reported, as JSON.
nlohmann::json kill_at(const std::vector<std::string>& args, const std::string& stop, bool copy) {
  std::vector<std::string> argv{pelmo_dev_binary(), "setup", "apply"};
  argv.insert(argv.end(), args.begin(), args.end());
  shared::process::EnvOverrides env{{"PELMO_DEV_MOVE_STOP", stop}};
  if (copy) env.emplace_back("PELMO_DEV_MOVE_COPY", "1");
  auto child = shared::process::spawn(
      argv,
      {shared::process::Stdio::Null, shared::process::Stdio::Pipe, shared::process::Stdio::Null},
      env);
  if (!child) return {{"error", child.error().message()}};
  std::string line;
  char c = 0;
  while (::read(child->stdout_pipe().get(), &c, 1) == 1 && c != '\n') line += c;
  child->kill();
  return nlohmann::json::parse(line, nullptr, false);
}

std::string recover() {
  auto recovered = run("storage recover");
  return nlohmann::json::parse(recovered.out, nullptr, false).value("outcome", "?");
}

fs::path layout(const char* key) {
  return nlohmann::json::parse(run("paths").out)[key].get<std::string>();
}

// The instances move, by rename and by copy, killed at every step of each.
TEST(MoveKill, TheDataIsWholeInOnePlaceAfterAKillAtAnyStep) {
  struct Kill {
    const char* stop;
    bool copy;
    bool finished;  // the restart finishes the move, else it undoes it
  };
  const Kill kills[] = {
      {"journal", false, false}, {"staged:1", false, false}, {"staged:4", false, false},
      {"placing", false, true},  {"placed:2", false, true},  {"recorded", false, true},
      {"journal", true, false},  {"copying:2", true, false}, {"staged:3", true, false},
      {"placing", true, true},   {"placed:4", true, true},   {"recorded", true, true},
      {"cleaned:2", true, true},
  };
  for (const auto& kill : kills) {
    SCOPED_TRACE(std::string(kill.stop) + (kill.copy ? " (copy)" : " (rename)"));
    pelmo_testing::TempHome home;
    const fs::path data = home.data_home() / "pelmo";
    const fs::path old_root = data / "instances";
    const fs::path new_root = home.root() / "games" / "packs";
    pelmo_testing::write_file(old_root / "Alpha" / "instance.toml", "name = \"Alpha\"\n");
    pelmo_testing::write_file(old_root / "Alpha" / "saves" / "W" / "level.dat", bytes(40'000, 1));
    pelmo_testing::write_file(old_root / "Beta" / "instance.toml", "name = \"Beta\"\n");
    pelmo_testing::write_file(old_root / "Beta" / "mods" / "big.jar", bytes(300'000, 7));
    pelmo_testing::write_file(old_root / "Gamma" / "instance.toml", "");
    fs::create_symlink("Beta/mods", old_root / "latest");
    const Tree before = snapshot(old_root);

    const auto stopped = kill_at({"--instances", new_root.string()}, kill.stop, kill.copy);
    ASSERT_TRUE(stopped.is_object()) << stopped.dump();
    const std::string stop = kill.stop;
    EXPECT_EQ(stopped.value("stopped", ""), stop.substr(0, stop.find(':')));

    EXPECT_EQ(recover(), kill.finished ? "finished" : "rolled_back");
    const fs::path in_use = kill.finished ? new_root : old_root;
    const fs::path left = kill.finished ? old_root : new_root;
    EXPECT_EQ(layout("instances_dir"), in_use);
    EXPECT_EQ(snapshot(in_use), before);
    EXPECT_TRUE(!fs::exists(left) || fs::is_empty(left)) << left;
    EXPECT_FALSE(holds_staging_names(new_root));
    EXPECT_FALSE(fs::exists(data / "storage_move.json"));
    EXPECT_EQ(recover(), "none");  // once only
  }
}

// The launcher's own folder: undone after a kill, then moved again, its
// settings and accounts arrive as they were.
TEST(MoveKill, ALauncherFolderMoveKilledThenTriedAgainKeepsTheSettings) {
  pelmo_testing::TempHome home;
  const auto data = [&] { return home.data_home() / "pelmo"; };
  ASSERT_EQ(run("setup keep").status, 0);
  pelmo_testing::write_file(data() / "accounts" / "offline.json", "[{\"name\": \"P\"}]\n");
  pelmo_testing::write_file(data() / "background_image", bytes(5'000, 3));
  pelmo_testing::write_file(data() / "instances" / "Alpha" / "instance.toml", "name = \"A\"\n");
  const std::vector<std::string> stays{"logs", "locations.toml", "minecraft", "instances",
                                       "storage_move.lock"};
  const Tree before = snapshot(data(), stays);
  ASSERT_NE(before.find("config.toml"), before.end());
  const fs::path target = home.root() / "launcher";

  for (const char* stop : {"staged:2", "placed:1"}) {
    SCOPED_TRACE(stop);
    const auto stopped = kill_at({"--launcher", target.string()}, stop, false);
    ASSERT_TRUE(stopped.is_object());
    const bool finished = std::string_view(stop) == "placed:1";
    EXPECT_EQ(recover(), finished ? "finished" : "rolled_back");
    const fs::path in_use = finished ? target : data();
    EXPECT_EQ(layout("launcher_dir"), in_use);
    EXPECT_EQ(snapshot(in_use, stays), before);
    EXPECT_FALSE(holds_staging_names(target));
    if (finished) break;
    // The start after the undo writes nothing over the settings.
    EXPECT_EQ(pelmo_testing::read_file(data() / "config.toml"), before.at("config.toml").substr(2));
  }
  // The instances stay where they were, and are listed.
  EXPECT_EQ(layout("instances_dir"), data() / "instances");
  EXPECT_TRUE(fs::exists(data() / "instances" / "Alpha" / "instance.toml"));
}

}  // namespace
