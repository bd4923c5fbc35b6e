#include "update/apply.hpp"

#include <algorithm>
#include <string>
#include <system_error>

#include "logging/log.hpp"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/text.hpp"
#include "update/archive.hpp"
#include "update/install.hpp"
#include "update/manifest.hpp"
#include "update/staged.hpp"

namespace update::apply {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTarget = "update::apply";
constexpr std::string_view kExecutableName = "pelmo-launcher";

Error unsupported(std::string reason) {
  return Error(Error::Kind::Unsupported, std::move(reason));
}

fs::path with_new_suffix(const fs::path& target) {
  fs::path out = target;
  out += ".new";
  return out;
}

// Whether `path` lies inside `dir` once both are resolved.
bool lies_under(const fs::path& path, const fs::path& dir) {
  std::error_code ec;
  const auto p = fs::weakly_canonical(path, ec);
  if (ec) return false;
  const auto d = fs::weakly_canonical(dir, ec);
  if (ec) return false;
  auto [d_end, p_it] = std::mismatch(d.begin(), d.end(), p.begin(), p.end());
  return d_end == d.end() && p_it != p.end();
}

// The file the AppImage runtime says it runs from, when this process really
// is that AppImage's program: APPIMAGE alone is inherited by every program an
// AppImage starts.
std::expected<fs::path, Error> appimage_target(const Context& context) {
  const auto appimage = context.getenv("APPIMAGE");
  const auto appdir = context.getenv("APPDIR");
  if (!appimage || !appdir || appdir->empty() || context.executable.empty()) {
    return std::unexpected(Error(Error::Kind::NoExecutablePath));
  }
  const fs::path target(*appimage);
  std::error_code ec;
  if (!target.is_absolute() || !fs::is_regular_file(fs::symlink_status(target, ec)) ||
      !fs::path(*appdir).is_absolute() || !lies_under(context.executable, *appdir)) {
    return std::unexpected(Error(Error::Kind::NoExecutablePath));
  }
  return target;
}

// Copies `from` beside `target` with mode 0755, then renames it over `target`,
// so the target is never missing nor without its execute bit.
std::expected<void, Error> replace_file(const fs::path& from, const fs::path& target) {
  const fs::path replacement = with_new_suffix(target);
  std::error_code ec;
  fs::remove(replacement, ec);  // left by an earlier failed attempt
  fs::copy_file(from, replacement, fs::copy_options::overwrite_existing, ec);
  if (ec) return std::unexpected(Error::io(ec));
  if (auto mode = make_executable(replacement); !mode) return mode;
  fs::rename(replacement, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(replacement, ignored);
    return std::unexpected(Error::io(ec));
  }
  return {};
}

std::expected<bool, Error> apply_appimage(const Context& context, const fs::path& artifact) {
  auto target = appimage_target(context);
  if (!target) return std::unexpected(target.error());
  if (auto replaced = replace_file(artifact, *target); !replaced) {
    return std::unexpected(replaced.error());
  }
  if (auto cleared = staged::clear(context); !cleared) return std::unexpected(cleared.error());
  return true;
}

bool is_executable_file(const fs::path& path) {
  std::error_code ec;
  const auto status = fs::status(path, ec);  // a link counts as what it leads to
  if (ec || !fs::is_regular_file(status)) return false;
  return (status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec |
                                  fs::perms::others_exec)) != fs::perms::none;
}

// "pelmo-launcher" at the top level, else the first executable file there.
std::optional<fs::path> new_executable(const fs::path& dir) {
  if (auto named = find_entry(dir, kExecutableName)) {
    std::error_code ec;
    if (fs::is_regular_file(fs::status(*named, ec))) return named;
  }
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (is_executable_file(it->path())) return it->path();
  }
  return std::nullopt;
}

