#pragma once
// The files one Play has already proved against their digests, so that its
// launch does not read again what its installation read a moment before.
//
// Each entry holds the digest a file was proved against and the file's
// identity at that moment: its device, inode, size, and modification and
// change times to the nanosecond. A file that any of them no longer matches
// (rewritten, touched, renamed over, put back by a copy) is hashed as if it
// had never been seen. The record lives only as long as the Play that made
// it: the next one proves every file again.

#include <sys/stat.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "download/item.hpp"

namespace download {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified_seconds = 0;
  std::int64_t modified_nanoseconds = 0;
  std::int64_t changed_seconds = 0;
  std::int64_t changed_nanoseconds = 0;

  static FileIdentity of(const struct stat& st);
  bool operator==(const FileIdentity&) const = default;
};

class VerifiedFiles {
 public:
  // `path` (a download item's target, as it was given) held a file with
  // `identity` whose content matched `checksum`.
  void record(const std::string& path, const Checksum& checksum, const FileIdentity& identity);
  // Whether the file now at `path`, with identity `now`, is the very one that
  // was proved against `checksum`.
  bool vouches_for(const std::string& path, const Checksum& checksum,
                   const FileIdentity& now) const;

  // Every existing file read to check its digest counts here: the work the
  // record saves shows as the reads that do not happen.
  void count_hash() { hashes_.fetch_add(1, std::memory_order_relaxed); }
  std::size_t hashes() const { return hashes_.load(std::memory_order_relaxed); }

 private:
  struct Entry {
    Checksum checksum;
    FileIdentity identity;
  };

  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> files_;
  std::atomic<std::size_t> hashes_{0};
};

}  // namespace download
