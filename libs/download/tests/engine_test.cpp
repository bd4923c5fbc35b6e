#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "download/download.hpp"
#include "download/mirror.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"

namespace fs = std::filesystem;
using download::Checksum;
using download::DownloadItem;
using download::Error;
using pelmo_testing::FakeService;
using pelmo_testing::Fault;
using pelmo_testing::RecordedRequest;
using pelmo_testing::Response;

namespace {

constexpr std::string_view kTarget = "download";

// File 0 is larger than a few of the steps in which a long file goes to
// storage as it arrives, and ends between two of them.
std::string content_of(int i) {
  return "file number " + std::to_string(i) + std::string(i == 0 ? 3'500'000 : i % 97, '#');
}

DownloadItem sha1_item(const FakeService& fake, const std::string& path, const std::string& body,
                       const fs::path& target) {
  return DownloadItem{body.size(), Checksum::sha1(pelmo_testing::sha1_hex(body)), fake.url(path),
                      target};
}

// Files beside a target that are neither the target nor expected: leftovers.
std::vector<fs::path> strays(const fs::path& dir, const fs::path& keep) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path() != keep) found.push_back(entry.path());
  }
  return found;
}

download::DownloadSettings settings_for(const FakeService& fake) {
  download::DownloadSettings settings;
  settings.endpoints.libraries = fake.base_url();
  settings.http = pelmo_testing::http();
  return settings;
}

}  // namespace

TEST(DownloadAll, FetchesManyFilesEightAtATimeAndSkipsThemWhenPresent) {
  pelmo_testing::Gate first_wave;
  FakeService fake;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  std::vector<DownloadItem> items;
  for (int i = 0; i < 300; ++i) {
    std::string body = content_of(i);
    std::string path = "/objects/" + std::to_string(i);
    fake.handle("GET", path, [&, body](const RecordedRequest&) {
      // The first requests wait until eight are in the server together, so a
      // ninth in flight would be seen.
      if (first_wave.arrived() < 8) first_wave.hold();
      return Response{200, body};
    });
    items.push_back(sha1_item(fake, path, body,
                              home.root() / "game" / std::to_string(i % 7) / std::to_string(i)));
  }
  std::jthread opener([&] {
    first_wave.wait_arrivals(8);
    first_wave.release();
  });

  download::Progress progress;
  auto result = download::download_all(items, settings_for(fake), progress, {});
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_EQ(fake.max_in_flight(), 8u);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(pelmo_testing::read_file(items[i].path), content_of(i)) << i;
  }
  EXPECT_EQ(progress.completed_files->load(), 300u);
  EXPECT_EQ(progress.total_files->load(), 300u);
  EXPECT_EQ(progress.downloaded_bytes->load(), download::declared_total_size(items));
  EXPECT_EQ(progress.snapshot().total_bytes, download::declared_total_size(items));
  EXPECT_TRUE(progress.downloading());
  EXPECT_TRUE(logs.contains(kTarget, "Concurrent download finished"));

  std::size_t requests = fake.requests().size();
  download::Progress again;
  ASSERT_TRUE(download::download_all(items, settings_for(fake), again, {}));
  EXPECT_EQ(fake.requests().size(), requests);
  EXPECT_TRUE(
      logs.contains(kTarget, "Checked 300 existing file(s): 300 already verified, 0 to download"));
  EXPECT_TRUE(logs.contains(kTarget, "Starting concurrent download of 0 task(s), total 0 byte(s)"));
}

TEST(DownloadAll, OpensNoMoreConnectionsThanItsLimit) {
  pelmo_testing::TempHome home;
  for (std::size_t limit : {3u, 1u, 8u, 5u}) {
    FakeService fake;  // its own host: no connection of an earlier run to reuse
    std::vector<DownloadItem> items;
    for (int i = 0; i < 120; ++i) {
      // Small files end while long ones still arrive, so transfers free up and
      // start again all through the run.
      std::string body = content_of(i % 5 == 1 ? 0 : i);
      std::string path = "/objects/" + std::to_string(i);
      fake.serve(path, body);
      items.push_back(
          sha1_item(fake, path, body, home.root() / std::to_string(limit) / std::to_string(i)));
    }
    auto settings = settings_for(fake);
    settings.concurrency_limit = limit;
    download::Progress progress;
    auto result = download::download_all(items, settings, progress, {});
    ASSERT_TRUE(result) << result.error().message();
    EXPECT_EQ(progress.completed_files->load(), items.size());
    EXPECT_EQ(fake.requests().size(), items.size());
    EXPECT_LE(fake.connections(), limit) << "limit " << limit;
  }
}

