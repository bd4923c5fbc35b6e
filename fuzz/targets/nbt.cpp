// NBT documents (world data), raw and gzip-compressed. The launcher writes none,
// so the trip back goes through an encoder here: a document that reads, encoded
// again the way the game writes it, must read to the same value (compared by its
// encoding, which keeps NaN payloads comparable), raw and compressed.

#include <zlib.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "common.hpp"
#include "content/nbt.hpp"

namespace {

namespace nbt = content::nbt;

// Writes an integer high byte first, as NBT stores numbers: the 16-bit value -2 becomes FF FE. `T`
// alone sets the width, so callers must pass exactly the type the format expects. make_unsigned_t
// accepts no floating-point type, so floats must arrive as integers of the same size.
template <typename T>
void put(std::string& out, T value) {
  using U = std::make_unsigned_t<T>;
  auto raw = static_cast<U>(value);
  for (int shift = (sizeof(T) - 1) * 8; shift >= 0; shift -= 8) {
    out += static_cast<char>((raw >> shift) & 0xFF);
  }
}

void put_code_unit(std::string& out, unsigned unit) {  // one UTF-16 unit, as Java writes it
  // Zero fails this test and takes the two-byte branch as C0 80, so encoded text never holds a
  // zero byte.
  if (unit != 0 && unit < 0x80) {
    out += static_cast<char>(unit);
  } else if (unit < 0x800) {
    out += static_cast<char>(0xC0 | (unit >> 6));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
  }
}

// Standard UTF-8 (which the reader always gives) in Java's modified form;
// nothing when the result is too long for a string tag.
std::optional<std::string> java_text(const std::string& text) {
  std::string body;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The length comes from the lead byte alone. Only a sequence cut off by the end of the text is
    // caught below; continuation bytes are masked without being checked.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > text.size()) fuzz::fail("the reader gave text that is not UTF-8");
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2
    // 82 AC gives 2, then 0x82, then 0x20AC.
    unsigned code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // Code points past 16 bits become a surrogate pair of three bytes each: 0x1F600 leaves 0xF600,
    // written as the units D83D and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      put_code_unit(body, 0xD800 | (code >> 10));
      put_code_unit(body, 0xDC00 | (code & 0x3FF));
    } else {
      put_code_unit(body, code);
    }
    i += length;
  }
  // The limit applies to the encoded bytes, which can outnumber the input's: a zero grows from one
  // byte to two, a four-byte character to six.
  if (body.size() > 0xFFFF) return std::nullopt;
  std::string out;
  put(out, static_cast<std::uint16_t>(body.size()));
  return out + body;
}

// Walks a value recursively and appends its bytes. `too_long` is never reset, so each document
// needs a fresh Encoder.
struct Encoder {
  bool too_long = false;

  // The tag id of each alternative of the value's variant, in its order.
  static std::uint8_t tag(const nbt::Value& value) {
    // Indexed by the variant's position, so a reordered or added alternative must be matched here.
    // Index 6 gives 8 and index 7 gives 7.
    static constexpr std::uint8_t kTags[] = {1, 2, 3, 4, 5, 6, 8, 7, 11, 12, 9, 10};
    return kTags[value.data.index()];
  }

  void text(std::string& out, const std::string& value) {
    if (auto encoded = java_text(value)) {
      out += *encoded;
    } else {
      // The string is left out and the walk goes on, so `out` is malformed from here; `document`
      // discards it.
      too_long = true;
    }
  }

  void payload(std::string& out, const nbt::Value& value) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, float>) {
            put(out, std::bit_cast<std::int32_t>(v));
          } else if constexpr (std::is_same_v<T, double>) {
            put(out, std::bit_cast<std::int64_t>(v));
          } else if constexpr (std::is_integral_v<T>) {
            put(out, v);
          } else if constexpr (std::is_same_v<T, std::string>) {
            text(out, v);
          } else if constexpr (std::is_same_v<T, nbt::List>) {
            // One tag serves the whole list, taken from its first item, so the items must share a
            // type. An empty list gets 0.
            out += static_cast<char>(v.empty() ? 0 : tag(v.front()));
            put(out, static_cast<std::int32_t>(v.size()));
            for (const auto& item : v) payload(out, item);
          } else if constexpr (std::is_same_v<T, nbt::Compound>) {
            for (const auto& [name, item] : v) {
              out += static_cast<char>(tag(item));
              text(out, name);
              payload(out, item);
            }
            // A zero tag ends the compound, which has no count in front.
            out += '\0';
          } else {  // the three arrays
            // The count is in elements, not bytes; the type of `item` sets how wide each is
            // written.
            put(out, static_cast<std::int32_t>(v.size()));
            for (auto item : v) put(out, item);
          }
        },
        value.data);
  }

  // The whole document, the root compound named "".
  std::optional<std::string> document(const nbt::Value& root) {
    std::string out(1, static_cast<char>(tag(root)));
    put(out, std::uint16_t{0});
    payload(out, root);
    if (too_long) return std::nullopt;
    return out;
  }
};

std::string gzip(const std::string& bytes) {
  z_stream stream{};
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    fuzz::fail("deflateInit2");
  }
  // deflateBound covers the worst case, so a single Z_FINISH call must reach the end of the
  // stream.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) fuzz::fail("deflate");
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

void check_round_trip(const nbt::Value& root) {
  fuzz::check(root.get_if<nbt::Compound>() != nullptr, "the root is not a compound");
  auto encoded = Encoder{}.document(root);
  if (!encoded) return;
  auto again = nbt::read(*encoded);
  fuzz::check(again.has_value(), "an encoded document does not read",
              again ? "" : again.error().message());
  // Both sides are optionals and `encoded` holds a value, so a reread document that fails to
  // encode also counts as different.
  fuzz::check(Encoder{}.document(*again) == encoded, "an encoded document reads back different");
  auto compressed = nbt::read_gzip(gzip(*encoded));
  fuzz::check(compressed.has_value(), "a compressed document does not read",
              compressed ? "" : compressed.error().message());
  fuzz::check(Encoder{}.document(*compressed) == encoded,
              "a compressed document reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz::as_text(data, size);
  // Both readers get the same bytes, and input that either rejects is simply skipped.
  if (auto root = nbt::read(input)) check_round_trip(*root);
  if (auto root = nbt::read_gzip(input)) check_round_trip(*root);
  return 0;
}
