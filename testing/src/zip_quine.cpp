// A ZIP archive whose deflated entry is the archive itself.
//
// The deflate stream is a program of two instructions: "literal k" (stored blocks
// that copy the next bytes to the output) and "repeat k" (fixed-Huffman blocks with
// back references that copy the last bytes of the output again). Every instruction
// is encoded in exactly kUnit bytes, so the stream can be reasoned about in units:
// the sequence below prints the local headers before it (P), itself, and the central
// directory after it (S). The CRC-32 of the entry is the CRC of the whole file,
// which contains that CRC four times; CRC-32 is affine over GF(2), so the value is
// found by solving a 32x32 linear system.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "testing/fixtures.hpp"

namespace pelmo_testing {
namespace {

constexpr int kUnit = 20;  // bytes per instruction

std::uint32_t crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[i] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

class BitWriter {
 public:
  void bits(std::uint32_t value, int count) {  // least significant bit first
    for (int i = 0; i < count; ++i) push((value >> i) & 1);
  }
  void code(std::uint32_t value, int length) {  // Huffman codes: most significant bit first
    for (int i = length - 1; i >= 0; --i) push((value >> i) & 1);
  }
  void align() {
    if (used_ > 0) {
      out_ += static_cast<char>(acc_);
      acc_ = 0;
      used_ = 0;
    }
  }
  std::string& bytes() { return out_; }

