#pragma once
// 128-bit UUIDs: random (version 4) generation, the standard text forms on
// reading and the lower-case hyphenated form on writing.

#include <array>
#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace uuid {

class Uuid {
 public:
  using Bytes = std::array<std::uint8_t, 16>;

  constexpr Uuid() = default;  // the nil UUID
  constexpr explicit Uuid(const Bytes& bytes) : bytes_(bytes) {}

  // A fresh random UUID of version 4 (RFC 9562 variant).
  static Uuid random_v4();

  // Accepts 32 hexadecimal digits, the hyphenated 8-4-4-4-12 form, that form in
  // braces, and that form after "urn:uuid:"; digits of either case. The error
  // describes the fault.
  [[nodiscard]] static std::expected<Uuid, std::string> parse(std::string_view text);

  // 36 characters, lower case, hyphenated.
  std::string to_string() const;
  // 32 lower-case hexadecimal digits without hyphens.
  std::string to_simple_string() const;

  const Bytes& bytes() const { return bytes_; }
  int version() const { return bytes_[6] >> 4; }

  friend constexpr auto operator<=>(const Uuid&, const Uuid&) = default;

 private:
  Bytes bytes_{};
};

}  // namespace uuid
