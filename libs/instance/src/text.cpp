#include "text.hpp"

#include <cstring>

namespace instance::text {
namespace {

// Reads the UTF-8 sequence at the start of `s` (not empty). Gives its length when it
// is valid, else 0 and in `bad` the length of its maximal invalid prefix (at least 1),
// the part that one U+FFFD replaces; `cut` tells whether that prefix is only a
// sequence cut short by the end of `s`.
std::size_t sequence_length(std::string_view s, std::size_t* bad = nullptr, bool* cut = nullptr) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    if (b0 == 0xE0) low = 0xA0;   // no overlong forms
    if (b0 == 0xED) high = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  }
  std::size_t i = 1;
  if (length != 0 && i < s.size()) {
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 >= low && b1 <= high) {
      for (i = 2; i < length && i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
      }
      if (i == length) return length;
    }
  }
  if (bad) *bad = i;
  if (cut) *cut = length != 0 && i == s.size();
  return 0;
}

}  // namespace

Utf8Check check_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Runs of ASCII are by far the most common; skip them eight bytes at a time.
    while (i + 8 <= bytes.size()) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + i, 8);
      if (word & 0x8080808080808080ULL) break;
      i += 8;
    }
    if (i >= bytes.size()) break;
    std::size_t bad = 0;
    bool cut = false;
    std::size_t n = sequence_length(bytes.substr(i), &bad, &cut);
    if (n == 0) return {i, cut};
    i += n;
  }
  return {i, false};
}

bool is_utf8(std::string_view bytes) {
  return check_utf8(bytes).valid == bytes.size();
}

bool Utf8Stream::feed(std::string_view data) {
  // Finish the sequence that the previous piece cut off, byte by byte.
  while (!pending_.empty() && !data.empty()) {
    pending_ += data.front();
    data.remove_prefix(1);
    std::size_t bad = 0;
    bool cut = false;
    if (sequence_length(pending_, &bad, &cut) != 0) {
      pending_.clear();
    } else if (!cut) {
      return false;
    }
  }
  if (data.empty()) return true;
  const Utf8Check check = check_utf8(data);
  if (check.valid == data.size()) return true;
  if (!check.cut) return false;
  pending_.assign(data.substr(check.valid));
  return true;
}

std::string lossy_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::string_view rest = bytes.substr(i);
    std::size_t bad = 1;
    if (std::size_t n = sequence_length(rest, &bad)) {
      out.append(rest.substr(0, n));
      i += n;
    } else {
      out.append("\xEF\xBF\xBD");
      i += bad;
    }
  }
  return out;
}

std::optional<std::uint64_t> parse_unsigned(std::string_view digits, std::uint64_t max) {
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace instance::text
