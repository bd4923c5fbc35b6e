#pragma once
// What the content overlay's handlers and tasks need from the program: the
// window they report to, the directories, the service addresses and the HTTP
// client with its response cache. Given to the overlay's controller (tests
// give their own); tasks take copies.

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

#include "http_cache/cache.hpp"
#include "ui/services/selection.hpp"
#include "usecases/instance_content/content.hpp"

namespace ui::overlays::content {

// The content use cases' services, with the window and the icon cache.
struct Services : usecases::instance_content::Services {
  QPointer<QObject> window;
  std::shared_ptr<::http_cache::Cache> http_cache;  // icons; none: fetched plainly
  // The instance whose content is shown; told when the overlay changed an
  // instance's files.
  ui::services::Selection* selection = nullptr;
  // The interface language chosen in the settings (a language setting; empty:
  // the system's). Unset: none is chosen.
  std::function<std::string()> language;
};

inline constexpr const char* kWiringTarget = "pelmo_launcher::ui::overlays::content::wiring";
inline constexpr const char* kSearchTarget = "pelmo_launcher::ui::overlays::content::search";

}  // namespace ui::overlays::content
