// The instance settings overlay's markup over the real controller and real
// instance directories, with a clock the test steps: the frame and its scroll
// model, the expander, the darkness slider, the fields, renaming and the way to
// the delete confirmation, with screenshots saved for review.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "accessible_tree.hpp"
#include "instance_settings_fixture.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/settings_bridge.hpp"

namespace {

namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;
using ui::globals::InstanceSettingsBridge;
using widget_gallery::Page;

// Shows the real markup in a window and drives it with mouse, keys and accessibility calls, over
// the real controller and real folders. A test calls open() first, as the helpers reach the
// overlay through the page it creates. Two things are replaced: the image picker, which returns a
// prepared picture and notes the title it was asked with, and the clock, which stands still until
// now_ is raised, so a glide can be checked halfway.
class InstanceSettingsOverlayMarkup : public instance_settings_fixture::InstanceSettingsFixture {
 protected:
  void SetUp() override {
    InstanceSettingsFixture::SetUp();
    instance::InstanceConfig config;
    config.name = "Survival";
    config.runtime.minecraft = "1.21.1";
    config.runtime.mod_loader_type = instance::ModLoaderType::Neoforge;
    config.runtime.mod_loader_version = "21.1.1";
    config.background_darkness = 40;
    config.launch_config.enable_instance_specific_settings = true;
    config.launch_config.max_memory = 4096;
    add_instance("survival", config);
    // A wide picture: the preview fades in across its left half.
    const fs::path picture = write_wide_picture();

    auto& clock = ui::globals::ClockBridge::get();
    // The glides read their time from here. Since now_ moves only when a test raises it, a glide
    // stays where it is however long the machine takes.
    clock.on_now_ms([this] { return now_; });
    clock.on_recent_input([] { return false; });
    ui::globals::SettingsBridge::get().set_high_contrast_mode(false);
    // Put in a known state before the page exists: an open dropdown, for one, holds back the mouse
    // wheel.
    ui::globals::DropdownPopupState::get().set_open(false);
    ui::globals::DialogFlags::get().set_instance_confirm_open(false);

    is::Services services = is::Services::defaults();
    // The picture's path is captured by value, as it is a local of SetUp and the picker is called
    // long after SetUp has returned.
    services.pick_image = [this, picture](std::string_view title) {
      picks_.push_back(std::string(title));
      return std::optional<std::string>(picture.string());
    };
    install(std::move(services));
  }

  // Opens the overlay at the given size on the instance.
  void open(int width = 800, int height = 600) {
    page_ = std::make_unique<Page>(QStringLiteral("InstanceSettingsPage.qml"),
                                   QVariantMap{{QStringLiteral("view_width"), width},
                                               {QStringLiteral("view_height"), height}});
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    // Key presses and focus need an active window, so its activation is awaited before anything is
    // typed.
    page_->view().requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page_->view()));
    // The instance is opened with the window already showing, and the open flag is awaited because
    // the record is loaded in the meantime.
    open_on("survival");
    ASSERT_TRUE(QTest::qWaitFor([] { return InstanceSettingsBridge::get().open(); }));
    page_->settle();
  }
  QQuickItem* overlay() { return page_->find("overlay"); }
  QQuickItem* find(const char* name) { return page_->find(name); }
  // A property that does not exist reads as 0 here, so a mistyped name gives no error of its own.
  double number(const char* member) { return overlay()->property(member).toDouble(); }
  // The folding section has opened or closed all the way.
  bool fold_at_rest() {
    const double open = overlay()->property("advanced_expanded").toBool() ? 1 : 0;
    // Sections are looked up as section1, section2 and so on until a number is missing, so their
    // names must have no gap. Those that cannot fold are passed over, and a fold counts as
    // finished at exactly 0 or 1.
    for (int i = 1;; ++i) {
      QQuickItem* section = Page::find_in(overlay(), QStringLiteral("section%1").arg(i));
      if (section == nullptr) return true;
      if (section->property("collapsible").toBool() &&
          section->property("body_fold").toDouble() != open)
        return false;
    }
  }
  // Calls a function of the markup with as many arguments as are valid, because the call is
  // matched by their number and type. Functions written in QML take and return QVariant. An
  // unmatched call is not reported here and leaves the result empty.
  QVariant call(const char* function, QVariant a = {}, QVariant b = {}) {
    QVariant out;
    if (!b.isValid() && !a.isValid())
      QMetaObject::invokeMethod(overlay(), function, Q_RETURN_ARG(QVariant, out));
    else if (!b.isValid())
      QMetaObject::invokeMethod(overlay(), function, Q_RETURN_ARG(QVariant, out),
                                Q_ARG(QVariant, a));
    else
      QMetaObject::invokeMethod(overlay(), function, Q_RETURN_ARG(QVariant, out),
                                Q_ARG(QVariant, a), Q_ARG(QVariant, b));
    return out;
  }
  QPointF centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }
  // The click is sent to the window at the item's centre and goes to whatever lies there, so an
  // item scrolled out of view has to be revealed first.
  void click(QQuickItem* item) {
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, centre(item).toPoint());
    page_->settle();
  }
  // Goes to the item that has the focus, one key at a time, so each character passes through the
  // field's own filter and edit handling.
  void type(const char* text) {
    for (const char* c = text; *c != 0; ++c) QTest::keyClick(&page_->view(), *c);
    page_->settle();
  }
  void shot(const char* name) {
    QTest::qWait(400);  // colour and switch animations settle
    page_->settle();
    page_->grab().save(widget_gallery::screenshot_path(name));
  }
  // Runs the overlay's glides on the stepped clock, one 8 ms frame at a time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The test's clock moves 8 ms, and the real wait gives the event loop time to run a step
      // that reads it. Sixty frames are thus 480 ms for the overlay.
      now_ += 8;
      QTest::qWait(10);
    }
  }
  // Scrolls the panel so that `item` stands near the top of the view.
  void reveal(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // The 80 leaves some room above the item. Rows near either end need no special care, because
    // scroll_to keeps its target within the range.
    call("scroll_to", item->mapToItem(find("panel"), QPointF(0, 0)).y() - 80);
    page_->settle();
  }
  // The count so far is unknown to a test, so it is compared with an earlier reading and never
  // with a fixed number.
  int bumps() const { return ui::globals::InteractionCounter::get().clicks(); }

  double now_ = 10000;
  std::vector<std::string> picks_;
  std::unique_ptr<Page> page_;
};

