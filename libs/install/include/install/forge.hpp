#pragma once
// Forge installation: the installer is downloaded with its digest checked,
// the libraries of its own version document are fetched ahead, and it is run
// without its window through one of the two install bootstrappers the
// launcher carries (the headless one first, the one that can choose the
// version id when that fails).

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "install/context.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"
#include "shared/process.hpp"

namespace install::forge {

// The file each bootstrapper is written to while it runs, in the temporary directory.
inline constexpr std::string_view kBootstrapperFile = "forge-install-bootstrapper.jar";

struct Bootstrapper {
  std::string_view name;  // for log lines
  std::string_view jar;   // the whole jar file
  std::string_view main_class;
};

// For installers with the newer interface; takes the target directory.
const Bootstrapper& headless_bootstrapper();
// For the older interface; takes the target directory and the version id to store.
const Bootstrapper& versioned_bootstrapper();

// "<minecraft>-forge-<forge version>": the id the installed version is stored under.
std::string forge_version_id(std::string_view minecraft, std::string_view forge_version);

[[nodiscard]] std::expected<void, Error> install(const std::string& minecraft,
                                                 const std::string& forge_version,
                                                 const std::filesystem::path& java,
                                                 const Context& context,
                                                 const SharedReporter& reporter);

// Downloads the libraries named by the installer's `version.json` into the
// libraries directory, reporting DownloadDeps. Only a head start for the
// installer, which fetches whatever is still missing itself.
[[nodiscard]] std::expected<void, Error> prefetch_libraries(const std::filesystem::path& installer,
                                                            const Context& context,
                                                            const SharedReporter& reporter);

// Writes the bytes to `forge-install-bootstrapper.jar` in `temp_dir`.
[[nodiscard]] std::expected<std::filesystem::path, Error> write_bootstrapper(
    std::string_view bytes, const std::filesystem::path& temp_dir);

// "<canonical bootstrapper>:<canonical installer>"; Io when either cannot be resolved.
[[nodiscard]] std::expected<std::string, Error> bootstrap_class_path(
    const std::filesystem::path& bootstrapper, const std::filesystem::path& installer);

// One bootstrapper run: writes its jar, runs `java -cp <jar>:<installer>
// <main class> <arguments>`, reads its output and removes the jar again.
[[nodiscard]] std::expected<void, Error> run_helper(const Bootstrapper& bootstrapper,
                                                    const std::vector<std::string>& arguments,
                                                    const std::filesystem::path& java,
                                                    const std::filesystem::path& installer,
                                                    const std::filesystem::path& temp_dir,
                                                    const SharedReporter& reporter);

// Reads a started bootstrapper's output to its end, reporting each line, and
// waits for it. Success needs an output line "true" and exit status 0;
// otherwise ForgeInstallerFailed (Io when reading or waiting fails).
[[nodiscard]] std::expected<void, Error> run_installer(shared::process::Child& child,
                                                       const SharedReporter& reporter);

}  // namespace install::forge
