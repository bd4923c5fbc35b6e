// Removing an instance's entries one by one, on its own file system only.

#include "instance/removal.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "shared/fd.hpp"

namespace fs = std::filesystem;

namespace instance {

// The caller decides `take`, `last`, `remove_dir` and the mount mark; the action, the `first`
// names, the removal mark and `leave_mounted_dir` are the same for each plan built here.
shared::walk::Plan walk_plan(const RemovalPlan& plan) {
  return {.action = shared::walk::Action::Remove,
          .take = plan.take,
          .last = plan.last,
          .first = {std::begin(kListedBy), std::end(kListedBy)},
          .mark = std::string(kRemovalMark),
          .remove_dir = plan.remove_dir,
          .leave_mounted_dir = true,
          .kernel_mount_mark = plan.kernel_mount_mark};
}

Removal remove_entries(const fs::path& dir, const RemovalPlan& plan, const RemovalWatch& watch) {
  return shared::walk::walk_entries(dir, walk_plan(plan), watch);
}

std::expected<Removal, Error> remove_instance(const fs::path& instances_root, std::string_view id,
                                              const RemovalWatch& watch) {
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error());
  // `lstat` looks at the entry itself, so a link is told apart from a directory and one whose
  // target is gone is still found.
  struct stat st {};
  if (::lstat(dir->c_str(), &st) != 0)
    return std::unexpected(Error::io("no instance '" + std::string(id) + "'"));
  Removal out;
  if (S_ISLNK(st.st_mode)) {
    // The link itself; its target belongs to someone else.
    if (::unlink(dir->c_str()) != 0) return std::unexpected(Error::io(shared::errno_text(errno)));
    out.removed = 1;
    out.only_link = true;
  } else {
    // `instance.toml` stands at the end of `last`: it is the file that makes a directory count as
    // an instance.
    out = remove_entries(
        *dir, {.take = {}, .last = {"background", "instance.toml"}, .remove_dir = true}, watch);
  }
  // A removal that is not whole still comes back as a value, not as an error, so callers have to
  // look at the result.
  if (out.whole()) logging::info("instance", "Deleted {}", dir->string());
  return out;
}

}  // namespace instance
