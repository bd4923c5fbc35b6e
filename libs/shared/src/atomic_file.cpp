#include "shared/atomic_file.hpp"

#include "shared/fd.hpp"
#include "shared/folder_lock.hpp"
#include "shared/own_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace shared {
namespace {

constexpr std::size_t kStemLimit = 200;
constexpr std::size_t kSuffixDigits = 16;
constexpr std::string_view kPartSuffix = ".part";
// Deeper than any folder the launcher makes; a bound on open folders.
constexpr int kDeepestFolder = 48;

std::string random_suffix() {
  thread_local std::mt19937_64 rng{std::random_device{}()};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(rng()));
  return text;
}

// Hidden, and short enough that a long target name still leaves room for the suffix.
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  const std::string stem = target.filename().string().substr(0, kStemLimit);
  return target.parent_path() / ("." + stem + "." + random_suffix() + std::string(kPartSuffix));
}

// The folders this process makes named temporaries in, noted for the sweep
// of a later start (note_temporaries_in).
class TemporaryNotes {
 public:
  void note_in(std::filesystem::path dir) {
    std::lock_guard lock(mutex_);
    dir_ = std::move(dir);
    noted_.clear();
    file_.reset();
  }

  // Noted, and on storage, before the temporary exists: a crash between the
  // two leaves a note of a folder without one, never the other way round.
  // Several folders at once cost one write and one sync.
  void note_folders(const std::vector<std::filesystem::path>& folders) {
    std::lock_guard lock(mutex_);
    if (dir_.empty()) return;
    std::vector<std::string> fresh;
    std::string text;
    for (const auto& folder : folders) {
      std::error_code ec;
      std::string path = std::filesystem::absolute(folder.empty() ? "." : folder, ec).native();
      if (ec || noted_.contains(path) || std::ranges::find(fresh, path) != fresh.end()) continue;
      text += path;
      text.push_back('\0');
      fresh.push_back(std::move(path));
    }
    if (fresh.empty()) return;
    if (!write_note(text)) {
      // The next start cannot know of these folders: it walks everything again.
      (void)::unlink((dir_ / shared::kWalkedMark).c_str());
      return;
    }
    for (auto& path : fresh) noted_.insert(std::move(path));
  }

