/*
 * Sets the play time label and both warnings of the removal question from the catalogue, at
 * construction and again whenever retranslate() is called.
 */
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"

#include <QCoreApplication>

#include "ui/text/catalogue.hpp"

namespace ui::globals {

InstanceConfirmBridge::InstanceConfirmBridge(UiGlobals& owner) : Global(owner) {
  // These three properties default to empty strings, so the first fill happens here.
  retranslate();
}

void InstanceConfirmBridge::retranslate() {
  // The context is written twice and must match: lupdate files the text under the macro's, the
  // lookup uses the other.
  set_play_time_label(
      text::translated("InstanceRemoval", QT_TRANSLATE_NOOP("InstanceRemoval", "游戏时间：")));
  set_delete_warning(text::translated(
      "InstanceRemoval", QT_TRANSLATE_NOOP("InstanceRemoval",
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
