/*
 * Turns the library entries of a version document into a flat list of downloads, each with a URL,
 * a relative path and a key for spotting duplicates. resolve_libraries filters the entries by
 * clientreq and rules, then hands each survivor to resolve_one, which tries a native for the
 * platform, then an explicit artifact download, then an address built from the Maven name. The
 * first entry that fails ends the call, so the caller gets the full list or an error.
 */
#include "version/libraries.hpp"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace version {
namespace {

// Parts of a Maven name with the group already in directory form: "org.ow2.asm:asm:9.1" is held as
// "org/ow2/asm", "asm" and "9.1".
struct Coordinates {
  std::string group_path;
  std::string artifact;
  std::string version;
};

// Gives null for a non-object as well as for an absent key, so lookups can be chained without type
// checks. The pointer refers into `object` and must not outlive it.
const json::Value* member(const json::Value& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// A value of another type counts as absent, so a null or numeric "url" reads like no "url" at all.
const std::string* string_member(const json::Value& object, std::string_view key) {
  const json::Value* v = member(object, key);
  return v && v->is_string() ? &v->get_ref<const std::string&>() : nullptr;
}

std::optional<Coordinates> coordinates(const json::Value& library) {
  const std::string* name = string_member(library, "name");
  // Exactly two colons are accepted: "g:a:1" passes, while "g:a:1:c" has three and gives nullopt.
  if (!name || std::count(name->begin(), name->end(), ':') != 2) return std::nullopt;
  std::size_t a = name->find(':');
  std::size_t b = name->find(':', a + 1);
  Coordinates c{name->substr(0, a), name->substr(a + 1, b - a - 1), name->substr(b + 1)};
  std::replace(c.group_path.begin(), c.group_path.end(), '.', '/');
  return c;
}

// "group:artifact:version[:classifier][@ext]" without its version. A native
// picked through the "natives" map takes that classifier.
std::string library_key(const json::Value& library, const std::string* native_classifier) {
  const std::string* name = string_member(library, "name");
  // An empty key means the library cannot be compared with others; drop_duplicate_libraries leaves
  // such entries alone.
  if (!name) return {};
  std::string_view rest = *name;
  std::string_view extension;
  // The extension is cut off first, with its '@', so that it does not stick to the version or
  // classifier: "g:a:1@zip" ends up as "g:a:@zip".
  if (auto at = rest.rfind('@'); at != std::string_view::npos) {
    extension = rest.substr(at);
    rest = rest.substr(0, at);
  }
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t end = rest.find(':', start);
    parts.push_back(rest.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() < 3) return {};
  std::string_view classifier = parts.size() > 3 ? parts[3] : std::string_view();
  if (native_classifier) classifier = *native_classifier;
  std::string key;
  // parts[2], the version, is left out on purpose: "g:a:1.0" and "g:a:2.0" both give "g:a:", while
  // "g:a:1.0:x" gives "g:a:x" and stays distinct.
  key.append(parts[0]).append(":").append(parts[1]).append(":").append(classifier);
  key.append(extension);
  return key;
}

// Builds the standard Maven layout, such as "org/ow2/asm/asm/9.1/asm-9.1.jar"; a native gets
// "-classifier" before ".jar". Hash and size stay unset, since the name says nothing about them.
std::expected<ResolvedLibrary, Error> from_maven(const json::Value& library, const Coordinates& c,
                                                 LibraryKind kind, std::string_view classifier,
                                                 const Context& context) {
  std::string file = c.artifact + "-" + c.version;
  if (kind == LibraryKind::Native) file += "-" + std::string(classifier);
  std::string path = c.group_path + "/" + c.artifact + "/" + c.version + "/" + file + ".jar";
  const std::string* base = string_member(library, "url");
  // Base and path are joined as they are, so the base has to end in a slash; Context::from appends
  // one to libraries_base.
  std::string url = (base ? *base : context.libraries_base) + path;
  return ResolvedLibrary{kind, LibraryDownloadInfo{std::nullopt, std::nullopt, url, path}, {}};
}

// A nullopt means the entry names no native for this system, and resolve_one then treats it as an
// ordinary artifact.
std::optional<std::string> native_classifier(const json::Value& library, const Platform& platform) {
  const json::Value* natives = member(library, "natives");
  if (!natives || !natives->is_object()) return std::nullopt;
  const std::string* classifier = string_member(*natives, platform.os_name);
  if (!classifier) return std::nullopt;
  std::string out = *classifier;
  // "natives-windows-${arch}" becomes "natives-windows-64". The placeholder is 7 characters long,
  // and the search resumes 2 further on, just past the inserted "64".
  for (std::size_t at = out.find("${arch}"); at != std::string::npos;
       at = out.find("${arch}", at + 2)) {
    out.replace(at, 7, "64");
  }
  return out;
}

// Needs both "url" and "path" as strings; otherwise it gives nullopt and resolve_one falls back to
// the Maven name. "sha1" and "size" are optional.
std::optional<ResolvedLibrary> native_download(const json::Value& library,
                                               const std::string& classifier) {
  const json::Value* downloads = member(library, "downloads");
  const json::Value* classifiers = downloads ? member(*downloads, "classifiers") : nullptr;
  const json::Value* entry = classifiers ? member(*classifiers, classifier) : nullptr;
  if (!entry || !entry->is_object()) return std::nullopt;
  const std::string* url = string_member(*entry, "url");
  const std::string* path = string_member(*entry, "path");
  if (!url || !path) return std::nullopt;
  LibraryDownloadInfo info{std::nullopt, std::nullopt, *url, *path};
  if (const std::string* sha1 = string_member(*entry, "sha1")) info.sha1 = *sha1;
  // A JSON integer may be stored as unsigned or signed, so both forms are read; a negative or
  // fractional size is ignored rather than wrapped into a huge number.
  if (const json::Value* size = member(*entry, "size"); size && size->is_number_unsigned()) {
    info.size = size->get<std::uint64_t>();
  } else if (size && size->is_number_integer() && size->get<std::int64_t>() >= 0) {
    info.size = static_cast<std::uint64_t>(size->get<std::int64_t>());
  }
  return ResolvedLibrary{LibraryKind::Native, std::move(info), {}};
}

std::expected<ResolvedLibrary, Error> resolve_one(const json::Value& library,
                                                  const Context& context) {
  if (auto classifier = native_classifier(library, context.platform)) {
    if (auto native = native_download(library, *classifier)) return *native;
    if (auto c = coordinates(library)) {
      return from_maven(library, *c, LibraryKind::Native, *classifier, context);
    }
  }
  const json::Value* downloads = member(library, "downloads");
  const json::Value* artifact = downloads ? member(*downloads, "artifact") : nullptr;
  if (artifact && artifact->is_object()) {
    // An artifact object that does not deserialize is an error, with no fallback to the Maven
    // name, which serves only entries without such an object.
    auto info = LibraryDownloadInfo::deserialize(*artifact);
    if (!info) return std::unexpected(Error(Error::Kind::Json, info.error().to_string()));
    return ResolvedLibrary{LibraryKind::Artifact, std::move(*info), {}};
  }
  if (auto c = coordinates(library)) {
    return from_maven(library, *c, LibraryKind::Artifact, {}, context);
  }
  return std::unexpected(Error(Error::Kind::BadVersionJson));
}

}  // namespace

Context Context::from(const shared::Endpoints& endpoints) {
  Context context;
  context.libraries_base = endpoints.libraries + "/";
  return context;
}

// Compares whole components between slashes, so "a/../b" is refused but "a/..b" passes. Empty and
// absolute paths are refused as well.
bool is_contained_path(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  // The `<=` also visits the empty component after a trailing slash; the loop still ends, because
  // the last step sets start to size + 1.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::expected<std::vector<ResolvedLibrary>, Error> resolve_libraries(
    const std::vector<json::Value>& libraries, const Context& context) {
  std::vector<ResolvedLibrary> out;
  out.reserve(libraries.size());
  for (const auto& library : libraries) {
    // Only an explicit false drops the library; an absent clientreq keeps it.
    if (const json::Value* clientreq = member(library, "clientreq");
        clientreq && *clientreq == false) {
      continue;
    }
    if (const json::Value* rules = member(library, "rules"); rules && rules->is_array()) {
      if (!check_rules(*rules, {}, context.platform)) continue;
    }
    auto resolved = resolve_one(library, context);
    if (!resolved) return std::unexpected(resolved.error());
    // ResolvedLibrary does not carry the classifier, so it is worked out again here. Without it,
    // the native of "g:a:1" would get the key "g:a:", the same as the plain jar, and one would be
    // dropped as a duplicate.
    const auto classifier = resolved->kind == LibraryKind::Native
                                ? native_classifier(library, context.platform)
                                : std::nullopt;
    resolved->key = library_key(library, classifier ? &*classifier : nullptr);
    // Metadata comes from the network: a path must not reach outside the
    // libraries directory.
    if (!is_contained_path(resolved->download.path)) {
      return std::unexpected(
          Error(Error::Kind::BadVersionJson,
                "library path outside the libraries directory: " + resolved->download.path));
    }
    out.push_back(std::move(*resolved));
  }
  return out;
}

}  // namespace version
