/*
 * Loads and saves the settings through a FileStore fitted with this layer's parser, formatter and
 * error builders. Loading takes the file's record or the defaults from the store, logs the outcome
 * and tells the caller whether the defaults still need saving and whether the file must be left
 * alone. load_from acts on those flags itself, and both it and reset_at save by way of save_to.
 */
#include "config/file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace fs = std::filesystem;

namespace config {
namespace {

constexpr std::string_view kTarget = "config";

Error io_error(std::error_code ec) {
  if (ec == std::errc::read_only_file_system) return Error(Error::Kind::ReadOnly, ec.message());
  return Error(Error::Kind::Io, ec.message());
}

// A file the user made read-only keeps its content: the rename of an atomic
// write would replace it all the same. Checked by its permission bits too, since
// the superuser may write any file. A disk mounted read-only says so.
std::expected<void, Error> check_writable(const fs::path& path) {
  struct stat metadata {};
  // A path that cannot be looked up is let through, and the write that follows decides.
  if (::stat(path.c_str(), &metadata) != 0) return {};  // nothing there yet
  if (::access(path.c_str(), W_OK) != 0) {
    const std::error_code refused = shared::last_error();
    if (refused == std::errc::read_only_file_system) return std::unexpected(io_error(refused));
    return std::unexpected(io_error(std::make_error_code(std::errc::permission_denied)));
  }
  // 0222 is the write bit of owner, group and others: 0444 leaves 0 and is refused, 0644 leaves
  // 0200 and passes.
  if ((metadata.st_mode & 0222) == 0) {
    return std::unexpected(io_error(std::make_error_code(std::errc::permission_denied)));
  }
  return {};
}

// The folder comes first, then the check of the file in it. A bare "config.toml" has no parent, so
// there is no folder to make.
std::expected<void, Error> prepare_write(const fs::path& path) {
  if (path.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return std::unexpected(io_error(ec));
  }
  return check_writable(path);
}

Error unreachable(const fs::path& target, std::error_code why) {
  return Error(Error::Kind::Io, "it is a link to " + shared::utf8::lossy(target.string()) +
                                    ", which cannot be reached: " + why.message());
}

Error not_text(std::size_t line) {
  return Error(Error::Kind::Deserialize, "the text is not UTF-8 at line " + std::to_string(line));
}

// The settings file: written owner-only (it may hold tokens), never over a
// read-only file, its folder created when missing.
records::FileStore<Config, Error> store(const fs::path& path) {
  // Built anew for each call, so no state is kept here between a load and a save.
  return {path,
          {.parse = Config::from_toml,
           .format = Config::to_toml,
           .io_error = io_error,
           .write = shared::kOwnerOnly,
           .prepare_write = prepare_write,
           .not_text = not_text,
           .unreachable = unreachable}};
}

std::string shown(const fs::path& path) {
  return shared::utf8::lossy(path.string());
}

// The log lines of what start-up made of the file.
StartupLoad report(const fs::path& path, records::FileStore<Config, Error>::Loaded loaded) {
  // A file moved aside also counts as reset, so `kept` is asked first; otherwise a broken file
  // would be logged as a missing one. The first two branches rely on the store setting `problem`
  // with them.
  if (loaded.kept) {
    logging::error(kTarget, "Config file does not read ({}); kept it as {} and reset it",
                   loaded.problem->message(), shown(*loaded.kept));
  } else if (loaded.untouchable) {
    logging::error(kTarget, "Could not use config file {} ({}); it is left as it is", shown(path),
                   loaded.problem->message());
  } else if (loaded.reset) {
    logging::info(kTarget, "No config file, using default config");
  } else {
    logging::info(kTarget, "Loaded config from file");
  }
  // Apart from the chain above, because a file can read well and still fail to be rewritten. The
  // record is used all the same.
  if (loaded.write_back) {
    logging::error(kTarget, "Could not write the config file back: {}",
                   loaded.write_back->message());
  }
  // Filled by position: the two flags must stay in the order of StartupLoad's fields, as swapping
  // them would still compile.
  return StartupLoad{std::move(loaded.value), loaded.reset, std::move(loaded.problem),
                     std::move(loaded.kept), loaded.untouchable};
}

}  // namespace

StartupLoad load_leaving_reset(const fs::path& path) {
  return report(path, store(path).load_or_default());
}

std::expected<Config, Error> load_from(const fs::path& path) {
  StartupLoad loaded = load_leaving_reset(path);
  if (loaded.keep_off) return std::unexpected(std::move(*loaded.problem));
  if (loaded.save_defaults) {
    // A failed save does not fail the load: the defaults serve from memory.
    if (auto saved = save_to(path, loaded.config); !saved) {
      logging::error(kTarget, "Could not save the default config: {}", saved.error().message());
    }
  }
  // A member is not moved from by a plain return, so without std::move the record would be copied.
  return std::move(loaded.config);
}

Error left_unread_error() {
  return Error(Error::Kind::Io,
               "the settings file could not be read at start-up and is left as it is");
}

std::expected<Config, Error> reset_at(const fs::path& path) {
  Config defaults;
  // The defaults are returned once they are on disk; a failed save gives its error instead.
  if (auto saved = save_to(path, defaults); !saved) return std::unexpected(saved.error());
  return defaults;
}

std::expected<void, Error> save_to(const fs::path& path, const Config& config) {
  if (auto written = store(path).save(config); !written) return written;
  logging::debug(kTarget, "Saved config to file");
  return {};
}

}  // namespace config
