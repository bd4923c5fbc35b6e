#pragma once
// The account avatars' controller: the two image operations the avatar
// widgets call while they draw.

namespace ui::components::account_avatar {

class AccountAvatarController {
 public:
  // Registers the handlers of AvatarImageBridge.
  AccountAvatarController();
};

}  // namespace ui::components::account_avatar
