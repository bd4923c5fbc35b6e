#include "curseforge/fingerprint.hpp"
#include "shared/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <span>
#include <system_error>
#include <utility>

namespace curseforge {

namespace {

constexpr std::uint32_t kMix = 0x5BD1E995;

constexpr auto kKeep = [] {
  std::array<std::uint8_t, 256> keep{};
  keep.fill(1);
  for (unsigned char c : {'\t', '\n', '\r', ' '}) keep[c] = 0;
  return keep;
}();

// Moves the kept bytes of `data` to its front (every byte is written, only
// kept ones advance); returns how many there are.
std::size_t compact(char* data, std::size_t size) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size; ++i) {
    data[kept] = data[i];
    kept += kKeep[static_cast<unsigned char>(data[i])];
  }
  return kept;
}

std::size_t count_kept(const char* data, std::size_t size) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < size; ++i) kept += kKeep[static_cast<unsigned char>(data[i])];
  return kept;
}

// MurmurHash2 fed in pieces: the length it starts from is the whole input's.
class Murmur2 {
 public:
  Murmur2(std::size_t length, std::uint32_t seed) : h_(seed ^ static_cast<std::uint32_t>(length)) {}

  void update(const char* data, std::size_t size) {
    std::size_t i = 0;
    while (pending_ > 0 && pending_ < 4 && i < size) take(data[i++]);
    if (pending_ == 4) block(std::exchange(carry_, 0)), pending_ = 0;
    for (; i + 4 <= size; i += 4)
      block(byte(data[i]) | byte(data[i + 1]) << 8 | byte(data[i + 2]) << 16 |
            byte(data[i + 3]) << 24);
    while (i < size) take(data[i++]);
    if (pending_ == 4) block(std::exchange(carry_, 0)), pending_ = 0;
  }

  std::uint32_t finish() {
    // The last one to three bytes, as the one-piece form takes them.
    if (pending_ > 0) {
      h_ ^= carry_;
      h_ *= kMix;
    }
    h_ ^= h_ >> 13;
    h_ *= kMix;
    h_ ^= h_ >> 15;
    return h_;
  }

 private:
  static std::uint32_t byte(char c) { return static_cast<unsigned char>(c); }
  void take(char c) { carry_ |= byte(c) << (8 * pending_++); }
  void block(std::uint32_t k) {
    k *= kMix;
    k ^= k >> 24;
    k *= kMix;
    h_ *= kMix;
    h_ ^= k;
  }

  std::uint32_t h_;
  std::uint32_t carry_ = 0;
  int pending_ = 0;
};

// Reads into `buffer` until it is full or the file ends; the bytes read.
std::expected<std::size_t, std::error_code> read_some(int fd, std::span<char> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(shared::last_error());
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  return filled;
}

// A file is read in pieces of one buffer, twice when it does not fit: the
// hash starts from the length of what it keeps, so that is counted first.
// No copy of a whole jar is made, however large.
constexpr std::size_t kPiece = 64 * 1024;

std::expected<std::uint32_t, std::error_code> fingerprint_of(int fd) {
  std::array<char, kPiece> buffer;
  auto first = read_some(fd, buffer);
  if (!first) return std::unexpected(first.error());
  if (*first < buffer.size()) {
    const std::size_t kept = compact(buffer.data(), *first);
    Murmur2 hash(kept, 1);
    hash.update(buffer.data(), kept);
    return hash.finish();
  }
  std::size_t total = count_kept(buffer.data(), *first);
  for (;;) {
    auto piece = read_some(fd, buffer);
    if (!piece) return std::unexpected(piece.error());
    total += count_kept(buffer.data(), *piece);
    if (*piece < buffer.size()) break;
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) return std::unexpected(shared::last_error());
  Murmur2 hash(total, 1);
  std::size_t hashed = 0;
  for (;;) {
    auto piece = read_some(fd, buffer);
    if (!piece) return std::unexpected(piece.error());
    const std::size_t kept = compact(buffer.data(), *piece);
    hashed += kept;
    if (hashed > total) break;
    hash.update(buffer.data(), kept);
    if (*piece < buffer.size()) break;
  }
  // A file written to between the two reads has no fingerprint of its own.
  if (hashed != total)
    return std::unexpected(std::make_error_code(std::errc::resource_unavailable_try_again));
  return hash.finish();
}

}  // namespace

std::uint32_t fingerprint(std::string& bytes) {
  bytes.resize(compact(bytes.data(), bytes.size()));
  Murmur2 hash(bytes.size(), 1);
  hash.update(bytes.data(), bytes.size());
  return hash.finish();
}

std::expected<std::uint32_t, Error> file_fingerprint(const std::filesystem::path& path) {
  // A pipe put where a jar was fails at once rather than waiting for a writer.
  const shared::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) return std::unexpected(Error::io(shared::last_error()));
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(Error::io(shared::last_error()));
  if (S_ISDIR(info.st_mode))
    return std::unexpected(Error::io(std::make_error_code(std::errc::is_a_directory)));
  if (!S_ISREG(info.st_mode)) return std::unexpected(Error::io(shared::not_a_regular_file()));
  auto out = fingerprint_of(fd.get());
  if (!out) return std::unexpected(Error::io(out.error()));
  return *out;
}

}  // namespace curseforge
