#include "logging/setup.hpp"

#include <fcntl.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace logging {
namespace detail {

struct Installed {
  std::shared_ptr<spdlog::sinks::sink> sink;
  Filter filter;
};

}  // namespace detail
namespace {

using detail::Installed;

// Set once, replaced only by a test's ScopedLogger; records before set-up are
// dropped. Never freed: other threads may be writing through it.
std::atomic<Installed*> g_installed{nullptr};

// A logger that a scope replaced stays reachable for the rest of the process:
// a thread the test started may still be writing through it.
void retire(Installed* installed) {
  if (installed == nullptr) return;
  static std::mutex retiring;
  static auto* retired = new std::vector<Installed*>();
  std::lock_guard lock(retiring);
  retired->push_back(installed);
}

spdlog::level::level_enum to_spdlog(Level level) {
  switch (level) {
    case Level::Error:
      return spdlog::level::err;
    case Level::Warn:
      return spdlog::level::warn;
    case Level::Info:
      return spdlog::level::info;
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Trace:
      return spdlog::level::trace;
  }
  return spdlog::level::info;
}

Level from_spdlog(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::err:
    case spdlog::level::critical:
      return Level::Error;
    case spdlog::level::warn:
      return Level::Warn;
    case spdlog::level::debug:
      return Level::Debug;
    case spdlog::level::trace:
      return Level::Trace;
    default:
      return Level::Info;
  }
}

