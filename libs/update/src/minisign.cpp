/*
 * Reads minisign public keys and signature files and verifies prehashed Ed25519 signatures with
 * libsodium. The decoders check the layout and the exact decoded sizes, then cut the bytes into
 * fixed arrays. A caller feeds the file through Blake2b piece by piece and hands the final digest
 * to verify_prehashed with the decoded key and signature. Decoding proves nothing about
 * authenticity: the trusted comment may be relied on only after verification succeeds.
 */
#include "update/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "shared/base64.hpp"

namespace update::minisign {
namespace {

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

// Picks the fastest implementations for this processor; the functions used
// here work (more slowly) even when it fails.
void init_sodium() {
  // Every entry point that uses libsodium may call this, from any thread, and the initialisation
  // runs once.
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) return;
  });
}

// The views point into the given text, which must outlive them. A final newline adds no empty
// line: "a\nb\n" gives two lines, and CRLF endings are accepted.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::expected<std::string, std::string> decode_base64(std::string_view text, std::size_t size,
                                                      std::string_view what) {
  auto bytes = shared::base64::decode(text, shared::base64::Padding::Canonical);
  if (!bytes) return std::unexpected(std::string(what) + ": " + bytes.error());
  // The exact size is what allows the callers to slice at fixed offsets without further checks.
  if (bytes->size() != size) {
    return std::unexpected(std::string(what) + " has " + std::to_string(bytes->size()) +
                           " bytes, expected " + std::to_string(size));
  }
  return std::move(*bytes);
}

// Copies exactly N bytes, so the source must hold at least N. The callers ensure this through the
// size given to decode_base64.
template <std::size_t N>
void copy_bytes(std::array<std::uint8_t, N>& out, std::string_view bytes) {
  std::memcpy(out.data(), bytes.data(), N);
}

}  // namespace

std::expected<PublicKey, std::string> decode_public_key(std::string_view text) {
  auto lines = split_lines(text);
  std::erase_if(lines, [](std::string_view l) { return l.empty(); });
  // The comment line is optional here, so a bare base64 key is accepted as well as a whole key
  // file.
  if (!lines.empty() && lines.front().starts_with(kUntrusted)) lines.erase(lines.begin());
  if (lines.size() != 1) return std::unexpected(std::string("the public key is not one line"));
  // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the Ed25519 key.
  auto bytes = decode_base64(lines.front(), 42, "the public key");
  if (!bytes) return std::unexpected(bytes.error());
  if (bytes->substr(0, 2) != "Ed") {
    return std::unexpected(std::string("the public key is not an Ed25519 key"));
  }
  PublicKey key;
  copy_bytes(key.key_id, std::string_view(*bytes).substr(2, 8));
  copy_bytes(key.key, std::string_view(*bytes).substr(10, 32));
  return key;
}

std::expected<Signature, std::string> decode_signature(std::string_view text) {
  auto lines = split_lines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The order is fixed: untrusted comment, signature, trusted comment, global signature. Blank
  // lines are tolerated only at the end.
  if (lines.size() != 4) {
    return std::unexpected(std::string("a signature file has four lines"));
  }
  if (!lines[0].starts_with(kUntrusted)) {
    return std::unexpected(std::string("the untrusted comment line is missing"));
  }
  // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature.
  auto sig = decode_base64(lines[1], 74, "the signature");
  if (!sig) return std::unexpected(sig.error());
  Signature out;
  const auto alg = sig->substr(0, 2);
  // The case of the second letter matters: "ED" signs the file's BLAKE2b digest, "Ed" the file
  // itself.
  if (alg == "ED") {
    out.prehashed = true;
  } else if (alg != "Ed") {
    return std::unexpected(std::string("unknown signature algorithm"));
  }
  copy_bytes(out.key_id, std::string_view(*sig).substr(2, 8));
  copy_bytes(out.signature, std::string_view(*sig).substr(10, 64));
  if (!lines[2].starts_with(kTrusted)) {
    return std::unexpected(std::string("the trusted comment line is missing"));
  }
  // The prefix is dropped because the global signature covers only the text after it.
  out.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  auto global = decode_base64(lines[3], 64, "the global signature");
  if (!global) return std::unexpected(global.error());
  copy_bytes(out.global_signature, *global);
  return out;
}

struct Blake2b::State {
  crypto_generichash_blake2b_state state;
};

Blake2b::Blake2b() : state_(std::make_unique<State>()) {
  init_sodium();
  // Unkeyed, with a 64-byte result, which is the digest that minisign's prehashed form signs. The
  // length asked for in finish must agree with this one.
  crypto_generichash_blake2b_init(&state_->state, nullptr, 0, 64);
}
Blake2b::~Blake2b() = default;

void Blake2b::update(std::string_view bytes) {
  crypto_generichash_blake2b_update(
      &state_->state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Ends the hash. The object must not be updated or finished again afterwards.
Digest Blake2b::finish() {
  Digest digest{};
  crypto_generichash_blake2b_final(&state_->state, digest.data(), digest.size());
  return digest;
}

bool verify_prehashed(const PublicKey& key, const Signature& signature, const Digest& digest) {
  init_sodium();
  // The key id only tells which key was meant. A mismatch saves the work of a check that would
  // fail, and a legacy signature cannot be checked against a digest.
  if (!signature.prehashed || signature.key_id != key.key_id) return false;
  if (crypto_sign_verify_detached(signature.signature.data(), digest.data(), digest.size(),
                                  key.key.data()) != 0) {
    return false;
  }
  // The second signature covers the 64 signature bytes followed directly by the trusted comment,
  // which ties the comment to this very signature. Both checks must pass, or an altered comment
  // would go unnoticed.
  std::string global(reinterpret_cast<const char*>(signature.signature.data()),
                     signature.signature.size());
  global += signature.trusted_comment;
  return crypto_sign_verify_detached(signature.global_signature.data(),
                                     reinterpret_cast<const unsigned char*>(global.data()),
                                     global.size(), key.key.data()) == 0;
}

}  // namespace update::minisign
