#pragma once
// Shared pieces of the installation tests: services on loopback, a game
// directory in the test's home, fake installers and a recorded reporter.

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "install/context.hpp"
#include "install/progress.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

namespace install_testing {

namespace fs = std::filesystem;

// Every service on the fake; the game directories under the test's home.
inline install::Context make_context(const pelmo_testing::FakeService& service,
                                     const pelmo_testing::TempHome& home) {
  shared::Endpoints endpoints;
  for (std::string* base :
       {&endpoints.version_meta, &endpoints.libraries, &endpoints.assets, &endpoints.fabric_meta,
        &endpoints.quilt_meta, &endpoints.forge_maven, &endpoints.neoforge_maven}) {
    *base = service.base_url();
  }
  const fs::path mc = home.root() / "minecraft";
  install::Context context{endpoints,
                           {mc, mc / "libraries", mc / "assets", mc / "versions", mc / "runtime"},
                           home.root() / "launcher-tmp",
                           pelmo_testing::http()};
  fs::create_directories(context.temp_dir);
  fs::create_directories(mc);
  return context;
}

// The classes of a fake installer compiled at build time ("forge-modern",
// "forge-legacy" or "neoforge"), ready for more entries.
inline pelmo_testing::JarWriter fake_installer(std::string_view kind) {
  const fs::path classes = fs::path(PELMO_FAKE_INSTALLERS_DIR) / ("fake-" + std::string(kind));
  pelmo_testing::JarWriter jar;
  for (const auto& entry : fs::recursive_directory_iterator(classes)) {
    if (!entry.is_regular_file()) continue;
    jar.add(entry.path().lexically_relative(classes).generic_string(),
            pelmo_testing::read_file(entry.path()));
  }
  return jar;
}

// The machine's own java, with links resolved.
inline fs::path machine_java() {
  auto found = pelmo_testing::run_command("readlink -f \"$(command -v java)\"");
  std::string path = found.out;
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path;
}

// A reporter that keeps every stage it passes on.
struct Stages {
  std::mutex mutex;
  std::vector<install::InstallStage> seen;
  install::SharedReporter reporter = install::ProgressReporter::create([this](auto stage) {
    std::lock_guard lock(mutex);
    seen.push_back(std::move(stage));
  });

  std::vector<install::InstallStage> all() {
    std::lock_guard lock(mutex);
    return seen;
  }
  std::size_t count(install::InstallStage::Kind kind) {
    std::size_t n = 0;
    for (const auto& s : all()) n += s.kind() == kind;
    return n;
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const auto& s : all()) {
      if (auto text = s.text()) out.emplace_back(*text);
    }
    return out;
  }
};

}  // namespace install_testing
