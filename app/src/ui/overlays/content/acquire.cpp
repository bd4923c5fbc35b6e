#include "ui/overlays/content/acquire.hpp"
#include "ui/overlays/content/detail.hpp"

#include <charconv>
#include <chrono>
#include <future>
#include <system_error>

#include "content/mods/remote/cache.hpp"
#include "content/mods/remote/hash.hpp"
#include "curseforge/client.hpp"
#include "download/engine.hpp"
#include "install/error.hpp"
#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "modrinth/client.hpp"
#include "shared/text.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/services/format_byte_size.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::overlays::content::acquire {

namespace {

using nlohmann::json;
using Item = std::expected<download::DownloadItem, common::Failure>;

std::optional<std::string> text_at(const json& object, std::string_view key) {
  if (!object.is_object()) return std::nullopt;
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::optional<std::uint64_t> size_at(const json& object, std::string_view key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_number_unsigned()) return std::nullopt;
  return found->get<std::uint64_t>();
}

// Nothing unchecked is installed: the digest must be there, the address a web
// one, the name a plain file name.
Item make_item(std::optional<std::string> digest, std::string url, const std::string& name,
               std::optional<std::uint64_t> size, const std::filesystem::path& dir) {
  if (!is_plain_file_name(name))
    return std::unexpected(common::Failure{"bad_reply", "invalid file name"});
  if (!is_web_address(url))
    return std::unexpected(common::Failure{"bad_reply", "unsupported download url"});
  if (!digest || digest->empty())
    return std::unexpected(common::Failure{"bad_reply", "no file digest"});
  auto hex = shared::text::ascii_lower(*digest);
  download::DownloadItem item;
  item.size = size;
  item.checksum = hex.size() == 40 ? download::Checksum::sha1(std::move(hex))
                                   : download::Checksum::sha512(std::move(hex));
  item.url = std::move(url);
  item.path = dir / name;
  return item;
}

Item curseforge_file(const Services& svc, const DetailTarget& detail,
                     const InstanceFilters& filters, const std::filesystem::path& dir) {
  std::int64_t mod_id = 0;
  std::string_view id = detail.project_id;
  if (!id.empty() && id.front() == '+') id.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), mod_id);
  if (id.empty() || ec != std::errc() || ptr != id.data() + id.size()) {
    return std::unexpected(common::Failure{"other", "not a CurseForge mod id"});
  }
  json query = json::object();
  if (filters.game_version) query["gameVersion"] = *filters.game_version;
  if (filters.loader_id && detail.content_kind != kKindResourcePacks) {
    static const std::pair<std::string_view, int> kTypes[] = {
        {"forge", 1}, {"fabric", 4}, {"quilt", 5}, {"neoforge", 6}};
    for (const auto& [name, number] : kTypes) {
      if (*filters.loader_id == name) query["modLoaderType"] = number;
    }
  }
  const auto settings = svc.curseforge();
  const std::string mod = std::to_string(mod_id);
  auto reply = curseforge::request(settings, "GET", {"v1", "mods", mod, "files"}, query);
  if (!reply) return std::unexpected(common::failure_of(reply.error()));
  json files = reply->is_object() && reply->contains("data") && (*reply)["data"].is_array()
                   ? (*reply)["data"]
                   : json::array();
  if (files.empty())
    return std::unexpected(common::Failure{"no_suitable_file", "no compatible CurseForge file"});
  const json* chosen = &files.front();
  for (const auto& file : files) {
    if (file.is_object() && file.contains("isAvailable") && file["isAvailable"] == true) {
      chosen = &file;
      break;
    }
  }
  const json& file = *chosen;
  auto file_id = file.is_object() ? file.find("id") : file.end();
  if (!file.is_object() || file_id == file.end() || !file_id->is_number_integer() ||
      (file_id->is_number_unsigned() && file_id->get<std::uint64_t>() > INT64_MAX)) {
    return std::unexpected(common::Failure{"bad_reply", "no file id"});
  }
  auto url = text_at(file, "downloadUrl");
  if (!url || url->empty()) {
    auto link = curseforge::request(
        settings, "GET",
        {"v1", "mods", mod, "files", std::to_string(file_id->get<std::int64_t>()), "download-url"});
    if (!link) return std::unexpected(common::failure_of(link.error()));
    url = text_at(*link, "data");
    if (!url) return std::unexpected(common::Failure{"bad_reply", "no download url"});
  }
  std::optional<std::string> digest;
  if (auto hashes = file.find("hashes"); hashes != file.end() && hashes->is_array()) {
    for (const auto& hash : *hashes) {
      if (hash.is_object() && hash.contains("algo") && hash["algo"].is_number_integer() &&
          hash["algo"].get<std::int64_t>() == 1) {
        digest = text_at(hash, "value");
        break;
      }
    }
  }
  auto name = text_at(file, "fileName");
  if (!name) return std::unexpected(common::Failure{"bad_reply", "no file name"});
  auto item =
      make_item(std::move(digest), std::move(*url), *name, size_at(file, "fileLength"), dir);
  if (item) item->mirror_class = static_cast<download::MirrorClass>(6);
  return item;
}