 private:
  bool write_note(std::string_view rest) {
    if (!file_ && !open_note()) return false;
    while (!rest.empty()) {
      const ssize_t n = ::write(file_.get(), rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::fdatasync(file_.get()) == 0;
  }

  bool open_note() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    for (int tries = 0; tries < 16; ++tries) {
      const auto path = dir_ / ("writes-" + random_suffix() + ".folders");
      UniqueFd fd(::open(path.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!fd) {
        if (errno == EEXIST) continue;
        return false;
      }
      (void)::flock(fd.get(), LOCK_EX | LOCK_NB);
      file_ = std::move(fd);
      const UniqueFd folder(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (folder) (void)::fsync(folder.get());
      return true;
    }
    return false;
  }

  std::mutex mutex_;
  std::filesystem::path dir_;
  UniqueFd file_;  // this process's note, locked while it lives
  std::unordered_set<std::string> noted_;
};

// Never destroyed: a write at exit may still note its folder.
TemporaryNotes& temporary_notes() {
  static auto* notes = new TemporaryNotes;
  return *notes;
}

// A temporary named beside `target`, its folder noted first.
std::filesystem::path noted_temporary_beside(const std::filesystem::path& target) {
  temporary_notes().note_folders({target.parent_path()});
  return temporary_beside(target);
}

// An unnamed file is given its name through its descriptor's entry under
// /proc, which needs no privilege (the descriptor itself would).
bool proc_links_descriptors() {
  static const bool mounted = ::access("/proc/self/fd", X_OK) == 0;
  return mounted;
}

std::string descriptor_path(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

// Links followed before a write gives up, as the system's own limit.
constexpr int kMostLinks = 40;

// The file that a write to `path` should replace: the end of its chain of
// symbolic links, which need not exist yet. A link is never replaced itself:
// a loop is ELOOP, and a link that cannot be read is its error.
std::expected<std::filesystem::path, std::error_code> write_target(
    const std::filesystem::path& path) {
  std::filesystem::path at = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) {
      if (errno == ENOENT) return at;  // a new file there (or a missing folder, said by the write)
      return std::unexpected(last_error());
    }
    if (!S_ISLNK(st.st_mode)) return at;
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return std::unexpected(ec);
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

void sync_directory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // best effort: the rename itself has already happened
  ::close(fd);
}

bool changed_before(const struct stat& st, std::chrono::system_clock::time_point cutoff) {
  const auto since_epoch =
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  return std::chrono::system_clock::time_point(
             std::chrono::duration_cast<std::chrono::system_clock::duration>(since_epoch)) < cutoff;
}

// Walks the folder open as `fd` (taken over) through descriptors, so a folder
// swapped for a link while it is walked is never followed.
void remove_stale_in(int fd, std::chrono::system_clock::time_point cutoff, int depth,
                     RemovedTemporaries& removed) {
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  const int at = ::dirfd(dir);
  const bool locks_tell = !locks_may_miss_remote_holders(at);
  const auto long_ago = std::chrono::system_clock::now() - kUntoldLockAge;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(at, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (depth >= kDeepestFolder) continue;
      const int child =
          ::openat(at, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child >= 0) remove_stale_in(child, cutoff, depth + 1, removed);
    } else if (S_ISREG(st.st_mode) && is_temporary_name(name)) {
      if (!changed_before(st, locks_tell ? cutoff : std::min(cutoff, long_ago))) {
        ++removed.kept;
        continue;
      }
      // Its writer holds its lock while it lives, in this process or another
      // (a second launcher on a shared game folder, the developer tool). A
      // file system without locks leaves only the age to go by, and so does
      // one whose locks may be another machine's.
      const UniqueFd file(
          ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      if (!file) continue;
      if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ++removed.kept;
        continue;
      }
      if (::unlinkat(at, entry->d_name, 0) == 0) {
        ++removed.files;
        removed.bytes += static_cast<std::uintmax_t>(st.st_size);
      }
    }
  }
  ::closedir(dir);
}

}  // namespace

bool is_temporary_name(std::string_view name) {
  // "." stem "." digits ".part", the stem at least one byte.
  constexpr std::size_t kFixed = 1 + 1 + kSuffixDigits + kPartSuffix.size();
  if (name.size() <= kFixed || name.size() > kFixed + kStemLimit) return false;
  if (name.front() != '.' || !name.ends_with(kPartSuffix)) return false;
  const std::string_view digits =
      name.substr(name.size() - kPartSuffix.size() - kSuffixDigits, kSuffixDigits);
  for (char c : digits) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name[name.size() - kPartSuffix.size() - kSuffixDigits - 1] == '.';
}

RemovedTemporaries remove_stale_temporaries(const std::filesystem::path& root,
                                            std::chrono::system_clock::time_point cutoff,
                                            bool below) {
  RemovedTemporaries removed;
  const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) remove_stale_in(fd, cutoff, below ? 0 : kDeepestFolder, removed);
  return removed;
}

void note_temporaries_in(const std::filesystem::path& dir) {
  temporary_notes().note_in(dir);
}

void note_temporary_folders(const std::vector<std::filesystem::path>& folders) {
  temporary_notes().note_folders(folders);
}

namespace {

// Whether the note open as `fd` is a process's that has ended. Its writer
// holds its lock while it lives; where locks may not tell (another machine's,
// or none), only a day without a change does.
bool writer_gone(int fd, const struct stat& st) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return false;
  } else if (!locks_may_miss_remote_holders(fd)) {
    return true;
  }
  return changed_before(st, std::chrono::system_clock::now() - kUntoldLockAge);
}

