#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"

#include <QCoreApplication>

#include "ui/globals/advanced_options.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::globals {

// Every binding of the bridges reads all its members on each evaluation
// (bitwise operators, texts read before the choice), for the reason given here.
InstanceSettingsBridge::InstanceSettingsBridge(UiGlobals& owner) : Global(owner) {
  // Any collector but "G1" counts, the empty choice too: the reset then writes
  // G1. Every member is read on every evaluation, never cut short by the first
  // that counts: a member read for the first time while a change is being
  // notified grows the bridge's binding storage under that notification, and
  // Qt 6.4 then drops the change signals of a property update group (the
  // marker stayed on) or reads freed memory.
  bindable_advanced_customised().setBinding([this] { return globals::advanced_customised(*this); });
}

InstanceConfirmBridge::InstanceConfirmBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
}

void InstanceConfirmBridge::retranslate() {
  set_play_time_label(text::translated("InstanceConfirmBridge",
                                       QT_TRANSLATE_NOOP("InstanceConfirmBridge", "游戏时间：")));
  set_delete_warning(text::translated(
      "InstanceConfirmBridge", QT_TRANSLATE_NOOP("InstanceConfirmBridge",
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
