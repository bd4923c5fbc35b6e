#pragma once
// Small text helpers shared by the readers of this library.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace instance::text {

bool is_utf8(std::string_view bytes);

struct Utf8Check {
  std::size_t valid;  // length of the longest valid prefix
  bool cut;           // what follows it is only a sequence cut short by the end
};
Utf8Check check_utf8(std::string_view bytes);

// UTF-8 validation of a stream that arrives in pieces split anywhere.
class Utf8Stream {
 public:
  bool feed(std::string_view data);  // false once the stream is invalid
  bool finish() const { return pending_.empty(); }

 private:
  std::string pending_;  // the start of a sequence cut off by the last piece
};

// The bytes as UTF-8, each invalid sequence replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// An unsigned decimal number with at most one leading "+"; nothing else is allowed.
std::optional<std::uint64_t> parse_unsigned(std::string_view digits, std::uint64_t max);

}  // namespace instance::text
