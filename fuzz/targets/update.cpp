// The self-update readers of outside data: the update service's answer, the
// signature file it carries, the versions it names, and the staged record that
// is read back at exit. A record or version that reads is written back and
// reads the same again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common.hpp"
#include "update/manifest.hpp"
#include "update/minisign.hpp"
#include "update/semver.hpp"
#include "update/staged.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::as_text(data, size);

  if (auto info = update::manifest::parse_update_info(text)) {
    (void)update::minisign::decode_signature(info->signature);
    (void)update::staged::staged_file_name(info->url);
    (void)update::manifest::is_newer(info->version, "0.1.0-alpha.3");
  }
  (void)update::minisign::decode_signature(text);
  (void)update::minisign::decode_public_key(text);

  if (auto version = update::semver::parse(text)) {
    const std::string written = version->to_string();
    fuzz::check(written == text, "a version is written differently", written);
    auto again = update::semver::parse(written);
    fuzz::check(again && update::semver::compare(*again, *version) == 0,
                "a written version reads back different", written);
  }

  if (auto record = update::staged::from_json(text)) {
    auto written = update::staged::to_json(*record);
    fuzz::check(written.has_value(), "a record that reads is not written",
                written ? "" : written.error().message());
    auto again = update::staged::from_json(*written);
    fuzz::check(again && *again == *record, "a written record reads back different", *written);
  }
  return 0;
}
