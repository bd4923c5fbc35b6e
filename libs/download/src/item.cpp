/*
 * Builds and words the errors a download can end with, adds up declared sizes, and checks received
 * bytes against an expected digest. Each Error factory fills only the fields its kind needs, and
 * message() reads those same fields back, so the two must change together. A Hasher is made for
 * one digest kind, fed the body piece by piece through update(), and asked for its verdict by
 * verify() after the last piece.
 */
#include "download/item.hpp"

#include <fmt/format.h>

#include "logging/log.hpp"
#include "shared/url.hpp"

namespace download {

std::string Checksum::debug() const {
  switch (kind) {
    case Kind::Sha1:
      return fmt::format("Sha1(\"{}\")", hex);
    case Kind::Sha256:
      return fmt::format("Sha256(\"{}\")", hex);
    case Kind::Sha512:
      return fmt::format("Sha512(\"{}\")", hex);
    case Kind::None:
      break;
  }
  return "None";
}

// Items without a declared size count as zero, so sizes 100, none and 50 give 150: the sum covers
// declared bytes only.
std::uint64_t declared_total_size(const std::vector<DownloadItem>& items) {
  std::uint64_t total = 0;
  for (const auto& item : items) total += item.size.value_or(0);
  return total;
}

Error Error::io_error(const std::filesystem::path& path, std::error_code code) {
  Error e{Kind::Io, path.string()};
  e.io = code;
  return e;
}

Error Error::checksum_mismatch(std::string url) {
  return Error{Kind::ChecksumMismatch, std::move(url)};
}

Error Error::request(shared::HttpError error) {
  Error e{Kind::Request};
  e.http = std::move(error);
  return e;
}

Error Error::invalid_url(std::string url, std::string cause) {
  Error e{Kind::InvalidUrl, std::move(url)};
  e.cause = std::move(cause);
  return e;
}

Error Error::cancelled() {
  return Error{Kind::Cancelled};
}

Error Error::too_large(std::string url, std::uint64_t declared_size) {
  Error e{Kind::TooLarge, std::move(url)};
  e.declared_size = declared_size;
  return e;
}

Error Error::stalled(std::string url, long bytes_per_second, long seconds) {
  Error e{Kind::Stalled, std::move(url)};
  e.floor_bytes_per_second = bytes_per_second;
  e.floor_seconds = seconds;
  return e;
}

namespace {

// "client.jar from example.com": what the player can tell a file and its server by.
std::string file_and_host(const std::string& url) {
  std::string_view path = url;
  // The query and fragment go first, so a slash inside them is not taken for the last one of the
  // path.
  if (auto cut = path.find_first_of("?#"); cut != std::string_view::npos)
    path = path.substr(0, cut);
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole text
  // as the file name.
  std::string_view file = path.substr(path.find_last_of('/') + 1);
  auto parsed = shared::parse_url(url);
  // Falls back to the full address when either half is missing, for instance when the path ends in
  // a slash.
  if (!parsed || parsed->host.empty() || file.empty()) return url;
  return fmt::format("{} from {}", file, parsed->host);
}

}  // namespace

std::string Error::message() const {
  switch (kind) {
    case Kind::Io:
      return fmt::format("File operation failed on {}: {}", detail, io.message());
    case Kind::ChecksumMismatch:
      return "Checksum verification failed for " + detail;
    case Kind::Request:
      return "Request failed: " + (http ? http->message() : std::string("unknown error"));
    case Kind::InvalidUrl:
      return fmt::format("Invalid URL {}: {}", detail, cause);
    case Kind::Cancelled:
      return "Download cancelled";
    case Kind::TooLarge:
      return fmt::format("Download larger than its declared {} bytes: {}", declared_size, detail);
    case Kind::Stalled:
      return fmt::format("The download of {} stalled: less than {} bytes a second for {} s",
                         file_and_host(detail), floor_bytes_per_second, floor_seconds);
  }
  return "Download failed";
}

namespace checksum {
namespace {

std::optional<shared::digest::Algorithm> algorithm_of(Checksum::Kind kind) {
  switch (kind) {
    case Checksum::Kind::Sha1:
      return shared::digest::Algorithm::Sha1;
    case Checksum::Kind::Sha256:
      return shared::digest::Algorithm::Sha256;
    case Checksum::Kind::Sha512:
      return shared::digest::Algorithm::Sha512;
    case Checksum::Kind::None:
      break;
  }
  return std::nullopt;
}

}  // namespace

// Kind::None has no algorithm and leaves state_ empty, which turns update() into a no-op.
Hasher::Hasher(Checksum::Kind kind) : kind_(kind) {
  if (auto algorithm = algorithm_of(kind)) state_.emplace(*algorithm);
}

void Hasher::update(std::string_view bytes) {
  if (state_) state_->update(bytes);
}

bool Hasher::verify(const Checksum& expected) {
  bool result = false;
  if (!state_) {
    // With nothing hashed, only an expectation of None passes; a real digest is refused, not
    // skipped.
    result = expected.kind == Checksum::Kind::None;
  } else if (expected.kind == kind_) {
    // The comparison is exact text, so an upper-case digest does not match. A digest of another
    // kind never gets here and leaves the result false.
    result = state_->finish_hex() == expected.hex;
  }
  logging::trace("download::checksum", "Checksum verification result: {}, expected={}", result,
                 expected.debug());
  return result;
}

}  // namespace checksum
}  // namespace download
