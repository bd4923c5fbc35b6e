/*
 * Reads, writes and generates UUIDs held as 16 bytes in text order. Uuid::parse picks the form by
 * prefix, then by length, and strips what surrounds it; parse_hyphenated checks the grouping and
 * gathers the digits, and from_digits turns them into bytes. Writing goes the other way, from
 * plain digits to groups, over the same table of group lengths.
 */
#include "uuid/uuid.hpp"

#include <sys/random.h>

#include <cerrno>

#include <fmt/format.h>

#include <random>

#include "shared/hex.hpp"

namespace uuid {
namespace {

// Matched exactly, so the prefix in upper case is not recognised and ends in the length error.
constexpr std::string_view kUrnPrefix = "urn:uuid:";
// The lengths add up to 32 digits; with four hyphens between the groups that makes the 36
// characters checked and reserved below.
constexpr std::array<std::size_t, 5> kGroupLengths{8, 4, 4, 4, 12};

std::string describe_char(char c) {
  // Unsigned, so that bytes from 0x80 up do not turn negative. 'g' is shown as it is, a newline as
  // "byte 0x0a".
  auto u = static_cast<unsigned char>(c);
  if (u >= 0x20 && u < 0x7f) return fmt::format("'{}'", c);
  return fmt::format("byte 0x{:02x}", u);
}

// Reads exactly 32 characters without a length check, so callers have to make sure of them first.
std::expected<Uuid, std::string> from_digits(std::string_view digits, std::size_t offset) {
  Uuid::Bytes bytes{};
  for (std::size_t i = 0; i < 32; ++i) {
    int v = shared::hex::digit_value(digits[i]);
    if (v < 0) {
      return std::unexpected(fmt::format("invalid character {} at position {}",
                                         describe_char(digits[i]), offset + i + 1));
    }
    // The first digit of a pair is the high half: "1e" gives 0x10, then 0x10 | 0x0e = 0x1e. This
    // relies on the bytes starting at zero.
    bytes[i / 2] = static_cast<std::uint8_t>(bytes[i / 2] | (i % 2 == 0 ? v << 4 : v));
  }
  return Uuid(bytes);
}

// The 8-4-4-4-12 form; `offset` is where it starts in the caller's text.
std::expected<Uuid, std::string> parse_hyphenated(std::string_view text, std::size_t offset) {
  // This check keeps every index below in range, since the groups and hyphens add up to exactly
  // 36.
  if (text.size() != 36) {
    return std::unexpected(fmt::format(
        "invalid length: expected 36 characters in the hyphenated form, found {}", text.size()));
  }
  std::string digits;
  std::size_t pos = 0;
  for (std::size_t group = 0; group < kGroupLengths.size(); ++group) {
    if (group > 0) {
      // A group that is too long shows up here: in "0f1e2d3c4-b5a-..." index 8 holds '4', reported
      // as position 9, or 10 inside braces.
      if (text[pos] != '-') {
        return std::unexpected(fmt::format("invalid group separator {} at position {}",
                                           describe_char(text[pos]), offset + pos + 1));
      }
      ++pos;
    }
    for (std::size_t i = 0; i < kGroupLengths[group]; ++i) {
      char c = text[pos + i];
      // A hyphen inside a group means the group is too short. Other wrong characters are collected
      // and left for from_digits to refuse.
      if (c == '-') {
        return std::unexpected(fmt::format("invalid length of group {}: expected {} digits",
                                           group + 1, kGroupLengths[group]));
      }
      digits.push_back(c);
    }
    pos += kGroupLengths[group];
  }
  return from_digits(digits, offset);
}

}  // namespace

Uuid Uuid::random_v4() {
  // The kernel's generator: a random UUID at start costs no crypto library set-up.
  Bytes bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // The call may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
    // asks for the rest.
    const ssize_t n = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (n > 0) {
      filled += static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      break;
    }
  }
  if (filled < bytes.size()) {
    // Only a kernel without getrandom() gets here.
    std::random_device device;
    // Fills all 16 bytes anew, whatever arrived before, keeping the low byte of each number.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(device());
  }
  // The high half of byte 6 becomes the version and the top two bits of byte 8 become binary 10:
  // 0xff turns into 0x4f and 0xbf. The other 122 bits stay random.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);
  return Uuid(bytes);
}

std::expected<Uuid, std::string> Uuid::parse(std::string_view text) {
  if (text.starts_with(kUrnPrefix)) {
    return parse_hyphenated(text.substr(kUrnPrefix.size()), kUrnPrefix.size());
  }
  if (text.starts_with('{')) {
    if (!text.ends_with('}') || text.size() < 2) {
      return std::unexpected("invalid braced form: missing closing '}'");
    }
    // Only the hyphenated form is accepted inside braces; 32 plain digits there fail with "found
    // 32".
    return parse_hyphenated(text.substr(1, text.size() - 2), 1);
  }
  if (text.size() == 32) return from_digits(text, 0);
  if (text.size() == 36) return parse_hyphenated(text, 0);
  return std::unexpected(fmt::format(
      "invalid length: expected 32 digits or 36 characters in the hyphenated form, found {}",
      text.size()));
}

std::string Uuid::to_simple_string() const {
  return shared::hex::encode(bytes_.data(), bytes_.size());
}

std::string Uuid::to_string() const {
  std::string simple = to_simple_string();
  std::string out;
  out.reserve(36);
  std::size_t pos = 0;
  for (std::size_t group = 0; group < kGroupLengths.size(); ++group) {
    if (group > 0) out.push_back('-');
    out.append(simple, pos, kGroupLengths[group]);
    // Counts digits only, as the source has no hyphens: the groups start at 0, 8, 12, 16 and 20.
    pos += kGroupLengths[group];
  }
  return out;
}

}  // namespace uuid
