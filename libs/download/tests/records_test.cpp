/*
 * Checks the download library's building blocks one at a time: checksums, shared progress
 * counters, mirror choice and the speed limit. The tests are independent, but inside one test the
 * order of calls often matters, since counters, mirror loads and booked time carry over from one
 * expectation to the next. Progress and mirror loads are shared through handles, so a change made
 * through one holder is looked for through another. The speed limit tests pass their own time
 * points instead of waiting, while the sampler and tracking tests run against real concurrency and
 * so spin or accept a range of results.
 */
#include <gtest/gtest.h>

#include <thread>
#include <tuple>

#include "download/download.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

using download::Checksum;
using download::DownloadItem;
using download::MirrorClass;
using download::ProgressSnapshot;

// Each row feeds the same "hello" to a hasher of one kind and verifies it against a checksum that
// may be of another kind. Comparison is exact text, so an upper case digest fails although it
// names the same bytes.
TEST(Checksum, MatchesOnlyLowerCaseDigestsOfTheSameKind) {
  const std::string body = "hello";
  const std::string sha1 = pelmo_testing::sha1_hex(body);
  std::string upper = sha1;
  for (auto& c : upper) c = static_cast<char>(std::toupper(c));
  const std::string sha256 = shared::digest::hex(shared::digest::Algorithm::Sha256, body);
  const std::string sha512 = shared::digest::hex(shared::digest::Algorithm::Sha512, body);

  struct Case {
    // The kind the hasher is built with, which may differ from the kind of the expected checksum.
    Checksum::Kind state;
    Checksum expected;
    bool matches;
  };
  const Case cases[] = {
      {Checksum::Kind::Sha1, Checksum::sha1(sha1), true},
      {Checksum::Kind::Sha1, Checksum::sha1(upper), false},
      {Checksum::Kind::Sha256, Checksum::sha256(sha256), true},
      {Checksum::Kind::Sha512, Checksum::sha512(sha512), true},
      {Checksum::Kind::Sha1, Checksum::sha256(sha256), false},
      {Checksum::Kind::Sha1, Checksum::none(), false},
      {Checksum::Kind::None, Checksum::none(), true},
      {Checksum::Kind::None, Checksum::sha1(sha1), false},
  };
  for (const auto& c : cases) {
    download::checksum::Hasher hasher(c.state);
    // Splitting the body shows that the digest depends on the joined bytes and not on how they
    // were cut into updates.
    hasher.update("hel");
    hasher.update("lo");
    EXPECT_EQ(hasher.verify(c.expected), c.matches) << c.expected.debug();
  }
  // A four-digit digest is accepted here, so building a checksum does not insist on the full SHA-1
  // length.
  EXPECT_EQ(Checksum::sha1("ab12").debug(), "Sha1(\"ab12\")");
  EXPECT_EQ(Checksum::none().debug(), "None");
}

TEST(Progress, SnapshotsResetsAndSharedCells) {
  download::Progress progress;
  EXPECT_EQ(progress.snapshot(), (ProgressSnapshot{0, 0, true}));

  // Copying shares the counters and the flag: 7 stored through a cell and 9 and false stored
  // through the copy all show up in the original's snapshot.
  download::Progress copy = progress;
  auto cell = progress.downloaded_bytes;
  cell->store(7);
  copy.total_bytes->store(9);
  copy.set_downloading(false);
  EXPECT_EQ(progress.snapshot(), (ProgressSnapshot{7, 9, false}));

  progress.speed->store(3);
  progress.reset();
  EXPECT_EQ(progress.snapshot(), (ProgressSnapshot{0, 0, false}));  // the flag stays
  // Speed is not part of the snapshot, so it needs its own check. Reading it through the copy
  // shows that reset writes zero into the shared cells and does not swap in new ones.
  EXPECT_EQ(copy.speed->load(), 0u);
}

TEST(Progress, NotifierPassesOnOnlyChanges) {
  std::vector<ProgressSnapshot> seen;
  download::ProgressNotifier notifier([&](const ProgressSnapshot& s) { seen.push_back(s); });
  notifier.update({0, 0, false});  // the first always passes, even all zero
  notifier.update({0, 0, false});
  notifier.update({0, 0, true});  // the flag alone is a change
  notifier.update({5, 10, true});
  notifier.update({5, 10, true});
  // Five updates leave three entries, because each is compared with the one before it.
  EXPECT_EQ(seen, (std::vector<ProgressSnapshot>{{0, 0, false}, {0, 0, true}, {5, 10, true}}));
}

