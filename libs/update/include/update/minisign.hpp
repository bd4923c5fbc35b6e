#pragma once
// Checking minisign signatures: the public key text, the signature file, the
// BLAKE2b-512 digest the prehashed form signs, and the two Ed25519 checks.

#include <array>
#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <string_view>

namespace update::minisign {

using KeyId = std::array<std::uint8_t, 8>;
using Digest = std::array<std::uint8_t, 64>;

struct PublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct Signature {
  bool prehashed = false;  // "ED": over the file's BLAKE2b-512; "Ed" (legacy): over the file
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// The key's Base64 text, or a whole public key file (its comment line is skipped).
[[nodiscard]] std::expected<PublicKey, std::string> decode_public_key(std::string_view text);
[[nodiscard]] std::expected<Signature, std::string> decode_signature(std::string_view text);

// The BLAKE2b-512 digest of a byte stream, fed piece by piece.
class Blake2b {
 public:
  Blake2b();
  ~Blake2b();
  Blake2b(const Blake2b&) = delete;
  Blake2b& operator=(const Blake2b&) = delete;
  void update(std::string_view bytes);
  Digest finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The prehashed signature over `digest` and the global signature over the
// signature and the trusted comment; false when either fails.
bool verify_prehashed(const PublicKey& key, const Signature& signature, const Digest& digest);

}  // namespace update::minisign