TEST_F(InstanceSettingsOverlayMarkup, FrameGeometryAndScrollModel) {
  open(800, 600);
  shot("instance-settings-mocha.png");
  EXPECT_EQ(find("panelTitle")->property("text").toString(), "Instance settings");
  auto* track = find("scrollTrack");
  // At 800 by 600 the track is 6 wide and ends 8 before the right edge: 800 - 8 - 6 = 786. Its
  // height leaves 8 free at the top and bottom, 600 - 16 = 584. The sections have 24 on both
  // sides, 800 - 48 = 752.
  EXPECT_EQ(track->x(), 786);
  EXPECT_EQ(track->width(), 6);
  EXPECT_EQ(track->height(), 584);
  auto* sections = find("sections");
  EXPECT_EQ(sections->mapToScene({0, 0}).x(), 24);
  EXPECT_EQ(sections->width(), 752);
  EXPECT_EQ(find("headerCard")->width(), 752);
  EXPECT_EQ(find("headerCard")->mapToScene({0, 0}), QPointF(24, 52 + 16 + 4));
  EXPECT_EQ(find("loaderBadgeText")->property("text").toString(), "Neoforge");

  const double max = number("max_scroll");
  ASSERT_GT(max, 0);
  EXPECT_EQ(number("content_height"), max + 600);
  // The thumb takes the share of the track that the view has of the content, but at least 32. With
  // a content of 1200 it would be 600 * 584 / 1200 = 292, leaving 292 to travel.
  EXPECT_NEAR(number("thumb_length"), std::max(32.0, 600.0 * 584 / (max + 600)), 1e-9);
  EXPECT_NEAR(number("thumb_travel"), 584 - number("thumb_length"), 1e-9);

  // A target outside the range lands on its nearer end, and one that is not a number lands on 0,
  // so it cannot spread into the layout. scroll_to also jumps: position and target agree at once,
  // unlike after a wheel step.
  for (auto [to, lands] : {std::pair{-20.0, 0.0}, {max + 50, max}, {std::nan(""), 0.0}}) {
    call("scroll_to", to);
    EXPECT_EQ(number("scroll_y"), lands) << to;
    EXPECT_EQ(number("scroll_target"), lands) << to;
  }

  // A wheel step of 40 towards the end moves the target by 80 and the body glides.
  QWheelEvent down(QPointF(400, 300), QPointF(400, 300), {}, QPoint(0, -120), Qt::NoButton, {},
                   Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&page_->view(), &down);
  EXPECT_EQ(number("scroll_target"), std::min(80.0, max));
  // The target has moved but the body has not, as no time has passed on the test's clock. The loop
  // above ended at 0, so the whole step starts from there.
  EXPECT_EQ(number("scroll_y"), 0);
  now_ += 8;
  EXPECT_TRUE(QTest::qWaitFor([&] { return number("scroll_y") > 0; }));
  ui::globals::DropdownPopupState::get().set_open(true);
  const double held = number("scroll_target");
  QWheelEvent again(QPointF(400, 300), QPointF(400, 300), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&page_->view(), &again);
  // With a dropdown open, the second wheel step must not carry the target any further.
  EXPECT_LE(number("scroll_target"), held);
  ui::globals::DropdownPopupState::get().set_open(false);
  // Lets the glide run out, so that it does not pull the panel away from the position set next.
  frames(60);
  call("scroll_to", max);
  shot("instance-settings-scrolled.png");
}

