// The create-instance controller against a fake metadata service, the real
// instance store in a temporary home and a stub `zenity` on PATH.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QImage>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "choosers.hpp"
#include "install/metadata.hpp"
#include "instance/instances.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/dialogs/create_instance/controller.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace ci = ui::overlays::dialogs::create_instance;
using json = nlohmann::json;

// One entry of the loader list as the metadata service sends it. The same artifact serves as
// loader and intermediary, as the tests compare only the loader's version.
json fabric_entry(const std::string& version) {
  json artifact = {{"separator", "."},
                   {"build", 1},
                   {"maven", "net.fabricmc:fabric-loader:" + version},
                   {"version", version},
                   {"stable", true}};
  json meta = {{"version", 1},
               {"libraries",
                {{"client", json::array()}, {"common", json::array()}, {"server", json::array()}}},
               {"mainClass", "net.fabricmc.loader.impl.launch.knot.KnotClient"}};
  return {{"loader", artifact}, {"intermediary", artifact}, {"launcherMeta", meta}};
}

// Two releases let a test switch between versions, and one snapshot and one old beta give the
// other categories a row each. The beta's time is unreadable on purpose, to show that its row is
// still listed.
json manifest() {
  // The same time goes into both time fields, so the expected date does not depend on which of
  // them is read.
  auto entry = [](const char* id, const char* type, const char* time) {
    return json{{"id", id},
                {"type", type},
                {"url", "http://x/" + std::string(id) + ".json"},
                {"time", time},
                {"releaseTime", time},
                {"sha1", std::string(40, '0')},
                {"complianceLevel", 1}};
  };
  return {{"latest", {{"release", "1.21.1"}, {"snapshot", "24w14a"}}},
          {"versions",
           {entry("1.21.1", "release", "2024-08-08T12:24:45+00:00"),
            entry("24w14a", "snapshot", "2024-04-03T12:00:00+00:00"),
            entry("1.20.1", "release", "2023-06-12T13:25:51+00:00"),
            entry("b1.7.3", "old_beta", "not a time")}}};
}

