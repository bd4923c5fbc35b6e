// The completeness checks before a launch, against a fake game vendor: which
// steps run, which markers they leave, and how their failures end the checks.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "launch/arguments.hpp"
#include "launch/complete.hpp"
#include "shared/clock.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "version/document.hpp"

namespace fs = std::filesystem;
namespace complete = launch::complete;
using pelmo_testing::FakeGameServer;

namespace {

// Serves both as the key for counting runtime requests and as the path where a failure is
// injected.
const std::string kRuntimeIndex =
    "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json";

// One self-contained launch setup: temporary directories, a fake server, an instance and the
// inputs of the checks. Each case builds its own, so request counts start at zero and no marker
// carries over. The home and server are declared first because the constructor body takes paths
// and the base URL from them.
struct Checks {
  pelmo_testing::TempHome home;
  FakeGameServer server;
  instance::Instance instance;
  complete::CompleteInputs inputs;
  download::Progress progress;

  Checks() {
    shared::Endpoints endpoints;
    // All four endpoints lead to the same server, so its per-path counters see the requests of the
    // different steps.
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.version_objects =
        server.base_url();
    const fs::path mc = home.root() / "mc";
    inputs.dirs = {mc, mc / "libraries", mc / "assets", mc / "versions", mc / "runtime"};
    inputs.instance_dir = home.root() / "inst";
    inputs.download.endpoints = endpoints;
    inputs.download.http = pelmo_testing::http();
    inputs.temp_dir = home.root() / "tmp";
    // Markers are placed directly in the instance directory, so it has to exist before a step can
    // leave one.
    fs::create_directories(inputs.instance_dir);
    fs::create_directories(inputs.temp_dir);
    instance.id = "inst";
    instance.config.name = "Inst";
    instance.config.runtime.minecraft = FakeGameServer::kVersionId;
    // Stored where load_launch_version looks for it; without this document no check gets as far as
    // its first step.
    write_document(FakeGameServer::kVersionId, server.version_document());
  }

