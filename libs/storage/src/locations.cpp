/*
 * Reads and writes the record of chosen roots as TOML, and moves a file that cannot be used out of
 * the way. Both load and save take the store lock, read the file through read_current and parse,
 * and call set_aside when that fails. What was set aside goes to report only after the store lock
 * is released. From there it reaches the watcher, or waits in the one static Watch until
 * watch_set_aside installs a watcher.
 */
#include "storage/locations.hpp"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>
#include <vector>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "records/toml.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"
#include "storage/files.hpp"
#include "storage/paths.hpp"

namespace fs = std::filesystem;

namespace storage::locations {
namespace {

constexpr std::string_view kTarget = "storage";

using PathField = std::optional<fs::path> Locations::*;

// Both parse and format walk this table, so a key added here is read and written alike. Its order
// is the order of the lines in the file.
constexpr std::array<std::pair<std::string_view, PathField>, 3> kPathKeys{{
    {"launcher", &Locations::launcher},
    {"minecraft", &Locations::minecraft},
    {"instances", &Locations::instances},
}};

Error invalid(std::string cause) {
  return Error(Error::Kind::InvalidLocations, std::move(cause));
}

std::size_t line_of(std::string_view text, std::size_t offset) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// "line N: <the line>: <what>", the line trimmed and cut short, so that the
// player sees the value that failed.
std::string at_line(std::string_view text, std::size_t line, std::string_view what) {
  std::size_t begin = 0;
  for (std::size_t n = 1; n < line && begin != std::string_view::npos; ++n) {
    begin = text.find('\n', begin);
    if (begin != std::string_view::npos) ++begin;
  }
  std::string_view shown;
  if (begin != std::string_view::npos && begin <= text.size()) {
    const std::size_t end = text.find('\n', begin);
    shown =
        shared::utf8::trim(text.substr(begin, end == std::string_view::npos ? end : end - begin));
  }
  constexpr std::size_t kLongest = 80;
  std::string line_text(shown.substr(0, kLongest));
  // The cut at 80 bytes can split a character. A two-byte one that starts at byte 79 leaves half
  // of itself behind, and this drops it, so 79 bytes remain.
  line_text.resize(shared::utf8::valid_prefix(line_text).valid);
  if (shown.size() > kLongest) line_text += "…";
  if (line_text.empty()) return fmt::format("line {}: {}", line, what);
  return fmt::format("line {}: {}: {}", line, line_text, what);
}

// What the file holds: the default record when there is none, or why it
// cannot be used.
std::expected<Locations, std::string> read_current(const fs::path& file) {
  auto text = read_whole_file(file);
  if (!text) {
    // No file (its folder may be missing, or a file in its place): nothing to keep.
    if (text.error() == std::errc::no_such_file_or_directory ||
        text.error() == std::errc::not_a_directory) {
      return Locations{};
    }
    return std::unexpected(text.error().message());
  }
  auto parsed = parse(*text);
  if (!parsed) return std::unexpected(parsed.error().cause());
  return std::move(*parsed);
}

// The lock guards both fields. Entries join the waiting list only while the watcher is empty.
struct Watch {
  std::mutex lock;
  std::function<void(const SetAside&)> watcher;
  std::vector<SetAside> waiting;  // found while nobody watched
};

Watch& watch() {
  static Watch state;
  return state;
}

void report(const SetAside& aside) {
  std::function<void(const SetAside&)> watcher;
  {
    std::lock_guard guard(watch().lock);
    if (!watch().watcher) {
      watch().waiting.push_back(aside);
      return;
    }
    // The copy lets the watcher run without the lock. A watcher that itself calls watch_set_aside
    // would otherwise block on a mutex its own thread holds.
    watcher = watch().watcher;
  }
  watcher(aside);
}

// Renames the file out of the way ("locations.toml.broken-<UTC time>").
SetAside set_aside(const fs::path& file, std::string reason) {
  // The kept path starts empty and is filled only when the move succeeds. An empty one tells save
  // that the faulty file is still in its place.
  SetAside aside{file, {}, std::move(reason), {}};
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  auto kept = records::move_aside(file, fmt::format("{:%Y%m%dT%H%M%SZ}", utc), 2);
  if (kept) {
    aside.kept = *kept;
    logging::warn(kTarget, "{} cannot be used ({}); moved it to {}",
                  shared::utf8::lossy(file.native()), aside.reason,
                  shared::utf8::lossy(kept->native()));
  } else {
    aside.error = kept.error().message();
    logging::error(kTarget, "{} cannot be used ({}) and cannot be moved aside: {}",
                   shared::utf8::lossy(file.native()), aside.reason, aside.error);
  }
  return aside;
}

}  // namespace

std::expected<Locations, Error> parse(std::string_view text) {
  // Comes before the TOML parser, so the messages below can quote the faulty line as valid text.
  // This one names only the line number.
  if (const auto prefix = shared::utf8::valid_prefix(text); prefix.valid != text.size()) {
    return std::unexpected(
        invalid(fmt::format("line {}: the text is not UTF-8", line_of(text, prefix.valid))));
  }
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error& e) {
    // A repeated key is a parse error too.
    return std::unexpected(invalid(at_line(text, e.source().begin.line, e.description())));
  }
  Locations result;
  if (const toml::node* node = table.get("initialized")) {
    const auto* flag = node->as_boolean();
    // No conversion takes place: "initialized = 1" is an integer node, gives null here and is
    // refused. A missing key keeps the default, false.
    if (flag == nullptr) {
      return std::unexpected(
          invalid(at_line(text, node->source().begin.line, "initialized is not true or false")));
    }
    result.initialized = flag->get();
  }
  for (const auto& [key, field] : kPathKeys) {
    const toml::node* node = table.get(key);
    if (node == nullptr) continue;
    const auto* text_value = node->as_string();
    if (text_value == nullptr) {
      return std::unexpected(invalid(at_line(text, node->source().begin.line,
                                             fmt::format("{} is not a text in quotes", key))));
    }
    // A key that is present always sets the field, even to an empty path; only a missing key
    // leaves it unset.
    result.*field = fs::path(text_value->get());
  }
  return result;
}

