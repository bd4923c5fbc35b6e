#pragma once
// What the command palette's tests share: instances in the real store, with a
// launch time when asked, and small PNG icons for the fake services.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "instance/instances.hpp"
#include "testing/fixtures.hpp"

namespace palette_fixture {

inline std::string png(QColor colour) {
  QImage image(8, 8, QImage::Format_RGBA8888);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// An instance under `root`; a launch time goes into the launch script's header,
// where the store reads it back.
inline bool make_instance(const std::filesystem::path& root, const std::string& id,
                          const std::string& name, const std::string& version,
                          std::optional<instance::ModLoaderType> loader,
                          std::optional<std::uint64_t> launched = {}) {
  instance::InstanceConfig config;
  config.name = name;
  config.runtime.minecraft = version;
  config.runtime.mod_loader_type = loader;
  if (loader) config.runtime.mod_loader_version = "1";
  if (!instance::create_instance(root, config, id)) return false;
  if (launched) {
    std::filesystem::create_directories(root / id / ".cache");
    pelmo_testing::write_file(
        root / id / ".cache" / "pelmo-launch.sh",
        "#!/bin/bash\n# Pelmo Launcher created this file at " + std::to_string(*launched) + ".\n");
  }
  return true;
}

}  // namespace palette_fixture
