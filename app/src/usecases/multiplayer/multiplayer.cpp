/*
 * Passes the dialog's requests on to the multiplayer library and hands its errors back unchanged.
 * One PluginSource feeds both make_loader and download_plugin: each takes the file's place from
 * `native_dir` and the digest from `expected_digest`, so a fetched plug-in is later verified at
 * the same path against the same build. The room calls act on the session the caller passes in and
 * keep no state here.
 */
#include "usecases/multiplayer/multiplayer.hpp"

#include "multiplayer/download.hpp"

namespace usecases::multiplayer {

namespace mp = ::multiplayer;

PluginSource PluginSource::for_build(const std::filesystem::path& native_dir,
                                     const shared::Endpoints& endpoints,
                                     std::string_view organisation, shared::HttpClientHandle http) {
  // The digest comes from this program's own build, while the addresses depend on the endpoints
  // and the organisation.
  return {native_dir, std::string(mp::library::built_in_digest()),
          mp::library::download_urls(endpoints.ravlet_download, endpoints.ravlet_releases,
                                     std::string(organisation)),
          std::move(http)};
}

mp::library::Loader make_loader(const PluginSource& source) {
  return {mp::library::library_file(source.native_dir), mp::library::plugin_dir(source.native_dir),
          source.expected_digest};
}

std::expected<void, mp::Error> check_library(const mp::PluginSession& session) {
  return session.loader().verify();
}

std::expected<void, mp::Error> host_room(mp::PluginSession& session,
                                         const std::string& player_name) {
  return mp::create_room(session, player_name);
}

std::expected<void, mp::Error> join_room(mp::PluginSession& session, const std::string& code,
                                         const std::string& player_name) {
  return mp::join_room(session, code, player_name);
}

std::expected<void, mp::Error> leave_room(mp::PluginSession& session) {
  return mp::reset_to_waiting(session);
}

std::expected<void, mp::Error> download_plugin(const PluginSource& source,
                                               const download::DownloadProgressListener& listener,
                                               std::stop_token stop) {
  // `source.http` is dereferenced here, so the source must carry a client; `stop` ends the
  // download early.
  return mp::library::download(*source.http, source.urls,
                               mp::library::library_file(source.native_dir), source.expected_digest,
                               listener, std::move(stop));
}

}  // namespace usecases::multiplayer
