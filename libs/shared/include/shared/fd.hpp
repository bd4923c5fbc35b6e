#pragma once
// An owned file descriptor and the text of system errors.

#include <expected>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace shared {

// The current errno (or `code`) as an error code of the generic category.
[[nodiscard]] std::error_code last_error();
[[nodiscard]] std::error_code errno_code(int code);
// The system's message for an errno value ("No such file or directory").
std::string errno_text(int code);

// Reads a regular file whole, or its first `most` bytes. A directory fails
// with EISDIR; a pipe, socket or device fails with `not_a_regular_file()` at
// once, without waiting for a writer that may never come. Every file the
// launcher reads at start is read through here.
[[nodiscard]] std::expected<std::string, std::error_code> read_whole_file(
    const std::filesystem::path& path, std::size_t most = std::string::npos);
// "not a regular file", for a name that leads to a pipe, socket or device.
[[nodiscard]] std::error_code not_a_regular_file();

// Closes its descriptor when it goes away; moves, never copies.

class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    if (this != &other) reset(std::exchange(other.fd_, -1));
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd() { reset(); }

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  // The descriptor, no longer owned.
  [[nodiscard]] int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

}  // namespace shared
