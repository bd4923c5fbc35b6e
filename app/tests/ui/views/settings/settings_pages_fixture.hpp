#pragma once
// Reaching into the settings view of SettingsPagesPage.qml: items by name,
// scrolling an item into view, unfolding a section and clicking.

#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "ui/globals/shared_state.hpp"
#include "widget_gallery.hpp"

namespace settings_pages {

using widget_gallery::Page;

class ViewAccess {
 protected:
  // Opens the view afresh.
  void open_page() {
    page_ = std::make_unique<Page>(QStringLiteral("SettingsPagesPage.qml"));
    EXPECT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    EXPECT_TRUE(page_->show());
    page_->settle();
  }
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  QQuickItem* in(QQuickItem* item, const char* name) {
    QQuickItem* found = item ? Page::find_in(item, QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QQuickItem* view() { return find("settingsView"); }
  // The folding section's header on page `page`.
  QQuickItem* header(int page) {
    const QByteArray name = "page" + QByteArray::number(page);
    return Page::find_all(find(name.constData()), QStringLiteral("collapsibleHeader")).value(0);
  }
  // Scrolls `item` to 120 px below the viewport's top and lets the view settle.
  void bring(QQuickItem* item) {
    QObject* scroller = view()->property("scroller").value<QObject*>();
    const double y = item->mapToItem(find("content"), QPointF(0, 0)).y();
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, y - 120));
    page_->settle();
  }
  void expand(const char* flag) {
    view()->setProperty(flag, true);
    EXPECT_TRUE(page_->settle_until([&] { return widget_gallery::folding_at_rest(view()); }));
  }
  // The window's popup menu has grown open, or shrunk away and lets clicks
  // through again.
  bool popup_at_rest() {
    QQuickItem* host = page_->find("popupHost");
    if (host == nullptr) return true;
    const double height = host->property("popup_height").toDouble();
    if (ui::globals::DropdownPopupState::get().open())
      return height == host->property("full_height").toDouble();
    return !host->property("catching").toBool() && host->property("popup_appear").toDouble() == 0;
  }
  // The window's tooltip has come in at its full height.
  bool tooltip_at_rest() {
    QQuickItem* panel = page_->find("tooltipPanel");
    return panel != nullptr && panel->opacity() == 1.0 &&
           panel->height() == panel->parentItem()->property("full_height").toDouble();
  }
  // The folding sections and the popup menu have come to rest.
  void at_rest() {
    EXPECT_TRUE(page_->settle_until(
        [&] { return widget_gallery::folding_at_rest(view()) && popup_at_rest(); }));
  }
  void click(QQuickItem* item, QPointF at) {
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
  }
  void click_centre(QQuickItem* item) { click(item, {item->width() / 2, item->height() / 2}); }

  std::unique_ptr<Page> page_;
};

}  // namespace settings_pages
