#pragma once
// One file that holds one whole value (a list of favourites, of launches, of
// accounts; the settings): load it, change it under one lock per file, write it
// back atomically. The file form is the caller's (usually records/json.hpp).
// The window and the developer tool may change one file at once: every change
// holds an advisory lock on a lock file beside it (StoreLock).

#include <expected>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"

namespace records {

// The lock every change of the file at `path` takes in this process.
std::mutex& file_lock(const std::filesystem::path& path);

// Held around one read-change-write of the store file at `path`: this
// process's lock for the file (file_lock), then an advisory lock (flock) on
// "<path>.lock" beside it, which every process that changes the file takes.
// The lock file is one of the launcher's own (shared::open_own_lock): a link,
// FIFO or folder at its name is cleared, never followed. Where it cannot be
// made (a read-only or full disk, a folder not there yet) the change goes on
// under this process's lock alone; its write then mostly fails for the same
// reason.
class StoreLock {
 public:
  // Whether the lock file is made when it is missing. A reader that must
  // leave the folder as it is (only reading what is there) takes the lock
  // only of a file some change made before.
  enum class Missing { Make, Skip };
  explicit StoreLock(const std::filesystem::path& path, Missing missing = Missing::Make);
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() = default;  // closing the lock file drops its lock

  // The lock file's folder is missing: once the caller has made it, lock()
  // takes the file's lock.
  bool folder_missing() const { return folder_missing_; }
  void lock();
  // Whether the lock that other processes see is held.
  bool shared_with_others() const { return static_cast<bool>(fd_); }

  static std::filesystem::path lock_file_of(const std::filesystem::path& path);

 private:
  std::filesystem::path file_;
  Missing missing_;
  std::unique_lock<std::mutex> in_process_;
  shared::UniqueFd fd_;
  bool folder_missing_ = false;
};

// The whole file; a missing file is ENOENT, text that is not UTF-8 EILSEQ.
[[nodiscard]] std::expected<std::string, std::error_code> read_text_file(
    const std::filesystem::path& path);

// Renames a file that does not load to "<path>.broken-<stamp>", or to
// "<path>.broken-<stamp>-<n>" with the first free n from `first_number`, so that
// it is kept for the user and nothing already there is replaced. The new path.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> move_aside(
    const std::filesystem::path& path, std::string_view stamp, int first_number);

// The stamp of a file moved aside at this moment: the UTC time, such as
// "20261228T143902Z".
std::string aside_stamp();

// move_aside(path, aside_stamp(), 2): "<path>.broken-20261228T143902Z", or
// "...Z-2", "...Z-3" when that is taken. The new path.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> move_aside_now(
    const std::filesystem::path& path);

// Where the symbolic link at `path` leads; none when `path` is no link.
std::optional<std::filesystem::path> link_target(const std::filesystem::path& path);

// The line (from 1) of the first byte of `text` that is not UTF-8, or 0.
std::size_t first_line_not_utf8(std::string_view text);

template <class T, class Error>
class FileStore {
 public:
  struct Form {
    std::expected<T, Error> (*parse)(std::string_view text);
    std::expected<std::string, Error> (*format)(const T& value);
    Error (*io_error)(std::error_code error);
    shared::WriteOptions write{};
    // Called with the error of a failed write (for a log line), when set.
    void (*write_failed)(const Error& error) = nullptr;
    // When set, it runs under the lock after the value is formatted and before
    // the file is replaced (to create the folder, or to refuse a read-only file).
    std::expected<void, Error> (*prepare_write)(const std::filesystem::path& path) = nullptr;
    // When set, modify() hands a file that does not load to it, with the reason,
    // to be moved out of the way, and starts from T{}: nothing in the file is
    // lost and the change is still made.
    std::expected<void, Error> (*move_aside)(const std::filesystem::path& path,
                                             const Error& why) = nullptr;
    // When set, the error of a file whose text is not UTF-8 (from the line of
    // the first bad byte); otherwise it is io_error(EILSEQ).
    Error (*not_text)(std::size_t line) = nullptr;
    // When set, the error of a link in the file's place that leads nowhere
    // (to a drive not plugged in), from where it leads and why it cannot be
    // followed; otherwise it is io_error of why.
    Error (*unreachable)(const std::filesystem::path& target, std::error_code why) = nullptr;
  };

  FileStore(std::filesystem::path path, Form form) : path_(std::move(path)), form_(form) {}

  const std::filesystem::path& path() const { return path_; }

  // A missing file reads as T{}; one that cannot be read, or is not UTF-8, is an
  // I/O error; one that does not parse is the form's error.
  [[nodiscard]] std::expected<T, Error> load() const {
    auto text = read_text_file(path_);
    if (!text) {
      if (text.error() == std::errc::no_such_file_or_directory) return T{};
      return std::unexpected(form_.io_error(text.error()));
    }
    return form_.parse(*text);
  }

