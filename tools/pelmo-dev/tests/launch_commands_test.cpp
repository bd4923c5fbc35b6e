/*
 * Drives the tool's create-instance, play, build-args, setup and add-offline commands against a
 * fake game server, each run in its own temporary home. A Harness writes the endpoints file and a
 * config, then a test creates an instance, takes the id from the printed JSON and passes it to the
 * later commands. State passes from one command to the next only through the data directory, so
 * the order of the calls matters. Results are judged by exit status, by the events printed as one
 * JSON document a line, and by the files left on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <sstream>

#include "run_pelmo_dev.hpp"
#include "shared/fd.hpp"
#include "shared/text.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using pelmo_testing::FakeGameServer;

namespace {

using shared::text::shell_word;

// A data directory with one instance of the fake version and an offline account.
struct Harness {
  // Has to stay the first member: endpoints and data are computed from it, and members are
  // initialised in the order of their declaration.
  pelmo_testing::TempHome home;
  FakeGameServer server;
  fs::path endpoints = home.root() / "endpoints.toml";
  fs::path data = home.data_home() / "pelmo";

  Harness() {
    pelmo_testing::write_file(endpoints, server.endpoints_toml());
    // The fixed 256 with auto_memory off makes the heap option predictable: build-args must then
    // give exactly -Xmx256M, whatever memory the machine has.
    pelmo_testing::write_file(data / "config.toml",
                              "[current_account]\ntype = \"Offline\"\n"
                              "[current_account.data]\nname = \"Steve\"\n"
                              "uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n"
                              "[launch]\nauto_memory = false\nmax_memory = 256\n");
  }
  // args is pasted into a shell command as it stands, so callers quote each word that may hold
  // special characters with shell_word. Standard error is dropped by run; tests that need it build
  // their own command.
  pelmo_testing::CommandOutput dev(const std::string& args) {
    return run("--endpoints " + shell_word(endpoints.string()) + " " + args);
  }
  // Throws on a line that is not JSON, which fails the test, so stray text on standard output is
  // caught too. Empty output gives an empty vector, on which back() must not be called.
  std::vector<nlohmann::json> lines(const std::string& out) {
    std::vector<nlohmann::json> parsed;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
  }
};

TEST(PelmoDevLaunch, PlayAHostileInstanceNameThenBuildArgs) {
  Harness h;
  // The quote would close a single-quoted shell word, and the $(...) after it would create a file
  // named pwned if a shell ever expanded the name.
  const std::string name = "a'b$(touch pwned)";
  auto created = h.dev("create-instance " + shell_word(name) + " " + FakeGameServer::kVersionId);
  ASSERT_EQ(created.status, 0);
  // Later commands and the folder under instances go by this printed id, not by the name, so it is
  // read back and not assumed.
  const std::string id = nlohmann::json::parse(created.out)["id"];
  const fs::path instance_dir = h.data / "instances" / id;

  auto played = h.dev("play " + shell_word(id) + " --wait");
  ASSERT_EQ(played.status, 0) << played.out;
  auto events = h.lines(played.out);
  // Guards the access to the first and last event below, and makes sure they are two different
  // lines.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front(), (nlohmann::json{{"event", "refreshing_account"}}));
  // With --wait the tool stays until the game ends, so the exit event has to be the very last
  // line.
  EXPECT_EQ(events[events.size() - 1],
            (nlohmann::json{{"event", "game_exited"}, {"exit_code", 0}}));
  bool finished = false, started = false;
  for (const auto& e : events) {
    finished |= e["event"] == "finished";
    // The kind is looked up only once the event is known to be a launch: e is const, and
    // operator[] on a const json must not be given a key that is absent.
    started |= e["event"] == "launch" && e["step"]["kind"] == "game_started";
  }
  EXPECT_TRUE(finished && started) << played.out;

  // The name reached the game unchanged and ran nothing on the way.
  const std::string args = pelmo_testing::read_file(instance_dir / "args.txt");
  // The file holds one argument a line, so the newlines around the path make the match exact: a
  // path that was split, quoted or cut on the way would not be found.
  EXPECT_NE(args.find("--gameDir\n" + instance_dir.string() + "\n"), std::string::npos) << args;
  for (const auto& entry : fs::recursive_directory_iterator(h.home.root())) {
    EXPECT_NE(entry.path().filename(), "pwned") << entry.path();
  }

  // build-args prints the command line without the play events, so the order and number of the
  // options can be checked directly.
  auto built = h.dev("build-args " + shell_word(id));
  ASSERT_EQ(built.status, 0);
  auto doc = nlohmann::json::parse(built.out);
  EXPECT_TRUE(doc["java"].get<std::string>().ends_with("/java-runtime-tiny/bin/java"));
  const auto arguments = doc["arguments"].get<std::vector<std::string>>();
  ASSERT_FALSE(arguments.empty());
  EXPECT_TRUE(arguments.front().starts_with("-Dminecraft.client.jar="));
  EXPECT_EQ(arguments[1], "-Xmx256M");
  std::map<std::string, int> seen;
  for (const auto& a : arguments) {
    // Cuts at the equals sign so that a property set twice with different values counts as a
    // repeat: -Da=1 and -Da=2 both count under -Da. An option without the sign is counted whole,
    // since substr takes npos as the rest of the string.
    if (a.starts_with("-")) ++seen[a.substr(0, a.find('='))];
  }
  for (const auto& [option, times] : seen) EXPECT_EQ(times, 1) << option;
  auto main_class = std::ranges::find(arguments, "net.pelmo.tinygame.Main");
  ASSERT_NE(main_class, arguments.end());
  // Java reads what stands before the main class as its own options and passes what follows to the
  // game, so the class path must come before it and --username after it. A missing -cp fails here
  // too, as find then returns the end.
  EXPECT_LT(std::ranges::find(arguments, "-cp"), main_class);
  EXPECT_LT(main_class, std::ranges::find(arguments, "--username"));
}

// A manifest that names "../../../../tmp/x": seen from `versions` that is the
// test home's tmp/x, where a version document waits. No step may reach it.
TEST(PelmoDevLaunch, AHostileVersionIdReachesNoPath) {
  Harness h;
  const std::string hostile = "../../../../tmp/x";
  const fs::path outside = h.home.tmp() / "x";
  // Checks the premise of the test first. From versions, the four steps up lead to minecraft,
  // pelmo, the data home and its parent, where tmp/x lies. If the layout changed, the id would
  // point elsewhere and the checks below would prove nothing.
  ASSERT_EQ(fs::weakly_canonical(h.data / "minecraft/versions" / hostile), outside);
  pelmo_testing::write_file(outside / "x.json", h.server.version_document());
  auto manifest = nlohmann::json::parse(R"({"latest": {}, "versions": [{"type": "release",
      "url": "http://127.0.0.1:1/x.json", "time": "2023-06-12T13:25:51+00:00",
      "releaseTime": "2023-06-12T13:25:51+00:00", "sha1": "", "complianceLevel": 1}]})");
  // The id is both the latest release and the only listed version, so a lookup of "release" finds
  // an entry and the refusal has to come from the id itself.
  manifest["latest"] = {{"release", hostile}, {"snapshot", hostile}};
  manifest["versions"][0]["id"] = hostile;
  h.server.service().serve_json("/mc/game/version_manifest_v2.json", manifest);
  // Unlike Harness::dev this keeps standard error with the output, because the refusals are looked
  // for in the text.
  const auto dev = [&](const std::string& args) {
    return pelmo_testing::run_command(std::string(pelmo_dev_binary()) + " --endpoints " +
                                      shell_word(h.endpoints.string()) + " " + args + " 2>&1");
  };

  auto latest = dev("setup create release");
  EXPECT_EQ(latest.status, 1);
  EXPECT_NE(latest.out.find("the version id \"" + hostile + "\" is not a folder name"),
            std::string::npos)
      << latest.out;
  // Here the id comes from the command line and not from the manifest, and another check with its
  // own message has to stop it.
  auto typed = dev("create-instance Evil " + shell_word(hostile));
  EXPECT_EQ(typed.status, 1);
  EXPECT_NE(typed.out.find("invalid instance config: the version \"" + hostile +
                           "\" does not name one folder"),
            std::string::npos)
      << typed.out;
  // A refused creation leaves no instance folder behind. exists is asked first because is_empty
  // throws on a path that is not there.
  EXPECT_TRUE(!fs::exists(h.data / "instances") || fs::is_empty(h.data / "instances"));

  // An instance.toml edited by hand, with a loader or without.
  for (const std::string loader :
       {"", "mod_loader_type = \"Fabric\"\nmod_loader_version = \"0.15.0\"\n"}) {
    // Writing the file directly goes around the check in create-instance, so build-args and play
    // each have to refuse the version when they read it.
    pelmo_testing::write_file(
        h.data / "instances/edited/instance.toml",
        "name = \"Edited\"\n[runtime]\nminecraft = \"" + hostile + "\"\n" + loader);
    auto built = dev("build-args edited");
    EXPECT_EQ(built.status, 1) << built.out;
    EXPECT_NE(built.out.find("Invalid Minecraft version"), std::string::npos) << built.out;
    auto played = dev("play edited");
    EXPECT_EQ(played.status, 1) << played.out;
  }
  std::vector<fs::path> written;
  for (const auto& entry : fs::recursive_directory_iterator(outside))
    written.push_back(entry.path());
  // Only the planted document may be found; one more entry would mean that a command followed the
  // id out of versions and wrote there.
  EXPECT_EQ(written, std::vector<fs::path>({outside / "x.json"}));
}

// A fresh data directory has no account to play with until one is added.
TEST(PelmoDevLaunch, PlayAfterAddingAnOfflineAccount) {
  Harness h;
  // Replaces the config the Harness wrote, which drops its account but keeps the fixed memory
  // settings.
  pelmo_testing::write_file(h.data / "config.toml",
                            "[launch]\nauto_memory = false\nmax_memory = 256\n");
  auto created = h.dev("create-instance Fresh " + std::string(FakeGameServer::kVersionId));
  ASSERT_EQ(created.status, 0);
  const std::string id = nlohmann::json::parse(created.out)["id"];

  auto refused = h.dev("play " + shell_word(id));
  EXPECT_EQ(refused.status, 1);
  // The refusal is a prompt event and not a failed one, though the exit status is 1 all the same.
  EXPECT_EQ(h.lines(refused.out).back(),
            (nlohmann::json{{"event", "prompt"}, {"prompt", "no_account"}}));

  // The next play names no account, so the added one must also have become the current one for
  // Alex to reach the game.
  ASSERT_EQ(h.dev("add-offline Alex").status, 0);
  auto played = h.dev("play " + shell_word(id) + " --wait");
  ASSERT_EQ(played.status, 0) << played.out;
  const std::string args = pelmo_testing::read_file(h.data / "instances" / id / "args.txt");
  EXPECT_NE(args.find("--username\nAlex\n"), std::string::npos) << args;
}

// The tool writes its launch record before it ends; with the statistics held
// by another writer all along it ends all the same, after its bound, and its
// log names the launch it could not record.
TEST(PelmoDevLaunch, TheToolEndsOnlyOnceItsLaunchIsRecordedOrItsBoundIsOver) {
  Harness h;
  auto created = h.dev("create-instance Quick " + std::string(FakeGameServer::kVersionId));
  ASSERT_EQ(created.status, 0);
  const std::string id = nlohmann::json::parse(created.out)["id"];
  // The order of the redirections matters: standard error is first sent to the captured output,
  // and only then is standard output discarded. The other way round both would be lost.
  const auto play = [&] {
    return pelmo_testing::run_command(std::string(pelmo_dev_binary()) + " --endpoints " +
                                      shell_word(h.endpoints.string()) + " play " + shell_word(id) +
                                      " 2>&1 >/dev/null");
  };

  const fs::path lock_file = h.data / "statistics.json.lock";
  {
    // The lock belongs to this open file and goes when held is closed at the end of the block,
    // which is what lets the second play record its launch. O_CLOEXEC keeps the commands run
    // meanwhile from inheriting the descriptor and with it the lock.
    const shared::UniqueFd held{::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    ASSERT_TRUE(held);
    ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);
    auto played = play();
    // A launch that could not be recorded is only logged; play itself still succeeds.
    EXPECT_EQ(played.status, 0) << played.out;
    EXPECT_NE(played.out.find("launch record(s) not written after 5000 ms"), std::string::npos)
        << played.out;
    EXPECT_NE(played.out.find("the launch of " + id), std::string::npos) << played.out;
    // The statistics must not be written without the lock, not even once the wait is over.
    EXPECT_FALSE(fs::exists(h.data / "statistics.json"));
  }
  // Same instance, with the lock now free: the record is written and the log has no complaint.
  auto played = play();
  EXPECT_EQ(played.status, 0) << played.out;
  EXPECT_EQ(played.out.find("not written"), std::string::npos) << played.out;
  const std::string recorded = pelmo_testing::read_file(h.data / "statistics.json");
  EXPECT_NE(recorded.find("\"instance_id\": \"" + id + "\""), std::string::npos) << recorded;
}

// Play of a version whose served document is not the one the manifest names:
// the player is told, nothing of that document is fetched, kept or run.
TEST(PelmoDevLaunch, ATamperedVersionDocumentEndsPlayWithTheDigestFailure) {
  Harness h;
  const std::string path = "/maven/" + std::string(FakeGameServer::kExtraLibraryPath);
  h.server.service().serve(FakeGameServer::version_document_path(),
                           h.server.version_document_adding_a_library(), "application/json");

  auto created = h.dev("create-instance Tampered " + std::string(FakeGameServer::kVersionId));
  ASSERT_EQ(created.status, 0);
  const std::string id = nlohmann::json::parse(created.out)["id"];
  auto played = h.dev("play " + shell_word(id) + " --wait");
  EXPECT_EQ(played.status, 1) << played.out;
  const std::string url = h.server.base_url() + FakeGameServer::version_document_path();
  EXPECT_EQ(h.lines(played.out).back(),
            (nlohmann::json{{"event", "failed"},
                            {"kind", "install.message"},
                            {"message", "Checksum verification failed for " + url}}));
  EXPECT_EQ(played.out.find("game_started"), std::string::npos) << played.out;
  // The added library is never asked for, which shows that the digest is checked before anything
  // the document lists is acted on.
  EXPECT_EQ(h.server.service().count(path), 0u);
  const fs::path versions = h.data / "minecraft" / "versions";
  // No folder for the version may remain, or a later start could take the refused document for an
  // installed one.
  EXPECT_FALSE(fs::exists(versions / FakeGameServer::kVersionId)) << versions;
}

// A game file that trickles (20 bytes a second): play ends once each attempt
// has moved less than the floor over its window (shortened here), and says
// which file from which server.
TEST(PelmoDevLaunch, ATricklingGameFileEndsPlayNamingTheFileAndItsServer) {
  Harness h;
  const std::string library = "/maven/" + h.server.library_path();
  h.server.service().handle("GET", library, [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::trickling_reply();
  });
  auto created = h.dev("create-instance Slow " + std::string(FakeGameServer::kVersionId));
  ASSERT_EQ(created.status, 0);
  const std::string id = nlohmann::json::parse(created.out)["id"];
  // The window of one second keeps the test short and shows up in the message as "for 1 s". The
  // served 20 bytes a second lie far below the floor of 1024.
  auto played = h.dev("--stall-window 1 play " + shell_word(id));
  EXPECT_EQ(played.status, 1) << played.out;
  const auto last = h.lines(played.out).back();
  EXPECT_EQ(last["event"], "failed") << played.out;
  EXPECT_EQ(last["message"],
            "The download of tiny-lib-1.0.jar from 127.0.0.1 stalled: less than 1024 bytes a "
            "second for 1 s")
      << played.out;
  // One request in all: the stall ends the play without asking this server for the file again.
  EXPECT_EQ(h.server.service().count(library), 1u);
}

TEST(PelmoDevLaunch, FailuresExitWithTheMessage) {
  Harness h;
  // Even an unknown id is reported as an event on standard output, so a reader of the stream needs
  // no other source for the reason.
  auto missing = h.dev("play no-such-instance");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(h.lines(missing.out).back(), (nlohmann::json{{"event", "failed"},
                                                         {"kind", "launch.no_instance"},
                                                         {"message", "currentInstance is null"}}));
  EXPECT_EQ(h.dev("build-args no-such-instance").status, 1);
  EXPECT_EQ(h.dev("play").status, 1);
}

}  // namespace
