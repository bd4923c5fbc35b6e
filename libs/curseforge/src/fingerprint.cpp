#include "curseforge/fingerprint.hpp"

#include <algorithm>

#include "storage/files.hpp"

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

}  // namespace

std::uint32_t fingerprint(std::string& bytes) {
  std::erase_if(bytes, [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; });
  return murmur2(bytes, 1);
}

std::expected<std::uint32_t, Error> file_fingerprint(const std::filesystem::path& path) {
  auto bytes = storage::read_whole_file(path);
  if (!bytes) return std::unexpected(Error::io(bytes.error()));
  return fingerprint(*bytes);
}

}  // namespace curseforge
