/*
 * Runs launch::authlib::agent_options against a local fake HTTP server and compares the JVM
 * options it returns. The agent jar and the server root form the first option, and the body
 * fetched from that root may add a last one in Base64. A failed fetch merely drops that last
 * option, while an oversized body turns the whole result into an error. The encoder is also
 * checked by itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "launch/authlib.hpp"
#include "shared/base64.hpp"
#include "testing/fake_service.hpp"
#include "testing/http.hpp"

namespace {

// The status decides, not the content: the same HTML is encoded under 200 and dropped under 500.
// An empty 204 still yields the option, with nothing after the equals sign.
TEST(AuthlibOptions, PrefetchesTheMetadataAsBase64ButNoErrorPage) {
  struct Case {
    int status;
    const char* body;
    std::optional<std::string> prefetched;
  } cases[] = {
      {200, "<html>down</html>", "-Dauthlibinjector.yggdrasil.prefetched=PGh0bWw+ZG93bjwvaHRtbD4="},
      {204, "", "-Dauthlibinjector.yggdrasil.prefetched="},
      {500, "<html>down</html>", std::nullopt},
      {404, "{}", std::nullopt},
  };
  for (const auto& c : cases) {
    pelmo_testing::FakeService server;
    server.handle("GET", "/api/yggdrasil/", [&](const pelmo_testing::RecordedRequest&) {
      return pelmo_testing::Response{c.status, c.body, "text/html", {}};
    });
    const std::string root = server.url("/api/yggdrasil/");
    std::vector<std::string> expected = {"-javaagent:/launcher/authlib-injector.jar=" + root,
                                         "-Dauthlibinjector.side=client"};
    if (c.prefetched) expected.push_back(*c.prefetched);
    EXPECT_EQ(launch::authlib::agent_options(*pelmo_testing::http(),
                                             "/launcher/authlib-injector.jar", root)
                  .value(),
              expected)
        << c.status;
  }
}

TEST(AuthlibOptions, UnreachableServerLeavesThePrefetchOut) {
  std::string root;
  {
    // The server lives only in this block, so afterwards root names an address where it no longer
    // answers.
    pelmo_testing::FakeService gone;
    root = gone.url("/");
  }
  auto options = launch::authlib::agent_options(*pelmo_testing::http(), "/a.jar", root).value();
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0], "-javaagent:/a.jar=" + root);
}

TEST(AuthlibOptions, MetadataPastTheLimitFailsTheLaunchWithItsReason) {
  struct Case {
    std::size_t size;
    bool accepted;
  };
  const Case cases[] = {{launch::authlib::kMaxMetadataBytes, true},
                        {launch::authlib::kMaxMetadataBytes + 1, false},
                        {4 * 1024 * 1024, false}};
  // Pins the constant because the message expected below spells out 65536.
  EXPECT_EQ(launch::authlib::kMaxMetadataBytes, 65'536u);
  pelmo_testing::FakeService server;
  for (const auto& c : cases) {
    server.serve("/api/", std::string(c.size, 'm'), "application/json");
    const std::string root = server.url("/api/");
    auto options = launch::authlib::agent_options(*pelmo_testing::http(), "/a.jar", root);
    if (c.accepted) {
      ASSERT_TRUE(options.has_value()) << c.size;
      EXPECT_EQ(options->size(), 3u);
      // Padded Base64 turns each started group of 3 bytes into 4 characters: 65536 bytes make
      // 21846 groups, so 87384 characters follow the prefix.
      EXPECT_EQ(options->back().size(),
                std::string_view("-Dauthlibinjector.yggdrasil.prefetched=").size() +
                    4 * ((c.size + 2) / 3));
    } else {
      ASSERT_FALSE(options.has_value()) << c.size;
      EXPECT_EQ(options.error().message(), "The metadata of the authentication server " + root +
                                               " is larger than 65536 bytes");
    }
  }
}

TEST(AuthlibOptions, Base64Padding) {
  EXPECT_EQ(shared::base64::encode("", shared::base64::Padding::Canonical), "");
  EXPECT_EQ(shared::base64::encode("f", shared::base64::Padding::Canonical), "Zg==");
  EXPECT_EQ(shared::base64::encode("fo", shared::base64::Padding::Canonical), "Zm8=");
  EXPECT_EQ(shared::base64::encode("foo", shared::base64::Padding::Canonical), "Zm9v");
}

}  // namespace
