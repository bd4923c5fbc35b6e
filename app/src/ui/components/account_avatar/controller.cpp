/*
 * Connects the AvatarImageBridge callbacks to round_corners and image_shadow, so constructing one
 * controller is enough to give the widgets both operations.
 */
#include "ui/components/account_avatar/controller.hpp"

#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"

namespace ui::components::account_avatar {

AccountAvatarController::AccountAvatarController() {
  auto& bridge = globals::AvatarImageBridge::get();
  // Captures nothing, so the handler does not depend on the controller's lifetime; the casts
  // narrow the bridge's doubles to floats.
  bridge.on_round_corners([](QImage image, double radius, double size) {
    return round_corners(image, static_cast<float>(radius), static_cast<float>(size));
  });
  bridge.on_image_shadow(
      [](QImage image, double blur, double offset_y, double margin, QColor colour) {
        return image_shadow(image, static_cast<float>(blur), static_cast<float>(offset_y),
                            static_cast<float>(margin), colour);
      });
}

}  // namespace ui::components::account_avatar