// Each test gets its own home, service and controller, but the bridge the controller works through
// is one object for the whole process. Values left in it would reach the next test, which is why
// TearDown sets them back.
class CreateInstanceController : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    // The answers and the stub chooser are in place before the controller is registered at the
    // end, so whatever it asks for first already finds them.
    service_.serve_json("/mc/game/version_manifest_v2.json", manifest());
    service_.serve_json("/v2/versions/loader/1.21.1",
                        json::array({fabric_entry("0.16.5"), fabric_entry("0.16.4")}));
    // The list for 1.20.1 waits at the gate until a test releases it. That keeps one fetch in
    // flight while the player's choice changes.
    service_.handle("GET", "/v2/versions/loader/1.20.1", [this](const auto&) {
      gate_.hold();
      return pelmo_testing::Response{200, json::array({fabric_entry("0.14.0")}).dump(),
                                     "application/json"};
    });
    root_ = home_.root() / "instances";
    fs::create_directories(root_);
    bin_ = home_.root() / "bin";
    fs::create_directories(bin_);
    // The stub prints the path held in PELMO_TEST_PICK, the way the real chooser prints the picked
    // file. An empty value prints an empty line, which the tests use as a cancelled choice.
    pelmo_testing::write_file(bin_ / "zenity", "#!/bin/sh\nprintf '%s\\n' \"$PELMO_TEST_PICK\"\n");
    fs::permissions(bin_ / "zenity", fs::perms::owner_all);
    old_path_ = std::getenv("PATH");
    // The stub's directory goes first, so the name zenity finds it ahead of an installed one. The
    // rest of PATH stays, as the script still needs its usual tools.
    setenv("PATH", (bin_.string() + ":" + old_path_).c_str(), 1);
    register_controller(false);
  }
  // Registers the controller again; the UI language is read once, at registration.
  void register_controller(bool chinese) {
    shared::Endpoints endpoints;
    auto http = shared::make_http_client("0.0.0-test", false);
    // All metadata addresses lead to the fake service. A loader it has no answer for fails to
    // load, which the test of the loader lists relies on for Quilt.
    for (std::string* base :
         {&endpoints.version_meta, &endpoints.fabric_meta, &endpoints.quilt_meta,
          &endpoints.forge_maven, &endpoints.neoforge_maven})
      *base = service_.base_url();
    auto services = ci::Services::defaults(endpoints, http);
    // Always asked, so that a failure is not hidden behind the process's copy.
    services.manifest = [endpoints, http](std::stop_token) {
      return install::fetch_version_manifest(*http, endpoints, {});
    };
    // Links are recorded instead of opened, and success is reported, so a test can compare the
    // exact addresses without starting a browser.
    services.open_link = [this](std::string_view url) -> std::expected<void, std::string> {
      opened_.push_back(std::string(url));
      return {};
    };
    // Stands in for the launcher's reload. A test reads here which id the controller asked to have
    // selected, and an empty value means it never asked.
    services.reload_and_select = [this](QString id) { selected_ = id; };
    // The old controller goes before the new one is built. A plain assignment would build the new
    // one first, and for a moment two would serve the same bridge.
    controller_.reset();
    controller_ = std::make_unique<ci::CreateInstanceController>(
        &window_, ci::Setup{root_, "https://minecraft.wiki", "https://zh.minecraft.wiki", chinese},
        std::move(services));
  }
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    // Opened even if the test never did so, or a handler could still be waiting at the gate when
    // the service is destroyed.
    gate_.release();
    auto& b = bridge();
    b.set_game_version(QString());
    b.set_loader(QStringLiteral("None"));
    b.set_loader_version(QString());
    b.set_icon(QString());
    b.set_image(QImage());
    b.set_name(QString());
    b.set_create_error(QString());
    b.set_use_as_launcher_background(false);
  }
  ui::globals::CreateInstanceBridge& bridge() { return ui::globals::CreateInstanceBridge::get(); }
  // The ids of the rows now shown, in their order, so a comparison checks both the chosen category
  // and the sorting.
  QStringList ids() {
    QStringList out;
    for (const auto& row : bridge().versions().rows()) out << row.id;
    return out;
  }
  // Runs one whole choice. The variable must be set before the chooser starts, because the stub
  // takes its environment at that moment; the call returns once the answer has been handled.
  void pick(const fs::path& path) {
    setenv("PELMO_TEST_PICK", path.c_str(), 1);
    bridge().pick_image(QStringLiteral("Images"));
    ASSERT_TRUE(choosers::answered());
  }

  // Members are destroyed in reverse order, so the gate outlives the service whose handler waits
  // on it, and the controller goes before the window object it was given.
  pelmo_testing::Gate gate_;
  pelmo_testing::TempHome home_;
  // The stub chooser's answer, this test's own.
  pelmo_testing::ScopedEnv pick_{"PELMO_TEST_PICK", std::nullopt};
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::FakeService service_;
  QObject window_;
  std::unique_ptr<ci::CreateInstanceController> controller_;
  fs::path root_, bin_;
  std::string old_path_;
  std::vector<std::string> opened_;
  QString selected_;
};

TEST_F(CreateInstanceController, VersionListByCategoryAndFailure) {
  auto& b = bridge();
  b.refresh_versions();
  // The fetch runs in the background: refresh_versions returns with the loading flag already set,
  // and the rows arrive while the event loop runs.
  EXPECT_TRUE(b.versions_loading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, 10000));
  // The releases category is the one shown at the start. The snapshot and the beta are in the same
  // manifest but left out.
  EXPECT_EQ(ids(), (QStringList{"1.21.1", "1.20.1"}));
  const auto first = b.versions().rows().front();
  EXPECT_EQ(std::tuple(first.year, first.month, first.day), std::tuple(2024, 8, 8));
  b.select_version_category(QStringLiteral("old"));
  EXPECT_EQ(ids(), QStringList{"b1.7.3"});
  EXPECT_EQ(b.versions().rows().front().year, 0);  // an unreadable time
  b.select_version_category(QStringLiteral("snapshot"));
  EXPECT_EQ(ids(), QStringList{"24w14a"});

  // A failed fetch ends the loading and keeps what was shown.
  service_.inject("/mc/game/version_manifest_v2.json", {.status = 500});
  b.refresh_versions();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, 10000));
  EXPECT_EQ(ids(), QStringList{"24w14a"});
  // The category lives in the shared bridge and TearDown does not touch it, so it is put back here
  // for the tests that follow.
  b.select_version_category(QStringLiteral("releases"));
}

