/*
 * Checks the version order at three levels: `compare_versions` on single pairs, the keys
 * `version_key` builds, and whole lists sorted through `detail::stable_sort`. The first two tests
 * fix what each id shape means, and the sorting tests build on that through `newest_first`. The
 * last test asks only that no element is lost or doubled, since random ids have no single right
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "../src/stable_sort.hpp"
#include "instance/version_order.hpp"

using namespace instance;

namespace {

// Puts `a` first when it is newer. The comparison is strict, so equal ids answer false both ways
// and a stable sort leaves them in input order.
std::vector<std::string> newest_first(std::vector<std::string> ids) {
  detail::stable_sort(
      ids, [](const std::string& a, const std::string& b) { return compare_versions(a, b) > 0; });
  return ids;
}

}  // namespace

TEST(VersionOrder, ComparesIdsOfEveryShape) {
  using O = std::strong_ordering;
  struct Case {
    const char* a;
    const char* b;
    O expected;
  };
  // `expected` is the place of `a` relative to `b`. Ties do not carry over: 24w40a equals both
  // 1.21.2 and 1.21.2-pre1, although a pre-release sorts below its release, as 1.21-rc1 does below
  // 1.21.
  const Case cases[] = {
      {"1.21.1", "1.21", O::greater},
      {"1.21.10", "1.21.9", O::greater},
      {"1.21-pre1", "1.21-rc1", O::less},
      {"1.21-rc1", "1.21", O::less},
      {"1.21-pre2", "1.21-pre1", O::greater},
      {"1.21-pre", "1.21", O::equal},
      {"1.21-hotfix", "1.21", O::equal},
      {"+1.+21", "1.21", O::equal},
      {"24w14a", "24w14b", O::less},
      {"24w14", "24w14a", O::less},
      {"23w51a", "24w03a", O::less},
      {"24w14a", "1.21", O::less},       // week 14 before the estimated week 24
      {"1.21", "24w14a", O::greater},    // and the reverse
      {"24w33a", "1.21.1", O::greater},  // week 33 after week 32
      {"25w02a", "1.21.4", O::greater},  // 2025 after 2024
      {"24w40a", "1.21.2", O::equal},
      {"24w40a", "1.21.2-pre1", O::equal},
      {"20w45a", "1.16.5", O::less},  // 2020, week 45 before 52
      {"18w10a", "1.15", O::less},    // 1.15 estimates to 2018 week 24
      {"26w01a", "1.23", O::less},    // 1.23 estimates to 2026
      {"1.2.300", "1.2", O::equal},   // the third piece does not fit: patch 0
      {"b1.7.3", "1.0", O::less},
      {"b1.7.3", "rd-132211", O::less},
      {"1.14 Pre-Release 1", "b1.7.3", O::less},
      {"1.300", "1.0", O::less},
      {"24w256a", "1.0", O::less},
      {"24wab", "24w", O::greater},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compare_versions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(VersionOrder, BuildsKeys) {
  EXPECT_EQ(version_key("24w14"), VersionKey(SnapshotKey{24, 14, ""}));
  EXPECT_EQ(version_key("24w14a"), VersionKey(SnapshotKey{24, 14, "a"}));
  EXPECT_EQ(version_key("1.21.2-rc3"),
            VersionKey(ReleaseKey{1, 21, 2, PreReleaseTag{PreKind::ReleaseCandidate, 3}}));
  // A tag number that does not fit drops the tag only, leaving the key of plain 1.21.
  EXPECT_EQ(version_key("1.21-pre256"), VersionKey(ReleaseKey{1, 21, 0, std::nullopt}));
  EXPECT_EQ(version_key("1.2.300"), VersionKey(ReleaseKey{1, 2, 0, std::nullopt}));
  // These ids match no other shape and keep their whole text as the key. A first or second number
  // that does not fit (1.300, 24w256a) lands here, unlike a third one.
  for (const char* other : {"1.300", "24w256a", "24wab", "b1.7.3", "rd-132211",
                            "1.14 Pre-Release 1", "", "1", "1.-2", "1. 2", "w"}) {
    EXPECT_EQ(version_key(other), VersionKey(OtherKey{other})) << other;
  }
}

TEST(VersionOrder, SortsNewestFirst) {
  // 24w14a falls between the releases: week 14 is before the week 24 estimated for 1.21, but after
  // 1.20.1.
  EXPECT_EQ(newest_first({"1.20.1", "24w14a", "1.21", "b1.7.3"}),
            (std::vector<std::string>{"1.21", "24w14a", "1.20.1", "b1.7.3"}));
  EXPECT_EQ(
      newest_first({"b1.7.3", "1.21-pre1", "rd-132211", "1.21", "1.21-rc1", "1.14 Pre-Release 1"}),
      (std::vector<std::string>{"1.21", "1.21-rc1", "1.21-pre1", "rd-132211", "b1.7.3",
                                "1.14 Pre-Release 1"}));
  // Equal ids keep their order.
  EXPECT_EQ(newest_first({"1.21-hotfix", "1.21", "1.21-x"}),
            (std::vector<std::string>{"1.21-hotfix", "1.21", "1.21-x"}));
}

// The order is not transitive for every input; the sort must still give a
// permutation of its input without reading or writing outside it (run under
// the sanitizers to see the latter).
TEST(VersionOrder, SortStaysInBoundsWithThousandsOfRandomIds) {
  // The fixed seed repeats the same random numbers on each run, so a failure can be reproduced.
  std::mt19937 rng(1234);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<std::string> ids;
  for (int i = 0; i < 6000; ++i) {
    std::string id;
    switch (pick(5)) {
      case 0:
        id = std::to_string(pick(3)) + "." + std::to_string(14 + pick(10)) + "." +
             std::to_string(pick(6));
        break;
      case 1:
        id = "1." + std::to_string(16 + pick(8)) + (pick(2) ? "-pre" : "-rc") +
             std::to_string(pick(4));
        break;
      case 2:
        id = std::to_string(10 + pick(20)) + "w" + std::to_string(pick(60)) +
             std::string(1, 'a' + pick(3));
        break;
      case 3:
        // Minor numbers run from 0 to 299, so this case yields release keys as well as ids too
        // large for one.
        id = "1." + std::to_string(pick(300));
        break;
      default:
        id = std::string(1, "abr"[pick(3)]) + std::to_string(pick(100));
        break;
    }
    ids.push_back(id);
  }
  auto sorted = newest_first(ids);
  auto expected = ids;
  // Sorting both lists as plain text removes the order under test; they then match only if the
  // sort kept each id exactly as often as it came.
  std::sort(expected.begin(), expected.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, expected);

  // Even a comparison that answers at random must not break the sort.
  std::vector<int> numbers(5000);
  for (int i = 0; i < 5000; ++i) numbers[i] = i;
  detail::stable_sort(numbers, [&](int, int) { return rng() % 2 == 0; });
  std::sort(numbers.begin(), numbers.end());
  // The input held 0 to 4999 once each, so any lost or doubled number shifts a value away from its
  // index.
  for (int i = 0; i < 5000; ++i) ASSERT_EQ(numbers[i], i);
}
