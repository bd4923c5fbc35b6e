#pragma once
// A file written beside its target and moved over it only when complete, so a
// failed or interrupted write never truncates or replaces the file already there.

#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace shared {

class AtomicFile {
 public:
  // Creates a fresh hidden temporary file in the target's directory (which must
  // exist), mode 0666 before the process's file-mode mask.
  static std::expected<AtomicFile, std::error_code> create(const std::filesystem::path& target);

  AtomicFile(AtomicFile&& other) noexcept;
  AtomicFile& operator=(AtomicFile&& other) noexcept;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // removes the temporary file unless it was committed

  std::expected<void, std::error_code> write(std::string_view bytes);
  // Asks the system to start writing the content to storage without waiting,
  // for callers that make many files durable together later (syncfs).
  void start_writeback();
  // Closes the file (after writing it to storage when `sync`) and renames it over the target.
  std::expected<void, std::error_code> commit(bool sync);
  // Closes and removes the temporary file; the target stays as it was.
  void discard();

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temp_path() const { return temp_; }

 private:
  AtomicFile(std::filesystem::path target, std::filesystem::path temp, int fd);

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
};

// The whole content in one go.
std::expected<void, std::error_code> write_file_atomically(const std::filesystem::path& target,
                                                           std::string_view bytes,
                                                           bool sync = false);

}  // namespace shared