// A folder the run has filled before is made again when it is taken away
// while the run goes on.
TEST(DownloadAll, MakesAgainAFolderTakenAwayMidRun) {
  pelmo_testing::TempHome home;
  FakeService fake;
  const fs::path kept = home.root() / "kept", taken = home.root() / "taken";
  fake.serve("/first", "first");
  fake.handle("GET", "/between", [&](const RecordedRequest&) {
    fs::remove_all(taken);  // its first file is in place: one transfer at a time
    return Response{200, "between"};
  });
  fake.serve("/last", "last");
  std::vector<DownloadItem> items{sha1_item(fake, "/first", "first", taken / "first"),
                                  sha1_item(fake, "/between", "between", kept / "between"),
                                  sha1_item(fake, "/last", "last", taken / "last")};
  auto settings = settings_for(fake);
  settings.concurrency_limit = 1;
  download::Progress progress;
  auto result = download::download_all(items, settings, progress, {});
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_EQ(pelmo_testing::read_file(taken / "last"), "last");
  EXPECT_FALSE(fs::exists(taken / "first"));
  EXPECT_EQ(pelmo_testing::read_file(kept / "between"), "between");
}

TEST(DownloadAll, RetriesAFailingFileUpToFiveTimes) {
  FakeService fake;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  const std::string body = "eventually fine";
  int calls = 0;
  fake.handle("GET", "/flaky", [&](const RecordedRequest&) {
    ++calls;
    if (calls == 1) return Response{503, "busy"};
    if (calls == 2) return Response{200, "eventually fin!"};  // wrong digest
    return Response{200, body};
  });
  fake.inject("/always", Fault{.status = 500});

  download::Progress progress;
  auto flaky = sha1_item(fake, "/flaky", body, home.root() / "flaky.txt");
  ASSERT_TRUE(download::download_all({flaky}, settings_for(fake), progress, {}));
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(pelmo_testing::read_file(flaky.path), body);
  EXPECT_EQ(progress.downloaded_bytes->load(),
            2 * body.size());  // bytes of the failed attempt stay counted
  EXPECT_TRUE(logs.contains(
      kTarget, "Checksum verification failed for " + fake.url("/flaky") + ": expected Sha1(\""));

  auto always = sha1_item(fake, "/always", "never", home.root() / "always.txt");
  auto failed = download::download_all({always}, settings_for(fake), progress, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind, Error::Kind::Request);
  EXPECT_EQ(failed.error().message(), "Request failed: HTTP status 500 for " + fake.url("/always"));
  EXPECT_EQ(fake.count("/always"), 5u);
  for (int attempt = 1; attempt <= 5; ++attempt) {
    EXPECT_EQ(logs.count(kTarget, "Download failed: " + fake.url("/always") +
                                      ", retried: " + std::to_string(attempt)),
              1u);
  }
  EXPECT_FALSE(logs.contains(kTarget, "retried: 6"));
  EXPECT_FALSE(fs::exists(always.path));
}

TEST(DownloadAll, TriesEachMirrorOnceThenTheOfficialAddress) {
  FakeService official;
  FakeService mirror_a;  // neither mirror has the file
  FakeService mirror_b;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  const std::string body = "library bytes";
  official.serve("/org/lib/1.0/lib-1.0.jar", body);

  auto settings = settings_for(official);
  settings.library_mirrors = {mirror_a.base_url() + "/maven", mirror_b.base_url()};
  auto item =
      sha1_item(official, "/org/lib/1.0/lib-1.0.jar", body, home.root() / "libraries" / "lib.jar");
  download::Progress progress;
  ASSERT_TRUE(download::download_all({item}, settings, progress, {}));

  EXPECT_EQ(mirror_a.count("/maven/org/lib/1.0/lib-1.0.jar"), 1u);
  EXPECT_EQ(mirror_b.count("/org/lib/1.0/lib-1.0.jar"), 1u);
  EXPECT_EQ(official.count("/org/lib/1.0/lib-1.0.jar"), 1u);
  EXPECT_TRUE(logs.contains("download::mirror", "Selected libraries mirror " + mirror_a.base_url() +
                                                    "/maven (0 active connection(s), 0 disabled)"));
  EXPECT_TRUE(logs.contains("download::mirror", "Selected libraries mirror " + mirror_b.base_url() +
                                                    " (0 active connection(s), 1 disabled)"));
  EXPECT_TRUE(logs.contains(kTarget, "Download attempt 3: " + item.url));
  EXPECT_TRUE(logs.contains(kTarget, "Download succeeded: " + item.url));
  EXPECT_EQ(pelmo_testing::read_file(item.path), body);
}

