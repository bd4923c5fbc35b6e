#pragma once
// Downloads files into their target paths and proves each by its digest.
//
// `download_all` checks the existing files in parallel, leaves out those that
// already match, and fetches the rest concurrently (as many at a time as the
// settings' `concurrency_limit`: the player's "max connections" where their
// settings apply, else 8) through the configured mirrors, with up to five
// attempts per file; the first file that cannot be fetched ends the run. The
// run holds the client to as many connections per host as it has downloads in
// flight. `download_file` fetches one item once, from its own address. Both
// count into the caller's progress record.
//
// A file is written in its target's folder, with no name there (or a hidden
// one, where the file system has no unnamed files), and put in place only after
// its digest matched (or, without a digest, after the whole body arrived): a failed
// download never truncates or replaces the file that was there. When either
// operation succeeds, every file it wrote is on storage: files without a digest
// are synced one by one, the others with one sync of their file system at the
// end of the run (a file cut short by a crash before that fails its digest at
// the next run's check and is fetched again).

#include <cstdint>
#include <expected>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "download/item.hpp"
#include "download/progress.hpp"
#include "download/settings.hpp"

namespace download {

// The items still to download, in their given order: missing targets, targets
// that cannot be read or are not regular files, and digest mismatches. A target
// without an expected digest counts as present. A file `verified` vouches for
// is not read; each one read and found good is added to it.
std::vector<DownloadItem> verify_existing_files(std::vector<DownloadItem> items,
                                                const Progress& progress,
                                                VerifiedFiles* verified = nullptr);

[[nodiscard]] std::expected<void, Error> download_all(std::vector<DownloadItem> items,
                                                      const DownloadSettings& settings,
                                                      const Progress& progress,
                                                      std::stop_token stop);

// Checks a body held whole, such as a document that must be proven before it
// is read or stored, by the rules a downloaded file is checked by: a body
// longer than the declared size is too large, and its digest must match.
[[nodiscard]] std::expected<void, Error> verify_body(std::string_view body, const std::string& url,
                                                     const Checksum& checksum,
                                                     std::optional<std::uint64_t> size);

// No existing-file check, no mirrors, no retries and no speed limit.
[[nodiscard]] std::expected<void, Error> download_file(shared::HttpClient& http,
                                                       const DownloadItem& item,
                                                       const Progress& progress,
                                                       std::stop_token stop);

}  // namespace download
