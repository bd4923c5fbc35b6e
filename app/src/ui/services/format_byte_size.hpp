#pragma once
// Byte counts for progress texts: "512 B", "1.50 KB", "2048.00 TB".

#include <cstdint>
#include <string>

namespace ui::services {

std::string format_byte_size(std::uint64_t bytes);

}  // namespace ui::services
