#pragma once
// UTF-8 bytes of the layers below the UI as the UI's text.

#include <QString>

#include <string_view>

namespace ui::text {

inline QString qstring(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace ui::text