  void write_document(const std::string& id, const std::string& text) {
    pelmo_testing::write_file(version::version_json_path(inputs.dirs.versions_dir, id), text);
  }
  fs::path marker(std::string_view name) const { return inputs.instance_dir / name; }
  // The checks over the launch version as the documents now on disk give it.
  std::expected<void, launch::Error> complete() {
    // Loaded afresh on each call, so a test may rewrite or delete documents after constructing the
    // fixture and the next call sees the change.
    auto version = complete::load_launch_version(instance, inputs.dirs, inputs.download.endpoints);
    if (!version) return std::unexpected(version.error());
    return complete::complete_game_files(progress, instance, *version, inputs);
  }
  std::size_t asset_requests() {
    std::size_t n = 0;
    // Objects are requested by content hash, under a directory of its first two digits: a hash
    // starting with ab12 is counted at /ab/ab12 and so on. Requests for the asset index are not
    // part of the sum.
    for (const auto& [name, bytes] : server.assets()) {
      const std::string hash = pelmo_testing::sha1_hex(bytes);
      n += server.service().count("/" + hash.substr(0, 2) + "/" + hash);
    }
    return n;
  }
  std::size_t library_requests() {
    return server.service().count("/maven/" + server.library_path());
  }
  std::size_t runtime_requests() { return server.service().count(kRuntimeIndex); }
};

// A marker written `age` seconds ago.
void write_marker_aged(const fs::path& path, std::uint64_t age) {
  // The age lies in the text, as decimal Unix seconds, so no file time has to be altered to make a
  // marker look old.
  pelmo_testing::write_file(path, std::to_string(shared::clock::unix_seconds() - age));
}

// A minute past the lifetime. Time passing during a test only adds to the age, so such a marker
// cannot become fresh again.
constexpr std::uint64_t kStale = complete::kMarkerLifetime + 60;

TEST(CompleteGameFiles, FreshMarkersSkipTheirStepsAndSuccessesLeaveOne) {
  // A full run makes 2 asset requests, 1 library request and 1 request for the runtime index. A
  // fresh marker turns just its own step's number to 0, and a stale one counts like a missing one.
  // In the last row the preference, not a marker, keeps the runtime at 0.
  struct Case {
    const char* name;
    std::optional<std::uint64_t> assets_age, libraries_age, java_age;  // none: no marker
    bool prefer_vendor_java;
    std::size_t assets, libraries, runtime;  // requests each step made
  } cases[] = {
      {"no markers", {}, {}, {}, true, 2, 1, 1},
      {"fresh assets", 60, {}, {}, true, 0, 1, 1},
      {"fresh libraries", {}, 60, {}, true, 2, 0, 1},
      {"fresh Java", {}, {}, 60, true, 2, 1, 0},
      {"all fresh", 60, 60, 60, true, 0, 0, 0},
      {"stale markers", kStale, kStale, kStale, true, 2, 1, 1},
      {"system Java", {}, {}, {}, false, 2, 1, 0},
  };
  for (const auto& c : cases) {
    Checks s;
    s.inputs.prefer_mojang_java = c.prefer_vendor_java;
    if (c.assets_age) write_marker_aged(s.marker(complete::kAssetsMarker), *c.assets_age);
    if (c.libraries_age) write_marker_aged(s.marker(complete::kLibrariesMarker), *c.libraries_age);
    if (c.java_age) write_marker_aged(s.marker(complete::kJavaMarker), *c.java_age);
    auto done = s.complete();
    ASSERT_TRUE(done) << c.name << ": " << done.error().message();
    EXPECT_EQ(s.asset_requests(), c.assets) << c.name;
    EXPECT_EQ(s.library_requests(), c.libraries) << c.name;
    EXPECT_EQ(s.runtime_requests(), c.runtime) << c.name;
    // Holds for all rows: a skipped step keeps its fresh marker, and a step that ran writes one,
    // replacing a stale one.
    EXPECT_TRUE(complete::marker_is_fresh(s.marker(complete::kAssetsMarker))) << c.name;
    EXPECT_TRUE(complete::marker_is_fresh(s.marker(complete::kLibrariesMarker))) << c.name;
    // Without the preference the Java step does not run, so it must not leave a marker claiming
    // that it did.
    EXPECT_EQ(complete::marker_is_fresh(s.marker(complete::kJavaMarker)), c.prefer_vendor_java)
        << c.name;
  }
}

// The steps run in a fixed order, assets before libraries, so the place of the failure decides
// which markers may exist afterwards.
TEST(CompleteGameFiles, AFailedStepWritesNoMarkerAndEndsTheChecks) {
  {  // assets fail: the libraries are not even looked at
    Checks s;
    const auto& [name, bytes] = *s.server.assets().begin();
    const std::string hash = pelmo_testing::sha1_hex(bytes);
    // Failing one object is enough to fail the whole assets step, even though the index and the
    // other object are still served.
    s.server.service().inject("/" + hash.substr(0, 2) + "/" + hash, {.status = 500});
    auto done = s.complete();
    ASSERT_FALSE(done);
    EXPECT_FALSE(fs::exists(s.marker(complete::kAssetsMarker)));
    EXPECT_FALSE(fs::exists(s.marker(complete::kLibrariesMarker)));
    EXPECT_EQ(s.library_requests(), 0u);
  }
  {  // libraries fail after the assets succeeded
    Checks s;
    s.server.service().inject("/maven/" + s.server.library_path(), {.status = 500});
    auto done = s.complete();
    ASSERT_FALSE(done);
    // The finished step keeps its marker although the run failed, so a retry within the lifetime
    // can skip the assets.
    EXPECT_TRUE(complete::marker_is_fresh(s.marker(complete::kAssetsMarker)));
    EXPECT_FALSE(fs::exists(s.marker(complete::kLibrariesMarker)));
    EXPECT_FALSE(fs::exists(s.marker(complete::kJavaMarker)));
  }
  {  // a stale marker that fails again is left as it was, not renewed
    Checks s;
    write_marker_aged(s.marker(complete::kLibrariesMarker), kStale);
    // Kept to compare the exact text: a renewed marker would hold the current time instead of one
    // more than a lifetime ago.
    const std::string stale = pelmo_testing::read_file(s.marker(complete::kLibrariesMarker));
    s.server.service().inject("/maven/" + s.server.library_path(), {.status = 404});
    ASSERT_FALSE(s.complete());
    EXPECT_EQ(pelmo_testing::read_file(s.marker(complete::kLibrariesMarker)), stale);
  }
  {  // a version document that cannot be read leaves no step to run
    Checks s;
    // The fixture's complete() then returns the load error and never reaches complete_game_files.
    fs::remove_all(s.inputs.dirs.versions_dir);
    ASSERT_FALSE(s.complete());
    EXPECT_FALSE(fs::exists(s.marker(complete::kAssetsMarker)));
  }
}

// An asset index that is not the one the stored version document names
// decides nothing: the check fails as for any file that fails its digest.
TEST(CompleteGameFiles, AnAssetIndexThatIsNotTheNamedOneFailsTheAssetsStep) {
  Checks s;
  const std::string object = "evil object";
  // The object is served under its true hash, so its download would succeed if the index were
  // believed. A count of zero therefore shows that the index was rejected before its entries were
  // used.
  const std::string hash = pelmo_testing::sha1_hex(object);
  const std::string object_path = "/" + hash.substr(0, 2) + "/" + hash;
  // Only the served index changes; the version document on disk still carries the digest of the
  // original one.
  s.server.service().serve(FakeGameServer::kAssetIndexPath,
                           s.server.asset_index_swapping_in(object), "application/json");
  s.server.service().serve(object_path, object);

  auto done = s.complete();
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error(), launch::from_download_error(download::Error::checksum_mismatch(
                              s.server.service().url(FakeGameServer::kAssetIndexPath))));
  EXPECT_EQ(done.error().message(), "Checksum verification failed for " +
                                        s.server.service().url(FakeGameServer::kAssetIndexPath));
  EXPECT_EQ(s.server.service().count(object_path), 0u);
  // The genuine objects are not requested either, since without an accepted index the step has no
  // list to work from.
  EXPECT_EQ(s.asset_requests(), 0u);
  // The rejected index must not stay on disk, where a later run could find it.
  EXPECT_FALSE(fs::exists(s.inputs.dirs.assets_dir / "indexes"));
  EXPECT_FALSE(fs::exists(s.marker(complete::kAssetsMarker)));
}

