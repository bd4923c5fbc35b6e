/*
 * Checks that RowModel turns each new list of rows into the fewest item model signals, first on
 * the bare model and then through the delegates of a Repeater. A Signals object counts what the
 * model emits from the moment it is made, so a test makes a new one before a step to start from
 * zero, and total() shows that nothing else was emitted. Roles are found by name through role_of.
 * The last test stands apart: it draws an ImageItem in a window and reads the pixels back.
 */
#include "ui/models/row_model.hpp"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "manual_clock.hpp"
#include "ui/models/records.hpp"

using ui::models::InstanceListRow;
using ui::models::OptionRow;
using ui::models::RowModel;

namespace {

// The same arguments give equal rows, which the checks for "nothing changed" rely on. Rows are 58
// high, so the tests place them at multiples of 58.
InstanceListRow instance(const char* key, float y) {
  InstanceListRow row;
  row.key = QString::fromLatin1(key);
  row.kind = QStringLiteral("instance");
  row.name = row.key.toUpper();
  row.height = 58;
  row.y = y;
  row.visible = true;
  return row;
}

// Records every signal of a model that a view reacts to.
struct Signals {
  // The spies connect here, so signals emitted earlier are not counted.
  explicit Signals(QAbstractItemModel* model)
      : changed(model, &QAbstractItemModel::dataChanged),
        inserted(model, &QAbstractItemModel::rowsInserted),
        removed(model, &QAbstractItemModel::rowsRemoved),
        reset(model, &QAbstractItemModel::modelReset),
        moved(model, &QAbstractItemModel::rowsMoved),
        layout(model, &QAbstractItemModel::layoutChanged) {}
  // Sums all six kinds. When total() equals the count of one kind, no other kind was emitted.
  int total() const {
    return int(changed.size() + inserted.size() + removed.size() + reset.size() + moved.size() +
               layout.size());
  }
  QSignalSpy changed, inserted, removed, reset, moved, layout;
};

// Gives -1 for an unknown name. Without that argument key() would give 0, which is Qt::DisplayRole
// and a valid role.
int role_of(const QAbstractItemModel& model, const char* name) {
  return model.roleNames().key(QByteArray(name), -1);
}

}  // namespace