TEST_F(CreateInstanceController, LoaderListsFollowTheChosenVersionOnly) {
  auto& b = bridge();
  b.set_loader(QStringLiteral("Fabric"));
  // A leftover choice from before. Picking a game version must clear it but keep the loader
  // itself, as the checks below show.
  b.set_loader_version(QStringLiteral("0.1"));
  b.select_game_version(QStringLiteral("1.20.1"));
  // The request for 1.20.1 has now reached the service and is held there, so the next choice
  // surely overtakes it.
  ASSERT_TRUE(gate_.wait_arrivals(1));
  b.select_game_version(QStringLiteral("1.21.1"));
  EXPECT_EQ(b.loader_version(), QString());
  EXPECT_EQ(b.loader(), QStringLiteral("Fabric"));
  EXPECT_TRUE(b.any_loading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.fabric_loading(); }, 10000));
  EXPECT_TRUE(b.fabric_available());
  // The counts tell the lists apart: 1.21.1 has two entries and 1.20.1 has one.
  ASSERT_EQ(b.fabric_versions().rows().size(), 2u);
  EXPECT_EQ(b.fabric_versions().rows()[0].version, QStringLiteral("0.16.5"));

  // The held answer for 1.20.1 arrives late and is dropped.
  gate_.release();
  // A dropped answer gives no signal to wait for, so the late one gets a moment to arrive before
  // the list is checked again.
  QTest::qWait(300);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.any_loading(); }, 10000));
  EXPECT_EQ(b.fabric_versions().rows().size(), 2u);
  EXPECT_FALSE(b.quilt_available());  // its fetch failed: not available, not loading
  EXPECT_FALSE(b.quilt_loading());

  // The same version again fetches nothing and changes nothing.
  b.set_loader_version(QStringLiteral("0.16.5"));
  b.select_game_version(QStringLiteral("1.21.1"));
  EXPECT_FALSE(b.fabric_loading());
  EXPECT_EQ(b.loader_version(), QStringLiteral("0.16.5"));
}

