#pragma once
// Collects every log record of the test process so tests can look for the
// lines the code must write. The logger is installed once per process (each
// test case runs in its own process): create the capture before the code under
// test logs anything.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelmo_testing {

class LogCapture {
 public:
  // Installs the capturing sink with this level filter (first use in the
  // process) and clears what was captured so far.
  explicit LogCapture(std::string_view filter = "trace");

  // Each record as "[target][LEVEL] message".
  std::vector<std::string> lines() const;
  // Records of this target whose message contains `text`.
  std::size_t count(std::string_view target, std::string_view text) const;
  bool contains(std::string_view target, std::string_view text) const {
    return count(target, text) > 0;
  }
  // Every record as "[target][LEVEL] message\n", in order.
  std::string text() const;
  // Whether `text()` contains `needle` (end a needle with "\n" to match a
  // record's end).
  bool contains(std::string_view needle) const;
  void clear();
};

}  // namespace pelmo_testing
