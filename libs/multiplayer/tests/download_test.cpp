#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "multiplayer/download.hpp"
#include "multiplayer/library.hpp"
#include "pelmo_build_paths.h"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"

using pelmo_testing::FakeService;
using pelmo_testing::Fault;
using pelmo_testing::Response;
namespace fs = std::filesystem;

namespace {

constexpr const char* kMakerPath =
    "/ravlet/v0.1.0-dcfd183/libpelmo_ravlet_x86_64-unknown-linux-gnu.so";
constexpr const char* kReleasePath =
    "/pelmo/pelmo-ravlet/releases/download/v0.1.0-dcfd183/"
    "libpelmo_ravlet_x86_64-unknown-linux-gnu.so";

struct Fixture {
  pelmo_testing::TempHome home;
  FakeService maker;
  FakeService releases;
  std::string body = *shared::read_whole_file(fs::path(RAVLET_STUB_DIR) / "libravlet_stub.so");
  std::string digest = shared::digest::hex(shared::digest::Algorithm::Sha256, body);
  fs::path target = multiplayer::library::library_file(home.root() / "native");
  std::mutex mutex;
  std::vector<download::ProgressSnapshot> seen;

  std::vector<std::string> urls() const {
    return multiplayer::library::download_urls(maker.base_url(), releases.base_url(), "pelmo");
  }
  std::expected<void, multiplayer::Error> run(std::stop_token stop = {}) {
    return multiplayer::library::download(
        *pelmo_testing::http(), urls(), target, digest,
        [this](const download::ProgressSnapshot& s) {
          std::lock_guard lock(mutex);
          seen.push_back(s);
        },
        stop);
  }
};

}  // namespace

TEST(PluginDownload, AddressesFollowTheVersionTag) {
  EXPECT_EQ(multiplayer::library::download_urls("https://a", "https://b", "org"),
            (std::vector<std::string>{
                "https://a/ravlet/v0.1.0-dcfd183/libpelmo_ravlet_x86_64-unknown-linux-gnu.so",
                "https://b/org/pelmo-ravlet/releases/download/v0.1.0-dcfd183/"
                "libpelmo_ravlet_x86_64-unknown-linux-gnu.so"}));
}

TEST(PluginDownload, FallsBackToTheReleasesWhenTheMakerFails) {
  Fixture f;
  f.maker.serve(kMakerPath, "nope");
  f.maker.inject(kMakerPath, Fault{.status = 404});
  f.releases.serve(kReleasePath, f.body);
  ASSERT_TRUE(f.run());
  EXPECT_EQ(*shared::read_whole_file(f.target), f.body);
  EXPECT_EQ(f.maker.count(kMakerPath), 1u);
  EXPECT_EQ(f.releases.count(kReleasePath), 1u);
  ASSERT_FALSE(f.seen.empty());
  EXPECT_EQ(f.seen.back().downloaded_bytes, f.seen.back().total_bytes);
  // Passed-on snapshots always differ from the one before.
  for (std::size_t i = 1; i < f.seen.size(); ++i) EXPECT_NE(f.seen[i], f.seen[i - 1]);
}

TEST(PluginDownload, WrongBytesFromBothSourcesFail) {
  Fixture f;
  f.maker.serve(kMakerPath, f.body);
  f.maker.inject(kMakerPath, Fault{.corrupt = true});
  f.releases.serve(kReleasePath, "something else");
  auto result = f.run();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "The library file could not be downloaded from all sources");
  EXPECT_EQ(f.releases.count(kReleasePath), 1u);
}

TEST(PluginDownload, WithoutContentLengthTheDeclaredSizeIsTheTotal) {
  Fixture f;
  f.maker.handle("GET", kMakerPath, [&](const pelmo_testing::RecordedRequest&) {
    Response response;
    auto sent = std::make_shared<std::size_t>(0);
    response.chunks = [body = f.body, sent](std::string& piece) {
      piece = body.substr(*sent, 4096);
      *sent += piece.size();
      return *sent < body.size();
    };
    return response;
  });
  ASSERT_TRUE(f.run());
  EXPECT_EQ(*shared::read_whole_file(f.target), f.body);
  bool declared_total = false;
  for (const auto& s : f.seen)
    declared_total |= s.total_bytes == multiplayer::library::kDeclaredSize;
  EXPECT_TRUE(declared_total);
}

TEST(PluginDownload, AnEmptyDigestDownloadsNothing) {
  Fixture f;
  f.digest.clear();
  f.releases.serve(kReleasePath, f.body);
  EXPECT_FALSE(f.run());
  EXPECT_EQ(f.maker.requests().size() + f.releases.requests().size(), 0u);
}

TEST(PluginDownload, StoppingEndsASlowDownload) {
  pelmo_testing::Gate held;  // the first source answers only when the test lets it
  Fixture f;
  f.maker.serve(kMakerPath, f.body);
  f.maker.inject(kMakerPath, Fault{.hold = &held});
  f.releases.serve(kReleasePath, f.body);
  std::stop_source stop;
  std::thread stopper([&] {
    held.wait_arrivals(1);
    stop.request_stop();
  });
  EXPECT_FALSE(f.run(stop.get_token()));
  stopper.join();
  held.release();
  EXPECT_EQ(f.releases.count(kReleasePath), 0u);
  EXPECT_FALSE(fs::exists(f.target));
}