 private:
  void push(std::uint32_t bit) {
    acc_ |= bit << used_;
    if (++used_ == 8) align();
  }
  std::string out_;
  std::uint32_t acc_ = 0;
  int used_ = 0;
};

struct Code {
  int symbol;
  int extra_bits;
  int extra;
};

Code length_code(int length) {
  static constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  int i = 28;
  while (kBase[i] > length) --i;
  return {257 + i, kExtra[i], length - kBase[i]};
}

Code distance_code(int distance) {
  static constexpr int kBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                  33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                  1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  static constexpr int kExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
  int i = 29;
  while (kBase[i] > distance) --i;
  return {i, kExtra[i], distance - kBase[i]};
}

int symbol_bits(int symbol) {
  return symbol < 280 ? 7 : 8;
}

void put_symbol(BitWriter& w, int symbol) {
  if (symbol < 280) {
    w.code(static_cast<std::uint32_t>(symbol - 256), 7);
  } else {
    w.code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
  }
}

std::string stored_header(int length, bool final = false) {
  std::string h(5, '\0');
  h[0] = final ? 1 : 0;
  h[1] = static_cast<char>(length & 0xFF);
  h[2] = static_cast<char>((length >> 8) & 0xFF);
  h[3] = static_cast<char>(~length & 0xFF);
  h[4] = static_cast<char>((~length >> 8) & 0xFF);
  return h;
}

// "literal k": empty stored blocks as padding, then the header of k units.
std::string literal(int units) {
  std::string op;
  for (int i = 0; i < kUnit / 5 - 1; ++i) op += stored_header(0);
  op += stored_header(units * kUnit);
  return op;
}

// "repeat k": back references of total length n at distance n in one fixed block,
// then empty stored blocks that bring the instruction to exactly one unit.
std::optional<std::string> repeat(int units, bool final) {
  const int n = units * kUnit;
  const Code distance = distance_code(n);
  const int distance_bits = 5 + distance.extra_bits;
  constexpr int kMaxBits = kUnit * 8;
  // reach[sum][bits]: the last length used to get there, 0 when unreachable.
  std::vector<std::array<int, kMaxBits + 1>> reach(n + 1);
  for (auto& row : reach) row.fill(0);
  reach[0][0] = -1;
  for (int sum = 0; sum < n; ++sum) {
    for (int bits = 0; bits <= kMaxBits; ++bits) {
      if (!reach[sum][bits]) continue;
      for (int length = 3; length <= 258 && sum + length <= n; ++length) {
        Code c = length_code(length);
        int total = bits + symbol_bits(c.symbol) + c.extra_bits + distance_bits;
        if (total <= kMaxBits && !reach[sum + length][total]) reach[sum + length][total] = length;
      }
    }
  }
  for (int ref_bits = 0; ref_bits <= kMaxBits; ++ref_bits) {
    if (!reach[n][ref_bits]) continue;
    // Fixed block (3 + refs + 7 bits), then one empty stored block realigns.
    int aligned = (3 + ref_bits + 7 + 3 + 7) / 8 + 4;
    int rest = kUnit - aligned;
    if (rest < 0 || rest % 5 != 0) continue;
    std::vector<int> lengths;
    for (int sum = n, bits = ref_bits; sum > 0;) {
      int length = reach[sum][bits];
      Code c = length_code(length);
      lengths.push_back(length);
      sum -= length;
      bits -= symbol_bits(c.symbol) + c.extra_bits + distance_bits;
    }
    BitWriter w;
    w.bits(0, 1);  // not final
    w.bits(1, 2);  // fixed Huffman codes
    for (int length : lengths) {
      Code c = length_code(length);
      put_symbol(w, c.symbol);
      w.bits(static_cast<std::uint32_t>(c.extra), c.extra_bits);
      w.code(static_cast<std::uint32_t>(distance.symbol), 5);
      w.bits(static_cast<std::uint32_t>(distance.extra), distance.extra_bits);
    }
    put_symbol(w, 256);
    const int pads = rest / 5;
    w.bits(final && pads == 0 ? 1 : 0, 1);
    w.bits(0, 2);  // stored
    w.align();
    std::string op = w.bytes() + stored_header(0).substr(1);
    for (int i = 0; i < pads; ++i) op += stored_header(0, final && i == pads - 1);
    if (op.size() != kUnit) throw std::logic_error("repeat instruction of the wrong size");
    return op;
  }
  return std::nullopt;
}

void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

struct Entry {
  std::string_view name;
  int method;
  std::uint32_t crc;
  std::uint32_t compressed;
  std::uint32_t size;
  std::uint32_t offset;
  std::string extra;
};

std::string local_header(const Entry& e) {
  std::string h;
  put32(h, 0x04034b50);
  put16(h, 20);
  put16(h, 0);
  put16(h, static_cast<unsigned>(e.method));
  put16(h, 0);
  put16(h, 0x21);
  put32(h, e.crc);
  put32(h, e.compressed);
  put32(h, e.size);
  put16(h, static_cast<unsigned>(e.name.size()));
  put16(h, static_cast<unsigned>(e.extra.size()));
  return h + std::string(e.name) + e.extra;
}

std::string central_header(const Entry& e) {
  std::string h;
  put32(h, 0x02014b50);
  put16(h, 20);
  put16(h, 20);
  put16(h, 0);
  put16(h, static_cast<unsigned>(e.method));
  put16(h, 0);
  put16(h, 0x21);
  put32(h, e.crc);
  put32(h, e.compressed);
  put32(h, e.size);
  put16(h, static_cast<unsigned>(e.name.size()));
  put16(h, 0);
  put16(h, 0);
  put16(h, 0);
  put16(h, 0);
  put32(h, 0);
  put32(h, e.offset);
  return h + std::string(e.name);
}

// Padding in whole units, as an extra field (at least its 4-byte header).
std::string extra_padding(std::size_t used, int more_units) {
  std::size_t pad = (kUnit - used % kUnit) % kUnit;
  if (pad > 0 && pad < 4) pad += kUnit;
  pad += static_cast<std::size_t>(more_units) * kUnit;
  if (pad == 0) return {};
  std::string extra;
  put16(extra, 0x5051);
  put16(extra, static_cast<unsigned>(pad - 4));
  return extra + std::string(pad - 4, '\0');
}

}  // namespace

std::string zip_quine(std::string_view self_name, std::string_view other_name,
                      std::string_view other_bytes) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    Entry other{other_name,
                0,
                crc32(other_bytes),
                static_cast<std::uint32_t>(other_bytes.size()),
                static_cast<std::uint32_t>(other_bytes.size()),
                0,
                {}};
    const std::string first = local_header(other) + std::string(other_bytes);
    Entry self{self_name, 8, 0, 0, 0, static_cast<std::uint32_t>(first.size()), {}};
    self.extra = extra_padding(first.size() + 30 + self_name.size(), attempt);
    const std::size_t prefix_size = first.size() + 30 + self_name.size() + self.extra.size();
    const std::size_t central_size = 46 + other_name.size() + 46 + self_name.size();
    const std::size_t comment = (kUnit - (central_size + 22) % kUnit) % kUnit;
    const int p = static_cast<int>(prefix_size / kUnit);
    const int s = static_cast<int>((central_size + 22 + comment) / kUnit);
    const std::size_t stream_size = static_cast<std::size_t>(p + s + 30) * kUnit;

