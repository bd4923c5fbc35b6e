#pragma once
// What the wizard's tests share: waiting for a step switch to finish, and the
// storage locations of a settings view, as the program's composition links them.

#include <gtest/gtest.h>

#include <QObject>
#include <QQuickItem>
#include <QTest>

#include "ui/views/settings/controller.hpp"
#include "ui/views/setup/controller.hpp"
#include "widget_gallery.hpp"

namespace setup_fixture {

// The wizard's card and the current step have come to rest: the card in
// full, the step faded in where it belongs.
inline bool step_at_rest(QQuickItem* root) {
  using widget_gallery::Page;
  QQuickItem* card = Page::find_in(root, QStringLiteral("setupCard"));
  QQuickItem* slide = Page::find_in(root, QStringLiteral("slideContainer"));
  return card != nullptr && slide != nullptr && card->opacity() == 1.0 && card->scale() == 1.0 &&
         slide->x() == 0 && slide->parentItem()->opacity() == 1.0;
}

// Waits until the wizard's step state (`SetupView.state_machine`) has switched
// the page and settled it, and the new page's entrance has run its course.
inline void settle_switch(widget_gallery::Page& page, QObject* steps) {
  ASSERT_TRUE(page.settle_until([&] {
    return !steps->property("switch_pending").toBool() &&
           !steps->property("enter_pending").toBool() && step_at_rest(page.root());
  }));
}

// The wizard's storage step on the locations `settings` shows.
inline ui::views::setup::Services::Locations locations_of(
    ui::views::settings::SettingsController& settings) {
  using usecases::storage::RootKind;
  return {
      .shown = [&settings](RootKind kind) { return settings.shown_location(kind); },
      .show = [&settings](RootKind kind, const QString& dir) { settings.show_location(kind, dir); },
      .notice = [&settings](const QString& notice) { settings.show_storage_notice(notice); },
      .moving = [&settings](bool moving) { settings.show_data_moving(moving); }};
}

}  // namespace setup_fixture
