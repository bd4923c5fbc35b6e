// Version documents as they reach the launcher: each section of the input is the
// document `versions/<name>/<name>.json`; the first is the version asked for, the
// others are what its `inheritsFrom` chain may find. Every document that reads is
// written in the launcher's own form and must read back the same.

#include <cstddef>
#include <cstdint>

#include "common.hpp"
#include "version/resolved.hpp"

namespace {

void check_round_trip(const version::Version& read, const std::filesystem::path& dir) {
  const auto written_path = dir / "written.json";
  fuzz::write_file(written_path, read.to_pretty_json());
  auto again = version::read_version_file(written_path);
  fuzz::check(again.has_value(), "a written version document does not read",
              again ? "" : again.error().message());
  // The launcher's own form keeps the asset index's four members, not its digest.
  version::Version expected = read;
  if (expected.asset_index) expected.asset_index->sha1.reset();
  fuzz::check(*again == expected, "a written version document reads back different");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto versions = fuzz::fresh_dir("versions");
  const auto sections = fuzz::split_sections(fuzz::as_text(data, size), "requested");
  std::vector<std::filesystem::path> paths;
  for (const auto& section : sections) {
    if (!fuzz::plain_name(section.name)) continue;
    auto path = version::version_json_path(versions, section.name);
    fuzz::write_file(path, section.body);
    paths.push_back(std::move(path));
  }
  if (paths.empty()) return 0;

  for (const auto& path : paths) {
    if (auto read = version::read_version_file(path)) check_round_trip(*read, fuzz::scratch());
  }

  auto requested = version::read_version_file(paths.front());
  if (!requested) return 0;
  auto resolved = version::load_version(*requested, versions, {"has_custom_resolution"});
  if (resolved) {
    fuzz::check(resolved->ancestors.size() == resolved->ancestor_paths.size(),
                "ancestor ids and paths differ in number");
  }
  return 0;
}
