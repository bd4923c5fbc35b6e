// Every text input of the window as a screen reader meets it, in the main
// window composed as the program composes it (every controller wired, a fresh
// home with one instance). Each step opens a part of the window and walks all
// the text inputs it finds there by type, not by name, so that a new one is
// walked too: the reader sets a value, selects a part of it and reads the
// value and the disabled state back. A set value is an edit of the field, so
// it reaches what the field belongs to.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "account/records.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "program_window.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using widget_gallery::Page;
using widget_gallery::wait_for;

// A field the walk must meet, and where its text is kept, read back after the
// reader's edit. The field is found once the window is at rest: a loader may
// make it again while the part that holds it opens.
struct Stored {
  Stored(std::function<QQuickItem*()> finder, std::function<QString()> kept)
      : find(std::move(finder)), store(std::move(kept)) {}
  // A field that stays while its form is open, found before the walk.
  Stored(QQuickItem* input, std::function<QString()> kept)
      : find([held = QPointer<QQuickItem>(input)] { return held.data(); }),
        store(std::move(kept)) {}
  std::function<QQuickItem*()> find;
  std::function<QString()> store;
};
using Stores = std::vector<Stored>;

void collect_inputs(QQuickItem* from, std::vector<QQuickItem*>& out) {
  for (QQuickItem* child : from->childItems()) {
    if (!child->isVisible()) continue;
    if (child->inherits("QQuickTextInput") || child->inherits("QQuickTextEdit"))
      out.push_back(child);
    collect_inputs(child, out);
  }
}

QString name_of(const QQuickItem* item) {
  QString path;
  for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) {
    if (!up->objectName().isEmpty()) path = up->objectName() + (path.isEmpty() ? "" : "/") + path;
    if (path.count('/') >= 2) break;
  }
  return path.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : path;
}

