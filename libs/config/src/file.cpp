#include "config/file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "logging/log.hpp"
#include "records/file_store.hpp"

namespace fs = std::filesystem;

namespace config {
namespace {

constexpr std::string_view kTarget = "config";

Error io_error(std::error_code ec) {
  return Error(Error::Kind::Io, ec.message());
}

// A file the user made read-only keeps its content: the rename of an atomic
// write would replace it all the same. Checked by its permission bits too, since
// the superuser may write any file.
std::expected<void, Error> check_writable(const fs::path& path) {
  struct stat metadata {};
  if (::stat(path.c_str(), &metadata) != 0) return {};  // nothing there yet
  if (::access(path.c_str(), W_OK) != 0 || (metadata.st_mode & 0222) == 0) {
    return std::unexpected(io_error(std::make_error_code(std::errc::permission_denied)));
  }
  return {};
}

std::expected<void, Error> prepare_write(const fs::path& path) {
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return std::unexpected(io_error(ec));
  }
  return check_writable(path);
}

// The settings file: written owner-only (it may hold tokens), never over a
// read-only file, its folder created when missing.
records::FileStore<Config, Error> store(const fs::path& path) {
  return {path,
          {.parse = Config::from_toml,
           .format = Config::to_toml,
           .io_error = io_error,
           .write = shared::kOwnerOnly,
           .prepare_write = prepare_write}};
}

// The log line that says why the file is replaced by the defaults.
void log_reset(records::ResetReason why) {
  switch (why) {
    case records::ResetReason::Missing:
      logging::info(kTarget, "No config file, using default config");
      break;
    case records::ResetReason::Unreadable:
      logging::error(kTarget, "Could not read config file, reset it");
      break;
    case records::ResetReason::Invalid:
      logging::error(kTarget, "Config file is not a toml file, reset it");
      break;
  }
}

}  // namespace

std::expected<Config, Error> load_from(const fs::path& path) {
  bool reset = false;
  auto config = store(path).load_or_reset([&](records::ResetReason why) {
    reset = true;
    log_reset(why);
  });
  if (!config) return config;
  if (reset) {
    logging::debug(kTarget, "Saved config to file");
  } else {
    logging::info(kTarget, "Loaded config from file");
  }
  return config;
}

std::expected<StartupLoad, Error> load_leaving_reset(const fs::path& path) {
  auto loaded = store(path).load_or_default(log_reset);
  if (!loaded) return std::unexpected(loaded.error());
  if (!loaded->reset) logging::info(kTarget, "Loaded config from file");
  return StartupLoad{std::move(loaded->value), loaded->reset};
}

std::expected<Config, Error> reset_at(const fs::path& path) {
  Config defaults;
  if (auto saved = save_to(path, defaults); !saved) return std::unexpected(saved.error());
  return defaults;
}

std::expected<void, Error> save_to(const fs::path& path, const Config& config) {
  if (auto written = store(path).save(config); !written) return written;
  logging::debug(kTarget, "Saved config to file");
  return {};
}

}  // namespace config