std::expected<bool, Error> apply_portable(const Context& context, const fs::path& artifact) {
  if (context.executable.empty()) {
    return std::unexpected(Error(Error::Kind::Io, "the running executable's path is unknown"));
  }
  const fs::path& target = context.executable;
  const fs::path extract = staged::updates_dir(context) / "portable-extract";
  std::error_code ec;
  fs::remove_all(extract, ec);
  fs::create_directories(extract, ec);
  if (ec) return std::unexpected(Error::io(ec));
  auto cleanup = [&] {
    std::error_code ignored;
    fs::remove_all(extract, ignored);
  };

  if (auto unpacked = archive::extract_tar_gz(artifact, extract); !unpacked) {
    cleanup();
    return std::unexpected(Error(Error::Kind::Io, unpacked.error()));
  }
  auto executable = new_executable(extract);
  if (!executable) {
    cleanup();
    return std::unexpected(unsupported("the portable archive has no executable"));
  }
  if (auto replaced = replace_file(*executable, target); !replaced) {
    cleanup();
    return std::unexpected(replaced.error());
  }
  if (target.has_parent_path()) {
    if (auto policy = find_entry(extract, "update-policy");
        policy && fs::is_regular_file(fs::symlink_status(*policy, ec))) {
      fs::copy_file(*policy, target.parent_path() / "update-policy",
                    fs::copy_options::overwrite_existing, ec);
    }
  }
  cleanup();
  if (auto cleared = staged::clear(context); !cleared) return std::unexpected(cleared.error());
  return true;
}

// The artifact the record names, when it is still the file that was verified:
// inside `updates` and with the recorded digest.
std::expected<void, Error> check_artifact(const Context& context, const staged::Staged& record) {
  const fs::path artifact(record.artifact);
  std::error_code ec;
  if (!artifact.is_absolute() ||
      fs::weakly_canonical(artifact.parent_path(), ec) !=
          fs::weakly_canonical(staged::updates_dir(context), ec) ||
      !fs::is_regular_file(fs::symlink_status(artifact, ec))) {
    return std::unexpected(Error(Error::Kind::ChecksumMismatch));
  }
  auto digest = shared::digest::file_hex(shared::digest::Algorithm::Sha256, artifact);
  if (!digest) return std::unexpected(Error::io(digest.error()));
  if (*digest != shared::text::ascii_lower(record.sha256)) {
    logging::error(kTarget, "staged update {} changed since it was verified", record.artifact);
    return std::unexpected(Error(Error::Kind::ChecksumMismatch));
  }
  return {};
}

}  // namespace

std::expected<void, Error> make_executable(const fs::path& path) {
  std::error_code ec;
  fs::permissions(path, static_cast<fs::perms>(0755), fs::perm_options::replace, ec);
  if (ec) return std::unexpected(Error::io(ec));
  return {};
}

std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().native() == name) return it->path();
  }
  return std::nullopt;
}

std::expected<bool, Error> apply_staged(const Context& context) {
  auto text = shared::read_whole_file(staged::pending_path(context));
  if (!text) {
    if (text.error() == std::errc::no_such_file_or_directory) return false;
    return std::unexpected(Error::io(text.error()));
  }
  auto record = staged::from_json(*text);
  if (!record) return std::unexpected(record.error());

  std::error_code ec;
  if ([[maybe_unused]] auto status = fs::status(record->artifact, ec); ec) {
    logging::warn(kTarget, "staged update {} is gone; dropping the record", record->artifact);
    if (auto cleared = staged::clear(context); !cleared) return std::unexpected(cleared.error());
    return false;
  }
  // A record kept across failed attempts must never put an older build back.
  if (!manifest::is_newer(record->version, context.running_version).value_or(false)) {
    logging::warn(kTarget, "staged update {} is not newer than the running {}; dropping the record",
                  record->version, context.running_version);
    if (auto cleared = staged::clear(context); !cleared) return std::unexpected(cleared.error());
    return false;
  }
  logging::info(kTarget, "applying update {} ({})", record->version, record->kind);

  using install::InstallForm;
  switch (*install::form_from_str(record->kind)) {
    case InstallForm::AppBundle:
      return std::unexpected(unsupported("a macOS bundle update on another host"));
    case InstallForm::Msi:
      return std::unexpected(unsupported("an MSI update on a non-Windows host"));
    case InstallForm::Nsis:
      return std::unexpected(unsupported("an NSIS update on a non-Windows host"));
    case InstallForm::AppImage:
    case InstallForm::Portable:
      break;
  }
  if (auto checked = check_artifact(context, *record); !checked) {
    return std::unexpected(checked.error());
  }
  if (record->kind == "appimage") return apply_appimage(context, record->artifact);
  return apply_portable(context, record->artifact);
}

}  // namespace update::apply