TEST_F(InstanceSettingsOverlayMarkup, NarrowPanelAccentFrame) {
  open(600, 600);
  EXPECT_EQ(find("headerCard")->width(), 552);
  EXPECT_EQ(find("instanceTile")->x(), 16);
  // The tile starts at 16 and stops 1 before the card's right edge: 552 - 16 - 1 = 535. The accent
  // frame shows through that 1, as it does above and below the tile.
  EXPECT_EQ(find("instanceTile")->width(), 552 - 17);  // the hole: x 16 to 551, y 1 to 59
  EXPECT_EQ(find("instanceTile")->y(), 1);
  EXPECT_EQ(find("instanceTile")->height(), 58);
  EXPECT_EQ(find("section1")->width(), 552);
  // The first window is destroyed before one of another size is built; find() then looks in the
  // new page.
  page_.reset();
  open(400, 600);
  shot("instance-settings-400.png");
}

TEST_F(InstanceSettingsOverlayMarkup, SchemesAndLanguage) {
  open();
  page_->set_palette("Latte");
  shot("instance-settings-latte.png");
  // Each change is undone before the next one, so a screenshot shows a single deviation from the
  // usual look.
  page_->set_palette("Mocha");
  ui::globals::SettingsBridge::get().set_high_contrast_mode(true);
  shot("instance-settings-high-contrast.png");
  ui::globals::SettingsBridge::get().set_high_contrast_mode(false);
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("de_DE")));
  page_->settle();
  shot("instance-settings-de.png");
  (void)ui::text::install_catalogue(page_->engine(), QString());
}

TEST_F(InstanceSettingsOverlayMarkup, ExpanderOpensOnlyWithOwnSettings) {
  open();
  // The range with the section folded is the measure for the rest: opening must enlarge it step by
  // step, and closing must bring the height back to 0.
  const double closed_max = number("max_scroll");
  auto* header = find("row_advanced");
  call("scroll_to", closed_max);
  page_->settle();
  double midway = 0;
  {
    // The height animates: the range grows step by step (on a clock of the
    // test's, so that the step is seen however busy the machine is).
    widget_gallery::ManualClock clock;
    click(header);
    EXPECT_TRUE(overlay()->property("advanced_expanded").toBool());
    // 60 ms leaves the fold partway, where the range must already have grown; another 400 ms takes
    // it to its end. A fold that sprang open at once would fail the later check that the final
    // range exceeds the one midway.
    clock.advance_by(60);
    page_->settle();
    midway = number("max_scroll");
    EXPECT_GT(midway, closed_max);
    clock.advance_by(400);
    page_->settle();
  }
  ASSERT_TRUE(fold_at_rest());
  const double open_max = number("max_scroll");
  EXPECT_GT(open_max, midway);
  call("scroll_to", open_max);
  shot("instance-settings-advanced-open.png");

  // Returns to where the header was first clicked; from the far end of the opened panel it could
  // lie outside the view.
  call("scroll_to", closed_max);
  click(header);  // closes
  EXPECT_TRUE(page_->settle_until([&] { return fold_at_rest(); }));
  EXPECT_EQ(number("advanced_height"), 0);
  EXPECT_FALSE(find("row_gc")->isVisible());

  // Without own settings a click only bumps.
  auto& form = InstanceSettingsBridge::get();
  // The property and the call belong together, as when the switch is clicked: one holds its
  // position, the other applies it to the launch keys.
  form.set_enable_instance_specific_settings(false);
  form.set_specific_settings(false);
  page_->settle();
  const int clicks = ui::globals::InteractionCounter::get().clicks();
  // The end of the range is read again, since the content has changed its height since closed_max
  // was taken.
  call("scroll_to", number("max_scroll"));
  click(header);
  EXPECT_FALSE(overlay()->property("advanced_expanded").toBool());
  EXPECT_EQ(ui::globals::InteractionCounter::get().clicks(), clicks + 1);
  // The section is dimmed while its options do not apply, the visible counterpart of the click
  // that opens nothing.
  EXPECT_EQ(find("section4")->opacity(), 0.6);
  call("scroll_to", 0);
  shot("instance-settings-flag-off.png");
}