bool suits(const json& version, const std::optional<std::string>& game_version) {
  if (!game_version) return true;
  auto versions = version.find("game_versions");
  if (versions == version.end() || !versions->is_array() || versions->empty()) return true;
  return std::ranges::any_of(*versions, [&](const json& v) {
    return v.is_string() && v.get_ref<const std::string&>() == *game_version;
  });
}

bool has_files(const json& version) {
  if (!version.is_object()) return false;
  auto files = version.find("files");
  return files != version.end() && files->is_array() && !files->empty();
}

Item modrinth_file(const Services& svc, const DetailTarget& detail, const InstanceFilters& filters,
                   const std::filesystem::path& dir) {
  modrinth::VersionParams params;
  if (filters.loader_id && detail.content_kind != kKindResourcePacks) {
    params.loaders = json::array({*filters.loader_id}).dump();
  }
  if (filters.game_version) params.game_versions = json::array({*filters.game_version}).dump();
  auto reply = modrinth::project_versions(svc.modrinth(), detail.project_id, params);
  if (!reply) return std::unexpected(common::failure_of(reply.error()));
  const json versions = reply->is_array() ? *reply : json::array();
  const json* chosen = nullptr;
  for (const auto& version : versions) {
    if (has_files(version) && suits(version, filters.game_version)) {
      chosen = &version;
      break;
    }
  }
  if (chosen == nullptr) {
    for (const auto& version : versions) {
      if (has_files(version)) {
        chosen = &version;
        break;
      }
    }
  }
  if (chosen == nullptr)
    return std::unexpected(common::Failure{"no_suitable_file", "no compatible Modrinth version"});
  const auto& files = (*chosen)["files"];
  const json* file = &files.front();
  for (const auto& candidate : files) {
    if (candidate.is_object() && candidate.contains("primary") && candidate["primary"] == true) {
      file = &candidate;
      break;
    }
  }
  if (!file->is_object())
    return std::unexpected(common::Failure{"bad_reply", "no downloadable file"});
  auto url = text_at(*file, "url");
  if (!url) return std::unexpected(common::Failure{"bad_reply", "no download url"});
  auto name = text_at(*file, "filename");
  if (!name) return std::unexpected(common::Failure{"bad_reply", "no file name"});
  std::optional<std::string> digest;
  const json::json_pointer sha512("/hashes/sha512");
  if (file->contains(sha512) && file->at(sha512).is_string()) {
    digest = file->at(sha512).get<std::string>();
  }
  auto item = make_item(std::move(digest), std::move(*url), *name, size_at(*file, "size"), dir);
  if (item) item->mirror_class = download::MirrorClass::ModrinthCdn;
  return item;
}

// The installed check finds a project's files through the digests that the mod
// list has tied to it, and the list identifies a new file only when it runs
// again. The file just fetched for this project is tied to it at once, so the
// check that follows the install sees it.
void remember_project(const Services& svc, const DetailTarget& detail,
                      const std::filesystem::path& file) {
  auto digest = ::content::mods::remote::sha512_file(file);
  if (!digest) return;
  ::content::mods::remote::ProjectIds ids;
  if (detail.platform == kCurseForge) {
    const auto id = detail::curseforge_id(detail.project_id);
    if (!id) return;
    ids.emplace(std::move(*digest), std::to_string(*id));
    ::content::mods::remote::save_identities(::content::mods::remote::mod_cache_dir(svc.cache_dir),
                                             {}, ids);
  } else {
    ids.emplace(std::move(*digest), detail.project_id);
    ::content::mods::remote::save_identities(::content::mods::remote::mod_cache_dir(svc.cache_dir),
                                             ids, {});
  }
}

}  // namespace

