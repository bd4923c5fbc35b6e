/*
 * Collects log messages as text lines that tests can search. One sink serves the whole process:
 * each LogCapture installs it with its own filter and empties it, so two captures see the same
 * lines and a new one discards what was there.
 */
#include "testing/log_capture.hpp"

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>

#include "logging/setup.hpp"

namespace pelmo_testing {
namespace {

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines() {
    // The base class holds this same mutex while it calls sink_it_, which therefore must not lock
    // it again.
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  // Makes lines such as "[net][WARN] slow", the form count relies on.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::string_view target(msg.logger_name.data(), msg.logger_name.size());
    std::string line = "[" + std::string(target) + "][";
    switch (msg.level) {
      case spdlog::level::err:
        line += "ERROR";
        break;
      case spdlog::level::warn:
        line += "WARN";
        break;
      case spdlog::level::info:
        line += "INFO";
        break;
      case spdlog::level::debug:
        line += "DEBUG";
        break;
      default:
        line += "TRACE";
        break;
    }
    line += "] ";
    line.append(msg.payload.data(), msg.payload.size());
    lines_.push_back(std::move(line));
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

std::shared_ptr<CaptureSink>& sink() {
  static auto captured = std::make_shared<CaptureSink>();
  return captured;
}

}  // namespace

LogCapture::LogCapture(std::string_view filter) {
  logging::install(sink(), logging::Filter::parse(filter));
  // Cleared after the install, so lines left by an earlier capture do not count.
  sink()->clear();
}

std::vector<std::string> LogCapture::lines() const {
  return sink()->lines();
}

std::size_t LogCapture::count(std::string_view target, std::string_view text) const {
  // The closing bracket keeps "net" from matching "[network]". The search starts after the tag but
  // takes in the level, so "WARN" can be found as text. A line counts once, however often it holds
  // the text.
  std::string tag = "[" + std::string(target) + "]";
  std::size_t n = 0;
  for (const auto& line : lines()) {
    if (line.starts_with(tag) && line.find(text, tag.size()) != std::string::npos) ++n;
  }
  return n;
}

std::string LogCapture::text() const {
  std::string all;
  for (const auto& line : lines()) all += line + "\n";
  return all;
}

// Searches the joined lines, so a needle with a line break can span two of them.
bool LogCapture::contains(std::string_view needle) const {
  return text().find(needle) != std::string::npos;
}

void LogCapture::clear() {
  sink()->clear();
}

}  // namespace pelmo_testing
