// Journeys where the player changes what the pages are about, in the main
// window composed as the program composes it (every controller wired, a fresh
// home with two instances, the default 840 x 532 window): a page open while
// the palette switches instance shows the new instance and acts on its files
// only, and the header's counts follow what the pages change and what they
// list. The end states are saved to build/screenshots/journey-*.png.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

#include "account/records.hpp"
#include "account/stores.hpp"
#include "config/file.hpp"
#include "content_fixture.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "program_window.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_yggdrasil.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/content/world_map/world_map_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using ui::globals::CommandPaletteBridge;
using ui::globals::ContentOverlayBridge;
using ui::globals::GameViewBridge;
using ui::globals::InstanceSettingsBridge;
using ui::globals::NavigationState;
using ui::globals::WorldMapBridge;
using widget_gallery::Page;
using widget_gallery::wait_for;
using Tiles = ui::models::RowModel<ui::models::ContentTileRow>;

std::string png_picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class SwitchJourneys : public program_window::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    make_instance("alpha", "Alpha", {"a1", "a2"});
    make_instance("zircon", "Zircon", {"z1"});
    make_context();
    start();
  }

  // A Fabric instance with one mod per id and one world, "<id>-world".
  void make_instance(const std::string& id, const std::string& name,
                     const std::vector<std::string>& mods) {
    instance::InstanceConfig config;
    config.name = name;
    config.runtime.minecraft = "1.20.1";
    config.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
    config.runtime.mod_loader_version = "1";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, id));
    const fs::path dir = paths_.instances_dir / id;
    for (const auto& mod : mods) {
      pelmo_testing::write_file(
          dir / "mods" / (mod + ".jar"),
          pelmo_testing::JarWriter()
              .add("fabric.mod.json",
                   json{{"schemaVersion", 1}, {"id", mod}, {"version", "1"}, {"name", mod}}.dump())
              .bytes());
    }
    pelmo_testing::write_file(dir / "saves" / (id + "-world") / "level.dat",
                              content_fixture::world_level(name + " World", 0, 0, {0, 64, 0}));
  }

  void start() {
    ASSERT_NO_FATAL_FAILURE(open_window(2, QStringLiteral("alpha")));
    ASSERT_TRUE(wait_for([] { return counts_settled() && game().mods_count() == 2; }));
  }

  static GameViewBridge& game() { return GameViewBridge::get(); }
  static ContentOverlayBridge& content() { return ContentOverlayBridge::get(); }
  static bool counts_settled() { return !game().content_loading(); }
  static std::vector<std::string> titles(const Tiles& model) {
    std::vector<std::string> out;
    for (const auto& row : model.rows()) out.push_back(row.title.toStdString());
    return out;
  }

  // Ctrl+/, the instance's name, Enter: "Switch to" as the player does it.
  void switch_in_palette(const char* name, const char* id) {
    auto& palette = CommandPaletteBridge::get();
    palette.toggle();
    ASSERT_TRUE(wait_for([&] { return palette.open(); }));
    palette.set_query(QString::fromLatin1(name));
    palette.query_edited();
    ASSERT_EQ(palette.highlighted_id(), QStringLiteral("instance-") + QString::fromLatin1(id));
    ASSERT_EQ(palette.highlighted_action(), QStringLiteral("select"));
    palette.run_highlighted();
    ASSERT_FALSE(palette.open());
    ASSERT_EQ(game().current_instance_id(), QString::fromLatin1(id));
  }
  void open_page(const char* kind) {
    game().open_content(QString::fromLatin1(kind));
    ASSERT_TRUE(wait_for([] { return page_settled(); }));
  }
  static bool page_settled() {
    auto& c = content();
    return !c.mods_loading() && !c.saves_loading() && !c.screenshots_loading() &&
           NavigationState::get().transition() == QLatin1String("idle");
  }
  // The trash on the first row of the shown list, then the question's Delete.
  void trash_first(Tiles& rows) {
    ASSERT_GT(rows.rowCount(), 0);
    const auto row = rows.rows().front();
    content().delete_requested(row.title, row.key);
    ASSERT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
    ui::globals::DeleteContentConfirmBridge::get().confirm();
    ASSERT_TRUE(wait_for([] { return !ui::globals::DialogFlags::get().delete_content_open(); }));
  }
  QQuickItem* item(const char* name) {
    return Page::find_in(window_->contentItem(), QString::fromLatin1(name));
  }
  void shot(const char* name) {
    ASSERT_TRUE(widget_gallery::picture_at_rest(*window_));
    window_->grabWindow().save(widget_gallery::screenshot_path(name));
  }
};

