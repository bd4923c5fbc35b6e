#pragma once
// Captures the process's log records for one test. Logging is installed once
// per process and every test case runs in its own process, so a test creates
// one LogCapture before the code under test logs anything. Header-only: the
// test links the logging library through the library it tests.

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "logging/setup.hpp"

namespace pelmo_testing {

class LogCapture {
 public:
  explicit LogCapture(std::string_view filter = "trace") : sink_(std::make_shared<Sink>()) {
    logging::install(sink_, logging::Filter::parse(filter));
  }

  // Each record as "[target][LEVEL] message".
  std::vector<std::string> lines() const {
    std::lock_guard lock(sink_->lines_mutex);
    return sink_->lines;
  }

  bool contains(std::string_view needle) const {
    for (const auto& line : lines()) {
      if (line.find(needle) != std::string::npos) return true;
    }
    return false;
  }

 private:
  static std::string_view level_text(spdlog::level::level_enum level) {
    switch (level) {
      case spdlog::level::err:
        return "ERROR";
      case spdlog::level::warn:
        return "WARN";
      case spdlog::level::info:
        return "INFO";
      case spdlog::level::debug:
        return "DEBUG";
      default:
        return "TRACE";
    }
  }

  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::mutex lines_mutex;
    std::vector<std::string> lines;

    void sink_it_(const spdlog::details::log_msg& msg) override {
      std::string line = "[";
      line.append(msg.logger_name.data(), msg.logger_name.size());
      line += "][" + std::string(level_text(msg.level)) + "] ";
      line.append(msg.payload.data(), msg.payload.size());
      std::lock_guard lock(lines_mutex);
      lines.push_back(std::move(line));
    }
    void flush_() override {}
  };

  std::shared_ptr<Sink> sink_;
};

}  // namespace pelmo_testing
