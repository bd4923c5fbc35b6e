/*
 * Opens zip archives from disk or memory and reads their entries within limits. An archive opened
 * directly starts a fresh budget, and jars opened from inside it share that budget, so one
 * inspection stays bounded however its jars are nested. Reading by name resolves to an index and
 * goes through the one function that enforces the size limits.
 */
#include "content/mods/archive.hpp"
#include "shared/fd.hpp"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>

namespace content::mods {

namespace {

// What one inspection may still read, shared by an archive and every jar opened
// from it.
struct Budget {
  std::size_t bytes_left = kMaxInspectionBytes;
  int archives_left = kMaxNestedArchives;
};

}  // namespace

// Lives on the heap because libzip reads straight from `bytes`: moving a ModArchive must not move
// the string, whose short contents sit inside the object itself.
struct ModArchive::Impl {
  zip_t* zip = nullptr;
  std::string bytes;  // backing store of an in-memory archive
  int depth = 0;
  std::shared_ptr<Budget> budget;

  ~Impl() {
    // Runs before the members are destroyed, so `bytes` is still there while libzip lets go of it.
    if (zip) zip_discard(zip);
  }
};

ModArchive::ModArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ModArchive::ModArchive(ModArchive&&) noexcept = default;
ModArchive& ModArchive::operator=(ModArchive&&) noexcept = default;
// Defaulted here, where Impl is complete, as unique_ptr requires for deleting it.
ModArchive::~ModArchive() = default;

std::expected<ModArchive, Error> ModArchive::open_file(const std::filesystem::path& path) {
  // Opened just to tell failures apart: a file that cannot be opened gives Io with its system
  // error, whereas one that opens but is no zip gives the not-a-mod error.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(Error::io(shared::last_error()));
  ::close(fd);
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!zip) return std::unexpected(Error::not_a_mod_file());
  auto impl = std::make_unique<Impl>();
  impl->zip = zip;
  impl->budget = std::make_shared<Budget>();
  return ModArchive(std::move(impl));
}

namespace {

// The zero tells libzip not to free the buffer, and it makes no copy either, so the string must
// outlive the returned handle and stay unchanged. Callers therefore move it into its Impl first.
zip_t* open_memory(const std::string& bytes) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    return nullptr;
  }
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, &error);
  // A successful open takes over the source; after a failed one it still belongs to this function.
  if (!zip) zip_source_free(source);
  zip_error_fini(&error);
  return zip;
}

}  // namespace

std::optional<ModArchive> ModArchive::open_bytes(std::string bytes) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  impl->zip = open_memory(impl->bytes);
  if (!impl->zip) return std::nullopt;
  impl->budget = std::make_shared<Budget>();
  return ModArchive(std::move(impl));
}

std::size_t ModArchive::entry_count() const {
  zip_int64_t n = zip_get_num_entries(impl_->zip, 0);
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

std::optional<std::string> ModArchive::entry_name(std::size_t index) const {
  const char* name = zip_get_name(impl_->zip, index, 0);
  if (!name) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> ModArchive::read_index(std::size_t index) const {
  // Shared and changed even though the method is const, so archives with a common budget must not
  // be read from several threads without a lock.
  Budget& budget = *impl_->budget;
  // The tighter limit applies: with 10 bytes of budget left, an 11-byte entry is refused even when
  // the per-entry limit would allow it.
  const std::size_t limit = std::min(kMaxEntryBytes, budget.bytes_left);
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(impl_->zip, index, 0, &stat) != 0) return std::nullopt;
  // The declared size is checked first so that a huge entry is not even started;
  // the read below is bounded as well in case the declaration lies.
  if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit) return std::nullopt;
  zip_file_t* file = zip_fopen_index(impl_->zip, index, 0);
  if (!file) return std::nullopt;
  std::string out;
  // The declared size passed the check above, so the reservation cannot exceed the limit.
  if (stat.valid & ZIP_STAT_SIZE) out.reserve(static_cast<std::size_t>(stat.size));
  char buffer[64 * 1024];
  bool ok = true;
  for (;;) {
    zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
    if (n < 0) {
      ok = false;
      break;
    }
    if (n == 0) break;
    if (out.size() + static_cast<std::size_t>(n) > limit) {
      ok = false;
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  zip_fclose(file);
  if (!ok) return std::nullopt;
  // Charges the bytes really read, not the declared size; the limit keeps this from wrapping below
  // zero.
  budget.bytes_left -= out.size();
  return out;
}

std::optional<std::string> ModArchive::read(std::string_view name) const {
  if (name.find('\0') != std::string_view::npos) return std::nullopt;  // no such stored name
  // The copy supplies the terminating NUL that a string_view need not have.
  zip_int64_t index = zip_name_locate(impl_->zip, std::string(name).c_str(), 0);
  if (index < 0) return std::nullopt;
  return read_index(static_cast<std::size_t>(index));
}

std::optional<ModArchive> ModArchive::open_nested(std::string_view name) const {
  if (impl_->depth >= kMaxNestingDepth || impl_->budget->archives_left <= 0) return std::nullopt;
  auto bytes = read(name);
  if (!bytes) return std::nullopt;
  // Counted before the bytes are tried as a zip: an entry that is no archive uses up one opening,
  // a missing entry does not.
  --impl_->budget->archives_left;
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(*bytes);
  impl->zip = open_memory(impl->bytes);
  if (!impl->zip) return std::nullopt;
  impl->depth = impl_->depth + 1;
  impl->budget = impl_->budget;
  return ModArchive(std::move(impl));
}

int ModArchive::depth() const {
  return impl_->depth;
}

std::optional<std::string> read_entry_bytes(const ModArchive& archive, std::string_view name) {
  return archive.read(name);
}

std::optional<ModArchive> open_nested_archive(const ModArchive& archive, std::string_view name) {
  return archive.open_nested(name);
}

}  // namespace content::mods
