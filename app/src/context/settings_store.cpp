/*
 * Keeps one config in memory behind a mutex and writes it to its file. Loading replaces that
 * config together with what is known about the file: its problem, and whether it was left unread.
 * Saves and updates write through write_locked() under the lock, then report through tell() once
 * it is released.
 */
#include "context/settings_store.hpp"

#include <utility>

#include "config/file.hpp"

namespace context {

SettingsStore::SettingsStore(std::filesystem::path file, config::Config initial)
    : file_(std::move(file)), current_(std::move(initial)) {}

std::expected<void, std::string> SettingsStore::load() {
  if (load_leaving_reset()) {
    if (auto saved = save(); !saved) {
      return std::unexpected("failed to save the default config: " + saved.error().message());
    }
  }
  // Locked only here, since both calls above take the same non-recursive mutex.
  std::lock_guard lock(mutex_);
  if (left_unread_) return std::unexpected("failed to load config: " + problem_->reason);
  return {};
}

bool SettingsStore::load_leaving_reset() {
  // Read before locking, so a get() meanwhile does not wait for the disk.
  config::StartupLoad loaded = config::load_leaving_reset(file_);
  std::lock_guard lock(mutex_);
  current_ = std::move(loaded.config);
  left_unread_ = loaded.keep_off;
  problem_.reset();
  if (loaded.problem) {
    problem_ =
        SettingsProblem{loaded.problem->message(), loaded.kept.value_or(std::filesystem::path())};
  }
  return loaded.save_defaults;
}

std::optional<SettingsProblem> SettingsStore::problem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

bool SettingsStore::left_unread() const {
  std::lock_guard lock(mutex_);
  return left_unread_;
}

config::Config SettingsStore::get() const {
  std::lock_guard lock(mutex_);
  return current_;
}

// `change` runs under the lock, so calling the store from it would deadlock. One lock over change
// and write keeps parallel updates, which get() followed by set() could lose.
std::expected<void, config::Error> SettingsStore::update(
    const std::function<void(config::Config&)>& change) {
  std::expected<void, config::Error> written;
  {
    std::lock_guard lock(mutex_);
    change(current_);
    written = write_locked();
  }
  tell(written);
  return written;
}

void SettingsStore::set(config::Config settings) {
  std::lock_guard lock(mutex_);
  current_ = std::move(settings);
}

std::expected<void, config::Error> SettingsStore::save() const {
  std::expected<void, config::Error> written;
  {
    std::lock_guard lock(mutex_);
    written = write_locked();
  }
  tell(written);
  return written;
}

void SettingsStore::on_write(WriteListener listener) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(listener);
}

// The caller must hold mutex_.
std::expected<void, config::Error> SettingsStore::write_locked() const {
  // The file that could not be read holds the player's settings still.
  if (left_unread_) return std::unexpected(config::left_unread_error());
  return config::save_to(file_, current_);
}

void SettingsStore::tell(const std::expected<void, config::Error>& written) const {
  WriteListener listener;
  {
    // Copied so that the listener runs unlocked and may call get() or on_write(); outcomes from
    // two threads can thus arrive out of write order.
    std::lock_guard lock(mutex_);
    listener = listener_;
  }
  if (listener) listener(written);
}

}  // namespace context
