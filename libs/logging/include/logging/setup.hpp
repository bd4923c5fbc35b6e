#pragma once
// Logger set-up and the rotating log file sink.

#include "logging/log.hpp"

#include <spdlog/details/log_msg.h>
#include <spdlog/formatter.h>
#include <spdlog/sinks/base_sink.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace logging {

inline constexpr std::string_view kLogStem = "pelmo-launcher";
inline constexpr std::uint64_t kRotateAtBytes = 50'000;
inline constexpr std::size_t kKeepAtStart = 9;
inline constexpr std::size_t kKeepAfterRotation = 8;

// Environment variables: the level filter and the colour style (the latter is
// read but changes nothing, since lines never carry terminal codes).
inline constexpr const char* kFilterVariable = "PELMO_LOG";
inline constexpr const char* kStyleVariable = "PELMO_LOG_STYLE";

// "[date][time][target][LEVEL] message\n" with local date and time.
std::string format_line(std::string_view target, Level level, std::string_view message,
                        std::chrono::system_clock::time_point when);
std::string_view level_name(Level level);

// The formatter installed on every sink: spdlog's logger name carries the target.
class LineFormatter final : public spdlog::formatter {
 public:
  void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
  std::unique_ptr<spdlog::formatter> clone() const override;
};

// Level filter: a comma-separated list of "level" (the default for every target)
// and "target=level" (that target and every target below it, e.g.
// "download=debug" also covers "download::engine"). The longest matching target wins.
class Filter {
 public:
  struct Directive {
    std::string target;
    Level level;
  };
  static Filter parse(std::string_view spec, std::vector<std::string>* invalid = nullptr);
  bool allows(std::string_view target, Level level) const;

 private:
  Level default_level_ = Level::Info;
  std::vector<Directive> directives_;
};

using Clock = std::function<std::chrono::system_clock::time_point()>;

// Appends each record to `path`, rotating the file by size. The file is opened
// and closed for every record, so other programs may move or delete it.
class RotatingLogFile final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit RotatingLogFile(std::filesystem::path path, Clock clock = {});

  // Writes one formatted record (rotation included); callers hold the sink lock
  // or are the only user. Returns the bytes taken (all of them) or the error.
  [[nodiscard]] std::expected<std::size_t, std::error_code> write(std::string_view record);

  const std::filesystem::path& path() const { return path_; }
  std::uint64_t size() const { return size_; }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}

 private:
  [[nodiscard]] std::expected<void, std::error_code> rotate();

  std::filesystem::path path_;
  std::uint64_t size_ = 0;
  Clock clock_;
};

// A rotated log file: its path and its stamp, the text between "<stem>_" and
// ".log" (the local time of the rotation, so stamps sort in time order).
struct RotatedLog {
  std::filesystem::path path;
  std::string stamp;
  bool operator==(const RotatedLog&) const = default;
};

// The rotated log files of `stem` in `directory`, in the directory's order; the
// live "<stem>.log" and every other entry are skipped. A directory that cannot
// be listed yields nothing. Names that are not UTF-8 are read with U+FFFD.
std::vector<RotatedLog> rotated_logs(const std::filesystem::path& directory, std::string_view stem);

// Removes rotated files "<stem>_<stamp>.log" beyond the newest `keep` (by stamp order).
void prune_old_logs(const std::filesystem::path& directory, std::string_view stem,
                    std::size_t keep);

// The entry point's logging step: the rotating file in `logs_dir`, or standard
// error when the directory cannot be created. Installs once; later calls do nothing.
void init(const std::filesystem::path& logs_dir, Clock clock = {});

// Logging to standard error only (developer tools).
void init_stderr();

// The file the installed logger writes to; nothing when it writes elsewhere or
// none is installed.
std::optional<std::filesystem::path> log_file();

// Installs an arbitrary sink with the line format and the given filter (tests).
// Like `init`, only the first call of the process (or of a `ScopedLogger`) counts.
void install(std::shared_ptr<spdlog::sinks::sink> sink, Filter filter);

namespace detail {
struct Installed;
}

// For tests, which run many cases in one process: while it lives, no logger is
// installed (so `init` and `install` take effect again) and the secrets given
// to `mask_secret` meanwhile are its own; its end puts back the logger and the
// secrets there were before. Scopes nest; they end in the reverse order.
class ScopedLogger {
 public:
  ScopedLogger();
  ~ScopedLogger();
  ScopedLogger(const ScopedLogger&) = delete;
  ScopedLogger& operator=(const ScopedLogger&) = delete;

 private:
  detail::Installed* outer_logger_;
  std::vector<std::string> outer_secrets_;
};

}  // namespace logging