class ReaderTextInputs : public program_window::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    instance::InstanceConfig survival;
    survival.name = "Survival";
    survival.runtime.minecraft = "1.20.1";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, survival, "survival"));
    make_context();
    ASSERT_NO_FATAL_FAILURE(open_window(1, QStringLiteral("survival")));
    ASSERT_TRUE(wait_for([this] { return settled(); }));
    QAccessible::setActive(true);
  }

  void TearDown() override {
    QAccessible::setActive(false);
    auto& flags = ui::globals::DialogFlags::get();
    flags.set_account_add_open(false);
    flags.set_create_instance_open(false);
    Journey::TearDown();
  }

  bool settled() const { return widget_gallery::navigation_at_rest(*window_); }

  QQuickItem* item(const char* name, QQuickItem* within = nullptr) {
    return Page::find_in(within != nullptr ? within : window_->contentItem(),
                         QString::fromLatin1(name));
  }
  QQuickItem* wait_item(const char* name, QQuickItem* within = nullptr) {
    QQuickItem* found = nullptr;
    EXPECT_TRUE(wait_for([&] {
      found = item(name, within);
      return found != nullptr && found->isVisible();
    })) << name;
    return found;
  }
  void click(QQuickItem* target) {
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(
        window_, Qt::LeftButton, {},
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
  }

  // Finds the field `name` inside `within` when the walk asks for it.
  std::function<QQuickItem*()> field(const char* name, const char* within = nullptr) {
    return [this, name, within] { return item(name, within != nullptr ? item(within) : nullptr); };
  }

  // Every text input shown now, walked as a reader would; `stored` names where
  // some of them keep their text. Returns the inputs walked. Each is held
  // weakly: a field that an edit of another takes away is a fault the reader
  // would meet (it loses its place), told as such.
  std::vector<QQuickItem*> walk(const char* where, const Stores& stored = {}) {
    SCOPED_TRACE(where);
    // Judged once what was opened is whole, as a reader meets it.
    EXPECT_TRUE(wait_for([this] { return settled() && widget_gallery::loaders_done(*window_); }))
        << "the window never came to rest";
    std::vector<QQuickItem*> inputs;
    collect_inputs(window_->contentItem(), inputs);
    std::map<const QQuickItem*, std::function<QString()>> stores;
    for (const Stored& entry : stored) {
      QQuickItem* input = entry.find();
      if (input == nullptr) {
        ADD_FAILURE() << "a field the walk names is not in the window";
        continue;
      }
      EXPECT_NE(std::find(inputs.begin(), inputs.end(), input), inputs.end())
          << name_of(input).toStdString() << " is not shown";
      stores.emplace(input, entry.store);
    }
    std::vector<std::pair<QPointer<QQuickItem>, QString>> held;
    for (QQuickItem* input : inputs) held.emplace_back(input, name_of(input));
    QString last;
    for (const auto& [input, name] : held) {
      if (input.isNull()) {
        ADD_FAILURE() << name.toStdString() << " went away after the reader's edit of "
                      << last.toStdString();
        continue;
      }
      check(input, stores);
      last = name;
    }
    return inputs;
  }

  void check(QQuickItem* input,
             const std::map<const QQuickItem*, std::function<QString()>>& stores) {
    const QString name = name_of(input);
    SCOPED_TRACE(name.toStdString());
    // The field's own edit is what a reader's value goes through.
    ASSERT_GE(input->metaObject()->indexOfMethod("reader_set_text(QVariant)"), 0)
        << name.toStdString() << " is not opted in to the reader's edits";
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(input);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->textInterface(), nullptr);
    ASSERT_NE(node->editableTextInterface(), nullptr);
    EXPECT_EQ(node->role(), QAccessible::EditableText);
    EXPECT_EQ(node->state().disabled, !input->isEnabled());
    // Every field is named for what it holds, never by its own text.
    const QString said = node->text(QAccessible::Name);
    EXPECT_FALSE(said.isEmpty());
    const bool masked = input->property("echoMode").toInt() != 0;
    EXPECT_EQ(node->state().passwordEdit, masked);
    const QString before = input->property("text").toString();
    const QString value = QStringLiteral("42");

    node->setText(QAccessible::Value, value);
    QCoreApplication::processEvents();
    const auto store = stores.find(input);
    // What the field shows is what is kept, also when the form put it back.
    if (store != stores.end()) {
      EXPECT_EQ(input->property("text").toString(), store->second());
    }
    if (input->property("readOnly").toBool()) {
      EXPECT_EQ(input->property("text").toString(), before) << "a read-only field took a value";
      return;
    }
    if (!input->isEnabled()) {
      node->setText(QAccessible::Value, before);
      QCoreApplication::processEvents();
      EXPECT_EQ(input->property("text").toString(), before);
      return;
    }
    EXPECT_EQ(input->property("text").toString(), value);
    if (store != stores.end()) {
      EXPECT_EQ(store->second(), value) << "the edit did not reach what the field belongs to";
    }
    EXPECT_EQ(node->text(QAccessible::Name), said);
    // A password reads as its mask, never as itself.
    if (masked) {
      const QString mask(2, input->property("passwordCharacter").toString().front());
      EXPECT_EQ(node->text(QAccessible::Value), mask);
      EXPECT_EQ(node->textInterface()->text(0, 2), mask);
    } else {
      EXPECT_EQ(node->text(QAccessible::Value), value);
    }

    node->textInterface()->setSelection(0, 0, 1);
    EXPECT_EQ(input->property("selectionStart").toInt(), 0);
    EXPECT_EQ(input->property("selectionEnd").toInt(), 1);
    int start = -1;
    int end = -1;
    node->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(input->property("text").toString(), value);  // selecting edits nothing

    // Put back, as the reader would.
    node->setText(QAccessible::Value, before);
    QCoreApplication::processEvents();
    EXPECT_EQ(input->property("text").toString(), before);
  }
};

TEST_F(ReaderTextInputs, TheGameViewContentSearchAndPalette) {
  auto& game = GameViewBridge::get();
  ASSERT_NE(wait_item("searchInput", item("instanceListToolbar")), nullptr);
  walk("game view",
       {{field("searchInput", "instanceListToolbar"), [&] { return game.search_text(); }}});

  game.open_content(QStringLiteral("mods"));
  auto& content = ui::globals::ContentOverlayBridge::get();
  content.select_source(QStringLiteral("modrinth"));
  ASSERT_NE(wait_item("searchInput", item("searchPane")), nullptr);
  auto& search_bridge = ui::globals::ContentSearchBridge::get();
  walk("content search",
       {{field("searchInput", "searchPane"), [&] { return search_bridge.query(); }}});
  QTest::keyClick(window_, Qt::Key_Escape);
  ASSERT_TRUE(wait_for([&] { return content.kind().isEmpty(); }));

  auto& palette = ui::globals::CommandPaletteBridge::get();
  QTest::keyClick(window_, Qt::Key_Slash, Qt::ControlModifier);
  ASSERT_TRUE(wait_for([&] { return palette.open(); }));
  ASSERT_NE(wait_item("paletteSearchField"), nullptr);
  walk("palette", {{field("paletteSearchField"), [&] { return palette.query(); }}});
}

