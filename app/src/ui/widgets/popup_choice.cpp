#include "popup_choice.hpp"

#include "ui/globals/shared_state.hpp"

namespace ui::widgets {

PopupChoice::PopupChoice(QObject* parent) : QObject(parent) {
  // Connected as it is made: a change of the serial is a choice made since.
  connect(&globals::DropdownPopupState::get(), &globals::DropdownPopupState::result_serialChanged,
          this, &PopupChoice::take_result);
}

void PopupChoice::set_owner(const QString& owner) {
  if (owner_ == owner) return;
  owner_ = owner;
  emit ownerChanged();
}

void PopupChoice::take_result() {
  const auto& popup = globals::DropdownPopupState::get();
  if (owner_.isEmpty() || popup.result_owner() != owner_) return;
  emit chosen(popup.result_value());
}

}  // namespace ui::widgets