  // What load_or_default found: the value to use and what became of the file.
  struct Loaded {
    T value;
    // `value` is T{} in place of a missing file or of one moved aside: it
    // still has to be saved.
    bool reset = false;
    // Why the file's value is not used: it does not parse, is not UTF-8 text
    // or cannot be read. Nothing when the file is missing or was used.
    std::optional<Error> problem;
    // Where a file that does not parse (or is not text) was kept, beside itself.
    std::optional<std::filesystem::path> kept;
    // The file is there but could neither be read nor moved aside: nothing may
    // be written over it. `value` is T{}.
    bool untouchable = false;
    // A file that was used could not be written back in normal form.
    std::optional<Error> write_back;
  };

  // Under the file's lock: a file that reads is used and written straight
  // back in normal form (used whether or not that write succeeds). A file
  // that does not parse, or is not UTF-8 text, is moved aside (move_aside_now)
  // before anything is written, and T{} stands in for it, as for a missing
  // file; T{} itself is not written here (see `reset`). A file that cannot be
  // read, or not moved, is left as it is; so is a link that leads nowhere,
  // which is no missing file: defaults written through it would land on
  // whatever is found there later, or in an empty mount point.
  [[nodiscard]] Loaded load_or_default() const {
    StoreLock lock(path_);
    return read_or_default();
  }

  [[nodiscard]] std::expected<void, Error> save(const T& value) const {
    StoreLock lock(path_);
    if (lock.folder_missing()) return write(value, &lock);
    return write(value);
  }

  // Under the file's lock: loads the value, lets `change(T&)` change it and saves
  // it, unless `change` returns false. A file that does not load is left alone
  // (or moved aside, see Form::move_aside).
  template <class Change>
  [[nodiscard]] std::expected<void, Error> modify(Change&& change) const {
    StoreLock lock(path_);
    if (lock.folder_missing() && form_.prepare_write) {
      // Made before the read, so that the read is under the lock as well.
      if (auto prepared = form_.prepare_write(path_); !prepared) return prepared;
      lock.lock();
    }
    auto value = load();
    if (!value && form_.move_aside) {
      if (auto moved = form_.move_aside(path_, value.error()); !moved) return moved;
      value = T{};
    }
    if (!value) return std::unexpected(value.error());
    if (!change(*value)) return {};
    return write(*value);
  }

 private:
  // load_or_default under the lock the caller holds.
  [[nodiscard]] Loaded read_or_default() const {
    Loaded loaded{T{}};
    auto bytes = shared::read_whole_file(path_);  // EISDIR for a directory
    if (!bytes) {
      if (bytes.error() == std::errc::no_such_file_or_directory) {
        if (auto target = link_target(path_)) {
          loaded.problem = form_.unreachable ? form_.unreachable(*target, bytes.error())
                                             : form_.io_error(bytes.error());
          loaded.untouchable = true;
        } else {
          loaded.reset = true;
        }
      } else {
        loaded.problem = form_.io_error(bytes.error());
        loaded.untouchable = true;
      }
      return loaded;
    }
    std::expected<T, Error> value =
        std::unexpected(form_.io_error(std::make_error_code(std::errc::illegal_byte_sequence)));
    if (const std::size_t line = first_line_not_utf8(*bytes); line == 0) {
      value = form_.parse(*bytes);
    } else if (form_.not_text) {
      value = std::unexpected(form_.not_text(line));
    }
    if (!value) {
      loaded.problem = std::move(value.error());
      if (auto aside = move_aside_now(path_); aside) {
        loaded.kept = std::move(*aside);
        loaded.reset = true;
      } else {
        loaded.untouchable = true;
      }
      return loaded;
    }
    loaded.value = std::move(*value);
    if (auto written = write(loaded.value); !written)
      loaded.write_back = std::move(written.error());
    return loaded;
  }

  // `lock`, when given, is taken once prepare_write has made the folder.
  [[nodiscard]] std::expected<void, Error> write(const T& value, StoreLock* lock = nullptr) const {
    auto text = form_.format(value);
    if (!text) return std::unexpected(text.error());
    if (form_.prepare_write) {
      if (auto prepared = form_.prepare_write(path_); !prepared) return prepared;
    }
    if (lock != nullptr) lock->lock();
    if (auto written = shared::write_file_atomically(path_, *text, form_.write); !written) {
      Error error = form_.io_error(written.error());
      if (form_.write_failed) form_.write_failed(error);
      return std::unexpected(std::move(error));
    }
    return {};
  }

  std::filesystem::path path_;
  Form form_;
};

}  // namespace records
