/*
 * Makes the inputs of the update tests: keys and signatures by running the minisign program,
 * archives through libarchive, and an environment from a table. KeyPair keeps the paths of its two
 * key files, and signing and verifying pass them to new runs of the program, so the folder given
 * to generate() has to exist as long as the pair is used. Failures to generate or sign throw,
 * whereas a failed verification is an ordinary false.
 */
#include "update_test_support.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>

#include "testing/fixtures.hpp"

namespace update_testing {
namespace {

// Keeps blanks in a path from splitting it into several arguments of the shell command.
std::string quote(const std::filesystem::path& p) {
  return "'" + p.string() + "'";
}

}  // namespace

KeyPair KeyPair::generate(const std::filesystem::path& dir, const std::string& name) {
  std::filesystem::create_directories(dir);
  KeyPair pair;
  pair.public_file = dir / (name + ".pub");
  pair.secret_file = dir / (name + ".key");
  // -W makes a key without a password, since nobody could answer a prompt during a test; -f
  // replaces files of the same name.
  auto out = pelmo_testing::run_command(std::string(MINISIGN_PROGRAM) + " -G -W -f -p " +
                                        quote(pair.public_file) + " -s " + quote(pair.secret_file) +
                                        " >/dev/null 2>&1");
  if (out.status != 0) throw std::runtime_error("minisign -G failed");
  auto text = pelmo_testing::read_file(pair.public_file);
  // The first line of a public key file is a comment and the second is the key, so the text
  // between the first and second newline is kept.
  auto second = text.substr(text.find('\n') + 1);
  pair.public_key = second.substr(0, second.find('\n'));
  return pair;
}

std::string KeyPair::sign(const std::filesystem::path& file, bool legacy) const {
  // A temporary file beside the signed one, removed once its text is read, so the folder ends up
  // as it was.
  auto sig = file.string() + ".test-minisig";
  auto out = pelmo_testing::run_command(
      std::string(MINISIGN_PROGRAM) + " -S " + (legacy ? "-l " : "") + "-s " + quote(secret_file) +
      " -x " + quote(sig) + " -m " + quote(file) + " >/dev/null 2>&1");
  if (out.status != 0) throw std::runtime_error("minisign -S failed");
  auto text = pelmo_testing::read_file(sig);
  std::filesystem::remove(sig);
  return text;
}

bool KeyPair::verifies(const std::filesystem::path& file, const std::string& signature) const {
  auto sig = file.string() + ".check-minisig";
  pelmo_testing::write_file(sig, signature);
  auto out =
      pelmo_testing::run_command(std::string(MINISIGN_PROGRAM) + " -V -q -p " + quote(public_file) +
                                 " -x " + quote(sig) + " -m " + quote(file) + " >/dev/null 2>&1");
  std::filesystem::remove(sig);
  // Any other exit status counts as a refusal, including that of a program that could not be
  // started.
  return out.status == 0;
}

void write_tar_gz(const std::filesystem::path& path, const std::vector<TarEntry>& entries) {
  struct archive* a = archive_write_new();
  archive_write_add_filter_gzip(a);
  // Restricted pax writes plain ustar headers and adds extended ones only for entries that need
  // them.
  archive_write_set_format_pax_restricted(a);
  if (archive_write_open_filename(a, path.c_str()) != ARCHIVE_OK) {
    archive_write_free(a);
    throw std::runtime_error("cannot write the test archive");
  }
  for (const auto& e : entries) {
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name.c_str());
    archive_entry_set_perm(entry, e.mode);
    switch (e.type) {
      case TarEntry::Type::File:
        archive_entry_set_filetype(entry, AE_IFREG);
        // The size goes into the header, which is written ahead of the content, so it has to be
        // set before archive_write_header.
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
        break;
      case TarEntry::Type::Dir:
        archive_entry_set_filetype(entry, AE_IFDIR);
        break;
      case TarEntry::Type::Symlink:
        archive_entry_set_filetype(entry, AE_IFLNK);
        archive_entry_set_symlink(entry, e.link.c_str());
        break;
      case TarEntry::Type::Hardlink:
        // A hard link is a regular entry with a link target; it has no content of its own.
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_hardlink(entry, e.link.c_str());
        break;
    }
    archive_write_header(a, entry);
    // Bytes given for any other type are ignored.
    if (e.type == TarEntry::Type::File && !e.bytes.empty()) {
      archive_write_data(a, e.bytes.data(), e.bytes.size());
    }
    archive_entry_free(entry);
  }
  // Closing writes the end of the archive and flushes the compressor, so the file is complete only
  // after this.
  archive_write_close(a);
  archive_write_free(a);
}

update::EnvLookup env_table(std::vector<std::pair<std::string, std::string>> values) {
  // The lookup owns the table and can outlive the caller's. The first of two equal names wins, and
  // an empty value is still a set one.
  return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
    for (const auto& [k, v] : values) {
      if (k == name) return v;
    }
    return std::nullopt;
  };
}

}  // namespace update_testing
