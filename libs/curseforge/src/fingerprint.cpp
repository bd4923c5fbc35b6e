#include "curseforge/fingerprint.hpp"
#include "shared/fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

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

// One read of up to `room` bytes to `at`; the bytes read, 0 at the end.
std::expected<std::size_t, std::error_code> read_into(int fd, char* at, std::size_t room) {
  for (;;) {
    const ssize_t n = ::read(fd, at, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) return std::unexpected(shared::last_error());
  }
}

// The whole file in one buffer sized from the file's length (jars are large).
// Its end is probed in a small buffer of its own, so a file of the size it
// said is held once, with no larger copy made to find that it ended.
std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path) {
  // A pipe put where a jar was fails at once rather than waiting for a writer.
  const shared::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) return std::unexpected(shared::last_error());
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return std::unexpected(shared::last_error());
  if (S_ISDIR(info.st_mode))
    return std::unexpected(std::make_error_code(std::errc::is_a_directory));
  if (!S_ISREG(info.st_mode)) return std::unexpected(shared::not_a_regular_file());
  std::string out(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled < out.size()) {
      auto n = read_into(fd.get(), out.data() + filled, out.size() - filled);
      if (!n) return std::unexpected(n.error());
      if (*n == 0) break;
      filled += *n;
      continue;
    }
    // Full: the file ends here, or it grew since it was measured.
    std::array<char, 4096> probe;
    auto n = read_into(fd.get(), probe.data(), probe.size());
    if (!n) return std::unexpected(n.error());
    if (*n == 0) break;
    out.append(probe.data(), *n);
    filled += *n;
  }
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
