#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/clock.hpp"
#include "shared/utf8.hpp"
#include "statistics/statistics.hpp"

namespace fs = std::filesystem;

namespace statistics {
namespace {

constexpr std::string_view kTarget = "statistics";

struct ReadFailure {
  Error error;
  bool missing;  // the file does not exist
};

std::expected<std::string, ReadFailure> read_text(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    return std::unexpected(ReadFailure{Error::io(std::strerror(err)), err == ENOENT});
  }
  std::string text;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      const int err = errno;
      ::close(fd);
      return std::unexpected(ReadFailure{Error::io(std::strerror(err)), false});
    }
  }
  ::close(fd);
  if (!shared::utf8::is_valid(text)) {
    return std::unexpected(ReadFailure{Error::io("stream did not contain valid UTF-8"), false});
  }
  return text;
}

// Through a temporary file in the same folder, so a crash leaves either the old
// list or the new one.
std::expected<void, Error> write_atomically(const fs::path& file, std::string_view text) {
  if (auto written = shared::write_file_atomically(file, text, {.mode = 0600}); !written) {
    return std::unexpected(Error::io(std::strerror(written.error().value())));
  }
  return {};
}

// Renames an unreadable list to "statistics.json.broken-<secs>[-n]" so that the
// launches recorded in it can still be recovered by hand.
std::expected<fs::path, Error> move_aside(const fs::path& file, std::uint64_t secs) {
  const std::string base = file.string() + ".broken-" + std::to_string(secs);
  fs::path target = base;
  for (int n = 1; fs::symlink_status(target).type() != fs::file_type::not_found; ++n) {
    target = base + "-" + std::to_string(n);
  }
  if (::rename(file.c_str(), target.c_str()) != 0) {
    return std::unexpected(Error::io(std::strerror(errno)));
  }
  return target;
}

}  // namespace

std::string Error::message() const {
  const char* text =
      kind_ == Kind::Io ? "Cannot read or write statistics.json" : "Invalid statistics.json";
  return cause_.empty() ? text : std::string(text) + ": " + cause_;
}

fs::path statistics_file(const fs::path& launcher_root) {
  return launcher_root / kFileName;
}

std::expected<std::vector<StatisticsEntry>, Error> read_entries(const fs::path& launcher_root) {
  auto text = read_text(statistics_file(launcher_root));
  if (!text) return std::unexpected(text.error().error);
  return parse_entries(*text);
}

std::expected<void, Error> write_entries(const fs::path& launcher_root,
                                         const std::vector<StatisticsEntry>& entries) {
  auto text = format_entries(entries);
  if (!text) return std::unexpected(text.error());
  return write_atomically(statistics_file(launcher_root), *text);
}

std::expected<void, Error> record_launch(const fs::path& launcher_root, const AccountRef& profile,
                                         std::string_view instance_id) {
  // Appends of this process never interleave, so none is lost.
  static std::mutex mutex;
  std::lock_guard lock(mutex);

  const auto secs = shared::clock::unix_seconds();  // a clock before 1970 records 0
  const fs::path file = statistics_file(launcher_root);
  std::vector<StatisticsEntry> entries;
  auto text = read_text(file);
  std::optional<Error> unreadable;
  if (text) {
    auto parsed = parse_entries(*text);
    if (parsed) {
      entries = std::move(*parsed);
    } else {
      unreadable = parsed.error();
    }
  } else if (!text.error().missing) {
    unreadable = text.error().error;
  }
  if (unreadable) {
    auto moved = move_aside(file, secs);
    if (!moved) return std::unexpected(moved.error());
    logging::warn(kTarget, "{}; moved it to {} and started a new list", unreadable->message(),
                  moved->string());
  }
  entries.push_back({profile, std::string(instance_id), secs});
  return write_entries(launcher_root, entries);
}

}  // namespace statistics
