#include "content/nbt.hpp"
#include "shared/utf8.hpp"

#include <zlib.h>

#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace content::nbt {

namespace {

enum Tag : std::uint8_t {
  kEnd = 0,
  kByte = 1,
  kShort = 2,
  kInt = 3,
  kLong = 4,
  kFloat = 5,
  kDouble = 6,
  kByteArray = 7,
  kString = 8,
  kList = 9,
  kCompound = 10,
  kIntArray = 11,
  kLongArray = 12,
};

// The fewest bytes one element of a kind takes, for checking declared lengths.
std::size_t min_size(std::uint8_t tag) {
  switch (tag) {
    case kByte:
    case kCompound:
      return 1;
    case kShort:
    case kString:
      return 2;
    case kInt:
    case kFloat:
    case kByteArray:
    case kIntArray:
    case kLongArray:
      return 4;
    case kList:
      return 5;
    default:
      return 8;
  }
}

// Java's modified UTF-8: NUL as C0 80 and characters beyond the BMP as two encoded
// surrogates. Turned into standard UTF-8; anything else that is invalid becomes U+FFFD.
std::string from_java_utf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
  // A three-byte sequence encoding a surrogate (ED A0..BF xx), or nothing.
  auto surrogate_at = [&](std::size_t i) -> std::optional<unsigned> {
    if (i + 2 >= in.size()) return std::nullopt;
    if (byte(i) != 0xED || (byte(i + 1) & 0xE0) != 0xA0 || (byte(i + 2) & 0xC0) != 0x80)
      return std::nullopt;
    return 0xD000u | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
  };
  std::size_t i = 0;
  while (i < in.size()) {
    if (byte(i) == 0xC0 && i + 1 < in.size() && byte(i + 1) == 0x80) {
      out.push_back('\0');
      i += 2;
      continue;
    }
    if (auto high = surrogate_at(i); high && *high < 0xDC00) {
      if (auto low = surrogate_at(i + 3); low && *low >= 0xDC00) {
        unsigned cp = 0x10000u + ((*high - 0xD800u) << 10) + (*low - 0xDC00u);
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        i += 6;
        continue;
      }
    }
    // Everything else is plain UTF-8 up to the next special sequence.
    std::size_t j = i + 1;
    while (j < in.size() && byte(j) != 0xC0 && byte(j) != 0xED) ++j;
    // No valid UTF-8 sequence contains C0 or ED after its first byte, so the cut
    // never splits one.
    out += shared::utf8::lossy(in.substr(i, j - i));
    i = j;
  }
  return out;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  std::expected<Value, Error> document() {
    auto tag = u8();
    if (!tag) return fail();
    if (*tag != kCompound) return std::unexpected(Error::message("the NBT root is not a compound"));
    if (!string()) return fail();  // the root's name
    auto root = payload(kCompound, 0);
    if (!root) return fail();
    return std::move(*root);
  }

 private:
  std::expected<Value, Error> fail() const {
    return std::unexpected(Error::message(error_.empty() ? "truncated NBT data" : error_));
  }
  bool refuse(std::string text) {
    if (error_.empty()) error_ = std::move(text);
    return false;
  }

  std::size_t left() const { return in_.size() - pos_; }

