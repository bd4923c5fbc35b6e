#include "install/neoforge.hpp"

#include <system_error>

#include "install/child_process.hpp"
#include "install/installer.hpp"
#include "logging/log.hpp"
#include "shared/utf8.hpp"
#include "uuid/uuid.hpp"

namespace install::neoforge {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTarget = "install::neoforge";

}  // namespace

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
  auto child = ChildProcess::spawn(
      java, {"-jar", installer.string(), "--installClient", minecraft_dir.string()});
  if (!child) return std::unexpected(Error::io(child.error()));
  if (!child->has_stdout()) return std::unexpected(Error(Error::Kind::NeoforgeInstallerFailed));

  bool succeeded = false;
  const auto pid = child->pid();
  auto read = child->read_lines([&](std::string_view raw) {
    std::string_view line = shared::utf8::trim(raw);
    if (line.find(kSuccessMarker) != std::string_view::npos) {
      succeeded = true;
      logging::info(kTarget, "Successfully ran the neoforge installer");
      return;
    }
    logging::debug(kTarget, "[{}] {}", pid, line);
    report_installer_output(reporter, line);
  });
  if (!read) return std::unexpected(Error::io(read.error()));
  auto status = child->wait();
  if (!status) return std::unexpected(Error::io(status.error()));

  std::error_code ec;
  if (!fs::remove(installer, ec) && ec) return std::unexpected(Error::io(ec));
  if (succeeded && status->success()) return {};
  logging::error(kTarget, "Failed to ran neoforge installer");
  return std::unexpected(Error(Error::Kind::NeoforgeInstallerFailed));
}

}  // namespace install::neoforge
