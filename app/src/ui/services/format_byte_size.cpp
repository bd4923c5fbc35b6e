/*
 * Formats a byte count by dividing by 1024 until the value fits its unit, with two decimals from
 * KB upwards.
 */
#include "ui/services/format_byte_size.hpp"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace ui::services {

std::string format_byte_size(std::uint64_t bytes) {
  if (bytes < 1024) return fmt::format("{} B", bytes);
  static constexpr std::array<std::string_view, 4> kUnits{"KB", "MB", "GB", "TB"};
  // The unit is chosen before rounding: 1048575 bytes are "1024.00 KB".
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // 1536 stays at "1.50 KB" and 1048576 becomes "1.00 MB"; TB is the last unit, so larger values
  // just grow.
  while (value >= 1024.0 && unit + 1 < kUnits.size()) {
    value /= 1024.0;
    ++unit;
  }
  return fmt::format("{:.2f} {}", value, kUnits[unit]);
}

}  // namespace ui::services
