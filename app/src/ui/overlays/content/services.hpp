#pragma once
// What the content overlay's handlers and tasks need from the program: the
// window they report to, the directories, the service addresses and the HTTP
// client with its response cache. Set once by the overlay's start-up (tests set
// their own); tasks take copies.

#include <QPointer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "curseforge/client.hpp"
#include "http_cache/cache.hpp"
#include "modrinth/client.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"

namespace ui::overlays::content {

struct Services {
  QPointer<QObject> window;
  std::filesystem::path instances_root;
  std::filesystem::path launcher_dir;  // `favorites.json`, `modpacks`
  std::filesystem::path cache_dir;     // the mod caches
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  std::shared_ptr<::http_cache::Cache> http_cache;  // icons; none: fetched plainly
  // Sent to the official CurseForge API only; never logged.
  std::optional<std::string> curseforge_key;

  modrinth::Settings modrinth() const { return modrinth::Settings::from(endpoints, http); }
  curseforge::Settings curseforge() const {
    return curseforge::Settings::from(endpoints, http, curseforge_key);
  }
  std::filesystem::path instance_dir(const std::string& id) const { return instances_root / id; }
};

// The UI thread's copy.
Services& services();

inline constexpr const char* kWiringTarget = "pelmo_launcher::ui::overlays::content::wiring";
inline constexpr const char* kSearchTarget = "pelmo_launcher::ui::overlays::content::search";

}  // namespace ui::overlays::content
