// manifest FILE: a version manifest as read.

#include "version/manifest.hpp"
#include "command.hpp"
#include "version/resolved.hpp"

namespace {

// Reads FILE as text, parses it, then prints the parsed fields rather than the raw text. A wrong
// argument count, a read error and a parse error each end the run through fail before any JSON is
// printed.
int run(pelmo_dev::Context& ctx) {
  if (ctx.args.size() != 1) return pelmo_dev::fail("usage: manifest FILE");
  auto text = version::read_text_file(ctx.args.front());
  if (!text) return pelmo_dev::fail(text.error().message());
  auto manifest = version::VersionManifest::deserialize(*text);
  if (!manifest) return pelmo_dev::fail(manifest.error().to_string());
  // Starts as an array, not null, so a manifest without versions prints "versions": []. Entries
  // keep the order of manifest->versions.
  nlohmann::json versions = nlohmann::json::array();
  for (const auto& v : manifest->versions) {
    versions.push_back({{"id", v.id},
                        {"type", v.type},
                        {"url", v.url},
                        {"time", v.time},
                        {"releaseTime", v.release_time},
                        {"sha1", v.sha1},
                        {"complianceLevel", v.compliance_level}});
  }
  pelmo_dev::print_json(
      {{"latest", {{"release", manifest->latest.release}, {"snapshot", manifest->latest.snapshot}}},
       {"versions", versions}});
  return 0;
}

pelmo_dev::Registration reg{"manifest", "FILE", run};

}  // namespace
