/*
 * Covers the version manifest from text to cache: reading it, fetching it through a supplied
 * function, refusing ids that can't name a folder, and reusing the result for a limited time. The
 * fetch functions are lambdas that return fixed text or an error, so no network is involved. The
 * clock is a lambda too, over a variable the test moves by hand. Counting the fetches shows
 * whether a value came from the cache.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "version/manifest.hpp"

using version::VersionManifest;

namespace {

// The second version is written as an array, in the order id, type, url, time, releaseTime, sha1,
// complianceLevel. The unknown key in the first must be ignored.
const char* kManifest = R"({
  "latest": {"release": "1.20.1", "snapshot": "23w31a"},
  "versions": [
    {"id": "23w31a", "type": "snapshot", "url": "https://m/23w31a.json", "time": "t1",
     "releaseTime": "r1", "sha1": "aa", "complianceLevel": 1, "extra": {"ignored": true}},
    ["1.20.1", "release", "https://m/1.20.1.json", "t2", "r2", "bb", 0]
  ]
})";

}  // namespace

TEST(ManifestReader, ReadsObjectAndPositionalEntriesInOrder) {
  auto m = VersionManifest::deserialize(kManifest);
  ASSERT_TRUE(m) << m.error().to_string();
  EXPECT_EQ(m->latest.release, "1.20.1");
  ASSERT_EQ(m->versions.size(), 2u);
  EXPECT_EQ(m->versions[0].id, "23w31a");
  EXPECT_EQ(m->versions[0].compliance_level, 1);
  EXPECT_EQ(m->versions[1].url, "https://m/1.20.1.json");
  auto empty =
      VersionManifest::deserialize(R"({"latest":{"release":"a","snapshot":"b"},"versions":[]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->versions.empty());
}

TEST(ManifestReader, RefusesIncompleteManifests) {
  // Leaves out complianceLevel and the braces, so a case can test its absence, add a value or
  // repeat a key. The value 256 is one more than a u8 holds.
  const std::string entry =
      R"("id":"a","type":"t","url":"u","time":"t","releaseTime":"r","sha1":"s")";
  const std::string latest = R"("latest":{"release":"a","snapshot":"b"})";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {R"({"versions":[]})", "missing field `latest`"},
      {R"({"latest":{"release":"a"},"versions":[]})", "missing field `snapshot`"},
      {"{" + latest + ",\"versions\":[{" + entry + "}]}", "missing field `complianceLevel`"},
      {"{" + latest + ",\"versions\":[{" + entry + ",\"complianceLevel\":256}]}",
       "invalid value: integer `256`, expected u8"},
      {"{" + latest + ",\"versions\":[{" + entry + ",\"complianceLevel\":1,\"id\":\"b\"}]}",
       "duplicate field `id`"},
      {"{" + latest + ",\"versions\":[[\"a\"]]}",
       "invalid length 1, expected struct VersionInfo with 7 elements"},
      {"<html>Bad gateway</html>", "expected value"},
  };
  for (const auto& c : cases) {
    auto m = VersionManifest::deserialize(c.text);
    ASSERT_FALSE(m) << c.text;
    EXPECT_EQ(m.error().message, c.message) << c.text;
  }
}

TEST(ManifestFetch, AsksThePathAndWrapsFailuresAsHttp) {
  std::string asked;
  auto ok = version::fetch_version_manifest(
      [&](const std::string& url) -> std::expected<std::string, std::string> {
        asked = url;
        return kManifest;
      },
      "https://meta.example");
  ASSERT_TRUE(ok);
  EXPECT_EQ(asked, "https://meta.example/mc/game/version_manifest_v2.json");

  auto transport = version::fetch_version_manifest(
      [](const std::string&) -> std::expected<std::string, std::string> {
        return std::unexpected("connection refused");
      },
      "https://meta.example");
  ASSERT_FALSE(transport);
  // Failures to connect and failures to parse share the Http kind; they differ in the message. The
  // transport text is passed on as it is, while a parse error gets a prefix and keeps its
  // position.
  EXPECT_EQ(transport.error().kind(), version::Error::Kind::Http);
  EXPECT_EQ(transport.error().message(), "connection refused");

  auto decode = version::fetch_version_manifest(
      [](const std::string&) -> std::expected<std::string, std::string> { return "{}"; },
      "https://meta.example");
  ASSERT_FALSE(decode);
  EXPECT_EQ(decode.error().kind(), version::Error::Kind::Http);
  EXPECT_EQ(decode.error().message(),
            "error decoding response body: missing field `latest` at line 1 column 2");
}

TEST(ManifestFetch, AnIdThatIsNoFolderNameRefusesTheManifest) {
  // Both the latest ids and those in the list are checked. An empty latest id is let through, as
  // the last row shows: its latest ids are both empty, yet the one reported is "a/b", after the
  // valid "1".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"latest": {"release": "../../../../tmp/x", "snapshot": ""}, "versions": []})",
       "../../../../tmp/x"},
      {R"({"latest": {"release": "1", "snapshot": ".."}, "versions": []})", ".."},
      {R"({"latest": {"release": "", "snapshot": ""},
           "versions": [["1", "release", "u", "t", "r", "s", 0], ["a/b", "release", "u", "t",
                        "r", "s", 0]]})",
       "a/b"},
  };
  for (const auto& [text, id] : cases) {
    auto manifest = version::fetch_version_manifest(
        [&](const std::string&) -> std::expected<std::string, std::string> { return text; },
        "https://meta.example");
    ASSERT_FALSE(manifest) << text;
    EXPECT_EQ(manifest.error().kind(), version::Error::Kind::Http);
    EXPECT_EQ(manifest.error().message(), std::string("error decoding response body: the version "
                                                      "id \"") +
                                              id + "\" is not a folder name");
  }
}

TEST(TimedCache, ReusesForLessThan1800SecondsAndKeepsItOnFailure) {
  std::uint64_t now = 10'000;
  version::TimedCache<int> cache([&] { return now; });
  int fetches = 0;
  bool fail = false;
  auto fetch = [&]() -> std::expected<int, std::string> {
    // Failed calls count too, so a returned number tells which call produced it: the first success
    // gives 2, not 1.
    ++fetches;
    if (fail) return std::unexpected("offline");
    return fetches;
  };

  fail = true;
  EXPECT_FALSE(cache.get(fetch)) << "a first failure leaves the cache empty";
  fail = false;
  EXPECT_EQ(cache.get(fetch).value(), 2) << "and the next call tries again";
  // The age is now 1799 seconds, the last whole second at which the copy is still reused.
  now += 1799;
  EXPECT_EQ(cache.get(fetch).value(), 2);
  EXPECT_EQ(fetches, 2);
  // The clock reads 6799, earlier than the fetch at 10000. Subtracting these unsigned times
  // directly would wrap to a huge age and force a refetch.
  now -= 5000;  // clock set back: the copy counts as brand new
  EXPECT_EQ(cache.get(fetch).value(), 2);
  now += 5000 + 1;  // 1800 seconds old
  fail = true;
  auto stale = cache.get(fetch);
  ASSERT_FALSE(stale) << "a stale copy is not returned when the refetch fails";
  EXPECT_EQ(stale.error(), "offline");
  fail = false;
  // The failed refetch was call 3, so the next success returns 4. Had the failure renewed the old
  // copy, 2 would come back.
  EXPECT_EQ(cache.get(fetch).value(), 4) << "the stale copy still counts as stale";
  EXPECT_EQ(cache.get(fetch).value(), 4);
  EXPECT_EQ(fetches, 4);
}

TEST(TimedCache, ManifestCacheIsProcessWide) {
  // The count expected below needs a first call that really fetches; a manifest already cached in
  // this process would leave it at 0.
  version::FreshManifestCopy fresh;
  int fetches = 0;
  version::FetchText fetch = [&](const std::string&) -> std::expected<std::string, std::string> {
    ++fetches;
    return kManifest;
  };
  auto first = version::version_manifest(fetch, "https://meta.example");
  ASSERT_TRUE(first);
  first->versions.clear();  // callers own their copy
  auto second = version::version_manifest(fetch, "https://meta.example");
  ASSERT_TRUE(second);
  // Two entries here mean that clearing the first result did not reach the cached one.
  EXPECT_EQ(second->versions.size(), 2u);
  EXPECT_EQ(fetches, 1);
}
