// The gate that closes an item to input: the keyboard focus inside it goes
// back to the scope around it and stays there when the item opens again.

#include "ui/widgets/input_gate.hpp"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <array>
#include <memory>
#include <string_view>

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

// The arrows in a grid of three rows of four and in a column: the nearest box
// that way, the same row or column first; Left and Right go on in reading
// order past a row's end; Home and End lead to the first and the last.
TEST(ArrowStep, LeadsToTheNearestBoxThatWay) {
  QList<QRectF> grid;
  for (int i = 0; i < 12; ++i) grid.append(QRectF((i % 4) * 100, (i / 4) * 50, 90, 40));
  QList<QRectF> column;
  for (int i = 0; i < 3; ++i) column.append(QRectF(0, i * 40, 300, 36));
  struct Case {
    const QList<QRectF>* boxes;
    qsizetype from;
    int key;
    qsizetype to;
  };
  for (const Case& c : {Case{&grid, 0, Qt::Key_Right, 1}, Case{&grid, 3, Qt::Key_Right, 4},
                        Case{&grid, 4, Qt::Key_Left, 3}, Case{&grid, 0, Qt::Key_Left, -1},
                        Case{&grid, 11, Qt::Key_Right, -1}, Case{&grid, 1, Qt::Key_Down, 5},
                        Case{&grid, 9, Qt::Key_Down, -1}, Case{&grid, 10, Qt::Key_Up, 6},
                        Case{&grid, 6, Qt::Key_Home, 0}, Case{&grid, 6, Qt::Key_End, 11},
                        Case{&grid, 0, Qt::Key_Home, -1}, Case{&column, 0, Qt::Key_Down, 1},
                        Case{&column, 2, Qt::Key_Down, -1}, Case{&column, 2, Qt::Key_Up, 1},
                        Case{&grid, 0, Qt::Key_A, -1}}) {
    EXPECT_EQ(ui::widgets::arrow_step(*c.boxes, c.from, c.key), c.to)
        << "from " << c.from << " by key " << c.key;
  }
}

// The window's keys for the views: Tab from nothing reaches the first
// control a reader can press, goes on in reading order past what is
// disabled or hidden, and comes round; Space presses the control it reached;
// the arrows move within a group. A control that goes while it holds the keys
// leaves them on the view's `default_focus`, never on nothing, and the ring
// marks the control only while the keys are in use.
TEST(KeyNavigatorKeys, TabPressArrowsAndNeverOnNothing) {
  GateScene scene(R"(import QtQuick
import Pelmo
FocusScope {
    id: root
    width: 200
    height: 100
    focus: true
    property int presses: 0
    readonly property Item ring: keys.ring_item
    component Control: Rectangle {
        width: 20
        height: 20
        Accessible.role: Accessible.Button
        Accessible.name: objectName
        Accessible.onPressAction: root.presses += 1
    }
    KeyNavigator { id: keys; target: area; view: area }
    Item {
        id: area
        anchors.fill: parent
        readonly property Item default_focus: last
        Control { objectName: "first" }
        Control { objectName: "off"; x: 30; enabled: false }
        Control { objectName: "hidden"; x: 30; visible: false }
        TextInput { objectName: "field"; x: 60; width: 40; height: 20; activeFocusOnTab: true }
        Item {
            readonly property bool arrow_group: true
            y: 40
            width: 200
            height: 20
            Control { objectName: "left" }
            Control { objectName: "right"; x: 30 }
        }
        Control { id: last; objectName: "last"; y: 70 }
    }
})");
  ASSERT_TRUE(scene.shown) << scene.error.toStdString();
  QQuickWindow& window = scene.window;
  const auto focused = [&] {
    QQuickItem* item = window.activeFocusItem();
    return item != nullptr ? item->objectName() : QString();
  };
  QTest::keyClick(&window, Qt::Key_Tab);
  EXPECT_EQ(focused(), "first");
  EXPECT_EQ(scene.root->property("ring").value<QQuickItem*>(), scene.find("first"));
  for (const char* next : {"field", "left", "right", "last", "first"}) {
    QTest::keyClick(&window, Qt::Key_Tab);
    EXPECT_EQ(focused(), next);
  }
  QTest::keyClick(&window, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "last");
  QTest::keyClick(&window, Qt::Key_Space);
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_EQ(scene.root->property("presses").toInt(), 2);
  // The arrows within the group, and nowhere outside one.
  scene.find("left")->forceActiveFocus();
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(focused(), "right");
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(focused(), "right");
  scene.find("first")->forceActiveFocus();
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(focused(), "first");
  // A press of the pointer moves no keys, and takes the ring away.
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 90));
  EXPECT_EQ(focused(), "first");
  EXPECT_EQ(scene.root->property("ring").value<QQuickItem*>(), nullptr);
  // The control that holds the keys goes: they land on the view's own choice.
  scene.find("first")->setVisible(false);
  EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == "last"; })) << focused().toStdString();
}