// Bodies that come slowly, as a bad server sends them. One that moves fewer
// bytes than the floor over its window (a trickle, a stall) from the file's
// own server fails the run at once, naming the file and its server; one cut
// short fails as a request, five times; a slow body that keeps moving is
// never cut. Alone (the client's thread) and beside another file (a lane).
TEST(DownloadAll, EndsBodiesThatStopMovingAndNeverOneThatMoves) {
  pelmo_testing::Gate stalled;  // outlives the fake, whose threads hold it
  FakeService fake;
  pelmo_testing::TempHome home;
  fake.handle("GET", "/trickle/client.jar",
              [](const RecordedRequest&) { return pelmo_testing::trickling_reply(); });
  fake.handle("GET", "/stall/client.jar", [&](const RecordedRequest&) {
    Response response;
    response.chunks = [&, first = true](std::string& piece) mutable {
      if (!std::exchange(first, false)) stalled.hold();
      piece = "{";
      return true;
    };
    return response;
  });
  const std::string cut(4096, 'c');
  fake.serve("/reset/client.jar", cut);
  fake.inject("/reset/client.jar", Fault{.truncate_after = 100});
  // 40 KiB a second, in pieces 50 ms apart, for over twice the floor's window.
  fake.handle("GET", "/moving/client.jar", [](const RecordedRequest&) {
    Response response;
    response.chunks = [n = 0](std::string& piece) mutable {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the fake's own pace
      piece.assign(2048, 'm');
      return ++n < 150;
    };
    return response;
  });
  fake.serve("/other", "other");

  struct Case {
    const char* name;
    bool alone;
    std::optional<Error::Kind> failure;  // none: the file arrives
    std::size_t requests;
  };
  const Case cases[] = {
      {"trickle", true, Error::Kind::Stalled, 1},
      {"stall", false, Error::Kind::Stalled, 1},
      {"reset", true, Error::Kind::Request, 5},
      {"moving", false, std::nullopt, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = std::string("/") + c.name + "/client.jar";
    auto settings = settings_for(fake);
    // The moving body gets a longer window: on a busy machine one of its
    // threads may get no CPU for a second, and that says nothing of the body.
    settings.stall_floor = {1024, std::chrono::seconds(c.failure ? 1 : 3)};
    std::vector<DownloadItem> items{
        {std::nullopt, Checksum::none(), fake.url(path), home.root() / c.name / "client.jar"}};
    if (!c.alone)
      items.push_back({5, Checksum::none(), fake.url("/other"), home.root() / c.name / "other"});

    auto result = download::download_all(items, settings, download::Progress{}, {});
    EXPECT_EQ(fake.count(path), c.requests);
    if (!c.failure) {
      ASSERT_TRUE(result) << result.error().message();
      EXPECT_EQ(fs::file_size(items[0].path), 150u * 2048);
      continue;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, *c.failure) << result.error().message();
    EXPECT_FALSE(fs::exists(items[0].path));
    if (c.failure == Error::Kind::Stalled) {
      EXPECT_EQ(result.error().message(),
                "The download of client.jar from 127.0.0.1 stalled: less than 1024 bytes a "
                "second for 1 s");
    }
  }
  stalled.release();
}

// The bytes of a trickle show in the progress as they come, long before its
// attempt could end.
TEST(DownloadAll, ShowsATricklesBytesAsTheyCome) {
  FakeService fake;
  pelmo_testing::TempHome home;
  fake.handle("GET", "/client.jar",
              [](const RecordedRequest&) { return pelmo_testing::trickling_reply(); });
  auto settings = settings_for(fake);
  settings.stall_floor.window = std::chrono::hours(1);
  download::Progress progress;
  std::stop_source stop;
  std::atomic<bool> shown = false;
  std::jthread watcher([&] {
    shown = pelmo_testing::wait_until([&] { return progress.downloaded_bytes->load() > 0; },
                                      std::chrono::seconds(60));
    stop.request_stop();
  });
  auto result = download::download_all(
      {{1'000'000, Checksum::none(), fake.url("/client.jar"), home.root() / "client.jar"}},
      settings, progress, stop.get_token());
  watcher.join();
  EXPECT_TRUE(shown);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Error::Kind::Cancelled);
}