// The Mods page is open when the palette switches instance: it lists the new
// instance's mods, and its trash removes the new instance's file, not the old
// one's. The instance settings page follows the same way.
TEST_F(SwitchJourneys, AnOpenPageFollowsTheInstanceChosenInThePalette) {
  open_page("mods");
  EXPECT_EQ(titles(content().mods_rows()), (std::vector<std::string>{"a1", "a2"}));

  switch_in_palette("zircon", "zircon");
  ASSERT_TRUE(wait_for([] {
    return page_settled() && titles(content().mods_rows()) == std::vector<std::string>{"z1"};
  }));
  EXPECT_EQ(content().kind(), QStringLiteral("mods"));
  shot("journey-switch-mods-page-follows.png");

  trash_first(content().mods_rows());
  const fs::path root = paths_.instances_dir;
  EXPECT_FALSE(fs::exists(root / "zircon" / "mods" / "z1.jar"));
  EXPECT_TRUE(fs::exists(root / "alpha" / "mods" / "a1.jar"));
  EXPECT_TRUE(fs::exists(root / "alpha" / "mods" / "a2.jar"));
  content().clear_query();

  game().open_instance_settings();
  ASSERT_TRUE(wait_for([] {
    return InstanceSettingsBridge::get().open() &&
           InstanceSettingsBridge::get().name() == QLatin1String("Zircon");
  }));
  switch_in_palette("alpha", "alpha");
  ASSERT_TRUE(wait_for([] { return InstanceSettingsBridge::get().name() == "Alpha"; }));
  EXPECT_TRUE(InstanceSettingsBridge::get().open());
  InstanceSettingsBridge::get().close();
}

// An expanded world's map is the old instance's: a switch never opens that
// folder in the new instance, and the saves page lists the new one's worlds.
TEST_F(SwitchJourneys, AnExpandedWorldNeverOpensInTheNextInstance) {
  std::vector<std::pair<QString, QString>> asked;  // (instance, world)
  QObject::connect(&WorldMapBridge::get(), &WorldMapBridge::requestChanged, window_, [&] {
    const auto request = WorldMapBridge::get().request();
    asked.emplace_back(request.instance_id, request.world);
  });
  open_page("saves");
  ASSERT_EQ(content().saves_rows().rowCount(), 1);
  content().set_active_save(QStringLiteral("alpha-world"));
  ASSERT_TRUE(wait_for([&] { return item("mapPreview") != nullptr && !asked.empty(); }));
  EXPECT_EQ(asked.back(), std::pair(QStringLiteral("alpha"), QStringLiteral("alpha-world")));

  switch_in_palette("zircon", "zircon");
  ASSERT_TRUE(wait_for([] {
    return page_settled() &&
           titles(content().saves_rows()) == std::vector<std::string>{"Zircon World"};
  }));
  for (const auto& [instance, world] : asked)
    EXPECT_FALSE(instance == "zircon" && world == "alpha-world");
  EXPECT_FALSE(WorldMapBridge::get().error().contains(QStringLiteral("not a directory")))
      << WorldMapBridge::get().error().toStdString();
  shot("journey-switch-saves-page-follows.png");
  content().clear_query();
}

