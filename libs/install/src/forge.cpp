/*
 * Installs Forge by running the official installer jar through a small Java helper. install()
 * downloads the installer, tries to fetch the libraries it lists in advance, then has run_helper()
 * write a bootstrapper jar to the temporary directory, start Java with both jars on the class path
 * and follow its output. If the headless bootstrapper reports a failed installer, the versioned
 * one gets a second try. Both helpers use the same file name in the temporary directory, so they
 * must run one after the other.
 */
#include "install/forge.hpp"

#include <zip.h>

#include <memory>
#include <system_error>

#include "download/engine.hpp"
#include "embedded.hpp"
#include "install/game.hpp"
#include "install/installer.hpp"
#include "install/vanilla.hpp"
#include "installer_output.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"
#include "version/document.hpp"
#include "version/libraries.hpp"

namespace install::forge {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTarget = "install::forge";

// Reads one entry of an archive into memory whole, with no limit on its size. An archive that does
// not open, a missing entry and a failed read all end as Kind::Zip with the library's own text.
std::expected<std::string, Error> read_zip_entry(const fs::path& archive_path,
                                                 const std::string& name) {
  int code = 0;
  // Opened read-only, so zip_discard just closes it. It is declared before the entry and therefore
  // destroyed after it, which matters because the entry reads from this archive.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open(archive_path.c_str(), ZIP_RDONLY, &code), &zip_discard);
  if (!archive) {
    // There is no archive to ask for its error when opening fails, so the text is built from the
    // code. It is copied into a string before zip_error_fini() releases the storage behind it.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return std::unexpected(Error(Error::Kind::Zip, text));
  }
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen(archive.get(), name.c_str(), 0), &zip_fclose);
  if (!entry) {
    return std::unexpected(Error(Error::Kind::Zip, zip_strerror(archive.get())));
  }
  std::string bytes;
  char buffer[8192];
  while (true) {
    // Returns the number of bytes read, 0 at the end of the entry and a negative value on failure;
    // the negative case has to be handled before the cast to an unsigned size.
    zip_int64_t n = zip_fread(entry.get(), buffer, sizeof buffer);
    if (n < 0) return std::unexpected(Error(Error::Kind::Zip, zip_file_strerror(entry.get())));
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

// True for text that stays one path component: not empty, no slash, no NUL byte. "47.2.0" passes,
// "a/b" does not.
bool is_file_name(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

// Built on the first call and not at program start, because the jar is an extern constant from
// another translation unit, whose initialisation order relative to this one is not fixed.
const Bootstrapper& headless_bootstrapper() {
  static const Bootstrapper b{"headless", embedded::kHeadlessBootstrapperJar,
                              "app.tavrik.headless.Bootstrap"};
  return b;
}

const Bootstrapper& versioned_bootstrapper() {
  static const Bootstrapper b{"Tavrik", embedded::kVersionedBootstrapperJar,
                              "app.tavrik.Bootstrap"};
  return b;
}

// For example "1.20.1" and "47.2.0" give "1.20.1-forge-47.2.0".
std::string forge_version_id(std::string_view minecraft, std::string_view forge_version) {
  return std::string(minecraft) + "-forge-" + std::string(forge_version);
}

std::expected<void, Error> install(const std::string& minecraft, const std::string& forge_version,
                                   const fs::path& java, const Context& context,
                                   const SharedReporter& reporter) {
  const std::string file_name = "forge-installer-" + forge_version + ".jar";
  // Checked before the name is joined to the temporary directory, since a slash in the version
  // would move the file elsewhere. The message goes through lossy() because the version may hold
  // bytes that are not UTF-8.
  if (!is_file_name(forge_version)) {
    return std::unexpected(Error(
        Error::Kind::Io, "Invalid forge installer file name: " + shared::utf8::lossy(file_name)));
  }
  // The id reaches the installer's profile and names a directory under versions.
  const std::string version_id = forge_version_id(minecraft, forge_version);
  if (!version::is_valid_version_id(version_id)) {
    return std::unexpected(Error(Error::Kind::UnrecognisedForgeVersion));
  }

  const fs::path installer = context.temp_dir / file_name;
  auto downloaded = download_installer(
      {"forge", forge_installer_url(context.endpoints, minecraft, forge_version), installer},
      context, reporter);
  if (!downloaded) return downloaded;

  (void)prefetch_libraries(installer, context, reporter);

  const fs::path& minecraft_dir = context.dirs.minecraft_dir;
  const auto& first = headless_bootstrapper();
  logging::info(kTarget, "Trying {} forge install bootstrapper", first.name);
  auto result =
      run_helper(first, {minecraft_dir.string()}, java, installer, context.temp_dir, reporter);
  // Only a failed installer earns the second try. Other errors, such as a Java that could not be
  // started, are returned as they are.
  if (!result && result.error().kind() == Error::Kind::ForgeInstallerFailed) {
    const auto& second = versioned_bootstrapper();
    logging::info(kTarget, "Trying {} forge install bootstrapper", second.name);
    // Unlike the headless helper, this one also takes the version id as its second argument.
    auto retried = run_helper(second, {minecraft_dir.string(), version_id}, java, installer,
                              context.temp_dir, reporter);
    // Whatever made the second try fail, the caller sees ForgeInstallerFailed.
    result = retried ? retried : std::unexpected(Error(Error::Kind::ForgeInstallerFailed));
  }

  std::error_code ec;
  // remove() returns false without an error code when the file is already gone, which is fine;
  // only a real error is returned, and it then takes the place of the installer's result.
  if (!fs::remove(installer, ec) && ec) return std::unexpected(Error::io(ec));
  return result;
}

// Downloads the libraries named in the installer's version.json before the installer runs.
// install() discards the result, so an installer without that entry or a failed download does not
// stop the installation.
std::expected<void, Error> prefetch_libraries(const fs::path& installer, const Context& context,
                                              const SharedReporter& reporter) {
  auto text = read_zip_entry(installer, "version.json");
  if (!text) return std::unexpected(text.error());
  auto document = version::Version::deserialize(*text);
  if (!document) return std::unexpected(Error(Error::Kind::Json, document.error().to_string()));
  if (!document->libraries) return {};

  auto libraries =
      version::resolve_libraries(*document->libraries, version::Context::from(context.endpoints));
  if (!libraries) return std::unexpected(Error::from(libraries.error()));
  std::vector<download::DownloadItem> items;
  items.reserve(libraries->size());
  for (const auto& library : *libraries) {
    items.push_back(vanilla::library_download_item(library, context.dirs.libraries_dir));
  }

  download::Progress progress;
  reporter->report(InstallStage::download_deps(progress.snapshot()));
  const auto settings =
      download_settings(context.download, context.endpoints, context.http, context.verified);
  // The lambda gives the items away, so it can do its work only once.
  auto result = download::track_progress(
      [&] { return download::download_all(std::move(items), settings, progress, context.stop); },
      progress, deps_progress_listener(reporter));
  if (!result) return std::unexpected(Error::from(result.error()));
  return {};
}

std::expected<fs::path, Error> write_bootstrapper(std::string_view bytes,
                                                  const fs::path& temp_dir) {
  const fs::path path = temp_dir / kBootstrapperFile;
  if (auto written = shared::write_file_atomically(path, bytes); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  return path;
}

// canonical() fails for a path that does not exist, so both jars must be on disk by now. The
// bootstrapper comes first because Java searches the class path in order; ':' is the Unix
// separator.
std::expected<std::string, Error> bootstrap_class_path(const fs::path& bootstrapper,
                                                       const fs::path& installer) {
  std::error_code ec;
  fs::path first = fs::canonical(bootstrapper, ec);
  if (ec) return std::unexpected(Error::io(ec));
  fs::path second = fs::canonical(installer, ec);
  if (ec) return std::unexpected(Error::io(ec));
  return first.string() + ":" + second.string();
}

std::expected<void, Error> run_helper(const Bootstrapper& bootstrapper,
                                      const std::vector<std::string>& arguments,
                                      const fs::path& java, const fs::path& installer,
                                      const fs::path& temp_dir, const SharedReporter& reporter) {
  auto jar = write_bootstrapper(bootstrapper.jar, temp_dir);
  if (!jar) return std::unexpected(jar.error());
  auto class_path = bootstrap_class_path(*jar, installer);
  if (!class_path) return std::unexpected(class_path.error());

  std::vector<std::string> args{"-cp", *class_path, std::string(bootstrapper.main_class)};
  args.insert(args.end(), arguments.begin(), arguments.end());
  // Put in front last, which gives: java -cp <bootstrapper>:<installer> <main class> <arguments>.
  args.insert(args.begin(), java.string());
  // Standard output must be a pipe: run_installer() refuses a child without one.
  auto child = shared::process::spawn(args, {.out = shared::process::Stdio::Pipe});
  if (!child) return std::unexpected(Error::io(child.error()));
  auto result = run_installer(*child, reporter);

  std::error_code ec;
  // Removed only after run_installer() has returned, since Java loads classes from this jar while
  // it runs.
  if (!fs::remove(*jar, ec) && ec) return std::unexpected(Error::io(ec));
  return result;
}

std::expected<void, Error> run_installer(shared::process::Child& child,
                                         const SharedReporter& reporter) {
  if (!child.stdout_pipe()) return std::unexpected(Error(Error::Kind::ForgeInstallerFailed));
  // The predicate accepts only a line that is exactly "true"; the same word inside a longer line
  // does not count.
  auto outcome = detail::follow_installer(
      child, kTarget, [](std::string_view line) { return line == "true"; },
      "Successfully ran the forge installer", reporter);
  if (!outcome) return std::unexpected(outcome.error());
  if (outcome->succeeded()) return {};
  logging::error(kTarget, "Failed to run forge installer");
  return std::unexpected(Error(Error::Kind::ForgeInstallerFailed));
}

}  // namespace install::forge
