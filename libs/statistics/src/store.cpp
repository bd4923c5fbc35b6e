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

std::expected<std::vector<StatisticsEntry>, Error> parse(std::string_view text) {
  return parse_entries(text);
}

std::expected<void, Error> move_aside_now(const fs::path& file, const Error& why) {
  // "statistics.json.broken-<secs>[-n]": the launches in it can still be recovered by hand.
  auto moved = records::move_aside(file, std::to_string(shared::clock::unix_seconds()), 1);
  if (!moved) return std::unexpected(io_error(moved.error()));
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

shared::KindText message_of(ErrorKind kind) {
  return {kind == ErrorKind::Io ? "Cannot read or write statistics.json"
                                : "Invalid statistics.json"};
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
