#pragma once
// A store file that answers when the test says so: a FIFO in its place makes
// every read of it wait until the test feeds the reader, and the store's write
// (a rename over it) puts a plain file there again.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>

#include <filesystem>
#include <string>

namespace slow_file {

// Makes `path` a FIFO; false when it cannot be made.
inline bool make(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  return ::mkfifo(path.c_str(), 0600) == 0;
}

// Hands `text` to each reader that comes, until the FIFO has been replaced by a
// file (or the wait of `timeout_ms` runs out).
inline bool feed_until_replaced(const std::filesystem::path& path, const std::string& text,
                                int timeout_ms = 20000) {
  return QTest::qWaitFor(
      [&] {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode)) return true;
        // Opens only while a reader waits on the other end.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          if (::write(fd, text.data(), text.size()) < 0) {
            // The reader has gone: the next one is fed.
          }
          ::close(fd);
        }
        return false;
      },
      timeout_ms);
}

}  // namespace slow_file