TEST(RowModel, AppliesNewListsInPlaceByPosition) {
  RowModel<InstanceListRow> model;
  // Attached while the model is still empty, so it follows each later change; in Fatal mode an
  // inconsistent signal ends the run.
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(model.rowCount(), 0);  // an empty default list
  Signals seen(&model);

  // Going from empty to three rows has to come as one insertion, not three.
  model.set_rows({instance("a", 0), instance("b", 58), instance("c", 116)});
  EXPECT_EQ(seen.inserted.size(), 1);
  // Arguments 1 and 2 of rowsInserted are the first and last row, both included: three rows give 0
  // and 2.
  EXPECT_EQ(seen.inserted[0][1].toInt(), 0);
  EXPECT_EQ(seen.inserted[0][2].toInt(), 2);
  EXPECT_EQ(model.count(), 3);

  // The same rows again: nothing at all.
  Signals again(&model);
  model.set_rows({instance("a", 0), instance("b", 58), instance("c", 116)});
  EXPECT_EQ(again.total(), 0);

  // One field of one row: one dataChanged for that row, naming that role.
  auto changed = std::vector{instance("a", 0), instance("b", 58), instance("c", 116)};
  changed[1].selected = true;
  model.set_rows(changed);
  // "again" is still at zero after the unchanged list, so this one signal belongs to the edit. The
  // ASSERT also guards the indexing below.
  ASSERT_EQ(again.changed.size(), 1);
  EXPECT_EQ(again.changed[0][0].toModelIndex().row(), 1);
  EXPECT_EQ(again.changed[0][1].toModelIndex().row(), 1);
  // Argument 2 of dataChanged lists the changed roles. An empty list would tell views to read
  // every role again.
  EXPECT_EQ(again.changed[0][2].value<QList<int>>(), QList<int>{role_of(model, "selected")});
  EXPECT_EQ(again.total(), 1);

  // Longer: the extra rows are inserted at the end, the rest updated in place.
  Signals longer(&model);
  // Row b is built afresh without the selected flag of the last step, so one update comes along
  // with the insertion.
  model.set_rows({instance("a", 0), instance("b", 58), instance("c", 116), instance("d", 174)});
  ASSERT_EQ(longer.inserted.size(), 1);
  EXPECT_EQ(longer.inserted[0][1].toInt(), 3);
  EXPECT_EQ(longer.changed.size(), 1);  // b is no longer selected
  EXPECT_EQ(longer.reset.size() + longer.removed.size() + longer.moved.size(), 0);

  // Shorter: rows removed at the end only.
  Signals shorter(&model);
  model.set_rows({instance("a", 0), instance("b", 58)});
  ASSERT_EQ(shorter.removed.size(), 1);
  // Rows 2 and 3, c and d, go in one signal.
  EXPECT_EQ(shorter.removed[0][1].toInt(), 2);
  EXPECT_EQ(shorter.removed[0][2].toInt(), 3);
  EXPECT_EQ(shorter.total(), 1);

  // A re-sort moves contents, not rows: two dataChanged, no move, no reset.
  Signals resort(&model);
  // The y values belong to the places, 0 and 58, and do not change; each place only takes the
  // other row's key and name.
  model.set_rows({instance("b", 0), instance("a", 58)});
  EXPECT_EQ(resort.changed.size(), 2);
  EXPECT_EQ(resort.total(), 2);
  EXPECT_EQ(model.data(model.index(0), role_of(model, "key")).toString(), QStringLiteral("b"));

  model.set_rows({});
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(RowModel, ReadsAndReplacesSingleRowsWithinBounds) {
  RowModel<OptionRow> model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // The fields are given in the order icon, value, an empty text, label; the first is an empty
  // image.
  model.set_rows({OptionRow{{}, "a", "", "A"}, OptionRow{{}, "b", "", "B"}});
  Signals seen(&model);

  // row() gives an empty optional outside the list, for negative positions as well, so callers
  // test it before they read.
  EXPECT_FALSE(model.row(2).has_value());
  EXPECT_FALSE(model.row(-1).has_value());
  model.set_row(2, OptionRow{{}, "x", "", "X"});  // past the end: ignored
  model.set_row(-1, OptionRow{{}, "x", "", "X"});
  EXPECT_EQ(seen.total(), 0);
  EXPECT_EQ(model.rowCount(), 2);

  model.set_row(1, OptionRow{{}, "b", "", "B"});  // equal: nothing
  EXPECT_EQ(seen.total(), 0);
  model.set_row(1, OptionRow{{}, "b", "", "Bee"});
  ASSERT_EQ(seen.changed.size(), 1);
  // Only the label differs, so only its role is named.
  EXPECT_EQ(seen.changed[0][2].value<QList<int>>(), QList<int>{role_of(model, "label")});
  EXPECT_EQ(model.row(1)->label, QStringLiteral("Bee"));
  EXPECT_EQ(model.data(model.index(1), role_of(model, "label")).toString(), QStringLiteral("Bee"));
}

TEST(RowModel, InsertsAndRemovesRunsAnywhere) {
  RowModel<OptionRow> model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // Value and label are the same text, so the joined labels identify the rows.
  const auto row = [](const char* label) { return OptionRow{{}, label, "", label}; };
  const auto labels = [&] {
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) out << model.row(i)->label;
    return out.join(u',');
  };
  // Appending to an empty model works like any other insertion. The next call puts two rows in
  // front of these.
  model.append_rows({row("c"), row("d")});
  model.insert_rows(0, {row("a"), row("b")});
  model.insert_rows(3, {row("x")});
  model.insert_rows(99, {row("z")});  // past the end: appended
  EXPECT_EQ(labels(), QStringLiteral("a,b,c,x,d,z"));
  Signals seen(&model);
  // Takes a start and a count: two rows from position 2 are c and x, signalled as the inclusive
  // range 2 to 3.
  model.remove_rows(2, 2);
  ASSERT_EQ(seen.removed.size(), 1);
  EXPECT_EQ(seen.removed[0][1].toInt(), 2);
  EXPECT_EQ(seen.removed[0][2].toInt(), 3);
  // Four rows are left, a, b, d and z, so only z can go, though ten are asked for.
  model.remove_rows(3, 10);  // clipped to the end
  model.remove_rows(7, 1);   // past the end: nothing
  model.remove_rows(-1, 1);
  // An empty run must emit nothing: there is no valid first and last row to announce for it.
  model.insert_rows(1, {});
  EXPECT_EQ(labels(), QStringLiteral("a,b,d"));
  // The two real removals only; the calls that had nothing to do gave no signal.
  EXPECT_EQ(seen.total(), 2);
}

