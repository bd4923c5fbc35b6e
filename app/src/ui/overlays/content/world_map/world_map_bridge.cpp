#include "ui/overlays/content/world_map/world_map_bridge.hpp"

namespace ui::globals {

// Every binding reads all its members on each evaluation (bitwise operators,
// texts read before the choice); InstanceSettingsBridge's constructor says why.
WorldMapBridge::WorldMapBridge(UiGlobals& owner) : Global(owner) {
  // `revision()` makes the bindings follow the rows of the list.
  bindable_has_dimensions().setBinding([this]() -> bool {
    dimensions().revision();
    return dimensions().count() > 0;
  });
  bindable_show_empty().setBinding([this]() -> bool {
    dimensions().revision();
    return (dimensions().count() == 0) & dimension().isEmpty();
  });
  bindable_loading().setBinding([this]() -> bool {
    tiles().revision();
    return (tiles().count() == 0) & error().isEmpty();
  });
}

}  // namespace ui::globals
