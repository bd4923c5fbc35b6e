// Writing instance directories: creating, saving and the background image.

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "files.hpp"
#include "instance/instances.hpp"
#include "instances_internal.hpp"
#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/file_walk.hpp"
#include "shared/folder_lock.hpp"

namespace fs = std::filesystem;

namespace instance {
namespace {

constexpr int kMaxCounter = 10'000;

std::expected<void, Error> write_config(const fs::path& dir, const std::string& text) {
  if (auto written = files::write_config_file(dir, text); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return {};
}

Error last_io_error() {
  return Error::io(std::error_code(errno, std::generic_category()));
}

// Whether the directory open as `fd` has been removed (by a sweep that took
// it for a dead creation's) since it was made.
bool removed(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) != 0 || st.st_nlink == 0;
}

// A new instance's directory with its instance.toml, under a hidden name in
// the root until place() gives it its id; removed unless placed. Its lock,
// held from its first moment, tells the start-up sweep that its creator runs.
class Staged {
 public:
  static std::expected<Staged, Error> make(const fs::path& root, const std::string& text) {
    for (int tries = 0; tries < 8; ++tries) {
      Staged staged(root / (std::string(kCreatingPrefix) + files::random_uuid()));
      if (::mkdir(staged.dir_.c_str(), 0777) != 0) {
        staged.dir_.clear();
        if (errno == EEXIST) continue;
        return std::unexpected(last_io_error());
      }
      staged.lock_ = shared::UniqueFd(
          ::open(staged.dir_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      // Between the mkdir and the lock a sweep may have found it unlocked:
      // then it is the sweep's, and this creation starts another. (A file
      // system without locks leaves it unlocked, and the sweep passes it by.)
      bool swept = !staged.lock_ && errno == ENOENT;
      if (staged.lock_) {
        const bool locked = ::flock(staged.lock_.get(), LOCK_EX | LOCK_NB) == 0;
        swept = locked ? removed(staged.lock_.get()) : errno == EWOULDBLOCK;
      }
      if (swept) {
        staged.dir_.clear();
        continue;
      }
      if (!staged.lock_) return std::unexpected(last_io_error());
      if (auto written = write_config(staged.dir_, text); !written) {
        return std::unexpected(written.error());
      }
      return staged;
    }
    return std::unexpected(Error::io("no staging folder could be made in '" + root.string() + "'"));
  }
  Staged(Staged&& other) noexcept
      : dir_(std::exchange(other.dir_, {})), lock_(std::move(other.lock_)) {}
  Staged& operator=(Staged&&) = delete;
  ~Staged() {
    if (!dir_.empty()) (void)shared::walk::remove_path(dir_);
  }

  // Renames it to `dir` unless something is there; EEXIST (or ENOTEMPTY) in errno then.
  bool place(const fs::path& dir) {
    if (::renameat2(AT_FDCWD, dir_.c_str(), AT_FDCWD, dir.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno != EINVAL && errno != ENOSYS) return false;
      // A file system without the flag: mkdir is the step that fails when
      // the id is taken, and the rename then replaces only that empty
      // directory of its own. (A plain rename alone would replace an empty
      // directory someone else made there.)
      if (::mkdir(dir.c_str(), 0700) != 0) return false;
      if (::rename(dir_.c_str(), dir.c_str()) != 0) {
        const int error = errno;
        ::rmdir(dir.c_str());
        errno = error;
        return false;
      }
    }
    dir_.clear();
    return true;
  }

 private:
  explicit Staged(fs::path dir) : dir_(std::move(dir)) {}
  fs::path dir_;
  shared::UniqueFd lock_;
};

}  // namespace

std::expected<std::string, Error> create_instance(const fs::path& instances_root,
                                                  const InstanceConfig& config,
                                                  std::optional<std::string_view> id,
                                                  TakenId taken) {
  if (auto checked = detail::check_version_folders(config); !checked) {
    return std::unexpected(checked.error());
  }
  // Format first, so a record that cannot be written leaves no directory behind.
  auto text = format_config(config);
  if (!text) return std::unexpected(Error::serialize(text.error()));
  std::error_code ec;
  fs::create_directories(instances_root, ec);
  if (ec) return std::unexpected(Error::io(ec));

  const bool given_valid = id && is_valid_id(*id);
  std::string base =
      given_valid ? std::string(*id) : (id ? detail::id_from_name(*id) : std::string());
  const bool random = base.empty();
  auto staged = Staged::make(instances_root, *text);
  if (!staged) return std::unexpected(staged.error());
  for (int counter = 0; counter <= kMaxCounter; ++counter) {
    const std::string candidate =
        random ? files::random_uuid() : (counter == 0 ? base : detail::with_counter(base, counter));
    auto checked = instance_dir(instances_root, candidate);
    if (!checked) return std::unexpected(checked.error());
    const fs::path& dir = *checked;
    if (staged->place(dir)) {
      // made whole under its id
    } else if (errno != EEXIST && errno != ENOTEMPTY) {
      return std::unexpected(last_io_error());
    } else if (taken == TakenId::Replace && counter == 0 && given_valid &&
               detail::is_real_directory(dir) && detail::read_listed_config(dir)) {
      // The id of a listed instance: the caller chose to replace its configuration.
      if (auto written = write_config(dir, *text); !written)
        return std::unexpected(written.error());
    } else {
      continue;  // taken by something that is not a listed instance: never write into it
    }
    logging::info("instance", "Created instance: {}", config.name);
    return candidate;
  }
  return std::unexpected(Error::io("no free instance id for '" + base + "'"));
}

namespace {

bool untouched_for(int fd, std::chrono::seconds age) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const auto changed = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - changed > age;
}

}  // namespace

std::size_t remove_interrupted_creations(const fs::path& instances_root) {
  std::size_t count = 0;
  std::error_code ec;
  for (fs::directory_iterator it(instances_root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->path().filename().native().starts_with(kCreatingPrefix)) continue;
    const shared::UniqueFd dir(
        ::open(it->path().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Its creator still holds it: a creation under way, whatever its age. Where
    // the lock may be another machine's to hold unseen, its age must tell too.
    if (!dir || ::flock(dir.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (shared::locks_may_miss_remote_holders(dir.get()) &&
        !untouched_for(dir.get(), shared::kUntoldLockAge))
      continue;
    if (removed(dir.get())) continue;
    // Removed while locked, so that a creator that just made it sees it gone.
    count += shared::walk::remove_path(it->path()).whole();
  }
  return count;
}

std::expected<void, Error> save_config(const fs::path& instances_root, const InstanceConfig& config,
                                       std::string_view id) {
  if (auto checked = detail::check_version_folders(config); !checked) {
    return std::unexpected(checked.error());
  }
  auto text = format_config(config);
  if (!text) return std::unexpected(Error::serialize(text.error()));
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error());
  if (auto written = write_config(*dir, *text); !written) return written;
  logging::info("instance", "Updated instance: {}", config.name);
  return {};
}

std::expected<void, Error> set_background(const fs::path& instances_root, const fs::path& image,
                                          std::string_view id) {
  auto target = background_path(instances_root, id);
  if (!target) return std::unexpected(target.error());
  if (auto copied = files::copy_atomically(image, *target); !copied) {
    return std::unexpected(Error::io(copied.error()));
  }
  // A fresh time stamp tells whoever caches the old image that it changed.
  std::error_code ec;
  fs::last_write_time(*target, fs::file_time_type::clock::now(), ec);
  if (ec) logging::debug("instance", "could not stamp '{}': {}", target->string(), ec.message());
  return {};
}

}  // namespace instance
