#pragma once
// What the window says about an instance whose instance.toml does not load:
// the reason on its row and in the details, and the notice when Launch or
// the settings are asked for it. The file itself is never rewritten here.

#include <QString>

#include <functional>
#include <string>

#include "instance/error.hpp"

namespace ui::views::game {

// The reason as the player reads it: the sentence of its kind with the
// reader's detail (the value and line that failed) in brackets.
QString broken_reason(const instance::Error& error);

// Shows the window's notice that the instance cannot be launched or set up,
// with the reason; asked again for the same instance, it replaces the first.
void tell_broken(const std::string& id, const instance::Error& error);

// The file broke after the list was read: the player is told, and the list
// (after `refresh_game_view`) marks the instance.
void refuse_unread(const std::string& id, const instance::Error& error,
                   const std::function<void()>& refresh_game_view);

}  // namespace ui::views::game
