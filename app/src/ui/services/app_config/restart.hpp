#pragma once
// Restarting the launcher: a new copy with the same arguments starts while this
// one leaves its event loop and shuts down as usual. The new copy sees
// PELMO_RELAUNCH and waits for the single-instance name to come free.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/services/app_config/desktop.hpp"

namespace ui::services::app_config {

inline constexpr const char* kRelaunchVariable = "PELMO_RELAUNCH";

// The program to start again. Inside an AppImage the running executable lies in
// a mount that vanishes with this process, so the AppImage file itself is
// started: when `appimage` is an absolute path to a regular file and `running`
// lies under `appdir`. Otherwise `running`.
std::filesystem::path relaunch_program(const std::filesystem::path& running, const char* appimage,
                                       const char* appdir);

// Starts `program` with `arguments` (without the program name), our environment
// plus PELMO_RELAUNCH=1 and our working directory; it is not waited for.
[[nodiscard]] std::expected<void, Error> start_relaunch(const std::filesystem::path& program,
                                                        const std::vector<std::string>& arguments);

// Starts the new copy and asks the event loop to quit; failures are logged and
// leave this copy running.
void restart_launcher();

}  // namespace ui::services::app_config
