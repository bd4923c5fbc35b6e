#include <cerrno>
#include <cstdio>
#include <cstring>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/clock.hpp"
#include "statistics/statistics.hpp"

namespace fs = std::filesystem;

namespace statistics {
namespace {

constexpr std::string_view kTarget = "statistics";

Error io_error(std::error_code error) {
  if (error == std::errc::illegal_byte_sequence) {
    return Error::io("stream did not contain valid UTF-8");
  }
  return Error::io(std::strerror(error.value()));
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

std::expected<std::vector<StatisticsEntry>, Error> parse(std::string_view text) {
  return parse_entries(text);
}

std::expected<void, Error> move_aside_now(const fs::path& file, const Error& why) {
  auto moved = move_aside(file, shared::clock::unix_seconds());
  if (!moved) return std::unexpected(moved.error());
  logging::warn(kTarget, "{}; moved it to {} and started a new list", why.message(),
                moved->string());
  return {};
}

// Written owner-only; a list that cannot be read is moved aside before a new one starts.
records::FileStore<std::vector<StatisticsEntry>, Error> store(const fs::path& launcher_root) {
  return {statistics_file(launcher_root),
          {.parse = parse,
           .format = format_entries,
           .io_error = io_error,
           .write = {.mode = 0600},
           .move_aside = move_aside_now}};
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
  auto text = records::read_text_file(statistics_file(launcher_root));
  if (!text) return std::unexpected(io_error(text.error()));
  return parse_entries(*text);
}

std::expected<void, Error> write_entries(const fs::path& launcher_root,
                                         const std::vector<StatisticsEntry>& entries) {
  return store(launcher_root).save(entries);
}

std::expected<void, Error> record_launch(const fs::path& launcher_root, const AccountRef& profile,
                                         std::string_view instance_id) {
  return store(launcher_root).modify([&](std::vector<StatisticsEntry>& entries) {
    entries.push_back({profile, std::string(instance_id), shared::clock::unix_seconds()});
    return true;
  });
}

}  // namespace statistics
