#include "update/apply.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <system_error>
#include <variant>

#include "logging/log.hpp"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/file_walk.hpp"
#include "shared/text.hpp"
#include "update/archive.hpp"
#include "update/install.hpp"
#include "update/manifest.hpp"
#include "update/minisign.hpp"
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

std::error_code last_error() {
  return {errno, std::generic_category()};
}

// Whether the bytes that were read are the build the release key signed: the
// signature kept beside the artifact, checked against the key built into this
// program, and the digest of the record.
std::expected<void, Error> check_signed(const Context& context, const staged::Staged& record,
                                        const minisign::Digest& blake2b,
                                        const std::string& sha256) {
  const fs::path signature_file = staged::signature_path(record.artifact);
  auto text = shared::read_whole_file(signature_file);
  if (!text) {
    logging::error(kTarget, "staged update {} has no readable signature: {}", record.artifact,
                   text.error().message());
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  auto key = minisign::decode_public_key(context.public_key);
  auto signature = minisign::decode_signature(*text);
  if (!key || !signature || !minisign::verify_prehashed(*key, *signature, blake2b)) {
    logging::error(kTarget, "staged update {} does not carry the release key's signature",
                   record.artifact);
    return std::unexpected(Error(Error::Kind::SignatureInvalid));
  }
  if (sha256 != shared::text::ascii_lower(record.sha256)) {
    logging::error(kTarget, "staged update {} changed since it was verified", record.artifact);
    return std::unexpected(Error(Error::Kind::ChecksumMismatch));
  }
  return {};
}

// Copies the artifact to `to` (a fresh file) and checks the copy's signature
// and digest from the very bytes written, so what is put in place is what was
// verified, whatever happens to the artifact meanwhile. A copy that fails the
// check is removed.
std::expected<void, Error> verified_copy(const Context& context, const staged::Staged& record,
                                         const fs::path& to) {
  shared::UniqueFd in(::open(record.artifact.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!in) return std::unexpected(Error::io(last_error()));
  std::error_code ec;
  fs::remove(to, ec);  // left by an earlier failed attempt
  shared::UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!out) return std::unexpected(Error::io(last_error()));
  auto fail = [&](Error error) -> std::expected<void, Error> {
    out = shared::UniqueFd();
    std::error_code ignored;
    fs::remove(to, ignored);
    return std::unexpected(std::move(error));
  };

  shared::digest::Hasher sha256(shared::digest::Algorithm::Sha256);
  minisign::Blake2b blake2b;
  std::array<char, 64 * 1024> buffer{};
  while (true) {
    const auto n = ::read(in.get(), buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(Error::io(last_error()));
    if (n == 0) break;
    const std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
    sha256.update(chunk);
    blake2b.update(chunk);
    for (std::string_view rest = chunk; !rest.empty();) {
      const auto w = ::write(out.get(), rest.data(), rest.size());
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) {
        return fail(Error::io(w < 0 ? last_error() : std::make_error_code(std::errc::io_error)));
      }
      rest.remove_prefix(static_cast<std::size_t>(w));
    }
  }
  if (::fsync(out.get()) != 0) return fail(Error::io(last_error()));
  if (auto checked = check_signed(context, record, blake2b.finish(), sha256.finish_hex());
      !checked) {
    return fail(checked.error());
  }
  return {};
}

// Puts a verified copy of the artifact beside `target` with mode 0755, then
// renames it over `target`, so the target is never missing nor without its
// execute bit.
std::expected<void, Error> replace_with_artifact(const Context& context,
                                                 const staged::Staged& record,
                                                 const fs::path& target) {
  const fs::path replacement = with_new_suffix(target);
  if (auto copied = verified_copy(context, record, replacement); !copied) return copied;
  std::error_code ec;
  auto undo = [&](Error error) -> std::expected<void, Error> {
    std::error_code ignored;
    fs::remove(replacement, ignored);
    return std::unexpected(std::move(error));
  };
  if (auto mode = make_executable(replacement); !mode) return undo(mode.error());
  fs::rename(replacement, target, ec);
  if (ec) return undo(Error::io(ec));
  return {};
}

// Copies `from` beside `target` with mode 0755, then renames it over `target`.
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

std::expected<bool, Error> apply_appimage(const Context& context, const staged::Staged& record) {
  auto target = appimage_target(context);
  if (!target) return std::unexpected(target.error());
  if (auto replaced = replace_with_artifact(context, record, *target); !replaced) {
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

// Where the release's files lie in the unpacked archive: its one top folder
// (pelmo-launcher-<version>/, as the release archive unpacks for a player), or
// the top level itself, as in archives made before that folder.
fs::path release_root(const fs::path& extract) {
  std::error_code ec;
  fs::directory_iterator it(extract, ec), end;
  if (ec || it == end) return extract;
  const fs::path first = it->path();
  it.increment(ec);
  if (ec || it != end) return extract;
  return fs::is_directory(fs::symlink_status(first, ec)) ? first : extract;
}

// "pelmo-launcher" in `dir`, else the first executable file there.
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

std::expected<bool, Error> apply_portable(const Context& context, const staged::Staged& record) {
  if (context.executable.empty()) {
    return std::unexpected(Error(Error::Kind::Io, "the running executable's path is unknown"));
  }
  const fs::path& target = context.executable;
  const fs::path extract = staged::updates_dir(context) / "portable-extract";
  // The archive is unpacked from a copy checked as it was made, not from the
  // artifact, which could change between a check and the unpacking.
  const fs::path archive_copy = staged::updates_dir(context) / "portable-archive.part";
  std::error_code ec;
  // A mount someone made there is left whole; then the unpacking has no room.
  if (auto removed = shared::walk::remove_path(extract); !removed.whole()) {
    return std::unexpected(
        Error(Error::Kind::Io, "could not empty " + extract.string() + ": " +
                                   (removed.error.empty() ? "a mount is there" : removed.error)));
  }
  fs::create_directories(extract, ec);
  if (ec) return std::unexpected(Error::io(ec));
  auto cleanup = [&] {
    std::error_code ignored;
    (void)shared::walk::remove_path(extract);
    fs::remove(archive_copy, ignored);
  };
  if (auto copied = verified_copy(context, record, archive_copy); !copied) {
    cleanup();
    return std::unexpected(copied.error());
  }

  if (auto unpacked = archive::extract_tar_gz(archive_copy, extract); !unpacked) {
    cleanup();
    return std::unexpected(Error(Error::Kind::Io, unpacked.error()));
  }
  const fs::path root = release_root(extract);
  auto executable = new_executable(root);
  if (!executable) {
    cleanup();
    return std::unexpected(unsupported("the portable archive has no executable"));
  }
  if (auto replaced = replace_file(*executable, target); !replaced) {
    cleanup();
    return std::unexpected(replaced.error());
  }
  if (target.has_parent_path()) {
    if (auto policy = find_entry(root, "update-policy");
        policy && fs::is_regular_file(fs::symlink_status(*policy, ec))) {
      fs::copy_file(*policy, target.parent_path() / "update-policy",
                    fs::copy_options::overwrite_existing, ec);
    }
  }
  cleanup();
  if (auto cleared = staged::clear(context); !cleared) return std::unexpected(cleared.error());
  return true;
}

// The artifact the record names must be a plain file inside `updates`; its
// content is checked as it is copied.
std::expected<void, Error> check_artifact_place(const Context& context,
                                                const staged::Staged& record) {
  const fs::path artifact(record.artifact);
  std::error_code ec;
  if (!artifact.is_absolute() ||
      fs::weakly_canonical(artifact.parent_path(), ec) !=
          fs::weakly_canonical(staged::updates_dir(context), ec) ||
      !fs::is_regular_file(fs::symlink_status(artifact, ec))) {
    logging::error(kTarget, "staged update {} is not a file of the updates folder",
                   record.artifact);
    return std::unexpected(Error(Error::Kind::ChecksumMismatch));
  }
  return {};
}

// Only a launcher that may update itself, and only with a build staged for the
// way it was installed.
std::expected<void, Error> check_install_form(const install::Verdict& verdict,
                                              const staged::Staged& record) {
  const auto* running = std::get_if<install::InstallForm>(&verdict);
  if (running == nullptr) {
    logging::warn(kTarget,
                  "staged update {} is not applied: a package manager updates this install",
                  record.version);
    return std::unexpected(unsupported("this install is managed by a package manager"));
  }
  if (install::form_from_str(record.kind) != *running) {
    logging::warn(kTarget, "staged update {} is for the {} form, this launcher runs as {}",
                  record.version, record.kind, install::as_str(*running));
    return std::unexpected(unsupported("the staged update is for another install form"));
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
  return apply_staged(context, install::detect());
}

std::expected<bool, Error> apply_staged(const Context& context, const install::Verdict& verdict) {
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
  if (auto form = check_install_form(verdict, *record); !form) {
    return std::unexpected(form.error());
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
  if (auto checked = check_artifact_place(context, *record); !checked) {
    return std::unexpected(checked.error());
  }
  if (record->kind == "appimage") return apply_appimage(context, *record);
  return apply_portable(context, *record);
}

}  // namespace update::apply
