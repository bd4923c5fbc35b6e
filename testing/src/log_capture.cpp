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
    std::lock_guard lock(mutex_);
    return lines_;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    std::string line(formatted.data(), formatted.size());
    while (!line.empty() && line.back() == '\n') line.pop_back();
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

LogCapture::LogCapture() {
  logging::install(sink(), logging::Filter::parse("trace"));
  sink()->clear();
}

std::vector<std::string> LogCapture::lines() const {
  return sink()->lines();
}

std::size_t LogCapture::count(std::string_view target, std::string_view text) const {
  std::string tag = "[" + std::string(target) + "]";
  std::size_t n = 0;
  for (const auto& line : lines()) {
    auto at = line.find(tag);
    if (at != std::string::npos && line.find(text, at + tag.size()) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::clear() {
  sink()->clear();
}

}  // namespace pelmo_testing
