/*
 * Finds one chunk in a directory of region files and returns its decompressed bytes. Chunk
 * coordinates pick the file and a slot in the table at its start; the slot gives the sector where
 * a five-byte header (length, compression kind) and the payload lie. A missing file, a file
 * shorter than the header tables or a zero slot yields an empty optional, while failed reads, bad
 * fields and failed decompression yield an error.
 */
#include "worldmap/region.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "worldmap/compression.hpp"

namespace worldmap::region {

namespace {

constexpr std::uint64_t kSector = 4096;
constexpr std::uint64_t kHeaderBytes = 8192;

Error system_error(int code) {
  return Error(std::strerror(code));
}

// Owns the descriptor and closes it on every return path; copying is deleted because two owners
// would close it twice.
class File {
 public:
  explicit File(int fd) : fd_(fd) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Exactly `size` bytes at `offset`; a short file is an error.
  std::expected<std::string, Error> read_at(std::uint64_t offset, std::size_t size) const {
    std::string out(size, '\0');
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n =
          ::pread(fd_, out.data() + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0) {
        // A signal may interrupt the read before any byte arrives; done is unchanged, so the same
        // range is asked for again.
        if (errno == EINTR) continue;
        return std::unexpected(system_error(errno));
      }
      if (n == 0) return std::unexpected(Error("unexpected end of file"));
      done += static_cast<std::size_t>(n);
    }
    return out;
  }

 private:
  int fd_;
};

// Big-endian read; the caller ensures at + bytes lies within b. The cast to uint8_t keeps bytes of
// 0x80 and above from sign-extending over the higher bits.
std::uint32_t be(std::string_view b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v = (v << 8) | static_cast<std::uint8_t>(b[at + k]);
  return v;
}

std::string position(std::int32_t x, std::int32_t z) {
  return "chunk " + std::to_string(x) + "," + std::to_string(z);
}

}  // namespace

// The shift rounds down, not toward zero: chunk -1 falls in region -1 and chunk -33 in region -2.
std::string file_name(std::int32_t chunk_x, std::int32_t chunk_z) {
  return "r." + std::to_string(chunk_x >> 5) + "." + std::to_string(chunk_z >> 5) + ".mca";
}

// Masking keeps negative coordinates in 0..31: chunk -1,2 gives 31 + 2 * 32 = 95.
int entry_index(std::int32_t chunk_x, std::int32_t chunk_z) {
  return (chunk_x & 31) + (chunk_z & 31) * 32;
}

std::expected<std::optional<std::string>, Error> read_chunk(const std::filesystem::path& region_dir,
                                                            std::int32_t chunk_x,
                                                            std::int32_t chunk_z) {
  const auto path = region_dir / file_name(chunk_x, chunk_z);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    return std::unexpected(system_error(errno));
  }
  const File file(fd);
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::unexpected(system_error(errno));
  const auto size = static_cast<std::uint64_t>(info.st_size);
  if (size < kHeaderBytes) return std::nullopt;

  auto entry = file.read_at(4 * static_cast<std::uint64_t>(entry_index(chunk_x, chunk_z)), 4);
  if (!entry) return std::unexpected(entry.error());
  // The first three bytes are a sector number, so 00 00 02 gives byte 8192; the fourth is not used
  // here.
  const std::uint64_t offset = be(*entry, 0, 3) * kSector;
  if (offset == 0) return std::nullopt;
  if (offset + 5 > size) {
    return std::unexpected(Error(position(chunk_x, chunk_z) + " offset out of bounds"));
  }
  auto header = file.read_at(offset, 5);
  if (!header) return std::unexpected(header.error());
  const std::uint32_t length = be(*header, 0, 4);
  const auto kind = static_cast<std::uint8_t>((*header)[4]);
  if (kind < 1 || kind > 4) {
    return std::unexpected(Error("unknown compression type " + std::to_string(kind)));
  }
  // The length counts the kind byte, so 1 means an empty payload and 0 would wrap in length - 1
  // below. The upper bound limits what read_at allocates.
  if (length < 1 || length > kMaxChunkLength) {
    return std::unexpected(
        Error(position(chunk_x, chunk_z) + " has invalid length " + std::to_string(length)));
  }
  auto payload = file.read_at(offset + 5, length - 1);
  if (!payload) return std::unexpected(payload.error());

  switch (kind) {
    case 1: {
      auto out = compression::gunzip(*payload);
      if (!out)
        return std::unexpected(Error("gzip decompression failed: " + out.error().message()));
      return std::move(*out);
    }
    case 2: {
      auto out = compression::unzlib(*payload);
      if (!out)
        return std::unexpected(Error("zlib decompression failed: " + out.error().message()));
      return std::move(*out);
    }
    case 3:
      return std::move(*payload);
    // Only kind 4 gets here, as the range check above turned the others away.
    default: {
      auto out = compression::lz4_blocks(*payload);
      if (!out) return std::unexpected(out.error());
      return std::move(*out);
    }
  }
}

}  // namespace worldmap::region
