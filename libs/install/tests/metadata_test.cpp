/*
 * Checks that version_manifest keeps a successful answer but not a failed one, while
 * fetch_version_manifest asks the service every time; the request count on a fake service tells
 * the two apart.
 */
#include <gtest/gtest.h>

#include "install/metadata.hpp"
#include "install_fixtures.hpp"
#include "testing/http.hpp"

TEST(InstallMetadata, TheManifestComesThroughTheSharedClientAndIsKept) {
  version::FreshManifestCopy fresh;
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  const auto endpoints = install_testing::make_context(service, home).endpoints;
  const std::string path(version::kManifestPath);
  // A page that is not JSON fails as Http and is not kept, so the next call asks again. The count
  // therefore goes from 1 here to 2 with the good answer, stays there for the repeated call, and
  // reaches 3 with the explicit fetch.
  service.serve(path, "<html>maintenance</html>", "text/html");
  auto failed = install::version_manifest(*pelmo_testing::http(), endpoints, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), install::Error::Kind::Http);

  service.serve(path, R"({"latest": {"release": "1.20.1", "snapshot": "23w31a"}, "versions": [
      {"id": "1.20.1", "type": "release", "url": "u", "time": "t", "releaseTime": "r",
       "sha1": "s", "complianceLevel": 1}]})",
                "application/json");
  auto manifest = install::version_manifest(*pelmo_testing::http(), endpoints, {});
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->latest.release, "1.20.1");
  EXPECT_TRUE(install::version_manifest(*pelmo_testing::http(), endpoints, {}));
  EXPECT_EQ(service.count(path), 2u) << "the second answer is kept";
  EXPECT_TRUE(install::fetch_version_manifest(*pelmo_testing::http(), endpoints, {}));
  EXPECT_EQ(service.count(path), 3u) << "a fetch always asks";
}
