#pragma once
// Captures every log record of this test process, debug level included. The
// logger is installed once per process, so all captures share one stream.

#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

#include "logging/setup.hpp"

class LogCapture {
 public:
  LogCapture() {
    logging::install(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream(), true),
                     logging::Filter::parse("debug"));
  }
  std::string text() const { return stream().str(); }
  bool contains(const std::string& line) const { return text().find(line) != std::string::npos; }

 private:
  static std::ostringstream& stream() {
    static std::ostringstream captured;
    return captured;
  }
};
