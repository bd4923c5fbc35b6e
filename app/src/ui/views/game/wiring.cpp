// The game view's controller, created once at start-up and kept for the
// program's life; its first listing runs while the window loads.

#include <memory>

#include "ui/globals/shared_state.hpp"
#include "ui/views/game/game_view_controller.hpp"
#include "ui/wiring.hpp"

namespace ui::views::game {

void wiring(const Wiring& wiring) {
  // Tests that wire no window and no directories get no game view state.
  if (wiring.window.isNull() || wiring.paths.launcher_dir.empty()) return;
  static std::unique_ptr<GameViewController> controller;
  controller = std::make_unique<GameViewController>(
      GameViewSetup{.instances_root = wiring.paths.instances_dir,
                    .launcher_dir = wiring.paths.launcher_dir,
                    .accounts_dir = wiring.paths.accounts_dir,
                    .config = wiring.config,
                    .window = wiring.window.data()});
  controller->reload();
  controller->register_handlers();
}

}  // namespace ui::views::game
