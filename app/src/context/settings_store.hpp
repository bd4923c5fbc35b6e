#pragma once
// The settings of the running launcher: one copy in memory, loaded from and
// saved to config.toml, changed under one lock.

#include <expected>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "config/config.hpp"
#include "config/error.hpp"

namespace context {

class SettingsStore {
 public:
  // Holds `initial` until load() or update(); nothing is read or written yet.
  explicit SettingsStore(std::filesystem::path file, config::Config initial = {});
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads the file as start-up does (a missing or broken file becomes the
  // saved defaults). When that fails the defaults stay in memory and the
  // error is "failed to load config: " and its message.
  [[nodiscard]] std::expected<void, std::string> load();
  // As load(), except that the defaults that replace a missing or broken file
  // are only held in memory: true means save() still has to write them.
  [[nodiscard]] std::expected<bool, std::string> load_leaving_reset();

  config::Config get() const;

  // Changes the settings and saves them; on a failed save memory keeps the change.
  [[nodiscard]] std::expected<void, config::Error> update(
      const std::function<void(config::Config&)>& change);

  // Replaces the settings in memory only; `save` writes them later.
  void set(config::Config settings);
  // Writes the settings as they are now.
  [[nodiscard]] std::expected<void, config::Error> save() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  config::Config current_;
};

}  // namespace context