TEST_F(ReaderTextInputs, TheAddAccountForms) {
  auto& flags = ui::globals::DialogFlags::get();
  auto& b = ui::globals::AccountAddBridge::get();
  flags.set_account_add_open(true);
  click(wait_item("tabExternal"));
  QQuickItem* server = wait_item("formInput", wait_item("serverField"));
  QQuickItem* user = item("formInput", item("usernameField"));
  QQuickItem* password = item("formInput", item("passwordField"));
  ASSERT_NE(password, nullptr);
  walk("external sign-in", {{server, [&] { return b.yggdrasil_server(); }},
                            {user, [&] { return b.yggdrasil_username(); }},
                            {password, [&] { return b.yggdrasil_password(); }}});

  click(item("tabOffline"));
  QQuickItem* name = wait_item("formInput", wait_item("offlineNameField"));
  QQuickItem* uuid = item("formInput", item("offlineUuidField"));
  ASSERT_NE(uuid, nullptr);
  // The derived UUID reads as disabled, and a value set on it is put back.
  ASSERT_FALSE(uuid->isEnabled());
  const QString derived = b.offline_uuid();
  walk("offline profile",
       {{name, [&] { return b.offline_name(); }}, {uuid, [&] { return b.offline_uuid(); }}});
  EXPECT_EQ(b.offline_uuid(), derived);
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(uuid)->state().disabled);
  QAccessible::queryAccessibleInterface(uuid)->setText(QAccessible::Value, QStringLiteral("x"));
  EXPECT_EQ(b.offline_uuid(), derived);
  EXPECT_EQ(uuid->property("text").toString(), derived);

  click(item("customUuidSwitch"));
  ASSERT_TRUE(wait_for([&] { return uuid->isEnabled(); }));
  walk("offline profile, own UUID",
       {{name, [&] { return b.offline_name(); }}, {uuid, [&] { return b.offline_uuid(); }}});
  // A value the form refuses is marked as typing marks it.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(uuid);
  reader->setText(QAccessible::Value, QStringLiteral("not a uuid"));
  EXPECT_TRUE(b.offline_uuid_flag());
  reader->setText(QAccessible::Value, QStringLiteral("069a79f4-44e9-4726-a5be-fca90e38aaf5"));
  EXPECT_FALSE(b.offline_uuid_flag());
}

TEST_F(ReaderTextInputs, TheNameEditorsAndTheirForms) {
  auto& flags = ui::globals::DialogFlags::get();
  auto& create = ui::globals::CreateInstanceBridge::get();
  flags.set_create_instance_open(true);
  create.set_page(QStringLiteral("settings"));
  QQuickItem* name_line = wait_item("nameLine", wait_item("formPage"));
  click(name_line);
  QQuickItem* editor = wait_item("nameInput");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(wait_for([&] { return editor->hasActiveFocus(); }));
  walk("create instance", {{editor, [&] { return create.name(); }}});
  flags.set_create_instance_open(false);
  ASSERT_TRUE(wait_for([&] { return item("nameInput") == nullptr; }));

  auto& settings = ui::globals::InstanceSettingsBridge::get();
  GameViewBridge::get().open_instance_settings();
  QQuickItem* overlay = wait_item("instanceSettingsOverlay");
  ASSERT_NE(overlay, nullptr);
  ASSERT_TRUE(wait_for([&] { return settings.name() == QLatin1String("Survival"); }));
  QMetaObject::invokeMethod(overlay, "name_clicked");
  QQuickItem* rename = wait_item("nameEditor", overlay);
  ASSERT_NE(rename, nullptr);
  walk("instance settings", {{rename, [&] { return settings.name(); }}});
}

TEST_F(ReaderTextInputs, TheSettingsViewAndTheInviteCode) {
  NavigationState::get().navigate(QStringLiteral("settings"));
  QQuickItem* view = nullptr;
  ASSERT_TRUE(wait_for([&] {
    view = item("settingsSlot")->property("item").value<QQuickItem*>();
    return view != nullptr && view->property("filled").toBool() && settled();
  }));
  const auto fields = walk("settings");
  EXPECT_FALSE(fields.empty());
  NavigationState::get().navigate(QStringLiteral("game"));
  ASSERT_TRUE(wait_for([this] { return settled(); }));

  auto& mp = ui::globals::MultiplayerBridge::get();
  mp.set_session_state(QStringLiteral("waiting"));
  mp.set_guest_code_input(true);
  mp.set_page(QStringLiteral("multiplayerManager"));
  mp.set_dialog_open(true);
  QQuickItem* code = wait_item("inviteCodeInput");
  ASSERT_NE(code, nullptr);
  walk("invite code", {{code, [&] { return mp.invite_code(); }}});
  // The code is checked as typing checks it.
  QAccessible::queryAccessibleInterface(code)->setText(QAccessible::Value,
                                                       QStringLiteral("U/0000-0000-0000-0000"));
  EXPECT_TRUE(mp.invite_code_flag());
  mp.set_dialog_open(false);
  mp.set_guest_code_input(false);
  mp.set_invite_code(QString());
}

}  // namespace