// Markup hands plain objects: named fields are taken, unknown ones ignored,
// missing ones keep the row type's default; the list is applied in place and
// only a real change moves the revision that C++ bindings follow.
TEST(RowModel, AssignsRowsFromMarkupObjectsInPlace) {
  RowModel<OptionRow> model;
  model.set_rows({OptionRow{{}, "a", "", "A"}, OptionRow{{}, "b", "", "B"}});
  // The value to compare with later. It is read after set_rows, which may move it too.
  const int revision = model.revision();
  Signals seen(&model);

  // These objects say what the rows already hold, and the unknown field does not make the first
  // one count as different.
  model.assign({QVariantMap{{"value", "a"}, {"label", "A"}, {"unknown", 1}},
                QVariantMap{{"value", "b"}, {"label", "B"}}});
  EXPECT_EQ(seen.total(), 0);
  EXPECT_EQ(model.revision(), revision);

  // The second object has no label, so the old "B" is not kept but goes back to the default, an
  // empty text. The third object adds a row.
  model.assign({QVariantMap{{"value", "a"}, {"label", "Ay"}}, QVariantMap{{"value", "b"}},
                QVariantMap{{"label", "C"}}});
  EXPECT_EQ(seen.changed.size(), 2);
  EXPECT_EQ(seen.inserted.size(), 1);
  EXPECT_EQ(seen.reset.size(), 0);
  // Only that the revision grew is checked; by how much is left open.
  EXPECT_GT(model.revision(), revision);
  EXPECT_EQ(model.row(0)->label, QStringLiteral("Ay"));
  EXPECT_EQ(model.row(1)->label, QString());
  EXPECT_EQ(model.row(2)->value, QString());
  EXPECT_EQ(model.row(2)->label, QStringLiteral("C"));

  // An empty list from markup clears the model.
  model.assign({});
  EXPECT_EQ(model.count(), 0);
}

TEST(RowModel, ComparesImagesByTheirCacheKey) {
  RowModel<OptionRow> model;
  QImage icon(4, 4, QImage::Format_RGBA8888);
  icon.fill(Qt::red);
  model.set_rows({OptionRow{icon, "a", "", "A"}});
  Signals seen(&model);

  // Copying a QImage shares its data and keeps its cache key, so the row counts as equal.
  model.set_rows({OptionRow{icon, "a", "", "A"}});  // the same image (shared copy)
  EXPECT_EQ(seen.total(), 0);
  // copy() makes a deep copy with a key of its own. The row then counts as changed although it
  // looks the same.
  QImage same_pixels = icon.copy();  // equal pixels, but a new image
  model.set_rows({OptionRow{same_pixels, "a", "", "A"}});
  ASSERT_EQ(seen.changed.size(), 1);
  EXPECT_EQ(seen.changed[0][2].value<QList<int>>(), QList<int>{role_of(model, "icon")});
}

