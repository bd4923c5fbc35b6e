// The walk over the player's files: entry by entry, on one file system only.

#include "shared/file_walk.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "shared/fd.hpp"

namespace fs = std::filesystem;

namespace shared::walk {
namespace {

// What one look at an entry tells, without following a link.
struct Look {
  bool ok = false;
  bool dir = false;
  bool link = false;
  bool file = false;
  bool marked = false;  // the kernel told whether it is a mount's root
  bool mount_root = false;
  dev_t dev = 0;
  mode_t mode = 0;
};

Look look_at(int dirfd, const char* name, bool kernel_mark) {
  struct statx st {};
  Look look;
  if (::statx(dirfd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_TYPE | STATX_MODE, &st) !=
      0)
    return look;
  look.ok = true;
  look.dir = S_ISDIR(st.stx_mode);
  look.link = S_ISLNK(st.stx_mode);
  look.file = S_ISREG(st.stx_mode);
  look.mode = st.stx_mode & 07777;
  look.dev = makedev(st.stx_dev_major, st.stx_dev_minor);
  // A bind mount of the same disk has the same device: the kernel marks its root.
  look.marked = kernel_mark && (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
  look.mount_root = look.marked && (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
  return look;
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

// Inside a folder, what the plan names first goes first, then the rest by name.
void order_inside(std::vector<std::string>& names, const std::vector<std::string>& first) {
  const auto rank = [&](const std::string& name) {
    return std::ranges::find(first, name) - first.begin();
  };
  std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
    const auto ra = rank(a), rb = rank(b);
    return ra != rb ? ra < rb : a < b;
  });
}

int open_dir_at(int dirfd, const char* name) {
  return ::openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A rename that replaces nothing.
int rename_new_at(int from_dir, const char* from, int to_dir, const char* to) {
  if (::renameat2(from_dir, from, to_dir, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat there {};
  if (::fstatat(to_dir, to, &there, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
  return ::renameat(from_dir, from, to_dir, to) == 0 ? 0 : errno;
}

// The bytes of one open file into another.
int copy_bytes(int from, int to) {
  while (true) {
    const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
    if (n == 0) return 0;
    if (n > 0) continue;
    if (errno == EINTR) continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return errno;
    break;  // not between these two: plain reads and writes
  }
  std::array<char, 1 << 16> buffer{};
  while (true) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n == 0) return 0;
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(to, buffer.data() + done, static_cast<std::size_t>(n - done));
      if (w < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += w;
    }
  }
}

class Walk {
 public:
  Walk(const Plan& plan, const Watch& watch, Outcome& out, dev_t dev, fs::path base)
      : plan_(plan),
        watch_(watch),
        out_(out),
        dev_(dev),
        kernel_mark_(plan.kernel_mount_mark),
        base_(std::move(base)) {
    read_table();
  }

  // Removes `name` in `dirfd` (shown as `shown`); false when anything of it is left.
  bool remove(int dirfd, const std::string& name, const fs::path& shown) {
    const Look look = look_at(dirfd, name.c_str(), kernel_mark_);
    if (!look.ok) {
      const int error = errno;
      return error == ENOENT || fail(error);  // gone already counts as removed
    }
    if (mounted(look, shown)) return false;
    if (watch_.before_action) watch_.before_action(shown.string());
    if (!look.dir) {
      if (::unlinkat(dirfd, name.c_str(), 0) != 0 && errno != ENOENT) return fail(errno);
      ++out_.removed;
      if (look.link) out_.links.push_back(shown.string());
      return true;
    }
    const int fd = open_dir_at(dirfd, name.c_str());
    if (fd < 0) return fail(errno);
    if (!look.marked) read_table();  // no mark to go by below: the table as it is now
    int error = 0;
    auto names = names_in(fd, error);
    order_inside(names, plan_.first);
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

  // Copies `name` in `from_dir` to `to_name` in `to_dir`; false when a part
  // of it was not copied.
  bool copy(int from_dir, const std::string& name, int to_dir, const std::string& to_name,
            const fs::path& shown) {
    const Look look = look_at(from_dir, name.c_str(), kernel_mark_);
    if (!look.ok) {
      const int error = errno;
      return error == ENOENT || fail(error);  // gone meanwhile: nothing to copy
    }
    if (mounted(look, shown)) return false;
    if (watch_.before_action) watch_.before_action(shown.string());
    if (look.link) {
      std::string target(PATH_MAX, '\0');
      const ssize_t n = ::readlinkat(from_dir, name.c_str(), target.data(), target.size());
      if (n < 0) return fail(errno);
      target.resize(static_cast<std::size_t>(n));
      if (::symlinkat(target.c_str(), to_dir, to_name.c_str()) != 0) return fail(errno);
      ++out_.removed;
      return true;
    }
    if (look.file) {
      // Never waits on a pipe put in the file's place since the look.
      UniqueFd from(
          ::openat(from_dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
      if (!from) return fail(errno);
      struct stat opened {};
      if (::fstat(from.get(), &opened) != 0) return fail(errno);
      if (!S_ISREG(opened.st_mode)) return fail(EOPNOTSUPP);
      UniqueFd to(::openat(to_dir, to_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (!to) return fail(errno);
      if (const int error = copy_bytes(from.get(), to.get()); error != 0) return fail(error);
      if (::fchmod(to.get(), look.mode) != 0) return fail(errno);
      ++out_.removed;
      return true;
    }
    // A pipe, a socket or a device node is no file of the player's to copy.
    if (!look.dir) return fail(EOPNOTSUPP);
    UniqueFd from(open_dir_at(from_dir, name.c_str()));
    if (!from) return fail(errno);
    if (::mkdirat(to_dir, to_name.c_str(), 0700) != 0) return fail(errno);
    UniqueFd to(open_dir_at(to_dir, to_name.c_str()));
    if (!to) return fail(errno);
    if (!look.marked) read_table();
    int error = 0;
    auto names = names_in(from.get(), error);
    order_inside(names, plan_.first);
    bool whole = error == 0 || fail(error);
    for (const auto& inner : names) {
      if (before_entry()) {
        whole = false;
        break;
      }
      whole = copy(from.get(), inner, to.get(), inner, shown / inner) && whole;
    }
    if (::fchmod(to.get(), look.mode) != 0) return fail(errno);
    ++out_.removed;
    return whole;
  }

  // Hands `name` in `dirfd` (in the folder `dir`) to the trash whole; what
  // is or holds a mount point stays.
  bool trash(int dirfd, const fs::path& dir, const std::string& name) {
    const Look look = look_at(dirfd, name.c_str(), kernel_mark_);
    if (!look.ok) {
      const int error = errno;
      return error == ENOENT || fail(error);
    }
    if (mounted(look, name)) return false;
    // The table as it is now: a mount point anywhere below keeps the entry
    // here. A link holds nothing (the table is not read through it).
    if (look.dir && name_mounts(mounts_under(dir / name), name)) return false;
    if (watch_.before_action) watch_.before_action(name);
    if (!plan_.trash) return fail_text("no trash");
    auto landed = plan_.trash.put(dir / name);
    if (!landed) return fail_text(landed.error());
    // A mount made between the look and the rename moved along: it comes back.
    if (const auto moved = look.dir ? mounts_under(*landed) : std::vector<fs::path>{};
        !moved.empty()) {
      if (const int error = rename_new_at(AT_FDCWD, landed->c_str(), dirfd, name.c_str());
          error != 0) {
        fail_text("could not take " + landed->string() +
                  " back from the trash: " + errno_text(error));
        for (const auto& mount : moved) out_.mounts.push_back((*landed / mount).string());
        return false;
      }
      if (plan_.trash.restore) plan_.trash.restore(*landed);
      name_mounts(moved, name);
      return false;
    }
    ++out_.removed;
    if (look.link) out_.links.push_back(name);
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

  bool fail_text(std::string text) {
    if (out_.error.empty()) out_.error = std::move(text);
    return false;
  }

 private:
  bool fail(int error) {
    if (out_.error.empty()) out_.code = errno_code(error);
    return fail_text(errno_text(error));
  }

  // Another disk, or a bind mount (of a folder or a file): not ours, named.
  // Where the kernel does not mark a mount's root, the mount table tells it.
  bool mounted(const Look& look, const fs::path& shown) {
    const bool mount_root = look.marked ? look.mount_root : mounts_.contains(shown.native());
    if ((look.dir && look.dev != dev_) || mount_root) {
      out_.mounts.push_back(shown.string());
      return true;
    }
    return false;
  }

  // Names the mount points `found` below the entry `name`; whether there were any.
  bool name_mounts(const std::vector<fs::path>& found, const std::string& name) {
    for (const auto& mount : found) out_.mounts.push_back((fs::path(name) / mount).string());
    return !found.empty();
  }

  void read_table() {
    mounts_.clear();
    for (const auto& mount : mounts_under(base_)) mounts_.insert(mount.native());
  }

  const Plan& plan_;
  const Watch& watch_;
  Outcome& out_;
  dev_t dev_;
  bool kernel_mark_;
  fs::path base_;                 // the folder that the shown names are relative to
  std::set<std::string> mounts_;  // mount points below it, relative to it
  Step at_;
};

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

// The folder of `path`, opened as the path names it (a link on the way is the
// player's own choice of place), and the entry's name in it.
struct Parent {
  UniqueFd fd;
  fs::path dir;
  std::string name;
};

std::expected<Parent, int> open_parent(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  if (!normal.has_filename() && normal.has_parent_path()) normal = normal.parent_path();
  Parent parent{{}, normal.parent_path(), normal.filename().string()};
  if (parent.dir.empty()) parent.dir = ".";
  if (parent.name.empty() || parent.name == "." || parent.name == "..")
    return std::unexpected(EINVAL);
  parent.fd = UniqueFd(::open(parent.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent.fd) return std::unexpected(errno);
  return parent;
}

dev_t device_of(int fd) {
  struct stat st {};
  ::fstat(fd, &st);
  return st.st_dev;
}

}  // namespace

Outcome walk_entries(const fs::path& dir, const Plan& plan, const Watch& watch) {
  Outcome out;
  UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) {
    out.error = errno_text(errno);
    return out;
  }
  if (plan.leave_mounted_dir && is_mounted(dir)) {
    out.mounts.push_back(dir.lexically_normal().filename().string());
    return out;
  }
  int error = 0;
  auto names = names_in(fd.get(), error);
  if (error != 0) {
    out.error = errno_text(error);
    return out;
  }
  if (!plan.mark.empty()) std::erase(names, plan.mark);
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

  UniqueFd copy_to;
  if (plan.action == Action::Copy) {
    std::error_code ec;
    fs::create_directories(plan.copy_to, ec);
    copy_to = UniqueFd(::open(plan.copy_to.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!copy_to) {
      out.error = errno_text(errno);
      return out;
    }
  }
  Walk walk(plan, watch, out, device_of(fd.get()), dir);
  for (std::size_t i = 0; i < names.size(); ++i) {
    walk.entering(names[i], i + 1, names.size());
    if (walk.before_entry()) {
      out.left.insert(out.left.end(), names.begin() + static_cast<std::ptrdiff_t>(i), names.end());
      break;
    }
    bool done = false;
    switch (plan.action) {
      case Action::Remove:
        done = walk.remove(fd.get(), names[i], names[i]);
        break;
      case Action::Trash:
        done = walk.trash(fd.get(), dir, names[i]);
        break;
      case Action::Copy:
        done = walk.copy(fd.get(), names[i], copy_to.get(), names[i], names[i]);
        break;
    }
    // A mount point is named among the mounts alone; an entry that holds one
    // is named as left too, since it is still there.
    if (!done && (out.mounts.empty() || out.mounts.back() != names[i])) {
      out.left.push_back(names[i]);
    }
  }
  if (plan.action != Action::Remove || !plan.remove_dir) return out;
  const bool empty = out.left.empty() && out.mounts.empty() && out.error.empty();
  if (!empty) return out;
  if (!plan.mark.empty()) (void)::unlinkat(fd.get(), plan.mark.c_str(), 0);
  fd.reset();
  if (::rmdir(dir.c_str()) != 0 && errno != ENOENT) {
    out.error = errno_text(errno);
  } else {
    ++out.removed;
  }
  return out;
}

Outcome remove_path(const fs::path& path, const Plan& plan, const Watch& watch) {
  Outcome out;
  auto parent = open_parent(path);
  if (!parent) {
    // No folder, so nothing in it: gone already.
    if (parent.error() == ENOENT) return out;
    out.code = errno_code(parent.error());
    out.error = errno_text(parent.error());
    return out;
  }
  Walk walk(plan, watch, out, device_of(parent->fd.get()), parent->dir);
  walk.entering(parent->name, 1, 1);
  if (walk.before_entry()) {
    out.left.push_back(parent->name);
    return out;
  }
  const Look look = look_at(parent->fd.get(), parent->name.c_str(), false);
  if (!walk.remove(parent->fd.get(), parent->name, parent->name) &&
      (out.mounts.empty() || out.mounts.back() != parent->name)) {
    out.left.push_back(parent->name);
  }
  out.only_link = look.link && out.removed == 1;
  return out;
}

Outcome copy_path(const fs::path& from, const fs::path& to, const Watch& watch) {
  Outcome out;
  auto source = open_parent(from);
  auto target = source ? open_parent(to) : std::unexpected(source.error());
  if (!source || !target) {
    out.error = errno_text(source ? target.error() : source.error());
    return out;
  }
  const Plan plan{.action = Action::Copy};
  Walk walk(plan, watch, out, device_of(source->fd.get()), source->dir);
  walk.entering(source->name, 1, 1);
  if (walk.before_entry()) {
    out.left.push_back(source->name);
    return out;
  }
  if (!walk.copy(source->fd.get(), source->name, target->fd.get(), target->name, source->name) &&
      (out.mounts.empty() || out.mounts.back() != source->name)) {
    out.left.push_back(source->name);
  }
  return out;
}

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

bool is_mounted(const fs::path& path) {
  auto parent = open_parent(path);
  if (!parent) return false;
  const Look look = look_at(parent->fd.get(), parent->name.c_str(), true);
  if (!look.ok) return false;
  if (look.marked) {
    if (look.mount_root) return true;
  } else {
    const auto found = mounts_under(path);
    if (std::ranges::find(found, fs::path()) != found.end()) return true;
  }
  return look.dir && look.dev != device_of(parent->fd.get());
}

}  // namespace shared::walk
