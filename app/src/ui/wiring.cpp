#include "ui/wiring.hpp"

#include <cstdio>
#include <cstdlib>

#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/overlays/content/wiring.hpp"
#include "ui/overlays/content/world_map/wiring.hpp"
#include "ui/overlays/dialogs/account_add/account_add.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance.hpp"
#include "ui/overlays/dialogs/multiplayer/wiring.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/overlays/music_player/music_player.hpp"
#include "ui/views/launch/launch_controller.hpp"
#include "ui/views/settings/settings_controller.hpp"
#include "ui/views/setup/setup_controller.hpp"

// Each controller registers its handlers and creates its UI-thread state in
// its own wiring function. The order matters: later controllers call into
// earlier ones (the game view uses the avatar images, the add-account dialog
// reloads the game and account views), and every global callback gets exactly
// one handler. A controller's function moves to its own folder when it is built.

namespace ui {

namespace components::background {
// The renderer thread, the controller and its window hooks; without the
// thread the program cannot run.
void wiring(const Wiring& wiring) {
  if (wiring.window.isNull()) return;
  const auto launcher_dir =
      wiring.config ? wiring.config->file().parent_path() : std::filesystem::path();
  if (auto started = controller::install(*wiring.window, wiring.config, launcher_dir); !started) {
    std::fprintf(stderr, "failed to start the background renderer: %s\n", started.error().c_str());
    std::fflush(stderr);
    std::_Exit(1);
  }
}
}  // namespace components::background
namespace components::account_avatar {
// The two image operations the avatar widgets call while they draw.
void wiring(const Wiring&) {
  auto& bridge = globals::AvatarImageBridge::get();
  bridge.on_round_corners([](QImage image, double radius, double size) {
    return round_corners(image, static_cast<float>(radius), static_cast<float>(size));
  });
  bridge.on_image_shadow(
      [](QImage image, double blur, double offset_y, double margin, QColor colour) {
        return image_shadow(image, static_cast<float>(blur), static_cast<float>(offset_y),
                            static_cast<float>(margin), colour);
      });
}
}  // namespace components::account_avatar
namespace views::game {
void wiring(const Wiring& wiring);  // ui/views/game/wiring.cpp
}  // namespace views::game
namespace views::launch {
void wiring(const Wiring& wiring) {
  if (wiring.app == nullptr) return;
  wire_launch(wiring.window.data(), wiring.config, LaunchServices::real(*wiring.app));
}
}  // namespace views::launch
namespace overlays::command_palette {
void wiring(const Wiring& wiring);  // ui/overlays/command_palette/command_palette.cpp
}  // namespace overlays::command_palette
namespace main_window {
void wiring(const Wiring&) {}  // window chrome, dragging, full screen
}  // namespace main_window

void wire_controllers(const Wiring& wiring) {
  components::background::wiring(wiring);
  components::account_avatar::wiring(wiring);
  views::settings::wiring(wiring);
  views::game::wiring(wiring);
  overlays::account_view::wiring(wiring);
  overlays::instance_settings::wiring(wiring);
  overlays::content::wiring::start(wiring);
  views::launch::wiring(wiring);
  overlays::dialogs::create_instance::wiring(wiring);
  overlays::dialogs::account_add::wiring(wiring);
  views::setup::wiring(wiring);
  overlays::dialogs::multiplayer::wiring(wiring);
  overlays::content::world_map::wiring(wiring);
  overlays::music_player::wiring(wiring);
  overlays::command_palette::wiring(wiring);
  main_window::wiring(wiring);
}

}  // namespace ui