TEST(CompleteGameFiles, AJavaRuntimeFailureOnlyWarns) {
  pelmo_testing::LogCapture log;
  Checks s;
  s.inputs.prefer_mojang_java = true;
  s.server.service().inject(kRuntimeIndex, {.status = 404});
  auto done = s.complete();
  // Unlike assets and libraries, a failed runtime step does not fail the launch checks; it shows
  // only in the log and in the missing marker.
  ASSERT_TRUE(done) << done.error().message();
  EXPECT_TRUE(complete::marker_is_fresh(s.marker(complete::kAssetsMarker)));
  EXPECT_TRUE(complete::marker_is_fresh(s.marker(complete::kLibrariesMarker)));
  // With no marker left, the next run that wants this runtime tries again.
  EXPECT_FALSE(fs::exists(s.marker(complete::kJavaMarker)));
  EXPECT_TRUE(
      log.contains("[launch::complete][WARN] Failed to ensure the Mojang-provided Java "
                   "runtime: HTTP status 404 for " +
                   s.server.service().url(kRuntimeIndex)));

  // Without the preference, or with the instance's own Java, nothing is tried.
  log.clear();
  s.inputs.prefer_mojang_java = false;
  ASSERT_TRUE(s.complete());
  s.inputs.prefer_mojang_java = true;
  // A Java path set on the instance wins over the preference, which is switched on again just
  // above to show this.
  s.instance.config.launch_config.java_path = "/usr/bin/java";
  ASSERT_TRUE(s.complete());
  // The counter is not reset between runs, so 1 is the failed request of the first run and the two
  // later runs added none.
  EXPECT_EQ(s.runtime_requests(), 1u);
  EXPECT_FALSE(log.contains("Mojang-provided"));
}

// A loader whose document lists a newer version of a library its parent lists:
// one copy, the loader's, is fetched and goes on the class path.
TEST(CompleteGameFiles, AChainWithTwoVersionsOfOneLibraryUsesTheChildsOnly) {
  Checks s;
  const std::string old_asm = "org/ow2/asm/asm/9.6/asm-9.6.jar";
  const std::string new_asm = "org/ow2/asm/asm/9.7.1/asm-9.7.1.jar";
  // Both versions are made available, so the old one is absent by choice and not because its
  // download failed.
  for (const auto& path : {old_asm, new_asm}) s.server.service().serve("/maven/" + path, path);
  auto parent = nlohmann::json::parse(s.server.version_document());
  // The entry has no path of its own; it follows from the coordinates: org.ow2.asm:asm:9.6 becomes
  // org/ow2/asm/asm/9.6/asm-9.6.jar below the given URL.
  parent["libraries"].push_back(
      {{"name", "org.ow2.asm:asm:9.6"}, {"url", s.server.base_url() + "/maven/"}});
  // Overwrites the document the constructor stored, so the parent now lists its usual library and
  // the old asm.
  s.write_document(FakeGameServer::kVersionId, parent.dump());
  // The id must match the one derived from the loader type and version set on the instance below,
  // or the document would not be found.
  const std::string child_id = "fabric-loader-0.16.9-" + std::string(FakeGameServer::kVersionId);
  s.write_document(child_id, nlohmann::json{{"id", child_id},
                                            {"inheritsFrom", FakeGameServer::kVersionId},
                                            {"mainClass", "net.loader.Main"},
                                            {"libraries",
                                             {{{"name", "org.ow2.asm:asm:9.7.1"},
                                               {"url", s.server.base_url() + "/maven/"}}}}}
                                 .dump());
  s.instance.config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
  s.instance.config.runtime.mod_loader_version = "0.16.9";

  auto resolved =
      complete::load_launch_version(s.instance, s.inputs.dirs, s.inputs.download.endpoints);
  ASSERT_TRUE(resolved) << resolved.error().message();
  // Called directly, without the assets and Java steps, as only the libraries matter here.
  ASSERT_TRUE(complete::complete_libraries(s.progress, *resolved, s.inputs));
  EXPECT_EQ(s.server.service().count("/maven/" + new_asm), 1u);
  EXPECT_EQ(s.server.service().count("/maven/" + old_asm), 0u);

  std::vector<std::string> classpath;
  launch::arguments::ClasspathEntries entries(s.inputs.dirs, *resolved);
  while (auto entry = entries.next()) classpath.push_back(*entry);
  const std::string libraries = s.inputs.dirs.libraries_dir.string() + "/";
  // The order counts too: the child's libraries come before those inherited from the parent.
  EXPECT_EQ(classpath,
            (std::vector<std::string>{libraries + new_asm, libraries + s.server.library_path()}));
}

}  // namespace
