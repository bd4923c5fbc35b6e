// The gate that closes an item to input: the keyboard focus inside it goes
// back to the scope around it and stays there when the item opens again.

#include "ui/widgets/input_gate.hpp"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

class InputGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    component_ = std::make_unique<QQmlComponent>(engine_.get());
    component_->setData(R"(import QtQuick
import Pelmo
Item {
    id: root
    property bool open: true
    FocusScope {
        objectName: "window_scope"
        anchors.fill: parent
        focus: true
        Item {
            objectName: "panel"
            anchors.fill: parent
            InputGate { open: root.open }
            FocusScope {
                objectName: "inner_scope"
                anchors.fill: parent
                TextInput { objectName: "field"; width: 100; height: 20 }
            }
            MouseArea {
                objectName: "area"
                property int clicks: 0
                y: 30
                width: 100
                height: 20
                onClicked: clicks += 1
            }
        }
    }
})",
                        QUrl());
    root_.reset(qobject_cast<QQuickItem*>(component_->create()));
    ASSERT_NE(root_, nullptr) << component_->errorString().toStdString();
    window_->resize(200, 100);
    root_->setSize(QSizeF(200, 100));
    root_->setParentItem(window_->contentItem());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  QQuickItem* find(const char* name) {
    return Page::find_in(root_.get(), QString::fromLatin1(name));
  }

  void TearDown() override {
    root_.reset();
    component_.reset();
    window_.reset();
    engine_.reset();
  }

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQuickItem> root_;
};

TEST_F(InputGateTest, ClosingGivesTheFocusBackForGood) {
  QQuickItem* field = find("field");
  field->forceActiveFocus();
  ASSERT_TRUE(field->hasActiveFocus());

  root_->setProperty("open", false);
  EXPECT_EQ(window_->activeFocusItem(), find("window_scope"));
  EXPECT_FALSE(find("panel")->isEnabled());
  EXPECT_FALSE(field->hasFocus());

  // Disabling alone would hand the keys back to the field here.
  root_->setProperty("open", true);
  EXPECT_TRUE(find("panel")->isEnabled());
  EXPECT_EQ(window_->activeFocusItem(), find("window_scope"));
}

TEST_F(InputGateTest, AClosedItemTakesNoClicksNorFocus) {
  QQuickItem* area = find("area");
  root_->setProperty("open", false);
  QQuickItem* field = find("field");
  field->forceActiveFocus();
  EXPECT_FALSE(field->hasActiveFocus());
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(50, 40));
  EXPECT_EQ(area->property("clicks").toInt(), 0);
  root_->setProperty("open", true);
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(50, 40));
  EXPECT_EQ(area->property("clicks").toInt(), 1);
}

}  // namespace

namespace {

// An overlay's gate keeps Tab and Shift+Tab among its own fields: the view it
// covers is never reached, and a closed overlay keeps nothing back.
TEST(InputGateKeys, TabGoesRoundTheOpenOverlay) {
  widget_gallery::app();
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
import Pelmo
Item {
    id: root
    property bool open: true
    width: 200
    height: 100
    TextInput { objectName: "behind"; width: 100; height: 20; activeFocusOnTab: true }
    Item {
        objectName: "overlay"
        anchors.fill: parent
        InputGate { open: root.open; takes_focus: true }
        TextInput { objectName: "first"; y: 30; width: 100; height: 20; activeFocusOnTab: true }
        TextInput { objectName: "second"; y: 60; width: 100; height: 20; activeFocusOnTab: true }
    }
})",
                    QUrl());
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  QQuickWindow window;
  window.resize(200, 100);
  root->setParentItem(window.contentItem());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto find = [&](const char* name) {
    return Page::find_in(root.get(), QString::fromLatin1(name));
  };

  find("first")->forceActiveFocus();
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_EQ(window.activeFocusItem(), find("second"));
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_EQ(window.activeFocusItem(), find("first"));
  QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(window.activeFocusItem(), find("second"));

  // Closed, the view's own chain applies again.
  root->setProperty("open", false);
  find("behind")->forceActiveFocus();
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_EQ(window.activeFocusItem(), find("behind"));
}

}  // namespace
