#pragma once
// Multiplayer rooms as the dialog asks for them: is the plug-in installed and
// intact, host, join and leave a room, and fetch the plug-in. All of it runs
// on the task runtime, never on the UI thread.

#include <expected>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "download/progress.hpp"
#include "multiplayer/error.hpp"
#include "multiplayer/ravlet.hpp"
#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"

namespace usecases::multiplayer {

// The organisation that publishes the plug-in on the code-hosting service.
inline constexpr std::string_view kDefaultOrganisation = "pelmo-launcher";

// Where the plug-in lives and which build of it this program accepts.
struct PluginSource {
  std::filesystem::path native_dir;
  std::string expected_digest;  // the build's digest; empty: rooms are off
  std::vector<std::string> urls;
  shared::HttpClientHandle http;  // fetches the plug-in

  static PluginSource for_build(const std::filesystem::path& native_dir,
                                const shared::Endpoints& endpoints, std::string_view organisation,
                                shared::HttpClientHandle http);
};

::multiplayer::library::Loader make_loader(const PluginSource& source);

// The installed file is present and has the expected digest.
[[nodiscard]] std::expected<void, ::multiplayer::Error> check_library(
    const ::multiplayer::PluginSession& session);

// Room requests always carry the player's name, even an empty one.
[[nodiscard]] std::expected<void, ::multiplayer::Error> host_room(
    ::multiplayer::PluginSession& session, const std::string& player_name);
[[nodiscard]] std::expected<void, ::multiplayer::Error> join_room(
    ::multiplayer::PluginSession& session, const std::string& code, const std::string& player_name);
[[nodiscard]] std::expected<void, ::multiplayer::Error> leave_room(
    ::multiplayer::PluginSession& session);

[[nodiscard]] std::expected<void, ::multiplayer::Error> download_plugin(
    const PluginSource& source, const download::DownloadProgressListener& listener,
    std::stop_token stop);

}  // namespace usecases::multiplayer
