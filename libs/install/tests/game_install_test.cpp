// The first installation of an instance against a whole fake game vendor: the
// download list, authlib-injector and install_game itself.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <thread>

#include "download/download.hpp"
#include "download/progress.hpp"
#include "download/verified.hpp"
#include "install/authlib_injector.hpp"
#include "install/download_list.hpp"
#include "install/game.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "version/document.hpp"

namespace fs = std::filesystem;
using pelmo_testing::FakeGameServer;

namespace {

// A fake game vendor with an empty Minecraft directory. The endpoints point at one server, so a
// test can count or replace any request through it.
struct Vendor {
  pelmo_testing::TempHome home;
  FakeGameServer server;
  shared::Endpoints endpoints;
  storage::GameDirs dirs;

  Vendor() {
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.authlib_injector =
        endpoints.version_objects = server.base_url();
    const fs::path mc = home.root() / "mc";
    // These paths are named but not created, so tests can take a missing directory as proof that
    // nothing was written.
    dirs = {mc, mc / "libraries", mc / "assets", mc / "versions", mc / "runtime"};
  }
  nlohmann::json document() const { return nlohmann::json::parse(server.version_document()); }
  auto list() {
    return install::vanilla::build_download_list(*pelmo_testing::http(), dirs,
                                                 FakeGameServer::kVersionId, endpoints, {});
  }
};

TEST(DownloadList, ItemsInOrderAndFilesWritten) {
  Vendor v;
  auto list = v.list();
  ASSERT_TRUE(list) << list.error().message();
  const auto& items = list->items;
  // One client jar, two libraries (the plain one and the natives), the assets, and the asset index
  // at the end.
  ASSERT_EQ(items.size(), 1 + 2 + v.server.assets().size() + 1);
  const std::string id = FakeGameServer::kVersionId;
  const std::string client_sha1 = v.document()["downloads"]["client"]["sha1"];
  EXPECT_EQ(items[0].url, v.server.base_url() + "/v1/objects/" + client_sha1 + "/client.jar");
  EXPECT_EQ(items[0].path, v.dirs.versions_dir / id / (id + ".jar"));
  EXPECT_EQ(items[0].checksum, download::Checksum::sha1(client_sha1));
  EXPECT_EQ(items[1].path, v.dirs.libraries_dir / v.server.library_path());
  EXPECT_EQ(items[1].mirror_class, download::MirrorClass::Libraries);
  EXPECT_EQ(items[2].path, v.dirs.libraries_dir / v.server.natives_path());
  // The assets start at index 3, after the client and the two libraries, and have the general
  // mirror class.
  EXPECT_EQ(items[3].mirror_class, download::MirrorClass::Other);
  const auto& index = items.back();
  EXPECT_EQ(index.path, v.dirs.assets_dir / "indexes" / "5.json");
  EXPECT_EQ(index.checksum,
            download::Checksum::sha1(pelmo_testing::sha1_hex(v.server.asset_index())));
  // The version document and the logging configuration are written while the list is built, which
  // is why they are not among the items.
  EXPECT_EQ(pelmo_testing::read_file(v.dirs.versions_dir / id / (id + ".json")),
            v.server.version_document());
  EXPECT_EQ(pelmo_testing::read_file(v.dirs.versions_dir / id / "log4j2.xml"),
            install::vanilla::log4j2_xml());
  // Pins the exact length, so that an accidental edit of the embedded text is noticed.
  EXPECT_EQ(install::vanilla::log4j2_xml().size(), 1081u);
}

// The index a Play proved is put in its file and read back from there by the
// same Play's launch while the file is the one proved; anything else fetches.
TEST(DownloadList, TheIndexAPlayProvedIsReadFromItsFileWhileItStaysTheSame) {
  // Counts the requests for the index, which tells a read from the file apart from a new fetch.
  const auto index_requests = [](Vendor& v) {
    const auto asked = v.server.service().requests();
    return std::ranges::count(asked, std::string(FakeGameServer::kAssetIndexPath),
                              &pelmo_testing::RecordedRequest::path);
  };
  const auto items = [](Vendor& v, download::VerifiedFiles* verified) {
    const version::AssetIndex index{v.server.asset_index().size(),
                                    v.server.base_url() + FakeGameServer::kAssetIndexPath, "5", 0,
                                    pelmo_testing::sha1_hex(v.server.asset_index())};
    return install::vanilla::asset_download_items(*pelmo_testing::http(), index, v.dirs,
                                                  v.endpoints, {}, verified);
  };
  // One thing that can happen to the index file between two uses within a Play, and how many more
  // requests it must cause.
  struct Case {
    const char* name;
    std::function<void(const fs::path& index_file)> meanwhile;
    long fetched_again;
  };
  const std::vector<Case> cases{
      {"left as it was", [](const fs::path&) {}, 0},
      {"rewritten with the same bytes",
       [](const fs::path& f) {
         // The bytes have to be read before the file is removed. The new file has equal content
         // but is not the file that was proved, so it is not relied on.
         const std::string bytes = pelmo_testing::read_file(f);
         fs::remove(f);
         pelmo_testing::write_file(f, bytes);
       },
       1},
      {"changed", [](const fs::path& f) { pelmo_testing::write_file(f, "{\"objects\":{}}"); }, 1},
      {"removed", [](const fs::path& f) { fs::remove(f); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Vendor v;
    // The record is shared by the first two calls; that is what makes them the same Play.
    auto verified = std::make_shared<download::VerifiedFiles>();
    auto first = items(v, verified.get());
    ASSERT_TRUE(first) << first.error().message();
    const fs::path index_file = v.dirs.assets_dir / "indexes" / "5.json";
    EXPECT_EQ(pelmo_testing::read_file(index_file), v.server.asset_index());
    ASSERT_EQ(index_requests(v), 1);
    c.meanwhile(index_file);
    auto again = items(v, verified.get());
    ASSERT_TRUE(again) << again.error().message();
    // In the "changed" case the file lists no objects, so an equal count shows that its content
    // was not used.
    EXPECT_EQ(again->size(), first->size());
    EXPECT_EQ(index_requests(v), 1 + c.fetched_again);
    // A later Play has a record of its own and proves the index anew.
    ASSERT_TRUE(items(v, std::make_shared<download::VerifiedFiles>().get()));
    // A new record trusts no file, so there is one more request in each case: an untouched file
    // ends at 2, a removed one at 3.
    EXPECT_EQ(index_requests(v), 2 + c.fetched_again);
  }
}

// A link at the index's name is never written through: the file it points
// at stays as it was, and the index still comes (its item replaces the link).
TEST(DownloadList, TheIndexIsNeverWrittenThroughALinkAtItsName) {
  Vendor v;
  const fs::path outside = v.home.root() / "outside.txt";
  pelmo_testing::write_file(outside, "mine");
  const fs::path index_file = v.dirs.assets_dir / "indexes" / "5.json";
  fs::create_directories(index_file.parent_path());
  // The link stands exactly where the index would be written, and its target lies outside the
  // Minecraft directory.
  fs::create_symlink(outside, index_file);
  auto list = v.list();
  ASSERT_TRUE(list) << list.error().message();
  EXPECT_EQ(pelmo_testing::read_file(outside), "mine");
  // The index item is still listed under its usual name, so the later download takes care of it.
  EXPECT_EQ(list->items.back().path, index_file.string());
}

TEST(DownloadList, FailuresOfTheManifestAndTheDocument) {
  {
    Vendor v;
    // The manifest has no version 9.9. The search fails before anything is stored, so not even the
    // versions directory exists.
    auto list = install::vanilla::build_download_list(*pelmo_testing::http(), v.dirs, "9.9",
                                                      v.endpoints, {});
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().message(), "Version metadata not found in version manifest");
    EXPECT_FALSE(fs::exists(v.dirs.versions_dir));
  }
  {
    Vendor v;
    auto document = v.document();
    // The document stays valid JSON and lacks only the client entry, so the failure comes after it
    // was stored.
    document["downloads"].erase("client");
    v.server.set_version_document(document.dump());
    auto list = v.list();
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().message(), "Invalid version.json, missing client");
    EXPECT_TRUE(fs::exists(v.dirs.versions_dir / FakeGameServer::kVersionId));  // already written
  }
  {
    Vendor v;
    auto document = v.document();
    // Joined to the versions directory, this id would lead to mc/versions/../escaped, which is
    // mc/escaped, the path checked below.
    document["id"] = "../escaped";
    v.server.set_version_document(document.dump());
    ASSERT_FALSE(v.list());
    EXPECT_FALSE(fs::exists(v.dirs.minecraft_dir / "escaped"));
  }
  {  // the document names an index that is no JSON
    Vendor v;
    const std::string page = "<html>";
    v.server.service().serve(FakeGameServer::kAssetIndexPath, page, "text/html");
    auto document = v.document();
    // The document is given the page's real digest and size, so the page passes the integrity
    // check and fails only when it is parsed, hence the Json kind.
    document["assetIndex"]["sha1"] = pelmo_testing::sha1_hex(page);
    document["assetIndex"]["size"] = page.size();
    v.server.set_version_document(document.dump());
    auto list = v.list();
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error().kind(), install::Error::Kind::Json);
  }
}

