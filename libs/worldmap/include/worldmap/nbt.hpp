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
// are read and checked like the rest but left out of the tree (large parts a
// caller never looks at).
[[nodiscard]] std::expected<Root, Error> parse_root(std::string_view bytes,
                                                    std::span<const std::string_view> skipped = {});

// A document read in place, without building a tree: handles to values in the
// stored bytes. A view comes from `check_root`, which has checked the whole
// document first, so walking it can no longer fail. Chunks are read this way:
// the map needs a few of their entries, and a tree of all of them costs far
// more than reading the file.
class Document;

class View {
 public:
  // Where a list or compound ends, and the index of the first list or compound
  // after it: passing one over costs nothing however much it holds.
  struct Span {
    std::size_t end = 0;
    std::uint32_t next = 0;
  };

  View() = default;  // no value

  explicit operator bool() const { return tag_ != 0; }
  bool is_list() const;
  bool is_compound() const;

  // The first entry of that name in a compound (names compared byte for byte);
  // no value for other kinds.
  View get(std::string_view name) const;
  // Byte and Short sign-extended, Int as is, Long cut to its low 32 bits.
  std::optional<std::int32_t> as_i32() const;
  // A String's text, decoded as `parse_root` decodes it.
  std::optional<std::string> as_str() const;
  // A ByteArray's elements.
  std::optional<std::vector<std::int8_t>> as_bytes() const;
  std::optional<std::vector<std::int32_t>> as_ints() const;

  // The entries of a compound or the elements of a list, one after another
  // (nothing for other kinds).
  class Cursor;
  Cursor entries() const;

 private:
  friend class Document;
  friend std::expected<Document, Error> check_root(std::string_view bytes);
  friend std::vector<std::uint64_t> packed_longs(const View& value);
  View(std::string_view in, std::size_t pos, std::uint8_t tag, const Span* spans,
       std::uint32_t span)
      : in_(in), spans_(spans), pos_(pos), span_(span), tag_(tag) {}

  std::string_view in_;
  const Span* spans_ = nullptr;  // the document's, lists and compounds in the order stored
  std::size_t pos_ = 0;          // where the payload starts
  std::uint32_t span_ = 0;       // a list's or compound's own
  std::uint8_t tag_ = 0;
};

class View::Cursor {
 public:
  // The next entry's name and value, filled in place; false at the end. Names
  // are as stored (compare them with ASCII names, decode them with `text`); a
  // list element's is empty.
  bool next(std::string_view& name, View& value);

 private:
  friend class View;
  void value_at(std::size_t start, std::uint8_t tag, View& out);

  std::string_view in_;
  const Span* spans_ = nullptr;
  std::size_t pos_ = 0;
  std::uint32_t next_span_ = 0;  // the span of the next list or compound met
  std::uint32_t left_ = 0;       // list elements still to come
  std::uint8_t element_ = 0;     // a list's element kind
  bool compound_ = false;
};

// A checked document: its root compound and where each of its lists and
// compounds ends. Views of it stay valid while it and its bytes live.
class Document {
 public:
  Document() = default;
  Document(Document&&) = default;  // the spans stay where they are
  Document& operator=(Document&&) = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  const View& root() const { return root_; }

 private:
  friend std::expected<Document, Error> check_root(std::string_view bytes);
  std::vector<View::Span> spans_;
  View root_;
};

// A document checked exactly as `parse_root` checks it (same limits, same error
// texts), to be read in place.
[[nodiscard]] std::expected<Document, Error> check_root(std::string_view bytes);

// Stored string bytes (Java's modified UTF-8) as standard UTF-8.
std::string text(std::string_view stored);

// A packed array as unsigned words: a LongArray's elements, or a ByteArray read
// as big-endian 8-byte words (a shorter rest dropped); anything else gives none.
std::vector<std::uint64_t> packed_longs(const Value* value);
std::vector<std::uint64_t> packed_longs(const View& value);

}  // namespace worldmap::nbt
