// Bindings, change handlers and translated texts of the bridge globals.

#include <QCoreApplication>

#include "account_bridges.hpp"
#include "advanced_options.hpp"
#include "content_bridges.hpp"
#include "game_bridges.hpp"
#include "media_bridges.hpp"
#include "rules.hpp"
#include "ui_globals.hpp"

namespace ui::globals {

namespace {

// Looks the text up when called, so each caller has to run again after a language change.
// QT_TRANSLATE_NOOP returns its literal unchanged and only marks it for extraction, so its context
// must match the one passed here or the lookup finds nothing. Without a translation the source
// text comes back.
QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

}  // namespace

// Every binding below reads all its members on each evaluation (bitwise
// operators, texts read before the choice), for the reason given here.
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
  // These two texts are plain stored values, not bindings: they stay in the old language until
  // retranslate() runs again.
  retranslate();
}

void InstanceConfirmBridge::retranslate() {
  set_play_time_label(translated("InstanceConfirmBridge",
                                 QT_TRANSLATE_NOOP("InstanceConfirmBridge", "游戏时间：")));
  set_delete_warning(translated("InstanceConfirmBridge",
                                QT_TRANSLATE_NOOP("InstanceConfirmBridge",
                                                  "是否确认删除此实例？实例下存档、资源包、Mod "
                                                  "等文件也将永久丢失 (真的很久！)")));
}

CreateInstanceBridge::CreateInstanceBridge(UiGlobals& owner) : Global(owner) {
  // Fills unnamed_ before the display name's binding can read it. As unnamed_ is a QProperty, a
  // later retranslate() renews the name without setting the binding again.
  retranslate();
  bindable_display_name().setBinding([this] {
    return rules::instance_display_name(game_version(), loader(), loader_version(),
                                        unnamed_.value());
  });
  bindable_image_size().setBinding([this] { return image().size(); });
  // The bitwise operator turns the bools into an int; the stated return type makes it a bool
  // again. With only Forge still loading, 0 | 0 | 1 | 0 gives true.
  bindable_any_loading().setBinding([this]() -> bool {
    return fabric_loading() | quilt_loading() | forge_loading() | neoforge_loading();
  });
}

void CreateInstanceBridge::retranslate() {
  unnamed_ = translated("CreateInstanceBridge",
                        QT_TRANSLATE_NOOP("CreateInstanceBridge", "Unnamed instance"));
}

AccountAddBridge::AccountAddBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
  // The constructor and retranslate() write only the private text properties; the public ones
  // follow through these bindings, so a language change needs no second write.
  bindable_signin_page_texts().setBinding([this] { return texts_.value(); });
  bindable_no_profile_text().setBinding([this] { return no_profile_.value(); });
  bindable_microsoft_busy().setBinding(
      [this] { return microsoft_state() == QLatin1String("processing"); });
  // The bindings capture the theme's address, not a copy, so the theme has to stay alive as long
  // as they can be evaluated.
  Theme* theme = &owner.theme();
  // The map is built as a whole on each evaluation, so a changed colour replaces the complete
  // style and the page never gets a mix of two palettes. "dark" is true for every palette name
  // except "Latte".
  bindable_signin_page_style().setBinding([theme] {
    return QVariantMap{
        {QStringLiteral("font_family"),
         QStringLiteral("'Nunito', 'Comfortaa', system-ui, -apple-system, BlinkMacSystemFont, "
                        "'Segoe UI', Roboto, Oxygen, Ubuntu, Cantarell, 'Open Sans', "
                        "'Helvetica Neue', sans-serif, 'Yu Gothic UI', 'Microsoft YaHei UI'")},
        {QStringLiteral("text_soft"), theme->faded(theme->text(), 30)},
        {QStringLiteral("background"), theme->base()},
        {QStringLiteral("card"), theme->surface0()},
        {QStringLiteral("border"), theme->layer_border()},
        {QStringLiteral("accent"), theme->accent()},
        {QStringLiteral("text"), theme->faded(theme->text(), 10)},
        {QStringLiteral("error"), theme->red()},
        {QStringLiteral("dark"), theme->palette_name() != QLatin1String("Latte")},
    };
  });
}

