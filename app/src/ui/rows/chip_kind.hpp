#pragma once
// What a detail chip of a content tile stands for, and so how it looks. The
// markup knows each kind by its name ("version", "loader-fabric",
// "game-mode-survival", ...).

#include <optional>
#include <string_view>

namespace ui::rows {

enum class ChipKind {
  Plain,
  Version,
  LoaderFabric,
  LoaderForge,
  LoaderNeoForge,
  LoaderQuilt,
  LoaderLiteLoader,
  GameModeSurvival,
  GameModeCreative,
  GameModeAdventure,
  GameModeSpectator,
  CommandEnabled,
  LastPlayed,
  Unreadable,
};
std::string_view to_name(ChipKind kind);
bool from_name(ChipKind& out, std::string_view text);

// The chip of a loader by its id ("fabric", "neoforge", ...); none for a loader
// that has no chip.
std::optional<ChipKind> loader_chip(std::string_view loader);

}  // namespace ui::rows
