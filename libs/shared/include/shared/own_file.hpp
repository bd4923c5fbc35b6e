#pragma once
// The launcher's own files in its folders (records, journals, locks): written
// and read only as plain files it made. Whatever else is found at such a name
// (a link, a FIFO, a folder) is never followed: a link is removed, anything
// else is moved aside beside itself, each with one log line.

#include <sys/stat.h>

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "shared/fd.hpp"

namespace shared {

// Renames `path` to "<path>.broken-<stamp>", or to "<path>.broken-<stamp>-<n>"
// with the first free n from `first_number`, so that nothing already there is
// replaced. The new path.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> move_aside(
    const std::filesystem::path& path, std::string_view stamp, int first_number);

// The stamp of a file moved aside at this moment: the UTC time, such as
// "20261228T143902Z".
std::string aside_stamp();

// move_aside(path, aside_stamp(), 2). The new path.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> move_aside_now(
    const std::filesystem::path& path);

// What was at the name of one of the launcher's own files.
enum class OwnName {
  Missing,      // nothing
  Plain,        // a regular file, left as it is
  LinkRemoved,  // a symbolic link, removed (what it led to is untouched)
  MovedAside,   // a folder, FIFO, socket or device, moved aside
};

// Makes `path` fit for one of the launcher's own files: a link there is
// removed, anything else that is no regular file is moved aside
// (move_aside_now). The error when that could not be done.
[[nodiscard]] std::expected<OwnName, std::error_code> clear_own_name(
    const std::filesystem::path& path);

// One of the launcher's own files, read without following a link: what is
// no regular file is cleared (clear_own_name) and reads as missing (ENOENT).
// `seen`, when given, receives the file's status (its owner and mode).
[[nodiscard]] std::expected<std::string, std::error_code> read_own_file(
    const std::filesystem::path& path, struct stat* seen = nullptr);

// Opens (creating it owner-only) the lock file `path`, one of the launcher's
// own: what is no regular file there is cleared first, and no link is
// followed. Invalid when it could not be opened (errno says why).
UniqueFd open_own_lock(const std::filesystem::path& path);

// Whether `st` is the status of a file only this user may change: owned by
// the effective user and writable by nobody else.
bool only_mine(const struct stat& st);

}  // namespace shared
