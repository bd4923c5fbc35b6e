// Unpacking the natives archives of a launch.

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

#include "launch/arguments.hpp"
#include "logging/log.hpp"
#include "records/toml.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "version/libraries.hpp"

namespace fs = std::filesystem;

namespace launch::arguments {
namespace {

constexpr std::string_view kTarget = "launch::arguments";

struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A path in double quotes with its quotes, backslashes and control characters
// escaped, as the log shows paths.
std::string quoted_path(const fs::path& path) {
  const std::string text = path_text(path);
  return records::toml::quote(text).value_or("\"" + text + "\"");
}

// Names from the archive become paths under the target: only plain relative
// names may, so an entry can never write outside the natives directory.
// Backslashes count as separators too: the archives come from any system.
bool is_safe_entry_name(std::string_view name) {
  std::string portable(name);
  std::ranges::replace(portable, '\\', '/');
  const bool drive = portable.size() >= 2 && portable[1] == ':';
  return !drive && version::is_contained_path(portable);
}

enum class Outcome { Next, Stop };

// One entry's bytes, read block by block up to the size the archive declares
// for it: the reader stops there, so a lying entry never writes more. Each
// block goes to `use`, which false stops. Reading to the end checks the
// entry's CRC; a mismatch is a read error.
class EntryReader {
 public:
  EntryReader(zip_t* archive, zip_uint64_t index, zip_uint64_t size)
      : file_(zip_fopen_index(archive, index, 0)), left_(size) {}

  // Ok: every byte read and the CRC right; false: the entry is broken, or
  // `use` said stop.
  template <class Use>
  bool read(Use&& use) {
    if (!file_) return false;
    char buffer[64 * 1024];
    for (;;) {
      // One byte past what is left, so that data beyond the declared size shows.
      const zip_uint64_t want = std::min<zip_uint64_t>(sizeof buffer, left_ + 1);
      const zip_int64_t n = zip_fread(file_.get(), buffer, want);
      if (n < 0) return false;
      if (n == 0) return left_ == 0;
      if (static_cast<zip_uint64_t>(n) > left_) return false;
      left_ -= static_cast<zip_uint64_t>(n);
      if (!use(std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
    }
  }

 private:
  std::unique_ptr<zip_file_t, FileCloser> file_;
  zip_uint64_t left_;
};

// Whether the file at `destination` holds exactly the entry's bytes, read
// side by side, a block at a time.
bool holds_entry(zip_t* archive, zip_uint64_t index, zip_uint64_t size,
                 const fs::path& destination) {
  std::error_code ec;
  if (!fs::is_regular_file(destination, ec) || fs::file_size(destination, ec) != size || ec) {
    return false;
  }
  const shared::UniqueFd present(::open(destination.c_str(), O_RDONLY | O_CLOEXEC));
  if (!present) return false;
  std::string theirs;
  return EntryReader(archive, index, size).read([&](std::string_view block) {
    theirs.resize(block.size());
    std::size_t got = 0;
    while (got < block.size()) {
      const ssize_t n = ::read(present.get(), theirs.data() + got, block.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return std::string_view(theirs) == block;
  });
}

Outcome extract_file(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                     const fs::path& destination) {
  if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) return Outcome::Stop;
  if (!(stat.valid & ZIP_STAT_SIZE)) return Outcome::Stop;
  // Every launch unpacks again; a file that already holds these bytes is left
  // alone, which spares a sync per file on the way to the game.
  if (holds_entry(archive, index, stat.size, destination)) return Outcome::Next;
  std::error_code ec;
  fs::create_directories(destination.parent_path(), ec);
  if (ec) return Outcome::Stop;
  // Streamed to a temporary beside it: a large entry never sits in memory,
  // and a broken one leaves the file that was there.
  auto file = shared::AtomicFile::create(destination);
  if (!file) return Outcome::Stop;
  const bool read = EntryReader(archive, index, stat.size).read([&](std::string_view block) {
    return file->write(block).has_value();
  });
  if (!read) return Outcome::Stop;
  return file->commit(true) ? Outcome::Next : Outcome::Stop;
}

}  // namespace

void extract_natives(const fs::path& archive_path, const fs::path& target) {
  logging::info(kTarget, "Unzip native library {} to {}", quoted_path(archive_path),
                quoted_path(target));
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archive_path.c_str(), ZIP_RDONLY, &error));
  if (!archive) return;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      return;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) return;
    const std::string_view name = stat.name;
    if (!is_safe_entry_name(name)) continue;
    const fs::path destination = target / name;
    if (name.back() == '/' || name.back() == '\\') {
      std::error_code ec;
      fs::create_directories(destination, ec);
      if (ec) return;
      continue;
    }
    if (extract_file(archive.get(), index, stat, destination) == Outcome::Stop) return;
  }
}

}  // namespace launch::arguments