// A mirror that stalls is a failed attempt like any other: the next source
// serves the file.
TEST(DownloadAll, AStalledMirrorGivesWayToTheNextSource) {
  FakeService official, mirror;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  const std::string body = "library bytes";
  official.serve("/org/lib/1.0/lib-1.0.jar", body);
  mirror.handle("GET", "/org/lib/1.0/lib-1.0.jar",
                [](const RecordedRequest&) { return pelmo_testing::trickling_reply(); });
  auto settings = settings_for(official);
  settings.library_mirrors = {mirror.base_url()};
  settings.stall_floor = {1024, std::chrono::seconds(1)};
  auto item = sha1_item(official, "/org/lib/1.0/lib-1.0.jar", body, home.root() / "lib.jar");
  ASSERT_TRUE(download::download_all({item}, settings, download::Progress{}, {}));
  EXPECT_TRUE(logs.contains(
      kTarget, "Download failed: " + mirror.url("/org/lib/1.0/lib-1.0.jar") + ", retried: 1"));
  EXPECT_EQ(official.count("/org/lib/1.0/lib-1.0.jar"), 1u);
  EXPECT_EQ(pelmo_testing::read_file(item.path), body);
}

// A mirror that keeps stalling is asked after the official address once it
// failed a few files of the run: the rest of the run does not wait its stall
// window per file, and the log says why once.
TEST(DownloadAll, AMirrorThatKeepsFailingIsAskedAfterTheOfficialAddress) {
  FakeService official, mirror;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  auto settings = settings_for(official);
  settings.library_mirrors = {mirror.base_url()};
  settings.stall_floor = {1024, std::chrono::seconds(1)};
  settings.concurrency_limit = 2;
  std::vector<DownloadItem> items;
  for (int i = 0; i < 12; ++i) {
    const std::string path = "/org/lib/" + std::to_string(i) + "/lib.jar";
    const std::string body = "library " + std::to_string(i);
    official.serve(path, body);
    mirror.handle("GET", path,
                  [](const RecordedRequest&) { return pelmo_testing::trickling_reply(); });
    items.push_back(sha1_item(official, path, body, home.root() / (std::to_string(i) + ".jar")));
  }
  ASSERT_TRUE(download::download_all(items, settings, download::Progress{}, {}));
  std::size_t asked = 0;
  for (int i = 0; i < 12; ++i) asked += mirror.count("/org/lib/" + std::to_string(i) + "/lib.jar");
  // The failures that turn it, and at most one more per transfer already under way.
  EXPECT_GE(asked, std::size_t(download::mirror::kMirrorFailuresBeforeOfficialFirst));
  EXPECT_LE(asked, std::size_t(download::mirror::kMirrorFailuresBeforeOfficialFirst) + 1);
  EXPECT_EQ(logs.count("download::mirror", "Mirror " + mirror.base_url() +
                                               " failed 3 downloads: the official address is "
                                               "asked first for the rest of this run"),
            1u);
}

// A low speed limit over many small files beside a large one: the limit
// paces the run, and no transfer waiting its turn fails meanwhile, however
// strict the floor for moving bodies.
TEST(DownloadAll, ASpeedLimitPacesTheRunWithoutFailingAnyFile) {
  FakeService fake;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  std::mt19937 random(7);
  std::vector<DownloadItem> items;
  auto add = [&](const std::string& path, std::size_t size) {
    std::string body(size, '\0');
    for (auto& byte : body) byte = static_cast<char>(random());
    fake.serve(path, body);
    items.push_back(sha1_item(fake, path, body, home.root() / path.substr(1)));
  };
  add("/large", 3 * 1024 * 1024);
  for (int i = 0; i < 100; ++i) add("/small" + std::to_string(i), 4096);
  const std::uint64_t total = download::declared_total_size(items);
  auto settings = settings_for(fake);
  constexpr std::uint64_t kLimit = 1024 * 1024;
  settings.max_download_speed = kLimit;
  settings.stall_floor = {1024, std::chrono::seconds(1)};

  download::Progress progress;
  const auto start = std::chrono::steady_clock::now();
  auto result = download::download_all(items, settings, progress, {});
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_EQ(logs.count(kTarget, "Download failed"), 0u);
  for (const auto& item : items) EXPECT_EQ(fake.count(item.url.substr(fake.base_url().size())), 1u);
  EXPECT_EQ(progress.completed_files->load(), items.size());
  // Not faster than the limit allows: a second's worth ahead and a piece per
  // lane, with half the time again to spare.
  const double allowed = static_cast<double>(total - kLimit - 2 * 128 * 1024) / kLimit;
  EXPECT_GE(seconds, allowed / 2) << "took " << seconds << " s for " << total << " bytes";
}

