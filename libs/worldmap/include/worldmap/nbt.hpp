#pragma once
// Named Binary Tag documents as the game writes them: big-endian numbers, strings
// in Java's modified UTF-8, a named root compound. Chunks hold raw documents;
// `level.dat` is a gzip-compressed one.
//
// Files come from anywhere (downloaded worlds), so reading is bounded: nesting
// depth, list lengths and the number of values are capped, and every declared
// count is checked against the bytes that remain before anything is allocated.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "worldmap/error.hpp"

namespace worldmap::nbt {

inline constexpr int kMaxDepth = 512;
inline constexpr std::uint32_t kMaxListLength = 10'000'000;
inline constexpr std::size_t kMaxValues = std::size_t{1} << 20;

struct Value;
using List = std::vector<Value>;  // elements of one kind

// Entries in the order they were stored, duplicates included; a lookup gives the
// first entry of that name.
class Compound {
 public:
  using Entry = std::pair<std::string, Value>;

  Compound() = default;
  Compound(std::initializer_list<Entry> entries);

  const Value* get(std::string_view name) const;
  Value* get(std::string_view name);
  void push_back(std::string name, Value value);
  // A new entry holding an empty value, to be filled where it stands.
  Value& emplace_back(std::string name);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool operator==(const Compound&) const;

 private:
  std::vector<Entry> entries_;
};

struct Value {
  using Data = std::variant<std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double,
                            std::string, std::vector<std::int8_t>, std::vector<std::int32_t>,
                            std::vector<std::int64_t>, List, Compound>;
  Data data;

  Value() = default;
  template <typename T>
  requires std::is_constructible_v<Data, T&&> &&
      (!std::is_same_v<std::decay_t<T>, Value>)Value(T&& value)
      : data(std::forward<T>(value)) {}  // NOLINT: a value converts freely

  template <typename T>
  const T* get_if() const {
    return std::get_if<T>(&data);
  }
  template <typename T>
  T* get_if() {
    return std::get_if<T>(&data);
  }

  // The first entry of that name in a compound; nothing for other kinds.
  const Value* get(std::string_view name) const;
  Value* get(std::string_view name);
  // Byte and Short sign-extended, Int as is, Long cut to its low 32 bits.
  std::optional<std::int32_t> as_i32() const;
  const std::string* as_str() const;
  const List* as_list() const;
  const std::vector<std::int8_t>* as_bytes() const;

  bool operator==(const Value&) const = default;
};

inline Compound::Compound(std::initializer_list<Entry> entries) : entries_(entries) {}
inline bool Compound::operator==(const Compound& other) const {
  return entries_ == other.entries_;
}

struct Root {
  std::string name;
  Value value;  // always a Compound
};

// The root compound and its name. Bytes after the root are ignored. Entries
// named in `skipped` of the root and the compounds up to three levels below it
// are read and checked like the rest but left out of the tree (a chunk's light
// and entities, which the map never looks at).
[[nodiscard]] std::expected<Root, Error> parse_root(std::string_view bytes,
                                                    std::span<const std::string_view> skipped = {});

// A packed array as unsigned words: a LongArray's elements, or a ByteArray read
// as big-endian 8-byte words (a shorter rest dropped); anything else gives none.
std::vector<std::uint64_t> packed_longs(const Value* value);

}  // namespace worldmap::nbt
