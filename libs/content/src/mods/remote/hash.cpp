/*
 * Turns a file's contents into the SHA-512 hex text that keys the mod caches.
 */
#include "content/mods/remote/hash.hpp"

#include "shared/digest.hpp"

namespace content::mods::remote {

std::expected<std::string, std::error_code> sha512_file(const std::filesystem::path& path) {
  return shared::digest::file_hex(shared::digest::Algorithm::Sha512, path);
}

}  // namespace content::mods::remote