// If the HTTP library fails under a lane (not one transfer), the files it
// would have tried again are not fetched: the run fails with that reason
// instead of succeeding without them.
TEST(DownloadAll, AFailureOfTheHttpLibraryFailsTheRun) {
  pelmo_testing::Gate held;
  FakeService fake;
  pelmo_testing::TempHome home;
  fake.handle("GET", "/held", [&](const RecordedRequest&) {
    held.hold();
    return Response{200, "late"};
  });
  std::atomic<bool> fail = false;
  shared::HttpClient::Options options{true, "PelmoApps/test"};
  options.lane_step_fails = [&] { return fail.load(); };
  auto settings = settings_for(fake);
  settings.http = std::make_shared<shared::HttpClient>(options);
  settings.concurrency_limit = 2;
  std::vector<DownloadItem> items;
  for (int i = 0; i < 3; ++i)
    items.push_back({std::nullopt, Checksum::none(), fake.url("/held"),
                     home.root() / ("file" + std::to_string(i))});
  std::jthread failer([&] {
    EXPECT_TRUE(held.wait_arrivals(2));
    fail = true;
    held.release();
  });
  auto result = download::download_all(items, settings, download::Progress{}, {});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Error::Kind::Request);
  EXPECT_NE(result.error().message().find("the HTTP library failed"), std::string::npos)
      << result.error().message();
  EXPECT_EQ(fake.count("/held"), 2u);
}

TEST(DownloadAll, NeverDamagesTheFileAlreadyInPlace) {
  const std::string good = "the good file that was there";
  const std::string fresh = "the new version of the file, longer than before";
  struct Case {
    const char* name;
    Fault fault;
    download::Error::Kind kind;  // what the caller is told
  };
  const Case cases[] = {
      {"truncated body", Fault{.truncate_after = 10}, download::Error::Kind::Request},
      {"wrong digest", Fault{.corrupt = true}, download::Error::Kind::ChecksumMismatch},
      {"missing", Fault{.status = 404}, download::Error::Kind::Request},
  };
  for (const auto& c : cases) {
    for (bool single : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (single ? " (download_file)" : " (download_all)"));
      FakeService fake;
      pelmo_testing::TempHome home;
      fake.serve("/file", fresh);
      fake.inject("/file", c.fault);
      fs::path target = home.root() / "dir" / "file.bin";
      pelmo_testing::write_file(target, good);
      auto item = sha1_item(fake, "/file", fresh, target);

      download::Progress progress;
      auto result = single ? download::download_file(*pelmo_testing::http(), item, progress, {})
                           : download::download_all({item}, settings_for(fake), progress, {});
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().kind, c.kind) << result.error().message();
      EXPECT_EQ(pelmo_testing::read_file(target), good);
      EXPECT_TRUE(strays(target.parent_path(), target).empty());
    }
  }
}

TEST(DownloadAll, StopsAtTheDeclaredSize) {
  const std::string good = "the good file that was there";
  const std::string fresh = "the new version of the file";
  constexpr int kPieces = 1024;  // 64 MiB per answer, far beyond the declared size
  std::atomic<int> longest = 0;  // pieces of the longest answer; outlives the fakes' threads
  for (bool endless : {false, true}) {
    for (bool single : {false, true}) {
      SCOPED_TRACE(std::string(endless ? "endless body" : "announced length") +
                   (single ? " (download_file)" : " (download_all)"));
      FakeService fake;
      pelmo_testing::TempHome home;
      if (endless) {
        // Chunked, with no length announced: only the bytes themselves tell.
        fake.handle("GET", "/file", [&](const RecordedRequest&) {
          Response response;
          response.chunks = [&, sent = 0](std::string& piece) mutable {
            piece = sent == 0 ? fresh : std::string(64 * 1024, '#');
            longest = std::max(longest.load(), ++sent);
            return sent < kPieces;
          };
          return response;
        });
      } else {
        fake.serve("/file", fresh + " and more");
      }
      fs::path target = home.root() / "dir" / "file.bin";
      pelmo_testing::write_file(target, good);
      auto item = sha1_item(fake, "/file", fresh, target);

      download::Progress progress;
      auto result = single ? download::download_file(*pelmo_testing::http(), item, progress, {})
                           : download::download_all({item}, settings_for(fake), progress, {});
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().kind, Error::Kind::TooLarge);
      EXPECT_EQ(result.error().message(), "Download larger than its declared " +
                                              std::to_string(fresh.size()) +
                                              " bytes: " + fake.url("/file"));
      EXPECT_EQ(pelmo_testing::read_file(target), good);
      EXPECT_TRUE(strays(target.parent_path(), target).empty());
      // Not one byte past the declared size was written, on any attempt.
      EXPECT_LE(progress.downloaded_bytes->load(), (single ? 1 : 5) * fresh.size());
    }
  }
  // Each transfer ended early: no server could send its whole answer.
  EXPECT_LT(longest.load(), kPieces);
}

