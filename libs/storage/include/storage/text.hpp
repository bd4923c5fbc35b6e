#pragma once
// Text helpers for the program's own files: UTF-8 validity (environment values
// and paths are bytes). The TOML spelling of keys and strings is records/toml.hpp's.

#include <expected>
#include <string>
#include <string_view>

namespace storage {

bool is_utf8(std::string_view bytes);

}  // namespace storage
