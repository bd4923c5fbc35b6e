/*
 * Installs a Mojang Java runtime for Linux below the launcher's runtime directory. The Java
 * version comes from the caller or from the version document of an instance's game; its component
 * is looked up in the runtime index, which leads to a manifest of files and links. The manifest is
 * checked, its files are downloaded, and only then are links made and modes set. Paths and link
 * targets come from the network, so they are tested both as text and against the real directories.
 */
#include "install/java.hpp"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <variant>

#include "download/engine.hpp"
#include "http.hpp"
#include "logging/log.hpp"
#include "shared/utf8.hpp"
#include "version/document.hpp"
#include "version/libraries.hpp"
#include "version/resolved.hpp"
#include "version/rules.hpp"

namespace install::java {
namespace {

namespace fs = std::filesystem;
namespace jr = version::java_runtime;
constexpr std::string_view kTarget = "install::java";

Error unsafe_entry(std::string_view path) {
  return Error(Error::Kind::Message,
               "Unsafe entry in the Java runtime manifest: " + shared::utf8::lossy(path));
}

// Whether `path` (already normal) is `root` or lies below it.
bool is_within(const fs::path& path, const fs::path& root) {
  // Compares whole path components, not characters, so `/runtime2` is not taken to lie within
  // `/runtime`.
  auto [r, p] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  // A root written with a trailing slash ends in an empty component, which a path below it does
  // not match; that one mismatch is allowed.
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}

// Where a link's target leads, seen from the link's directory `from` (relative
// to the runtime root), without touching the disk; none for absolute targets.
bool link_stays_inside(std::string_view link_path, std::string_view target) {
  fs::path t(target);
  // System calls end a path at a NUL byte, so a target holding one would lead somewhere other than
  // the text tested here.
  if (target.empty() || t.is_absolute() || target.find('\0') != std::string_view::npos) {
    return false;
  }
  // The root is a mere prefix for the calculation. Link `bin/java` with target `../lib/x` gives
  // `/runtime/lib/x` and passes; `../../x` gives `/x` and fails.
  fs::path root("/runtime");
  fs::path resolved = ((root / fs::path(link_path)).parent_path() / t).lexically_normal();
  return is_within(resolved, root);
}

std::expected<version::ResolvedVersion, Error> resolve_version(const std::string& minecraft,
                                                               const Context& context) {
  // The id becomes part of a file path in the next step, so it is tested first.
  if (!version::is_valid_version_id(minecraft)) {
    return std::unexpected(
        Error::from(version::Error(version::Error::Kind::InvalidMinecraftVersion)));
  }
  auto document =
      version::read_version_file(version::version_json_path(context.dirs.versions_dir, minecraft));
  if (!document) {
    const auto& e = document.error();
    // Only a parse failure keeps its kind; every other failure to read the document is reported as
    // Io.
    return std::unexpected(Error(
        e.kind() == version::Error::Kind::Json ? Error::Kind::Json : Error::Kind::Io, e.message()));
  }
  auto resolved = version::load_version(*document, context.dirs.versions_dir, {},
                                        version::Context::from(context.endpoints));
  if (!resolved) return std::unexpected(Error::from(resolved.error()));
  return std::move(*resolved);
}

// Installs the runtime `java` names for `platform`.
std::expected<fs::path, Error> install_runtime(const version::JavaVersion& java,
                                               const Context& context,
                                               const download::DownloadSettings& settings,
                                               const download::Progress& progress,
                                               const java_discovery::resolve::Platform& platform,
                                               std::stop_token stop) {
  const std::string& component = java.component;
  // It names the directory the runtime is written to: refuse it before any fetch.
  if (!java_discovery::resolve::is_runtime_component(component)) {
    return std::unexpected(
        Error(Error::Kind::Message, java_discovery::Error::invalid_component(component).message()));
  }

  const MetadataWait wait{stop, context.times};
  auto index = detail::get_parsed(
      *context.http, context.endpoints.version_meta + std::string(jr::kIndexPath), wait,
      &shared::ServiceTimes::runtime_index_request, jr::parse_runtime_index);
  if (!index) return std::unexpected(index.error());

  // Any system other than Linux, and any processor `platform_key` does not know, ends in
  // NoJavaRuntime.
  auto key = platform.os_family == "linux" ? platform_key(platform.arch) : std::nullopt;
  if (!key) return std::unexpected(Error(Error::Kind::NoJavaRuntime));
  // `platform_key` has just two results, so whatever is not "linux" is the 32-bit table.
  const jr::ComponentMap& components = *key == "linux" ? index->linux_ : index->linux_i386;
  auto builds = components.find(component);
  // A component may be listed with no builds; `front()` below needs at least one.
  if (builds == components.end() || builds->second.empty()) {
    return std::unexpected(Error(Error::Kind::NoJavaRuntime));
  }
  auto directory = java_discovery::resolve::mojang_runtime_directory(context.dirs.runtime_dir,
                                                                     platform, component);
  if (!directory) return std::unexpected(Error(Error::Kind::NoJavaRuntime));

  // The manifest names every file and executable of the runtime: it must be
  // the one the index names before any of it is used.
  const auto& named = builds->second.front().manifest;
  auto manifest = detail::get_checked_parsed(
      *context.http, named.url, wait, &shared::ServiceTimes::runtime_index_request,
      detail::named_sha1(named.sha1), named.size, jr::parse_runtime_manifest);
  if (!manifest) return std::unexpected(manifest.error());
  // Has to come before the download, which joins the manifest's paths to the runtime directory and
  // writes there.
  if (auto checked = check_manifest(*manifest); !checked) return std::unexpected(checked.error());

  // Files come first because setting a mode needs the file to exist. `stop` can be moved here as
  // this is its last use; `wait` was built from it earlier.
  auto downloaded = download::download_all(manifest_download_items(*directory, *manifest), settings,
                                           progress, std::move(stop));
  if (!downloaded) return std::unexpected(Error::from(downloaded.error()));
  if (auto applied = apply_links_and_modes(*directory, *manifest); !applied) {
    return std::unexpected(applied.error());
  }
  return *directory;
}

}  // namespace

// Maps our processor names to the index's platform names; none means that no runtime can be
// chosen.
std::optional<std::string_view> platform_key(std::string_view arch) {
  if (arch == "x64") return "linux";
  if (arch == "x86") return "linux-i386";
  return std::nullopt;
}

// Works on the text alone and stops at the first bad entry. Links are tested twice: where they are
// placed, and where they point.
std::expected<void, Error> check_manifest(const jr::Manifest& manifest) {
  for (const auto& [path, info] : manifest.files) {
    if (!version::is_contained_path(path)) return std::unexpected(unsafe_entry(path));
    if (const auto* link = std::get_if<jr::JavaLink>(&info.entry)) {
      if (!link_stays_inside(path, link->target)) {
        return std::unexpected(unsafe_entry(path + " -> " + link->target));
      }
    }
  }
  return {};
}

// Adapts the entries chosen by the function of the same name in `jr` to the engine's items. Each
// item carries the size and SHA-1 from the manifest, so the engine has both to compare with.
std::vector<download::DownloadItem> manifest_download_items(const fs::path& runtime_dir,
                                                            const jr::Manifest& manifest) {
  std::vector<download::DownloadItem> items;
  for (auto& file : jr::manifest_download_items(runtime_dir, manifest.files)) {
    items.push_back({file.size, download::Checksum::sha1(std::move(file.sha1)), std::move(file.url),
                     std::move(file.target), download::MirrorClass::Other});
  }
  return items;
}

std::expected<void, Error> apply_links_and_modes(const fs::path& runtime_dir,
                                                 const jr::Manifest& manifest) {
  // Callers can reach this function without going through `install_runtime`, so it repeats the
  // check before touching the disk.
  if (auto checked = check_manifest(manifest); !checked) return checked;
  logging::info(kTarget, "Creating links and setting permissions");
  std::error_code ec;
  // Symbolic links in the runtime directory's own path are resolved, because `from` below is
  // canonical too. Otherwise a runtime kept behind a link would seem to have all its links leading
  // outside.
  const fs::path root = fs::weakly_canonical(runtime_dir, ec);
  if (ec) return std::unexpected(Error::io(ec));
  for (const auto& [entry, info] : manifest.files) {
    const fs::path path = runtime_dir / entry;
    if (const auto* file = std::get_if<jr::JavaFile>(&info.entry)) {
      // Files without the executable flag keep the mode they were written with.
      if (!file->executable) continue;
      (void)fs::status(path, ec);
      // `replace` sets the mode outright instead of adding bits: the owner may write, everyone may
      // read and run. An error from the status call skips this and is returned by the next line.
      if (!ec) fs::permissions(path, static_cast<fs::perms>(0755), fs::perm_options::replace, ec);
      if (ec) return std::unexpected(Error::io(ec));
    } else if (const auto* link = std::get_if<jr::JavaLink>(&info.entry)) {
      // A directory may hold nothing but links, in which case the download did not create it.
      fs::create_directories(path.parent_path(), ec);
      if (ec) return std::unexpected(Error::io(ec));
      // The directory the link lands in, with the links on the way resolved,
      // is what its target is read from.
      const fs::path from = fs::canonical(path.parent_path(), ec);
      if (ec) return std::unexpected(Error::io(ec));
      // The textual check cannot see links made earlier in this loop. Suppose `p/q` points to
      // `..`, the runtime root. Then `p/q/l` with target `../x` looks like `p/x` on paper, but
      // really leads to `x` beside the root, and is refused here.
      if (!is_within((from / link->target).lexically_normal(), root)) {
        return std::unexpected(unsafe_entry(entry + " -> " + link->target));
      }
      std::error_code ignored;
      // `create_symlink` fails when the name is taken, so a link from an earlier install must go
      // first. A failed removal needs no handling of its own, since the next call then reports the
      // error.
      fs::remove(path, ignored);
      fs::create_symlink(link->target, path, ec);
      if (ec) return std::unexpected(Error::io(ec));
    }
  }
  return {};
}

// Takes the platform from the host; the overload with an explicit `Platform` does the work.
std::expected<fs::path, Error> install_java_runtime(const instance::InstanceRuntime& runtime,
                                                    const Context& context,
                                                    const download::DownloadSettings& settings,
                                                    const download::Progress& progress,
                                                    std::stop_token stop) {
  const auto& host = version::host_platform();
  return install_java_runtime(runtime, context, settings, progress, {host.os_name, host.arch},
                              std::move(stop));
}

std::expected<fs::path, Error> install_java_runtime(
    const instance::InstanceRuntime& runtime, const Context& context,
    const download::DownloadSettings& settings, const download::Progress& progress,
    const java_discovery::resolve::Platform& platform, std::stop_token stop) {
  // Reads the game's version document from the versions directory, so that must have been saved
  // before this call.
  auto resolved = resolve_version(runtime.minecraft, context);
  if (!resolved) return std::unexpected(resolved.error());
  return install_runtime(resolved->java_version, context, settings, progress, platform,
                         std::move(stop));
}

// For callers that already hold the Java version: no version document is read.
std::expected<fs::path, Error> install_java_runtime(const version::JavaVersion& java,
                                                    const Context& context,
                                                    const download::DownloadSettings& settings,
                                                    const download::Progress& progress,
                                                    std::stop_token stop) {
  const auto& host = version::host_platform();
  return install_runtime(java, context, settings, progress, {host.os_name, host.arch},
                         std::move(stop));
}

}  // namespace install::java