TEST(DownloadAll, JudgesExistingFiles) {
  FakeService fake;
  pelmo_testing::TempHome home;
  fake.serve("/a", "fresh a");
  fake.serve("/b", "fresh b");
  fake.serve("/c", "fresh c");

  // Present without a digest: kept whatever it holds.
  pelmo_testing::write_file(home.root() / "a", "anything");
  DownloadItem no_digest{std::nullopt, Checksum::none(), fake.url("/a"), home.root() / "a"};
  // A directory where the file should be: not trusted, and not replaced either.
  fs::create_directories(home.root() / "b" / "inside");
  DownloadItem directory{std::nullopt, Checksum::none(), fake.url("/b"), home.root() / "b"};
  // An upper-case digest never matches, however often the file is fetched.
  std::string upper = pelmo_testing::sha1_hex("fresh c");
  for (auto& ch : upper) ch = static_cast<char>(std::toupper(ch));
  DownloadItem shouting{std::nullopt, Checksum::sha1(upper), fake.url("/c"), home.root() / "c"};

  download::Progress progress;
  auto remaining = download::verify_existing_files({no_digest, directory, shouting}, progress);
  ASSERT_EQ(remaining.size(), 2u);
  EXPECT_EQ(remaining[0].url, directory.url);
  EXPECT_EQ(progress.completed_files->load(), 1u);
  EXPECT_FALSE(progress.downloading());

  auto dir_result =
      download::download_all({no_digest, directory}, settings_for(fake), progress, {});
  ASSERT_FALSE(dir_result);
  EXPECT_EQ(dir_result.error().kind, Error::Kind::Io);
  EXPECT_TRUE(fs::is_directory(home.root() / "b" / "inside"));
  EXPECT_EQ(fake.count("/a"), 0u);

  auto mismatch = download::download_all({shouting}, settings_for(fake), progress, {});
  ASSERT_FALSE(mismatch);
  EXPECT_EQ(mismatch.error().kind, Error::Kind::ChecksumMismatch);
  EXPECT_EQ(mismatch.error().message(), "Checksum verification failed for " + fake.url("/c"));
  EXPECT_EQ(fake.count("/c"), 5u);
  EXPECT_FALSE(fs::exists(home.root() / "c"));
}

TEST(DownloadAll, RefusesUnparsableAddressesBeforeDownloading) {
  FakeService fake;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  fake.serve("/ok", "ok");
  DownloadItem ok{std::nullopt, Checksum::none(), fake.url("/ok"), home.root() / "ok"};
  DownloadItem broken{std::nullopt, Checksum::none(), "::not a url::", home.root() / "broken"};

  auto invalid = download::download_all({ok, broken}, settings_for(fake), download::Progress{}, {});
  ASSERT_FALSE(invalid);
  EXPECT_EQ(invalid.error().kind, Error::Kind::InvalidUrl);
  EXPECT_EQ(fake.requests().size(), 0u);
  EXPECT_FALSE(logs.contains(kTarget, "Starting concurrent download"));

  broken.mirror_class =
      download::MirrorClass::Libraries;  // not parsed up front: each attempt fails
  auto request = download::download_all({broken}, settings_for(fake), download::Progress{}, {});
  ASSERT_FALSE(request);
  EXPECT_EQ(request.error().kind, Error::Kind::Request);
  EXPECT_EQ(logs.count(kTarget, "Download failed: ::not a url::"), 5u);
}

TEST(DownloadAll, OneFailureCancelsTheDownloadsInFlight) {
  pelmo_testing::Gate stalled;
  FakeService fake;
  pelmo_testing::TempHome home;
  std::vector<DownloadItem> items;
  for (int i = 0; i < 7; ++i) {
    std::string path = "/slow/" + std::to_string(i);
    fake.handle("GET", path, [&](const RecordedRequest&) {
      stalled.hold();
      return Response{200, "slow"};
    });
    items.push_back(
        {std::nullopt, Checksum::none(), fake.url(path), home.root() / std::to_string(i)});
  }
  fake.handle("GET", "/broken", [&](const RecordedRequest&) {
    stalled.wait_arrivals(7);  // fail only once the other seven are in flight
    return Response{404, "gone"};
  });
  items.push_back({std::nullopt, Checksum::none(), fake.url("/broken"), home.root() / "broken"});
  for (int i = 0; i < 3; ++i) {
    items.push_back({std::nullopt, Checksum::none(), fake.url("/later"),
                     home.root() / ("later" + std::to_string(i))});
  }

  auto result = download::download_all(items, settings_for(fake), download::Progress{}, {});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Error::Kind::Request);
  EXPECT_EQ(fake.count("/later"), 0u);
  for (const auto& item : items) EXPECT_FALSE(fs::exists(item.path)) << item.path;
  stalled.release();
}

