#include "ui/services/app_config/setting_fields.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

#include "shared/utf8.hpp"

namespace ui::services::app_config {

config::GcType parse_gc_type(std::string_view text) {
  return read_choice<config::GcType>(text).value_or(config::GcType::G1);
}

std::string_view gc_type_name(config::GcType gc) {
  return config::to_name(gc);
}

std::optional<std::uint64_t> parse_number(std::string_view text) {
  text = shared::utf8::trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  // from_chars takes no sign for unsigned types, so "-1" and "++1" fail here.
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // The settings files hold signed 64-bit integers: a larger number could never be saved.
  if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return std::nullopt;
  return value;
}

std::uint64_t parse_number_or(std::string_view text, std::uint64_t current) {
  return parse_number(text).value_or(current);
}

}  // namespace ui::services::app_config
