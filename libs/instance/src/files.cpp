/*
 * Replaces files as a whole, orders competing saves of an instance's config, and makes random ids.
 * A config save takes a ticket from a slot shared by all writers of that path in this process,
 * waits for the slot's mutex, and then either writes or finds itself outdated. Copies stream
 * through a temporary file that takes the target's place only on commit. Failures come back as
 * error codes.
 */
#include "files.hpp"

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <random>

#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/hex.hpp"
#include "text.hpp"

namespace fs = std::filesystem;

namespace instance::files {
namespace {

std::array<unsigned char, 16> random_bytes() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    // The system generator stands in when OpenSSL has no entropy source.
    std::random_device rd;
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
  }
  return bytes;
}

struct WriteSlot {
  std::mutex mutex;
  // Atomic because tickets are drawn before the mutex is taken.
  std::atomic<std::uint64_t> issued{0};
  std::uint64_t written = 0;  // guarded by mutex
};

std::shared_ptr<WriteSlot> slot_for(const fs::path& file) {
  static std::mutex slots_mutex;
  static std::map<fs::path, std::shared_ptr<WriteSlot>> slots;
  std::lock_guard lock(slots_mutex);
  // Normalising makes "a/./b" and "a/b" share one slot; links are not resolved. Slots are never
  // erased, so ticket numbers keep rising for the life of the process.
  auto& slot = slots[file.lexically_normal()];
  if (!slot) slot = std::make_shared<WriteSlot>();
  return slot;
}

}  // namespace

std::expected<void, std::error_code> write_atomically(const fs::path& target,
                                                      std::string_view bytes) {
  return shared::write_file_atomically(target, bytes);
}

std::expected<void, std::error_code> copy_atomically(const fs::path& source,
                                                     const fs::path& target) {
  const shared::UniqueFd in{::open(source.c_str(), O_RDONLY | O_CLOEXEC)};
  if (!in) return std::unexpected(shared::last_error());
  auto file = shared::AtomicFile::create(target);
  if (!file) return std::unexpected(file.error());
  std::expected<void, std::error_code> written;
  std::array<char, 64 * 1024> buffer;
  while (written) {
    const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) written = std::unexpected(shared::last_error());
    if (n <= 0) break;
    written = file->write({buffer.data(), static_cast<std::size_t>(n)});
  }
  // Returning without commit() leaves the target as it was.
  if (!written) return written;
  return file->commit(true);
}

std::expected<void, std::error_code> write_config_file(const fs::path& instance_dir,
                                                       std::string_view text) {
  const fs::path target = instance_dir / "instance.toml";
  auto slot = slot_for(target);
  // Drawn before waiting, so call order decides, not lock order. If ticket 2 gets the mutex first,
  // written becomes 2, and ticket 1 then returns success without writing.
  const std::uint64_t ticket = ++slot->issued;
  std::lock_guard lock(slot->mutex);
  if (ticket < slot->written) return {};  // a later save is already on disk
  auto written = write_atomically(target, text);
  // A failed write leaves this unchanged, so an older save still waiting can reach the disk.
  if (written) slot->written = ticket;
  return written;
}

std::string random_uuid() {
  auto b = random_bytes();
  // Only the high bits are fixed: 0xAB becomes 0x4B here, and 0xFF becomes 0xBF below.
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
  const std::string h = shared::hex::encode(b.data(), b.size());
  return h.substr(0, 8) + "-" + h.substr(8, 4) + "-" + h.substr(12, 4) + "-" + h.substr(16, 4) +
         "-" + h.substr(20);
}

}  // namespace instance::files