std::optional<Level> parse_level(std::string_view text) {
  std::string lower;
  for (char c : text)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (lower == "error") return Level::Error;
  if (lower == "warn" || lower == "warning") return Level::Warn;
  if (lower == "info") return Level::Info;
  if (lower == "debug") return Level::Debug;
  if (lower == "trace") return Level::Trace;
  return std::nullopt;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::tm local_time(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

Filter filter_from_environment() {
  const char* spec = std::getenv(kFilterVariable);
  (void)std::getenv(kStyleVariable);  // no colours in this line format
  if (spec == nullptr) return Filter::parse("info");
  std::vector<std::string> invalid;
  Filter filter = Filter::parse(spec, &invalid);
  for (const auto& item : invalid) {
    std::fprintf(stderr, "ignoring invalid log filter directive \"%s\" in %s\n", item.c_str(),
                 kFilterVariable);
  }
  return filter;
}

std::error_code last_error() {
  return {errno, std::generic_category()};
}

constexpr std::size_t kShortestSecret = 8;
constexpr std::string_view kTokenOption = "--accessToken";

// Deliberately leaked, like the logger: threads may log while the process ends.
struct Secrets {
  std::shared_mutex mutex;
  std::vector<std::string> texts;
  std::atomic<bool> any{false};
};
Secrets& secrets() {
  static auto* all = new Secrets;
  return *all;
}

void replace_every(std::string& text, std::string_view secret) {
  for (auto at = text.find(secret); at != std::string::npos;
       at = text.find(secret, at + kMask.size())) {
    text.replace(at, secret.size(), kMask);
  }
}

bool separates(char c) {
  return c == ' ' || c == '\t' || c == '=' || c == ':' || c == ',' || c == '"' || c == '\'';
}
bool ends_value(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == '"' || c == '\'' ||
         c == ']' || c == ')' || c == '}';
}

// The word after each "--accessToken": the option name stays, its value goes.
void mask_token_options(std::string& text) {
  for (auto at = text.find(kTokenOption); at != std::string::npos;
       at = text.find(kTokenOption, at)) {
    std::size_t start = at + kTokenOption.size();
    if (start < text.size() && !separates(text[start])) {
      at = start;  // another word that begins the same way
      continue;
    }
    while (start < text.size() && separates(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !ends_value(text[end])) ++end;
    if (end > start && std::string_view(text).substr(start, end - start) != kMask) {
      text.replace(start, end - start, kMask);
      end = start + kMask.size();
    }
    at = end;
  }
}

}  // namespace

void mask_secret(std::string_view secret) {
  if (secret.size() < kShortestSecret) return;
  auto& all = secrets();
  std::unique_lock lock(all.mutex);
  if (std::find(all.texts.begin(), all.texts.end(), secret) != all.texts.end()) return;
  all.texts.emplace_back(secret);
  // The longest first, so a secret that holds another is masked whole.
  std::sort(all.texts.begin(), all.texts.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  all.any.store(true, std::memory_order_release);
}

std::string masked(std::string_view message) {
  std::string text(message);
  auto& all = secrets();
  if (all.any.load(std::memory_order_acquire)) {
    std::shared_lock lock(all.mutex);
    for (const auto& secret : all.texts) replace_every(text, secret);
  }
  mask_token_options(text);
  return text;
}

std::string_view level_name(Level level) {
  switch (level) {
    case Level::Error:
      return "ERROR";
    case Level::Warn:
      return "WARN";
    case Level::Info:
      return "INFO";
    case Level::Debug:
      return "DEBUG";
    case Level::Trace:
      return "TRACE";
  }
  return "INFO";
}

std::string format_line(std::string_view target, Level level, std::string_view message,
                        std::chrono::system_clock::time_point when) {
  std::tm tm = local_time(when);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "[%Y-%m-%d][%H:%M:%S]", &tm);
  return fmt::format("{}[{}][{}] {}\n", stamp, target, level_name(level), message);
}

void LineFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) {
  std::string line = format_line(
      std::string_view(msg.logger_name.data(), msg.logger_name.size()), from_spdlog(msg.level),
      std::string_view(msg.payload.data(), msg.payload.size()), std::chrono::system_clock::now());
  dest.append(line.data(), line.data() + line.size());
}

std::unique_ptr<spdlog::formatter> LineFormatter::clone() const {
  return std::make_unique<LineFormatter>();
}

Filter Filter::parse(std::string_view spec, std::vector<std::string>* invalid) {
  Filter filter;
  while (!spec.empty()) {
    auto comma = spec.find(',');
    std::string_view item = trim(spec.substr(0, comma));
    spec = comma == std::string_view::npos ? std::string_view{} : spec.substr(comma + 1);
    if (item.empty()) continue;
    auto eq = item.find('=');
    if (eq == std::string_view::npos) {
      if (auto level = parse_level(item)) {
        filter.default_level_ = *level;
      } else if (std::all_of(item.begin(), item.end(), [](char c) {
                   return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
                 })) {
        filter.directives_.push_back({std::string(item), Level::Trace});  // bare target: all levels
      } else if (invalid) {
        invalid->emplace_back(item);
      }
      continue;
    }
    auto target = trim(item.substr(0, eq));
    auto level = parse_level(trim(item.substr(eq + 1)));
    if (target.empty() || !level) {
      if (invalid) invalid->emplace_back(item);
      continue;
    }
    filter.directives_.push_back({std::string(target), *level});
  }
  return filter;
}

bool Filter::allows(std::string_view target, Level level) const {
  const Directive* best = nullptr;
  for (const auto& d : directives_) {
    bool matches = target == d.target || (target.starts_with(d.target) &&
                                          target.substr(d.target.size()).starts_with("::"));
    if (matches && (!best || d.target.size() > best->target.size())) best = &d;
  }
  Level limit = best ? best->level : default_level_;
  return static_cast<int>(level) <= static_cast<int>(limit);
}

bool enabled(std::string_view target, Level level) {
  Installed* installed = g_installed.load(std::memory_order_acquire);
  return installed != nullptr && installed->filter.allows(target, level);
}

void write(std::string_view target, Level level, std::string_view message) {
  Installed* installed = g_installed.load(std::memory_order_acquire);
  if (installed == nullptr || !installed->filter.allows(target, level)) return;
  const std::string text = masked(message);
  spdlog::details::log_msg msg(spdlog::string_view_t(target.data(), target.size()),
                               to_spdlog(level), spdlog::string_view_t(text.data(), text.size()));
  try {
    installed->sink->log(msg);
  } catch (...) {
    // A record that cannot be written is lost; logging never fails the caller.
  }
}

void install(std::shared_ptr<spdlog::sinks::sink> sink, Filter filter) {
  static std::mutex installing;
  std::lock_guard lock(installing);
  if (g_installed.load(std::memory_order_acquire) != nullptr) return;
  sink->set_formatter(std::make_unique<LineFormatter>());
  sink->set_level(spdlog::level::trace);
  // Deliberately leaked: the logger lives for the whole process.
  g_installed.store(new Installed{std::move(sink), std::move(filter)}, std::memory_order_release);
}

ScopedLogger::ScopedLogger()
    : outer_logger_(g_installed.exchange(nullptr, std::memory_order_acq_rel)) {
  auto& all = secrets();
  std::unique_lock lock(all.mutex);
  outer_secrets_ = all.texts;
}

ScopedLogger::~ScopedLogger() {
  retire(g_installed.exchange(outer_logger_, std::memory_order_acq_rel));
  auto& all = secrets();
  std::unique_lock lock(all.mutex);
  all.texts = std::move(outer_secrets_);
  all.any.store(!all.texts.empty(), std::memory_order_release);
}

std::optional<std::filesystem::path> log_file() {
  Installed* installed = g_installed.load(std::memory_order_acquire);
  if (installed == nullptr) return std::nullopt;
  auto* file = dynamic_cast<RotatingLogFile*>(installed->sink.get());
  if (file == nullptr) return std::nullopt;
  return file->path();
}

void init_stderr() {
  install(std::make_shared<spdlog::sinks::stderr_sink_mt>(), filter_from_environment());
}

void init(const std::filesystem::path& logs_dir, Clock clock) {
  std::error_code ec;
  std::filesystem::create_directories(logs_dir, ec);
  if (ec) {
    std::fprintf(stderr, "could not open the log file in %s: %s\n", logs_dir.c_str(),
                 ec.message().c_str());
    init_stderr();
    return;
  }
  prune_old_logs(logs_dir, kLogStem, kKeepAtStart);
  auto path = logs_dir / (std::string(kLogStem) + ".log");
  install(std::make_shared<RotatingLogFile>(path, std::move(clock)), filter_from_environment());
}

RotatingLogFile::RotatingLogFile(std::filesystem::path path, Clock clock)
    : path_(std::move(path)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
  std::error_code ec;
  auto length = std::filesystem::file_size(path_, ec);
  size_ = ec ? 0 : length;
}

std::expected<void, std::error_code> RotatingLogFile::rotate() {
  namespace fs = std::filesystem;
  fs::path parent = path_.parent_path();
  if (parent.empty())
    return std::unexpected(std::make_error_code(std::errc::no_such_file_or_directory));
  std::string stem = path_.has_stem() ? path_.stem().string() : std::string(kLogStem);
  std::tm tm = local_time(clock_());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &tm);
  fs::path target = parent / (stem + "_" + stamp + ".log");

  std::error_code ec;
  // A file deleted behind our back has nothing to keep: the next record starts a new one.
  if (!fs::exists(fs::symlink_status(path_, ec))) {
    size_ = 0;
    return {};
  }
  if (fs::exists(fs::symlink_status(target, ec))) {
    fs::path backup = target;
    backup += ".bak";
    fs::rename(target, backup, ec);
    if (ec) return std::unexpected(ec);
  }
  fs::rename(path_, target, ec);
  if (ec) return std::unexpected(ec);
  size_ = 0;
  prune_old_logs(parent, stem, kKeepAfterRotation);
  return {};
}

