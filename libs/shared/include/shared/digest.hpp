#pragma once
// Message digests (OpenSSL) as lower-case hexadecimal text.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace shared::digest {

enum class Algorithm { Md5, Sha1, Sha256, Sha512 };

std::size_t hex_length(Algorithm algorithm);

// Incremental hashing of a byte stream.
class Hasher {
 public:
  explicit Hasher(Algorithm algorithm);
  ~Hasher();
  Hasher(Hasher&&) noexcept;
  Hasher& operator=(Hasher&&) noexcept;

  void update(std::string_view bytes);
  std::string finish_hex();  // the hasher is spent afterwards

 private:
  struct Ctx;
  std::unique_ptr<Ctx> ctx_;
};

std::string hex(Algorithm algorithm, std::string_view bytes);
// The digest of `bytes` itself, one byte per byte (16 for MD5).
std::string raw(Algorithm algorithm, std::string_view bytes);
// The SHA-512 digest of `bytes` (128 lower-case hexadecimal characters).
std::string sha512_hex(std::string_view bytes);

// Streams the file in blocks; an unreadable file returns the error.
[[nodiscard]] std::expected<std::string, std::error_code> file_hex(
    Algorithm algorithm, const std::filesystem::path& path);

}  // namespace shared::digest