TEST(Progress, SpeedIsTheSumOfTheLastTwentySamples) {
  download::SpeedWindow window;
  // The sum climbs to 20,000 at the twentieth push and stays there, as each later push drops the
  // oldest 1,000.
  for (std::uint64_t period = 1; period <= 25; ++period) {
    EXPECT_EQ(window.push(1'000), std::min<std::uint64_t>(period, 20) * 1'000) << period;
  }
  // A zero sample still takes a slot: it pushes out one 1,000 and leaves nineteen of them.
  EXPECT_EQ(window.push(0), 19'000u);
}

TEST(Progress, SamplerPublishesAtOnceAndStopsWhenDropped) {
  auto bytes = download::make_counter(500);
  auto speed = download::make_counter();
  // One deadline bounds both spin loops, so a sampler that never publishes or never stops ends in
  // a failed expectation and not a hang.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  {
    // The inner scope matters: leaving it destroys the sampler, which is what tells its thread to
    // stop.
    auto sampler = download::spawn_speed_sampler(bytes, speed);
    while (speed->load() != 500 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    EXPECT_EQ(speed->load(), 500u);
    EXPECT_EQ(bytes->load(), 0u);  // emptied by the sample
  }
  // The thread lets go of its counters once it has seen the stop.
  while (bytes.use_count() > 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_EQ(bytes.use_count(), 1);
  EXPECT_EQ(speed.use_count(), 1);
}

TEST(Progress, TrackingReportsWhileRunningAndOnceAtTheEnd) {
  download::Progress progress;
  std::vector<ProgressSnapshot> reports;
  auto result = download::track_progress([] { return 42; }, progress,
                                         [&](const ProgressSnapshot& s) { reports.push_back(s); });
  EXPECT_EQ(result, 42);
  // Work this short may end before a report is made during the run, so either one or two reports
  // are right.
  EXPECT_GE(reports.size(), 1u);
  EXPECT_LE(reports.size(), 2u);

  reports.clear();
  // Set from the report callback and polled by the work, which cannot return until three reports
  // have come. Without reports during the run this would spin forever.
  std::atomic<bool> finish{false};
  auto done = download::track_progress(
      [&] {
        progress.downloaded_bytes->store(10);
        while (!finish) std::this_thread::yield();
        // Stored after the last release, so the closing report has to read the counters once the
        // work has returned in order to show 20.
        progress.downloaded_bytes->store(20);
        return std::string("done");
      },
      progress,
      [&](const ProgressSnapshot& s) {
        reports.push_back(s);
        if (reports.size() == 3) finish = true;
      });
  EXPECT_EQ(done, "done");
  // Three reports released the work and the closing one makes at least four; more may slip in
  // before the work sees the flag.
  ASSERT_GE(reports.size(), 4u);
  EXPECT_EQ(reports.back().downloaded_bytes, 20u);
}

TEST(Mirrors, ClassifiesUnclassifiedItemsByHost) {
  shared::Endpoints endpoints;
  // The class defaults to Other, which is what marks an item as still to be classified.
  auto item = [](std::string url, MirrorClass c = MirrorClass::Other) {
    return DownloadItem{std::nullopt, Checksum::none(), std::move(url), "x", c};
  };
  std::vector<DownloadItem> items = {
      item(endpoints.libraries + "/a/b.jar"),
      item("http://" + endpoints.libraries.substr(8) + "/a/b.jar"),  // another scheme, same host
      item(endpoints.assets + "/ab/abcd"),
      item(endpoints.modrinth_cdn + "/data/x.jar"),
      item("https://example.org/file"),
      item(endpoints.libraries + "/c.jar", static_cast<MirrorClass>(8)),
      item("not a url", MirrorClass::Libraries),  // classified already: not parsed
  };
  auto classified = download::mirror::classify_items(items, endpoints);
  ASSERT_TRUE(classified);
  std::vector<MirrorClass> classes;
  for (const auto& i : *classified) classes.push_back(i.mirror_class);
  EXPECT_EQ(classes, (std::vector<MirrorClass>{MirrorClass::Libraries, MirrorClass::Libraries,
                                               MirrorClass::Assets, MirrorClass::ModrinthCdn,
                                               MirrorClass::Other, static_cast<MirrorClass>(8),
                                               MirrorClass::Libraries}));

  // One address that cannot be parsed fails the whole call, even though the item before it is
  // good.
  auto bad = download::mirror::classify_items(
      {item("https://ok.example/x"), item("no scheme here")}, endpoints);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, download::Error::Kind::InvalidUrl);
}

TEST(Mirrors, RewritesTheOfficialBaseAsWritten) {
  shared::Endpoints endpoints;
  std::string official = *download::mirror::official_base(MirrorClass::Libraries, endpoints);
  EXPECT_EQ(official, "https://libraries.minecraft.net");
  EXPECT_EQ(download::mirror::official_base(MirrorClass::Assets, endpoints),
            "https://resources.download.minecraft.net");
  EXPECT_FALSE(download::mirror::official_base(MirrorClass::ModrinthCdn, endpoints));

  using download::mirror::rewrite_address;
  EXPECT_EQ(rewrite_address(official + "/org/x.jar", official, "https://m.example/maven"),
            "https://m.example/maven/org/x.jar");
  // The base is swapped as plain text, so a trailing slash on the mirror is kept and doubles up.
  EXPECT_EQ(rewrite_address(official + "/org/x.jar", official, "https://m.example/"),
            "https://m.example//org/x.jar");
  // The scheme is part of the compared prefix, so this address comes back unchanged, although
  // classification by host would count it as a library.
  EXPECT_EQ(rewrite_address("http://libraries.minecraft.net/x.jar", official, "https://m.example"),
            "http://libraries.minecraft.net/x.jar");
}

TEST(Mirrors, PicksTheLeastBusyMirrorNotYetFailed) {
  pelmo_testing::LogCapture logs;
  download::DownloadSettings settings;
  // The repeated address must collapse into one mirror with one load counter.
  settings.library_mirrors = {"https://a.example", "https://b.example", "https://a.example"};
  auto set = download::mirror::MirrorSet::from_settings(settings);

  EXPECT_FALSE(set.select(MirrorClass::Assets, {}));  // none configured for assets
  EXPECT_FALSE(set.select(MirrorClass::Other, {}));

  // Selecting also adds one to the mirror's active count, so each call here changes what the next
  // one picks.
  auto first = set.select(MirrorClass::Libraries, {});  // 0 and 0: the first configured
  ASSERT_TRUE(first);
  EXPECT_EQ(first->base, "https://a.example");
  auto second = set.select(MirrorClass::Libraries, {});  // 1 and 0
  EXPECT_EQ(second->base, "https://b.example");
  auto third = set.select(MirrorClass::Libraries, {});  // 1 and 1: the first again
  EXPECT_EQ(third->base, "https://a.example");
  // Both picks of this address landed on the same counter; a separate entry for the duplicate
  // would have left 1 here.
  EXPECT_EQ(first->active->load(), 2u);
  // A holder gives its connection back by subtracting from the shared counter, which the set sees
  // at its next choice.
  second->active->fetch_sub(1);
  EXPECT_EQ(set.select(MirrorClass::Libraries, {})->base, "https://b.example");  // 2 and 0

  // Exclusion outranks load: the busier mirror wins because the other is ruled out. The log line
  // checked below shows its count of 2 from before this pick is added.
  auto excluded = set.select(MirrorClass::Libraries, {"https://b.example"});
  EXPECT_EQ(excluded->base, "https://a.example");
  EXPECT_FALSE(set.select(MirrorClass::Libraries, {"https://a.example", "https://b.example"}));
  EXPECT_TRUE(logs.contains(
      "download::mirror",
      "Selected libraries mirror https://a.example (2 active connection(s), 1 disabled)"));
}

TEST(Settings, SpeedLimitsAbove1024Only) {
  download::DownloadSettings settings;
  // Naming the pair type in the first row lets the list's type be deduced, and the other rows
  // convert to it.
  for (const auto& [limit, limited] :
       {std::pair<std::uint64_t, bool>{0, false}, {1'024, false}, {1'025, true}, {50'000, true}}) {
    settings.max_download_speed = limit;
    EXPECT_EQ(settings.limits_speed(), limited) << limit;
  }
}

// Bytes go in the order they are asked for, each piece once its turn is paid
// for: the run starts with nothing saved, and an idle while saves a tenth of
// a second's worth.
TEST(SpeedLimit, HandsOutTheRateInTurnWithATenthOfASecondSaved) {
  using namespace std::chrono_literals;
  // A made-up start time keeps the results exact, as every call is told what time it is.
  const auto t0 = download::SpeedLimit::Clock::time_point{} + 1h;
  download::SpeedLimit limit(2000, t0);
  EXPECT_EQ(limit.reserve(1000, t0), t0);  // nothing owed yet: goes, 500 ms owed
  EXPECT_EQ(limit.reserve(1000, t0), t0 + 500ms);
  EXPECT_EQ(limit.reserve(10, t0 + 100ms), t0 + 1s);  // its turn, however early it asks
  // The earlier bookings ran out at 1.005 s, so at 2 s nothing is owed and the piece goes at once.
  EXPECT_EQ(limit.reserve(10, t0 + 2s), t0 + 2s);
  // An idle while saves 200 bytes: they go at once, and so does the piece
  // after them, which owes; the next waits.
  EXPECT_EQ(limit.reserve(200, t0 + 1h), t0 + 1h);
  // At 2,000 bytes a second the 200 bytes used up exactly the 100 ms saved. This byte still goes
  // at once but owes 500 us, which the next one waits out.
  EXPECT_EQ(limit.reserve(1, t0 + 1h), t0 + 1h);
  EXPECT_EQ(limit.reserve(1, t0 + 1h), t0 + 1h + 500us);
}

// A held piece is counted once, however often (and in however many parts)
// the transfer asks for it again; a piece asked for early waits the rest.
TEST(SpeedLimit, ATransferWaitsOncePerPiece) {
  using namespace std::chrono_literals;
  const auto t0 = download::SpeedLimit::Clock::time_point{} + 1h;
  download::SpeedLimit limit(1000, t0);
  // Both draw on the same limit, while each remembers the piece it has already booked.
  download::PacedTransfer first(limit), second(limit);
  EXPECT_EQ(first.wait(500, t0), 0s);
  EXPECT_EQ(second.wait(500, t0), 500ms);
  // Asking again books nothing new: the turn stays at 500 ms, of which 200 have passed.
  EXPECT_EQ(second.wait(500, t0 + 200ms), 300ms);
  EXPECT_EQ(second.wait(300, t0 + 500ms), 0s);  // handed over split in two
  EXPECT_EQ(second.wait(200, t0 + 500ms), 0s);
  // Its turn was booked behind the second's, whatever came in between.
  EXPECT_EQ(first.wait(100, t0 + 500ms), 500ms);
  EXPECT_EQ(first.wait(100, t0 + 1s), 0s);
  // The second's piece ran the bookings to 1 s and the first's 100 bytes to 1.1 s; had any
  // repeated call booked again, this would be later.
  EXPECT_EQ(limit.reserve(1, t0 + 1s), t0 + 1100ms);
}

// Under a low limit fewer transfers run, each with 64 KiB a second and some
// four times the stall floor; never none, never more than asked for.
TEST(SpeedLimit, PacesFewerTransfersUnderALowLimit) {
  // The share per transfer is the larger of the two figures: 2 MiB over 64 KiB gives 32, and 8 MiB
  // with a 64 KiB floor gives 8 MiB over 256 KiB, again 32. A quotient of zero, or zero wanted, is
  // raised to 1.
  for (const auto& [limit, floor, wanted, paced] :
       {std::tuple<std::uint64_t, long, std::size_t, std::size_t>{2'048, 1024, 100, 1},
        {1'025, 1024, 8, 1},
        {100'000, 1024, 100, 1},
        {2 * 1024 * 1024, 1024, 100, 32},
        {8 * 1024 * 1024, 1024, 100, 100},
        {1'000'000, 1024, 8, 8},
        {1'000'000, 0, 8, 8},
        {8 * 1024 * 1024, 64 * 1024, 100, 32},
        {50'000, 1024, 0, 1}}) {
    EXPECT_EQ(download::paced_transfers(limit, floor, wanted), paced) << limit << " " << wanted;
  }
}
