#pragma once
// Turning the settings forms' texts into settings values and back.

#include <cstdint>
#include <optional>
#include <string_view>

#include "config/config.hpp"
#include "records/record.hpp"

namespace ui::services::app_config {

// The enumerator whose written name is exactly `text`; nothing for any other
// text, also for another spelling the file reader takes.
template <records::NamedEnum E>
std::optional<E> read_choice(std::string_view text) {
  E value{};
  if (from_name(value, text) && to_name(value) == text) return value;
  return std::nullopt;
}

// "Serial", "Parallel" and "Z" exactly; every other text is G1.
config::GcType parse_gc_type(std::string_view text);
std::string_view gc_type_name(config::GcType gc);

// An unsigned decimal number up to 9223372036854775807 (the largest the
// settings files hold), blanks around it and one leading "+" allowed;
// anything else (a sign, a unit, a larger number, nothing) is none.
std::optional<std::uint64_t> parse_number(std::string_view text);
// The same, keeping `current` where the text is no number.
std::uint64_t parse_number_or(std::string_view text, std::uint64_t current);

}  // namespace ui::services::app_config