// A dialog that opens as another closes (a notice after a question) gives
// the focus back, as it closes, to the control that opened the first one:
// the first one's button that had the keys is shut by then.
TEST(InputGateOpener, ADialogOpenedAsAnotherClosesInheritsItsOpener) {
  GateScene scene(R"(import QtQuick
import Pelmo
Item {
    id: root
    property bool question: false
    property bool notice: false
    width: 200
    height: 100
    Item {
        anchors.fill: parent
        InputGate { open: !root.question && !root.notice }
        Rectangle { objectName: "opener"; width: 50; height: 20; activeFocusOnTab: true }
    }
    Item {
        anchors.fill: parent
        InputGate { open: root.question; takes_focus: true; focus_item: answer }
        Rectangle { id: answer; objectName: "answer"; width: 50; height: 20; activeFocusOnTab: true }
    }
    Item {
        anchors.fill: parent
        InputGate { open: root.notice; takes_focus: true; focus_item: ok }
        Rectangle { id: ok; objectName: "ok"; width: 50; height: 20; activeFocusOnTab: true }
    }
})");
  ASSERT_TRUE(scene.shown) << scene.error.toStdString();
  QQuickItem* opener = scene.find("opener");
  opener->forceActiveFocus();
  // The notice opens before the question closes, or just after it.
  for (const bool notice_first : {true, false}) {
    SCOPED_TRACE(notice_first ? "notice first" : "question first");
    scene.root->setProperty("question", true);
    ASSERT_EQ(scene.window.activeFocusItem(), scene.find("answer"));
    for (const char* flag :
         notice_first ? std::array{"notice", "question"} : std::array{"question", "notice"})
      scene.root->setProperty(flag, std::string_view(flag) == "notice");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return scene.window.activeFocusItem() == scene.find("ok"); }));
    scene.root->setProperty("notice", false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener->hasActiveFocus(); }));
  }
}

// In a dialog whose body scrolls the focus into view, Tab reaches the
// controls scrolled out of sight, and the body scrolls to them; where nothing
// scrolls the focus into view, a control clipped away is no stop.
TEST(InputGateKeys, TabReachesControlsScrolledOutOfSight) {
  GateScene scene(R"(import QtQuick
import Pelmo
Item {
    id: root
    width: 200
    height: 100
    property real revealed: -1
    component Control: Rectangle {
        width: 40
        height: 20
        Accessible.role: Accessible.Button
        Accessible.name: objectName
        Accessible.onPressAction: {}
    }
    Item {
        anchors.fill: parent
        InputGate { open: true; takes_focus: true; reaches_controls: true }
        Item {
            id: body
            width: 100
            height: 40
            clip: true
            FocusInView { viewport: body; max_position: 200; onReveal: (at) => root.revealed = at }
            Control { objectName: "top" }
            Control { objectName: "below"; y: 150 }
        }
        Item {
            x: 120
            width: 60
            height: 40
            clip: true
            Control { objectName: "clipped"; y: 150 }
        }
    }
})");
  ASSERT_TRUE(scene.shown) << scene.error.toStdString();
  scene.find("top")->forceActiveFocus();
  QTest::keyClick(&scene.window, Qt::Key_Tab);
  EXPECT_EQ(scene.window.activeFocusItem(), scene.find("below"));
  EXPECT_GT(scene.root->property("revealed").toDouble(), 0);
  QTest::keyClick(&scene.window, Qt::Key_Tab);
  EXPECT_EQ(scene.window.activeFocusItem(), scene.find("top"));
}

}  // namespace
