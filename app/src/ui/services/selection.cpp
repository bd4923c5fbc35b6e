/*
 * Each setter passes its news to the matching notice, which runs the listeners before the setter
 * returns. Only the chosen id is kept here, so a listener that subscribes late hears nothing of
 * earlier news.
 */
#include "ui/services/selection.hpp"

namespace ui::services {

void Selection::set_current_instance(std::string id) {
  // Choosing the same id again is silent, so a listener may set the id it was told of without
  // looping.
  if (id == current_) return;
  // Stored before the notice, whose listeners get no argument and read current_instance().
  current_ = std::move(id);
  current_changed_.notify();
}

Subscription Selection::on_current_instance(std::function<void()> listener) {
  return current_changed_.subscribe(std::move(listener));
}

void Selection::instances_changed(std::optional<std::string> select) {
  instances_changed_.notify(select);
}

Subscription Selection::on_instances_changed(
    std::function<void(const std::optional<std::string>& select)> listener) {
  return instances_changed_.subscribe(std::move(listener));
}

void Selection::instance_saved(const std::string& id) {
  instance_saved_.notify(id);
}

Subscription Selection::on_instance_saved(std::function<void(const std::string& id)> listener) {
  return instance_saved_.subscribe(std::move(listener));
}

void Selection::content_changed(const std::string& id) {
  content_changed_.notify(id);
}

Subscription Selection::on_content_changed(std::function<void(const std::string& id)> listener) {
  return content_changed_.subscribe(std::move(listener));
}

void Selection::account_added() {
  account_added_.notify();
}

Subscription Selection::on_account_added(std::function<void()> listener) {
  return account_added_.subscribe(std::move(listener));
}

}  // namespace ui::services