TEST(DownloadList, ErrorRepliesNameTheirStatusAndAddress) {
  const std::string id = FakeGameServer::kVersionId;
  // The three documents that are fetched one after another: the manifest, the version document and
  // the asset index. A failure at any of them must name that address.
  for (const std::string& path :
       {std::string("/mc/game/version_manifest_v2.json"), "/v1/packages/doc/" + id + ".json",
        std::string("/v1/packages/index/5.json")}) {
    for (int status : {404, 503}) {
      Vendor v;
      v.server.service().handle("GET", path, [&](const auto&) {
        // The 503 carries "{}", which is valid JSON, so the status has to be judged before the
        // body is parsed.
        return pelmo_testing::Response{status, status == 404 ? "" : "{}", "text/html", {}};
      });
      auto list = v.list();
      ASSERT_FALSE(list) << path;
      EXPECT_EQ(list.error().kind(), install::Error::Kind::Http) << path;
      EXPECT_EQ(list.error().message(),
                "HTTP status " + std::to_string(status) + " for " + v.server.service().url(path));
    }
  }
  Vendor v;
  // The injector's index is fetched on another path through the code but must report its status in
  // the same words.
  v.server.service().handle("GET", "/artifact/latest.json", [](const auto&) {
    return pelmo_testing::Response{404, "", "text/html", {}};
  });
  auto ensured = install::authlib_injector::ensure_authlib_injector(
      *pelmo_testing::http(), download::Progress(), v.home.root() / "a.jar", v.endpoints, {});
  ASSERT_FALSE(ensured);
  EXPECT_EQ(ensured.error().message(),
            "HTTP status 404 for " + v.server.service().url("/artifact/latest.json"));
}

