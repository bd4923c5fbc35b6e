#include "version/java_runtime.hpp"

#include "version/libraries.hpp"

namespace version::java_runtime {
namespace {

template <class Alternative>
json::Result<void> read_as(json::Source& source, JavaFileInfo& out) {
  Alternative alternative{};
  if (auto r = json::read_value(source, alternative); !r) return r;
  out.entry = std::move(alternative);
  return {};
}

}  // namespace

// The "type" key may come after the fields it governs: find it first, then
// read the object again as the alternative it names.
json::Result<void> JavaFileInfo::read_json(json::Source& source, JavaFileInfo& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != json::Kind::Object) {
    return std::unexpected(source.invalid_type("internally tagged enum JavaFileInfo"));
  }
  auto rewind = source.checkpoint();
  if (auto r = source.begin_object(); !r) return r;
  std::optional<std::string> tag;
  while (true) {
    auto key = source.next_key();
    if (!key) return std::unexpected(key.error());
    if (!*key) break;
    if (**key != "type") {
      if (auto r = source.skip(); !r) return r;
      continue;
    }
    if (tag) return std::unexpected(source.error(json::message::duplicate_field("type")));
    std::string value;
    if (auto r = json::read_value(source, value); !r) return r;
    tag = std::move(value);
  }
  if (!tag) return std::unexpected(source.error(json::message::missing_field("type")));
  rewind();
  if (*tag == "file") return read_as<File>(source, out);
  if (*tag == "directory") return read_as<Directory>(source, out);
  if (*tag == "link") return read_as<Link>(source, out);
  // Finish the object so that the error stands after it.
  if (auto r = source.skip(); !r) return r;
  static constexpr std::string_view kNames[] = {"file", "directory", "link"};
  return std::unexpected(source.error(json::message::unknown_variant(*tag, kNames)));
}

json::Result<MojangJavaVersionList> parse_runtime_index(std::string_view text) {
  return json::parse_text<MojangJavaVersionList>(text);
}

json::Result<Manifest> parse_runtime_manifest(std::string_view text) {
  return json::parse_text<Manifest>(text);
}

std::vector<RuntimeFileDownload> manifest_download_items(
    const std::filesystem::path& base, const std::map<std::string, JavaFileInfo>& files) {
  std::vector<RuntimeFileDownload> out;
  for (const auto& [path, info] : files) {
    const auto* file = std::get_if<JavaFileInfo::File>(&info.entry);
    if (!file || !is_contained_path(path)) continue;
    const auto& raw = file->downloads.raw;
    out.push_back(RuntimeFileDownload{raw.url, base / path, raw.sha1, raw.size});
  }
  return out;
}

}  // namespace version::java_runtime
