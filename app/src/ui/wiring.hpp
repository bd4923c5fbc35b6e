#pragma once
// The UI's controllers, one per area, built from the application context
// after the window and the settings exist and before the window is shown,
// and owned by one object: when it goes, every controller ends, in the
// reverse order of their construction, and no handler it registered stays.

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "ui/area_wiring.hpp"
#include "ui/services/instance_file_queue.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"

namespace ui::overlays::content {
class ContentController;
}
namespace ui::overlays::content::world_map {
class WorldMapController;
}
namespace ui::views::settings {
class SettingsController;
}

namespace ui {

class Controllers {
 public:
  // Builds every area (or those `only` lists, for tests of a few) in the fixed order.
  explicit Controllers(const Wiring& wiring, std::vector<Area> only = {});
  ~Controllers();
  Controllers(const Controllers&) = delete;
  Controllers& operator=(const Controllers&) = delete;

  services::Selection& selection() { return selection_; }
  // The areas' objects, for tests that reach their state; null when not built.
  overlays::content::world_map::WorldMapController* world_map() const;
  overlays::content::ContentController* content() const;
  views::settings::SettingsController* settings() const;

  // The end of the program, after the event loop: an edit made just before
  // closing is written, then the music's output and worker stop (before the
  // logger goes).
  void finish_writes();
  void stop_music();
  // Waits for the room plug-in's poll thread and destroys its handle.
  void stop_multiplayer();

  // "Bridge.callback (area)" for every handler registered by an area on a
  // global of another area, and "Bridge.callback (no area)" for one
  // registered outside every area.
  static QStringList foreign_handlers();
  // "Bridge.member (area)" for every property or list of an area's global
  // that another area wrote since this set was built: in its build, in its
  // handlers, in its selection notices and language hooks, and in the tasks
  // and UI jobs these started (see globals::HandlerArea).
  static QStringList foreign_writes();

 private:
  struct Areas;
  services::Selection selection_;
  // One order for the steps on instance files, whichever area starts them.
  std::shared_ptr<services::InstanceFileQueue> instance_files_ =
      std::make_shared<services::InstanceFileQueue>();
  std::unique_ptr<Areas> areas_;
};

}  // namespace ui
