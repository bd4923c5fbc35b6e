#include "curseforge/fingerprint.hpp"
#include "shared/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace curseforge {

namespace {

std::uint32_t murmur2(std::string_view data, std::uint32_t seed) {
  constexpr std::uint32_t m = 0x5BD1E995;
  constexpr int r = 24;
  auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(data[i]));
  };
  std::uint32_t h = seed ^ static_cast<std::uint32_t>(data.size());
  std::size_t i = 0;
  for (; i + 4 <= data.size(); i += 4) {
    std::uint32_t k = byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24;
    k *= m;
    k ^= k >> r;
    k *= m;
    h *= m;
    h ^= k;
  }
  switch (data.size() - i) {
    case 3:
      h ^= byte(i + 2) << 16;
      [[fallthrough]];
    case 2:
      h ^= byte(i + 1) << 8;
      [[fallthrough]];
    case 1:
      h ^= byte(i);
      h *= m;
  }
  h ^= h >> 13;
  h *= m;
  h ^= h >> 15;
  return h;
}

// The whole file in one buffer sized from the file's length (jars are large).
std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(shared::last_error());
  auto fail = [fd] {
    std::error_code error(errno, std::generic_category());
    ::close(fd);
    return std::unexpected(error);
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail();
  if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return fail();
  }
  std::string out(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == out.size()) out.resize(out.size() + 65536);  // grew, or no size known
    const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail();
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(filled);
  return out;
}

}  // namespace

std::uint32_t fingerprint(std::string& bytes) {
  // Branch-free compaction: every byte is written, only kept ones advance.
  static constexpr auto kKeep = [] {
    std::array<std::uint8_t, 256> keep{};
    keep.fill(1);
    for (unsigned char c : {'\t', '\n', '\r', ' '}) keep[c] = 0;
    return keep;
  }();
  std::size_t kept = 0;
  for (char c : bytes) {
    bytes[kept] = c;
    kept += kKeep[static_cast<unsigned char>(c)];
  }
  bytes.resize(kept);
  return murmur2(bytes, 1);
}

std::expected<std::uint32_t, Error> file_fingerprint(const std::filesystem::path& path) {
  auto bytes = read_file(path);
  if (!bytes) return std::unexpected(Error::io(bytes.error()));
  return fingerprint(*bytes);
}

}  // namespace curseforge