TEST(AuthlibInjector, DownloadsOnlyWhatIsNotThereAlready) {
  Vendor v;
  const fs::path jar = v.home.root() / "launcher" / "authlib-injector.jar";
  const std::string agent = pelmo_testing::read_file(pelmo_testing::tiny_agent_jar());
  // The same progress object serves the three calls; what was downloaded is judged by the server's
  // request counts and the file's content.
  download::Progress progress;
  ASSERT_TRUE(install::authlib_injector::ensure_authlib_injector(*pelmo_testing::http(), progress,
                                                                 jar, v.endpoints, {}));
  EXPECT_EQ(pelmo_testing::read_file(jar), agent);
  ASSERT_TRUE(install::authlib_injector::ensure_authlib_injector(*pelmo_testing::http(), progress,
                                                                 jar, v.endpoints, {}));
  // The second call asks for the published digest again but finds the jar matching it, so the jar
  // is not requested twice.
  EXPECT_EQ(v.server.service().count("/artifact/agent.jar"), 1u);
  EXPECT_EQ(v.server.service().count("/artifact/latest.json"), 2u);  // asked every time

  // A file that exists but has other content does not count as present and is replaced.
  pelmo_testing::write_file(jar, "an older release");
  ASSERT_TRUE(install::authlib_injector::ensure_authlib_injector(*pelmo_testing::http(), progress,
                                                                 jar, v.endpoints, {}));
  EXPECT_EQ(pelmo_testing::read_file(jar), agent);
}

