/*
 * Remembers which files were proved against which digest, so they need not be read again. record()
 * stores the file's identity at that moment, and vouches_for() agrees only while path, digest and
 * identity all still match.
 */
#include "download/verified.hpp"

namespace download {

// The change time is included because a program can set the modification time back, while doing so
// updates the change time.
FileIdentity FileIdentity::of(const struct stat& st) {
  return {
      static_cast<std::uint64_t>(st.st_dev),         static_cast<std::uint64_t>(st.st_ino),
      static_cast<std::int64_t>(st.st_size),         static_cast<std::int64_t>(st.st_mtim.tv_sec),
      static_cast<std::int64_t>(st.st_mtim.tv_nsec), static_cast<std::int64_t>(st.st_ctim.tv_sec),
      static_cast<std::int64_t>(st.st_ctim.tv_nsec)};
}

void VerifiedFiles::record(const std::string& path, const Checksum& checksum,
                           const FileIdentity& identity) {
  // A digest of nothing proves nothing, and inode 0 is no file's.
  if (checksum.kind == Checksum::Kind::None || identity.inode == 0) return;
  std::lock_guard lock(mutex_);
  files_.insert_or_assign(path, Entry{checksum, identity});
}

bool VerifiedFiles::vouches_for(const std::string& path, const Checksum& checksum,
                                const FileIdentity& now) const {
  std::lock_guard lock(mutex_);
  auto found = files_.find(path);
  return found != files_.end() && found->second.checksum == checksum &&
         found->second.identity == now;
}

}  // namespace download
