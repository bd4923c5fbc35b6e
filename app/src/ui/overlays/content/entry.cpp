/*
 * Upper-cases the first character of a UTF-8 text, ASCII by plain arithmetic and the rest through
 * ICU under the root locale, so the user's language does not alter the result.
 */
#include "ui/overlays/content/entry.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace ui::overlays::content {

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  const auto first = static_cast<unsigned char>(text[0]);
  if (first < 0x80) {
    std::string out(text);
    if (first >= 'a' && first <= 'z') out[0] = static_cast<char>(first - 'a' + 'A');
    return out;
  }
  std::int32_t length = 0;
  UChar32 c = 0;
  U8_NEXT(text.data(), length, static_cast<std::int32_t>(text.size()), c);
  // Malformed UTF-8 is returned unchanged.
  if (c < 0) return std::string(text);
  icu::UnicodeString head(c);
  head.toUpper(icu::Locale::getRoot());
  std::string out;
  head.toUTF8String(out);
  // length counts the bytes read, 2 for "é"; the upper-case form may be longer, as "ß" becomes
  // "SS".
  out.append(text.substr(static_cast<std::size_t>(length)));
  return out;
}

}  // namespace ui::overlays::content