TEST(AuthlibInjector, RefusesIndexesItCannotCheck) {
  // In turn: an address that is not a string, no address, no checksum, and a checksum that is not
  // a SHA-256 in hex. They share one error message.
  const nlohmann::json indexes[] = {
      {{"download_url", 5}, {"checksums", {{"sha256", std::string(64, 'a')}}}},
      {{"checksums", {{"sha256", std::string(64, 'a')}}}},
      {{"download_url", "http://127.0.0.1:1/a.jar"}},  // no digest to check the jar by
      {{"download_url", "http://127.0.0.1:1/a.jar"}, {"checksums", {{"sha256", "zz"}}}},
  };
  for (const auto& index : indexes) {
    Vendor v;
    v.server.service().serve_json("/artifact/latest.json", index);
    auto ensured = install::authlib_injector::ensure_authlib_injector(
        *pelmo_testing::http(), download::Progress(), v.home.root() / "a.jar", v.endpoints, {});
    ASSERT_FALSE(ensured) << index.dump();
    EXPECT_EQ(ensured.error().message(), "Invalid authlib version response");
  }
  Vendor v;  // a jar that does not match the published digest is not kept
  // The index keeps the digest of the real agent, so this body fails the check after the download.
  v.server.service().serve("/artifact/agent.jar", "tampered");
  const fs::path jar = v.home.root() / "a.jar";
  EXPECT_FALSE(install::authlib_injector::ensure_authlib_injector(
      *pelmo_testing::http(), download::Progress(), jar, v.endpoints, {}));
  EXPECT_FALSE(fs::exists(jar));
}

TEST(DownloadSettings, MaxConnectionsIsHeldToItsRange) {
  // The range is 1 to 128. Zero is raised to 1, 129 is lowered to 128, and the largest 64-bit
  // value must end at 128 too and not wrap around.
  const std::pair<std::uint64_t, std::size_t> cases[] = {
      {0, 1}, {1, 1}, {3, 3}, {100, 100}, {128, 128}, {129, 128}, {UINT64_MAX, 128}};
  for (auto [wanted, used] : cases) {
    config::DownloadConfig config;
    config.max_connections = wanted;
    EXPECT_EQ(install::download_settings(config, {}, nullptr).concurrency_limit, used) << wanted;
  }
}

TEST(DownloadSettings, MaxConnectionsSetsTheDownloadsInFlight) {
  // Declared before the service so that it outlives the handlers, which hold a reference to it.
  pelmo_testing::Gate first_wave;
  pelmo_testing::FakeService fake;
  pelmo_testing::TempHome home;
  constexpr int kConnections = 3;
  std::vector<download::DownloadItem> items;
  // 24 files are far more than the limit of 3, so downloads are left waiting that would start at
  // once if the limit were not kept.
  for (int i = 0; i < 24; ++i) {
    const std::string body = "file " + std::to_string(i);
    const std::string path = "/files/" + std::to_string(i);
    // The body is copied into the handler because it belongs to this turn of the loop; the gate is
    // taken by reference so that the handlers share it.
    fake.handle("GET", path, [&, body](const pelmo_testing::RecordedRequest&) {
      // The first requests wait until three are in the server together, so a
      // fourth in flight would be seen.
      if (first_wave.arrived() < kConnections) first_wave.hold();
      return pelmo_testing::Response{200, body};
    });
    items.push_back({body.size(), download::Checksum::sha1(pelmo_testing::sha1_hex(body)),
                     fake.url(path), home.root() / std::to_string(i)});
  }
  // Opens the gate once three requests have arrived. It needs a thread of its own because
  // download_all blocks this one, and the jthread joins at the end of the test.
  std::jthread opener([&] {
    first_wave.wait_arrivals(kConnections);
    first_wave.release();
  });
  config::DownloadConfig config;
  config.max_connections = kConnections;
  auto settings = install::download_settings(config, {}, pelmo_testing::http());
  download::Progress progress;
  auto result = download::download_all(items, settings, progress, {});
  ASSERT_TRUE(result) << result.error().message();
  // Equal to the limit, not just below it: the connections allowed must also be used.
  EXPECT_EQ(fake.max_in_flight(), std::size_t{kConnections});
  EXPECT_EQ(progress.completed_files->load(), items.size());
}

// An instance ready to be installed from the fake vendor. Vendor is the base, so the server,
// endpoints and directories exist before this constructor uses them.
struct Install : Vendor {
  // The member has the name of the namespace. A name before :: is looked up among namespaces and
  // types only, so install::Error still works inside this struct.
  install::GameInstall install;
  instance::Instance instance;
  config::Config settings;
  std::vector<install::InstallStage::Kind> stages;