TEST_F(InstanceSettingsOverlayMarkup, DarknessDragSavesOnceAndIsInertWithoutImage) {
  open();
  auto& form = InstanceSettingsBridge::get();
  auto* area = find("sliderArea");
  ASSERT_NE(area, nullptr);
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, area->mapToScene({150, 10}).toPoint());
  EXPECT_EQ(form.background_darkness(), 40);  // no image: the slider ignores the pointer

  form.pick_background_image("Images");
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.has_background() && !form.busy(); }));
  page_->settle();
  // The save caused by picking has to be over before the count below is taken, or it would be
  // mistaken for one made by the drag.
  ASSERT_TRUE(QTest::qWaitFor([&] { return saves() == 1; }));  // the background's use, 400 ms later
  shot("instance-settings-thumbnail.png");
  // The card's picture is read as an image.
  QAccessibleInterface* tree = accessible_tree::root(&page_->view());
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(accessible_tree::with_role(tree, QAccessible::Graphic).size(), 1u);
  const auto before = saves();

  // Press, move and release are sent apart to look at the states between them. The middle of the
  // slider, x 150, means 50, and x 298 near its end already means 100.
  QTest::mousePress(&page_->view(), Qt::LeftButton, {}, area->mapToScene({150, 10}).toPoint());
  EXPECT_EQ(form.background_darkness(), 50);
  EXPECT_TRUE(overlay()->property("darkness_dragging").toBool());
  EXPECT_TRUE(overlay()->property("darkness_animating").toBool());
  // The value jumps to 50 with the press, but the shown darkness glides there from 0.4. After two
  // frames, 16 ms, it must lie between the two.
  frames(2);
  const double shown = number("darkness_shown");
  EXPECT_GT(shown, 0.4);
  EXPECT_LT(shown, 0.5);
  QTest::mouseMove(&page_->view(), area->mapToScene({298, 10}).toPoint());
  EXPECT_EQ(form.background_darkness(), 100);
  frames(4);
  shot("instance-settings-darkness-drag.png");
  QTest::mouseRelease(&page_->view(), Qt::LeftButton, {}, area->mapToScene({298, 10}).toPoint());
  EXPECT_FALSE(overlay()->property("darkness_dragging").toBool());
  // 40 frames are 320 ms, enough for the glide to reach 1.0 and report that it has stopped.
  frames(40);
  EXPECT_FALSE(overlay()->property("darkness_animating").toBool());
  EXPECT_EQ(number("darkness_shown"), 1.0);
  controller_->finish_writes();
  // The whole drag, with its values 50 and 100, makes a single save, which holds the last value.
  EXPECT_EQ(saves(), before + 1);
  EXPECT_EQ(instance::load_instance(root_, "survival")->config.background_darkness, 100);
}

TEST_F(InstanceSettingsOverlayMarkup, FieldsSaveSelectAndFollowAutoMemory) {
  open();
  auto& form = InstanceSettingsBridge::get();
  // An assistive "set value" stores and saves once, also with the same text.
  call("set_max_memory_text", QStringLiteral("4096"));
  // The text is the one already stored, so a save skipped for lack of a change would leave the
  // count at 0.
  controller_->finish_writes();
  EXPECT_EQ(saves(), 1u);

  form.set_wrap_command(QStringLiteral("éabc"));
  click(find("row_advanced"));
  EXPECT_TRUE(page_->settle_until([&] { return fold_at_rest(); }));
  // The offsets count UTF-8 bytes. The é takes bytes 0 and 1, so 4 is the end of b, and the start
  // at 1, in the middle of é, moves on to a: "ab" is selected. Offsets beyond the text, as in the
  // next call, are brought back to its ends.
  call("select_wrap_command", 1, 4);
  auto* wrap = find("row_wrap_command");
  ASSERT_NE(wrap, nullptr);
  auto* input = Page::find_in(wrap, QStringLiteral("fieldInput"));
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->property("selectedText").toString(), "ab");
  call("select_wrap_command", -5, 99);
  EXPECT_EQ(input->property("selectedText").toString(), "éabc");

  // Letters never reach a number field.
  auto* memory = Page::find_in(find("row_max_memory"), QStringLiteral("fieldInput"));
  ASSERT_NE(memory, nullptr);
  EXPECT_TRUE(memory->isEnabled());

  // A screen reader's "set value" on the field is an edit: stored, saved once.
  ASSERT_NE(accessible_tree::root(&page_->view()), nullptr);
  // Asked for directly from the item. Setting the value this way must count as an edit, so it is
  // followed through to the bridge, the save and the stored record.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(memory);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::EditableText);
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Manual memory allocation"));
  reader->setText(QAccessible::Value, QStringLiteral("3072"));
  page_->settle();
  EXPECT_EQ(form.max_memory(), "3072");
  controller_->finish_writes();
  EXPECT_EQ(saves(), 2u);
  EXPECT_EQ(instance::load_instance(root_, "survival")->config.launch_config.max_memory, 3072u);
  call("set_max_memory_text", QStringLiteral("4096"));
  // The focus is set first, so that the letters do reach the field and are refused there instead
  // of going elsewhere.
  QMetaObject::invokeMethod(memory, "forceActiveFocus");
  type("abc");
  page_->settle();
  EXPECT_EQ(form.max_memory(), "4096");
  call("scroll_to", 200);
  shot("instance-settings-field-refused.png");

  form.set_auto_memory(true);
  page_->settle();
  EXPECT_FALSE(memory->isEnabled());
  EXPECT_FALSE(overlay()->property("max_memory_enabled").toBool());
  // Opacities of nested items multiply, so the product is what counts on screen: 0.36 is 0.6 *
  // 0.6.
  EXPECT_NEAR(find("row_max_memory")->opacity() * memory->parentItem()->opacity(), 0.36, 1e-9);
}

