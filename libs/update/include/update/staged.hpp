#pragma once
// Downloading an offered build, verifying it against the release key and the
// announced digest, and recording it in `pending.json` for the apply step. The
// signature stays beside the artifact, since `pending.json` proves nothing.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "update/context.hpp"
#include "update/error.hpp"
#include "update/install.hpp"
#include "update/manifest.hpp"

namespace update::staged {

// The record of a verified download (`pending.json`).
struct Staged {
  std::string version;
  std::string kind;  // the install form's text
  std::string artifact;
  std::string sha256;  // 64 lower-case hexadecimal digits

  static constexpr std::string_view kRecordName = "Staged";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("version", self.version);
    visit("kind", self.kind);
    visit("artifact", self.artifact);
    visit("sha256", self.sha256);
  }

  bool operator==(const Staged&) const = default;
};

struct UpdateProgress {
  std::uint64_t downloaded = 0;
  std::optional<std::uint64_t> total;
};
using UpdateProgressListener = std::shared_ptr<std::function<void(const UpdateProgress&)>>;

inline constexpr std::uint64_t kProgressStep = 256 * 1024;

std::filesystem::path updates_dir(const Context& context);
std::filesystem::path pending_path(const Context& context);
// The signature file kept beside a staged artifact (its name followed by
// ".minisig"): the apply step checks the artifact against it once more.
std::filesystem::path signature_path(const std::filesystem::path& artifact);

// Removes `pending.json`; one that does not exist counts as removed.
[[nodiscard]] std::expected<void, Error> clear(const Context& context);

// The name the artifact is staged under: the URL's last path segment as written.
// Names that would clash with the directory's own files, step out of it or
// hide control characters are refused like an empty one.
[[nodiscard]] std::expected<std::string, Error> staged_file_name(std::string_view url);

// The record as written: two-space indent, no final line feed.
[[nodiscard]] std::expected<std::string, Error> to_json(const Staged& record);
// Reads a record back; anything but the four strings with a known `kind` fails (`Json`).
[[nodiscard]] std::expected<Staged, Error> from_json(std::string_view text);

[[nodiscard]] std::expected<Staged, Error> download_and_stage(
    const Context& context, const manifest::UpdateInfo& info, install::InstallForm form,
    const UpdateProgressListener& progress);

}  // namespace update::staged
