/*
 * Chooses, downloads and removes content for an instance. An install derives filters from the
 * instance's runtime, settles the target folder, picks one file through the CurseForge or the
 * Modrinth branch, downloads it and, for a mod, stores its digest against the project. Both
 * branches end in make_item, so the same checks on name, address and digest apply to either
 * platform. Failures travel as an Error whose cause is a local Problem or an error from a layer
 * below. Removal is separate and reports plain error codes or the content layer's own error.
 */
#include "usecases/instance_content/content.hpp"

#include <charconv>
#include <nlohmann/json.hpp>

#include "content/mods/remote/cache.hpp"
#include "content/mods/remote/hash.hpp"
#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"
#include "content/saves.hpp"
#include "download/engine.hpp"
#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "shared/file_walk.hpp"
#include "shared/text.hpp"
#include "shared/utf8.hpp"
#include "usecases/instance_content/search.hpp"
#include "usecases/storage/activity.hpp"

namespace usecases::instance_content {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace remote = content::remote;
namespace mr = remote::modrinth;
namespace cf = remote::curseforge;
using Item = std::expected<download::DownloadItem, Error>;

constexpr const char* kRemoteTarget = "content::mods::remote";

std::unexpected<Error> bad_reply(std::string detail) {
  return std::unexpected(Error{Problem{Problem::Reason::BadReply, std::move(detail)}});
}

std::unexpected<Error> no_suitable_file(std::string detail) {
  return std::unexpected(Error{Problem{Problem::Reason::NoSuitableFile, std::move(detail)}});
}

// Nothing unchecked is installed: the digest must be there, the address a web
// one, the name a plain file name.
Item make_item(std::optional<std::string> digest, std::string url, const std::string& name,
               std::optional<std::uint64_t> size, const std::filesystem::path& dir) {
  if (!is_plain_file_name(name)) return bad_reply("invalid file name");
  if (!is_web_address(url)) return bad_reply("unsupported download url");
  if (!digest || digest->empty()) return bad_reply("no file digest");
  // Lower-casing gives the checksum one spelling, whichever case the platform sent.
  auto hex = shared::text::ascii_lower(*digest);
  download::DownloadItem item;
  item.size = size;
  // The digest's length picks the algorithm: 40 hex digits are taken as SHA-1, which the
  // CurseForge branch passes, and other lengths as SHA-512, which the Modrinth branch passes.
  item.checksum = hex.size() == 40 ? download::Checksum::sha1(std::move(hex))
                                   : download::Checksum::sha512(std::move(hex));
  item.url = std::move(url);
  item.path = dir / name;
  return item;
}

// The query narrows the list by game version and loader, then the first file marked available
// wins, or the first file of all when none is marked. A file without an address costs a second
// request.
Item curseforge_file(const Services& svc, const Project& project, const InstanceFilters& filters,
                     const std::filesystem::path& dir, const std::stop_token& stop) {
  const auto mod_id = curseforge_id(project.id);
  if (!mod_id) {
    return std::unexpected(
        Error{Problem{Problem::Reason::NotAProjectId, "not a CurseForge mod id"}});
  }
  json query = json::object();
  if (filters.game_version) query["gameVersion"] = *filters.game_version;
  // Resource packs are asked for without a loader. A loader that curseforge_loader_type has no
  // number for also leaves the query unfiltered instead of failing.
  if (filters.loader_id && project.kind != Kind::ResourcePacks) {
    if (auto number = curseforge_loader_type(*filters.loader_id)) query["modLoaderType"] = *number;
  }
  const auto settings = svc.curseforge();
  const std::string mod = std::to_string(*mod_id);
  auto reply = curseforge::request(settings, "GET", {"v1", "mods", mod, "files"}, query,
                                   shared::Wait::within(svc.times.files_whole, stop));
  if (!reply) return std::unexpected(Error{reply.error()});
  auto read = remote::read_reply<cf::FilesReply>(*reply);
  // A reply that cannot be read and one without data both become an empty list, so they end as
  // NoSuitableFile, not BadReply.
  const auto files =
      read && read->data ? std::move(*read->data) : decltype(cf::FilesReply::data)::value_type{};
  if (files.empty()) return no_suitable_file("no compatible CurseForge file");
  const auto available = std::ranges::find_if(
      files, [](const auto& file) { return file && file->is_available == true; });
  // Entries of the list may be null. The search skips those, but the fallback to the front does
  // not, hence the null check that follows.
  const auto& file = available == files.end() ? files.front() : *available;
  if (!file || !file->id) return bad_reply("no file id");
  auto url = file->download_url.value_or("");
  // A missing address and an empty one are treated alike. The second request gets a wait of its
  // own, so the two together may take longer than one files_whole.
  if (url.empty()) {
    auto link = curseforge::request(
        settings, "GET", {"v1", "mods", mod, "files", std::to_string(*file->id), "download-url"},
        {}, shared::Wait::within(svc.times.files_whole, stop));
    if (!link) return std::unexpected(Error{link.error()});
    auto read = remote::read_reply<cf::DownloadUrlReply>(*link);
    if (!read || !read->data) return bad_reply("no download url");
    url = std::move(*read->data);
  }
  const auto sha1 =
      std::ranges::find_if(file->hashes, [](const cf::FileHash& hash) { return hash.algo == 1; });
  // Without a matching hash the digest stays unset, and make_item then refuses the file.
  std::optional<std::string> digest;
  if (sha1 != file->hashes.end()) digest = sha1->value;
  if (!file->file_name) return bad_reply("no file name");
  auto item =
      make_item(std::move(digest), std::move(url), *file->file_name, file->file_length, dir);
  if (item) item->mirror_class = static_cast<download::MirrorClass>(6);
  return item;
}

// Versions are compared as whole strings: with a filter of "1.20.1", a version listing only "1.20"
// does not suit. One that lists no game versions at all suits any filter.
bool suits(const mr::Version& version, const std::optional<std::string>& game_version) {
  return !game_version || version.game_versions.empty() ||
         std::ranges::find(version.game_versions, *game_version) != version.game_versions.end();
}

Item modrinth_file(const Services& svc, const Project& project, const InstanceFilters& filters,
                   const std::filesystem::path& dir, const std::stop_token& stop) {
  modrinth::VersionParams params;
  if (filters.loader_id && project.kind != Kind::ResourcePacks) {
    // The parameter is a JSON array in text form, so the loader fabric is sent as ["fabric"].
    params.loaders = json::array({*filters.loader_id}).dump();
  }
  if (filters.game_version) params.game_versions = json::array({*filters.game_version}).dump();
  auto reply = modrinth::project_versions(svc.modrinth(), project.id, params,
                                          shared::Wait::within(svc.times.files_whole, stop));
  if (!reply) return std::unexpected(Error{reply.error()});
  const auto versions = remote::read_list<mr::Version>(*reply);
  auto has_files = [](const mr::Version& version) { return !version.files.empty(); };
  auto chosen = std::ranges::find_if(versions, [&](const mr::Version& version) {
    return has_files(version) && suits(version, filters.game_version);
  });
  // The game version is a preference here, not a condition: if no version with files suits, the
  // first one that has files is taken. Only a list without any files fails.
  if (chosen == versions.end()) chosen = std::ranges::find_if(versions, has_files);
  if (chosen == versions.end()) return no_suitable_file("no compatible Modrinth version");
  const auto& files = chosen->files;
  const auto primary =
      std::ranges::find_if(files, [](const auto& file) { return file && file->primary == true; });
  // The file marked primary is preferred, else the first is used, which may be a null entry.
  const auto& file = primary == files.end() ? files.front() : *primary;
  if (!file) return bad_reply("no downloadable file");
  if (!file->url) return bad_reply("no download url");
  if (!file->filename) return bad_reply("no file name");
  std::optional<std::string> digest;
  if (file->hashes) digest = file->hashes->sha512;
  auto item = make_item(std::move(digest), *file->url, *file->filename, file->size, dir);
  if (item) item->mirror_class = download::MirrorClass::ModrinthCdn;
  return item;
}

// The installed check finds a project's files through the digests that the mod
// list has tied to it, and the list identifies a new file only when it runs
// again. The file just fetched for this project is tied to it at once, so the
// check that follows the install sees it.
void remember_project(const Services& svc, const Project& project,
                      const std::filesystem::path& file) {
  // The key is SHA-512 for both platforms, although a CurseForge download carries a SHA-1. If the
  // file cannot be hashed nothing is stored, and the install still counts as done.
  auto digest = content::mods::remote::sha512_file(file);
  if (!digest) return;
  content::mods::remote::ProjectIds ids;
  if (project.platform == Platform::CurseForge) {
    const auto id = curseforge_id(project.id);
    if (!id) return;
    // The id is written back from the number, so "+12" is stored as "12". CurseForge ids go in the
    // last argument of save_identities, Modrinth ids in the one before it.
    ids.emplace(std::move(*digest), std::to_string(*id));
    content::mods::remote::save_identities(content::mods::remote::mod_cache_dir(svc.cache_dir), {},
                                           ids);
  } else {
    ids.emplace(std::move(*digest), project.id);
    content::mods::remote::save_identities(content::mods::remote::mod_cache_dir(svc.cache_dir), ids,
                                           {});
  }
}

// Compares whole components, not characters: with the root /a/b, /a/b/c is inside and /a/bc is
// not. It does not touch the disk, so links and ".." must be resolved by the caller.
bool is_inside(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

// Resolving needs an existing path; one that is gone, or cannot be reached, comes back as it was
// given.
fs::path canonical_or_same(const fs::path& path) {
  std::error_code ec;
  auto resolved = fs::canonical(path, ec);
  return ec ? path : resolved;
}

}  // namespace

std::string Error::message() const {
  // Each cause other than Problem must offer a message() of its own; a new alternative without one
  // will not compile.
  return std::visit(
      [](const auto& e) -> std::string {
        if constexpr (std::is_same_v<std::decay_t<decltype(e)>, Problem>) {
          return e.detail;
        } else {
          return e.message();
        }
      },
      cause);
}

bool is_web_address(std::string_view text) {
  const auto lower = shared::text::ascii_lower(text.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

std::optional<std::int64_t> curseforge_id(std::string_view text) {
  // from_chars accepts no plus sign, so one is stripped by hand: "+12" gives 12, while "+" and
  // "++12" give nothing.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int64_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12a" stops early and is refused, as is a value too large
  // for 64 bits.
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

// A filter left unset means no restriction, so an instance without a runtime accepts any game
// version and loader.
InstanceFilters filters_of(const std::optional<instance::InstanceRuntime>& runtime) {
  InstanceFilters filters;
  if (!runtime) return filters;
  if (!runtime->minecraft.empty()) filters.game_version = runtime->minecraft;
  if (runtime->mod_loader_type) {
    filters.loader_id = shared::text::ascii_lower(instance::to_string(*runtime->mod_loader_type));
  }
  return filters;
}

std::expected<fs::path, Error> target_dir(const Services& svc, const std::string& instance_id,
                                          Kind kind) {
  // Modpacks go to a folder shared by the whole launcher, so the instance id is not looked up for
  // them.
  if (kind == Kind::Modpacks) return svc.launcher_dir / "modpacks";
  auto dir = svc.instance_dir(instance_id);
  if (!dir) return std::unexpected(Error{Problem{Problem::Reason::Folder, dir.error().message()}});
  return *dir / (kind == Kind::ResourcePacks ? "resourcepacks" : "mods");
}

// The name is joined to the target folder, so a slash or a bare ".." could lead out of it:
// "a/b.jar" is refused, "a..b.jar" is fine. A NUL would cut the path short in system calls.
bool is_plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

Item choose_file(const Services& svc, const Project& project, const InstanceFilters& filters,
                 const fs::path& dir, std::stop_token stop) {
  return project.platform == Platform::CurseForge
             ? curseforge_file(svc, project, filters, dir, stop)
             : modrinth_file(svc, project, filters, dir, stop);
}

std::expected<fs::path, Error> install_project(const Services& svc, const Project& project,
                                               const std::string& instance_id,
                                               const ProgressReport& report, std::stop_token stop) {
  // Kept in a named local so that the hold spans the whole install, early returns included.
  const auto installing = storage::activity().hold(storage::Activity::Kind::Install);
  std::optional<instance::InstanceRuntime> runtime;
  // An instance that does not load is no failure at this point; the choice then runs without
  // filters.
  if (auto loaded = instance::load_instance(svc.instances_root, instance_id)) {
    runtime = loaded->config.runtime;
  }
  const auto dir = target_dir(svc, instance_id, project.kind);
  if (!dir) return std::unexpected(dir.error());
  // The file is chosen before the folder is created, so a failed choice leaves no new empty folder
  // behind.
  auto item = choose_file(svc, project, filters_of(runtime), *dir, stop);
  if (!item) return std::unexpected(item.error());
  std::error_code ec;
  fs::create_directories(*dir, ec);
  if (ec) return std::unexpected(Error{Problem{Problem::Reason::Folder, ec.message()}});
  download::Progress progress;
  download::ProgressNotifier notifier(report);
  // The download writes to progress while the notifier passes snapshots of it to the caller's
  // report; both are declared outside the call because both lambdas refer to them.
  auto outcome = download::track_progress(
      [&] { return download::download_file(*svc.http, *item, progress, stop); }, progress,
      [&](const download::ProgressSnapshot& snapshot) { notifier.update(snapshot); });
  if (!outcome) return std::unexpected(Error{install::Error::from(outcome.error())});
  // Runs only after a successful download, since it hashes the finished file on disk.
  if (project.kind == Kind::Mods) remember_project(svc, project, item->path);
  return item->path;
}

std::expected<void, std::error_code> remove_file(const fs::path& path) {
  std::error_code ec;
  (void)fs::symlink_status(path, ec);
  // A path that is already missing is an error here, unlike in remove_installed_files. The link
  // itself is examined, so a dangling link gets past this check.
  if (ec) return std::unexpected(ec);
  // A link is removed itself; a pack folder goes whole, its links unfollowed,
  // and a mount in it (another disk) is left whole.
  auto removed = shared::walk::remove_path(path, {.first = {"pack.mcmeta"}});
  // The error text marks the failure, and its code may be unset. The general I/O error stands in
  // then, so the caller does not receive a code that means success.
  if (!removed.error.empty())
    return std::unexpected(removed.code ? removed.code : std::make_error_code(std::errc::io_error));
  // Other parts of the folder may be gone by now, but a mount left behind still means the path
  // exists, so the caller gets an error. The log names the first mount only.
  if (!removed.mounts.empty()) {
    logging::warn(kRemoteTarget, "left whole, as another disk or mount is there: {}",
                  shared::utf8::lossy((path.parent_path() / removed.mounts.front()).string()));
    return std::unexpected(std::make_error_code(std::errc::device_or_resource_busy));
  }
  return {};
}

// Works through the whole list even after a failure. A file outside the instance directory is
// logged and skipped without making the result an error.
std::expected<void, std::error_code> remove_installed_files(const Services& svc,
                                                            const std::string& instance_id,
                                                            const std::vector<fs::path>& files) {
  const auto dir = svc.instance_dir(instance_id);
  if (!dir) return std::unexpected(std::make_error_code(std::errc::invalid_argument));
  std::optional<std::error_code> first;
  // The root is resolved in the same way as the files; otherwise a link in the instance's own path
  // would make its files look outside.
  const auto root = canonical_or_same(*dir);
  for (const auto& file : files) {
    const auto resolved = canonical_or_same(file);
    if (!is_inside(resolved, root)) {
      logging::warn(kRemoteTarget, "Refusing to remove file outside instance root: {}",
                    resolved.string());
      continue;
    }
    // A file that is gone already is what Remove asks for.
    std::error_code ec;
    if (fs::remove(resolved, ec); ec) {
      logging::warn(kRemoteTarget, "Failed to remove file {}: {}", resolved.string(), ec.message());
      // Only the first code is kept: if the second and third of three files fail, the first is
      // gone and the second's code is returned. The later ones appear in the log.
      if (!first) first = ec;
    }
  }
  if (first) return std::unexpected(*first);
  return {};
}

std::expected<std::vector<std::string>, content::Error> delete_world(const Services& svc,
                                                                     const std::string& instance_id,
                                                                     const std::string& folder) {
  return content::saves::delete_save(svc.instances_root, instance_id, folder);
}

}  // namespace usecases::instance_content
