// Unpacking the natives archives of a launch.

#include <zip.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "launch/arguments.hpp"
#include "logging/log.hpp"
#include "records/toml.hpp"
#include "shared/atomic_file.hpp"
#include "storage/files.hpp"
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

Outcome extract_file(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                     const fs::path& destination) {
  if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) return Outcome::Stop;
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return Outcome::Stop;
  std::string data;
  char buffer[64 * 1024];
  for (;;) {
    // Reading to the end checks the entry's CRC; a mismatch is a read error.
    zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
    if (n < 0) return Outcome::Stop;
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  if ((stat.valid & ZIP_STAT_SIZE) && data.size() != stat.size) return Outcome::Stop;
  std::error_code ec;
  // Every launch unpacks again; a file that already holds these bytes is left
  // alone, which spares a sync per file on the way to the game.
  if (fs::is_regular_file(destination, ec) && fs::file_size(destination, ec) == data.size()) {
    if (auto present = storage::read_whole_file(destination); present && *present == data) {
      return Outcome::Next;
    }
  }
  fs::create_directories(destination.parent_path(), ec);
  if (ec) return Outcome::Stop;
  return shared::write_file_atomically(destination, data) ? Outcome::Next : Outcome::Stop;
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
