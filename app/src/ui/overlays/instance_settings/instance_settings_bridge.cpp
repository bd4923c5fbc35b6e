#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"

#include "ui/globals/advanced_options.hpp"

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

}  // namespace ui::globals
