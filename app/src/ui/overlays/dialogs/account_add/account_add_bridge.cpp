/*
 * Derives the add-account dialog's computed properties, so that they need no setting by hand. The
 * constructor fills two private QProperty texts, then binds public properties to them, to the
 * sign-in state and to the theme. A later retranslate refills the same two texts, and the bindings
 * carry the new language to the view.
 */
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"

#include <QCoreApplication>

#include "ui/globals/ui_globals.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::globals {

AccountAddBridge::AccountAddBridge(UiGlobals& owner) : Global(owner) {
  retranslate();
  // Bound to texts_ instead of being set, so retranslate has one place to write and the property
  // follows by itself.
  bindable_signin_page_texts().setBinding([this] { return texts_.value(); });
  bindable_no_profile_text().setBinding([this] { return no_profile_.value(); });
  bindable_microsoft_busy().setBinding(
      [this] { return microsoft_state() == QLatin1String("processing"); });
  Theme* theme = &owner.theme();
  // The theme is read inside the binding, not beforehand, so the map is built anew when a bindable
  // theme value changes. "dark" holds for every palette name but Latte.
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
  // QT_TRANSLATE_NOOP only marks the literal for Qt's extraction tool and hands it back unchanged;
  // text::translated gets the text at run time. The context therefore stands in both places and
  // must agree.
  const char* c = "AccountAdd";
  texts_ = QVariantMap{
      {QStringLiteral("failure_text"),
       text::translated(c, QT_TRANSLATE_NOOP("AccountAdd",
                                             "Pelmo Launcher did not receive a valid sign-in. "
                                             "Close this tab and try again."))},
      {QStringLiteral("failure_title"),
       text::translated(c, QT_TRANSLATE_NOOP("AccountAdd", "Sign-in failed"))},
      {QStringLiteral("success_text"),
       text::translated(
           c, QT_TRANSLATE_NOOP("AccountAdd",
                                "You can close this tab and go back to Pelmo Launcher."))},
      {QStringLiteral("success_title"),
       text::translated(c, QT_TRANSLATE_NOOP("AccountAdd", "Signed in"))},
      {QStringLiteral("waiting_text"),
       text::translated(c, QT_TRANSLATE_NOOP("AccountAdd",
                                             "Finish signing in in your browser — this page "
                                             "will change when it is done."))},
      {QStringLiteral("waiting_title"),
       text::translated(c, QT_TRANSLATE_NOOP("AccountAdd", "Waiting for the sign-in"))},
  };
  no_profile_ =
      text::translated(c, QT_TRANSLATE_NOOP("AccountAdd", "This account has no game profile"));
}

}  // namespace ui::globals
