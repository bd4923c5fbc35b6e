#include "ui/overlays/music_player/music_player_bridge.hpp"

namespace ui::globals {

MusicPlayerBridge::MusicPlayerBridge(UiGlobals& owner) : Global(owner) {
  bindable_current_title().setBinding([this] {
    tracks().revision();  // follows the rows of the list
    const auto row = tracks().row(current_index());
    return row ? row->title : QString();
  });
}

}  // namespace ui::globals