// The header counts what the pages show: after a trash on the page, and for a
// picture that appeared beside the running launcher, whose row then opens.
TEST_F(SwitchJourneys, TheHeaderCountsWhatThePagesShow) {
  open_page("mods");
  trash_first(content().mods_rows());
  content().clear_query();
  ASSERT_TRUE(wait_for([] { return game().mods_count() == 1; }));

  EXPECT_EQ(game().screenshots_count(), 0);
  pelmo_testing::write_file(paths_.instances_dir / "alpha" / "screenshots" / "shot.png",
                            png_picture(64, 36));
  // The player looks at the other instance and comes back.
  game().select_instance(QStringLiteral("zircon"));
  game().select_instance(QStringLiteral("alpha"));
  ASSERT_TRUE(wait_for([] { return game().screenshots_previews().rowCount() == 1; }));
  ASSERT_TRUE(wait_for([] { return counts_settled() && game().screenshots_count() == 1; }));
  shot("journey-switch-counts-follow.png");

  QQuickItem* row = item("screenshotsRow");
  ASSERT_NE(row, nullptr);
  QTest::mouseClick(window_, Qt::LeftButton, {},
                    row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
  ASSERT_TRUE(wait_for([] { return content().kind() == QLatin1String("screenshots"); }));
  ASSERT_TRUE(wait_for([] { return !content().screenshots_loading(); }));
  EXPECT_EQ(content().entries().rowCount(), 1);
  content().clear_query();
}

}  // namespace

