#pragma once
// Ordering of game version ids, newest last: releases, pre-releases, weekly
// snapshots placed among releases by an estimated date, and anything else.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace instance {

struct SnapshotKey {
  std::uint16_t year = 0;  // two digits of the year
  std::uint8_t week = 0;
  std::string suffix;  // everything after the week digits
  bool operator==(const SnapshotKey&) const = default;
};

enum class PreKind { PreRelease, ReleaseCandidate };

struct PreReleaseTag {
  PreKind kind = PreKind::PreRelease;
  std::uint8_t number = 0;
  bool operator==(const PreReleaseTag&) const = default;
};

struct ReleaseKey {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint8_t patch = 0;
  std::optional<PreReleaseTag> pre;
  bool operator==(const ReleaseKey&) const = default;
};

struct OtherKey {
  std::string text;
  bool operator==(const OtherKey&) const = default;
};

using VersionKey = std::variant<SnapshotKey, ReleaseKey, OtherKey>;

// Never fails: an id that fits no pattern is an OtherKey.
VersionKey version_key(std::string_view id);

std::strong_ordering compare_keys(const VersionKey& a, const VersionKey& b);
std::strong_ordering compare_versions(std::string_view a, std::string_view b);

// A snapshot against a release by the release's estimated year and week.
std::strong_ordering compare_snapshot_to_release(const SnapshotKey& snapshot,
                                                 const ReleaseKey& release);

}  // namespace instance
