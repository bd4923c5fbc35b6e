#pragma once
// Text helpers for the program's own files: UTF-8 validity (environment values
// and paths are bytes) and the TOML spelling of keys and strings for writers
// that must keep their own key order.

#include <expected>
#include <string>
#include <string_view>

namespace storage {

bool is_utf8(std::string_view bytes);

// A TOML basic string with its quotes; fails for text that is not UTF-8.
std::expected<std::string, std::string> toml_string(std::string_view text);

// A bare key when the key allows it, else a quoted one (invalid UTF-8 is replaced).
std::string toml_key(std::string_view key);

}  // namespace storage
