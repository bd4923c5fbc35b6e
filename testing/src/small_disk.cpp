#include "testing/small_disk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace pelmo_testing {
namespace {

std::string options(std::size_t bytes) {
  return "size=" + std::to_string(bytes) + ",mode=0755";
}

}  // namespace

SmallDisk::SmallDisk(std::filesystem::path dir, std::size_t bytes)
    : dir_(std::move(dir)), bytes_(bytes) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (::mount("tmpfs", dir_.c_str(), "tmpfs", 0, options(bytes_).c_str()) == 0) {
    mounted_ = true;
  } else {
    why_not_ = "cannot mount a tmpfs on " + dir_.string() + ": " + std::strerror(errno);
  }
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
}

std::filesystem::path SmallDisk::fill() {
  const std::filesystem::path file = dir_ / ".filler";
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return file;
  const std::vector<char> block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  // The last partial block: byte by byte up to the end of the space.
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
  return file;
}

bool SmallDisk::set_read_only(bool read_only) {
  const unsigned long flags = MS_REMOUNT | (read_only ? MS_RDONLY : 0);
  return ::mount("tmpfs", dir_.c_str(), "tmpfs", flags, options(bytes_).c_str()) == 0;
}

}  // namespace pelmo_testing
