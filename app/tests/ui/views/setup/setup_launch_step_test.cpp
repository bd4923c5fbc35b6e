// The wizard's launch-options step in the setup view of a 1000-px window, over
// the real settings controller saving config.toml in a temporary home: the
// geometry of its rows, fields and steppers, the folding advanced options,
// every kind of edit and what it saves, the steppers in two locales, the reset,
// focus and the fields as assistive technology sees them; screenshots closed
// and open, in Latte, Mocha, German and Russian.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <vector>

#include "accessible_tree.hpp"
#include "config/file.hpp"
#include "context/settings_store.hpp"
#include "setup_fixture.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/widgets/icon_item.hpp"
#include "widget_gallery.hpp"

// Named, not anonymous: the tests compile in batches, and this file's helpers
// share names with a neighbour's.
namespace setup_launch_step_test {

namespace sv = ui::views::settings;
using ui::globals::InteractionCounter;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using widget_gallery::ManualClock;
using widget_gallery::Page;

// Types `text` into the window's focused item, one key per character.
void type_text(QWindow* window, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(window, *c);
}

class SetupLaunchStep : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    auto paths = storage::launcher::build_paths();
    ASSERT_TRUE(paths.has_value());
    paths_ = *paths;
    store_ = std::make_shared<context::SettingsStore>(paths_.config_file);
    ASSERT_TRUE(store_->load());
    ui::globals::mirror_settings(store_->get(), SettingsBridge::get());
    sv::Services services;
    services.apply_background = [] {};
    services.apply_music = [] {};
    services.apply_language = [](const std::string&) {};
    services.busy = [] { return false; };
    // Each change that reaches the controller differs from what it has, so
    // each starts one save.
    services.start_save_timer = [this](int, std::function<void()>) { ++changes_; };
    settings_ = std::make_unique<sv::SettingsController>(&window_, sv::Setup{store_, paths_, false},
                                                         std::move(services));
    NavigationState::get().set_current_view(QStringLiteral("setup"));
  }
  void TearDown() override {
    page_.reset();
    SettingsBridge::get().on_settings_changed(nullptr);
    if (german_) ui::text::install_catalogue(nullptr, QString());
    QLocale::setDefault(locale_before_);
    ui::globals::mirror_settings(config::Config{}, SettingsBridge::get());
    widget_gallery::reset_window_globals();
  }

  void open(int height = 1300) {
    page_ = std::make_unique<Page>(
        QStringLiteral("SetupViewPage.qml"),
        QVariantMap{{QStringLiteral("view_width"), 1000}, {QStringLiteral("view_height"), height}});
    ASSERT_TRUE(page_->errors().isEmpty()) << page_->errors().toStdString();
    ASSERT_TRUE(page_->show());
    page_->settle();
    QObject* steps = find("setupView")->property("state_machine").value<QObject*>();
    for (int i = 0; i < 8 && step() == nullptr; ++i) {
      QMetaObject::invokeMethod(steps, "go_next");
      setup_fixture::settle_switch(*page_, steps);
    }
    ASSERT_NE(step(), nullptr);
  }
  QQuickItem* step() { return page_->find("launchOptionsStep"); }
  QQuickItem* find(const char* name) {
    QQuickItem* item = page_->find(name);
    EXPECT_NE(item, nullptr) << name;
    return item;
  }
  static QQuickItem* in(QQuickItem* item, const char* name) {
    QQuickItem* found = item ? Page::find_in(item, QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QQuickItem* row(const char* key) { return find((QByteArray("row_") + key).constData()); }
  QQuickItem* header() { return in(find("advanced_section"), "collapsibleHeader"); }
  void click(QQuickItem* item, QPointF at = {-1, -1}) {
    ASSERT_NE(item, nullptr);
    if (at.x() < 0) at = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(&page_->view(), Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    page_->settle();
  }
  void open_panel() {
    click(header(), {20, 10});
    ASSERT_TRUE(
        page_->settle_until([&] { return widget_gallery::folding_at_rest(page_->root()); }));
  }
  static QRectF rect_in(QQuickItem* item, QQuickItem* parent) {
    return {item->mapToItem(parent, QPointF(0, 0)), QSizeF(item->width(), item->height())};
  }
  void language(const char* name) {
    german_ = true;
    ASSERT_TRUE(ui::text::install_catalogue(page_->engine(), QString::fromLatin1(name)));
    page_->settle();
  }
  void shot(const QString& name) {
    QTest::qWait(120);
    EXPECT_TRUE(page_->grab().save(widget_gallery::screenshot_path(name.toLatin1().constData())));
  }
  void shots(const char* state) {
    for (const char* palette : {"Latte", "Mocha"}) {
      SettingsBridge::get().set_palette(QString::fromLatin1(palette));
      shot(QStringLiteral("setup-launch-%1-%2.png").arg(state, QString(palette).toLower()));
    }
  }
  config::Config saved() {
    EXPECT_TRUE(settings_->finish_writes());
    return config::load_from(paths_.config_file).value_or(config::Config{});
  }
  static SettingsBridge& bridge() { return SettingsBridge::get(); }
  static int bumps() { return InteractionCounter::get().clicks(); }

  pelmo_testing::TempHome home_;
  QObject window_;
  storage::LauncherPaths paths_;
  std::shared_ptr<context::SettingsStore> store_;
  std::unique_ptr<Page> page_;
  int changes_ = 0;
  bool german_ = false;
  const QLocale locale_before_;  // a test sets the number locale
  std::unique_ptr<sv::SettingsController> settings_;
};

TEST_F(SetupLaunchStep, RowsFieldsAndSteppersAtTheWizardsWidth) {
  open();
  // Window 1000: every card and row 742 wide, the step 36 in from the card's side.
  EXPECT_EQ(step()->width(), 742);
  EXPECT_EQ(rect_in(step(), find("setupCard")).x(), 36);
  for (const char* key : {"window_size", "quit_app_after_launch", "auto_memory", "max_memory"})
    EXPECT_EQ(row(key)->width(), 742) << key;
  EXPECT_EQ(header()->width(), 742);
  EXPECT_EQ(in(find("basic_section"), "card")->width(), 742);

  // The W box: its input 67 wide beside the 17 x 28 stepper at (83, 1).
  QQuickItem* width_box = in(row("window_size"), "widthBox");
  EXPECT_EQ(width_box->width(), 100);
  EXPECT_EQ(rect_in(in(width_box, "fieldInput"), width_box), QRectF(8, 2, 67, 26));
  EXPECT_EQ(rect_in(in(width_box, "stepper"), width_box), QRectF(83, 1, 17, 28));
  QQuickItem* height_box = in(row("window_size"), "heightBox");
  EXPECT_EQ(rect_in(height_box, width_box).x(), 116);
  for (const char* key : {"window_size", "max_memory"}) EXPECT_GE(row(key)->height(), 50) << key;

  // Closed: the panel is 0 high and hidden, the section is its header alone.
  EXPECT_EQ(step()->property("advanced_panel_height").toDouble(), 0);
  EXPECT_FALSE(step()->property("advanced_panel_visible").toBool());
  EXPECT_EQ(find("advanced_section")->height(), header()->height());

  // Opening: 200 ms, the rows uncovered from the top at their own heights.
  {
    ManualClock clock;
    click(header(), {20, 10});
    EXPECT_TRUE(step()->property("advanced_expanded").toBool());
    clock.advance_by(100);
    const double half = step()->property("advanced_panel_height").toDouble();
    EXPECT_GT(half, 0);
    EXPECT_TRUE(step()->property("advanced_panel_visible").toBool());
    double rows = 0;
    for (const char* key :
         {"gc", "extra_jvm_args", "extra_mc_args", "extra_class_paths", "execute_before_launch",
          "wrap_command", "execute_after_launch", "ignore_invalid_minecraft_certificates",
          "ignore_patch_discrepancies", "skip_check_files"}) {
      EXPECT_EQ(row(key)->height(), row(key)->implicitHeight()) << key;  // never squeezed
      EXPECT_EQ(row(key)->width(), 742) << key;
      rows += row(key)->height();
    }
    EXPECT_LT(half, rows + 9);
    clock.advance_by(120);
    EXPECT_EQ(step()->property("advanced_panel_height").toDouble(), rows + 9);
  }
  page_->settle();
  EXPECT_GE(row("gc")->height(), 44);
  // The collector's choice: its segments' widths + 2, 24 high; a stored name
  // that is none of them highlights nothing.
  QQuickItem* choice = in(row("gc"), "rowSegments");
  double segments = 0;
  for (int i = 0; i < 4; ++i)
    segments += in(choice, QByteArray("segment" + QByteArray::number(i)).constData())->width();
  EXPECT_EQ(QSizeF(choice->width(), choice->height()), QSizeF(segments + 2, 24));
  bridge().set_gc(QStringLiteral("Shenandoah"));
  page_->settle();
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(in(choice, QByteArray("segment" + QByteArray::number(i)).constData())
                     ->property("selected")
                     .toBool());
  for (const char* key : {"extra_jvm_args", "wrap_command", "execute_after_launch"})
    EXPECT_GE(row(key)->height(), 50) << key;
  // An advanced field: 260 wide, its input 244 x 26 at (8, 2).
  QQuickItem* input = in(row("extra_jvm_args"), "fieldInput");
  EXPECT_EQ(input->parentItem()->width(), 260);
  EXPECT_EQ(rect_in(input, input->parentItem()), QRectF(8, 2, 244, 26));
}

TEST_F(SetupLaunchStep, EditsAreStoredFirstThenSavedOncePerChange) {
  open();
  // Clearing W shows its placeholder; typing 1920 raises four changes.
  QQuickItem* width_box = in(row("window_size"), "widthBox");
  QQuickItem* width = in(width_box, "fieldInput");
  click(width);
  EXPECT_TRUE(width->hasActiveFocus());
  QTest::keyClick(&page_->view(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&page_->view(), Qt::Key_Delete);
  EXPECT_TRUE(bridge().width().isEmpty());
  EXPECT_TRUE(in(width_box, "placeholder")->isVisible());
  changes_ = 0;
  type_text(&page_->view(), "1920");
  EXPECT_EQ(changes_, 4);
  EXPECT_EQ(bridge().width(), "1920");
  EXPECT_FALSE(in(width_box, "placeholder")->isVisible());
  EXPECT_EQ(saved().launch.width, 1920u);

  // A switch click takes the focus from the field; Fullscreen dims W and H
  // and leaves their steppers inert.
  changes_ = 0;
  click(in(row("window_size"), "fullscreenSwitch"));
  EXPECT_FALSE(width->hasActiveFocus());
  EXPECT_TRUE(bridge().fullscreen());
  EXPECT_EQ(changes_, 1);
  EXPECT_DOUBLE_EQ(width_box->opacity(), 0.6);
  EXPECT_FALSE(width->isEnabled());
  click(in(width_box, "stepUp"));
  EXPECT_EQ(bridge().width(), "1920");
  EXPECT_EQ(changes_, 1);

  // Automatic memory: the row at 0.6, its box at 0.36, and a click anywhere on
  // it lands on the shield: nothing steps, nothing is counted.
  bridge().set_auto_memory(true);
  page_->settle();
  QQuickItem* memory = row("max_memory");
  EXPECT_DOUBLE_EQ(memory->opacity() * in(memory, "numberBox")->opacity(), 0.36);
  const int before = bumps();
  click(in(in(memory, "numberBox"), "stepUp"));
  click(memory, {20, 10});
  EXPECT_EQ(bumps(), before);
  EXPECT_EQ(bridge().max_memory(), "2048");
  EXPECT_EQ(changes_, 1);
  bridge().set_auto_memory(false);
  page_->settle();
  EXPECT_FALSE(in(memory, "rowShield")->isVisible());

  // A controller's write shows at once and raises nothing.
  bridge().set_height(QStringLiteral("720"));
  page_->settle();
  EXPECT_EQ(in(in(row("window_size"), "heightBox"), "fieldInput")->property("text"), "720");
  EXPECT_EQ(changes_, 1);
}

TEST_F(SetupLaunchStep, SteppersCountInTheInterfacesLocaleWithoutBounds) {
  open();
  bridge().set_auto_memory(false);
  // Every raise counted, also those that change no stored number.
  bridge().on_settings_changed([this] { ++changes_; });
  QQuickItem* memory = in(row("max_memory"), "numberBox");
  struct Case {
    QLocale::Language locale;
    const char* text;
    int delta;
    const char* after;  // equal to `text`: nothing stepped, nothing saved
  };
  const Case cases[] = {
      {QLocale::English, "854", 1, "855"},      {QLocale::English, "", 1, ""},
      {QLocale::English, "2048.4", 1, "2049"},  {QLocale::English, "1.5", 1, "3"},
      {QLocale::English, "0", -1, "1"},         {QLocale::English, "1", -1, "1"},
      {QLocale::German, "1,5", 1, "3"},         {QLocale::German, "1.5", 1, "1.5"},
      {QLocale::English, "2048.5", -1, "2048"},
  };
  for (const Case& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    bridge().set_max_memory(QString::fromLatin1(c.text));
    page_->settle();
    changes_ = 0;
    click(in(memory, c.delta > 0 ? "stepUp" : "stepDown"), {8, 7});
    EXPECT_EQ(bridge().max_memory(), c.after) << c.text;
    EXPECT_EQ(changes_, QString::fromLatin1(c.text) == c.after ? 0 : 1) << c.text;
  }
  // A German "1,5" is typed as it stands: the box takes any text.
  QQuickItem* input = in(memory, "fieldInput");
  click(input);
  QTest::keyClick(&page_->view(), Qt::Key_A, Qt::ControlModifier);
  type_text(&page_->view(), "1,5");
  EXPECT_EQ(bridge().max_memory(), "1,5");
}

TEST_F(SetupLaunchStep, AdvancedMarkerAndResetLeaveThePanelAsItIs) {
  open();
  open_panel();
  auto marker = [&] { return Page::find_in(header(), QStringLiteral("titleMarker")); };
  EXPECT_EQ(marker(), nullptr);
  struct Case {
    std::function<void()> change;
    bool marked;
  };
  const Case cases[] = {
      {[] { bridge().set_extra_jvm_args(QStringLiteral("x")); }, true},
      {[] { bridge().set_gc(QStringLiteral("Z")); }, true},
      {[] { bridge().set_ignore_patch_discrepancies(true); }, true},
      {[] { bridge().set_skip_check_files(true); }, false},
  };
  for (const Case& c : cases) {
    ui::globals::mirror_settings(config::Config{}, bridge());
    c.change();
    page_->settle();
    EXPECT_EQ(step()->property("advanced_changed").toBool(), c.marked);
    EXPECT_EQ(marker() != nullptr, c.marked);
  }

  // Through the drawn controls: "Z", a JVM argument, the skip switch.
  ui::globals::mirror_settings(config::Config{}, bridge());
  page_->settle();
  changes_ = 0;
  click(in(row("gc"), "segment1"));
  EXPECT_EQ(bridge().gc(), "Z");
  click(in(row("extra_jvm_args"), "fieldInput"));
  type_text(&page_->view(), "-Xss2m");
  click(in(row("skip_check_files"), "rowSwitch"));
  EXPECT_EQ(changes_, 1 + 6 + 1);
  ASSERT_NE(marker(), nullptr);
  EXPECT_EQ(QSizeF(marker()->width(), marker()->height()), QSizeF(20, 20));
  auto* refresh = marker()->findChild<ui::widgets::IconItem*>();
  ASSERT_NE(refresh, nullptr);
  EXPECT_EQ(rect_in(refresh, marker()), QRectF(2, 2, 16, 16));

  changes_ = 0;
  const int before = bumps();
  click(marker());
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(bumps(), before);  // a reset closes nothing
  EXPECT_EQ(bridge().gc(), "G1");
  EXPECT_TRUE(bridge().extra_jvm_args().isEmpty());
  EXPECT_TRUE(bridge().skip_check_files());
  EXPECT_TRUE(step()->property("advanced_expanded").toBool());
  EXPECT_EQ(marker(), nullptr);
  EXPECT_EQ(in(row("extra_jvm_args"), "fieldInput")->property("text").toString(), "");
  const config::Config stored = saved();
  EXPECT_EQ(stored.launch.gc, config::GcType::G1);
  EXPECT_TRUE(stored.launch.skip_check_files);

  // The header toggles; a second visit starts closed.
  click(header(), {20, 10});
  EXPECT_FALSE(step()->property("advanced_expanded").toBool());
  click(header(), {20, 10});
  QObject* steps = find("setupView")->property("state_machine").value<QObject*>();
  QMetaObject::invokeMethod(steps, "go_back");
  ASSERT_TRUE(QTest::qWaitFor([&] { return step() == nullptr; }, 10000));
  QMetaObject::invokeMethod(steps, "go_next");
  ASSERT_TRUE(QTest::qWaitFor([&] { return step() != nullptr; }, 10000));
  EXPECT_FALSE(step()->property("advanced_expanded").toBool());
}

TEST_F(SetupLaunchStep, FieldsAsAssistiveTechnologySeesThem) {
  bridge().set_auto_memory(false);
  open();
  open_panel();
  QAccessibleInterface* tree = accessible_tree::root(&page_->view());
  ASSERT_NE(tree, nullptr);
  const std::vector<accessible_tree::Node> nodes = accessible_tree::nodes(tree);
  // Each box's text input as a node of the window's tree, found by walking it.
  const auto node_of = [&](const char* row_key, const char* box) -> QAccessibleInterface* {
    QQuickItem* input = in(box != nullptr ? in(row(row_key), box) : row(row_key), "fieldInput");
    const auto found = std::ranges::find_if(
        nodes, [&](const accessible_tree::Node& n) { return n.node->object() == input; });
    return found != nodes.end() ? found->node : nullptr;
  };
  using Stored = QString (*)(const config::Config&);
  struct Case {
    const char* row;
    const char* box;  // the box inside the row; none: the row's text box
    const char* member;
    const char* name;  // as a reader names the field
    QString text;      // set as a whole
    QString replaced;  // after a reader replaced characters 1 to 3 with "45"
    Stored stored;
  };
  const Case cases[] = {
      {"window_size", "widthBox", "width", "Window width", "1280", "1450",
       [](const config::Config& c) { return QString::number(c.launch.width); }},
      {"window_size", "heightBox", "height", "Window height", "7200", "7450",
       [](const config::Config& c) { return QString::number(c.launch.height); }},
      {"max_memory", "numberBox", "max_memory", "Manual memory allocation", "3072", "3452",
       [](const config::Config& c) { return QString::number(c.launch.max_memory); }},
      {"extra_jvm_args", nullptr, "extra_jvm_args", "Extra JVM arguments", "-Xss4m", "-45s4m",
       [](const config::Config& c) { return QString::fromStdString(c.launch.extra_jvm_args); }},
      {"extra_mc_args", nullptr, "extra_mc_args", "Extra game arguments", "--demo", "-45emo",
       [](const config::Config& c) { return QString::fromStdString(c.launch.extra_mc_args); }},
      {"extra_class_paths", nullptr, "extra_class_paths", "Extra class paths", "a.jar", "a45ar",
       [](const config::Config& c) { return QString::fromStdString(c.launch.extra_class_paths); }},
      {"execute_before_launch", nullptr, "execute_before_launch", "Execute before launch", "echo é",
       "e45o é",
       [](const config::Config& c) {
         return QString::fromStdString(c.launch.execute_before_launch);
       }},
      {"wrap_command", nullptr, "wrap_command", "Wrap command", "abc", "a45",
       [](const config::Config& c) { return QString::fromStdString(c.launch.wrap_command); }},
      {"execute_after_launch", nullptr, "execute_after_launch", "Execute after launch", "true",
       "t45e",
       [](const config::Config& c) {
         return QString::fromStdString(c.launch.execute_after_launch);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    QAccessibleInterface* reader = node_of(c.row, c.box);
    ASSERT_NE(reader, nullptr);
    EXPECT_GE(reader->parent()->indexOfChild(reader), 0);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_FALSE(reader->state().readOnly);
    EXPECT_FALSE(reader->state().disabled);
    EXPECT_EQ(reader->actionInterface(), nullptr);  // no increment, expand or the like
    ASSERT_NE(reader->textInterface(), nullptr);
    ASSERT_NE(reader->editableTextInterface(), nullptr);
    ASSERT_NE(reader->valueInterface(), nullptr);
    QSignalSpy edits(static_cast<QQuickItem*>(reader->object())->parentItem(),
                     SIGNAL(edited(QString)));

    // A set value is an edit, saved; the same text again is one more edit.
    reader->valueInterface()->setCurrentValue(c.text);
    page_->settle();
    EXPECT_EQ(bridge().property(c.member).toString(), c.text);
    EXPECT_EQ(reader->text(QAccessible::Value), c.text);
    EXPECT_EQ(c.stored(saved()), c.text);
    reader->setText(QAccessible::Value, c.text);
    EXPECT_EQ(edits.count(), 2);

    // A selection selects and changes nothing; replacing it is an edit too.
    reader->textInterface()->setSelection(0, 1, 3);
    EXPECT_EQ(reader->object()->property("selectedText").toString(), c.text.mid(1, 2));
    EXPECT_EQ(reader->textInterface()->cursorPosition(), 3);
    EXPECT_EQ(edits.count(), 2);
    reader->editableTextInterface()->replaceText(1, 3, QStringLiteral("45"));
    page_->settle();
    EXPECT_EQ(edits.count(), 3);
    EXPECT_EQ(bridge().property(c.member).toString(), c.replaced);
    EXPECT_EQ(c.stored(saved()), c.replaced);
    EXPECT_EQ(reader->textInterface()->cursorPosition(), 3);
  }

  // Offsets land on characters: clamped to the text, never inside a pair.
  QAccessibleInterface* wrap = node_of("wrap_command", nullptr);
  ASSERT_NE(wrap, nullptr);
  const struct {
    QString text;
    int start, end;
    QString selected;
    int cursor;
  } selections[] = {
      {"abc", 2, 100, "c", 3},
      {"abc", -5, 0, "", 0},
      {QString::fromUtf8("\xF0\x9F\x98\x80"
                         "ab"),
       1, 3, "a", 3},
      {"abc", 3, 1, "bc", 1},
  };
  for (const auto& s : selections) {
    SCOPED_TRACE(s.text.toStdString());
    wrap->setText(QAccessible::Value, s.text);
    page_->settle();
    wrap->textInterface()->setSelection(0, s.start, s.end);
    EXPECT_EQ(wrap->object()->property("selectedText").toString(), s.selected);
    EXPECT_EQ(wrap->textInterface()->cursorPosition(), s.cursor);
    EXPECT_EQ(bridge().wrap_command(), s.text);
  }

  // Boxes that take no typing say so, and take a reader's value all the same;
  // they take typing again the moment their switch is off.
  bridge().set_fullscreen(true);
  bridge().set_auto_memory(true);
  page_->settle();
  for (const Case& c : cases) {
    const bool off = c.box != nullptr;
    EXPECT_EQ(node_of(c.row, c.box)->state().disabled, off) << c.member;
    EXPECT_EQ(in(c.box ? in(row(c.row), c.box) : row(c.row), "fieldInput")->isEnabled(), !off);
  }
  node_of("max_memory", "numberBox")->setText(QAccessible::Value, QStringLiteral("5120"));
  page_->settle();
  EXPECT_EQ(saved().launch.max_memory, 5120u);
  bridge().set_auto_memory(false);
  EXPECT_FALSE(node_of("max_memory", "numberBox")->state().disabled);
  EXPECT_TRUE(in(in(row("max_memory"), "numberBox"), "fieldInput")->isEnabled());

  // Any counted click lets go of the focus; a field without it is untouched.
  QQuickItem* after = in(row("execute_after_launch"), "fieldInput");
  click(after);
  EXPECT_TRUE(after->hasActiveFocus());
  click(row("extra_class_paths"), {20, 10});
  EXPECT_FALSE(after->hasActiveFocus());
  InteractionCounter::get().bump();
  EXPECT_FALSE(after->hasActiveFocus());
}

TEST_F(SetupLaunchStep, Screenshots) {
  bridge().set_width(QString());
  bridge().set_extra_jvm_args(QStringLiteral("-XX:+UseStringDeduplication"));
  open(700);
  shots("closed");
  page_.reset();
  open();
  open_panel();
  shots("open");
  bridge().set_palette(QStringLiteral("Mocha"));
  language("de_DE");
  QQuickItem* width_box = in(row("window_size"), "widthBox");
  EXPECT_EQ(in(width_box, "placeholder")->property("text").toString(), "B");
  EXPECT_EQ(in(row("wrap_command"), "titleText")->property("text").toString(), "Wrapper-Befehl");
  EXPECT_EQ(in(in(row("window_size"), "heightBox"), "placeholder")->property("text").toString(),
            "H");
  shot(QStringLiteral("setup-launch-open-de.png"));
  language("ru_RU");
  shot(QStringLiteral("setup-launch-open-ru.png"));
}

}  // namespace setup_launch_step_test