  Install() {
    install.context = {endpoints, dirs, home.root() / "tmp", pelmo_testing::http()};
    install.instances_dir = home.root() / "instances";
    install.java.runtime_dir = dirs.runtime_dir;
    // A fixed platform keeps the runtime's path the same on whichever machine runs the tests; it
    // appears as linux_amd64 on disk.
    install.java.platform = {"linux", "x64"};
    instance.id = "inst";
    instance.config.name = "Inst";
    instance.config.runtime.minecraft = FakeGameServer::kVersionId;
    // The instance's own directory is made in advance, as install_game is given an instance that
    // already exists.
    fs::create_directories(install.instances_dir / "inst");
  }
  std::expected<void, install::Error> run() {
    return install::install_game(
        instance, settings,
        [this](install::InstallStage stage) {
          // Repeats in a row are folded into one entry, so many progress reports of one stage
          // count once. A stage that came back after another would be listed again.
          if (stages.empty() || stages.back() != stage.kind()) stages.push_back(stage.kind());
        },
        install);
  }
  fs::path dir() const { return install.instances_dir / "inst"; }
};

TEST(InstallGame, NeedsInstallWithoutTheLockOrTheVersionDocument) {
  Install i;
  const std::string id = FakeGameServer::kVersionId;
  // The lock tells that an install was finished, and the document that its version is still there;
  // losing either calls for a new install. The last case has a loader without its version, so the
  // missing document does not count.
  struct Case {
    bool locked;  // the lock file on disk
    bool document;
    std::optional<instance::ModLoaderType> loader;  // without a loader version: a broken config
    bool needed;
  } cases[] = {
      {false, true, std::nullopt, true},
      {true, true, std::nullopt, false},
      {true, false, std::nullopt, true},
      {true, false, instance::ModLoaderType::Fabric, false},  // left for the launch to report
  };
  for (const auto& c : cases) {
    instance::Instance instance = i.instance;
    // The listing's flag says the opposite: what is on disk now decides.
    instance.installed = !c.locked;
    instance.config.runtime.mod_loader_type = c.loader;
    // The cases share one directory, so the lock and the versions of the case before have to go
    // first.
    fs::remove(i.dir() / install::kInstallLock);
    if (c.locked) pelmo_testing::write_file(i.dir() / install::kInstallLock, "ok");
    fs::remove_all(i.dirs.versions_dir);
    if (c.document)
      pelmo_testing::write_file(version::version_json_path(i.dirs.versions_dir, id), "{}");
    // The document written above is just "{}", so its presence is what counts here, not its
    // content.
    EXPECT_EQ(install::needs_install(instance, i.install.instances_dir, i.dirs), c.needed)
        << c.locked << c.document;
  }
}

TEST(InstallGame, StagesFilesAndTheLockLast) {
  pelmo_testing::LogCapture log;
  Install i;
  i.settings.language = "fr_fr";
  ASSERT_TRUE(i.run());
  using K = install::InstallStage::Kind;
  // The stages come in this order, and each one appears in a single unbroken run.
  EXPECT_EQ(i.stages, (std::vector<K>{K::Preparing, K::GameFiles, K::JavaRuntime}));
  EXPECT_EQ(pelmo_testing::read_file(i.dir() / ".install.lock"), "ok");
  // The language setting reaches the game through its options file, in the game's own "lang:"
  // form.
  EXPECT_EQ(pelmo_testing::read_file(i.dir() / "options.txt"), "lang:fr_fr\n");
  EXPECT_TRUE(fs::exists(i.dirs.runtime_dir / "linux_amd64" / FakeGameServer::kRuntimeComponent /
                         "bin" / "java"));
  EXPECT_TRUE(log.contains("[install][INFO] -> Mod loader: none"));
  EXPECT_TRUE(log.contains("[install][INFO] Installing Java"));
}

TEST(InstallGame, OwnJavaAndNoLanguageChange) {
  Install i;
  i.instance.config.launch_config.java_path = "/usr/bin/java";
  i.settings.accessibility.change_game_language = false;
  ASSERT_TRUE(i.run());
  using K = install::InstallStage::Kind;
  // The Java stage is still reported when the instance brings its own Java, but no runtime is
  // downloaded, as the missing directory shows.
  EXPECT_EQ(i.stages, (std::vector<K>{K::Preparing, K::GameFiles, K::JavaRuntime}));
  EXPECT_FALSE(fs::exists(i.dirs.runtime_dir));
  // The options file is written for the language alone, so with that setting off there is none.
  EXPECT_FALSE(fs::exists(i.dir() / "options.txt"));
  EXPECT_TRUE(fs::exists(i.dir() / ".install.lock"));
}

