/*
 * Runs install_mod_loader against a local fake service and a temporary home, then checks the files
 * on disk, the requests sent and the error returned. Each test builds its own LoaderSetup,
 * registers the replies it needs and only then calls install(), because the profile is fetched
 * during that call. On success the profile lands below versions_dir, at a path taken from the id
 * inside the document. Several failing cases also check that no directory was made or no request
 * was sent.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "install/loader.hpp"
#include "install_fixtures.hpp"
#include "testing/log_capture.hpp"
#include "version/document.hpp"

namespace fs = std::filesystem;
using install::Error;

namespace {

const std::string kProfile = R"({
  "id": "fabric-loader-0.15.0-1.20.1",
  "inheritsFrom": "1.20.1",
  "type": "release",
  "mainClass": "net.fabricmc.loader.impl.launch.knot.KnotClient",
  "arguments": {"game": [], "jvm": ["-DFabricMcEmu= net.minecraft.client.main.Main "]},
  "libraries": [{"name": "net.fabricmc:fabric-loader:0.15.0", "url": "https://maven.fabricmc.net/"}],
  "extra": "skipped"
})";

// Members are built in declaration order and context is made from service and home, so those two
// must stay above it.
struct LoaderSetup {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  install::Context context = install_testing::make_context(service, home);
  install_testing::Stages stages;

  std::expected<void, Error> install(std::optional<instance::ModLoaderType> type,
                                     std::optional<std::string> loader_version,
                                     std::string minecraft = "1.20.1") {
    instance::InstanceRuntime runtime{std::move(minecraft), type, std::move(loader_version)};
    return install::install_mod_loader(runtime, "java", stages.reporter, context);
  }
  fs::path profile_path(const std::string& id) const {
    return context.dirs.versions_dir / id / (id + ".json");
  }
};

}  // namespace

TEST(LoaderInstall, FabricAndQuiltStoreTheProfileUnderItsOwnIdPrettyPrinted) {
  LoaderSetup s;
  pelmo_testing::LogCapture logs;
  s.service.serve("/v2/versions/loader/1.20.1/0.15.0/profile/json", kProfile, "application/json");
  std::string quilt = kProfile;
  // Only the first match, the one in id, is replaced. This profile therefore calls itself
  // quilt-loader-0.15.0-1.20.1 although 0.26.1 is requested, and the file checked below follows
  // the id.
  quilt.replace(quilt.find("fabric-loader"), 13, "quilt-loader");
  s.service.serve("/v3/versions/loader/1.20.1/0.26.1/profile/json", quilt, "application/json");
  // An old document at the place is replaced without being read.
  pelmo_testing::write_file(s.profile_path("fabric-loader-0.15.0-1.20.1"), "{ broken");

  ASSERT_TRUE(s.install(instance::ModLoaderType::Fabric, "0.15.0"));
  ASSERT_TRUE(s.install(instance::ModLoaderType::Quilt, "0.26.1"));

  const std::string written =
      pelmo_testing::read_file(s.profile_path("fabric-loader-0.15.0-1.20.1"));
  EXPECT_EQ(written, version::Version::deserialize(kProfile)->to_pretty_json());
  auto doc = nlohmann::json::parse(written);
  // kProfile has 7 keys and the stored document 19: fields the profile leaves out, such as
  // assetIndex, are written as null.
  EXPECT_EQ(doc.size(), 19u);
  EXPECT_TRUE(doc["assetIndex"].is_null());
  EXPECT_EQ(doc["inheritsFrom"], "1.20.1");
  EXPECT_NE(written.find("\n  \"id\""), std::string::npos) << "two-space indent";
  EXPECT_TRUE(fs::exists(s.profile_path("quilt-loader-0.15.0-1.20.1")));
  EXPECT_TRUE(s.stages.all().empty()) << "Fabric and Quilt report no stage";
  EXPECT_TRUE(logs.contains("[install::fabric][INFO] Saving version metadata file"));
}

TEST(LoaderInstall, AnErrorPageWritesNothing) {
  LoaderSetup s;
  s.service.handle("GET", "/v2/versions/loader/1.20.1/0.15.0/profile/json", [](const auto&) {
    return pelmo_testing::Response{404, "<html><body>Not Found</body></html>", "text/html", {}};
  });
  auto result = s.install(instance::ModLoaderType::Fabric, "0.15.0");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::Http);
  // Not even versions_dir exists, so the reply has to be judged before any directory is made.
  EXPECT_FALSE(fs::exists(s.context.dirs.versions_dir));
}

TEST(LoaderInstall, AProfileIdThatIsNotOneDirectoryNameIsRefused) {
  LoaderSetup s;
  // The id names both a directory and a file. With "a/b" the profile would sit one level too deep,
  // and with ".." it would leave versions_dir.
  for (const char* id : {"..", "../escape", "a/b", ""}) {
    nlohmann::json profile = nlohmann::json::parse(kProfile);
    profile["id"] = id;
    s.service.serve_json("/v2/versions/loader/1.20.1/0.15.0/profile/json", profile);
    auto result = s.install(instance::ModLoaderType::Fabric, "0.15.0");
    ASSERT_FALSE(result) << id;
    EXPECT_EQ(result.error().kind(), Error::Kind::Io) << id;
  }
  EXPECT_FALSE(fs::exists(s.context.dirs.versions_dir));
  EXPECT_FALSE(fs::exists(s.home.root() / "escape"));
}

TEST(LoaderInstall, ARuntimeWithoutLoaderVersionOrKindIsBadAndFetchesNothing) {
  LoaderSetup s;
  // Both calls run while the list is built, so the request check after the loop covers both.
  for (auto result : {s.install(instance::ModLoaderType::Fabric, std::nullopt),
                      s.install(std::nullopt, "0.15.0")}) {
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), "Bad instance.toml file");
  }
  EXPECT_TRUE(s.service.requests().empty());
}

TEST(LoaderInstall, VersionTextsStayOnePathSegmentEach) {
  LoaderSetup s;
  // No reply is registered, so the install fails, but the request is still recorded and shows each
  // slash as %2F.
  EXPECT_FALSE(s.install(instance::ModLoaderType::Fabric, "0.15/0", "1.20/1"));
  ASSERT_EQ(s.service.requests().size(), 1u);
  EXPECT_EQ(s.service.requests()[0].target, "/v2/versions/loader/1.20%2F1/0.15%2F0/profile/json");
}