InstanceFilters filters_of(const std::optional<instance::InstanceRuntime>& runtime) {
  InstanceFilters filters;
  if (!runtime) return filters;
  if (!runtime->minecraft.empty()) filters.game_version = runtime->minecraft;
  if (runtime->mod_loader_type) {
    filters.loader_id = shared::text::ascii_lower(instance::to_string(*runtime->mod_loader_type));
  }
  return filters;
}

std::filesystem::path target_dir(const Services& svc, const std::string& instance_id,
                                 std::uint8_t content_kind) {
  switch (content_kind) {
    case kKindResourcePacks:
      return svc.instance_dir(instance_id) / "resourcepacks";
    case kKindPacks:
      return svc.launcher_dir / "modpacks";
    default:
      return svc.instance_dir(instance_id) / "mods";
  }
}

bool is_plain_file_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

Item choose_file(const Services& svc, const DetailTarget& detail, const InstanceFilters& filters,
                 const std::filesystem::path& dir) {
  return detail.platform == kCurseForge ? curseforge_file(svc, detail, filters, dir)
                                        : modrinth_file(svc, detail, filters, dir);
}

std::expected<std::filesystem::path, common::Failure> install_content(
    const Services& svc, const DetailTarget& detail, const std::string& instance_id,
    const ProgressReport& report) {
  const auto installing =
      usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
  std::optional<instance::InstanceRuntime> runtime;
  if (auto loaded = instance::load_instance(svc.instances_root, instance_id)) {
    runtime = loaded->config.runtime;
  }
  const auto dir = target_dir(svc, instance_id, detail.content_kind);
  auto item = choose_file(svc, detail, filters_of(runtime), dir);
  if (!item) return std::unexpected(item.error());
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return std::unexpected(common::Failure{"install.io", ec.message()});
  download::Progress progress;
  download::ProgressNotifier notifier(report);
  auto outcome = download::track_progress(
      [&] { return download::download_file(*svc.http, *item, progress); }, progress,
      [&](const download::ProgressSnapshot& snapshot) { notifier.update(snapshot); });
  if (!outcome) return std::unexpected(common::failure_of(install::Error::from(outcome.error())));
  if (detail.content_kind == kKindMods) remember_project(svc, detail, item->path);
  return item->path;
}

void show_install_failure() {
  const auto& failure = overlay_state().install_failure;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_install_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_install_failed(failure.has_value());
}

void show_remove_failure() {
  const auto& failure = overlay_state().remove_failure;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_remove_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_remove_failed(failure.has_value());
}

void install_project() {
  auto& state = overlay_state();
  if (!state.detail) return;
  auto detail = *state.detail;
  const auto instance_id = state.instance_id;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_detail_busy(true);
  bridge.set_saved_pack_path(QString());
  state.install_failure.reset();
  show_install_failure();
  auto ticket = state.install_generation.bump();
  support::runtime::spawn_blocking_task([svc = services(), detail = std::move(detail), instance_id,
                                         ticket](std::stop_token) {
    const auto window = svc.window;
    auto report = [window, ticket](const download::ProgressSnapshot& snapshot) {
      const auto done = static_cast<qreal>(snapshot.downloaded_bytes);
      const auto total = static_cast<qreal>(snapshot.total_bytes);
      const QString text =
          QString::fromStdString(::ui::services::format_byte_size(snapshot.downloaded_bytes) +
                                 " / " + ::ui::services::format_byte_size(snapshot.total_bytes));
      support::ui::post_result(window, ticket, [done, total, text] {
        auto& bridge = globals::ContentOverlayBridge::get();
        bridge.set_download_done(done);
        bridge.set_download_total(total);
        bridge.set_download_text(text);
      });
    };
    auto outcome = install_content(svc, detail, instance_id, report);
    const bool pack = detail.content_kind == kKindPacks;
    support::ui::post_result(window, ticket, [outcome = std::move(outcome), pack] {
      auto& bridge = globals::ContentOverlayBridge::get();
      bridge.set_detail_busy(false);
      bridge.set_download_done(0);
      bridge.set_download_total(0);
      bridge.set_download_text({});
      if (!outcome) {
        logging::error(kWiringTarget, "failed to download content: {}", outcome.error().detail);
        overlay_state().install_failure = outcome.error();
        show_install_failure();
        return;
      }
      // A modpack lands outside the instance: the player is told where.
      if (pack) bridge.set_saved_pack_path(QString::fromStdString(outcome->string()));
      lists::open_mods();
      detail::check_installed();
    });
  });
}

}  // namespace ui::overlays::content::acquire