// Delegates of a Repeater stay the same objects across a re-sort, and their
// `y` animates from the old position to the new one.
TEST(RowModel, DelegatesSurviveAResortAndAnimateTheirY) {
  // Declared before the engine and the scene, so it is destroyed after them and the delegates
  // never outlive their model.
  RowModel<InstanceListRow> model;
  model.set_rows({instance("a", 0), instance("b", 58), instance("c", 116)});

  QQmlEngine engine;
  // Has to be set before the component is created, since the Repeater's "model: rows" is looked up
  // in this context.
  engine.rootContext()->setContextProperty(QStringLiteral("rows"), &model);
  QQmlComponent component(&engine);
  // Each delegate adds one to "created" on its parent, the outer Item, so a rebuilt delegate would
  // show in the count. The Behavior turns a change of y into a slide of 400 ms.
  component.setData(R"(
    import QtQuick
    Item {
      width: 200; height: 200
      property int created: 0
      Repeater {
        objectName: "repeater"
        model: rows
        delegate: Rectangle {
          y: model.y
          width: 100; height: 58
          property string shown: model.key
          Behavior on y { NumberAnimation { duration: 400 } }
          Component.onCompleted: parent.created += 1
        }
      }
    })",
                    QUrl::fromLocalFile(QStringLiteral("/inline/rows.qml")));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  QQuickWindow window;
  auto* item = qobject_cast<QQuickItem*>(root.get());
  // Sets only the visual parent; the unique_ptr goes on owning the item.
  item->setParentItem(window.contentItem());
  window.resize(200, 200);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  auto* repeater = root->findChild<QQuickItem*>(QStringLiteral("repeater"));
  ASSERT_NE(repeater, nullptr);
  auto delegates = [&] {
    std::vector<QQuickItem*> items;
    for (int i = 0; i < 3; ++i) {
      QQuickItem* at = nullptr;
      // itemAt is called by name through the meta object, since the Repeater is held here as a
      // plain QQuickItem.
      QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, at), Q_ARG(int, i));
      items.push_back(at);
    }
    return items;
  };
  // Kept to compare pointers later: equal lists mean the same delegate objects in the same places.
  auto before = delegates();
  EXPECT_EQ(root->property("created").toInt(), 3);
  EXPECT_EQ(before[0]->y(), 0);

  // Sorted the other way round: "c" now first, with the y of the first place.
  model.set_rows({instance("c", 0), instance("b", 58), instance("a", 116)});
  // The first delegate is the same object, yet below it shows "c": the contents moved and the
  // items stayed.
  EXPECT_EQ(delegates(), before);
  EXPECT_EQ(root->property("created").toInt(), 3);
  EXPECT_EQ(before[0]->property("shown").toString(), QStringLiteral("c"));

  // A row whose y changes slides there instead of jumping.
  test_clock::ManualClock clock;
  // The list order is the same as before; only y changes, 0 to 58 for c and 58 to 0 for b.
  model.set_rows({instance("c", 58), instance("b", 0), instance("a", 116)});
  // A quarter of the 400 ms. The delegate must be strictly between both ends, so it has neither
  // jumped nor stood still.
  clock.advance_by(100);
  EXPECT_GT(before[0]->y(), 0);
  EXPECT_LT(before[0]->y(), 58);
  // Now 500 ms in all, past the end of the slide, so y is exactly 58.
  clock.advance_by(400);
  EXPECT_EQ(before[0]->y(), 58);
  EXPECT_EQ(delegates(), before);
}

TEST(ImageItem, ShowsTheImageItIsGivenStretchedOverItself) {
  QQmlEngine engine;
  // Lets the engine find the Pelmo module among the compiled-in resources.
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Pelmo
    Rectangle {
      width: 40; height: 20; color: "black"
      ImageItem { objectName: "image"; width: 20; height: 20 }
    })",
                    QUrl::fromLocalFile(QStringLiteral("/inline/image.qml")));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* image_item = root->findChild<QQuickItem*>(QStringLiteral("image"));
  ASSERT_NE(image_item, nullptr);

  // Two pixels side by side. Stretched over the item of 20 by 20, each covers 10 by 20.
  QImage picture(2, 1, QImage::Format_RGBA8888);
  picture.setPixelColor(0, 0, QColor(255, 0, 0));
  picture.setPixelColor(1, 0, QColor(0, 0, 255));
  // Connected by signal name, because the pointer's type, QQuickItem, does not declare
  // imageChanged.
  QSignalSpy changed(image_item, SIGNAL(imageChanged()));
  image_item->setProperty("image", picture);
  image_item->setProperty("image", picture);  // the same image: no notification
  EXPECT_EQ(changed.size(), 1);
  // The implicit size follows the picture, 2 wide, while the item itself stays 20 wide.
  EXPECT_EQ(image_item->implicitWidth(), 2);
  // Without smoothing the two colours do not blend where they meet, so exact colours can be
  // compared.
  image_item->setProperty("smooth", false);

  QQuickWindow window;
  qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
  window.resize(40, 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QImage shot = window.grabWindow();
  // Here x = 4 is in the red half and 15 in the blue one, while 30 is beside the item, on the
  // black background. The positions fit only when one window unit is one pixel.
  EXPECT_EQ(shot.pixelColor(4, 10), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(15, 10), QColor(0, 0, 255));
  EXPECT_EQ(shot.pixelColor(30, 10), QColor(0, 0, 0));

  // Clearing the image must also remove what was drawn before, so the black background shows
  // again.
  image_item->setProperty("image", QImage());  // no image: nothing drawn
  EXPECT_EQ(window.grabWindow().pixelColor(4, 10), QColor(0, 0, 0));
}
