/*
 * Runs java-scan and java-resolve as child processes and checks their exit status and the JSON
 * they print. The tests depend on the machine: an x64 OpenJDK 17 has to be installed at the path
 * below.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "run_pelmo_dev.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kMachineJava = "/usr/lib/jvm/java-17-openjdk-amd64/bin/java";

TEST(PelmoDevJava, ScanListsTheMachineJdk) {
  pelmo_testing::TempHome home;
  auto scan = run("java-scan");
  ASSERT_EQ(scan.status, 0);
  auto list = nlohmann::json::parse(scan.out);
  ASSERT_TRUE(list.is_array());
  bool found = false;
  for (const auto& item : list) {
    // canonical resolves symlinks on the expected side, so the scan has to report the resolved
    // path; it throws if that JDK is missing.
    if (item["path"] == fs::canonical(kMachineJava).string()) {
      found = true;
      EXPECT_EQ(item["major_version"], 17);
      EXPECT_EQ(item["vendor"], "OpenJdk");
      EXPECT_EQ(item["arch"], "X64");
    }
  }
  EXPECT_TRUE(found) << scan.out;
  EXPECT_NE(run("java-scan --bogus").status, 0);
}

TEST(PelmoDevJava, ResolvePicksByMajorAndFailsWithTheMessage) {
  pelmo_testing::TempHome home;
  auto resolved = run("java-resolve --major 17");
  ASSERT_EQ(resolved.status, 0);
  auto doc = nlohmann::json::parse(resolved.out);
  EXPECT_EQ(doc["arch"], "X64");
  EXPECT_TRUE(doc["path"].get<std::string>().ends_with("/bin/java"));

  // A path given by hand comes back as it was typed, with arch Unknown, instead of a runtime found
  // for major 8.
  auto own = nlohmann::json::parse(run("java-resolve --major 8 --java-path /opt/x/java").out);
  EXPECT_EQ(own, (nlohmann::json{{"path", "/opt/x/java"}, {"arch", "Unknown"}}));

  EXPECT_EQ(run("java-resolve --major 3").status, 1);  // no runtime of that major
  EXPECT_NE(run("java-resolve --major seventeen").status, 0);
  EXPECT_NE(run("java-resolve").status, 0);
}

}  // namespace
