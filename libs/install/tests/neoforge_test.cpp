/*
 * Runs the NeoForge installation with a fake installer jar downloaded from a local service, and
 * checks its outcome, progress, log lines and temporary files. NeoforgeSetup serves the jar with
 * its checksum and starts the installation; the text given to serve_installer decides what the
 * fake prints and how it exits. The reply has to be served before install() is called. Most cases
 * start a real Java process, and one puts a shell script in its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/neoforge.hpp"
#include "install_fixtures.hpp"
#include "testing/log_capture.hpp"
#include "uuid/uuid.hpp"

namespace fs = std::filesystem;
using install::Error;

namespace {

const std::string kNeoForgeInstallerPath =
    "/releases/net/neoforged/neoforge/21.1.77/neoforge-21.1.77-installer.jar";

struct NeoforgeSetup {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  install::Context context = install_testing::make_context(service, home);
  install_testing::Stages stages;

  // Builds the jar and serves it with its SHA-1. The checksum is taken from the finished bytes and
  // must come first, because the second serve moves them away.
  void serve_installer(const std::string& behaviour) {
    auto jar = install_testing::fake_installer("neoforge");
    jar.manifest({{"Main-Class", "net.neoforged.fake.Installer"}});
    jar.add("version.json", R"({"id": "neoforge-21.1.77"})");
    jar.add("fake_behaviour.properties", behaviour);
    std::string bytes = jar.bytes();
    service.serve(kNeoForgeInstallerPath + ".sha1", pelmo_testing::sha1_hex(bytes));
    service.serve(kNeoForgeInstallerPath, std::move(bytes));
  }
  std::expected<void, Error> install() {
    return install::neoforge::install("21.1.77", "1.21.1", install_testing::machine_java(), context,
                                      stages.reporter);
  }
};

}  // namespace

TEST(NeoforgeInstall, SucceedsOnTheMarkerLineAndExitStatusZero) {
  NeoforgeSetup s;
  pelmo_testing::LogCapture logs;
  // The marker is found behind a log prefix and before a final full stop, so it need not be the
  // whole line. It is not passed on as a stage: the only one reported below is Extracting.
  s.serve_installer(
      "lines=Extracting|[12:00:01] [main/INFO]: Successfully installed client into launcher.\n");
  auto result = s.install();
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_TRUE(
      fs::exists(s.context.dirs.versions_dir / "neoforge-21.1.77" / "neoforge-21.1.77.json"));
  EXPECT_EQ(s.stages.lines(), std::vector<std::string>{"Extracting"});
  EXPECT_TRUE(fs::is_empty(s.context.temp_dir)) << "the installer is removed";
  EXPECT_TRUE(logs.contains("[install::neoforge][INFO] Successfully ran the neoforge installer"));
  EXPECT_TRUE(logs.contains("[install::neoforge][INFO] Running installer with "));
}

TEST(NeoforgeInstall, FailsWithoutTheMarkerOrWithAnotherExitStatus) {
  // The first behaviour prints the marker but exits with 1, the second exits normally without it,
  // so each breaks just one of the two conditions. The log capture stands outside the loop, which
  // is why two error lines are counted at the end.
  pelmo_testing::LogCapture logs;
  // The fake also writes the marker to standard error, which does not count.
  for (const std::string behaviour :
       {"lines=Successfully installed client into launcher\nexit_status=1\n", "lines=Done\n"}) {
    NeoforgeSetup s;
    s.serve_installer(behaviour);
    auto result = s.install();
    ASSERT_FALSE(result) << behaviour;
    EXPECT_EQ(result.error().message(), "Failed to run neoforge installer");
    EXPECT_TRUE(fs::is_empty(s.context.temp_dir)) << "removed whatever the outcome";
  }
  const auto lines = logs.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "[install::neoforge][ERROR] Failed to ran neoforge installer"),
            2);
}

TEST(NeoforgeInstall, EveryInstallationRunsItsOwnInstallerFile) {
  NeoforgeSetup s;
  s.serve_installer("lines=Done\n");
  // A stand-in for java that notes the installer it was given.
  const fs::path record = s.home.root() / "installers.txt";
  const fs::path java = s.home.root() / "java";
  // The second argument is the jar path, and >> keeps the first run's line when the second adds
  // its own. The script prints no marker, so both installations are expected to fail.
  pelmo_testing::write_file(java, "#!/bin/sh\necho \"$2\" >> '" + record.string() + "'\n");
  fs::permissions(java, fs::perms::owner_all);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(
        install::neoforge::install("21.1.77", "1.21.1", java, s.context, s.stages.reporter));
  }
  std::istringstream lines(pelmo_testing::read_file(record));
  std::set<std::string> installers;
  for (std::string line; std::getline(lines, line);) {
    const fs::path path(line);
    EXPECT_EQ(path.parent_path(), s.context.temp_dir);
    // The file name is a UUID, so two installations sharing temp_dir do not overwrite or remove
    // each other's jar.
    EXPECT_TRUE(uuid::Uuid::parse(path.stem().string())) << line;
    EXPECT_EQ(path.extension(), ".jar");
    installers.insert(line);
  }
  // A set drops duplicates, so a size of 2 means the two runs used different paths.
  EXPECT_EQ(installers.size(), 2u);
}

TEST(NeoforgeInstall, AThrowingProgressListenerDoesNotStopTheInstallation) {
  NeoforgeSetup s;
  s.serve_installer("lines=Extracting|Successfully installed client into launcher\n");
  int calls = 0;
  auto reporter = install::ProgressReporter::create([&](install::InstallStage) {
    ++calls;
    throw std::runtime_error("the view is gone");
  });
  EXPECT_TRUE(install::neoforge::install("21.1.77", "1.21.1", install_testing::machine_java(),
                                         s.context, reporter));
  // The listener was really called, once for Extracting, and its exception neither escaped from
  // install nor changed the successful result.
  EXPECT_EQ(calls, 1);
}