TEST_F(InstanceSettingsOverlayMarkup, AScreenReaderSetsAndSelectsTheNineFields) {
  open();
  auto& form = InstanceSettingsBridge::get();
  reveal(find("row_advanced"));
  click(find("row_advanced"));
  // The nodes are collected once, just below, so the section has to be fully open by then for its
  // fields to be among them.
  ASSERT_TRUE(page_->settle_until([&] { return fold_at_rest(); }));
  ASSERT_TRUE(overlay()->property("advanced_expanded").toBool());
  QAccessibleInterface* tree = accessible_tree::root(&page_->view());
  ASSERT_NE(tree, nullptr);
  const std::vector<accessible_tree::Node> nodes = accessible_tree::nodes(tree);
  // The box is searched within its row, because the window size row holds two of them and the
  // names of the boxes repeat from row to row.
  const auto input_of = [&](const char* row, const char* box) {
    return Page::find_in(find((QByteArray("row_") + row).constData()), QString::fromLatin1(box));
  };
  // The box's text input as a node of the window's tree, found by walking it.
  const auto node_of = [&](const char* row, const char* box) -> QAccessibleInterface* {
    // Matched by the object behind the node. Asking the input for its interface directly would
    // work even if the field were cut off from the window's tree; walking the tree makes such a
    // field fail.
    QQuickItem* input = input_of(row, box);
    if (input == nullptr) return nullptr;
    input = Page::find_in(input, QStringLiteral("fieldInput"));
    const auto found = std::ranges::find_if(
        nodes, [&](const accessible_tree::Node& n) { return n.node->object() == input; });
    return found != nodes.end() ? found->node : nullptr;
  };
  using Launch = decltype(instance::InstanceConfig{}.launch_config);
  using Stored = QString (*)(const Launch&);
  // One row for each text field: where its box is, the bridge member it writes, the name it is
  // read out by, and how to get the stored value as text. A value that was not stored reads as "0"
  // or "", which differs from every text in the table.
  const struct {
    const char* row;
    const char* box;
    const char* member;
    const char* name;  // as a reader names the field
    QString text;
    Stored stored;
  } cases[] = {
      {"window_size", "widthBox", "width", "Window width", "1920",
       [](const Launch& l) { return QString::number(l.width.value_or(0)); }},
      {"window_size", "heightBox", "height", "Window height", "1080",
       [](const Launch& l) { return QString::number(l.height.value_or(0)); }},
      // The text the field holds already: saved all the same.
      {"max_memory", "numberBox", "max_memory", "Manual memory allocation", "4096",
       [](const Launch& l) { return QString::number(l.max_memory.value_or(0)); }},
      {"extra_jvm_args", "textField", "extra_jvm_args", "Extra JVM arguments", "-Xss4m",
       [](const Launch& l) { return QString::fromStdString(l.extra_jvm_args.value_or("")); }},
      {"extra_mc_args", "textField", "extra_mc_args", "Extra game arguments", "--demo",
       [](const Launch& l) { return QString::fromStdString(l.extra_mc_args.value_or("")); }},
      {"extra_class_paths", "textField", "extra_class_paths", "Extra class paths", "a1.jar",
       [](const Launch& l) { return QString::fromStdString(l.extra_class_paths.value_or("")); }},
      {"execute_before_launch", "textField", "execute_before_launch", "Execute before launch",
       "echo 1",
       [](const Launch& l) {
         return QString::fromStdString(l.execute_before_launch.value_or(""));
       }},
      {"wrap_command", "textField", "wrap_command", "Wrap command", "nice 1",
       [](const Launch& l) { return QString::fromStdString(l.wrap_command.value_or("")); }},
      {"execute_after_launch", "textField", "execute_after_launch", "Execute after launch",
       "true 2",
       [](const Launch& l) { return QString::fromStdString(l.execute_after_launch.value_or("")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    QAccessibleInterface* reader = node_of(c.row, c.box);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_FALSE(reader->state().readOnly);
    EXPECT_FALSE(reader->state().disabled);
    EXPECT_EQ(reader->actionInterface(), nullptr);  // no increment, expand or the like
    ASSERT_NE(reader->textInterface(), nullptr);
    ASSERT_NE(reader->editableTextInterface(), nullptr);
    ASSERT_NE(reader->valueInterface(), nullptr);

    // Set value, as a value or as the whole text: stored and saved once each.
    controller_->finish_writes();
    // Counted after the pending writes are done, so that the differences below belong to this
    // field alone.
    const auto before = saves();
    reader->valueInterface()->setCurrentValue(c.text);
    page_->settle();
    EXPECT_EQ(form.property(c.member).toString(), c.text);
    EXPECT_EQ(reader->text(QAccessible::Value), c.text);
    controller_->finish_writes();
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(c.stored(instance::load_instance(root_, "survival")->config.launch_config), c.text);
    // The same text again, this time by replacing everything from 0 to the last character. It is
    // saved once more, as setting a value counts as an edit even when nothing differs.
    reader->editableTextInterface()->replaceText(0, reader->textInterface()->characterCount(),
                                                 c.text);
    controller_->finish_writes();
    EXPECT_EQ(saves(), before + 2);

    // A selection selects the characters and saves nothing; a part of the
    // text is not the reader's to replace here.
    reader->textInterface()->setSelection(0, 0, 5);
    // left(5) gives the whole text if it is shorter, so for "1920" the selection up to 5 must
    // likewise stop at 4.
    EXPECT_EQ(reader->object()->property("selectedText").toString(), c.text.left(5));
    // Covers just part of the text, which the field refuses: neither the bridge nor the number of
    // saves may change.
    reader->editableTextInterface()->replaceText(1, 3, QStringLiteral("45"));
    page_->settle();
    EXPECT_EQ(form.property(c.member).toString(), c.text);
    controller_->finish_writes();
    EXPECT_EQ(saves(), before + 2);
  }

  // Automatic memory: the memory field says it is off and takes no typing; on
  // again, it says so and takes typing at once.
  QAccessibleInterface* memory = node_of("max_memory", "numberBox");
  form.set_auto_memory(true);
  // Read without settling in between, so the state must follow the property at once. The window
  // width stays usable, as it does not depend on automatic memory.
  EXPECT_TRUE(memory->state().disabled);
  EXPECT_FALSE(node_of("window_size", "widthBox")->state().disabled);
  form.set_auto_memory(false);
  EXPECT_FALSE(memory->state().disabled);
  QMetaObject::invokeMethod(memory->object(), "forceActiveFocus");
  // Selects the four digits of "4096", so that the typing replaces them; otherwise the new digits
  // would be added to the old ones.
  memory->textInterface()->setSelection(0, 0, 4);
  type("2048");
  EXPECT_EQ(form.max_memory(), "2048");
}

TEST_F(InstanceSettingsOverlayMarkup, RenameSavesEachKeyAndEndsOnAnotherClick) {
  open();
  auto& form = InstanceSettingsBridge::get();
  click(find("instanceName"));
  ASSERT_TRUE(form.editing());
  auto* editor = find("nameEditor");
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->hasActiveFocus());
  // Puts the cursor behind the name, so that the typed text is added there whatever was selected
  // when the rename began.
  QTest::keyClick(&page_->view(), Qt::Key_End);
  type(" II");
  EXPECT_EQ(form.name(), "Survival II");
  shot("instance-settings-renaming.png");
  controller_->finish_writes();
  EXPECT_EQ(instance::load_instance(root_, "survival")->config.name, "Survival II");

  // Emptied, the name is not stored, and shows again when the rename ends.
  QTest::keyClick(&page_->view(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&page_->view(), Qt::Key_Backspace);
  EXPECT_EQ(form.name(), "");
  call("scroll_to", 150);
  auto* quit_switch = Page::find_in(find("row_quit_app_after_launch"), QStringLiteral("outline"));
  ASSERT_NE(quit_switch, nullptr);
  // A click on another control ends the rename and so puts the stored name back into the emptied
  // box.
  click(quit_switch->parentItem());
  EXPECT_FALSE(form.editing());
  // The name that returns is the one saved during this rename, not the "Survival" the form was
  // opened with.
  EXPECT_EQ(form.name(), "Survival II");
  controller_->finish_writes();
  EXPECT_EQ(instance::load_instance(root_, "survival")->config.name, "Survival II");
}

TEST_F(InstanceSettingsOverlayMarkup, DeleteRowClosesAndOpensTheConfirmation) {
  open();
  ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QStringLiteral("en_US")));
  call("scroll_to", number("max_scroll"));
  page_->settle();
  // The row is at the end of the panel and has to be scrolled into view before it can be clicked.
  click(find("row_delete"));
  EXPECT_FALSE(InstanceSettingsBridge::get().open());
  ASSERT_TRUE(
      QTest::qWaitFor([] { return ui::globals::DialogFlags::get().instance_confirm_open(); }));
  QTest::qWait(700);
  shot("delete-from-settings.png");
  EXPECT_EQ(ui::globals::InstanceConfirmBridge::get().instance_name(), "Survival");
  (void)ui::text::install_catalogue(page_->engine(), QString());
}

TEST_F(InstanceSettingsOverlayMarkup, RowsDriveTheRealController) {
  open();
  auto& form = InstanceSettingsBridge::get();
  // The joined name is a temporary that lives until find() has returned, long enough for the
  // pointer passed to it.
  auto row = [&](const char* key) { return find((std::string("row_") + key).c_str()); };
  auto part = [&](const char* key, const char* name) {
    return Page::find_in(row(key), QString::fromLatin1(name));
  };
  // Filling the fields from the record must not look like edits, or opening the form would already
  // write the instance.
  EXPECT_EQ(saves(), 0u);  // loading the form saves nothing

  // Row 1 without a picture asks for one, titled "Images"; with one, a click only bumps.
  int before = bumps();
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    row("background_image")->mapToScene({100, 20}).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.has_background() && !form.busy(); }));
  // The title handed to the picker is checked as well, and a single entry shows that one click
  // asked once.
  EXPECT_EQ(picks_, std::vector<std::string>({"Images"}));
  EXPECT_EQ(bumps(), before + 1);
  page_->settle();
  QTest::mouseClick(&page_->view(), Qt::LeftButton, {},
                    row("background_image")->mapToScene({100, 20}).toPoint());
  EXPECT_EQ(picks_.size(), 1u);
  click(part("background_image", "removePill"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form.has_background() && !form.busy(); }));
  EXPECT_FALSE(fs::exists(root_ / "survival" / "background"));
  // A picture was there to remove, so this removal must have gone through without the failure that
  // a missing file gives.
  EXPECT_EQ(log_.count(is::kFormTarget, "failed to remove"), 0u);

  // Row 4 only bumps.
  settle_writes();
  // Taken after the writes for the picture are done; from here on the count rises by exact steps.
  const auto saved = saves();
  before = bumps();
  click(row("game_version"));
  EXPECT_EQ(bumps(), before + 1);
  EXPECT_TRUE(form.open());
  settle_writes();
  EXPECT_EQ(saves(), saved);

  // A toggle is one save of the new value.
  reveal(row("quit_app_after_launch"));
  // The click goes to the switch within the row, found by name, as not every row passes a click on
  // to its switch.
  click(part("quit_app_after_launch", "rowSwitch"));
  settle_writes();
  EXPECT_EQ(saves(), saved + 1);
  EXPECT_EQ(stored("survival").launch_config.quit_app_after_launch, std::optional<bool>(true));

  // The window size follows the instance's own fullscreen, not the launcher's.
  ui::globals::SettingsBridge::get().set_fullscreen(true);
  page_->settle();
  // The launcher is in fullscreen at this point and the instance is not, so the boxes must stay
  // usable until the instance's own switch is clicked.
  EXPECT_TRUE(part("window_size", "widthBox")->isEnabled());
  click(part("window_size", "fullscreenSwitch"));
  EXPECT_TRUE(form.fullscreen());
  EXPECT_FALSE(part("window_size", "widthBox")->isEnabled());
  ui::globals::SettingsBridge::get().set_fullscreen(false);

  // The marker resets the advanced options only while the instance has its own settings.
  form.set_gc(QStringLiteral("Z"));
  form.field_changed();
  reveal(row("advanced"));
  QQuickItem* marker = part("advanced", "titleMarker");
  ASSERT_NE(marker, nullptr);
  // The centre of the row lies beside its switch, and a click there must not turn off the
  // settings, since that would clear the launch keys.
  click(row("enable_instance_specific_settings"));  // the row itself: nothing
  EXPECT_TRUE(form.enable_instance_specific_settings());
  reveal(row("enable_instance_specific_settings"));
  click(part("enable_instance_specific_settings", "rowSwitch"));
  EXPECT_FALSE(form.enable_instance_specific_settings());
  settle_writes();
  EXPECT_FALSE(stored("survival").launch_config.enable_instance_specific_settings);
  // Turning the switch off has cleared the collector, so it is set again. Without a value that
  // differs from "G1", the marker's click below would prove nothing.
  form.set_gc(QStringLiteral("Z"));
  page_->settle();
  reveal(row("advanced"));
  click(part("advanced", "titleMarker"));
  // With the switch off the marker does nothing, so the value stays.
  EXPECT_EQ(form.gc(), "Z");
  reveal(row("enable_instance_specific_settings"));
  click(part("enable_instance_specific_settings", "rowSwitch"));
  EXPECT_TRUE(form.enable_instance_specific_settings());
  // Turning the switch on has filled the form from the launcher's settings, so the collector is
  // changed once more for the marker to have something to reset.
  form.set_gc(QStringLiteral("Z"));
  page_->settle();
  reveal(row("advanced"));
  click(part("advanced", "titleMarker"));
  EXPECT_EQ(form.gc(), "G1");

  // Row 22: a bump, then the reset's confirmation over the settings, which stay.
  before = bumps();
  ASSERT_NE(row("reset"), nullptr);
  reveal(row("reset"));
  click(row("reset"));
  EXPECT_EQ(bumps(), before + 1);
  ASSERT_TRUE(
      QTest::qWaitFor([] { return ui::globals::DialogFlags::get().instance_confirm_open(); }));
  EXPECT_TRUE(ui::globals::InstanceConfirmBridge::get().reset());
  EXPECT_EQ(ui::globals::InstanceConfirmBridge::get().instance_id(), "survival");
  // Unlike a delete, a reset leaves the form open behind its question, as the instance goes on
  // existing.
  EXPECT_TRUE(form.open());
  ui::globals::InstanceConfirmBridge::get().cancel();
  EXPECT_TRUE(fs::exists(root_ / "survival" / "instance.toml"));

  // Row 21: a bump, then one delete request: the overlay closes for the confirmation.
  before = bumps();
  reveal(row("delete"));
  // Comes last because it closes the overlay, after which no further row could be clicked.
  click(row("delete"));
  EXPECT_EQ(bumps(), before + 1);
  EXPECT_FALSE(form.open());
  ASSERT_TRUE(
      QTest::qWaitFor([] { return ui::globals::DialogFlags::get().instance_confirm_open(); }));
  EXPECT_EQ(ui::globals::InstanceConfirmBridge::get().instance_id(), "survival");
  ui::globals::InstanceConfirmBridge::get().cancel();
  EXPECT_TRUE(fs::exists(root_ / "survival"));
}

