#pragma once
// Collects every log record of the test process, at every level, so tests can
// look for the lines the code must write. The logger is installed once per
// process; each test runs in its own process.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelmo_testing {

class LogCapture {
 public:
  LogCapture();  // installs the capturing sink (first use in the process) and clears it

  // Lines as "[date][time][target][LEVEL] message".
  std::vector<std::string> lines() const;
  // Lines of this target whose message contains `text`.
  std::size_t count(std::string_view target, std::string_view text) const;
  bool contains(std::string_view target, std::string_view text) const {
    return count(target, text) > 0;
  }
  void clear();
};

}  // namespace pelmo_testing