void AccountAddBridge::retranslate() {
  const char* c = "AccountAddBridge";
  // One assignment replaces all the texts together, so the bound property changes once and not
  // once for each key.
  texts_ = QVariantMap{
      {QStringLiteral("failure_text"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge",
                                       "Pelmo Launcher did not receive a valid sign-in. "
                                       "Close this tab and try again."))},
      {QStringLiteral("failure_title"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge", "Sign-in failed"))},
      {QStringLiteral("success_text"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge",
                                       "You can close this tab and go back to Pelmo Launcher."))},
      {QStringLiteral("success_title"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge", "Signed in"))},
      {QStringLiteral("waiting_text"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge",
                                       "Finish signing in in your browser — this page "
                                       "will change when it is done."))},
      {QStringLiteral("waiting_title"),
       translated(c, QT_TRANSLATE_NOOP("AccountAddBridge", "Waiting for the sign-in"))},
  };
  no_profile_ =
      translated(c, QT_TRANSLATE_NOOP("AccountAddBridge", "This account has no game profile"));
}

WorldMapBridge::WorldMapBridge(UiGlobals& owner) : Global(owner) {
  // `revision()` makes the bindings follow the rows of the list.
  bindable_has_dimensions().setBinding([this]() -> bool {
    dimensions().revision();
    return dimensions().count() > 0;
  });
  // Holds only with no rows and no dimension chosen: zero rows with "" gives true, while zero rows
  // with a chosen dimension gives false.
  bindable_show_empty().setBinding([this]() -> bool {
    dimensions().revision();
    return (dimensions().count() == 0) & dimension().isEmpty();
  });
  // An empty tile list counts as loading until an error text is set. With no tiles and no error
  // this stays true; the first tile or a non-empty error ends it.
  bindable_loading().setBinding([this]() -> bool {
    tiles().revision();
    return (tiles().count() == 0) & error().isEmpty();
  });
}

MultiplayerBridge::MultiplayerBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
  bindable_session_view().setBinding(
      [this] { return rules::session_view(guest_code_input(), session_state()); });
  // Reads another bound property, so a new guest code or session state passes through session_view
  // to this label. Only "waiting" and "exception" offer the closing text; any other view offers to
  // hide the window.
  bindable_close_button_label().setBinding([this] {
    const QString view = session_view();
    const QString close = close_text_.value();
    const QString hide = hide_text_.value();
    return view == QLatin1String("waiting") || view == QLatin1String("exception") ? close : hide;
  });
  // A stage other than the three tested ones, the empty string included, shows the preparing text.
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
  // Both numbers must be above zero: 5 of 100 has progress, but 0 of 100 and 5 of an unknown total
  // of 0 have none.
  bindable_download_has_progress().setBinding(
      [this]() -> bool { return (download_progress() > 0) & (download_total() > 0); });
  bindable_session_flag_view().setBinding([this] { return session_flag(); });
}

// Only the stored texts change here. The label and status bindings read all of them on each
// evaluation, so they follow whichever view or stage is current.
void MultiplayerBridge::retranslate() {
  const char* c = "MultiplayerBridge";
  close_text_ = translated(c, QT_TRANSLATE_NOOP("MultiplayerBridge", "Close"));
  hide_text_ =
      translated(c, QT_TRANSLATE_NOOP("MultiplayerBridge", "Hide window (connection stays open)"));
  done_text_ = translated(c, QT_TRANSLATE_NOOP("MultiplayerBridge", "Done!"));
  downloading_text_ = translated(
      c, QT_TRANSLATE_NOOP("MultiplayerBridge", "Downloading the Pelmo Ravlet extension"));
  preparing_text_ = translated(
      c,
      QT_TRANSLATE_NOOP("MultiplayerBridge", "Preparing to download the Pelmo Ravlet extension"));
  failed_text_ = translated(
      c,
      QT_TRANSLATE_NOOP("MultiplayerBridge", "The Pelmo Ravlet extension could not be downloaded"));
}

MusicPlayerBridge::MusicPlayerBridge(UiGlobals& owner) : Global(owner) {
  bindable_current_title().setBinding([this] {
    tracks().revision();  // follows the rows of the list
    // The row may be absent, for instance when the index points at nothing in the list; the title
    // is then empty.
    const auto row = tracks().row(current_index());
    return row ? row->title : QString();
  });
}

// Hand-written setter that announces a frame only when it differs from the stored one, so setting
// the same frame again causes no work in those who listen.
void BackgroundBridge::set_world_frame(const QVariant& value) {
  const bool same = [&] {
    // The types are compared first because QVariant can call numbers of different types equal,
    // such as int 1 and double 1.0. It also ensures that both sides hold a QImage in the next
    // test.
    if (value.metaType() != world_frame_.metaType()) return false;
    if (value.metaType() == QMetaType::fromType<QImage>()) {
      // Comparing keys avoids walking the pixels. Copies that share their data have one key and
      // count as the same; two images built separately count as different even with equal pixels.
      return value.value<QImage>().cacheKey() == world_frame_.value<QImage>().cacheKey();
    }
    return value == world_frame_;
  }();
  if (same) return;
  // Stored before the signal, so a slot that reads the property gets the new frame.
  world_frame_ = value;
  emit world_frameChanged();
}

BackgroundBridge::BackgroundBridge(UiGlobals& owner) : Global(owner) {
  // The scheme's background colour: white for the one light palette, black
  // for the dark ones; both follow a palette change in the same update.
  Theme* theme = &owner.theme();
  // The values are ARGB with the alpha byte at FF, so both colours are fully opaque.
  bindable_base_color().setBinding([theme] {
    return QColor::fromRgba(theme->palette_name() == QLatin1String("Latte") ? 0xFFFFFFFF
                                                                            : 0xFF000000);
  });
  bindable_dark().setBinding([theme] { return theme->palette_name() != QLatin1String("Latte"); });
  // Passing this bridge as the context object ends the connection when it is destroyed, so the
  // lambda cannot run on a dead object.
  connect(this, &BackgroundBridge::base_colorChanged, this, [this] { viewport_changed(); });
}

}  // namespace ui::globals