TEST(DownloadAll, StopsWhenTheCallerCancels) {
  pelmo_testing::Gate stalled;
  FakeService fake;
  pelmo_testing::TempHome home;
  fake.handle("GET", "/slow", [&](const RecordedRequest&) {
    stalled.hold();
    return Response{200, "slow"};
  });
  std::stop_source stop;
  std::jthread canceller([&] {
    stalled.wait_arrivals(1);
    stop.request_stop();
  });
  DownloadItem item{std::nullopt, Checksum::none(), fake.url("/slow"), home.root() / "slow"};
  auto result =
      download::download_all({item}, settings_for(fake), download::Progress{}, stop.get_token());
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Error::Kind::Cancelled);
  EXPECT_EQ(fake.count("/slow"), 1u);
  stalled.release();
}

// Over its speed limit a run holds a transfer once it has taken more than the
// limit allows: the rest of the body waits although the server sent it, and
// a stop ends the run there. Alone (the client's own thread waits) and beside
// another file (its lane pauses it).
class HeldOverTheSpeedLimit : public ::testing::TestWithParam<bool> {};

TEST_P(HeldOverTheSpeedLimit, TheRestOfTheBodyWaitsAndAStopEndsIt) {
  const bool beside_another = GetParam();
  FakeService fake;
  pelmo_testing::TempHome home;
  constexpr std::size_t kPiece = 16 * 1024, kPieces = 4;
  fake.handle("GET", "/held", [&](const RecordedRequest&) {
    Response response;
    response.chunks = [n = std::size_t{0}](std::string& piece) mutable {
      piece.assign(kPiece, 'b');
      return ++n < kPieces;
    };
    return response;
  });
  const std::string other(100, 'o');
  fake.serve("/other", other);
  auto settings = settings_for(fake);
  settings.max_download_speed = 1025;
  std::vector<DownloadItem> items{
      {std::nullopt, Checksum::none(), fake.url("/held"), home.root() / "held"}};
  if (beside_another)
    items.push_back({other.size(), Checksum::none(), fake.url("/other"), home.root() / "other"});

  download::Progress progress;
  std::stop_source stop;
  std::jthread watcher([&] {
    // A piece of the held body has been taken: the next waits some 15 s.
    const std::uint64_t taken = beside_another ? other.size() : 0;
    for (int i = 0; i < 30000 && progress.downloaded_bytes->load() <= taken; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop.request_stop();
  });
  auto result = download::download_all(items, settings, progress, stop.get_token());
  watcher.join();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind, Error::Kind::Cancelled);
  EXPECT_FALSE(fs::exists(home.root() / "held"));
  EXPECT_LT(progress.downloaded_bytes->load(), kPiece * kPieces);
}

INSTANTIATE_TEST_SUITE_P(BothThreads, HeldOverTheSpeedLimit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "BesideAnother" : "Alone"; });

TEST(DownloadAll, LogsAnEmptyRun) {
  pelmo_testing::LogCapture logs;
  ASSERT_TRUE(download::download_all({}, download::DownloadSettings{}, download::Progress{}, {}));
  EXPECT_TRUE(
      logs.contains(kTarget, "Checked 0 existing file(s): 0 already verified, 0 to download"));
  EXPECT_TRUE(logs.contains(kTarget, "Starting concurrent download of 0 task(s), total 0 byte(s)"));
  EXPECT_TRUE(logs.contains(kTarget, "Concurrent download finished"));
}

TEST(DownloadFile, TakesTheDeclaredSizeAsTotalAndReplacesTheFile) {
  FakeService fake;
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  const std::string body(100, 'z');
  fake.serve("/plugin.so", body);
  fs::path target = home.root() / "native" / "plugin.so";
  pelmo_testing::write_file(target, "old plugin");

  download::Progress progress;
  progress.speed->store(5);
  DownloadItem item{120,
                    Checksum::sha256(shared::digest::hex(shared::digest::Algorithm::Sha256, body)),
                    fake.url("/plugin.so"), target};
  ASSERT_TRUE(download::download_file(*pelmo_testing::http(), item, progress, {}));
  EXPECT_EQ(pelmo_testing::read_file(target), body);
  EXPECT_EQ(progress.snapshot(), (download::ProgressSnapshot{120, 120, true}));
  EXPECT_EQ(progress.completed_files->load(), 1u);
  EXPECT_EQ(progress.total_files->load(), 1u);
  EXPECT_TRUE(logs.contains(kTarget, "Downloading: " + item.url + " -> " + target.string()));
  EXPECT_TRUE(logs.contains(
      kTarget, "Content-Length header (100 bytes) does not match declared size (120 bytes) for " +
                   item.url));
  EXPECT_TRUE(logs.contains(kTarget, "Download finished: " + item.url));

  item.size.reset();
  ASSERT_TRUE(download::download_file(*pelmo_testing::http(), item, progress, {}));
  EXPECT_EQ(progress.snapshot().total_bytes, 100u);
  EXPECT_TRUE(logs.contains(
      kTarget, "No declared size, using Content-Length header: 100 bytes for " + item.url));
  EXPECT_TRUE(strays(target.parent_path(), target).empty());
}

