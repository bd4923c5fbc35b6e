#pragma once
// A small file system of its own for a test (a tmpfs): it fills up after a few
// kilobytes and can be remounted read-only and back, as a player's disk does
// on a bad day. Mounting needs the right to (root in the test sandbox); a test
// skips with a clear message when `mounted()` is false.

#include <cstddef>
#include <filesystem>
#include <string>

namespace pelmo_testing {

class SmallDisk {
 public:
  // Mounts a tmpfs of `bytes` on `dir` (created when missing).
  SmallDisk(std::filesystem::path dir, std::size_t bytes);
  ~SmallDisk();  // unmounts
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Why it could not be mounted.
  const std::string& why_not() const { return why_not_; }
  const std::filesystem::path& dir() const { return dir_; }

  // Writes one file that takes all the space left (its path); removing it
  // gives the space back.
  std::filesystem::path fill();
  // Read-only (true) or writable again; false when the remount failed.
  bool set_read_only(bool read_only);

 private:
  std::filesystem::path dir_;
  std::size_t bytes_;
  bool mounted_ = false;
  std::string why_not_;
};

}  // namespace pelmo_testing
