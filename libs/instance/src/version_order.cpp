/*
 * Turns a version id into a key and orders two ids by their keys. An id is tried as a snapshot,
 * then as a dotted release, and otherwise keeps its text, so no id is refused. `compare_keys` then
 * picks a rule by the kinds of the pair; a snapshot and a release share no number and are set
 * against each other by an estimated date.
 */
#include "instance/version_order.hpp"

#include <algorithm>
#include <tuple>

#include "text.hpp"

namespace instance {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<std::uint8_t> read_u8(std::string_view digits) {
  auto value = text::parse_unsigned(digits, 255);
  if (!value) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

std::optional<SnapshotKey> snapshot_key(std::string_view id) {
  // "24w14a" gives year 24, week 14 and suffix "a".
  if (id.size() < 5 || !is_digit(id[0]) || !is_digit(id[1]) || id[2] != 'w') return std::nullopt;
  std::size_t end = 3;
  while (end < id.size() && is_digit(id[end])) ++end;
  // No digit after the "w" leaves an empty piece, which is refused; a week is bounded by 255, not
  // by the calendar.
  auto week = read_u8(id.substr(3, end - 3));
  if (!week) return std::nullopt;
  return SnapshotKey{static_cast<std::uint16_t>((id[0] - '0') * 10 + (id[1] - '0')), *week,
                     std::string(id.substr(end))};
}

std::optional<PreReleaseTag> pre_release(std::string_view tail) {
  PreKind kind;
  if (tail.starts_with("pre")) {
    kind = PreKind::PreRelease;
    tail.remove_prefix(3);
  } else if (tail.starts_with("rc")) {
    kind = PreKind::ReleaseCandidate;
    tail.remove_prefix(2);
  } else {
    return std::nullopt;
  }
  auto number = read_u8(tail);
  if (!number) return std::nullopt;
  return PreReleaseTag{kind, *number};
}

std::optional<ReleaseKey> release_key(std::string_view id) {
  const std::size_t dash = id.find('-');
  std::string_view head = id.substr(0, dash);
  ReleaseKey key;
  // An unreadable tag is dropped, so "1.21-foo" gets the same key as "1.21".
  if (dash != std::string_view::npos) key.pre = pre_release(id.substr(dash + 1));

  auto next_piece = [&head]() -> std::optional<std::string_view> {
    // A null view marks the end of the pieces; a trailing dot leaves an empty view that is not
    // null and still counts as a piece.
    if (head.data() == nullptr) return std::nullopt;
    const std::size_t dot = head.find('.');
    std::string_view piece = head.substr(0, dot);
    head = dot == std::string_view::npos ? std::string_view() : head.substr(dot + 1);
    return piece;
  };
  auto major = next_piece();
  auto minor = next_piece();
  if (!major || !minor) return std::nullopt;
  auto major_value = read_u8(*major);
  auto minor_value = read_u8(*minor);
  if (!major_value || !minor_value) return std::nullopt;
  key.major = *major_value;
  key.minor = *minor_value;
  // An unreadable patch counts as 0, and pieces after the patch are ignored.
  if (auto patch = next_piece()) key.patch = read_u8(*patch).value_or(0);
  return key;
}

std::strong_ordering compare_bytes(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? std::strong_ordering::less
               : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::strong_ordering compare_releases(const ReleaseKey& a, const ReleaseKey& b) {
  if (auto c = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch);
      c != 0) {
    return c;
  }
  // The operands are swapped: "1.21-rc1" against "1.21" compares false with true, which is less.
  if (!a.pre || !b.pre) return b.pre.has_value() <=> a.pre.has_value();  // no tag is newer
  if (auto c = a.pre->kind <=> b.pre->kind; c != 0) return c;
  return a.pre->number <=> b.pre->number;
}

std::strong_ordering compare_snapshots(const SnapshotKey& a, const SnapshotKey& b) {
  if (auto c = std::tie(a.year, a.week) <=> std::tie(b.year, b.week); c != 0) return c;
  return compare_bytes(a.suffix, b.suffix);
}

unsigned estimated_year(std::uint8_t minor) {
  switch (minor) {
    case 16:
      return 2020;
    case 17:
    case 18:
      return 2021;
    case 19:
      return 2022;
    case 20:
      return 2023;
    case 21:
      return 2024;
    case 22:
      return 2025;
    default:
      // The formula would also fit 18 to 22; 16 and 17 are the cases that differ from it, by one
      // year.
      return minor + 2003u;
  }
}

}  // namespace

VersionKey version_key(std::string_view id) {
  if (auto snapshot = snapshot_key(id)) return *snapshot;
  if (auto release = release_key(id)) return *release;
  return OtherKey{std::string(id)};
}

// The major number and the tag play no part. "24w14a" against "1.21" has equal years, then week 14
// against 24, so the snapshot is older; patch 4 would give 56, cut to 52. Mixed with the release
// order this can form a circle: 1.17 > 21w01 > 2.16 > 1.17.
std::strong_ordering compare_snapshot_to_release(const SnapshotKey& snapshot,
                                                 const ReleaseKey& release) {
  const unsigned snapshot_year = 2000u + snapshot.year;
  const unsigned release_year = estimated_year(release.minor);
  if (snapshot_year != release_year) return snapshot_year <=> release_year;
  const unsigned release_week = std::min(24u + 8u * release.patch, 52u);
  return unsigned{snapshot.week} <=> release_week;
}

std::strong_ordering compare_keys(const VersionKey& a, const VersionKey& b) {
  const auto* oa = std::get_if<OtherKey>(&a);
  const auto* ob = std::get_if<OtherKey>(&b);
  if (oa || ob) {
    if (oa && ob) return compare_bytes(oa->text, ob->text);
    // Text that fits neither form, such as "b1.7.3", is older than any snapshot or release.
    return oa ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const auto* sa = std::get_if<SnapshotKey>(&a);
  const auto* sb = std::get_if<SnapshotKey>(&b);
  const auto* ra = std::get_if<ReleaseKey>(&a);
  const auto* rb = std::get_if<ReleaseKey>(&b);
  if (ra && rb) return compare_releases(*ra, *rb);
  if (sa && sb) return compare_snapshots(*sa, *sb);
  // Neither key is an `OtherKey` here and the like pairs are done, so the other side must be a
  // release.
  if (sa) return compare_snapshot_to_release(*sa, *rb);
  // Comparing 0 with the result turns it round, since the arguments went in as (b, a).
  return 0 <=> compare_snapshot_to_release(*sb, *ra);
}

std::strong_ordering compare_versions(std::string_view a, std::string_view b) {
  return compare_keys(version_key(a), version_key(b));
}

}  // namespace instance