namespace {

// A skin texture whose face is opaque `face`, as PNG bytes.
std::string face_skin(QColor face = QColor(255, 0, 0)) {
  QImage skin(64, 64, QImage::Format_RGBA8888);
  skin.fill(Qt::transparent);
  for (int y = 8; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) skin.setPixelColor(x, y, face);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  skin.save(&buffer, "PNG");
  return bytes.toStdString();
}

QColor centre(const QImage& image) {
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The External form of the add-account dialog, filled in and sent as the
// player does it; true once the account is stored and the dialog closed.
bool sign_in_yggdrasil(QQuickWindow& window, const pelmo_testing::FakeYggdrasil& server,
                       const char* user, const char* password) {
  auto& add = ui::globals::AccountAddBridge::get();
  auto& flags = ui::globals::DialogFlags::get();
  flags.set_account_add_open(true);
  add.reset();
  add.set_method(QStringLiteral("yggdrasil"));
  // The External form starts fresh once it is made: it is filled in after that.
  if (!wait_for([&] {
        return Page::find_in(window.contentItem(), QStringLiteral("yggdrasilPanel")) != nullptr;
      }))
    return false;
  add.set_yggdrasil_server(QString::fromStdString(server.api_root()));
  add.yggdrasil_server_edited();
  add.set_yggdrasil_username(QString::fromLatin1(user));
  add.set_yggdrasil_password(QString::fromLatin1(password));
  add.yggdrasil_form_edited();
  add.yggdrasil_sign_in();
  const bool closed = wait_for([&] { return !flags.account_add_open(); });
  EXPECT_TRUE(closed) << add.yggdrasil_state().toStdString() << ": "
                      << add.yggdrasil_error().toStdString();
  return closed;
}

const account::YggdrasilAccount* yggdrasil_of(const std::optional<account::Account>& account) {
  return account ? std::get_if<account::YggdrasilAccount>(&account->as_variant()) : nullptr;
}

}  // namespace

// The player signs in with a Yggdrasil account that wears a skin: the bottom
// bar (and the wizard's "Account added!", which shows the same picture) and
// the account view draw that skin's face, as the profile chooser does, not
// the default face of the account's identifier.
TEST_F(SwitchJourneys, AYggdrasilAccountShowsItsSkinWhereverItsFaceIs) {
  pelmo_testing::FakeYggdrasil yggdrasil;
  pelmo_testing::FakeYggdrasil::Profile alice{std::string(32, 'a'), "Alice", {}, false};
  alice.textures["SKIN"] = yggdrasil.add_texture("/textures/alice.png", face_skin());
  yggdrasil.add_user("alice", "pw", {alice});
  ASSERT_TRUE(sign_in_yggdrasil(*window_, yggdrasil, "alice", "pw"));
  // Chosen in the account switcher.
  QString key;
  ASSERT_TRUE(wait_for([&] {
    for (const auto& row : game().accounts().rows())
      if (row.label == QLatin1String("Alice")) key = row.value;
    return !key.isEmpty();
  }));
  game().switch_account(key);
  ASSERT_TRUE(wait_for([] { return game().player_name() == QLatin1String("Alice"); }));

  // The faces are drawn off the UI thread and arrive after the name.
  const QColor red(255, 0, 0);
  EXPECT_TRUE(wait_for([&] { return centre(game().account_avatar()) == red; }))
      << centre(game().account_avatar()).name().toStdString();
  auto& view = ui::globals::AccountViewBridge::get();
  game().open_account_view();
  ASSERT_TRUE(
      wait_for([&] { return view.open() && view.player_name() == QLatin1String("Alice"); }));
  EXPECT_TRUE(wait_for([&] { return centre(view.avatar()) == red; }))
      << centre(view.avatar()).name().toStdString();
  shot("journey-yggdrasil-skin.png");
  view.set_open(false);
}

// The current account is signed in to again (from the account view, as the
// player does when its face is out of date), and the server gives a new token
// and a new skin: the store keeps the new copy in place of the old one, and so
// do the current account in memory and in config.toml, the bottom bar and the
// account view; also after a restart that reads the same files.
TEST_F(SwitchJourneys, SigningInAgainPutsTheNewCopyOfTheCurrentAccountInUse) {
  pelmo_testing::FakeYggdrasil yggdrasil;
  pelmo_testing::FakeYggdrasil::Profile alice{std::string(32, 'a'), "Alice", {}, false};
  alice.textures["SKIN"] = yggdrasil.add_texture("/textures/alice.png", face_skin());
  yggdrasil.add_user("alice", "pw", {alice});
  ASSERT_TRUE(sign_in_yggdrasil(*window_, yggdrasil, "alice", "pw"));
  QString key;
  ASSERT_TRUE(wait_for([&] {
    for (const auto& row : game().accounts().rows())
      if (row.label == QLatin1String("Alice")) key = row.value;
    return !key.isEmpty();
  }));
  game().switch_account(key);
  const QColor red(255, 0, 0);
  const QColor blue(0, 0, 255);
  ASSERT_TRUE(wait_for([&] { return centre(game().account_avatar()) == red; }));
  const auto settings_before = app_->settings->get();  // the copy the pointer reads into
  const auto* before = yggdrasil_of(settings_before.current_account);
  ASSERT_NE(before, nullptr);
  const account::YggdrasilAccount old_copy = *before;

  auto& view = ui::globals::AccountViewBridge::get();
  game().open_account_view();
  ASSERT_TRUE(wait_for([&] { return view.open() && centre(view.avatar()) == red; }));
  alice.textures["SKIN"] = yggdrasil.add_texture("/textures/alice-new.png", face_skin(blue));
  yggdrasil.add_user("alice", "pw", {alice});
  view.add_account_requested();
  ASSERT_TRUE(sign_in_yggdrasil(*window_, yggdrasil, "alice", "pw"));

  const auto stored =
      account::stores::Stores(paths_.accounts_dir).load<account::YggdrasilAccount>();
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  const account::YggdrasilAccount& new_copy = stored->front();
  ASSERT_NE(new_copy.access_token, old_copy.access_token);
  ASSERT_NE(new_copy.identifier, old_copy.identifier);
  const auto in_use = [&](const std::optional<account::Account>& current) {
    const auto* ygg = yggdrasil_of(current);
    return ygg != nullptr && *ygg == new_copy;
  };
  EXPECT_TRUE(in_use(app_->settings->get().current_account));
  EXPECT_TRUE(
      in_use(config::load_from(paths_.config_file).value_or(config::Config{}).current_account));
  EXPECT_TRUE(wait_for([&] { return centre(game().account_avatar()) == blue; }))
      << centre(game().account_avatar()).name().toStdString();
  EXPECT_TRUE(wait_for([&] { return centre(view.avatar()) == blue; }))
      << centre(view.avatar()).name().toStdString();
  shot("journey-yggdrasil-signed-in-again.png");
  view.set_open(false);

  // A restart: a new context and window on the same files.
  engine_.reset();
  controllers_.reset();
  window_ = nullptr;
  app_ = context::build_app_context(paths_, endpoints_, runtime_);
  start();
  EXPECT_TRUE(in_use(app_->settings->get().current_account));
  EXPECT_EQ(game().player_name(), QStringLiteral("Alice"));
  EXPECT_TRUE(wait_for([&] { return centre(game().account_avatar()) == blue; }))
      << centre(game().account_avatar()).name().toStdString();
  game().open_account_view();
  EXPECT_TRUE(wait_for([&] { return view.open() && centre(view.avatar()) == blue; }))
      << centre(view.avatar()).name().toStdString();
  view.set_open(false);
}
