/*
 * Turns compressed region data into plain bytes for four layouts: gzip, zlib and two kinds of LZ4
 * block stream. The gzip and zlib entry points share one inflate loop and differ in the window
 * bits they pass; the zlib one has a second attempt for streams whose checksum was cut.
 * `lz4_blocks` picks its layout from the first bytes and gathers the blocks into one string.
 * Output is held to `kMaxInflated` on each path, and sizes declared in the input are checked
 * before they are used. Failures come back as an `Error` and partial output is dropped.
 */
#include "worldmap/compression.hpp"

#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace worldmap::compression {

namespace {

constexpr std::string_view kEndOfData = "unexpected end of data";

struct Inflated {
  std::string out;
  std::size_t unused = 0;  // input bytes after the end of the stream
};

// `window_bits` picks the wrapper zlib expects: `16 + MAX_WBITS` for gzip, `MAX_WBITS` for zlib, a
// negative value for bare deflate data. Decoding stops at the first stream end, and what follows
// is only counted in `unused`.
std::expected<Inflated, Error> inflate_stream(std::string_view bytes, int window_bits) {
  z_stream stream{};
  if (inflateInit2(&stream, window_bits) != Z_OK) {
    return std::unexpected(Error("cannot start the decoder"));
  }
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  Inflated result;
  std::string& out = result.out;
  // Chunks shrink about fourfold; the guess is from the input, never its claims.
  out.reserve(std::min(bytes.size() * 4, kMaxInflated));
  char buffer[64 * 1024];
  int status = Z_OK;
  std::string failure;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    // Z_BUF_ERROR means no progress was possible; since the output buffer is fresh on each round,
    // that is input running out.
    if (status != Z_OK && status != Z_STREAM_END) {
      failure = stream.msg              ? stream.msg
                : status == Z_BUF_ERROR ? std::string(kEndOfData)
                                        : "invalid data";
      break;
    }
    const std::size_t produced = sizeof buffer - stream.avail_out;
    // Tested before the append, so `out` never grows past the cap, however far the stream would
    // expand.
    if (out.size() + produced > kMaxInflated) {
      failure = std::string(kTooLarge);
      break;
    }
    out.append(buffer, produced);
    // Input used up, nothing produced and no stream end: another round could not get further. A
    // round that did produce bytes goes on, as zlib may still hold output that did not fit the
    // buffer.
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) {
      failure = std::string(kEndOfData);
      break;
    }
  }
  // Both the good and the failing ways out of the loop pass here, so the decoder's memory is
  // released once before either result is returned.
  result.unused = stream.avail_in;
  inflateEnd(&stream);
  if (!failure.empty()) return std::unexpected(Error(std::move(failure)));
  return result;
}

// Some region writers store a chunk's length a few bytes short, cutting into
// the Adler-32 that ends a zlib stream while the deflate data before it is
// whole. Such a stream is taken when its deflate data ends within the bytes
// given and the checksum bytes that are there agree with what it inflated to;
// anything else keeps the first error.
std::expected<std::string, Error> inflate_cut_trailer(std::string_view bytes, Error first) {
  constexpr std::size_t kHeader = 2;
  constexpr std::size_t kTrailer = 4;
  // The message text is the signal for a cut stream, so `inflate_stream` must keep reporting that
  // case with exactly `kEndOfData`.
  if (first.message() != kEndOfData || bytes.size() <= kHeader) return std::unexpected(first);
  // Past the two-byte zlib header lies bare deflate data, which ends by itself without needing the
  // checksum.
  auto body = inflate_stream(bytes.substr(kHeader), -MAX_WBITS);
  // A 100-byte stream stored as 98 leaves `unused` at 2 here. Four or more bytes left over mean
  // the trailer was not cut, so this remedy does not apply.
  if (!body || body->unused >= kTrailer) return std::unexpected(first);
  // `adler32` called with a null buffer gives the checksum's starting value.
  const auto sum = static_cast<std::uint32_t>(
      adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(body->out.data()),
              static_cast<uInt>(body->out.size())));
  const std::string_view present = bytes.substr(bytes.size() - body->unused);
  for (std::size_t i = 0; i < present.size(); ++i) {
    // The checksum is stored high byte first: with a sum of 0x11223344 and two bytes present, they
    // must be 0x11 and 0x22. With none present the loop has nothing to compare and the data is
    // accepted.
    if (static_cast<std::uint8_t>(present[i]) != ((sum >> (24 - 8 * i)) & 0xFF)) {
      return std::unexpected(Error("incorrect data check"));
    }
  }
  return std::move(body->out);
}

// The caller must have checked that four bytes exist at `at`. Going through `uint8_t` keeps a
// negative `char` from spreading its sign into the higher bytes.
std::uint32_t be32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(b[at])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 8) |
         std::uint32_t{static_cast<std::uint8_t>(b[at + 3])};
}
std::uint32_t le32(std::string_view b, std::size_t at) {
  return (std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8) |
         std::uint32_t{static_cast<std::uint8_t>(b[at])};
}

