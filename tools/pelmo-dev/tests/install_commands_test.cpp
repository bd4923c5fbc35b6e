/*
 * Runs the installation commands against one fake service and checks both what they print and what
 * they put under the temporary home. A test registers its answers first, then goes through
 * run_against, which writes an endpoints file and passes it with --endpoints. Each test ends with
 * a request that has to fail.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_pelmo_dev.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Runs pelmo-dev with every installation service on the fake.
pelmo_testing::CommandOutput run_against(const pelmo_testing::FakeService& service,
                                         const pelmo_testing::TempHome& home,
                                         const std::string& args) {
  const fs::path endpoints = home.root() / "endpoints.toml";
  std::string text;
  // All five services share one address, so the request path alone decides which answer is given.
  for (const char* name :
       {"version_meta", "fabric_meta", "quilt_meta", "forge_maven", "neoforge_maven"}) {
    text += std::string(name) + " = \"" + service.base_url() + "\"\n";
  }
  pelmo_testing::write_file(endpoints, text);
  return run("--endpoints '" + endpoints.string() + "' " + args);
}

fs::path minecraft_dir(const pelmo_testing::TempHome& home) {
  return home.data_home() / "pelmo" / "minecraft";
}

}  // namespace

TEST(PelmoDevInstall, LoaderVersionsListsTheServiceAnswer) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  // The same object serves as loader and intermediary, since only the loader's version shows in
  // the output.
  json artifact = {{"maven", "m"}, {"version", "0.15.0"}, {"stable", true}};
  json meta = {{"version", 1},
               {"libraries",
                {{"client", json::array()}, {"common", json::array()}, {"server", json::array()}}},
               {"mainClass", "Knot"}};
  service.serve_json(
      "/v2/versions/loader/1.20.1",
      json::array({{{"loader", artifact}, {"intermediary", artifact}, {"launcherMeta", meta}}}));
  auto listed = run_against(service, home, "loader-versions Fabric 1.20.1");
  ASSERT_EQ(listed.status, 0);
  EXPECT_EQ(json::parse(listed.out), json::array({"0.15.0"}));
  // Nothing is served for 1.99. Standard output has to stay empty on failure, so that a reader of
  // the JSON does not find an error message there.
  auto failed = run_against(service, home, "loader-versions Fabric 1.99");
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.out.empty());
}

TEST(PelmoDevInstall, InstallLoaderStoresTheProfile) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  service.serve_json("/v3/versions/loader/1.20.1/0.26.1/profile/json",
                     {{"id", "quilt-loader-0.26.1-1.20.1"}, {"inheritsFrom", "1.20.1"}});
  auto installed = run_against(service, home, "install-loader 1.20.1 Quilt 0.26.1");
  ASSERT_EQ(installed.status, 0);
  // Installing prints one JSON value per line, and the result is the last of them.
  auto lines = json_lines(installed.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["installed"], "Quilt");
  // The id inside the served profile names both the directory and the file, not the arguments of
  // the command.
  EXPECT_TRUE(fs::exists(minecraft_dir(home) / "versions" / "quilt-loader-0.26.1-1.20.1" /
                         "quilt-loader-0.26.1-1.20.1.json"));
  // Loader names are matched by case: "Quilt" was accepted above with the same versions, and
  // "quilt" is refused.
  EXPECT_EQ(run_against(service, home, "install-loader 1.20.1 quilt 0.26.1").status, 1);
}

TEST(PelmoDevInstall, InstallJavaPutsTheRuntimeInPlace) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  // The version file is put in place beforehand because it says which Java runtime the game needs.
  // Its component, java-runtime-gamma, is the key looked up in the index further down.
  pelmo_testing::write_file(minecraft_dir(home) / "versions" / "1.20.1" / "1.20.1.json",
                            R"({"id": "1.20.1", "mainClass": "Main",
      "javaVersion": {"component": "java-runtime-gamma", "majorVersion": 17},
      "libraries": [{"name": "a:b:1", "downloads": {"artifact": {"path": "a/b/1/b-1.jar", "url": "https://x/b.jar"}}}]})");
  // A script stands in for the java binary, so the test can run the installed file and learn from
  // its output that both the content and the executable bit arrived.
  const std::string script = "#!/bin/sh\necho runtime\n";
  service.serve("/files/bin/java", script);
  // The runtime is found in three steps: the index leads to a build, the build to this manifest,
  // and the manifest to the file. It is turned into text once, because the build entry has to give
  // the SHA-1 and size of exactly the bytes served.
  const std::string manifest = json{{"files",
                                     {{"bin/java",
                                       {{"type", "file"},
                                        {"executable", true},
                                        {"downloads",
                                         {{"raw",
                                           {{"sha1", pelmo_testing::sha1_hex(script)},
                                            {"size", script.size()},
                                            {"url", service.url("/files/bin/java")}}}}}}}}}}
                                   .dump();
  service.serve("/manifest.json", manifest, "application/json");
  json build = {{"availability", {{"group", 1}, {"progress", 100}}},
                {"manifest",
                 {{"sha1", pelmo_testing::sha1_hex(manifest)},
                  {"size", manifest.size()},
                  {"url", service.url("/manifest.json")}}},
                {"version", {{"name", "17"}, {"released", "2023"}}}};
  json index;
  // The other platforms are present but offer nothing, so a runtime can only come from the "linux"
  // entry.
  for (const char* key : {"gamecore", "linux-i386", "mac-os", "mac-os-arm64", "windows-arm64",
                          "windows-x64", "windows-x86"}) {
    index[key] = json::object();
  }
  index["linux"] = {{"java-runtime-gamma", json::array({build})}};
  service.serve_json("/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json",
                     index);

  auto installed = run_against(service, home, "install-java 1.20.1");
  ASSERT_EQ(installed.status, 0);
  const fs::path dir = json::parse(installed.out)["runtime_dir"].get<std::string>();
  // The directory name is the launcher's own: linux_amd64, where the index says "linux".
  EXPECT_EQ(dir, minecraft_dir(home) / "runtime" / "linux_amd64" / "java-runtime-gamma");
  EXPECT_EQ(pelmo_testing::run_command("'" + (dir / "bin" / "java").string() + "'").out,
            "runtime\n");
  // No version file for 1.99 was written and none is served, so the component cannot be known.
  EXPECT_EQ(run_against(service, home, "install-java 1.99").status, 1);
}
