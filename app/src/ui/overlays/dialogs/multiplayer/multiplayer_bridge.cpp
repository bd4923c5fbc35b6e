#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"

#include <QCoreApplication>

#include "ui/globals/rules.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::globals {

// Every binding reads all its members on each evaluation (bitwise operators,
// texts read before the choice); InstanceSettingsBridge's constructor says why.
MultiplayerBridge::MultiplayerBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
  bindable_session_view().setBinding(
      [this] { return rules::session_view(guest_code_input(), session_state()); });
  bindable_close_button_label().setBinding([this] {
    const QString view = session_view();
    const QString close = close_text_.value();
    const QString hide = hide_text_.value();
    return view == QLatin1String("waiting") || view == QLatin1String("exception") ? close : hide;
  });
  bindable_download_status_text().setBinding([this] {
    const QString stage = download_stage();
    const QString done = done_text_.value();
    const QString downloading = downloading_text_.value();
    const QString failed = failed_text_.value();
    const QString preparing = preparing_text_.value();
    if (stage == QLatin1String("finished")) return done;
    if (stage == QLatin1String("downloading")) return downloading;
    if (stage == QLatin1String("failed")) return failed;
    return preparing;
  });
  bindable_nat_type_text().setBinding([this] { return rules::nat_type_text(nat_type()); });
  bindable_slide_direction().setBinding([this] {
    return session_view() == QLatin1String("waiting") ? QStringLiteral("right")
                                                      : QStringLiteral("left");
  });
  bindable_download_has_progress().setBinding(
      [this]() -> bool { return (download_progress() > 0) & (download_total() > 0); });
  bindable_session_flag_view().setBinding([this] { return session_flag(); });
}

void MultiplayerBridge::retranslate() {
  const char* c = "Multiplayer";
  close_text_ = text::translated(c, QT_TRANSLATE_NOOP("Multiplayer", "Close"));
  hide_text_ =
      text::translated(c, QT_TRANSLATE_NOOP("Multiplayer", "Hide window (connection stays open)"));
  done_text_ = text::translated(c, QT_TRANSLATE_NOOP("Multiplayer", "Done!"));
  downloading_text_ = text::translated(
      c, QT_TRANSLATE_NOOP("Multiplayer", "Downloading the Pelmo Ravlet extension"));
  preparing_text_ = text::translated(
      c, QT_TRANSLATE_NOOP("Multiplayer", "Preparing to download the Pelmo Ravlet extension"));
  failed_text_ = text::translated(
      c, QT_TRANSLATE_NOOP("Multiplayer", "The Pelmo Ravlet extension could not be downloaded"));
}

}  // namespace ui::globals
