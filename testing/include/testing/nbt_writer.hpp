/*
 * Turns values into byte strings and joins them from the inside out: numbers become big-endian
 * bytes, payload builders add a length, count or end byte, and a kind and name go in front. No
 * state is kept, so nested tags are nested calls, the inner ones complete before the outer copies
 * them. The caller keeps kinds and payloads matched, since both end up as plain strings.
 */
#pragma once
// Builds NBT documents byte by byte, as the game writes them (big-endian, length-
// prefixed names), for world fixtures. A named tag is its kind, its name and its
// payload; list elements are bare payloads. Header-only.
//
//   using namespace pelmo_testing::nbt;
//   std::string level = document({compound("Data", {string("LevelName", "World")})});

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelmo_testing::nbt {

// These values are written out as the kind byte, so their order is part of the format.
enum Tag : std::uint8_t {
  kEnd = 0,
  kByte,
  kShort,
  kInt,
  kLong,
  kFloat,
  kDouble,
  kByteArray,
  kString,
  kList,
  kCompound,
  kIntArray,
  kLongArray,
};

// Reinterprets the bits as an unsigned integer of the same size, then fills the string from its
// last byte back: std::int16_t 258 gives 01 02.
template <typename T>
std::string be(T value) {
  using U = std::make_unsigned_t<std::conditional_t<
      sizeof(T) == 1, std::int8_t,
      std::conditional_t<sizeof(T) == 2, std::int16_t,
                         std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>>;
  U raw = std::bit_cast<U>(value);
  std::string out(sizeof(T), '\0');
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out[sizeof(T) - 1 - i] = static_cast<char>(raw & 0xFF);
    // A one-byte value is promoted to int first, so shifting it by 8 is defined and leaves 0.
    raw = static_cast<U>(raw >> 8);
  }
  return out;
}

// Payloads.
inline std::string text(std::string_view value) {
  // The length counts bytes, not characters, and must fit 16 bits (at most 65535).
  return be(static_cast<std::uint16_t>(value.size())) + std::string(value);
}
inline std::string members(const std::vector<std::string>& named_tags) {
  std::string out;
  for (const auto& tag : named_tags) out += tag;
  return out + static_cast<char>(kEnd);
}
// The kind is written once for the whole list, so each payload must be of kind `element`; an empty
// list still carries its kind and a count of 0.
inline std::string elements(Tag element, const std::vector<std::string>& payloads) {
  std::string out = static_cast<char>(element) + be(static_cast<std::int32_t>(payloads.size()));
  for (const auto& payload : payloads) out += payload;
  return out;
}

// Named tags.
inline std::string named(Tag tag, std::string_view name, std::string payload) {
  return static_cast<char>(tag) + text(name) + payload;
}
inline std::string byte(std::string_view name, std::int8_t v) {
  return named(kByte, name, be(v));
}
inline std::string short_(std::string_view name, std::int16_t v) {
  return named(kShort, name, be(v));
}
inline std::string int_(std::string_view name, std::int32_t v) {
  return named(kInt, name, be(v));
}
inline std::string long_(std::string_view name, std::int64_t v) {
  return named(kLong, name, be(v));
}
inline std::string float_(std::string_view name, float v) {
  return named(kFloat, name, be(v));
}
inline std::string double_(std::string_view name, double v) {
  return named(kDouble, name, be(v));
}
inline std::string string(std::string_view name, std::string_view v) {
  return named(kString, name, text(v));
}
inline std::string compound(std::string_view name, const std::vector<std::string>& named_tags) {
  return named(kCompound, name, members(named_tags));
}
inline std::string list(std::string_view name, Tag element,
                        const std::vector<std::string>& payloads) {
  return named(kList, name, elements(element, payloads));
}
// The count is in elements, not bytes, so T must have the width that `tag` implies: std::int32_t
// for kIntArray, std::int64_t for kLongArray.
template <typename T>
std::string array(Tag tag, std::string_view name, const std::vector<T>& values) {
  std::string out = be(static_cast<std::int32_t>(values.size()));
  for (T v : values) out += be(v);
  return named(tag, name, out);
}

// A whole document: the root compound with its (usually empty) name.
inline std::string document(const std::vector<std::string>& named_tags,
                            std::string_view root_name = "") {
  // With no tags and no name this gives four bytes: 0A, 00 00, 00.
  return compound(root_name, named_tags);
}

}  // namespace pelmo_testing::nbt
