#include "context/settings_store.hpp"

#include "config/file.hpp"

namespace context {

SettingsStore::SettingsStore(std::filesystem::path file, config::Config initial)
    : file_(std::move(file)), current_(std::move(initial)) {}

std::expected<void, std::string> SettingsStore::load() {
  std::lock_guard lock(mutex_);
  auto loaded = config::load_from(file_);
  if (!loaded) {
    current_ = config::Config{};
    return std::unexpected("failed to load config: " + loaded.error().message());
  }
  current_ = std::move(*loaded);
  return {};
}

std::expected<bool, std::string> SettingsStore::load_leaving_reset() {
  std::lock_guard lock(mutex_);
  auto loaded = config::load_leaving_reset(file_);
  if (!loaded) {
    current_ = config::Config{};
    return std::unexpected("failed to load config: " + loaded.error().message());
  }
  current_ = std::move(loaded->config);
  return loaded->save_defaults;
}

config::Config SettingsStore::get() const {
  std::lock_guard lock(mutex_);
  return current_;
}

std::expected<void, config::Error> SettingsStore::update(
    const std::function<void(config::Config&)>& change) {
  std::lock_guard lock(mutex_);
  change(current_);
  return config::save_to(file_, current_);
}

void SettingsStore::set(config::Config settings) {
  std::lock_guard lock(mutex_);
  current_ = std::move(settings);
}

std::expected<void, config::Error> SettingsStore::save() const {
  std::lock_guard lock(mutex_);
  return config::save_to(file_, current_);
}

}  // namespace context