std::expected<std::size_t, std::error_code> RotatingLogFile::write(std::string_view record) {
  if (size_ >= kRotateAtBytes) {
    if (auto rotated = rotate(); !rotated) return std::unexpected(rotated.error());
  }
  int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return std::unexpected(last_error());
  std::size_t done = 0;
  while (done < record.size()) {
    ssize_t n = ::write(fd, record.data() + done, record.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      auto error = n < 0 ? last_error() : std::make_error_code(std::errc::io_error);
      ::close(fd);
      return std::unexpected(error);
    }
    done += static_cast<std::size_t>(n);
  }
  size_ += record.size();
  ::close(fd);
  return record.size();
}

void RotatingLogFile::sink_it_(const spdlog::details::log_msg& msg) {
  spdlog::memory_buf_t formatted;
  formatter_->format(msg, formatted);
  (void)write(std::string_view(formatted.data(), formatted.size()));  // errors lose the record only
}

void prune_old_logs(const std::filesystem::path& directory, std::string_view stem,
                    std::size_t keep) {
  std::vector<RotatedLog> rotated = rotated_logs(directory, stem);
  if (rotated.size() <= keep) return;
  std::sort(rotated.begin(), rotated.end(),
            [](const auto& a, const auto& b) { return a.stamp < b.stamp; });
  for (std::size_t i = 0; i + keep < rotated.size(); ++i) {
    std::error_code remove_error;
    std::filesystem::remove(rotated[i].path, remove_error);
  }
}

}  // namespace logging
