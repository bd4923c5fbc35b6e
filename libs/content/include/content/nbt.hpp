#pragma once
// Named Binary Tag documents as the game writes them: big-endian numbers, strings
// in Java's modified UTF-8, a named root compound. World data (`level.dat`) is a
// gzip-compressed document; chunks hold raw ones.
//
// Files come from anywhere (downloaded worlds), so reading is bounded: nesting
// depth, list lengths, the number of values and the decompressed size are capped,
// and every declared length is checked against the bytes that remain before
// anything is allocated for it.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/error.hpp"

namespace content::nbt {

inline constexpr int kMaxDepth = 512;
inline constexpr std::int32_t kMaxListLength = 10'000'000;
inline constexpr std::size_t kMaxValues = std::size_t{1} << 20;
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{64} << 20;

struct Value;
using List = std::vector<Value>;  // elements of one kind
using Compound = std::map<std::string, Value, std::less<>>;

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
  bool operator==(const Value&) const = default;
};

// The root compound of an uncompressed document; its name is dropped. A first tag
// that is not a compound, truncated or malformed content, and documents over the
// limits fail with a `Message` error.
std::expected<Value, Error> read(std::string_view bytes);

// One gzip member decompressed whole (at most `kMaxDocumentBytes`); data that is
// not gzip, damaged or cut short fails with a `Message` error.
std::expected<std::string, Error> gunzip(std::string_view bytes);

// `gunzip`, then `read`.
std::expected<Value, Error> read_gzip(std::string_view bytes);

}  // namespace content::nbt
