#include <gtest/gtest.h>

#include "launch/authlib.hpp"
#include "testing/fake_service.hpp"

namespace {

TEST(AuthlibOptions, PrefetchesAnyBodyAsBase64) {
  pelmo_testing::FakeService server;
  server.handle("GET", "/api/yggdrasil/", [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{500, "<html>down</html>", "text/html", {}};
  });
  const std::string root = server.url("/api/yggdrasil/");
  EXPECT_EQ(launch::authlib::agent_options("/launcher/authlib-injector.jar", root),
            (std::vector<std::string>{
                "-javaagent:/launcher/authlib-injector.jar=" + root,
                "-Dauthlibinjector.side=client",
                "-Dauthlibinjector.yggdrasil.prefetched=PGh0bWw+ZG93bjwvaHRtbD4=",
            }));
}

TEST(AuthlibOptions, UnreachableServerLeavesThePrefetchOut) {
  std::string root;
  {
    pelmo_testing::FakeService gone;
    root = gone.url("/");
  }
  auto options = launch::authlib::agent_options("/a.jar", root);
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0], "-javaagent:/a.jar=" + root);
}

TEST(AuthlibOptions, Base64Padding) {
  EXPECT_EQ(launch::authlib::base64(""), "");
  EXPECT_EQ(launch::authlib::base64("f"), "Zg==");
  EXPECT_EQ(launch::authlib::base64("fo"), "Zm8=");
  EXPECT_EQ(launch::authlib::base64("foo"), "Zm9v");
}

}  // namespace