std::unexpected<Error> lz4_failed(std::string_view why) {
  return std::unexpected(Error("lz4 decompression failed: " + std::string(why)));
}

// Appends one raw LZ4 block of at most `plain` bytes; the size is checked
// against the cap before anything is allocated for it.
std::expected<void, Error> append_block(std::string& out, std::string_view block,
                                        std::uint32_t plain) {
  // `out` never exceeds the cap, so the subtraction cannot wrap, while adding `plain` to the size
  // is avoided.
  if (plain > kMaxInflated - out.size()) return lz4_failed(kTooLarge);
  const std::size_t start = out.size();
  out.resize(start + plain);
  const int n = LZ4_decompress_safe(block.data(), out.data() + start,
                                    static_cast<int>(block.size()), static_cast<int>(plain));
  if (n < 0) return lz4_failed("malformed block");
  // A block may decode to fewer bytes than it declared; the surplus is trimmed so the next block
  // follows directly.
  out.resize(start + static_cast<std::size_t>(n));
  return {};
}

constexpr std::string_view kGameMagic = "LZ4Block";

// Each block repeats the whole header: the magic, a method byte, the packed and plain sizes in
// little-endian order, and four more bytes that are passed over unread. Input ending exactly
// between two blocks is accepted as the end.
std::expected<std::string, Error> game_stream(std::string_view in) {
  constexpr std::size_t kHeader = 8 + 1 + 4 + 4 + 4;
  std::string out;
  std::size_t pos = 0;
  while (pos < in.size()) {
    if (in.size() - pos < kHeader) return std::unexpected(Error("lz4: truncated block"));
    if (in.substr(pos, 8) != kGameMagic) return std::unexpected(Error("lz4: not a block stream"));
    // Only the high half of the byte names the method: 0x25 is handled as 0x20.
    const auto method = static_cast<std::uint8_t>(in[pos + 8]) & 0xF0;
    const std::uint32_t packed = le32(in, pos + 9);
    const std::uint32_t plain = le32(in, pos + 13);
    pos += kHeader;
    if (plain == 0) break;  // the end mark
    // Must come before `substr`, which would quietly return a shorter block, and before `pos`
    // moves, which must stay within the input.
    if (packed > in.size() - pos) return std::unexpected(Error("lz4: truncated block"));
    const std::string_view body = in.substr(pos, packed);
    pos += packed;
    if (method == 0x10) {  // stored
      if (packed != plain) return lz4_failed("stored block of the wrong size");
      if (plain > kMaxInflated - out.size()) return lz4_failed(kTooLarge);
      out.append(body);
    } else if (method == 0x20) {
      if (auto ok = append_block(out, body, plain); !ok) return std::unexpected(ok.error());
    } else {
      return lz4_failed("unknown block method");
    }
  }
  return out;
}

}  // namespace

std::expected<std::string, Error> gunzip(std::string_view bytes) {
  auto inflated = inflate_stream(bytes, 16 + MAX_WBITS);
  if (!inflated) return std::unexpected(inflated.error());
  return std::move(inflated->out);
}

// The cut-trailer attempt runs only after a normal decode has failed, so a whole stream is
// inflated once.
std::expected<std::string, Error> unzlib(std::string_view bytes) {
  auto inflated = inflate_stream(bytes, MAX_WBITS);
  if (!inflated) return inflate_cut_trailer(bytes, inflated.error());
  return std::move(inflated->out);
}

std::expected<std::string, Error> lz4_blocks(std::string_view in) {
  if (in.starts_with(kGameMagic)) return game_stream(in);
  // In this layout a seven-byte prefix, of which the first four bytes are compared, is followed by
  // records of two big-endian sizes and a packed block.
  if (in.size() < 7 || !in.starts_with("\x18\x4D\x22\x04")) {
    return std::unexpected(Error("lz4: not a block stream"));
  }
  std::string out;
  std::size_t pos = 7;
  // `pos` never passes the end, thanks to the check on `packed` below, so the subtraction cannot
  // wrap. Fewer than eight bytes left ends the stream without an error, as does a packed size of
  // zero.
  while (in.size() - pos >= 8) {
    const std::uint32_t packed = be32(in, pos);
    const std::uint32_t plain = be32(in, pos + 4);
    if (packed == 0) break;
    if (packed > in.size() - pos - 8) return std::unexpected(Error("lz4: truncated block"));
    if (auto ok = append_block(out, in.substr(pos + 8, packed), plain); !ok) {
      return std::unexpected(ok.error());
    }
    pos += 8 + std::size_t{packed};
  }
  return out;
}

}  // namespace worldmap::compression