    auto repeat_prefix = repeat(p + 1, false);
    auto repeat_four = repeat(4, false);
    auto repeat_suffix = repeat(s + 1, true);
    if (!repeat_prefix || !repeat_four || !repeat_suffix) continue;

    self.compressed = static_cast<std::uint32_t>(stream_size);
    self.size = static_cast<std::uint32_t>(prefix_size + stream_size + central_size + 22 + comment);
    auto build = [&](std::uint32_t crc) {
      self.crc = crc;
      const std::string prefix = first + local_header(self);
      std::string suffix = central_header(other) + central_header(self);
      put32(suffix, 0x06054b50);
      put16(suffix, 0);
      put16(suffix, 0);
      put16(suffix, 2);
      put16(suffix, 2);
      put32(suffix, static_cast<std::uint32_t>(central_size));
      put32(suffix, static_cast<std::uint32_t>(prefix_size + stream_size));
      put16(suffix, static_cast<unsigned>(comment));
      suffix += std::string(comment, ' ');
      const std::string& rp = *repeat_prefix;
      const std::string& r4 = *repeat_four;
      const std::string& rs = *repeat_suffix;
      std::string c = literal(p + 1) + prefix + literal(p + 1);
      c += rp;
      c += literal(1) + rp;
      c += literal(1) + literal(1);
      c += literal(4) + rp + literal(1) + literal(1) + literal(4);
      c += r4;
      c += literal(4) + r4 + literal(4) + r4 + literal(4);
      c += r4;
      c += literal(4) + r4 + literal(0) + literal(0) + literal(s + 1);
      c += r4;
      c += literal(0);
      c += literal(0);
      c += literal(s + 1) + rs + suffix;
      c += rs;
      if (c.size() != stream_size) throw std::logic_error("quine stream of the wrong size");
      return prefix + c + suffix;
    };

    // crc(build(x)) = c0 ^ M x; the wanted x satisfies (I ^ M) x = c0.
    const std::uint32_t c0 = crc32(build(0));
    std::array<std::uint32_t, 32> column{};
    for (int i = 0; i < 32; ++i) column[i] = crc32(build(1u << i)) ^ c0;
    std::array<std::uint64_t, 32> rows{};  // bits 0-31: coefficients, bit 32: right side
    for (int r = 0; r < 32; ++r) {
      std::uint64_t row = static_cast<std::uint64_t>((c0 >> r) & 1) << 32;
      for (int i = 0; i < 32; ++i) {
        std::uint64_t a = ((column[i] >> r) & 1) ^ (r == i ? 1 : 0);
        row |= a << i;
      }
      rows[r] = row;
    }
    std::array<int, 32> pivot_row{};
    pivot_row.fill(-1);
    int next = 0;
    for (int col = 0; col < 32; ++col) {
      int found = -1;
      for (int r = next; r < 32; ++r) {
        if ((rows[r] >> col) & 1) {
          found = r;
          break;
        }
      }
      if (found < 0) continue;
      std::swap(rows[next], rows[found]);
      for (int r = 0; r < 32; ++r) {
        if (r != next && ((rows[r] >> col) & 1)) rows[r] ^= rows[next];
      }
      pivot_row[col] = next++;
    }
    bool consistent = true;
    for (int r = next; r < 32; ++r) {
      if ((rows[r] >> 32) & 1) consistent = false;
    }
    if (!consistent) continue;
    std::uint32_t x = 0;
    for (int col = 0; col < 32; ++col) {
      if (pivot_row[col] >= 0 && ((rows[pivot_row[col]] >> 32) & 1)) x |= 1u << col;
    }
    std::string archive = build(x);
    if (crc32(archive) == x) return archive;
  }
  throw std::runtime_error("no self-reproducing archive found");
}

}  // namespace pelmo_testing
