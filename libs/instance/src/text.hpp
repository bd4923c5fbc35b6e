#pragma once
// Small text helpers shared by the readers of this library.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace instance::text {

// An unsigned decimal number with at most one leading "+"; nothing else is allowed.
std::optional<std::uint64_t> parse_unsigned(std::string_view digits, std::uint64_t max);

}  // namespace instance::text
