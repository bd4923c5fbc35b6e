/*
 * Translates chip kinds to the names the markup uses and back. The switch in to_name is the one
 * table: from_name tries each kind's name against the text, and loader_chip goes through
 * from_name.
 */
#include "ui/rows/chip_kind.hpp"

#include <string>

namespace ui::rows {

std::string_view to_name(ChipKind kind) {
  switch (kind) {
    case ChipKind::Plain:
      return "plain";
    case ChipKind::Version:
      return "version";
    case ChipKind::LoaderFabric:
      return "loader-fabric";
    case ChipKind::LoaderForge:
      return "loader-forge";
    case ChipKind::LoaderNeoForge:
      return "loader-neoforge";
    case ChipKind::LoaderQuilt:
      return "loader-quilt";
    case ChipKind::LoaderLiteLoader:
      return "loader-liteloader";
    case ChipKind::GameModeSurvival:
      return "game-mode-survival";
    case ChipKind::GameModeCreative:
      return "game-mode-creative";
    case ChipKind::GameModeAdventure:
      return "game-mode-adventure";
    case ChipKind::GameModeSpectator:
      return "game-mode-spectator";
    case ChipKind::CommandEnabled:
      return "command-enabled";
    case ChipKind::LastPlayed:
      return "last-played";
    case ChipKind::Unreadable:
      return "unreadable";
  }
  return "plain";
}

bool from_name(ChipKind& out, std::string_view text) {
  // Unreadable is the last kind.
  for (int i = 0; i <= static_cast<int>(ChipKind::Unreadable); ++i) {
    // The loop walks the enum's numbers from 0, so the kinds must stay consecutive; `out` is left
    // alone when none matches.
    if (to_name(static_cast<ChipKind>(i)) == text) {
      out = static_cast<ChipKind>(i);
      return true;
    }
  }
  return false;
}

std::optional<ChipKind> loader_chip(std::string_view loader) {
  ChipKind kind{};
  // The prefix keeps the other chips out of reach: "fabric" becomes "loader-fabric" and matches,
  // "version" becomes "loader-version" and gives none.
  if (loader.empty() || !from_name(kind, "loader-" + std::string(loader))) return std::nullopt;
  return kind;
}

}  // namespace ui::rows
