/*
 * Installs NeoForge by downloading its installer jar and running it as a child Java process
 * against the Minecraft directory. The download goes to a uniquely named temporary file, and the
 * run starts only if that succeeded. Progress goes to the shared reporter, and success needs a
 * good outcome from the followed output as well as a removed installer file.
 */
#include "install/neoforge.hpp"

#include <system_error>

#include "install/installer.hpp"
#include "installer_output.hpp"
#include "logging/log.hpp"
#include "shared/utf8.hpp"
#include "uuid/uuid.hpp"

namespace install::neoforge {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTarget = "install::neoforge";

}  // namespace

// The Minecraft version is ignored: the NeoForge version alone picks the installer address.
std::expected<void, Error> install(const std::string& neoforge_version,
                                   const std::string& /*minecraft*/, const fs::path& java,
                                   const Context& context, const SharedReporter& reporter) {
  // A fresh name per installation: two runs never share an installer file.
  const fs::path installer = context.temp_dir / (uuid::Uuid::random_v4().to_string() + ".jar");
  auto downloaded = download_installer(
      {"neoforge", neoforge_installer_url(context.endpoints, neoforge_version), installer}, context,
      reporter);
  if (!downloaded) return downloaded;
  return run_installer(installer, java, context.dirs.minecraft_dir, reporter);
}

std::expected<void, Error> run_installer(const fs::path& installer, const fs::path& java,
                                         const fs::path& minecraft_dir,
                                         const SharedReporter& reporter) {
  logging::info(kTarget, "Running installer with {}", shared::utf8::lossy(java.string()));
  auto child = shared::process::spawn(
      {java.string(), "-jar", installer.string(), "--installClient", minecraft_dir.string()},
      {.out = shared::process::Stdio::Pipe});
  if (!child) return std::unexpected(Error::io(child.error()));
  // The output has to be piped because success is judged from a marker line in it.
  if (!child->stdout_pipe()) return std::unexpected(Error(Error::Kind::NeoforgeInstallerFailed));

  auto outcome = detail::follow_installer(
      *child, kTarget,
      [](std::string_view line) { return line.find(kSuccessMarker) != std::string_view::npos; },
      "Successfully ran the neoforge installer", reporter);
  if (!outcome) return std::unexpected(outcome.error());

  std::error_code ec;
  // remove() returns false with no error code when the file is already gone, so that passes. A
  // real deletion error is returned even if the installer succeeded, because this test comes
  // before the outcome is looked at.
  if (!fs::remove(installer, ec) && ec) return std::unexpected(Error::io(ec));
  if (outcome->succeeded()) return {};
  logging::error(kTarget, "Failed to ran neoforge installer");
  return std::unexpected(Error(Error::Kind::NeoforgeInstallerFailed));
}

}  // namespace install::neoforge