std::string read_note(int fd) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

bool is_note_name(std::string_view name) {
  return name.starts_with("writes-") && name.ends_with(".folders");
}

}  // namespace

RemovedTemporaries remove_noted_temporaries(const std::filesystem::path& dir,
                                            std::chrono::system_clock::time_point cutoff) {
  RemovedTemporaries removed;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return removed;
  DIR* listing = ::fdopendir(fd);
  if (listing == nullptr) {
    ::close(fd);
    return removed;
  }
  const int at = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!is_note_name(entry->d_name)) continue;
    // Only a plain file of this user's that nobody else may change names
    // folders to look in.
    const UniqueFd note(
        ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!note || ::fstat(note.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
      continue;
    }
    if (!writer_gone(note.get(), st)) continue;
    const std::string folders = read_note(note.get());
    RemovedTemporaries here;
    for (std::size_t from = 0; from < folders.size();) {
      std::size_t end = folders.find('\0', from);
      if (end == std::string::npos) end = folders.size();
      const std::string folder = folders.substr(from, end - from);
      from = end + 1;
      if (folder.empty() || folder.front() != '/') continue;
      const int child = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      // That folder alone: what lies below it was noted on its own.
      if (child >= 0) remove_stale_in(child, cutoff, kDeepestFolder, here);
    }
    removed.files += here.files;
    removed.bytes += here.bytes;
    removed.kept += here.kept;
    // Gone while still locked, so no later sweep reads it half-removed; kept
    // while a temporary it led to was too young to be taken for stale.
    if (here.kept == 0) (void)::unlinkat(at, entry->d_name, 0);
  }
  ::closedir(listing);
  return removed;
}

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temp, int fd)
    : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {}

std::expected<AtomicFile, std::error_code> AtomicFile::create(const std::filesystem::path& target,
                                                              std::optional<mode_t> mode,
                                                              Temporary kind) {
  if (kind == Temporary::Unnamed && proc_links_descriptors()) {
    const auto dir = target.parent_path();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                    mode.value_or(0666));
    if (fd >= 0) {
      AtomicFile file(target, {}, fd);
      if (mode && ::fchmod(fd, *mode) != 0) return std::unexpected(last_error());
      return file;
    }
    // Only a file system (or kernel) without unnamed files gets a named one; a
    // missing or read-only folder fails as it would for that.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
      return std::unexpected(last_error());
    }
  }
  for (int tries = 0; tries < 16; ++tries) {
    auto temp = noted_temporary_beside(target);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
    if (fd >= 0) {
      // Held until the file is committed or discarded, and dropped by the
      // system when the writer dies: the start-up sweep removes only a
      // temporary that nobody holds. A file system without locks just
      // leaves the sweep its age to go by.
      (void)::flock(fd, LOCK_EX | LOCK_NB);
      AtomicFile file(target, std::move(temp), fd);
      // The exact bits whatever the umask; the file holds nothing yet.
      if (mode && ::fchmod(fd, *mode) != 0) return std::unexpected(last_error());
      return file;
    }
    if (errno != EEXIST) return std::unexpected(last_error());
  }
  return std::unexpected(std::make_error_code(std::errc::file_exists));
}

AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      fd_(std::exchange(other.fd_, -1)),
      held_(std::move(other.held_)),
      written_(std::exchange(other.written_, 0)),
      writeback_from_(std::exchange(other.writeback_from_, 0)) {
  other.temp_.clear();
}

AtomicFile& AtomicFile::operator=(AtomicFile&& other) noexcept {
  if (this != &other) {
    discard();
    target_ = std::move(other.target_);
    temp_ = std::move(other.temp_);
    fd_ = std::exchange(other.fd_, -1);
    held_ = std::move(other.held_);
    written_ = std::exchange(other.written_, 0);
    writeback_from_ = std::exchange(other.writeback_from_, 0);
    other.temp_.clear();
  }
  return *this;
}

