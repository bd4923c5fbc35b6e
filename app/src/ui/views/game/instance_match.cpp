/*
 * Decides whether an instance fits a typed text. The typed text first goes through prepare_query;
 * instance_matches_query then tests one instance, and the two walking functions apply that test
 * along a list. Query and candidates get the same lower-casing, so a plain substring search is
 * enough. Nothing is remembered between calls except the position in the caller's cursor.
 */
#include "ui/views/game/instance_match.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "shared/text.hpp"

namespace ui::views::game {

namespace {

// Most names and queries are ASCII: for them the root locale's full
// lower-casing is A-Z to a-z, and Unicode's white space is ASCII's own, so
// they never need the Unicode tables.
bool is_ascii(std::string_view text) {
  // The cast matters where char is signed: a byte such as 0xC3 would be negative there and pass as
  // ASCII.
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string lower_full(std::string_view utf8) {
  if (is_ascii(utf8)) return shared::text::ascii_lower(utf8);
  auto text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
  text.toLower(icu::Locale::getRoot());
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string prepare_query(std::string_view typed) {
  if (is_ascii(typed)) return shared::text::ascii_lower(shared::text::trim(typed));
  auto text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(typed.data(), static_cast<std::int32_t>(typed.size())));
  std::int32_t start = 0;
  std::int32_t end = text.length();
  // Both loops step by code point, so a surrogate pair is not split. Text of white space alone
  // ends with start == end and gives an empty query.
  while (start < end && u_hasBinaryProperty(text.char32At(start), UCHAR_WHITE_SPACE)) {
    start = text.moveIndex32(start, 1);
  }
  while (end > start) {
    const std::int32_t before = text.moveIndex32(end, -1);
    if (!u_hasBinaryProperty(text.char32At(before), UCHAR_WHITE_SPACE)) break;
    end = before;
  }
  std::string trimmed;
  text.tempSubStringBetween(start, end).toUTF8String(trimmed);
  return lower_full(trimmed);
}

std::string_view loader_label(const instance::InstanceRuntime& runtime) {
  if (!runtime.mod_loader_type) return "vanilla";
  return instance::to_string(*runtime.mod_loader_type);
}

bool instance_matches_query(const instance::Instance& item, std::string_view query) {
  const auto& runtime = item.config.runtime;
  for (std::string_view candidate : {std::string_view(item.config.name),
                                     std::string_view(runtime.minecraft), loader_label(runtime)}) {
    // Each candidate is searched on its own, so a query cannot span name and version. "forge" also
    // finds "Neoforge", and an empty query is found at position 0 and so matches.
    if (lower_full(candidate).find(query) != std::string::npos) return true;
  }
  return false;
}

const instance::Instance* next_matching_instance(InstanceCursor& cursor, std::string_view query) {
  while (cursor.next < cursor.list.size()) {
    // The cursor moves on before the test, so the next call starts behind a hit. The returned
    // pointer refers to an element of the caller's list.
    const auto& item = cursor.list[cursor.next++];
    if (instance_matches_query(item, query)) return &item;
  }
  return nullptr;
}

const instance::Instance* next_palette_instance(InstanceCursor& cursor, std::string_view query) {
  if (query.empty()) {
    return cursor.next < cursor.list.size() ? &cursor.list[cursor.next++] : nullptr;
  }
  return next_matching_instance(cursor, query);
}

}  // namespace ui::views::game
