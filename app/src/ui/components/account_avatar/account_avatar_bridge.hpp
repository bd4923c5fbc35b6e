#pragma once
// The account avatars.

#include "ui/globals/global.hpp"

namespace ui::globals {

// Image operations the avatar widgets call while they draw; the avatar code
// registers the handlers.
class AvatarImageBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(AvatarImageBridge, AccountAvatar)
  PELMO_CALLBACK3(QImage, round_corners, QImage, double, double)
  PELMO_CALLBACK5(QImage, image_shadow, QImage, double, double, double, QColor)

 public:
  using Global::Global;
};

}  // namespace ui::globals
