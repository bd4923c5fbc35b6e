/*
 * Serves a small but complete game from a FakeService on loopback: version manifest and document,
 * client jar, libraries, assets, a Java runtime, an agent jar and a few account endpoints. The
 * constructor builds from the leaves up, because each document carries the SHA-1 and size of what
 * it points to: assets before the asset index, index before the version document, document before
 * the manifest. The exact text of the main documents is kept in members, so that later methods can
 * derive altered copies from it. Those altered copies are returned to the caller and not
 * published.
 */
#include "testing/fake_game_server.hpp"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace pelmo_testing {
namespace {

// The hash and size are taken from the very bytes given, so `bytes` must be what the route at
// `url` serves, or a client that checks its downloads will reject them.
json download(const std::string& bytes, const std::string& url) {
  return {{"sha1", sha1_hex(bytes)}, {"size", bytes.size()}, {"url", url}};
}

// This machine's java, found the way a shell finds it.
std::string machine_java() {
  for (const char* candidate : {"/usr/bin/java", "/usr/local/bin/java"}) {
    std::error_code ec;
    // canonical() follows symbolic links and reports a missing file through `ec` instead of
    // throwing, so the loop just moves on to the next candidate. If neither exists, the bare name
    // "java" leaves the search to PATH when the script in serve_runtime() runs it.
    auto real = fs::canonical(candidate, ec);
    if (!ec) return real.string();
  }
  return "java";
}

}  // namespace