TEST(VerifyBody, ChecksABodyHeldWholeAsADownloadedFile) {
  const std::string body = "the document";
  const std::string digest = pelmo_testing::sha1_hex(body);
  const std::string url = "http://127.0.0.1:1/doc.json";
  struct Case {
    Checksum checksum;
    std::optional<std::uint64_t> size;
    std::optional<Error> error;
  } cases[] = {
      {Checksum::sha1(digest), body.size(), std::nullopt},
      {Checksum::sha1(digest), std::nullopt, std::nullopt},
      {Checksum::none(), std::nullopt, std::nullopt},
      {Checksum::sha1(pelmo_testing::sha1_hex("another")), body.size(),
       Error::checksum_mismatch(url)},
      {Checksum::sha1(digest), body.size() - 1, Error::too_large(url, body.size() - 1)},
  };
  for (const auto& c : cases) {
    pelmo_testing::LogCapture log;
    auto checked = download::verify_body(body, url, c.checksum, c.size);
    EXPECT_EQ(checked.has_value(), !c.error) << c.checksum.debug();
    if (c.error && !checked) {
      EXPECT_EQ(checked.error(), *c.error);
    }
    if (c.error && c.error->kind == Error::Kind::ChecksumMismatch) {
      EXPECT_TRUE(log.contains("[download][ERROR] Checksum verification failed for " + url +
                               ": expected " + c.checksum.debug()));
    }
  }
}

// What one Play has proved is not read again by that Play; a file changed or
// replaced since is, and so is every file in a later Play.
TEST(DownloadAll, ReadsAgainOnlyWhatChangedSinceThePlayProvedIt) {
  FakeService fake;
  pelmo_testing::TempHome home;
  std::vector<DownloadItem> items;
  for (std::string name : {"kept", "replaced", "grown", "touched"}) {
    const std::string body = "the " + name + " file";
    fake.serve("/" + name, body);
    items.push_back(sha1_item(fake, "/" + name, body, home.root() / "objects" / name));
  }
  auto settings = settings_for(fake);
  settings.verified = std::make_shared<download::VerifiedFiles>();
  const auto& play = *settings.verified;
  download::Progress progress;

  ASSERT_TRUE(download::download_all(items, settings, progress, {}));
  ASSERT_TRUE(download::download_all(items, settings, progress, {}));
  EXPECT_EQ(play.hashes(), 0u);
  EXPECT_EQ(fake.requests().size(), 4u);

  // The same bytes under a new inode, a longer body in place, and only new times.
  pelmo_testing::write_file(home.root() / "copy", "the replaced file");
  fs::rename(home.root() / "copy", items[1].path);
  pelmo_testing::write_file(items[2].path, "the grown file, grown");
  const struct timespec times[2] = {{1000, 0}, {1000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, items[3].path.c_str(), times, 0), 0);

  ASSERT_TRUE(download::download_all(items, settings, progress, {}));
  EXPECT_EQ(play.hashes(), 3u);
  EXPECT_EQ(fake.count("/grown"), 2u);  // its digest failed: fetched again
  EXPECT_EQ(fake.requests().size(), 5u);
  EXPECT_EQ(pelmo_testing::read_file(items[2].path), "the grown file");

  // Each file read or fetched above is proved as it stands now.
  ASSERT_TRUE(download::download_all(items, settings, progress, {}));
  EXPECT_EQ(play.hashes(), 3u);

  // A digest other than the one a file was proved against proves nothing.
  auto other = items;
  other[0].checksum = Checksum::sha1(pelmo_testing::sha1_hex("something else"));
  other.resize(1);
  EXPECT_EQ(download::verify_existing_files(other, progress, settings.verified.get()).size(), 1u);
  EXPECT_EQ(play.hashes(), 4u);

  // A later Play keeps no record of this one's.
  download::VerifiedFiles later;
  EXPECT_TRUE(download::verify_existing_files(items, progress, &later).empty());
  EXPECT_EQ(later.hashes(), 4u);
}
