/*
 * Looks up the play time label and the delete and reset warnings in the catalogue, at construction
 * and on each later retranslate() call.
 */
#include "ui/overlays/instance_removal/instance_removal_bridge.hpp"

#include <QCoreApplication>

#include "ui/text/catalogue.hpp"

namespace ui::globals {

InstanceRemovalBridge::InstanceRemovalBridge(UiGlobals& owner) : Global(owner) {
  // A virtual call inside a constructor runs this class's own version, not one from a class
  // derived from it.
  retranslate();
}

void InstanceRemovalBridge::retranslate() {
  // InstanceConfirmBridge has the same Chinese source under the context "InstanceRemoval", so a
  // translation is needed under each context.
  set_play_time_label(text::translated("InstanceRemovalBridge",
                                       QT_TRANSLATE_NOOP("InstanceRemovalBridge", "游戏时间：")));
  set_delete_warning(text::translated(
      "InstanceRemovalBridge", QT_TRANSLATE_NOOP("InstanceRemovalBridge",
                                                 "是否确认删除此实例？实例下存档、资源包、Mod "
                                                 "等文件也将永久丢失 (真的很久！)")));
  // The reset row's own description, which says what a reset keeps.
  set_reset_warning(text::translated(
      "OptionRows",
      QT_TRANSLATE_NOOP("OptionRows",
                        "Resetting this instance will lose all saves, resource packs, "
                        "and other game data. Only instance configuration will be "
                        "preserved")));
}

}  // namespace ui::globals