// What a tampered copy of a document adds: a file it would have fetched and
// where it would have put it.
struct Addition {
  std::string served_at;  // the path on the fake
  std::string body;
  fs::path kept_at;  // relative to the Minecraft directory
};

// Documents that are valid JSON but not the ones their parents name, each
// with something of its own to fetch.
struct Tampered {
  std::string document_path;  // where the tampered copy is served
  std::string text;
  Addition addition;
  // What a downloaded file of these bytes fails with at that address.
  download::Error failure;
};

Tampered tampered_version_document(Install& i) {
  const std::string path = FakeGameServer::kExtraLibraryPath;
  // The manifest names no size: only the digest tells.
  const std::string at = FakeGameServer::version_document_path();
  // The added library is described by where the server has it, its body, and where it would be
  // stored, so that a test can look for it in both places.
  return {at,
          i.server.version_document_adding_a_library(),
          {"/maven/" + path, FakeGameServer::kExtraLibrary, fs::path("libraries") / path},
          download::Error::checksum_mismatch(i.server.service().url(at))};
}

Tampered tampered_runtime_manifest(Install& i) {
  const std::string script = "#!/bin/sh\necho evil\n";
  auto manifest = nlohmann::json::parse(i.server.runtime_manifest());
  // The extra file has a correct digest and size of its own. Nothing but the check of the manifest
  // itself can keep it out.
  manifest["files"]["bin/extra"] = {{"type", "file"},
                                    {"executable", true},
                                    {"downloads",
                                     {{"raw",
                                       {{"sha1", pelmo_testing::sha1_hex(script)},
                                        {"size", script.size()},
                                        {"url", i.server.base_url() + "/runtime/bin/extra"}}}}}};
  // Longer than the size the index names.
  const std::string at = FakeGameServer::kRuntimeManifestPath;
  // The added entry makes the manifest longer than the index says, so the failure is the size
  // limit and names the official size, not a checksum mismatch.
  return {
      at,
      manifest.dump(),
      {"/runtime/bin/extra", script,
       fs::path("runtime") / "linux_amd64" / FakeGameServer::kRuntimeComponent / "bin" / "extra"},
      download::Error::too_large(i.server.service().url(at), i.server.runtime_manifest().size())};
}

Tampered tampered_asset_index(Install& i) {
  // Of the size the version names: only the digest tells.
  const std::string object = "evil object";
  const std::string hash = pelmo_testing::sha1_hex(object);
  const std::string index = i.server.asset_index_swapping_in(object);
  // Were the sizes different, the size check would fail first and the digest would go untested.
  EXPECT_EQ(index.size(), i.server.asset_index().size());
  const std::string at = FakeGameServer::kAssetIndexPath;
  // Objects lie under the first two characters of their hash, both on the server and on disk: a
  // hash starting with ab is stored at ab/ followed by the whole hash.
  return {at,
          index,
          {"/" + hash.substr(0, 2) + "/" + hash, object,
           fs::path("assets") / "objects" / hash.substr(0, 2) / hash},
          download::Error::checksum_mismatch(i.server.service().url(at))};
}

using MakeTampered = Tampered (*)(Install&);

const std::pair<const char*, MakeTampered> kTamperedDocuments[] = {
    {"version document", tampered_version_document},
    {"runtime manifest", tampered_runtime_manifest},
    {"asset index", tampered_asset_index},
};

