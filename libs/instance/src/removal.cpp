// Removing an instance's entries one by one, on its own file system only.

#include "instance/removal.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "instance/instances.hpp"
#include "logging/log.hpp"

namespace fs = std::filesystem;

namespace instance {
namespace {

// What one look at an entry tells, without following a link.
struct Look {
  bool ok = false;
  bool dir = false;
  bool link = false;
  bool marked = false;  // the kernel told whether it is a mount's root
  bool mount_root = false;
  dev_t dev = 0;
};

Look look_at(int dirfd, const char* name, bool kernel_mark) {
  struct statx st {};
  Look look;
  if (::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE, &st) != 0)
    return look;
  look.ok = true;
  look.dir = S_ISDIR(st.stx_mode);
  look.link = S_ISLNK(st.stx_mode);
  look.dev = makedev(st.stx_dev_major, st.stx_dev_minor);
  // A bind mount of the same disk has the same device: the kernel marks its root.
  look.marked = kernel_mark && (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
  look.mount_root = look.marked && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  return look;
}

std::string error_text(int error) {
  return std::error_code(error, std::generic_category()).message();
}

std::vector<std::string> names_in(int dirfd, int& error) {
  std::vector<std::string> names;
  const int copy = ::dup(dirfd);
  DIR* dir = copy < 0 ? nullptr : ::fdopendir(copy);
  if (dir == nullptr) {
    error = errno;
    if (copy >= 0) ::close(copy);
    return names;
  }
  ::rewinddir(dir);
  errno = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
    errno = 0;
  }
  error = errno;
  ::closedir(dir);
  return names;
}

// Inside a folder, what makes the game list it goes first, then the rest by name.
void order_inside(std::vector<std::string>& names) {
  const auto rank = [](const std::string& name) {
    const auto* at = std::ranges::find(kListedBy, name);
    return at - std::ranges::begin(kListedBy);
  };
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    const auto ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a < b;
  });
}

class Walk {
 public:
  Walk(const RemovalWatch& watch, Removal& out, dev_t dev, bool kernel_mark,
       std::set<std::string> mounts)
      : watch_(watch),
        out_(out),
        dev_(dev),
        kernel_mark_(kernel_mark),
        mounts_(std::move(mounts)) {}