TEST_F(CreateInstanceController, PictureFromTheChooser) {
  auto& b = bridge();
  const auto png = home_.root() / "pic.png";
  // The sides differ, so a picture that was turned or made square would fail the size check.
  QImage picture(40, 20, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
  pick(png);
  EXPECT_EQ(b.icon(), QString::fromStdString(png.string()));
  EXPECT_EQ(b.image().size(), QSize(40, 20));

  // A file that does not decode changes nothing and says why, as the
  // launcher's own background does; a cancelled chooser changes nothing.
  auto& notices = ui::globals::DataNotices::get();
  while (notices.count() > 0) notices.dismiss();
  const auto junk = home_.root() / "junk.png";
  pelmo_testing::write_file(junk, "not a picture");
  pick(junk);
  EXPECT_EQ(b.icon(), QString::fromStdString(png.string()));
  EXPECT_EQ(b.image().size(), QSize(40, 20));
  EXPECT_EQ(notices.text(),
            QStringLiteral("“junk.png” is not a picture the launcher can read, so the background "
                           "image was not changed."));
  pick("");
  EXPECT_EQ(b.icon(), QString::fromStdString(png.string()));
  // Cancelling neither adds a notice nor takes away the one about junk.png.
  EXPECT_EQ(notices.count(), 1);
  // A picture that does load withdraws the earlier notice, so the player is not left with a
  // complaint that no longer holds.
  pick(png);
  EXPECT_EQ(notices.count(), 0);

  // The picture gone by the time the instance is created: the instance is
  // made without it, and the player hears why.
  fs::remove(png);
  b.set_game_version(QStringLiteral("1.21.1"));
  b.set_loader(QStringLiteral("None"));
  b.create();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
  EXPECT_TRUE(instance::load_instance(root_, "1.21.1"));
  EXPECT_FALSE(fs::exists(root_ / "1.21.1" / "background"));
  // Only the start is compared, since the reason in the parentheses may differ between systems.
  EXPECT_TRUE(notices.text().startsWith(QStringLiteral("“pic.png” could not be copied (")))
      << notices.text().toStdString();
  notices.dismiss();
}

// The chooser stays open while the dialog goes on; a picture chosen after
// the dialog closed is not taken into the next one.
TEST_F(CreateInstanceController, APictureChosenAfterTheDialogClosedIsDropped) {
  auto& b = bridge();
  auto& flags = ui::globals::DialogFlags::get();
  const auto png = home_.root() / "pic.png";
  QImage picture(40, 20, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
  // Each run of this chooser waits until the test answers it, so the dialog can be used and closed
  // while the chooser is open.
  choosers::Gated zenity(home_.root() / "gated");
  flags.set_create_instance_open(true);
  b.pick_image(QStringLiteral("Images"));
  ASSERT_TRUE(zenity.wait_runs(1));
  b.refresh_versions();  // the dialog answers meanwhile
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, 10000));
  b.pick_image(QStringLiteral("Images"));  // the open chooser is the one
  flags.set_create_instance_open(false);
  zenity.answer(png.string());
  ASSERT_TRUE(choosers::answered());
  // Two calls to pick_image led to one run: the second found a chooser already open and started no
  // other.
  EXPECT_EQ(zenity.runs(), 1);
  EXPECT_TRUE(b.icon().isEmpty());
  EXPECT_TRUE(b.image().isNull());

  // The reopened dialog starts a second run and takes its picture, so dropping the late answer
  // does not stop later choices.
  flags.set_create_instance_open(true);
  b.pick_image(QStringLiteral("Images"));
  ASSERT_TRUE(zenity.wait_runs(2));
  zenity.answer(png.string());
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(b.icon(), QString::fromStdString(png.string()));
  flags.set_create_instance_open(false);
}

TEST_F(CreateInstanceController, WikiLinks) {
  bridge().open_version_wiki(QStringLiteral("1.21.1"));
  // The space becomes %20 and each slash %2F, so the whole id stays one part of the path and
  // cannot climb out of /w/.
  bridge().open_version_wiki(QStringLiteral("a b/../c"));
  EXPECT_EQ(opened_,
            (std::vector<std::string>{"https://minecraft.wiki/w/Java_Edition_1.21.1",
                                      "https://minecraft.wiki/w/Java_Edition_a%20b%2F..%2Fc"}));
  opened_.clear();
  register_controller(true);
  bridge().open_version_wiki(QStringLiteral("1.21.1"));
  // The three escaped bytes are one character in UTF-8, and the version follows without a
  // separator: %88 ends the character and 1.21.1 begins right after it.
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://zh.minecraft.wiki/w/Java%E7%89%881.21.1"}));
}

