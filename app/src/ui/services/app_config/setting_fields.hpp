#pragma once
// Turning the settings forms' texts into settings values and back.

#include <cstdint>
#include <string_view>

#include "config/config.hpp"

namespace ui::services::app_config {

// "Serial", "Parallel" and "Z" exactly; every other text is G1.
config::GcType parse_gc_type(std::string_view text);
std::string_view gc_type_name(config::GcType gc);

// An unsigned decimal number, blanks around it and one leading "+" allowed;
// anything else (a sign, a unit, an overflow, nothing) keeps `current`.
std::uint64_t parse_number_or(std::string_view text, std::uint64_t current);

}  // namespace ui::services::app_config