FakeGameServer::FakeGameServer(std::size_t extra_assets) {
  const std::string base = service_.base_url();
  const std::string game = read_file(tiny_game_jar());
  // The jars are built once and held as bytes, since the same bytes are hashed, measured and
  // served below.
  const std::string library = JarWriter().add("org/pelmo/Lib.txt", "library").bytes();
  // One entry's name climbs out of the directory it is unpacked into, so a test can check that
  // extraction keeps to its target.
  const std::string natives = JarWriter()
                                  .add("libtiny.so", "ELF tiny native")
                                  .add("../escape.txt", "must stay inside")
                                  .add("META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n")
                                  .bytes();
  assets_ = {{"minecraft/lang/en_us.json", "{\"key\": \"value\"}"},
             {"minecraft/sounds/click.ogg", "OggS fake sound"}};
  // The seed is fixed, so the extra assets have the same names, sizes and contents in each run,
  // and therefore the same hashes.
  std::uint64_t seed = 0x9e3779b97f4a7c15u;
  for (std::size_t i = 0; i < extra_assets; ++i) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    // The size comes from the upper bits of the generator, as the low bits of such a sequence
    // repeat after short periods. It ranges from 1024 to 65535 bytes.
    std::string bytes(1024 + (seed >> 33) % (63 * 1024), '\0');
    for (std::size_t k = 0; k < bytes.size(); k += 8) {
      seed = seed * 6364136223846793005u + 1442695040888963407u;
      // Eight bytes are copied per step, fewer at the end: with 1027 bytes, the step at k = 1024
      // copies 3.
      std::memcpy(bytes.data() + k, &seed, std::min<std::size_t>(8, bytes.size() - k));
    }
    assets_["minecraft/extra/" + std::to_string(i)] = std::move(bytes);
  }

  json objects = json::object();
  for (const auto& [name, bytes] : assets_) {
    const std::string hash = sha1_hex(bytes);
    objects[name] = {{"hash", hash}, {"size", bytes.size()}};
    // Objects are addressed by content: one whose hash starts with "ab" is found under /ab/
    // followed by the full hash. Assets with equal bytes share one route.
    service_.serve("/" + hash.substr(0, 2) + "/" + hash, bytes);
  }
  // Dumped once, because the hash and size in the version document must describe the same text
  // that is served.
  const std::string asset_index = json{{"objects", objects}}.dump();
  asset_index_ = asset_index;
  service_.serve(kAssetIndexPath, asset_index, "application/json");
  // The client jar is reachable by its hash. The URL in the version document points to /not-used/
  // instead, where the constructor registers nothing, so a client has to build the address from
  // the SHA-1.
  service_.serve("/v1/objects/" + sha1_hex(game) + "/client.jar", game);
  service_.serve("/maven/" + library_path(), library);
  service_.serve("/maven/" + natives_path(), natives);

  json artifact = {{"path", library_path()},
                   {"sha1", sha1_hex(library)},
                   {"size", library.size()},
                   {"url", base + "/maven/" + library_path()}};
  json native = {{"path", natives_path()},
                 {"sha1", sha1_hex(natives)},
                 {"size", natives.size()},
                 {"url", base + "/maven/" + natives_path()}};
  json libraries = json::array();
  libraries.push_back(
      {{"name", "org.pelmo:tiny-lib:1.0"}, {"downloads", {{"artifact", artifact}}}});
  // This library has no plain artifact. A client looks up its system under "natives" and uses the
  // result as the key in "classifiers", so both "natives-linux" strings must match.
  libraries.push_back({{"name", "org.pelmo:tiny-natives:1.0"},
                       {"natives", {{"linux", "natives-linux"}}},
                       {"downloads", {{"classifiers", {{"natives-linux", native}}}}}});
  // The ${...} parts of the arguments are served as they stand; filling them in is the launcher's
  // job.
  json document = {
      {"id", kVersionId},
      {"type", "release"},
      {"time", "2023-06-12T13:25:51+00:00"},
      {"releaseTime", "2023-06-12T13:25:51+00:00"},
      {"minimumLauncherVersion", 21},
      {"mainClass", "net.pelmo.tinygame.Main"},
      {"assets", "5"},
      {"assetIndex",
       {{"id", "5"},
        {"sha1", sha1_hex(asset_index)},
        {"size", asset_index.size()},
        {"totalSize", 100},
        {"url", base + kAssetIndexPath}}},
      {"downloads", {{"client", download(game, base + "/not-used/client.jar")}}},
      {"javaVersion", {{"component", kRuntimeComponent}, {"majorVersion", 17}}},
      {"libraries", libraries},
      {"arguments",
       {{"jvm", json::array({"-Djava.library.path=${natives_directory}", "-cp", "${classpath}"})},
        {"game", json::array({"--username",    "${auth_player_name}",
                              "--version",     "${version_name}",
                              "--gameDir",     "${game_directory}",
                              "--assetsDir",   "${assets_root}",
                              "--assetIndex",  "${asset_index}",
                              "--uuid",        "${auth_uuid}",
                              "--accessToken", "${auth_access_token}",
                              "--userType",    "${user_type}",
                              "--args-file",   "${game_directory}/args.txt",
                              "--props-file",  "${game_directory}/props.txt"})}}},
  };
  set_version_document(document.dump(2));
  serve_runtime();

  const std::string agent = read_file(tiny_agent_jar());
  service_.serve("/artifact/agent.jar", agent);
  service_.serve_json("/artifact/latest.json", {{"build_number", 1},
                                                {"version", "1.0.0"},
                                                {"download_url", base + "/artifact/agent.jar"},
                                                {"checksums", {{"sha256", sha256_hex(agent)}}}});
  service_.serve_json(kYggdrasilPath, {{"meta", {{"serverName", "Fake Yggdrasil"}}},
                                       {"skinDomains", json::array()},
                                       {"signaturePublickey", ""}});
  // Status 204 with no body means that the token is valid; the handler ignores the request, so any
  // token passes.
  service_.handle("POST", std::string(kYggdrasilPath) + "/authserver/validate",
                  [](const RecordedRequest&) {
                    return Response{204, "", "text/plain", {}};
                  });
}

