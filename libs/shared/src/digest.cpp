/*
 * Computes MD5, SHA-1, SHA-256 and SHA-512 digests through OpenSSL, as raw bytes or hex text. Data
 * already in memory goes through raw in one call; data arriving in pieces goes through a Hasher,
 * which is constructed, updated any number of times and finished once. file_hex feeds a file to a
 * Hasher piece by piece, and all paths share the algorithm handles kept by md_of.
 */
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/hex.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace shared::digest {
namespace {

// The library looks an algorithm up by name, under a process-wide lock, each
// time a digest starts from one of its built-in handles; a check of thousands
// of files would spend more on those look-ups than on hashing. Each is fetched
// once and kept for the life of the process.
const EVP_MD* fetched(const char* name, const EVP_MD* builtin) {
  // A failed fetch falls back to the built-in handle, so callers still get a usable algorithm.
  const EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
  return md != nullptr ? md : builtin;
}

// Each static is set on the first request for its algorithm, and the language makes that
// initialization thread-safe. SHA-1 leaves the switch and is handled after it.
const EVP_MD* md_of(Algorithm algorithm) {
  switch (algorithm) {
    case Algorithm::Md5: {
      static const EVP_MD* md = fetched("MD5", EVP_md5());
      return md;
    }
    case Algorithm::Sha1:
      break;
    case Algorithm::Sha256: {
      static const EVP_MD* md = fetched("SHA256", EVP_sha256());
      return md;
    }
    case Algorithm::Sha512: {
      static const EVP_MD* md = fetched("SHA512", EVP_sha512());
      return md;
    }
  }
  static const EVP_MD* md = fetched("SHA1", EVP_sha1());
  return md;
}

}  // namespace

struct Hasher::Ctx {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~Ctx() { EVP_MD_CTX_free(ctx); }
};

// Two hex digits per byte: SHA-1 has 20 bytes, so 40.
std::size_t hex_length(Algorithm algorithm) {
  return static_cast<std::size_t>(EVP_MD_get_size(md_of(algorithm))) * 2;
}

Hasher::Hasher(Algorithm algorithm) : ctx_(std::make_unique<Ctx>()) {
  EVP_DigestInit_ex(ctx_->ctx, md_of(algorithm), nullptr);
}
// Defaulted here, where Ctx is complete, as its unique_ptr needs. A moved-from Hasher holds no
// context and must not be updated or finished.
Hasher::~Hasher() = default;
Hasher::Hasher(Hasher&&) noexcept = default;
Hasher& Hasher::operator=(Hasher&&) noexcept = default;

void Hasher::update(std::string_view bytes) {
  EVP_DigestUpdate(ctx_->ctx, bytes.data(), bytes.size());
}

// Ends the digest: the context is not set up again, so neither update nor a second finish may
// follow.
std::string Hasher::finish_hex() {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_DigestFinal_ex(ctx_->ctx, md, &len);
  return shared::hex::encode(md, len);
}

std::string hex(Algorithm algorithm, std::string_view bytes) {
  return shared::hex::encode(raw(algorithm, bytes));
}

std::string raw(Algorithm algorithm, std::string_view bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, md_of(algorithm), nullptr);
  return std::string(reinterpret_cast<const char*>(md), len);
}

std::string sha512_hex(std::string_view bytes) {
  return hex(Algorithm::Sha512, bytes);
}

std::expected<std::string, std::error_code> file_hex(Algorithm algorithm,
                                                     const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(shared::last_error());
  Hasher hasher(algorithm);
  std::array<char, 64 * 1024> buffer;
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // errno is saved before close, which may overwrite it.
      std::error_code ec(errno, std::generic_category());
      ::close(fd);
      return std::unexpected(ec);
    }
    if (n == 0) break;
    hasher.update(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  ::close(fd);
  return hasher.finish_hex();
}

}  // namespace shared::digest
