#pragma once
// The settings of the running launcher: one copy in memory, loaded from and
// saved to config.toml, changed under one lock.

#include <expected>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "config/config.hpp"
#include "config/error.hpp"

namespace context {

// Why start-up did not use the settings file, for the window to tell.
struct SettingsProblem {
  // The error: the line and key that do not read, or why the file cannot be read.
  std::string reason;
  // Where the file was kept; empty when it was left where it is.
  std::filesystem::path kept;
};

class SettingsStore {
 public:
  // The outcome of each write, on the writer's thread.
  using WriteListener = std::function<void(const std::expected<void, config::Error>& written)>;

  // Holds `initial` until load() or update(); nothing is read or written yet.
  explicit SettingsStore(std::filesystem::path file, config::Config initial = {});
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Reads the file as start-up does and saves the defaults that stand in for
  // a missing file or one moved aside. The error is "failed to load config: "
  // and the message of a file that could not be used and is left as it is
  // (the defaults are then in memory, and no save writes over that file).
  [[nodiscard]] std::expected<void, std::string> load();
  // As load(), except that the defaults that stand in for a missing file or
  // one moved aside are only held in memory: true means save() still has to
  // write them.
  bool load_leaving_reset();

  // What the last load found wrong with the file, if anything.
  std::optional<SettingsProblem> problem() const;
  // The file could not be read (nor moved aside) at load: this run never
  // writes over it, and every save fails with config::left_unread_error().
  bool left_unread() const;

  config::Config get() const;

  // Changes the settings and saves them; on a failed save memory keeps the change.
  [[nodiscard]] std::expected<void, config::Error> update(
      const std::function<void(config::Config&)>& change);

  // Replaces the settings in memory only; `save` writes them later.
  void set(config::Config settings);
  // Writes the settings as they are now.
  [[nodiscard]] std::expected<void, config::Error> save() const;

  // Replaces the one listener that hears how each save and update went.
  void on_write(WriteListener listener);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::expected<void, config::Error> write_locked() const;
  void tell(const std::expected<void, config::Error>& written) const;

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  config::Config current_;
  std::optional<SettingsProblem> problem_;
  bool left_unread_ = false;
  WriteListener listener_;
};

}  // namespace context
