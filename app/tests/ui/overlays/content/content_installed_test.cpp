// Whether the details panel shows a project as installed, end to end: a real
// mod jar in the instance's mods folder, the fake Modrinth on loopback knowing
// that jar's digest, the overlay driven through its own callbacks the way the
// game view drives it, and the panel's markup reading the result.

#include "content_fixture.hpp"

namespace {

using namespace content_fixture;
namespace overlay = ui::overlays::content;
using widget_gallery::Page;

const std::string kProject = "AANobbMI";

std::string mod_jar(const std::string& version) {
  return pelmo_testing::JarWriter()
      .add("fabric.mod.json",
           json{{"schemaVersion", 1}, {"id", "sodium"}, {"version", version}, {"name", "Sodium"}}
               .dump())
      .bytes();
}

bool button_shown(Page& page, const char* name) {
  QQuickItem* item = page.find(name);
  return item != nullptr && item->isVisible();
}

QString installed_label(Page& page) {
  QQuickItem* label = page.find("installedVersionLabel");
  if (label == nullptr || !label->isVisible()) return {};
  QString text;
  for (auto* child : label->childItems()) text = child->property("text").toString();
  return text;
}

class ContentInstalled : public ContentOverlayFixture {
 protected:
  void SetUp() override {
    ContentOverlayFixture::SetUp();
    bridge().set_detail_busy(false);
    mods_ = root_ / "inst" / "mods";
    fs::create_directories(mods_);
    // The platform knows one file of the project: this jar, as version 1.2.
    jar_ = mod_jar("0.5.3+mc1.20.1");
    const auto digest = shared::digest::sha512_hex(jar_);
    const auto url = platforms_.add_file_body("sodium-fabric.jar", jar_);
    platforms_.add_modrinth(digest, {"v12", kProject, "1.2", url, {"fabric"}, {"1.20.1"}});
    platforms_.add_modrinth_project({kProject, "Sodium", "Fast", "", "team", {"jelly"}});
    platforms_.set_modrinth_versions(
        kProject, json::array({FakePlatforms::modrinth_version(
                      "1.2", {"1.20.1"}, url, "sodium-fabric.jar", digest, jar_.size())}));
    platforms_.mirror.serve_json("/modrinth/v2/project/" + kProject,
                                 {{"title", "Sodium"},
                                  {"description", "A modern rendering engine."},
                                  {"downloads", 52310448},
                                  {"followers", 19876},
                                  {"body", "Renders **faster**."}});
    json hit = hits("x", 1)[0];
    hit["project_id"] = kProject;
    hit["title"] = "Sodium";
    platforms_.set_modrinth_search(json::array({hit}), 1);
  }

  // The mods page as the game view opens it: the local list first.
  void open_local_mods() {
    game().open_content(QStringLiteral("mods"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  }
  // A click on the search result opens the panel; waits for it and its check.
  void open_details() {
    bridge().open_detail(QString::fromStdString(kProject));
    ASSERT_TRUE(bridge().detail_loading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_loading(); }, kWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  }

  fs::path mods_;
  std::string jar_;
};

}  // namespace

TEST_F(ContentInstalled, TheProjectsJarInTheInstanceShowsAsInstalled) {
  pelmo_testing::write_file(mods_ / "sodium-fabric-0.5.3.jar", jar_);
  open_local_mods();
  go_online("modrinth");
  open_details();
  EXPECT_EQ(bridge().detail_project_id().toStdString(), kProject);
  EXPECT_TRUE(bridge().detail_is_mod());
  EXPECT_TRUE(bridge().detail_installed());
  EXPECT_EQ(bridge().detail_installed_version(), "1.2");
  // Removal works on the files the check found.
  ASSERT_TRUE(state().detail);
  const auto& files = state().detail->installed_files;
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].path.filename(), "sodium-fabric-0.5.3.jar");

  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  page.settle();
  EXPECT_TRUE(button_shown(page, "removeButton"));
  EXPECT_FALSE(button_shown(page, "downloadButton"));
  EXPECT_FALSE(button_shown(page, "downloadBusyIndicator"));
  EXPECT_EQ(installed_label(page), "Installed: 1.2");
  page.grab().save(widget_gallery::screenshot_path("details-installed-check.png"));

  // Remove: the file goes and the panel offers the download again.
  bridge().remove_file();
  EXPECT_FALSE(fs::exists(mods_ / "sodium-fabric-0.5.3.jar"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  page.settle();
  EXPECT_FALSE(bridge().detail_installed());
  EXPECT_TRUE(button_shown(page, "downloadButton"));
  EXPECT_EQ(installed_label(page), "");
}

TEST_F(ContentInstalled, AJarWithOtherBytesIsNotTheProject) {
  // Same mod id and file name, other contents: a build the platform never saw.
  pelmo_testing::write_file(mods_ / "sodium-fabric-0.5.3.jar", mod_jar("0.5.3-local"));
  open_local_mods();
  go_online("modrinth");
  open_details();
  EXPECT_FALSE(bridge().detail_installed());
  EXPECT_EQ(bridge().detail_installed_version(), "");
  EXPECT_TRUE(state().detail->installed_files.empty());

  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  EXPECT_TRUE(button_shown(page, "downloadButton"));
  EXPECT_FALSE(button_shown(page, "removeButton"));
  EXPECT_EQ(installed_label(page), "");
}

TEST_F(ContentInstalled, ADownloadFromThePanelShowsAsInstalledAfterwards) {
  open_local_mods();
  go_online("modrinth");
  open_details();
  ASSERT_FALSE(bridge().detail_installed());
  bridge().install_project();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_busy(); }, kWait));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  EXPECT_EQ(pelmo_testing::read_file(mods_ / "sodium-fabric.jar"), jar_);
  EXPECT_TRUE(bridge().detail_installed());
  EXPECT_EQ(bridge().detail_installed_version(), "1.2");
}