  // Removes `name` in `dirfd` (shown as `shown`); false when anything of it is left.
  bool remove(int dirfd, const std::string& name, const fs::path& shown) {
    const Look look = look_at(dirfd, name.c_str(), kernel_mark_);
    if (!look.ok) {
      const int error = errno;
      return error == ENOENT || fail(error);  // gone already counts as removed
    }
    // Another disk, or a bind mount (of a folder or a file): not ours. Where
    // the kernel does not mark a mount's root, the mount table tells it.
    const bool mount_root = look.marked ? look.mount_root : mounts_.contains(shown.native());
    if ((look.dir && look.dev != dev_) || mount_root) {
      out_.mounts.push_back(shown.string());
      return false;
    }
    if (!look.dir) {
      if (::unlinkat(dirfd, name.c_str(), 0) != 0 && errno != ENOENT) return fail(errno);
      ++out_.removed;
      if (look.link) out_.links.push_back(shown.string());
      return true;
    }
    const int fd = ::openat(dirfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    int error = 0;
    auto names = names_in(fd, error);
    order_inside(names);
    const auto removed_before = out_.removed;
    const auto partly_before = out_.partly.size();
    bool whole = error == 0 || fail(error);  // what was listed still goes
    for (const auto& inner : names) {
      if (before_entry()) {
        whole = false;
        break;
      }
      whole = remove(fd, inner, shown / inner) && whole;
    }
    ::close(fd);
    if (!whole) {
      // Named down to the second level, unless a folder below it already is.
      const auto depth = std::distance(shown.begin(), shown.end());
      if (out_.removed != removed_before && depth <= 2 && out_.partly.size() == partly_before)
        out_.partly.push_back(shown.string());
      return false;
    }
    if (::unlinkat(dirfd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) return fail(errno);
    ++out_.removed;
    return true;
  }

  bool stopped() {
    if (watch_.stop.stop_requested()) out_.stopped = true;
    return out_.stopped;
  }

  // Tells the step, then whether to stop; the step may wait (a test holds the
  // work there), so the request is read after it too.
  bool before_entry() {
    if (stopped()) return true;
    if (watch_.step) {
      at_.removed = out_.removed;
      watch_.step(at_);
    }
    return stopped();
  }
  void entering(std::string name, std::size_t index, std::size_t count) {
    at_ = {std::move(name), index, count, out_.removed};
  }

 private:
  bool fail(int error) {
    if (out_.error.empty()) out_.error = error_text(error);
    return false;
  }

  const RemovalWatch& watch_;
  Removal& out_;
  dev_t dev_;
  bool kernel_mark_;
  std::set<std::string> mounts_;  // mount points below the folder, relative to it
  RemovalStep at_;
};

}  // namespace

Removal remove_entries(const fs::path& dir, const RemovalPlan& plan, const RemovalWatch& watch) {
  Removal out;
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    out.error = error_text(errno);
    return out;
  }
  struct stat own {};
  ::fstat(fd, &own);
  int error = 0;
  auto names = names_in(fd, error);
  if (error != 0) {
    ::close(fd);
    out.error = error_text(error);
    return out;
  }
  // The mark of the run is no entry of the player's: it goes with the folder.
  std::erase(names, std::string(kRemovalMark));
  if (plan.take) std::erase_if(names, [&](const std::string& name) { return !plan.take(name); });
  // The unlisted first, by name, then the listed in the plan's order.
  const auto rank = [&](const std::string& name) {
    const auto at = std::ranges::find(plan.last, name);
    return std::pair{at != plan.last.end(), at - plan.last.begin()};
  };
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    const auto ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a < b;
  });

  std::set<std::string> mounts;
  for (const auto& mount : mounts_under(dir)) mounts.insert(mount.native());
  Walk walk(watch, out, own.st_dev, plan.kernel_mount_mark, std::move(mounts));
  for (std::size_t i = 0; i < names.size(); ++i) {
    walk.entering(names[i], i + 1, names.size());
    if (walk.before_entry()) {
      out.left.insert(out.left.end(), names.begin() + static_cast<std::ptrdiff_t>(i), names.end());
      break;
    }
    // A mount point is named among the mounts alone.
    if (!walk.remove(fd, names[i], names[i]) &&
        (out.mounts.empty() || out.mounts.back() != names[i])) {
      out.left.push_back(names[i]);
    }
  }
  // An entry that holds a mount point is named as left too, since it is still there.
  const bool empty = out.left.empty() && out.mounts.empty() && out.error.empty();
  if (plan.remove_dir && empty) (void)::unlinkat(fd, std::string(kRemovalMark).c_str(), 0);
  ::close(fd);
  if (plan.remove_dir && empty) {
    if (::rmdir(dir.c_str()) != 0 && errno != ENOENT) {
      out.error = error_text(errno);
    } else {
      ++out.removed;
    }
  }
  return out;
}

namespace {

// A mount table field: spaces, tabs, new lines and backslashes come as octal escapes.
std::string unescape(std::string_view field) {
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
        octal(field[i + 3])) {
      out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

}  // namespace

std::vector<fs::path> mounts_under(const fs::path& dir) {
  std::vector<fs::path> found;
  std::ifstream table("/proc/self/mountinfo");
  // The table holds real paths: so must the folder they are compared with.
  std::error_code ec;
  fs::path base = fs::canonical(dir, ec);
  if (ec) base = fs::weakly_canonical(dir, ec);
  if (ec) base = dir;
  base = base.lexically_normal();
  std::string line;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string id, parent, devices, root, point;
    if (!(fields >> id >> parent >> devices >> root >> point)) continue;
    const fs::path mounted = fs::path(unescape(point)).lexically_normal();
    const auto rel = mounted.lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") continue;
    found.push_back(rel == "." ? fs::path() : rel);
  }
  return found;
}

std::expected<Removal, Error> remove_instance(const fs::path& instances_root, std::string_view id,
                                              const RemovalWatch& watch) {
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error());
  struct stat st {};
  if (::lstat(dir->c_str(), &st) != 0)
    return std::unexpected(Error::io("no instance '" + std::string(id) + "'"));
  Removal out;
  if (S_ISLNK(st.st_mode)) {
    // The link itself; its target belongs to someone else.
    if (::unlink(dir->c_str()) != 0) return std::unexpected(Error::io(error_text(errno)));
    out.removed = 1;
    out.only_link = true;
  } else {
    out = remove_entries(
        *dir, {.take = {}, .last = {"background", "instance.toml"}, .remove_dir = true}, watch);
  }
  if (out.whole()) logging::info("instance", "Deleted {}", dir->string());
  return out;
}

}  // namespace instance