  template <typename T>
  std::optional<T> number() {
    if (left() < sizeof(T)) return std::nullopt;
    std::make_unsigned_t<
        std::conditional_t<std::is_floating_point_v<T>,
                           std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>
        raw = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k) {
      raw = static_cast<decltype(raw)>((raw << 8) | static_cast<unsigned char>(in_[pos_ + k]));
    }
    pos_ += sizeof(T);
    return std::bit_cast<T>(raw);
  }
  std::optional<std::uint8_t> u8() { return number<std::uint8_t>(); }

  std::optional<std::string> string() {
    auto length = number<std::uint16_t>();
    if (!length || left() < *length) return std::nullopt;
    std::string text = from_java_utf8(in_.substr(pos_, *length));
    pos_ += *length;
    return text;
  }

  // A declared element count, checked against what remains before anything is
  // allocated for it.
  std::optional<std::size_t> count(std::size_t element_size,
                                   std::int32_t max = std::numeric_limits<std::int32_t>::max()) {
    auto n = number<std::int32_t>();
    if (!n) return std::nullopt;
    if (*n < 0) return refuse("negative NBT length"), std::nullopt;
    if (*n > max) return refuse("NBT list too long"), std::nullopt;
    if (static_cast<std::size_t>(*n) > left() / element_size) {
      return refuse("NBT length beyond the end of the data"), std::nullopt;
    }
    return static_cast<std::size_t>(*n);
  }

  template <typename T>
  std::optional<Value> array() {
    auto n = count(sizeof(T));
    if (!n) return std::nullopt;
    std::vector<T> items;
    items.reserve(*n);
    for (std::size_t k = 0; k < *n; ++k) items.push_back(*number<T>());
    return Value(std::move(items));
  }

  bool budget() {
    if (++values_ > kMaxValues) return refuse("too many NBT values");
    return true;
  }

  std::optional<Value> payload(std::uint8_t tag, int depth) {
    if (!budget()) return std::nullopt;
    switch (tag) {
      case kByte:
        return wrap(number<std::int8_t>());
      case kShort:
        return wrap(number<std::int16_t>());
      case kInt:
        return wrap(number<std::int32_t>());
      case kLong:
        return wrap(number<std::int64_t>());
      case kFloat:
        return wrap(number<float>());
      case kDouble:
        return wrap(number<double>());
      case kString:
        return wrap(string());
      case kByteArray:
        return array<std::int8_t>();
      case kIntArray:
        return array<std::int32_t>();
      case kLongArray:
        return array<std::int64_t>();
      case kList:
        return list(depth);
      case kCompound:
        return compound(depth);
      default:
        return refuse("unknown NBT tag " + std::to_string(tag)), std::nullopt;
    }
  }

  template <typename T>
  static std::optional<Value> wrap(std::optional<T> value) {
    if (!value) return std::nullopt;
    return Value(std::move(*value));
  }

  std::optional<Value> list(int depth) {
    if (depth >= kMaxDepth) return refuse("NBT nested too deeply"), std::nullopt;
    auto element = u8();
    if (!element) return std::nullopt;
    if (*element > kLongArray) return refuse("NBT list of an unknown kind"), std::nullopt;
    auto declared =
        count(min_size(*element == kEnd ? std::uint8_t{kByte} : *element), kMaxListLength);
    if (!declared) return std::nullopt;
    const std::size_t n = *declared;
    if (n == 0) return Value(List{});
    if (*element == kEnd) return refuse("NBT list of end tags"), std::nullopt;
    List items;
    items.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
      auto item = payload(*element, depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return Value(std::move(items));
  }

  std::optional<Value> compound(int depth) {
    if (depth >= kMaxDepth) return refuse("NBT nested too deeply"), std::nullopt;
    Compound members;
    for (;;) {
      auto tag = u8();
      if (!tag) return std::nullopt;
      if (*tag == kEnd) break;
      auto name = string();
      if (!name) return std::nullopt;
      auto value = payload(*tag, depth + 1);
      if (!value) return std::nullopt;
      members.insert_or_assign(std::move(*name), std::move(*value));
    }
    return Value(std::move(members));
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

std::expected<Value, Error> read(std::string_view bytes) {
  return Reader(bytes).document();
}

std::expected<std::string, Error> gunzip(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    return std::unexpected(Error::message("cannot start the gzip decoder"));
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buffer[64 * 1024];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    std::size_t produced = sizeof buffer - stream.avail_out;
    if (out.size() + produced > kMaxDocumentBytes) {
      inflateEnd(&stream);
      return std::unexpected(Error::message("the decompressed NBT data is too large"));
    }
    out.append(buffer, produced);
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::unexpected(Error::message("invalid gzip data"));
  return out;
}

std::expected<Value, Error> read_gzip(std::string_view bytes) {
  auto data = gunzip(bytes);
  if (!data) return std::unexpected(data.error());
  return read(*data);
}

}  // namespace content::nbt
