#pragma once
// The areas of the window, each built by one controller. Every UI global
// belongs to one area, which alone registers its handlers and writes its
// members; the shell's globals (navigation, the dialog flags, the notices)
// are the window's own and everyone's to write.

namespace ui::globals {

enum class Area {
  Shell,
  Background,
  AccountAvatar,
  Settings,
  Game,
  AccountView,
  InstanceSettings,
  InstanceRemoval,
  Content,
  Launch,
  CreateInstance,
  AccountAdd,
  Setup,
  Multiplayer,
  WorldMap,
  MusicPlayer,
  CommandPalette,
};

// The area's name in the composition's reports. The text has static storage:
// the task runtime carries it as the origin of the work an area starts.
constexpr const char* to_name(Area area) {
  switch (area) {
    case Area::Shell:
      return "shell";
    case Area::Background:
      return "background";
    case Area::AccountAvatar:
      return "account_avatar";
    case Area::Settings:
      return "settings";
    case Area::Game:
      return "game";
    case Area::AccountView:
      return "account_view";
    case Area::InstanceSettings:
      return "instance_settings";
    case Area::InstanceRemoval:
      return "instance_removal";
    case Area::Content:
      return "content";
    case Area::Launch:
      return "launch";
    case Area::CreateInstance:
      return "create_instance";
    case Area::AccountAdd:
      return "account_add";
    case Area::Setup:
      return "setup";
    case Area::Multiplayer:
      return "multiplayer";
    case Area::WorldMap:
      return "world_map";
    case Area::MusicPlayer:
      return "music_player";
    case Area::CommandPalette:
      return "command_palette";
  }
  return "shell";
}

}  // namespace ui::globals
