/*
 * Checks, repairs and edits UTF-8 text held as raw bytes. The readers walk the input through
 * decode(), which yields a code point or an invalid stretch together with the length to advance
 * by, so a loop over the text always moves forward. Stream builds on valid_prefix() to check text
 * arriving in pieces, holding back a sequence that a piece cuts off until later bytes settle it.
 * Except in lossy(), invalid bytes pass through the text functions unchanged.
 */
#include "shared/utf8.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <locale>
#include <utility>

namespace shared::utf8 {
namespace {

// Above 0x10FFFF, the highest code point, so no decoded value can equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one code point at `pos`. Returns the code point and its length; an
// invalid sequence gives kInvalid with the length of its maximal subpart (at
// least 1), so a caller can replace exactly that much.
std::pair<char32_t, std::size_t> decode(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t length;
  char32_t cp;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    // The narrowed second byte rules out bad values early: after E0 overlong forms below U+0800,
    // after ED the surrogates from U+D800, after F0 overlong forms below U+10000, after F4
    // anything above U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kInvalid, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // Running out of input returns exactly the bytes left: E2 82 at the end gives length 2.
    // valid_prefix() relies on this to tell a cut sequence from a wrong one.
    if (pos + i >= s.size()) return {kInvalid, i};
    const unsigned char c = byte(pos + i);
    const unsigned char lo = i == 1 ? low : 0x80;
    const unsigned char hi = i == 1 ? high : 0xBF;
    if (c < lo || c > hi) return {kInvalid, i};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, length};
}

// A byte that starts a sequence of two to four bytes.
bool is_lead(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0xC2 && b <= 0xF4;
}

bool is_space(char32_t cp) {
  switch (cp) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

// The C library's Unicode case table; without a UTF-8 locale only ASCII changes.
const std::ctype<wchar_t>* unicode_ctype() {
  // The locale is static too, because the facet is only valid while a locale holding it exists. An
  // unknown locale name throws, which becomes a null that lower() checks for.
  static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
    try {
      static const std::locale locale("C.UTF-8");
      return &std::use_facet<std::ctype<wchar_t>>(locale);
    } catch (...) {
      return nullptr;
    }
  }();
  return facet;
}

}  // namespace

Prefix valid_prefix(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Runs of ASCII are by far the most common; skip them eight bytes at a time.
    while (pos + 8 <= bytes.size()) {
      std::uint64_t word;
      std::memcpy(&word, bytes.data() + pos, 8);
      if (word & 0x8080808080808080ULL) break;
      pos += 8;
    }
    // The skip may have consumed everything, and decode() must not read at the end.
    if (pos >= bytes.size()) break;
    auto [cp, length] = decode(bytes, pos);
    // A wrong later byte ends the invalid part before the end of the input, so reaching the end
    // means a cut sequence or a lone bad byte; is_lead() excludes the latter.
    if (cp == kInvalid) return {pos, pos + length == bytes.size() && is_lead(bytes[pos])};
    pos += length;
  }
  return {pos, false};
}

bool is_valid(std::string_view bytes) {
  return valid_prefix(bytes).valid == bytes.size();
}

bool Stream::feed(std::string_view data) {
  // Finish the sequence that the previous piece cut off, byte by byte.
  while (!pending_.empty() && !data.empty()) {
    pending_ += data.front();
    data.remove_prefix(1);
    const Prefix prefix = valid_prefix(pending_);
    if (prefix.valid == pending_.size()) {
      pending_.clear();
    } else if (!prefix.cut) {
      return false;
    }
  }
  // pending_ may still hold an unfinished sequence here, which is no error yet. Past this line it
  // is empty, so the assignment below loses nothing.
  if (data.empty()) return true;
  const Prefix prefix = valid_prefix(data);
  if (prefix.valid == data.size()) return true;
  if (!prefix.cut) return false;
  pending_.assign(data.substr(prefix.valid));
  return true;
}

std::string lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    auto [cp, length] = decode(bytes, pos);
    if (cp == kInvalid) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(bytes.substr(pos, length));
    }
    pos += length;
  }
  return out;
}

std::string lower(std::string_view text) {
  const auto* ctype = unicode_ctype();
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    auto [cp, length] = decode(text, pos);
    if (cp == kInvalid) {
      out.append(text.substr(pos, length));
    } else if (cp < 0x80) {
      out += static_cast<char>(cp >= 'A' && cp <= 'Z' ? cp + ('a' - 'A') : cp);
    } else if (ctype != nullptr) {
      // Encoded anew, since the lower-case form may take a different number of bytes.
      append(out, static_cast<char32_t>(ctype->tolower(static_cast<wchar_t>(cp))));
    } else {
      out.append(text.substr(pos, length));
    }
    pos += length;
  }
  return out;
}

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t pos = 0; pos < text.size();) {
    auto [cp, length] = decode(text, pos);
    if (cp != kInvalid && is_space(cp)) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has an unspecified value, so it is emptied before reuse.
      word.clear();
    } else {
      word.append(text.substr(pos, length));
    }
    pos += length;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string_view trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    auto [cp, length] = decode(text, begin);
    if (cp == kInvalid || !is_space(cp)) break;
    begin += length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Step back to the start of the last code point (at most 4 bytes).
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    auto [cp, length] = decode(text, start);
    // The length check keeps stray bytes: for 20 80 the step back lands on the space, whose length
    // 1 doesn't reach the end, so trimming stops.
    if (cp == kInvalid || start + length != end || !is_space(cp)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

// Expects a valid code point, as nothing is checked here. U+20AC becomes E2 82 AC.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace shared::utf8
