#pragma once
// statistics.json in the launcher root: one entry per game launch (who played
// which instance, and when), oldest first. The file is the whole state.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/kinded_error.hpp"

namespace statistics {

inline constexpr std::string_view kFileName = "statistics.json";

struct AccountRef {
  enum class Kind { Microsoft, Offline, Yggdrasil };
  Kind kind = Kind::Offline;
  // Microsoft: the profile UUID; offline: its uuid; Yggdrasil: its identifier.
  // Lower-case hyphenated.
  std::string uuid;

  bool operator==(const AccountRef&) const = default;
};

struct StatisticsEntry {
  AccountRef profile;
  std::string instance_id;
  std::uint64_t launch_at_unix_secs = 0;

  bool operator==(const StatisticsEntry&) const = default;
};

enum class ErrorKind { Io, Json };

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  static Error io(std::string cause) { return {Kind::Io, std::move(cause)}; }
  static Error json(std::string cause) { return {Kind::Json, std::move(cause)}; }

 private:
  Error(Kind kind, std::string cause) : KindedError(kind, std::move(cause)) {}
};

std::string_view kind_name(AccountRef::Kind kind);

// A UUID in any of its text forms (hyphenated, 32 digits, braced, urn:uuid:)
// as lower-case hyphenated text; nothing when the text is no UUID.
std::optional<std::string> normalize_uuid(std::string_view text);

// The file's JSON text: two-space indentation, no final line feed, "[]" when empty.
[[nodiscard]] std::expected<std::string, Error> format_entries(
    const std::vector<StatisticsEntry>& entries);
std::expected<std::vector<StatisticsEntry>, Error> parse_entries(std::string_view text);

std::filesystem::path statistics_file(const std::filesystem::path& launcher_root);

// A missing file is an error like any other here; the caller decides.
[[nodiscard]] std::expected<std::vector<StatisticsEntry>, Error> read_entries(
    const std::filesystem::path& launcher_root);

// Replaces the file atomically.
[[nodiscard]] std::expected<void, Error> write_entries(const std::filesystem::path& launcher_root,
                                                       const std::vector<StatisticsEntry>& entries);

// Appends one entry stamped with the current time. A missing file starts a new
// list; a file that cannot be read as a list is moved aside first, never lost.
[[nodiscard]] std::expected<void, Error> record_launch(const std::filesystem::path& launcher_root,
                                                       const AccountRef& profile,
                                                       std::string_view instance_id);

// `record_launch` on a thread of its own, so that the caller does not wait for
// the disk; the entry is stamped now. Entries are written one after another in
// the order given; a failure is logged. A process that ends normally first
// writes those still waiting.
void record_launch_later(std::filesystem::path launcher_root, AccountRef profile,
                         std::string instance_id);

// Returns once every entry given to `record_launch_later` so far is written.
void wait_for_recorded_launches();

// The same, but for `bound` at most, as an ending process does: what is
// still not written then is logged, one line per launch. Whether all were
// written. The thread that writes goes on; a process that ends after a false
// one ends without waiting for it further (std::_Exit).
[[nodiscard]] bool wait_for_recorded_launches(std::chrono::milliseconds bound);

// How long an ending process waits for its launch records.
inline constexpr std::chrono::milliseconds kRecordWaitAtExit{5000};

}  // namespace statistics