// Unset roots get no line, so parse reads them back as unset. A confirmed record with only
// instances set to /games gives "initialized = true" and one instances line. A path that cannot be
// quoted fails the whole text.
std::expected<std::string, Error> format(const Locations& locations) {
  std::string out = "initialized = ";
  out += locations.initialized ? "true\n" : "false\n";
  for (const auto& [key, field] : kPathKeys) {
    const auto& path = locations.*field;
    if (!path) continue;
    auto quoted = records::toml::quote(path->native());
    if (!quoted) return std::unexpected(Error(Error::Kind::Io, quoted.error()));
    out += std::string(key) + " = " + *quoted + "\n";
  }
  return out;
}

Locations load() {
  auto file = platform::locations_file();
  // Without a data directory there is no file to look for, and the default record is returned
  // without a report.
  if (!file) return {};
  std::optional<SetAside> aside;
  Locations locations;
  {
    // Start-up reads it before anything is made: no lock file either.
    records::StoreLock guard(*file, records::StoreLock::Missing::Skip);
    auto current = read_current(*file);
    if (current) {
      locations = std::move(*current);
    } else {
      aside = set_aside(*file, std::move(current.error()));
    }
  }
  // Runs after the guard's scope has ended, so a watcher that calls load or save does not meet the
  // store lock still held here.
  if (aside) report(*aside);
  return locations;
}

std::expected<void, Error> save(const Locations& locations) {
  auto file = platform::locations_file();
  if (!file) return std::unexpected(file.error());
  // The text is made before the disk is touched: a path that cannot be written as TOML leaves the
  // present file as it was.
  auto text = format(locations);
  if (!text) return std::unexpected(text.error());
  std::optional<SetAside> aside;
  // The lambda gives every failure below the same way out: its lock is released first, then the
  // file set aside is reported, whether or not the write succeeded.
  auto written = [&]() -> std::expected<void, Error> {
    std::error_code ec;
    if (file->has_parent_path()) fs::create_directories(file->parent_path(), ec);
    if (ec) return std::unexpected(Error(Error::Kind::Io, ec.message()));
    // Held from the check to the write, so that no other holder of this lock changes the file
    // between the two.
    records::StoreLock guard(*file);
    // A file that cannot be used was chosen by the player once: it is kept.
    if (auto current = read_current(*file); !current) {
      aside = set_aside(*file, std::move(current.error()));
      if (aside->kept.empty()) {
        return std::unexpected(Error(Error::Kind::Io, "locations.toml cannot be used (" +
                                                          aside->reason +
                                                          ") and cannot be kept: " + aside->error));
      }
    }
    if (auto done = shared::write_file_atomically(*file, *text); !done) {
      return std::unexpected(Error(Error::Kind::Io, done.error().message()));
    }
    return {};
  }();
  if (aside) report(*aside);
  return written;
}

void watch_set_aside(std::function<void(const SetAside&)> watcher) {
  std::vector<SetAside> found;
  {
    std::lock_guard guard(watch().lock);
    // Copied, not moved, because the loop below still calls the parameter.
    watch().watcher = watcher;
    // The queue is taken under the same lock that installs the watcher, so a finding is either in
    // it or goes straight to the new watcher, not both. For an empty function the queue stays, and
    // the loop has nothing to do.
    if (watcher) found.swap(watch().waiting);
  }
  for (const auto& aside : found) watcher(aside);
}

}  // namespace storage::locations
