#pragma once
// A file written beside its target and moved over it only when complete, so a
// failed or interrupted write never truncates or replaces the file already there.

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "shared/fd.hpp"

namespace shared {

class AtomicFile {
 public:
  enum class Temporary {
    Named,  // a hidden file beside the target, for targets that are usually replaced
    // No name in the folder until the commit gives it the target's, so a killed
    // writer leaves nothing behind and the folder is changed once instead of
    // three times: for new files. A file system without such files gets a
    // named one; a target that exists by the commit is replaced all the same.
    Unnamed,
  };

  // Creates a fresh temporary file in the target's directory (which must
  // exist), mode 0666 before the process's file-mode mask, or exactly `mode`.
  [[nodiscard]] static std::expected<AtomicFile, std::error_code> create(
      const std::filesystem::path& target, std::optional<mode_t> mode = std::nullopt,
      Temporary kind = Temporary::Named);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  // Removes the temporary file unless it was committed. While it lives, it
  // holds a lock on the temporary, so no sweep takes it for a dead write's.
  ~AtomicFile();

  [[nodiscard]] std::expected<void, std::error_code> write(std::string_view bytes);
  // Asks the system to start writing to storage, without waiting, what was
  // written since the last such call: for callers that make many files durable
  // together later (syncfs). Called as a long file grows, its data is on its
  // way while the rest arrives instead of all waiting for the final sync.
  void start_writeback();
  // Closes the file (after writing it to storage when `sync`) and renames it
  // over the target (an unnamed one is linked there, or renamed over it).
  // `placed`, when given, receives the file's status once it has its name
  // (all zero when it cannot be read).
  [[nodiscard]] std::expected<void, std::error_code> commit(bool sync,
                                                            struct stat* placed = nullptr);
  // Closes and removes the temporary file; the target stays as it was.
  void discard();

  const std::filesystem::path& target() const { return target_; }
  // Empty for an unnamed temporary.
  const std::filesystem::path& temp_path() const { return temp_; }

 private:
  AtomicFile(std::filesystem::path target, std::filesystem::path temp, int fd);
  [[nodiscard]] std::expected<void, std::error_code> link_unnamed();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  UniqueFd held_;  // the temporary's lock, from the close before its rename to the rename
  std::uint64_t written_ = 0;
  std::uint64_t writeback_from_ = 0;  // where the next start_writeback begins
};

struct WriteOptions {
  // Exactly this mode (0600 for files that hold secrets, whatever the umask);
  // none: 0666 less the process's file-mode mask.
  std::optional<mode_t> mode;
  bool sync = true;       // write the content to storage before the rename
  bool sync_dir = false;  // and the directory entry after it
  // One of the launcher's own files (a record, a journal): a link at `path`
  // is removed, never followed, and a folder, FIFO or other non-file there is
  // moved aside (clear_own_name), so that the write always makes a plain file.
  bool own = false;
};

inline constexpr WriteOptions kOwnerOnly{.mode = 0600, .sync = true, .sync_dir = true};
// A record of the launcher's own, owner-only and durable.
inline constexpr WriteOptions kOwnRecord{.mode = 0600, .sync = true, .sync_dir = true, .own = true};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so a
// crash or a full disk leaves either the old or the new file whole. A symbolic
// link at `path` is followed (link by link) and its target replaced or made,
// never the link itself: a loop fails with ELOOP, and a target whose folder is
// missing (a drive not plugged in) with ENOENT. The directory must exist.
// `options.own` writes one of the launcher's own files instead: no link is
// followed.
[[nodiscard]] std::expected<void, std::error_code> write_file_atomically(
    const std::filesystem::path& path, std::string_view bytes, const WriteOptions& options = {});
// The same for a file that is never held whole: `fill` writes its bytes to
// the new file piece by piece; an error it returns ends the write, and the
// file at `path` stays as it was.
using FillFile = std::function<std::expected<void, std::error_code>(AtomicFile& file)>;
[[nodiscard]] std::expected<void, std::error_code> write_file_atomically(
    const std::filesystem::path& path, const FillFile& fill, const WriteOptions& options = {});

// Whether `name` has the form of the temporary files made above: ".", the
// target's name (at most 200 bytes of it), ".", 16 lower-case hexadecimal
// digits and ".part".
bool is_temporary_name(std::string_view name);

struct RemovedTemporaries {
  std::size_t files = 0;
  std::uintmax_t bytes = 0;
  std::size_t kept = 0;  // temporaries left: too young, or their writer still runs
};

// Removes the temporary files of writes that never ended (a crash, a kill)
// from `root` and every folder below it: regular files of exactly that name
// form whose last change lies before `cutoff` and whose writer has ended (an
// AtomicFile holds a lock on its temporary while it lives, whatever its age).
// Nothing else is touched; links are neither followed nor removed, and a
// folder that cannot be read is passed over. `below` false: `root` alone.
RemovedTemporaries remove_stale_temporaries(const std::filesystem::path& root,
                                            std::chrono::system_clock::time_point cutoff,
                                            bool below = true);

// From now on this process notes, in a file of its own in `dir` (made when
// first needed, and locked while the process lives), each folder in which it
// makes a named temporary, before the temporary is made: the folders a later
// start must look in after a crash, instead of every folder there is. Unset,
// nothing is noted. A note that cannot be written removes `kWalkedMark` from
// `dir`, so that the next start walks every folder again.
void note_temporaries_in(const std::filesystem::path& dir);

// Notes `folders` now, in one write and one sync, for temporaries this
// process is about to make there: a task that knows where it will write can
// have the notes on storage while it does other work.
void note_temporary_folders(const std::vector<std::filesystem::path>& folders);

// Kept in the notes' folder by the start that walked every folder once: from
// then on the notes tell where to look.
inline constexpr std::string_view kWalkedMark = "walked";

// Removes, as above, the stale temporaries from each folder (not below it)
// noted in `dir` by a process that has ended, and then that process's note
// (unless a temporary there was too young to go: the next start looks again).
// The notes of running processes stay, and so do their temporaries.
RemovedTemporaries remove_noted_temporaries(const std::filesystem::path& dir,
                                            std::chrono::system_clock::time_point cutoff);

}  // namespace shared