// The overlay's text hooks name bridge members by text: each one writes the
// member it is named after, and finds the box that shows it.
TEST_F(InstanceSettingsOverlayMarkup, EveryTextHookNamesABridgeMember) {
  open();
  reveal(find("row_advanced"));
  click(find("row_advanced"));
  ASSERT_TRUE(page_->settle_until([&] { return fold_at_rest(); }));
  auto& form = InstanceSettingsBridge::get();
  const QMetaObject* meta = overlay()->metaObject();
  int hooks = 0;
  // Starts at methodOffset, so the loop sees what the overlay itself adds and not what it
  // inherits.
  for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
    const QString name = QString::fromLatin1(meta->method(i).name());
    QString member;
    // Cuts 4 characters off the front and 5 off the end: "set_max_memory_text" has 19, which
    // leaves the 10 of "max_memory". A select hook loses its first 7; select_field is left out
    // because it names no member.
    if (name.startsWith("set_") && name.endsWith("_text"))
      member = name.mid(4, name.size() - 9);
    else if (name.startsWith("select_") && name != "select_field")
      member = name.mid(7);
    else
      continue;
    SCOPED_TRACE(name.toStdString());
    ++hooks;
    // Asserted before the hook is called, as reading a property that does not exist would merely
    // give an empty value below.
    ASSERT_GE(form.metaObject()->indexOfProperty(member.toLatin1().constData()), 0);
    EXPECT_NE(call("field_of", member).value<QObject*>(), nullptr);
    if (name.startsWith("set_")) {
      // All digits, so the number fields accept it as well as the text fields.
      call(name.toLatin1().constData(), QStringLiteral("1234"));
      EXPECT_EQ(form.property(member.toLatin1().constData()).toString(), "1234");
    }
  }
  // Without this the test would pass with nothing checked, should the naming of the hooks change
  // and the loop match none.
  EXPECT_GT(hooks, 0);
}

}  // namespace
