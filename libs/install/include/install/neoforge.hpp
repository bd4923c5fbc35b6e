#pragma once
// NeoForge installation: the installer is downloaded with its digest checked
// and run without its window (`--installClient`) against the game directory.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "install/context.hpp"
#include "install/error.hpp"
#include "install/progress.hpp"

namespace install::neoforge {

// Contained in the output line that tells the installation succeeded.
inline constexpr std::string_view kSuccessMarker = "Successfully installed client into launcher";

[[nodiscard]] std::expected<void, Error> install(const std::string& neoforge_version,
                                                 const std::string& minecraft,
                                                 const std::filesystem::path& java,
                                                 const Context& context,
                                                 const SharedReporter& reporter);

// Runs a downloaded installer; success needs the marker line and exit status 0.
// The installer is removed once it has run, whatever the outcome.
[[nodiscard]] std::expected<void, Error> run_installer(const std::filesystem::path& installer,
                                                       const std::filesystem::path& java,
                                                       const std::filesystem::path& minecraft_dir,
                                                       const SharedReporter& reporter);

}  // namespace install::neoforge
