/*
 * Runs the cache against a local fake HTTP server and temporary directories, and checks both the
 * bodies it returns and the files it leaves behind. The first tests cover the pure functions:
 * entry encoding, max-age parsing and address ranges. The others go through Cache::get and count
 * the requests that reached the fake, which shows whether a body came from disk or from the
 * network. LoopbackCache supplies the usual setup: it admits loopback addresses, which the default
 * check refuses, and takes its time from a field that the test changes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "http_cache/cache.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"

namespace cache = ::http_cache;
namespace fs = std::filesystem;
using pelmo_testing::FakeService;
using pelmo_testing::RecordedRequest;
using pelmo_testing::Response;

namespace {

constexpr std::string_view kTarget = "http_cache";

// A cache that may reach the loopback fake, with a clock the test moves.
struct LoopbackCache {
  // Declared first because dir and the cache are both built from home.root(); members are
  // initialised in this order.
  pelmo_testing::TempHome home;
  std::uint64_t now = 1'000'000;
  fs::path dir = home.root() / "http";
  cache::Cache cache;

  // The comma expression creates the directory before the cache gets its path. The Cache
  // constructor does not create it; that is otherwise done by open.
  explicit LoopbackCache(cache::Options options = {})
      : cache((fs::create_directories(home.root() / "http"), home.root() / "http"),
              pelmo_testing::http(), with_loopback(std::move(options), &now)) {}

  static cache::Options with_loopback(cache::Options options, std::uint64_t* now) {
    options.address_allowed = [](const cache::IpAddress&) { return true; };
    // Holds a pointer, so a test moves the clock by assigning to now. The number it points to has
    // to outlive the cache.
    options.now = [now] { return *now; };
    return options;
  }
  fs::path file_for(const std::string& url) const { return dir / cache::file_name_for(url); }
  // Writes a cache file by hand in the layout that read_cache_file expects: four length bytes,
  // lowest first, then the JSON, then the body. It bypasses store, so the pruning estimate does
  // not change.
  void plant(const std::string& url, const cache::Entry& entry, std::string_view body) const {
    std::string header = cache::encode_entry(entry);
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((header.size() >> (8 * i)) & 0xff);
    pelmo_testing::write_file(file_for(url), bytes + header + std::string(body));
  }
  // Expects the file to exist with at least its four length bytes; an unreadable header comes back
  // as nullopt.
  std::optional<cache::Entry> entry_for(const std::string& url) const {
    std::string bytes = pelmo_testing::read_file(file_for(url));
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<std::uint8_t>(bytes[i]);
    return cache::decode_entry(std::string_view(bytes).substr(4, n));
  }
};

}  // namespace

TEST(HttpCacheEntry, WritesCompactJsonAndReadsEveryAcceptedForm) {
  cache::Entry full{60, "\"abc\"", "Wed, 21 Oct 2015 07:28:00 GMT", 1700000000};
  // The text is compared literally, so this fixes the order of the keys and the absence of spaces,
  // and the next check fixes null for empty values.
  EXPECT_EQ(
      cache::encode_entry(full),
      R"({"max_age":60,"etag":"\"abc\"","last_modified":"Wed, 21 Oct 2015 07:28:00 GMT","stored_at":1700000000})");
  EXPECT_EQ(cache::encode_entry({std::nullopt, std::nullopt, std::nullopt, 5}),
            R"({"max_age":null,"etag":null,"last_modified":null,"stored_at":5})");
  EXPECT_EQ(cache::decode_entry(cache::encode_entry(full)), full);

  struct Case {
    const char* json;
    std::optional<cache::Entry> expected;
  };
  // Members left out of an object become empty values, but a member of the wrong type rejects the
  // whole entry and not just itself. The array form needs all four values, in the order of the
  // fields.
  const Case cases[] = {
      {R"({"stored_at":7,"etag":"e","other":[1,2]})",
       cache::Entry{std::nullopt, "e", std::nullopt, 7}},
      {R"([30,null,"lm",8])", cache::Entry{30, std::nullopt, "lm", 8}},
      {R"({"stored_at":7,"stored_at":8})", std::nullopt},  // repeated key
      {R"({"max_age":-1,"stored_at":7})", std::nullopt},
      {R"({"max_age":1.5,"stored_at":7})", std::nullopt},
      {R"({"etag":3,"stored_at":7})", std::nullopt},
      {R"({"etag":"e"})", std::nullopt},  // stored_at is required
      {R"([30,null,"lm"])", std::nullopt},
      {R"("text")", std::nullopt},
      {"{not json", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(cache::decode_entry(c.json), c.expected) << c.json;
}

TEST(HttpCacheEntry, StoredFilesMatchTheGoldenFiles) {
  FakeService fake;
  // The length is given because the text contains a zero byte; without it the string would end
  // after ten bytes and the golden file would not cover binary bodies.
  const std::string png("\x89PNG body \0\xff", 12);
  fake.handle("GET", "/icon", [&](const RecordedRequest&) {
    return Response{200,
                    png,
                    "image/png",
                    {{"Cache-Control", "max-age=60"},
                     {"ETag", "\"v1\""},
                     {"Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT"}}};
  });
  fake.handle("GET", "/plain", [](const RecordedRequest&) {
    return Response{200, "plain", "text/plain", {}};
  });
  LoopbackCache lc;
  for (const char* name : {"icon", "plain"}) {
    const std::string url = fake.url(std::string("/") + name);
    ASSERT_TRUE(lc.cache.get(url, false)) << name;
    const std::string stored = pelmo_testing::read_file(lc.file_for(url));
    // The bytes can be compared because nothing in them varies: the clock stands at 1,000,000, and
    // the URL with its changing port is only in the file's name.
    EXPECT_EQ(stored, pelmo_testing::golden_file(
                          std::string("libs/http_cache/tests/golden/") + name + ".bin", stored))
        << name;
    EXPECT_TRUE(lc.entry_for(url)) << name;
  }
}

TEST(HttpCacheEntry, TakesTheFirstValidMaxAge) {
  struct Case {
    std::optional<std::string_view> header;
    std::optional<std::uint64_t> expected;
  };
  // The rejected values show that a bad directive yields nothing instead of a guess: quotes are
  // not stripped, and 2^64 is one more than the type can hold. Where a second directive follows a
  // bad one, the search goes on to it.
  const Case cases[] = {
      {"public, MAX-AGE = 60", 60},
      {"max-age=+5", 5},
      {"max-age=\"60\"", std::nullopt},
      {"max-age=-1", std::nullopt},
      {"max-age=", std::nullopt},
      {"max-age=+", std::nullopt},
      {"max-age=18446744073709551616", std::nullopt},
      {"max-age=abc, max-age=30", 30},
      {"s-maxage=10, no-store", std::nullopt},
      {"max-age=10, max-age=20", 10},
      {"max-age=5\x7f", std::nullopt},  // not visible ASCII
      {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cache::max_age_of(c.header), c.expected) << c.header.value_or("none");
}

TEST(HttpCacheAddresses, RefusesNonPublicRanges) {
  const std::pair<const char*, bool> cases[] = {
      {"8.8.8.8", true},
      {"127.0.0.1", false},
      {"10.1.2.3", false},
      {"172.16.0.1", false},
      {"172.31.255.255", false},
      {"172.32.0.1", true},
      {"192.168.1.5", false},
      {"100.64.0.1", false},
      {"100.128.0.1", true},
      {"169.254.1.1", false},
      {"224.0.0.1", false},
      {"239.255.255.255", false},
      {"0.0.0.0", false},
      {"255.255.255.255", false},
      {"2001:db8::1", true},
      {"::1", false},
      {"::", false},
      {"fc00::1", false},
      {"fdff::1", false},
      {"fe80::1", false},
      {"febf::1", false},
      {"fec0::1", true},
      {"ff02::1", false},
      {"::ffff:127.0.0.1", false},
      {"::ffff:10.0.0.1", false},
      {"::ffff:8.8.8.8", true},
  };
  for (const auto& [text, expected] : cases) {
    auto address = cache::IpAddress::parse(text);
    ASSERT_TRUE(address) << text;
    EXPECT_EQ(cache::is_public_address(*address), expected) << text;
  }
}

TEST(HttpCache, RefusesLocalHostsWithoutARequest) {
  // Uses the default options, so the real address check applies, and has no directory, so a body
  // could come from nowhere but a request.
  cache::Cache shared_cache(std::nullopt, pelmo_testing::http());
  FakeService fake;
  fake.serve("/icon.png", "png");
  pelmo_testing::LogCapture logs;
  std::string port = std::to_string(fake.port());

  for (std::string url :
       {"http://127.0.0.1:" + port + "/icon.png", "http://[::1]:" + port + "/icon.png",
        std::string("http://10.1.2.3/icon.png"),
        "http://[::ffff:127.0.0.1]:" + port + "/icon.png"}) {
    EXPECT_FALSE(shared_cache.get(url, false)) << url;
  }
  // Literal addresses are refused without a log line; the messages checked below come from names,
  // schemes and text that is not a URL.
  EXPECT_TRUE(logs.lines().empty());

  EXPECT_FALSE(shared_cache.get("http://localhost:" + port + "/icon.png", false));
  EXPECT_TRUE(logs.contains(
      kTarget, "Refusing http://localhost:" + port + "/icon.png: localhost resolves to"));
  EXPECT_FALSE(shared_cache.get("data:image/png;base64,AAAA", false));
  // The early return in get matches lower-case "data:" and logs nothing. The upper-case form
  // passes it and is refused by its scheme, hence the log line.
  EXPECT_FALSE(shared_cache.get("DATA:image/png;base64,AAAA", false));
  EXPECT_TRUE(logs.contains(
      kTarget, "Refusing DATA:image/png;base64,AAAA: only http and https are fetched"));
  EXPECT_FALSE(shared_cache.get("not a url", false));
  EXPECT_TRUE(logs.contains(kTarget, "Refusing not a url: not a URL"));
  // The fake was running and had the icon, so zero requests means that the refusals came before
  // any connection.
  EXPECT_EQ(fake.requests().size(), 0u);
}

TEST(HttpCache, ChecksEveryRedirectHop) {
  FakeService fake;
  fake.handle("GET", "/start", [&](const RecordedRequest&) {
    // The target is the same server written as an IPv6 address, which lets the check below tell
    // the second hop from the first.
    return Response{
        302,
        "",
        "text/plain",
        {{"Location", "http://[::ffff:127.0.0.1]:" + std::to_string(fake.port()) + "/secret"}}};
  });
  fake.serve("/secret", "internal");
  fake.handle("GET", "/hop", [&](const RecordedRequest&) {
    return Response{301, "", "text/plain", {{"Location", "/icon"}}};
  });
  fake.serve("/icon", "icon bytes");

  LoopbackCache lc;
  cache::Options only_v4 = LoopbackCache::with_loopback({}, &lc.now);
  // Admits the first hop and refuses the mapped address of the second. Were the check made on the
  // first URL alone, get would return "internal".
  only_v4.address_allowed = [](const cache::IpAddress& a) { return !a.v6; };
  cache::Cache guarded(lc.dir, pelmo_testing::http(), only_v4);
  EXPECT_FALSE(guarded.get(fake.url("/start"), false));
  EXPECT_EQ(fake.count("/secret"), 0u);

  EXPECT_EQ(guarded.get(fake.url("/hop"), false), "icon bytes");
  // The file is named after the URL that was asked for, not after the one the redirect led to, so
  // the next get finds it.
  EXPECT_TRUE(fs::exists(lc.file_for(fake.url("/hop"))));
}

TEST(HttpCache, ResolvesHostNamesBeforeFetching) {
  FakeService fake;
  fake.serve("/icon", "icon bytes");
  pelmo_testing::LogCapture logs;
  std::uint64_t now = 0;
  std::string port = std::to_string(fake.port());

  // Keeps the default address check and replaces only the clock and the resolver, so the outcome
  // does not depend on the machine's own name service.
  cache::Options private_name;
  private_name.now = [&] { return now; };
  private_name.resolve =
      [](const std::string& host) -> std::expected<std::vector<cache::IpAddress>, std::string> {
    if (host == "files.test") return std::vector{*cache::IpAddress::parse("192.168.1.5")};
    return std::unexpected("Name or service not known");
  };
  cache::Cache guarded(std::nullopt, pelmo_testing::http(), private_name);
  EXPECT_FALSE(guarded.get("http://files.test/icon", false));
  EXPECT_TRUE(logs.contains(kTarget,
                            "Refusing http://files.test/icon: files.test resolves to 192.168.1.5"));

  // A name the resolver does not know is still requested (a proxy may know it).
  cache::Cache unresolved(std::nullopt, pelmo_testing::http(),
                          LoopbackCache::with_loopback(private_name, &now));
  // The injected resolver does not know localhost, but the HTTP client finds the host by itself,
  // which is why the request arrives.
  EXPECT_EQ(unresolved.get("http://localhost:" + port + "/icon", false), "icon bytes");
  EXPECT_TRUE(logs.contains(kTarget, "Failed to resolve localhost: Name or service not known"));
  EXPECT_EQ(fake.count("/icon"), 1u);
}

TEST(HttpCache, ServesFreshCopiesAndRevalidatesStaleOnes) {
  FakeService fake;
  int version = 1;
  fake.handle("GET", "/icon", [&](const RecordedRequest& r) {
    // Answers 304 only to a request that carries the validator, so the body that get returns later
    // shows whether one was sent.
    if (r.header("if-none-match") == "\"v1\"") return Response{304, ""};
    return Response{200,
                    "body v" + std::to_string(version),
                    "image/png",
                    {{"Cache-Control", "public, MAX-AGE = 60"},
                     {"ETag", "\"v1\""},
                     {"Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT"}}};
  });
  LoopbackCache lc;
  std::string url = fake.url("/icon");

  EXPECT_EQ(lc.cache.get(url, false), "body v1");
  // stored_at can be compared exactly because the clock moves only when the test moves it.
  EXPECT_EQ(lc.entry_for(url),
            (cache::Entry{60, "\"v1\"", "Wed, 21 Oct 2015 07:28:00 GMT", lc.now}));
  // An age of 59 is below the max-age of 60, so the request count stays at one.
  lc.now += 59;
  EXPECT_EQ(lc.cache.get(url, false), "body v1");
  EXPECT_EQ(fake.count("/icon"), 1u);

  lc.now += 1;  // 60 s old: stale
  EXPECT_EQ(lc.cache.get(url, false), "body v1");
  ASSERT_EQ(fake.count("/icon"), 2u);
  auto revalidation = fake.requests().back();
  EXPECT_EQ(revalidation.header("if-none-match"), "\"v1\"");
  EXPECT_EQ(revalidation.header("if-modified-since"), "Wed, 21 Oct 2015 07:28:00 GMT");
  EXPECT_EQ(lc.entry_for(url)->stored_at, lc.now);  // the 304 renewed it
  EXPECT_EQ(lc.entry_for(url)->etag, "\"v1\"");

  // A forced refresh skips the fresh copy and sends no validators.
  version = 2;
  // With a validator the fake would have answered 304 and get would have returned "body v1"; the
  // new text proves that a full answer was fetched.
  EXPECT_EQ(lc.cache.get(url, true), "body v2");
  EXPECT_EQ(fake.requests().back().headers.count("if-none-match"), 0u);
  EXPECT_EQ(fake.requests().back().headers.count("if-modified-since"), 0u);
}

TEST(HttpCache, FallsBackToTheStoredCopyWhenFetchingFails) {
  // Declared before the fake, so it is destroyed after it and the handler waiting on it does not
  // lose it.
  pelmo_testing::Gate stall;
  FakeService fake;
  fake.handle("GET", "/icon", [](const RecordedRequest&) { return Response{200, "stored"}; });
  fake.handle("GET", "/stall", [&](const RecordedRequest&) {
    stall.hold();
    return Response{200, "too late"};
  });
  LoopbackCache lc;
  std::string url = fake.url("/icon");
  ASSERT_EQ(lc.cache.get(url, false), "stored");

  fake.inject("/icon", {.status = 500});
  EXPECT_EQ(lc.cache.get(url, true), "stored");  // forced, and the server fails
  // Nothing is stored under this URL, so a failed fetch leaves nothing to return.
  EXPECT_FALSE(lc.cache.get(fake.url("/never-stored"), false));

  // A stall past the time-out; the stored copy of another URL stands in for it.
  std::string stalled = fake.url("/stall");
  // Without a max-age the planted copy is not fresh at any age, so get has to try the network
  // first and meets the stall.
  lc.plant(stalled, {std::nullopt, std::nullopt, std::nullopt, 1}, "old stall");
  cache::Options impatient = LoopbackCache::with_loopback({}, &lc.now);
  impatient.request_timeout = std::chrono::milliseconds(200);
  EXPECT_EQ(cache::Cache(lc.dir, pelmo_testing::http(), impatient).get(stalled, false),
            "old stall");
  // Lets the waiting handler finish before the fake is destroyed at the end of the test.
  stall.release();

  // Nothing listens any more: connection refused.
  std::string gone;
  {
    // The inner scope ends this server while its answer stays cached, so the later requests to its
    // port find no listener.
    FakeService closed;
    closed.serve("/x", "was here");
    gone = closed.url("/x");
    ASSERT_EQ(lc.cache.get(gone, false), "was here");
  }
  EXPECT_EQ(lc.cache.get(gone, false), "was here");
  // Another query makes another file name, so the copy stored for the plain URL is not used.
  EXPECT_FALSE(lc.cache.get(gone + "?other", false));

  // A cache handed no client serves what it stored and fetches nothing.
  cache::Cache offline(lc.dir, nullptr, LoopbackCache::with_loopback({}, &lc.now));
  // A forced refresh without a client counts as a failed fetch, which brings back the stored body.
  EXPECT_EQ(offline.get(url, true), "stored");
  EXPECT_FALSE(offline.get(fake.url("/never-stored"), false));
}

TEST(HttpCache, TreatsDamagedFilesAsMissesAndAnswers304WithoutCopyAsNothing) {
  FakeService fake;
  fake.serve("/icon", "fresh bytes");
  fake.handle("GET", "/odd", [](const RecordedRequest&) { return Response{304, ""}; });
  LoopbackCache lc;
  pelmo_testing::LogCapture logs;
  std::string url = fake.url("/icon");
  // One case for each check in read_cache_file: fewer than four bytes, a length of 255 with two
  // bytes behind it, and a header of the announced four bytes that is not JSON. The explicit sizes
  // keep the zero bytes in the strings.
  for (std::string damaged : {std::string("abc"), std::string("\xff\x00\x00\x00{}", 6),
                              std::string("\x04\x00\x00\x00{no}body", 12)}) {
    pelmo_testing::write_file(lc.file_for(url), damaged);
    EXPECT_EQ(lc.cache.get(url, false), "fresh bytes");
    // The fetch that followed the miss replaced the damaged file with a readable one.
    EXPECT_TRUE(lc.entry_for(url).has_value());
  }
  EXPECT_FALSE(lc.cache.get(fake.url("/odd"), false));
  EXPECT_TRUE(logs.contains(kTarget, fake.url("/odd") + " answered 304 with nothing cached"));
}

TEST(HttpCache, StoresBodiesUpToThePerItemLimit) {
  FakeService fake;
  fake.serve("/exact", std::string(cache::kPerItemLimit, 'x'));
  fake.serve("/over", std::string(cache::kPerItemLimit + 1, 'y'));
  LoopbackCache lc;
  pelmo_testing::LogCapture logs;
  EXPECT_EQ(lc.cache.get(fake.url("/exact"), false)->size(), cache::kPerItemLimit);
  EXPECT_TRUE(fs::exists(lc.file_for(fake.url("/exact"))));
  // One byte over the limit is kept off the disk, but the caller still receives all of it, as it
  // is below the larger limit for reading.
  EXPECT_EQ(lc.cache.get(fake.url("/over"), false)->size(), cache::kPerItemLimit + 1);
  EXPECT_FALSE(fs::exists(lc.file_for(fake.url("/over"))));
  EXPECT_TRUE(
      logs.contains(kTarget, "Not caching " + fake.url("/over") +
                                 ": 16777217 bytes is over the 16777216 byte per-item limit"));
  // The division comes first and drops the fraction: 134,217,728 / 5 = 26,843,545, and four times
  // that is 107,374,180.
  EXPECT_EQ(cache::kPruneTarget, 107'374'180u);
}

TEST(HttpCache, ReadsNoAnswerLongerThanTheBodyLimit) {
  FakeService fake;
  fake.serve("/exact", std::string(1000, 'x'));
  fake.serve("/over", std::string(1001, 'y'));
  fake.handle("GET", "/endless", [](const RecordedRequest&) {
    Response response;  // chunked: no length announced
    response.chunks = [sent = 0](std::string& piece) mutable {
      // Pieces of 400 bytes pass the limit of 1000 at the third, long before the 100 that end the
      // answer.
      piece.assign(400, 'z');
      return ++sent < 100;
    };
    return response;
  });
  cache::Options options;
  options.limits.body = 1000;
  LoopbackCache lc(options);
  pelmo_testing::LogCapture logs;
  // A body of exactly the limit is accepted; the next address has a single byte more.
  EXPECT_EQ(lc.cache.get(fake.url("/exact"), false)->size(), 1000u);
  for (const char* path : {"/over", "/endless"}) {
    SCOPED_TRACE(path);
    const std::string url = fake.url(path);
    EXPECT_FALSE(lc.cache.get(url, false));
    EXPECT_FALSE(fs::exists(lc.file_for(url)));
    EXPECT_TRUE(logs.contains(kTarget,
                              "Failed to fetch " + url + ": the answer is larger than 1000 bytes"));
    // A copy stored earlier stands in, as for any failed fetch.
    lc.plant(url, {std::nullopt, std::nullopt, std::nullopt, 1}, "earlier copy");
    // The refresh is forced, yet the planted body comes back, because an answer over the limit
    // ends as a failed fetch and not as a refusal.
    EXPECT_EQ(lc.cache.get(url, true), "earlier copy");
  }
}

TEST(HttpCache, PrunesOldestFilesFirstOnceTheStoredBytesPassTheTrigger) {
  FakeService fake;
  fake.serve("/a", std::string(300, 'a'));
  fake.serve("/b", std::string(300, 'b'));
  cache::Options small;
  // In order: per-item limit, trigger and target. The target may lie above the trigger here
  // because they measure different things: the trigger is held against the bodies stored by this
  // cache, the target against all file sizes in the directory.
  small.limits = {1'000, 1'000, 1'800};
  LoopbackCache lc(small);
  pelmo_testing::LogCapture logs;

  // Older files: equal ages go smallest first.
  auto old_file = [&](const char* name, std::size_t size, int age) {
    auto path = lc.dir / name;
    pelmo_testing::write_file(path, std::string(size, '.'));
    // Pruning goes by the real modification time of the files, not by the test's clock, so the age
    // has to be set on the file. Files that the cache writes during the test are therefore the
    // newest.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(age));
    return path;
  };
  auto oldest = old_file("oldest", 200, 30);
  // prune compares whole seconds, so this file and the next normally tie and size decides. If a
  // second passes between the two calls, this one is older and still goes first.
  auto tied_small = old_file("tied-small", 100, 20);
  auto tied_large = old_file("tied-large", 150, 20);
  auto recent = old_file("recent", 120, 10);

  ASSERT_TRUE(lc.cache.get(fake.url("/a"), false));  // estimate 300: no pruning yet
  // The four older files were not written through store, so their 570 bytes are not in the
  // estimate.
  EXPECT_TRUE(fs::exists(oldest));
  ASSERT_TRUE(lc.cache.get(fake.url("/b"), false));             // still 600 of bodies
  // The query makes this a new URL with a file of its own, so the same 300 bytes are stored a
  // second time.
  ASSERT_TRUE(lc.cache.get(fake.url("/a") + "?again", false));  // 900
  EXPECT_TRUE(fs::exists(oldest));
  ASSERT_TRUE(lc.cache.get(fake.url("/b") + "?again", false));  // 1,200 > 1,000: prune

  EXPECT_TRUE(
      logs.contains(kTarget, "The HTTP cache is over 1000 bytes across 8 entries; pruning"));
  // 570 bytes of old files and four cache files of about 373 bytes: removing
  // the two oldest gets under 1,800.
  EXPECT_FALSE(fs::exists(oldest));
  // The total goes from about 2,062 to 1,862 without the oldest file, still above 1,800, and to
  // 1,762 without this one, where the deletion stops.
  EXPECT_FALSE(fs::exists(tied_small));
  EXPECT_TRUE(fs::exists(tied_large));
  EXPECT_TRUE(fs::exists(recent));
  std::uint64_t left = 0;
  for (const auto& entry : fs::directory_iterator(lc.dir)) left += entry.file_size();
  // Measured from the files themselves, so headers and the remaining old files count as well.
  EXPECT_LE(left, 1'800u);
}

TEST(HttpCache, OpensItsDirectoryAndWorksWithoutOne) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs;
  // A plain file in the place of the parent makes it impossible to create "http" below it.
  pelmo_testing::write_file(home.root() / "blocked", "a file where the cache directory should be");
  // open still returns a cache when creation fails; the empty directory() is what tells that
  // nothing will be stored.
  EXPECT_FALSE(cache::open(home.root() / "blocked", pelmo_testing::http())->directory());
  EXPECT_TRUE(logs.contains(kTarget, "Failed to create the HTTP cache directory"));
  EXPECT_EQ(cache::open(home.root() / "cache", pelmo_testing::http())->directory(),
            home.root() / "cache" / "http");
  EXPECT_TRUE(fs::is_directory(home.root() / "cache" / "http"));

  FakeService fake;
  fake.serve("/icon", "bytes");
  std::uint64_t now = 0;
  cache::Cache without_dir(std::nullopt, pelmo_testing::http(),
                           LoopbackCache::with_loopback({}, &now));
  EXPECT_EQ(without_dir.get(fake.url("/icon"), false), "bytes");
  EXPECT_EQ(without_dir.get(fake.url("/icon"), false), "bytes");
  // With no directory the second get finds no copy and asks the server again, hence two requests
  // for one URL.
  EXPECT_EQ(fake.count("/icon"), 2u);
  EXPECT_FALSE(without_dir.get(fake.url("/missing"), false));
}
