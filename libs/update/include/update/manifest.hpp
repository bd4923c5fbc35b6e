#pragma once
// Asking the update service whether a newer build exists for a channel and an
// install form.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "update/context.hpp"
#include "update/error.hpp"
#include "update/install.hpp"

namespace update::manifest {

// The service's answer (status 200).
struct UpdateInfo {
  std::string version;
  std::string notes;
  std::string pub_date;
  std::string url;
  std::string signature;  // the whole minisign signature file
  std::optional<std::string> sha256;
  std::optional<std::uint64_t> size;

  static constexpr std::string_view kRecordName = "UpdateInfo";
  static constexpr std::array<std::string_view, 2> kDefaultedKeys{"notes", "pub_date"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("version", self.version);
    visit("notes", self.notes);
    visit("pub_date", self.pub_date);
    visit("url", self.url);
    visit("signature", self.signature);
    visit("sha256", self.sha256);
    visit("size", self.size);
  }
};

// Decodes an answer; a missing required key, a wrong type or a key given twice
// fails with the reader's explanation.
[[nodiscard]] std::expected<UpdateInfo, std::string> parse_update_info(std::string_view body);

// The text without its leading letters v and V.
std::string_view trim_version(std::string_view version);

// The request address: the base, then channel, "linux", "x86_64" and the running
// version as path segments, and the form as `kind`.
[[nodiscard]] std::expected<std::string, Error> check_url(std::string_view base,
                                                          std::string_view channel,
                                                          install::InstallForm form,
                                                          std::string_view running_version);

// The offer when it is newer than the running version; nothing when there is none.
[[nodiscard]] std::expected<std::optional<UpdateInfo>, Error> check(
    const Context& context, std::string_view channel, install::InstallForm form,
    std::string_view running_version);

// Whether `offered` is newer than `running`, both after trim_version; nothing
// when either is no semantic version (and the warning is logged).
std::optional<bool> is_newer(std::string_view offered, std::string_view running);

}  // namespace update::manifest
