#pragma once
// A store file whose changes wait until the test lets them go: the hold takes
// the lock that every change of the file takes in this process, so a save
// through the real wiring reaches the file and stands there until release().

#include <filesystem>
#include <mutex>

#include "records/file_store.hpp"

namespace held_file {

class Hold {
 public:
  explicit Hold(const std::filesystem::path& path) : lock_(records::file_lock(path)) {}

  // The waiting change goes on (and any after it); also at the end of the hold.
  void release() {
    if (lock_.owns_lock()) lock_.unlock();
  }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace held_file
