#pragma once
// One file to fetch, its expected digest and source class, and the error of a
// failed download.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "shared/digest.hpp"
#include "shared/http_client.hpp"

namespace download {

// Which mirrors may serve an item. Values other than these (the content
// browser uses 6, the multiplayer plug-in 8) select no mirror.
enum class MirrorClass : std::uint8_t { Assets = 1, Libraries = 2, ModrinthCdn = 5, Other = 9 };

struct Checksum {
  enum class Kind : std::uint8_t { Sha1, Sha256, Sha512, None };

  Kind kind = Kind::None;
  std::string hex;  // lower-case hexadecimal; upper case never matches

  static Checksum sha1(std::string hex) { return {Kind::Sha1, std::move(hex)}; }
  static Checksum sha256(std::string hex) { return {Kind::Sha256, std::move(hex)}; }
  static Checksum sha512(std::string hex) { return {Kind::Sha512, std::move(hex)}; }
  static Checksum none() { return {}; }

  // For log lines: Sha1("0a1b...") or None.
  std::string debug() const;
  bool operator==(const Checksum&) const = default;
};

struct DownloadItem {
  // Declared size: the progress totals, and the most bytes a download may bring.
  std::optional<std::uint64_t> size;
  Checksum checksum;
  std::string url;
  // The target file, as the file system's text (a std::filesystem::path
  // converts to it and back by itself). A path object would keep a list of
  // its parts beside its text, more than the rest of the item together, and
  // a long list holds thousands of items.
  std::string path;
  MirrorClass mirror_class = MirrorClass::Other;  // Other: classified by the address's host
};

// Sum of the declared sizes; an item without one counts 0.
std::uint64_t declared_total_size(const std::vector<DownloadItem>& items);

struct Error {
  enum class Kind {
    Io,                // a directory, the file, a write or the sync failed
    ChecksumMismatch,  // the fetched body's digest differs from the expected one
    Request,           // sending failed, the status was 400-599, or reading the body failed
    InvalidUrl,        // an unclassified item's address does not parse
    Cancelled,         // the caller's stop token was triggered
    TooLarge,          // the body grew past the item's declared size
    Stalled,           // the body moved slower than the run's floor for its window
  };

  Kind kind = Kind::Io;
  // Io: the path; ChecksumMismatch, TooLarge, Stalled: the address fetched;
  // InvalidUrl: the address
  std::string detail;
  std::error_code io;                     // Io only
  std::optional<shared::HttpError> http;  // Request only
  std::string cause;                      // InvalidUrl: the parser's explanation
  std::uint64_t declared_size = 0;        // TooLarge only
  long floor_bytes_per_second = 0;        // Stalled only: the floor and its window
  long floor_seconds = 0;

  static Error io_error(const std::filesystem::path& path, std::error_code code);
  static Error checksum_mismatch(std::string url);
  static Error request(shared::HttpError error);
  static Error invalid_url(std::string url, std::string cause);
  static Error cancelled();
  static Error too_large(std::string url, std::uint64_t declared_size);
  static Error stalled(std::string url, long bytes_per_second, long seconds);

  // "Checksum verification failed for <address>" and the like.
  std::string message() const;
  bool operator==(const Error&) const = default;
};

namespace checksum {

// A running digest of one kind; `None` keeps no state.
class Hasher {
 public:
  explicit Hasher(Checksum::Kind kind);
  void update(std::string_view bytes);
  // Finishes the digest and compares its hexadecimal text byte for byte.
  bool verify(const Checksum& expected);

 private:
  Checksum::Kind kind_;
  std::optional<shared::digest::Hasher> state_;
};

}  // namespace checksum
}  // namespace download
