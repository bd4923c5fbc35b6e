#pragma once
// The removal dialog's controller: asks before an instance is deleted or
// reset (InstanceConfirmBridge), runs the confirmed work in its turn among
// the instance's other file steps, shows how far it is, stops it on Cancel,
// and says what went where and what is left. A run that an earlier start
// left unfinished is asked about again when the controller is made.

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "instance/removal.hpp"
#include "ui/area_wiring.hpp"
#include "ui/services/instance_file_queue.hpp"
#include "ui/services/selection.hpp"
#include "usecases/instance_removal/instance_removal.hpp"

namespace ui::overlays::instance_removal {

inline constexpr std::string_view kTarget = "pelmo_launcher::ui::overlays::instance_removal";

// The settings overlay, which may hold an edit of the instance asked about.
struct FormLinks {
  std::function<void()> save_pending;
  // A deletion closes the overlay of the instance it removes.
  std::function<void()> close;
  std::function<void(const std::string& id)> drop_saves_of;
};

// What the controller reaches outside its bridge; `defaults` gives the real ones.
struct Services {
  // Where a reset sends the instance's game data (the desktop's trash), and
  // whether it takes the entries of a folder (asked before the question).
  usecases::instance_removal::Trash trash;
  std::function<bool(const std::filesystem::path& dir)> trash_takes;
  // Seen before each entry a deletion or reset takes, on its thread, with
  // its stop request (the tests hold the work there).
  std::function<void(const instance::RemovalStep&, std::stop_token)> removal_step;
  // The instance list changed (a deletion, or a reset's install state).
  std::function<void()> refresh_game_view;
  // The saves, mods and other content of an instance changed (a reset).
  std::function<void(const std::string& id)> content_changed;
  FormLinks form;

  // The real trash; the notices and the links are left to the caller.
  static Services defaults();
};

struct Setup {
  std::filesystem::path instances_root;
  // Where a running deletion or reset is recorded; none: not recorded.
  std::filesystem::path data_dir;
  // The order of the instance's file steps, shared with the settings
  // overlay; none: one of its own.
  std::shared_ptr<services::InstanceFileQueue> files;
};

// The dialog: registers the handlers of InstanceConfirmBridge while it lives;
// they and the replies in flight hold its state weakly.
class InstanceRemovalController {
 public:
  struct State;

  // The program's dialog; without a window or an instances folder it registers nothing.
  InstanceRemovalController(const Wiring& wiring, services::Selection& selection,
                            std::shared_ptr<services::InstanceFileQueue> files, FormLinks form);
  InstanceRemovalController(QPointer<QObject> window, Setup setup, Services services);
  ~InstanceRemovalController();
  InstanceRemovalController(const InstanceRemovalController&) = delete;
  InstanceRemovalController& operator=(const InstanceRemovalController&) = delete;

  // Asks to delete the instance: the question names it, and names its folder
  // when its instance.toml does not load. The settings overlay closes.
  void request_delete(const std::string& id);
  // Asks to reset the instance; the settings overlay stays behind the question.
  void request_reset(const std::string& id);

  // Stops a running deletion or reset at its next entry (its record stays for
  // the next start) and waits (up to `limit_ms`) until every step of the file
  // queue has finished. For the end of the program, after the event loop.
  void finish_writes(int limit_ms = 10'000);

 private:
  void install(QPointer<QObject> window, Setup setup, Services services);

  std::shared_ptr<State> state_;
};

}  // namespace ui::overlays::instance_removal
