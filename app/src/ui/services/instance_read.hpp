#pragma once
// An instance read for the areas that show one (the settings overlay, the
// removal question), in its turn after the file steps decided before it (a
// save the player just made is what the read sees): its record, its
// background's preview and, when asked, its play time and whether the trash
// takes its entries.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "instance/error.hpp"
#include "instance/instances.hpp"
#include "support/ui/post.hpp"
#include "ui/services/instance_file_queue.hpp"

namespace ui::services {

inline constexpr std::string_view kReadTarget =
    "pelmo_launcher::ui::overlays::instance_settings::read";

// What a read hands to the UI thread.
struct InstanceRead {
  instance::Instance record;
  QImage preview;
  std::uint64_t play_seconds = 0;
  bool trash = false;  // the trash takes its entries (asked with `trash_takes` only)
};

// An instance that did not read.
struct Unread {
  std::string id;
  instance::Error error;
  std::uint64_t play_seconds = 0;  // read from the game logs, when asked
};

struct ReadRequest {
  std::filesystem::path instances_root;
  std::string id;
  // Also reads the play time (from the game logs when the record does not read).
  bool play_time = false;
  // Given, the read also asks it whether the trash takes the instance's entries.
  std::function<bool(const std::filesystem::path& dir)> trash_takes;
};

// Reads on the blocking pool once the steps taken before it have run; `done`
// or `failed` runs on the UI thread while `ticket` is current.
void read_in_turn(const std::shared_ptr<InstanceFileQueue>& files, QPointer<QObject> window,
                  support::ui::RequestTicket ticket, ReadRequest request,
                  std::function<void(InstanceRead)> done, std::function<void(Unread)> failed);

// The loader's name as the overlays show it ("Fabric"); empty for none.
QString loader_name(const instance::InstanceConfig& config);

// The background as the settings overlay and the removal question show it:
// 8-bit RGBA whose left half fades in from transparent at the left edge.
QImage preview_of(const QImage& decoded);

}  // namespace ui::services
