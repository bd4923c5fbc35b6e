/*
 * Unpacks a gzip-compressed tar file into a directory, pairing a libarchive reader with a
 * libarchive disk writer. Each header is checked before anything of that entry reaches the disk:
 * its name, a symbolic link's target, a hard link's target and its file type. Names that pass are
 * prefixed with the destination directory, and then the data blocks are copied across. The first
 * failure ends the run with a message, and entries extracted before it stay on disk, so the caller
 * has to deal with a partly filled directory.
 */
#include "update/archive.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace update::archive {
namespace {

namespace fs = std::filesystem;

struct ReadDeleter {
  void operator()(struct archive* a) const { archive_read_free(a); }
};
struct WriteDeleter {
  void operator()(struct archive* a) const { archive_write_free(a); }
};

// A relative name that stays inside: no root, no "..".
bool stays_inside(const fs::path& name) {
  if (name.empty() || name.has_root_path()) return false;
  for (const auto& part : name) {
    if (part == "..") return false;
  }
  return true;
}

// A symbolic link's target, seen from the entry's own folder, must not leave
// the extraction directory.
bool link_stays_inside(const fs::path& entry, const fs::path& target) {
  // An absolute target is refused outright, since the walk below only makes sense for relative
  // ones.
  if (target.empty() || target.has_root_path()) return false;
  // Counts how many folders below the extraction directory the walk stands, by text alone. For an
  // entry a/b, the target ../c walks a, .., c with depths 1, 0, 1 and passes, while ../../c
  // reaches -1 at the second ".." and is refused.
  int depth = 0;
  for (const auto& part : entry.parent_path() / target) {
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++depth;
    }
  }
  return true;
}

std::string error_of(struct archive* a) {
  const char* text = archive_error_string(a);
  // The library may have no text to give, and building a std::string from null is undefined. The
  // text is copied, so the message outlives the archive handle.
  return text ? text : "the archive cannot be read";
}

std::string outside(const char* name) {
  return std::string("the archive entry \"") + name + "\" leads outside the extraction directory";
}

}  // namespace

std::expected<void, std::string> extract_tar_gz(const fs::path& archive_path,
                                                const fs::path& into) {
  std::unique_ptr<struct archive, ReadDeleter> reader(archive_read_new());
  std::unique_ptr<struct archive, WriteDeleter> writer(archive_write_disk_new());
  archive_read_support_filter_gzip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                   ARCHIVE_EXTRACT_SECURE_SYMLINKS);
  if (archive_read_open_filename(reader.get(), archive_path.c_str(), 64 * 1024) != ARCHIVE_OK) {
    return std::unexpected(error_of(reader.get()));
  }
  while (true) {
    struct archive_entry* entry = nullptr;
    const int rc = archive_read_next_header(reader.get(), &entry);
    if (rc == ARCHIVE_EOF) break;
    // Failure codes lie below ARCHIVE_WARN, so an entry that merely raised a warning is still
    // extracted. The same test guards the writer calls below.
    if (rc < ARCHIVE_WARN) return std::unexpected(error_of(reader.get()));

    const char* name = archive_entry_pathname(entry);
    if (name == nullptr || !stays_inside(name)) return std::unexpected(outside(name ? name : ""));
    if (archive_entry_filetype(entry) == AE_IFLNK) {
      const char* target = archive_entry_symlink(entry);
      if (target == nullptr || !link_stays_inside(name, target)) {
        return std::unexpected(outside(name));
      }
    }
    if (const char* hardlink = archive_entry_hardlink(entry); hardlink != nullptr) {
      if (!stays_inside(hardlink)) return std::unexpected(outside(name));
      // A hard link names another entry relative to the archive's root. It needs the same prefix
      // as the path names, or it would be looked up from the process's working directory.
      archive_entry_set_hardlink(entry, (into / hardlink).c_str());
    }
    const auto type = archive_entry_filetype(entry);
    // Devices, FIFOs and sockets end the extraction instead of being skipped.
    if (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK) {
      return std::unexpected(std::string("the archive entry \"") + name +
                             "\" is not a file, folder or link");
    }
    archive_entry_set_pathname(entry, (into / name).c_str());

    if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN) {
      return std::unexpected(error_of(writer.get()));
    }
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int data_rc = ARCHIVE_OK;
    while ((data_rc = archive_read_data_block(reader.get(), &block, &size, &offset)) ==
           ARCHIVE_OK) {
      // The offset is passed along because a sparse file's blocks need not be adjacent.
      if (archive_write_data_block(writer.get(), block, size, offset) < ARCHIVE_WARN) {
        return std::unexpected(error_of(writer.get()));
      }
    }
    // ARCHIVE_EOF is the normal end of an entry's data. Anything else, even a warning, means the
    // data is incomplete or doubtful and fails the run.
    if (data_rc != ARCHIVE_EOF) return std::unexpected(error_of(reader.get()));
    if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN) {
      return std::unexpected(error_of(writer.get()));
    }
  }
  // Closing applies work the writer put off, such as folder permissions and times, so its errors
  // show up only here.
  if (archive_write_close(writer.get()) != ARCHIVE_OK) {
    return std::unexpected(error_of(writer.get()));
  }
  return {};
}

}  // namespace update::archive
