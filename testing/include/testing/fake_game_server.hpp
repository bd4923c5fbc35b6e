#pragma once
// The game vendor and its neighbours on one fake service, serving everything a
// first Play needs: the version manifest, a version document whose client jar is
// the tiny game, a library, a natives archive, an asset index with its objects,
// a Java runtime (index, manifest and a `bin/java` that runs this machine's
// JDK), the authlib-injector release index with an agent jar, and a Yggdrasil
// server root that accepts every token.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "testing/fake_service.hpp"

namespace pelmo_testing {

class FakeGameServer {
 public:
  static constexpr const char* kVersionId = "1.20.1-tiny";
  static constexpr const char* kRuntimeComponent = "java-runtime-tiny";
  static constexpr const char* kYggdrasilPath = "/yggdrasil";

  // `extra_assets` more asset objects of 1-64 KiB, for measures of many files.
  explicit FakeGameServer(std::size_t extra_assets = 0);

  FakeService& service() { return service_; }
  std::string base_url() const { return service_.base_url(); }
  // "name = value" lines that point every service used here at this server,
  // as the endpoints file of the developer harness reads them.
  std::string endpoints_toml() const;

  // Where the documents are served. Serving other bytes there directly, past
  // the setters, gives a copy that is not the one its parent names.
  static std::string version_document_path() {
    return "/v1/packages/doc/" + std::string(kVersionId) + ".json";
  }
  static constexpr const char* kAssetIndexPath = "/v1/packages/index/5.json";
  static constexpr const char* kRuntimeManifestPath = "/runtime/manifest.json";

  // The version document as served; tests may change it before the first
  // request. The manifest names the new document's digest.
  std::string version_document() const { return version_document_; }
  void set_version_document(std::string text);
  // The runtime manifest and the asset index as served.
  std::string runtime_manifest() const { return runtime_manifest_; }
  std::string asset_index() const { return asset_index_; }
  // The version document with another main class and one more library,
  // `kExtraLibraryPath` under the fake's Maven (served from then on): valid
  // JSON, but not the document the manifest names.
  static constexpr const char* kExtraLibraryPath = "org/evil/extra/1.0/extra-1.0.jar";
  static constexpr const char* kExtraLibrary = "evil library";
  std::string version_document_adding_a_library();
  // The asset index with its last object swapped for `object`: valid JSON of
  // the served index's length when the two objects' sizes have as many digits,
  // so only its digest tells it from the index the version names.
  std::string asset_index_swapping_in(std::string_view object) const;

  // Paths of the files the installation fetches, relative to the game directory.
  std::string library_path() const { return "org/pelmo/tiny-lib/1.0/tiny-lib-1.0.jar"; }
  std::string natives_path() const {
    return "org/pelmo/tiny-natives/1.0/tiny-natives-1.0-natives-linux.jar";
  }
  // Asset name to its bytes.
  const std::map<std::string, std::string>& assets() const { return assets_; }

  // Requests so far, all paths together.
  std::size_t request_count() const { return service_.requests().size(); }

 private:
  void serve_runtime();

  FakeService service_;
  std::map<std::string, std::string> assets_;
  std::string version_document_;
  std::string runtime_manifest_;
  std::string asset_index_;
};

}  // namespace pelmo_testing
