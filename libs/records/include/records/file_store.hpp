#pragma once
// One file that holds one whole value (a list of favourites, of launches, of
// accounts; the settings): load it, change it under one lock per file, write it
// back atomically. The file form is the caller's (usually records/json.hpp).

#include <expected>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "shared/atomic_file.hpp"

namespace records {

// The lock every change of the file at `path` takes in this process.
std::mutex& file_lock(const std::filesystem::path& path);

// The whole file; a missing file is ENOENT, text that is not UTF-8 EILSEQ.
[[nodiscard]] std::expected<std::string, std::error_code> read_text_file(
    const std::filesystem::path& path);

// Renames a file that does not load to "<path>.broken-<stamp>", or to
// "<path>.broken-<stamp>-<n>" with the first free n from `first_number`, so that
// it is kept for the user and nothing already there is replaced. The new path.
[[nodiscard]] std::expected<std::filesystem::path, std::error_code> move_aside(
    const std::filesystem::path& path, std::string_view stamp, int first_number);

// Why FileStore::load_or_reset started over from the default value.
enum class ResetReason { Missing, Unreadable, Invalid };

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

  // Under the file's lock: loads the value and writes it straight back in normal
  // form. A file that is missing, cannot be read (or is not UTF-8) or does not
  // parse is replaced by T{}; `on_reset(ResetReason)` hears why first. An error
  // means the file could not be written.
  template <class OnReset>
  [[nodiscard]] std::expected<T, Error> load_or_reset(OnReset&& on_reset) const {
    std::lock_guard lock(file_lock(path_));
    auto loaded = read_or_default(on_reset);
    if (!loaded) return std::unexpected(loaded.error());
    if (loaded->reset) {
      if (auto written = write(loaded->value); !written) return std::unexpected(written.error());
    }
    return std::move(loaded->value);
  }

  // What load_or_default read: the value, and whether it is T{} in place of the file.
  struct Loaded {
    T value;
    bool reset = false;
  };

  // As load_or_reset, except that T{} is not written in place of a missing,
  // unreadable or invalid file: `reset` says the caller still has to save it
  // (off the UI thread, say). A file that reads is written back here.
  template <class OnReset>
  [[nodiscard]] std::expected<Loaded, Error> load_or_default(OnReset&& on_reset) const {
    std::lock_guard lock(file_lock(path_));
    return read_or_default(on_reset);
  }

  [[nodiscard]] std::expected<void, Error> save(const T& value) const {
    std::lock_guard lock(file_lock(path_));
    return write(value);
  }

  // Under the file's lock: loads the value, lets `change(T&)` change it and saves
  // it, unless `change` returns false. A file that does not load is left alone
  // (or moved aside, see Form::move_aside).
  template <class Change>
  [[nodiscard]] std::expected<void, Error> modify(Change&& change) const {
    std::lock_guard lock(file_lock(path_));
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
  template <class OnReset>
  [[nodiscard]] std::expected<Loaded, Error> read_or_default(OnReset& on_reset) const {
    auto text = read_text_file(path_);
    if (!text) {
      on_reset(text.error() == std::errc::no_such_file_or_directory ? ResetReason::Missing
                                                                    : ResetReason::Unreadable);
      return Loaded{T{}, true};
    }
    auto value = form_.parse(*text);
    if (!value) {
      on_reset(ResetReason::Invalid);
      return Loaded{T{}, true};
    }
    if (auto written = write(*value); !written) return std::unexpected(written.error());
    return Loaded{std::move(*value), false};
  }

  [[nodiscard]] std::expected<void, Error> write(const T& value) const {
    auto text = form_.format(value);
    if (!text) return std::unexpected(text.error());
    if (form_.prepare_write) {
      if (auto prepared = form_.prepare_write(path_); !prepared) return prepared;
    }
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
