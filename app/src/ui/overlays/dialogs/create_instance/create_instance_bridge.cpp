#include "ui/overlays/dialogs/create_instance/create_instance_bridge.hpp"

#include <QCoreApplication>

#include "ui/globals/rules.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::globals {

// Every binding reads all its members on each evaluation (bitwise operators,
// texts read before the choice); InstanceSettingsBridge's constructor says why.
CreateInstanceBridge::CreateInstanceBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
  bindable_display_name().setBinding([this] {
    return rules::instance_display_name(game_version(), loader(), loader_version(),
                                        unnamed_.value());
  });
  bindable_image_size().setBinding([this] { return image().size(); });
  bindable_any_loading().setBinding([this]() -> bool {
    return fabric_loading() | quilt_loading() | forge_loading() | neoforge_loading();
  });
}

void CreateInstanceBridge::retranslate() {
  unnamed_ =
      text::translated("CreateInstance", QT_TRANSLATE_NOOP("CreateInstance", "Unnamed instance"));
}

}  // namespace ui::globals
