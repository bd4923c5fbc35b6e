#pragma once
// The application context: what the use cases need from the process (the
// directory layout, the service addresses, the HTTP client and its response
// cache, the settings, the task runtime, the clock), built once at start-up and
// handed down, so no library has to reach for a process-wide value and tests
// can build one each.

#include <expected>
#include <memory>
#include <string>
#include <string_view>

#include "context/clock.hpp"
#include "context/settings_store.hpp"
#include "http_cache/cache.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"

namespace context {

// The launcher's version as released, e.g. "0.1.0-alpha.3".
std::string_view app_version();

struct AppContext {
  storage::LauncherPaths paths;
  shared::Endpoints endpoints;
  shared::HttpClientHandle http;
  std::shared_ptr<::http_cache::Cache> http_cache;
  std::shared_ptr<SettingsStore> settings;
  support::runtime::Runtime* runtime = nullptr;  // the process's, or a test's own
  Clock clock;
  std::string version = std::string(app_version());
  // How long each kind of request may wait (shared/service_times.hpp): the
  // launcher's table; tests give shorter ones.
  shared::ServiceTimes times = shared::kServiceTimes;
};

// Creates the data directories of `paths`. The error is the one message to
// print before the launcher gives up.
[[nodiscard]] std::expected<void, std::string> prepare_dirs(const storage::LauncherPaths& paths);

// Builds the launcher's context: loads the settings (what was wrong with the
// file is the store's problem(), for the window to tell), builds the HTTP client with the version
// and the proxy choice and opens the response cache.
std::unique_ptr<AppContext> build_app_context(storage::LauncherPaths paths,
                                              shared::Endpoints endpoints,
                                              support::runtime::Runtime& runtime);

}  // namespace context