TEST(InstallGame, ADocumentThatIsNotTheOneItsParentNamesIsNeitherUsedNorKept) {
  for (const auto& [name, make] : kTamperedDocuments) {
    pelmo_testing::LogCapture log;
    Install i;
    const Tampered t = make(i);
    // Replaces just the reply. The parent document still gives the digest and size of the official
    // text, which is what makes this copy wrong.
    i.server.service().serve(t.document_path, t.text, "application/json");
    // The addition is really available, so a count of zero below means that it was not asked for,
    // not that it could not be had.
    i.server.service().serve(t.addition.served_at, t.addition.body);
    auto installed = i.run();
    EXPECT_FALSE(installed) << name;
    // The failure of any downloaded file with these bytes.
    if (!installed) {
      // The whole error is compared, cause included, so documents and ordinary files cannot drift
      // apart in how they fail.
      EXPECT_EQ(installed.error(), install::Error::from(t.failure)) << name;
    }
    EXPECT_TRUE(log.contains("[download][ERROR] " + t.failure.message())) << name;
    EXPECT_EQ(i.server.service().count(t.addition.served_at), 0u) << name;
    EXPECT_FALSE(fs::exists(i.dirs.minecraft_dir / t.addition.kept_at)) << name;
    // Without the lock the instance still counts as not installed, so the next start tries again.
    EXPECT_FALSE(fs::exists(i.dir() / install::kInstallLock)) << name;
    // Whatever documents were stored are the official ones.
    const std::string id = FakeGameServer::kVersionId;
    for (const auto& [stored, official] :
         {std::pair{version::version_json_path(i.dirs.versions_dir, id),
                    i.server.version_document()},
          std::pair{i.dirs.assets_dir / "indexes" / "5.json", i.server.asset_index()}}) {
      // Which documents are on disk depends on the step that failed, so a missing one is fine and
      // a stored one has to be official.
      if (fs::exists(stored)) {
        EXPECT_EQ(pelmo_testing::read_file(stored), official) << name;
      }
    }
  }
}

// A mirror whose copies of the documents are tampered: the official copies are
// fetched and used, as for any file a mirror serves wrong.
TEST(InstallGame, TamperedMirrorCopiesGiveWayToTheOfficialDocuments) {
  Install i;
  pelmo_testing::FakeService mirror;
  std::vector<Addition> additions;
  for (const auto& [name, make] : kTamperedDocuments) {
    const Tampered t = make(i);
    mirror.serve(t.document_path, t.text, "application/json");
    // The additions are served by both sides, so following a tampered copy would show as a request
    // wherever it went.
    for (auto* service : {&mirror, &i.server.service()}) {
      service->serve(t.addition.served_at, t.addition.body);
    }
    additions.push_back(t.addition);
  }
  // The mirror covers assets and libraries and is used in one install that meets the three
  // tampered documents together.
  i.settings.download.mirror.assets = {mirror.base_url()};
  i.settings.download.mirror.libraries = {mirror.base_url()};
  auto installed = i.run();
  ASSERT_TRUE(installed) << installed.error().message();
  // The index was proved as it came from its official address and put in
  // place, so its item finds it there and no mirror is asked for it.
  EXPECT_EQ(mirror.count(FakeGameServer::kAssetIndexPath), 0u);
  EXPECT_EQ(pelmo_testing::read_file(i.dirs.assets_dir / "indexes" / "5.json"),
            i.server.asset_index());
  const std::string id = FakeGameServer::kVersionId;
  EXPECT_EQ(pelmo_testing::read_file(version::version_json_path(i.dirs.versions_dir, id)),
            i.server.version_document());
  for (const auto& addition : additions) {
    // The sum of both counts is zero, so neither the mirror nor the official server was asked for
    // an added file.
    EXPECT_EQ(mirror.count(addition.served_at) + i.server.service().count(addition.served_at), 0u)
        << addition.served_at;
    EXPECT_FALSE(fs::exists(i.dirs.minecraft_dir / addition.kept_at)) << addition.kept_at;
  }
}

// A stored index that no longer matches the digest the version names is
// fetched again, as any stored file that fails its check.
TEST(InstallGame, AStoredAssetIndexThatFailsItsDigestIsFetchedAgain) {
  Install i;
  const Tampered t = tampered_asset_index(i);
  const fs::path stored = i.dirs.assets_dir / "indexes" / "5.json";
  // The stored copy is valid JSON and has the right size, so a check by existence or size would
  // keep it.
  pelmo_testing::write_file(stored, t.text);
  ASSERT_TRUE(i.run());
  EXPECT_EQ(pelmo_testing::read_file(stored), i.server.asset_index());
}

TEST(InstallGame, FailedDownloadWritesNoLock) {
  Install i;
  // The library's digest in the version document is unchanged, so this body fails its check and
  // the install stops before the lock is written.
  i.server.service().serve("/maven/" + i.server.library_path(), "not the library");
  auto installed = i.run();
  ASSERT_FALSE(installed);
  EXPECT_FALSE(fs::exists(i.dir() / ".install.lock"));
}

}  // namespace
