#include "ui/components/background/background_bridge.hpp"

#include "ui/globals/ui_globals.hpp"

namespace ui::globals {

void BackgroundBridge::set_world_frame(const QVariant& value) {
  const bool same = [&] {
    if (value.metaType() != world_frame_.metaType()) return false;
    if (value.metaType() == QMetaType::fromType<QImage>()) {
      return value.value<QImage>().cacheKey() == world_frame_.value<QImage>().cacheKey();
    }
    return value == world_frame_;
  }();
  if (same) return;
  world_frame_ = value;
  emit world_frameChanged();
}

BackgroundBridge::BackgroundBridge(UiGlobals& owner) : Global(owner) {
  // The scheme's background colour: white for the one light palette, black
  // for the dark ones; both follow a palette change in the same update.
  Theme* theme = &owner.theme();
  bindable_base_color().setBinding([theme] {
    return QColor::fromRgba(theme->palette_name() == QLatin1String("Latte") ? 0xFFFFFFFF
                                                                            : 0xFF000000);
  });
  bindable_dark().setBinding([theme] { return theme->palette_name() != QLatin1String("Latte"); });
  connect(this, &BackgroundBridge::base_colorChanged, this, [this] { viewport_changed(); });
}

}  // namespace ui::globals
