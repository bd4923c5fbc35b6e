/*
 * Supplies the updater with its surroundings: environment values, the running executable's path
 * and the HTTP client, bundled in one Context.
 */
#include "update/context.hpp"

#include <cstdlib>
#include <system_error>

namespace update {

std::optional<std::string> process_env(std::string_view name) {
  // The copy gives getenv the terminating null that a string_view may lack.
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path running_executable() {
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An empty path stands for failure, so callers test for emptiness.
  if (ec) return {};
  return path;
}

std::optional<std::string> Context::getenv(std::string_view name) const {
  // A lookup set on the context replaces the process environment entirely, with no fallback for
  // names it doesn't know.
  return env ? env(name) : process_env(name);
}

shared::HttpClient& Context::client() const {
  return *http;
}

Context process_context(std::filesystem::path launcher_dir, std::string service_base,
                        std::string running_version, shared::HttpClientHandle http) {
  Context context;
  context.launcher_dir = std::move(launcher_dir);
  context.service_base = std::move(service_base);
  context.running_version = std::move(running_version);
  context.http = std::move(http);
  context.executable = running_executable();
  return context;
}

}  // namespace update