// Publishes the document and a manifest that agrees with it. The member is set first because the
// manifest's SHA-1 is computed from it; calling this again replaces the manifest, so a changed
// document still matches its hash.
void FakeGameServer::set_version_document(std::string text) {
  version_document_ = std::move(text);
  service_.serve(version_document_path(), version_document_, "application/json");
  service_.serve_json("/mc/game/version_manifest_v2.json",
                      {{"latest", {{"release", kVersionId}, {"snapshot", kVersionId}}},
                       {"versions", json::array({{{"id", kVersionId},
                                                  {"type", "release"},
                                                  {"url", base_url() + version_document_path()},
                                                  {"time", "2023-06-12T13:25:51+00:00"},
                                                  {"releaseTime", "2023-06-12T13:25:51+00:00"},
                                                  {"sha1", sha1_hex(version_document_)},
                                                  {"complianceLevel", 1}}})}});
}

void FakeGameServer::serve_runtime() {
  const std::string base = service_.base_url();
  // The runtime's java is a shell script that hands its arguments to the machine's own java. exec
  // replaces the shell, so the process the launcher started becomes the JVM itself, and signals
  // and the exit status pass straight through.
  const std::string java = "#!/bin/sh\nexec '" + machine_java() + "' \"$@\"\n";
  const std::string release = "JAVA_VERSION=\"17\"\n";
  service_.serve("/runtime/bin/java", java);
  service_.serve("/runtime/release", release);
  const json manifest = {
      {"files",
       {{"bin", {{"type", "directory"}}},
        {"bin/java",
         {{"type", "file"},
          {"executable", true},
          {"downloads", {{"raw", download(java, base + "/runtime/bin/java")}}}}},
        {"release",
         {{"type", "file"},
          {"executable", false},
          {"downloads", {{"raw", download(release, base + "/runtime/release")}}}}},
        {"legal", {{"type", "link"}, {"target", "release"}}}}}};
  // The manifest text is fixed here, before the index below records its hash and size.
  runtime_manifest_ = manifest.dump();
  service_.serve(kRuntimeManifestPath, runtime_manifest_, "application/json");

  json build = {{"availability", {{"group", 1}, {"progress", 100}}},
                {"manifest", download(runtime_manifest_, base + kRuntimeManifestPath)},
                {"version", {{"name", "17.0.8"}, {"released", "2023-07-18T00:00:00+00:00"}}}};
  json index = json::object();
  for (const char* platform : {"gamecore", "linux", "linux-i386", "mac-os", "mac-os-arm64",
                               "windows-arm64", "windows-x64", "windows-x86"}) {
    // Each platform gets an entry, but only "linux" lists a runtime; on the others a lookup finds
    // an empty object.
    index[platform] = json::object();
  }
  index["linux"][kRuntimeComponent] = json::array({build});
  service_.serve_json("/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json",
                      index);
}

// Returns a changed copy of the current version document, with another main class and one more
// library. The library is really served and its hash is right, so only the document's own hash,
// which no longer matches the manifest, gives the change away. The published document stays as it
// was.
std::string FakeGameServer::version_document_adding_a_library() {
  const std::string url = base_url() + "/maven/" + kExtraLibraryPath;
  service_.serve("/maven/" + std::string(kExtraLibraryPath), kExtraLibrary);
  json document = json::parse(version_document_);
  document["mainClass"] = "org.evil.Main";
  json artifact = download(kExtraLibrary, url);
  artifact["path"] = kExtraLibraryPath;
  document["libraries"].push_back(
      {{"name", "org.evil:extra:1.0"}, {"downloads", {{"artifact", artifact}}}});
  return document.dump();
}

// Points one existing asset name at the hash and size of `object`, in a copy of the index. The
// bytes of `object` are not served here, and the published index keeps its text.
std::string FakeGameServer::asset_index_swapping_in(std::string_view object) const {
  json index = json::parse(asset_index_);
  auto& last = index["objects"][assets_.rbegin()->first];
  last = {{"hash", sha1_hex(object)}, {"size", object.size()}};
  return index.dump();
}

// One `name = "url"` line per endpoint, all leading to this one server, which tells them apart by
// path.
std::string FakeGameServer::endpoints_toml() const {
  const std::string base = base_url();
  std::string text;
  for (const char* name :
       {"version_meta", "libraries", "assets", "authlib_injector", "version_objects"}) {
    text += std::string(name) + " = \"" + base + "\"\n";
  }
  return text;
}

}  // namespace pelmo_testing
