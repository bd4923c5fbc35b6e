#pragma once
// UTF-8 helpers for text that comes from files and other programs.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shared::utf8 {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool is_valid(std::string_view bytes);

struct Prefix {
  std::size_t valid;  // length of the longest valid prefix
  bool cut;           // what follows it is only a sequence cut short by the end
};
Prefix valid_prefix(std::string_view bytes);

// Validation of a stream that arrives in pieces split anywhere.
class Stream {
 public:
  bool feed(std::string_view data);  // false once the stream is invalid
  bool finish() const { return pending_.empty(); }

 private:
  std::string pending_;  // the start of a sequence cut off by the last piece
};

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void append(std::string& out, char32_t code_point);

// The bytes read as UTF-8, each maximal invalid subsequence replaced by U+FFFD.
std::string lossy(std::string_view bytes);

// The text in lower case, code point by code point (the C library's Unicode
// table; ASCII only where no UTF-8 locale exists). Bytes that are not UTF-8 are
// kept as they are.
std::string lower(std::string_view text);

// The words of the text between runs of Unicode white space. Bytes that are not
// UTF-8 are kept in the words as they are.
std::vector<std::string> split_words(std::string_view text);

// The text without leading and trailing Unicode white space. Bytes that are not
// UTF-8 are kept as they are.
std::string_view trim(std::string_view text);

}  // namespace shared::utf8
