#pragma once

#include <string>
#include <string_view>

namespace content {

// "data:image/png;base64," followed by the bytes in standard Base64 without "="
// padding. The bytes are not examined: whatever they hold is labelled image/png.
std::string png_data_url(std::string_view bytes);

}  // namespace content
