#include "context/app_context.hpp"

#include "http_cache/cache.hpp"
#include "logging/log.hpp"
#include "shared/http_client.hpp"

#ifndef PELMO_VERSION
#error "PELMO_VERSION is set by the build"
#endif

namespace context {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher";

}  // namespace

std::string_view app_version() {
  return PELMO_VERSION;
}

std::expected<void, std::string> prepare_dirs(const storage::LauncherPaths& paths) {
  if (auto dirs = storage::launcher::ensure_dirs(paths); !dirs) {
    return std::unexpected(dirs.error().message());  // already names what failed
  }
  std::error_code ec;
  std::filesystem::create_directories(paths.instances_dir, ec);  // listing reports it later
  return {};
}

std::unique_ptr<AppContext> build_app_context(storage::LauncherPaths paths,
                                              shared::Endpoints endpoints,
                                              support::runtime::Runtime& runtime) {
  auto context = std::make_unique<AppContext>();
  context->paths = std::move(paths);
  context->endpoints = std::move(endpoints);
  context->runtime = &runtime;
  context->settings = std::make_shared<SettingsStore>(context->paths.config_file);
  // The defaults that stand in for a missing file, or one moved aside, are
  // written beside start-up: the settings are the defaults whether that
  // succeeds or not, and the write waits for the disk. A file that could not
  // be read is left alone (the store refuses every save over it).
  if (context->settings->load_leaving_reset()) {
    runtime.spawn_blocking_task([settings = context->settings](std::stop_token) {
      if (auto saved = settings->save(); !saved) {
        logging::error(kTarget, "failed to save the default config: {}", saved.error().message());
      }
    });
  }
  context->http = shared::make_http_client(context->version,
                                           context->settings->get().download.use_system_proxy);
  context->http_cache = ::http_cache::open(context->paths.cache_dir, context->http);
  return context;
}

}  // namespace context