TEST_F(CreateInstanceController, CreatesTheInstanceAndSelectsIt) {
  auto& b = bridge();
  auto& flags = ui::globals::DialogFlags::get();
  // Set open by hand, so that the check further down can see the controller close the dialog after
  // a success.
  flags.set_create_instance_open(true);
  b.set_game_version(QStringLiteral("1.21.1"));
  b.set_loader(QStringLiteral("Fabric"));
  b.set_loader_version(QStringLiteral("0.16.5"));
  b.set_use_as_launcher_background(true);
  const auto png = home_.root() / "pic.png";
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
  b.set_icon(QString::fromStdString(png.string()));
  b.create();
  EXPECT_TRUE(b.creating());
  b.create();  // a second press while one runs does nothing
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
  // With no name typed, the proposed one is built from the choices: 1.21.1, then "-fabric", then
  // 0.16.5. Here it serves as both id and name.
  EXPECT_EQ(selected_, QStringLiteral("1.21.1-fabric0.16.5"));
  EXPECT_FALSE(flags.create_instance_open());
  auto loaded = instance::load_instance(root_, "1.21.1-fabric0.16.5");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config.name, "1.21.1-fabric0.16.5");
  EXPECT_EQ(loaded->config.runtime.mod_loader_type, instance::ModLoaderType::Fabric);
  EXPECT_EQ(loaded->config.runtime.mod_loader_version, "0.16.5");
  EXPECT_TRUE(loaded->config.use_as_launcher_background);
  EXPECT_TRUE(fs::exists(root_ / "1.21.1-fabric0.16.5" / "background"));
  // One instance, so the second press did not queue another creation behind the first.
  EXPECT_EQ(instance::list_instances(root_, instance::InstanceSort::Name)->size(), 1u);

  // The same name again takes the next free id; a name with a path stays inside.
  b.set_icon(QString());
  // Taken as a path, this name would lead from the instances directory up into the home directory
  // and leave an "x" there, which is what the loop looks for.
  b.set_name(QStringLiteral("../x"));
  b.create();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
  for (const auto& entry : fs::directory_iterator(home_.root()))
    EXPECT_NE(entry.path().filename(), "x");
  EXPECT_EQ(instance::list_instances(root_, instance::InstanceSort::Name)->size(), 2u);
}

// What the player typed is the name as typed, spaces included; only an empty
// name falls back on the proposed one.
TEST_F(CreateInstanceController, TypedNamesAreKeptAsTypedAndEmptyOnesFallBack) {
  auto& b = bridge();
  b.set_game_version(QStringLiteral("1.21.1"));
  const std::pair<const char*, const char*> cases[] = {
      {"", "1.21.1"}, {"  Delta  ", "  Delta  "}, {"   ", "   "}};
  for (const auto& [typed, name] : cases) {
    b.set_name(QString::fromUtf8(typed));
    // Cleared each round, or the id from the round before could pass for this one's.
    selected_.clear();
    b.create();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
    ASSERT_FALSE(selected_.isEmpty()) << typed;
    // Loaded by the id the controller reported and not by the typed name, because the folder's id
    // need not equal the name kept in the config.
    auto loaded = instance::load_instance(root_, selected_.toStdString());
    ASSERT_TRUE(loaded) << typed;
    EXPECT_EQ(loaded->config.name, name) << typed;
  }
}

TEST_F(CreateInstanceController, FailedCreationKeepsTheForm) {
  auto& b = bridge();
  auto& flags = ui::globals::DialogFlags::get();
  flags.set_create_instance_open(true);
  // A plain file takes the place of the instances directory, so nothing can be created below it,
  // whatever rights the test runs with.
  fs::remove_all(root_);
  pelmo_testing::write_file(root_, "a file where the instances belong");
  b.set_game_version(QStringLiteral("1.21.1"));
  b.create();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
  EXPECT_TRUE(flags.create_instance_open());
  // The fixed opening is checked and the cause after it left free, as its wording comes from the
  // failure itself.
  EXPECT_TRUE(b.create_error().startsWith(QStringLiteral("Could not create the instance: ")))
      << b.create_error().toStdString();
  EXPECT_EQ(b.game_version(), QStringLiteral("1.21.1"));
  EXPECT_TRUE(selected_.isEmpty());

  // Nothing is left at this path now. The retry succeeds with the form untouched, so creating an
  // instance also makes the instances directory when it does not exist.
  fs::remove(root_);
  b.create();
  EXPECT_EQ(b.create_error(), QString());  // cleared on the retry
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.creating(); }, 10000));
  EXPECT_EQ(selected_, QStringLiteral("1.21.1"));
  EXPECT_FALSE(flags.create_instance_open());
}

}  // namespace
