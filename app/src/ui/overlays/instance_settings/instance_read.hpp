#pragma once
// An instance read for the settings overlay or the removal question, in its
// turn after the file steps decided before it (a save the player just made
// is what the read sees): its record, its background's preview and, for the
// question, its play time and whether the trash takes its entries.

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

namespace ui::overlays::instance_settings {

inline constexpr std::string_view kReadTarget =
    "pelmo_launcher::ui::overlays::instance_settings::read";

// What a read hands to the UI thread.
struct InstanceRead {
  instance::Instance record;
  QImage preview;
  std::uint64_t play_seconds = 0;
  bool trash = false;  // the trash takes its entries (asked for the question only)
};

// An instance that did not read.
struct Unread {
  std::string id;
  instance::Error error;
  std::uint64_t play_seconds = 0;
};

struct ReadRequest {
  std::filesystem::path instances_root;
  std::string id;
  // The question also shows the play time and where a reset's data goes.
  bool for_question = false;
  std::function<bool(const std::filesystem::path& dir)> trash_takes;
};

// Reads on the blocking pool once the steps taken before it have run; `done`
// or `failed` runs on the UI thread while `ticket` is current.
void read_in_turn(const std::shared_ptr<services::InstanceFileQueue>& files,
                  QPointer<QObject> window, support::ui::RequestTicket ticket, ReadRequest request,
                  std::function<void(InstanceRead)> done, std::function<void(Unread)> failed);

// The loader's name as the overlays show it ("Fabric"); empty for none.
QString loader_name(const instance::InstanceConfig& config);

// The file broke after the list was read: the player is told, and the list
// (after `refresh_game_view`) marks the instance.
void refuse_unread(const Unread& unread, const std::function<void()>& refresh_game_view);

}  // namespace ui::overlays::instance_settings
