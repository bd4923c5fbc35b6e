#pragma once
// Captures every log record of this test process, debug level included.

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

#include "logging/setup.hpp"

class LogCapture {
 public:
  LogCapture() {
    logging::install(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_, true),
                     logging::Filter::parse("debug"));
  }
  std::string text() const { return stream_.str(); }
  bool contains(const std::string& line) const { return text().find(line) != std::string::npos; }

 private:
  std::ostringstream stream_;
};
