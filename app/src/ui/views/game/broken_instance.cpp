/*
 * Words an instance's load failure and posts it as a window notice, or does that and then
 * refreshes the game view. The same reason text serves the notice, the row and the details.
 */
#include "ui/views/game/broken_instance.hpp"

#include "ui/common/error_text.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::views::game {

QString broken_reason(const instance::Error& error) {
  return common::failure_text(common::failure_of(error));
}

void tell_broken(const std::string& id, const instance::Error& error) {
  const QString name = QString::fromStdString(id);
  // The id is part of the key, so notices about two instances stay apart. The lambda holds its own
  // copies of name and error, since the caller's record goes when the next listing replaces it.
  globals::DataNotices::get().post(QStringLiteral("instance-broken:") + name, [name, error] {
    // One pass, so a reason holding "%1" stays as it is.
    return text::translated("BrokenInstance",
                            QT_TRANSLATE_NOOP("BrokenInstance",
                                              "“%1” cannot be launched or set up: its "
                                              "instance.toml does not load. %2 Open its folder "
                                              "to mend the file, or delete the instance."))
        .arg(name, broken_reason(error));
  });
}

void refuse_unread(const std::string& id, const instance::Error& error,
                   const std::function<void()>& refresh_game_view) {
  tell_broken(id, error);
  if (refresh_game_view) refresh_game_view();
}

}  // namespace ui::views::game
