/*
 * Fills in the specs of the two background-picture rows and returns each by reference, so the
 * caller can set what differs between the views.
 */
#include "ui/rows/background_rows.hpp"

#include <QCoreApplication>

namespace ui::rows {

OptionRowSpec& add_background_image_row(RowListBuilder& b, const char* title,
                                        const char* description, const AnyOf& no_image) {
  OptionRowSpec& image = b.add("background_image", title, ControlKind::Image, nullptr, description);
  image.icon = QStringLiteral("image");
  // A click on the row picks only while `no_image` holds; removal is the trailing button's own
  // action and carries no such condition.
  image.activate_callback = "pick_background_image";
  image.activate_when = no_image;
  image.action_callback = "remove_background_image";
  image.action_text = QT_TRANSLATE_NOOP("OptionRows", "Remove image");
  return image;
}

OptionRowSpec& add_background_darkness_row(RowListBuilder& b, const AnyOf& no_image) {
  OptionRowSpec& darkness =
      b.add("background_darkness", QT_TRANSLATE_NOOP("OptionRows", "Background image darkness"),
            ControlKind::Slider, "background_darkness");
  darkness.description_kind = DescriptionKind::Percent;
  // The percentage reads the slider's own member, so text and slider show one value.
  darkness.description_member = "background_darkness";
  darkness.dimmed_when = no_image;
  darkness.shielded_when = no_image;
  return darkness;
}

}  // namespace ui::rows
