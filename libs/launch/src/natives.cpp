// Unpacking the natives archives of a launch.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "download/verified.hpp"
#include "launch/arguments.hpp"
#include "logging/log.hpp"
#include "records/toml.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/own_file.hpp"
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

// What a file is on disk: its identity (device, inode, size, both times)
// and its kind. Rewriting, replacing or touching it changes one of them, and
// the change time cannot be set back by its owner.
struct OnDisk {
  download::FileIdentity identity;
  std::uint32_t kind = 0;  // S_IFREG or S_IFDIR
  bool operator==(const OnDisk&) const = default;
};

OnDisk on_disk(const struct stat& st) {
  return {download::FileIdentity::of(st), static_cast<std::uint32_t>(st.st_mode & S_IFMT)};
}

// The archive is followed through links, as it is opened; what was unpacked
// is looked at itself: a link put there is not what the unpack left.
std::optional<OnDisk> on_disk_at(const fs::path& path, bool follow) {
  struct stat st {};
  if ((follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0) return std::nullopt;
  return on_disk(st);
}

// Changed (in content or status) before `than` was last written.
bool older(const download::FileIdentity& it, const download::FileIdentity& than) {
  const auto at = [](std::int64_t s, std::int64_t ns) { return std::pair(s, ns); };
  const auto written = at(than.modified_seconds, than.modified_nanoseconds);
  return at(it.modified_seconds, it.modified_nanoseconds) < written &&
         at(it.changed_seconds, it.changed_nanoseconds) < written;
}

nlohmann::json to_json(const OnDisk& file) {
  const auto& id = file.identity;
  return {id.device,
          id.inode,
          id.size,
          id.modified_seconds,
          id.modified_nanoseconds,
          id.changed_seconds,
          id.changed_nanoseconds,
          file.kind};
}

std::optional<OnDisk> from_json(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 8) return std::nullopt;
  for (const auto& part : value) {
    if (!part.is_number_integer()) return std::nullopt;
  }
  return OnDisk{
      {value[0].get<std::uint64_t>(), value[1].get<std::uint64_t>(), value[2].get<std::int64_t>(),
       value[3].get<std::int64_t>(), value[4].get<std::int64_t>(), value[5].get<std::int64_t>(),
       value[6].get<std::int64_t>()},
      value[7].get<std::uint32_t>()};
}

// What the last unpack of each archive left in one natives directory, kept
// beside it. A launch that finds an archive and every file it unpacked just
// as they were when it was written need not read that archive again; any
// change, a missing record or one it cannot read means the whole unpack.
class UnpackRecord {
 public:
  explicit UnpackRecord(const fs::path& target)
      : target_(target), path_(target.parent_path() / ".pelmo-natives-unpacked") {}

  void load() {
    struct stat seen {};
    auto text = shared::read_own_file(path_, &seen);
    // Only a record that no one else could have written vouches for anything.
    if (!text || !shared::only_mine(seen)) return;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) return;
    document_ = std::move(parsed);
    written_ = download::FileIdentity::of(seen);
  }

  // Whether the unpack of `archive`, as it is now, is on disk untouched.
  bool proves(const std::string& archive, const OnDisk& now) const {
    if (!written_) return false;
    const auto found = document_.find(archive);
    if (found == document_.end() || !found->is_object()) return false;
    const auto recorded = from_json(found->value("archive", nlohmann::json()));
    const auto entries = found->find("entries");
    if (recorded != now || entries == found->end() || !entries->is_object()) return false;
    for (const auto& [name, value] : entries->items()) {
      const auto was = from_json(value);
      // A file changed within the clock tick in which the record was written
      // could keep both its times: only what is older than the record counts.
      if (!was || was->identity.device != written_->device || !older(was->identity, *written_) ||
          !is_safe_entry_name(name)) {
        return false;
      }
      if (on_disk_at(target_ / name, false) != was) return false;
    }
    return true;
  }

  // Notes what the whole unpack of `archive` left: each of `names` as it is now.
  void put(const std::string& archive, const OnDisk& archive_now,
           const std::vector<std::string>& names) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& name : names) {
      const auto now = on_disk_at(target_ / name, false);
      if (!now) return;  // gone already: nothing to vouch for
      entries[name] = to_json(*now);
    }
    if (!document_.is_object()) document_ = nlohmann::json::object();
    document_[archive] = {{"archive", to_json(archive_now)}, {"entries", std::move(entries)}};
    // A cache of what is on disk: losing it costs one full unpack, so it is
    // not synced, and a torn one does not parse. A name that is no UTF-8 is
    // written with replacements, never matches a file, and its archive is
    // then unpacked each time.
    const std::string text =
        document_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    (void)shared::write_file_atomically(path_, text, {.mode = 0600, .sync = false, .own = true});
  }

 private:
  fs::path target_;
  fs::path path_;
  nlohmann::json document_ = nlohmann::json::object();
  std::optional<download::FileIdentity> written_;
};

// Unpacks every entry; the names of the files and folders of a whole unpack,
// or none when the archive's extraction ended early.
std::optional<std::vector<std::string>> unpack(const fs::path& archive_path,
                                               const fs::path& target) {
  int error = 0;
  std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archive_path.c_str(), ZIP_RDONLY, &error));
  if (!archive) return std::nullopt;
  std::vector<std::string> names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      return std::nullopt;
    }
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
      return std::nullopt;
    }
    const std::string_view name = stat.name;
    if (!is_safe_entry_name(name)) continue;
    const fs::path destination = target / name;
    if (name.back() == '/' || name.back() == '\\') {
      std::error_code ec;
      fs::create_directories(destination, ec);
      if (ec) return std::nullopt;
    } else if (extract_file(archive.get(), index, stat, destination) == Outcome::Stop) {
      return std::nullopt;
    }
    // A folder is noted by its own name: "dir/" would lead through a link at "dir".
    std::string_view noted = name;
    while (noted.size() > 1 && noted.back() == '/') noted.remove_suffix(1);
    names.emplace_back(noted);
  }
  return names;
}

}  // namespace

void extract_natives(const fs::path& archive_path, const fs::path& target) {
  logging::info(kTarget, "Unzip native library {} to {}", quoted_path(archive_path),
                quoted_path(target));
  const auto before = on_disk_at(archive_path, true);
  if (!before) return;
  const std::string key = path_text(archive_path);
  UnpackRecord record(target);
  record.load();
  if (record.proves(key, *before)) return;
  const auto names = unpack(archive_path, target);
  // Noted only when the archive stayed the same all along.
  if (names && on_disk_at(archive_path, true) == before) record.put(key, *before, *names);
}

}  // namespace launch::arguments
