// The controls as a screen reader finds them: a control that takes no input
// reads as disabled and ignores a reader's press, one that does runs its press
// handler once (a check box's toggle too), and the tree under and around it
// stays as Qt Quick builds it. A chosen row reads as selected, an open
// drop-down as expanded, and a slider is a value a reader sets in its steps.

#include "ui/widgets/control_access.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

class ControlAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    QAccessible::setActive(true);
    engine_ = std::make_unique<QQmlEngine>();
    window_ = std::make_unique<QQuickWindow>();
    component_ = std::make_unique<QQmlComponent>(engine_.get());
    component_->setData(R"(import QtQuick
Item {
    property bool takes: true
    property int presses: 0
    property bool shut: false
    Item {
        objectName: "button"
        x: 10; y: 10; width: 80; height: 30
        enabled: !parent.shut
        Accessible.role: Accessible.Button
        Accessible.name: "Create"
        Accessible.description: "a new one"
        Accessible.onPressAction: parent.presses += 1
        readonly property bool reader_enabled: parent.takes
        Text {
            objectName: "label"
            x: 4; y: 4; width: 60; height: 20
            text: "Create"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    Item {
        objectName: "box"
        y: 50; width: 20; height: 20
        Accessible.role: Accessible.CheckBox
        Accessible.name: "Favorites"
        Accessible.checked: parent.presses > 0
        Accessible.onPressAction: parent.presses += 1
        readonly property bool reader_enabled: true
    }
    Item {
        objectName: "row"
        y: 10; width: 20; height: 20
        Accessible.role: Accessible.ListItem
        Accessible.name: "Sodium"
        Accessible.selected: parent.presses > 0
        readonly property bool reader_enabled: true
    }
    Item {
        objectName: "dropdown"
        y: 30; width: 20; height: 20
        property bool open: false
        Accessible.role: Accessible.ComboBox
        Accessible.name: "Sort"
        Accessible.onPressAction: open = !open
        readonly property bool reader_enabled: true
        readonly property bool reader_expanded: open
    }
    Item {
        objectName: "sometimes"
        y: 30; width: 20; height: 20
        Accessible.role: Accessible.Button
        Accessible.name: "Row"
        readonly property bool reader_enabled: true
        readonly property bool reader_expandable: false
        readonly property bool reader_expanded: false
    }
    Item {
        objectName: "slider"
        y: 90; width: 100; height: 20
        property int value: 30
        property int stores: 0
        Accessible.role: Accessible.Slider
        Accessible.name: "Volume"
        readonly property bool reader_enabled: parent.takes
        readonly property int reader_minimum: 0
        readonly property int reader_maximum: 100
        readonly property int reader_step: 5
        function reader_set_value(v) { value = v; stores += 1 }
    }
    Item {
        objectName: "list"
        x: 120; y: 10; width: 60; height: 40
        clip: true
        Item {
            objectName: "listContent"
            width: 60; height: 200
            Item {
                objectName: "lowRow"
                y: 100; width: 60; height: 20
                Accessible.role: Accessible.ListItem
                Accessible.name: "Lithium"
                readonly property bool reader_enabled: true
            }
        }
    }
    Item {
        objectName: "plain"
        y: 80; width: 20; height: 20
        Accessible.role: Accessible.Button
        Accessible.name: "Plain"
    }
})",
                        QUrl());
    root_.reset(qobject_cast<QQuickItem*>(component_->create()));
    ASSERT_NE(root_, nullptr) << component_->errorString().toStdString();
    window_->resize(200, 120);
    root_->setSize(QSizeF(200, 120));
    root_->setParentItem(window_->contentItem());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  void TearDown() override {
    root_.reset();
    component_.reset();
    window_.reset();
    engine_.reset();
  }

  QAccessibleInterface* node(const char* name) {
    return QAccessible::queryAccessibleInterface(
        Page::find_in(root_.get(), QString::fromLatin1(name)));
  }
  int presses() const { return root_->property("presses").toInt(); }

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QQuickItem> root_;
};

