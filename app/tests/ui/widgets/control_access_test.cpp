// The controls as a screen reader finds them: a control that takes no input
// reads as disabled and ignores a reader's press, one that does runs its press
// handler once (a check box's toggle too), and the tree under and around it
// stays as Qt Quick builds it. A chosen row reads as selected, an open
// drop-down as expanded, and a slider is a value a reader sets in its steps.
// The parts that only show something read as showing only where they can be
// seen, a tile's texts with it.

#include "ui/widgets/control_access.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

// A window 200 by 120 showing `markup`, with the accessibility layer on.
class ReaderWindowTest : public ::testing::Test {
 protected:
  void show(const char* markup) {
    widget_gallery::app();
    QAccessible::setActive(true);
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window_ = std::make_unique<QQuickWindow>();
    component_ = std::make_unique<QQmlComponent>(engine_.get());
    component_->setData(markup, QUrl());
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

  QQuickItem* item(const char* name) {
    return Page::find_in(root_.get(), QString::fromLatin1(name));
  }
  QAccessibleInterface* node(const char* name) {
    return QAccessible::queryAccessibleInterface(item(name));
  }

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QQmlComponent> component_;
  std::unique_ptr<QQuickItem> root_;
};

class ControlAccessTest : public ReaderWindowTest {
 protected:
  void SetUp() override {
    show(R"(import QtQuick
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
})");
  }

  int presses() const { return root_->property("presses").toInt(); }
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
  // A control without the opt-in reads as its markup says too.
  EXPECT_EQ(node("plain")->role(), QAccessible::Button);
  EXPECT_EQ(node("plain")->text(QAccessible::Name), "Plain");
}

// The parts of a window that only show something: texts and panes.
class ShownPartsTest : public ReaderWindowTest {
 protected:
  void SetUp() override {
    show(R"(import QtQuick
import Pelmo
Item {
    property bool menu_open: false
    // Made before the pane, drawn over it.
    Item {
        objectName: "bar"
        z: 1
        x: 50; width: 50; height: 20
        Accessible.role: Accessible.Pane
        Accessible.name: "Bar"
    }
    Item {
        objectName: "pane"
        width: 100; height: 60
        clip: true
        Accessible.role: Accessible.Pane
        Accessible.name: "Instances"
        Item {
            objectName: "content"
            width: 100; height: 300
            Text { objectName: "third"; y: 80; text: "Third"; Accessible.role: Accessible.StaticText; Accessible.name: text }
            Text { objectName: "first"; y: 0; text: "First"; Accessible.role: Accessible.StaticText; Accessible.name: text }
            // Named but given no role: a text all the same.
            Text { objectName: "bare"; y: 200; text: "Fabric"; Accessible.name: text }
            Text { objectName: "second"; y: 30; height: 10; text: "Second"; Accessible.role: Accessible.StaticText; Accessible.name: text }
        }
    }
    Item {
        id: tile
        objectName: "tile"
        x: 110; width: 80; height: 40
        Accessible.role: Accessible.ListItem
        Accessible.name: "Sodium"
        readonly property bool reader_enabled: true
        readonly property list<Item> reader_parts: [tileTexts]
        Column {
            id: tileTexts
            parent: frontLayer
            readonly property Item reader_owner: tile
            x: 110
            Text { objectName: "tileTitle"; text: "Sodium"; Accessible.role: Accessible.StaticText; Accessible.name: text }
            Text { objectName: "tileDescription"; text: "Renders faster"; Accessible.role: Accessible.StaticText; Accessible.name: text }
        }
    }
    Item {
        id: frontLayer
        objectName: "frontLayer"
        width: 200; height: 120
    }
    Rectangle {
        objectName: "menu"
        x: 0; y: 0; width: 100; height: 40
        visible: parent.menu_open
        ReaderCover {}
    }
})");
  }

  QStringList names_of_children(QAccessibleInterface* parent) {
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i) out << parent->child(i)->text(QAccessible::Name);
    return out;
  }
};

TEST_F(ShownPartsTest, ATextShowsOnlyWhereItCanBeSeen) {
  QAccessibleInterface* first = node("first");
  QAccessibleInterface* third = node("third");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->role(), QAccessible::StaticText);
  EXPECT_EQ(first->text(QAccessible::Name), "First");
  ASSERT_NE(first->textInterface(), nullptr);
  EXPECT_EQ(first->textInterface()->text(0, 3), "Fir");
  EXPECT_EQ(node("bare")->role(), QAccessible::StaticText);
  EXPECT_FALSE(first->state().offscreen);
  // Below what its pane shows, until the pane scrolls to it.
  EXPECT_TRUE(third->state().offscreen);
  item("content")->setY(-40);
  EXPECT_FALSE(third->state().offscreen);
  EXPECT_TRUE(first->state().offscreen);
  item("content")->setY(0);

  // An open menu over it hides it whole; one that leaves a part of it in
  // sight, or is closed, does not.
  root_->setProperty("menu_open", true);
  EXPECT_TRUE(first->state().offscreen);
  EXPECT_TRUE(node("second")->state().offscreen);  // 30..40 under a menu 40 high
  item("menu")->setHeight(35);
  EXPECT_FALSE(node("second")->state().offscreen);
  item("menu")->setOpacity(0.5);
  EXPECT_FALSE(first->state().offscreen);
  item("menu")->setOpacity(1);
  EXPECT_TRUE(first->state().offscreen);
  // A point under the menu meets no text there.
  const QPoint on_first = first->rect().center();
  EXPECT_NE(node("pane")->childAt(on_first.x(), on_first.y()), first);
  root_->setProperty("menu_open", false);
  EXPECT_FALSE(first->state().offscreen);
  EXPECT_EQ(node("pane")->childAt(on_first.x(), on_first.y()), first);
}

TEST_F(ShownPartsTest, ATilesTextsAreReadWithItAndAPointMeetsWhatIsDrawnOnTop) {
  // The tile's texts, drawn in the layer over all tiles, are read inside it.
  QAccessibleInterface* tile = node("tile");
  EXPECT_EQ(names_of_children(tile), QStringList({"Sodium", "Renders faster"}));
  EXPECT_EQ(node("tileDescription")->parent(), tile);
  EXPECT_EQ(tile->indexOfChild(node("tileDescription")), 1);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
  EXPECT_EQ(names_of_children(window), QStringList({"Bar", "Instances", "Sodium"}));

  // The bar, read first, is drawn over the pane made after it.
  const QPoint on_bar = node("bar")->rect().center();
  EXPECT_EQ(window->childAt(on_bar.x(), on_bar.y()), node("bar"));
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
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int> sets[] = {{42, 40},  {43, 45},   {130, 100}, {-7, 0},
                                         {-inf, 0}, {inf, 100}, {12.5, 15}};
  for (auto [set, stored] : sets) {
    value->setCurrentValue(set);
    EXPECT_EQ(item->property("value").toInt(), stored) << set;
  }
  // No number: nothing stored.
  value->setCurrentValue(QStringLiteral("loud"));
  value->setCurrentValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(item->property("value").toInt(), 15);
  EXPECT_EQ(item->property("stores").toInt(), 7);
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
