/*
 * Builds a PNG data URL with unpadded base64 text.
 */
#include "content/png_data_url.hpp"

#include "text.hpp"

namespace content {

std::string png_data_url(std::string_view bytes) {
  return "data:image/png;base64," + detail::base64_unpadded(bytes);
}

}  // namespace content