TEST_F(ControlAccessTest, ReadsWhatTheMarkupSaysAndKeepsTheTreeAroundIt) {
  QAccessibleInterface* button = node("button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), "Create");
  EXPECT_EQ(button->text(QAccessible::Description), "a new one");
  EXPECT_FALSE(button->state().disabled);
  EXPECT_FALSE(button->state().invisible);
  EXPECT_FALSE(button->state().offscreen);
  EXPECT_EQ(button->rect().size(), QSize(80, 30));
  // The label inside stays its child, and a point on it meets the label.
  ASSERT_EQ(button->childCount(), 1);
  QAccessibleInterface* label = node("label");
  EXPECT_EQ(button->child(0), label);
  EXPECT_EQ(label->parent(), button);
  EXPECT_EQ(button->indexOfChild(label), 0);
  const QPoint on_label = label->rect().center();
  EXPECT_EQ(button->childAt(on_label.x(), on_label.y()), label);
  // Scrolled out of the window it is not shown, as Qt Quick's nodes are not.
  Page::find_in(root_.get(), QStringLiteral("button"))->setY(500);
  EXPECT_TRUE(button->state().offscreen);
  // Inside the window but below what its list shows: not showing either,
  // until the list scrolls to it; a row that its list shows in part shows.
  QAccessibleInterface* low = node("lowRow");
  EXPECT_TRUE(low->state().offscreen);
  QQuickItem* content = Page::find_in(root_.get(), QStringLiteral("listContent"));
  content->setY(-70);
  EXPECT_FALSE(low->state().offscreen);
  content->setY(-119);
  EXPECT_FALSE(low->state().offscreen);
  content->setY(-120);
  EXPECT_TRUE(low->state().offscreen);
  // A control without the opt-in keeps Qt Quick's own node.
  EXPECT_EQ(node("plain")->role(), QAccessible::Button);
  EXPECT_EQ(node("plain")->text(QAccessible::Name), "Plain");
}

TEST_F(ControlAccessTest, APressRunsTheHandlerOnlyWhileTheControlTakesInput) {
  QAccessibleInterface* button = node("button");
  ASSERT_NE(button->actionInterface(), nullptr);
  EXPECT_EQ(button->actionInterface()->actionNames(),
            QStringList({QAccessibleActionInterface::pressAction(),
                         QAccessibleActionInterface::setFocusAction()}));
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses(), 1);

  // Ignoring input by its own rule (a card while the desktop picks the colours)
  // or by its item (a part shut behind a dialog) reads the same.
  root_->setProperty("takes", false);
  EXPECT_TRUE(button->state().disabled);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses(), 1);
  root_->setProperty("takes", true);
  root_->setProperty("shut", true);
  EXPECT_TRUE(button->state().disabled);
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses(), 1);
}

TEST_F(ControlAccessTest, ACheckBoxTogglesOncePerToggleOrPress) {
  QAccessibleInterface* box = node("box");
  ASSERT_NE(box->actionInterface(), nullptr);
  EXPECT_TRUE(
      box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  EXPECT_TRUE(box->state().checkable);
  EXPECT_FALSE(box->state().checked);
  box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(presses(), 1);
  EXPECT_TRUE(box->state().checked);
  box->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(presses(), 2);
}

TEST_F(ControlAccessTest, SelectedAndExpandedReachTheReader) {
  QAccessibleInterface* row = node("row");
  EXPECT_TRUE(row->state().selectable);
  EXPECT_FALSE(row->state().selected);
  node("box")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(row->state().selected);

  QAccessibleInterface* dropdown = node("dropdown");
  EXPECT_TRUE(dropdown->state().expandable);
  EXPECT_FALSE(dropdown->state().expanded);
  EXPECT_TRUE(dropdown->state().collapsed);
  dropdown->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(dropdown->state().expanded);
  EXPECT_FALSE(dropdown->state().collapsed);
  // A listening reader is told of the change (the offscreen platform has no
  // reader to tell: the watch that tells it is there).
  EXPECT_NE(dropdown->object()->findChild<ui::widgets::ExpandedWatch*>(), nullptr);
  // A use of a widget that opens nothing reads as no expander.
  EXPECT_FALSE(node("sometimes")->state().expandable);
  EXPECT_FALSE(node("row")->state().expandable);
}

TEST_F(ControlAccessTest, ASliderTakesTheValueAReaderSetsInItsSteps) {
  QAccessibleInterface* slider = node("slider");
  QAccessibleValueInterface* value = slider->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 30);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(value->minimumStepSize().toInt(), 5);
  EXPECT_EQ(slider->text(QAccessible::Value), "30");
  EXPECT_EQ(slider->actionInterface()->actionNames(),
            QStringList({QAccessibleActionInterface::increaseAction(),
                         QAccessibleActionInterface::decreaseAction()}));
  QQuickItem* item = Page::find_in(root_.get(), QStringLiteral("slider"));
  const std::pair<double, int> sets[] = {{42, 40}, {43, 45}, {130, 100}, {-7, 0}, {12.5, 15}};
  for (auto [set, stored] : sets) {
    value->setCurrentValue(set);
    EXPECT_EQ(item->property("value").toInt(), stored) << set;
  }
  value->setCurrentValue(QStringLiteral("loud"));  // no number: nothing stored
  EXPECT_EQ(item->property("stores").toInt(), 5);
  slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(item->property("value").toInt(), 20);
  slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  slider->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(item->property("value").toInt(), 10);
  // A slider that takes no input takes no value either.
  root_->setProperty("takes", false);
  value->setCurrentValue(60);
  EXPECT_EQ(item->property("value").toInt(), 10);
  // Buttons have no value.
  EXPECT_EQ(node("button")->valueInterface(), nullptr);
}

}  // namespace
