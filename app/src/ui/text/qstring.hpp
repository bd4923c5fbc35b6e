#pragma once
// UTF-8 bytes of the layers below the UI as the UI's text.

#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "shared/utf8.hpp"

namespace ui::text {

inline QString qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A path as the window names it: bytes that are not UTF-8 (a name another
// system wrote) each show as U+FFFD rather than end the text.
inline QString path_text(const std::filesystem::path& path) {
  return qstring(shared::utf8::lossy(path.native()));
}

// The text of one of a few fixed names (an enumeration's): made once per
// thread and shared, so that a list of thousands of rows holds one copy.
inline QString shared_name(std::string_view name) {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  thread_local std::unordered_map<std::string, QString, Hash, std::equal_to<>> made;
  if (auto found = made.find(name); found != made.end()) return found->second;
  return made.emplace(std::string(name), qstring(name)).first->second;
}

}  // namespace ui::text
