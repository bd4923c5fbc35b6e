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

// A small scene of markup, shown in a window of 200 x 100.
struct GateScene {
  explicit GateScene(const char* markup) {
    widget_gallery::app();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(markup, QUrl());
    root.reset(qobject_cast<QQuickItem*>(component.create()));
    error = component.errorString();
    if (root == nullptr) return;
    window.resize(200, 100);
    root->setParentItem(window.contentItem());
    window.show();
    shown = QTest::qWaitForWindowExposed(&window);
  }
  QQuickItem* find(const char* name) {
    return Page::find_in(root.get(), QString::fromLatin1(name));
  }
  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QQuickItem> root;
  QString error;
  bool shown = false;
};

// An overlay's gate keeps Tab and Shift+Tab among its own fields: the view it
// covers is never reached, and a closed overlay keeps nothing back.
TEST(InputGateKeys, TabGoesRoundTheOpenOverlay) {
  GateScene scene(R"(import QtQuick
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
})");
  ASSERT_NE(scene.root, nullptr) << scene.error.toStdString();
  ASSERT_TRUE(scene.shown);
  QQuickWindow& window = scene.window;
  auto* root = scene.root.get();
  auto find = [&](const char* name) { return scene.find(name); };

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

// An overlay over a view, as the game view's pages lie over it: opening one
// takes the focus from the control that opened it (whose view closes in the
// same turn) to the overlay's pane; closing it gives the focus back to that
// control once its view takes input again. While another overlay covers it
// for a while, it keeps that control for its own closing.
TEST(InputGateOpener, ClosingGivesTheFocusBackToTheOpener) {
  GateScene scene(R"(import QtQuick
import Pelmo
Item {
    id: root
    property bool page: false
    property bool second: false
    width: 200
    height: 100
    Item {
        anchors.fill: parent
        InputGate { open: !root.page && !root.second }
        Rectangle { objectName: "opener"; width: 50; height: 20; activeFocusOnTab: true }
    }
    // A loader made the page: a focus scope of its own, where closing leaves the focus.
    FocusScope {
        anchors.fill: parent
        Item {
            objectName: "overlay"
            anchors.fill: parent
            InputGate { open: root.page && !root.second; covered: root.second; takes_focus: true; focus_item: pane }
            Item { id: pane; objectName: "pane"; anchors.fill: parent }
        }
    }
    Item {
        objectName: "over"
        anchors.fill: parent
        InputGate { open: root.second; takes_focus: true }
    }
})");
  ASSERT_TRUE(scene.shown) << scene.error.toStdString();
  QQuickItem* opener = scene.find("opener");
  opener->forceActiveFocus();
  ASSERT_TRUE(opener->hasActiveFocus());

  scene.root->setProperty("page", true);
  EXPECT_EQ(scene.window.activeFocusItem(), scene.find("pane"));
  // Covered by a second overlay and uncovered again.
  scene.root->setProperty("second", true);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return scene.window.activeFocusItem() == scene.find("over"); }));
  scene.root->setProperty("second", false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(opener->hasActiveFocus());
  scene.root->setProperty("page", false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opener->hasActiveFocus(); }));
}

}  // namespace
