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

#include "testing/fake_service.hpp"

namespace pelmo_testing {

class FakeGameServer {
 public:
  static constexpr const char* kVersionId = "1.20.1-tiny";
  static constexpr const char* kRuntimeComponent = "java-runtime-tiny";
  static constexpr const char* kYggdrasilPath = "/yggdrasil";

  FakeGameServer();

  FakeService& service() { return service_; }
  std::string base_url() const { return service_.base_url(); }
  // "name = value" lines that point every service used here at this server,
  // as the endpoints file of the developer harness reads them.
  std::string endpoints_toml() const;

  // The version document as served; tests may change it before the first request.
  std::string version_document() const { return version_document_; }
  void set_version_document(std::string text);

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
};

}  // namespace pelmo_testing
