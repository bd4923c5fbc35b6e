#pragma once
// The desktop portal's file chooser (org.freedesktop.portal.FileChooser) on
// the session bus, for a desktop without zenity. The call returns a request
// object at once; the answer comes later as that request's Response signal,
// so the chooser waits in an event loop of its own on the calling thread (the
// blocking pool's, as with zenity), never on the UI thread.

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ui::services::app_config {

struct PortalRequest {
  enum class Mode { Folder, File, Save };
  Mode mode = Mode::File;
  std::string title;
  std::filesystem::path folder;  // where the chooser opens; empty for its own choice
  std::string file_name;         // the name proposed when saving
  std::string filter_name;       // with `patterns`, the only files offered
  std::vector<std::string> patterns;
};

// How long the portal has to take the request; the player's own choice then
// takes as long as it takes.
inline constexpr std::chrono::milliseconds kPortalCallTimeout{10'000};

// The local path the player chose; none when the player cancelled. An error
// (its text for the log) when there is no session bus or no portal, the portal
// did not take the request in `call_timeout` or left the bus before answering,
// or it answered with something other than a local file.
std::expected<std::optional<std::string>, std::string> portal_choose(
    const PortalRequest& request, std::chrono::milliseconds call_timeout = kPortalCallTimeout);

// The local path of a file:// URI; none for any other URI.
std::optional<std::string> local_path_of_uri(const std::string& uri);

}  // namespace ui::services::app_config