AtomicFile::~AtomicFile() {
  discard();
}

std::expected<void, std::error_code> AtomicFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::unexpected(last_error());
    bytes.remove_prefix(static_cast<std::size_t>(n));
    written_ += static_cast<std::uint64_t>(n);
  }
  return {};
}

void AtomicFile::start_writeback() {
  if (fd_ < 0 || written_ == writeback_from_) return;
  ::sync_file_range(fd_, static_cast<off_t>(writeback_from_),
                    static_cast<off_t>(written_ - writeback_from_), SYNC_FILE_RANGE_WRITE);
  writeback_from_ = written_;
}

std::expected<void, std::error_code> AtomicFile::commit(bool sync, struct stat* placed) {
  // After the name is given, which changes the file's change time.
  const auto status = [placed](int fd) {
    if (placed != nullptr && ::fstat(fd, placed) != 0) *placed = {};
  };
  if (sync && ::fsync(fd_) != 0) return std::unexpected(last_error());
  if (temp_.empty()) {
    // Named only once whole; the descriptor holds the file until then.
    auto linked = link_unnamed();
    int fd = std::exchange(fd_, -1);
    if (!linked) {
      ::close(fd);
      return linked;
    }
    status(fd);
    if (::close(fd) != 0) return std::unexpected(last_error());
    return {};
  }
  // The lock stays on a second descriptor until the rename (or the discard
  // of a file whose rename failed): released before it, another copy's
  // sweep could take the temporary in that gap.
  held_.reset(::dup(fd_));
  int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) return std::unexpected(last_error());
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return std::unexpected(last_error());
  temp_.clear();
  status(held_.get());
  held_.reset();
  return {};
}

std::expected<void, std::error_code> AtomicFile::link_unnamed() {
  const std::string source = descriptor_path(fd_);
  if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
    return {};
  }
  if (errno != EEXIST) return std::unexpected(last_error());
  // Something is there by now (an older copy, a second writer's): a named
  // link first, then moved over it in one step, as a named temporary is.
  // Locked as a named temporary is while it lives.
  (void)::flock(fd_, LOCK_EX | LOCK_NB);
  for (int tries = 0; tries < 16; ++tries) {
    auto temp = noted_temporary_beside(target_);
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return std::unexpected(last_error());
    }
    if (::rename(temp.c_str(), target_.c_str()) != 0) {
      auto failed = last_error();
      ::unlink(temp.c_str());
      return std::unexpected(failed);
    }
    return {};
  }
  return std::unexpected(std::make_error_code(std::errc::file_exists));
}

void AtomicFile::discard() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  held_.reset();
}

std::expected<void, std::error_code> write_file_atomically(const std::filesystem::path& path,
                                                           std::string_view bytes,
                                                           const WriteOptions& options) {
  return write_file_atomically(
      path, [bytes](AtomicFile& file) { return file.write(bytes); }, options);
}

std::expected<void, std::error_code> write_file_atomically(const std::filesystem::path& path,
                                                           const FillFile& fill,
                                                           const WriteOptions& options) {
  if (options.own) {
    if (auto cleared = clear_own_name(path); !cleared) return std::unexpected(cleared.error());
  }
  // The rename puts the file at the name itself, whatever arrived there since.
  const auto resolved = options.own ? std::expected<std::filesystem::path, std::error_code>(path)
                                    : write_target(path);
  if (!resolved) return std::unexpected(resolved.error());
  const std::filesystem::path& target = *resolved;
  auto file = AtomicFile::create(target, options.mode);
  if (!file) return std::unexpected(file.error());
  if (auto written = fill(*file); !written) return written;
  if (auto committed = file->commit(options.sync); !committed) return committed;
  if (options.sync_dir) sync_directory(target.parent_path());
  return {};
}

}  // namespace shared
