#include "version/java_runtime.hpp"

#include "version/libraries.hpp"

namespace version::json {

using namespace version::java_runtime;

template <>
struct Record<Availability> {
  static constexpr std::string_view name = "Availability";
  static constexpr auto members = std::make_tuple(member("group", &Availability::group),
                                                  member("progress", &Availability::progress));
};

template <>
struct Record<ManifestDownloadInfo> {
  static constexpr std::string_view name = "ManifestDownloadInfo";
  static constexpr auto members = std::make_tuple(member("sha1", &ManifestDownloadInfo::sha1),
                                                  member("size", &ManifestDownloadInfo::size),
                                                  member("url", &ManifestDownloadInfo::url));
};

template <>
struct Record<JavaRuntimeVersion> {
  static constexpr std::string_view name = "Version";
  static constexpr auto members = std::make_tuple(
      member("name", &JavaRuntimeVersion::name), member("released", &JavaRuntimeVersion::released));
};

template <>
struct Record<JavaRuntimeInfo> {
  static constexpr std::string_view name = "JavaRuntimeInfo";
  static constexpr auto members = std::make_tuple(
      member("availability", &JavaRuntimeInfo::availability),
      member("manifest", &JavaRuntimeInfo::manifest), member("version", &JavaRuntimeInfo::version));
};

template <>
struct Record<MojangJavaVersionList> {
  using L = MojangJavaVersionList;
  static constexpr std::string_view name = "MojangJavaVersionList";
  static constexpr auto members = std::make_tuple(
      member("gamecore", &L::gamecore), member("linux", &L::linux_),
      member("linux-i386", &L::linux_i386), member("mac-os", &L::mac_os),
      member("mac-os-arm64", &L::mac_os_arm64), member("windows-arm64", &L::windows_arm64),
      member("windows-x64", &L::windows_x64), member("windows-x86", &L::windows_x86));
};

template <>
struct Record<JavaFileRaw> {
  static constexpr std::string_view name = "JavaFileRaw";
  static constexpr auto members =
      std::make_tuple(member("sha1", &JavaFileRaw::sha1), member("size", &JavaFileRaw::size),
                      member("url", &JavaFileRaw::url));
};

template <>
struct Record<JavaFileDownloads> {
  static constexpr std::string_view name = "JavaFileDownloads";
  static constexpr auto members = std::make_tuple(member("lzma", &JavaFileDownloads::lzma),
                                                  member("raw", &JavaFileDownloads::raw));
};

template <>
struct Record<JavaFileInfo::File> {
  static constexpr std::string_view name = "File";
  static constexpr auto members =
      std::make_tuple(member("downloads", &JavaFileInfo::File::downloads),
                      member("executable", &JavaFileInfo::File::executable));
};

template <>
struct Record<JavaFileInfo::Directory> {
  static constexpr std::string_view name = "Directory";
  static constexpr auto members = std::tuple<>();
};

template <>
struct Record<JavaFileInfo::Link> {
  static constexpr std::string_view name = "Link";
  static constexpr auto members = std::make_tuple(member("target", &JavaFileInfo::Link::target));
};

template <>
struct Record<Manifest> {
  static constexpr std::string_view name = "Manifest";
  static constexpr auto members = std::make_tuple(member("files", &Manifest::files));
};

}  // namespace version::json

namespace version::java_runtime {
namespace {

template <class Alternative>
json::Result<JavaFileInfo> read_as(json::Source& source) {
  auto alternative = json::read_record<Alternative>(source);
  if (!alternative) return std::unexpected(alternative.error());
  return JavaFileInfo{std::move(*alternative)};
}

}  // namespace

// The "type" key may come after the fields it governs: find it first, then
// read the object again as the alternative it names.
json::Result<JavaFileInfo> JavaFileInfo::read(json::Source& source) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != json::Kind::Object) {
    return std::unexpected(source.invalid_type("internally tagged enum JavaFileInfo"));
  }
  auto rewind = source.checkpoint();
  if (auto r = source.begin_object(); !r) return std::unexpected(r.error());
  std::optional<std::string> tag;
  while (true) {
    auto key = source.next_key();
    if (!key) return std::unexpected(key.error());
    if (!*key) break;
    if (**key != "type") {
      if (auto r = source.skip(); !r) return std::unexpected(r.error());
      continue;
    }
    if (tag) return std::unexpected(source.error("duplicate field `type`"));
    std::string value;
    if (auto r = json::read_value(source, value); !r) return std::unexpected(r.error());
    tag = std::move(value);
  }
  if (!tag) return std::unexpected(source.error("missing field `type`"));
  rewind();
  if (*tag == "file") return read_as<File>(source);
  if (*tag == "directory") return read_as<Directory>(source);
  if (*tag == "link") return read_as<Link>(source);
  // Finish the object so that the error stands after it.
  if (auto r = source.skip(); !r) return std::unexpected(r.error());
  return std::unexpected(
      source.error("unknown variant `" + *tag + "`, expected one of `file`, `directory`, `link`"));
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
