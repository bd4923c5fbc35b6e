// The instance settings controller on the real instance store in a temporary
// home, the real task runtime and a stub `zenity` on PATH.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "instance_settings_fixture.hpp"
#include "testing/small_disk.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/services/instance_read.hpp"

namespace {

namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;
namespace ir = ui::overlays::instance_removal;
using ui::globals::InstanceConfirmBridge;
using ui::globals::InstanceSettingsBridge;

// Seeds two instances, "survival" with launch settings of its own and "plain" without, so that a
// test can compare the two or switch between them. A test sets properties on the bridge as the
// markup would and then calls field_changed(), since setting a property alone saves nothing. The
// controller gathers such edits into one delayed save. The result is checked twice: on the bridge
// for what is shown, and through stored() for what was kept.
class InstanceSettingsController : public instance_settings_fixture::InstanceSettingsFixture {
 protected:
  void SetUp() override {
    InstanceSettingsFixture::SetUp();
    instance::InstanceConfig survival;
    survival.name = "Survival";
    survival.runtime.minecraft = "1.21.1";
    survival.runtime.mod_loader_type = instance::ModLoaderType::Fabric;
    survival.runtime.mod_loader_version = "0.16.5";
    survival.launch_config.enable_instance_specific_settings = true;
    survival.launch_config.max_memory = 1024;
    survival.launch_config.java_path = "/opt/java";
    add_instance("survival", survival);
    // The delete and reset dialogs take their play time from this log. From 10:00:00 to 10:59:59
    // is 59 minutes and 59 seconds, which they must show as "60" and "minutes"; a text cut down to
    // whole minutes would say 59.
    pelmo_testing::write_file(root_ / "survival" / "logs" / "latest.log",
                              "[10:00:00] start\n[10:59:59] stop\n");  // 3599 s
    instance::InstanceConfig plain;
    plain.name = "Plain";
    plain.runtime.minecraft = "1.20.1";
    add_instance("plain", plain);

    // The real picker runs: a stub zenity answers with $PELMO_TEST_PICK.
    bin_ = home_.root() / "bin";
    pelmo_testing::write_file(bin_ / "zenity", "#!/bin/sh\nprintf '%s\\n' \"$PELMO_TEST_PICK\"\n");
    // The search along PATH passes over a file that may not be executed, so without this
    // permission the stub would never be run.
    fs::permissions(bin_ / "zenity", fs::perms::owner_all);
    // Copied into a string before setenv below changes the variable, as the pointer from getenv
    // need not stay valid after that.
    old_path_ = std::getenv("PATH");
    // The stub's folder goes in front, so it is found before an installed zenity, while the rest
    // of the old search path still works.
    setenv("PATH", (bin_.string() + ":" + old_path_).c_str(), 1);
    install(is::Services::defaults());
  }
  void TearDown() override {
    // The base winds down first, with the stub still on PATH; the old search path comes back once
    // that has returned.
    InstanceSettingsFixture::TearDown();
    setenv("PATH", old_path_.c_str(), 1);
  }

  InstanceSettingsBridge& form() { return InstanceSettingsBridge::get(); }
  InstanceConfirmBridge& confirm() { return InstanceConfirmBridge::get(); }

  // Opens an instance and waits until its form is there. The open flag is lowered first, or the
  // wait would end at once on the flag the previous instance left behind. Emptying the name shows
  // that a name seen later was loaded anew, and it does no harm to an edit still waiting to be
  // saved, because a blank name is not stored.
  void open(const char* id) {
    form().set_open(false);
    form().set_name(QString());
    open_on(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().open(); }, 10000));
  }
  void settle() { settle_writes(); }

  fs::path bin_;
  std::string old_path_;
  // The stub chooser's answer, this test's own.
  pelmo_testing::ScopedEnv pick_{"PELMO_TEST_PICK", std::nullopt};
};

// An empty list of missing handlers after install() means that no callback of either bridge was
// left unconnected.
TEST_F(InstanceSettingsController, EveryCallbackHasAHandler) {
  EXPECT_EQ(form().missing_handlers(), QStringList());
  EXPECT_EQ(confirm().missing_handlers(), QStringList());
}

TEST_F(InstanceSettingsController, OpeningFillsTheForm) {
  // With no current instance the refusal comes at once, so the flag and the log are checked
  // without waiting.
  open_on("");
  EXPECT_FALSE(form().open());
  EXPECT_TRUE(log_.contains(is::kFormTarget, "opened without a current instance"));

  // Set beforehand so that the check after opening proves something: a rename left running must be
  // ended by the opening, not carried over to the next instance.
  form().set_editing(true);
  open("survival");
  EXPECT_EQ(form().name(), "Survival");
  EXPECT_EQ(form().loader_name(), "Fabric");
  EXPECT_EQ(form().game_version(), "1.21.1");
  EXPECT_FALSE(form().editing());
  EXPECT_TRUE(form().enable_instance_specific_settings());
  EXPECT_EQ(form().max_memory(), "1024");
  // No collector is stored for this instance, and the form shows that as an empty text instead of
  // naming a default.
  EXPECT_EQ(form().gc(), "");
  EXPECT_FALSE(form().has_background());

  // The second instance has no loader and no memory of its own, so "Fabric" and "1024" from the
  // first must be cleared, not left standing in the boxes.
  open("plain");
  EXPECT_EQ(form().loader_name(), "");
  EXPECT_EQ(form().max_memory(), "");
  EXPECT_FALSE(form().enable_instance_specific_settings());

  form().set_open(false);
  // No folder has this id. The flag was lowered just before because the previous form was still
  // open, so it could be true below only if the failed load had raised it.
  open_on("gone");
  settle();
  EXPECT_FALSE(form().open());
}

TEST_F(InstanceSettingsController, ABurstOfEditsIsOneSaveOfTheLastValue) {
  open("survival");
  // Four keystrokes, each reported as an edit. The loop does not return to the event loop, so no
  // timer can fire in between and the count is still 0 after it.
  for (const char* typed : {"4", "40", "409", "4096"}) {
    form().set_max_memory(typed);
    form().field_changed();
  }
  EXPECT_EQ(saves(), 0u);
  ASSERT_TRUE(QTest::qWaitFor([&] { return saves() > 0; }, 10000));
  // Twice the save delay passes before counting, which gives a wrongly queued second save the time
  // to show up.
  QTest::qWait(2 * is::kSaveDelayMs);
  EXPECT_EQ(saves(), 1u);
  const auto saved = stored("survival");
  EXPECT_EQ(saved.launch_config.max_memory, 4096u);
  EXPECT_EQ(saved.launch_config.java_path, "/opt/java");
  // The record started without this key, and an absent optional does not equal false, so the check
  // fails unless the save wrote the key.
  EXPECT_EQ(saved.launch_config.fullscreen, false);  // shown, so now present
  EXPECT_EQ(refreshes_, 0);                          // memory only: nothing the game view shows

  form().set_name("Renamed");
  form().field_changed();
  settle();
  EXPECT_EQ(stored("survival").name, "Renamed");
  // The refresh is waited for separately, as it may come after the write that settle() waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes_ == 1; }, 10000));
  // Compared with the opening, every later save still carries the rename.
  form().set_width("800");
  form().field_changed();
  settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return refreshes_ == 2; }, 10000));
}

// A box that loses the focus shows what the instance keeps: a refused size
// or memory gives way to the stored one, an empty box stays empty (the
// launcher's own setting), "+2048" is written as it is stored.
TEST_F(InstanceSettingsController, RefusedNumbersShowTheStoredValueOnceTheBoxIsLeft) {
  open("survival");
  // typed is the raw text put in the box, shown what the box reads once settle_numbers() has run.
  // "12x" gives 1024 and not 12: the text has to be a number as a whole, a leading part does not
  // count.
  struct Case {
    const char* typed;
    const char* shown;
  };
  for (const Case& c : {Case{"0", "1024"}, Case{"-1", "1024"}, Case{"12x", "1024"}, Case{"", ""},
                        Case{" +2048 ", "2048"}}) {
    form().set_max_memory(QString::fromLatin1(c.typed));
    form().field_changed();
    form().settle_numbers();
    EXPECT_EQ(form().max_memory(), QString::fromLatin1(c.shown)) << '"' << c.typed << '"';
    // The empty box has cleared the stored memory, so 1024 is put back for the next case to start
    // from a stored value again.
    if (*c.shown == 0) {
      form().set_max_memory(QStringLiteral("1024"));
      form().field_changed();
    }
  }
  form().set_width(QStringLiteral("0"));
  form().field_changed();
  form().settle_numbers();
  EXPECT_EQ(form().width(), "");  // none stored: the launcher's width applies
  settle();
  // This value comes from the last case, " +2048 ", stored without its blanks and sign. The
  // refused width after it has not disturbed it.
  EXPECT_EQ(stored("survival").launch_config.max_memory, 2048u);
}

// Three ways in which an edit could be lost while its timer is still running: the form closes,
// another instance takes its place, or the launcher ends. In each of them the edit has to be
// written, and to the instance it was made on.
TEST_F(InstanceSettingsController, ClosingQuittingOrSwitchingWritesThePendingEdit) {
  open("survival");
  form().set_max_memory("2048");
  form().field_changed();
  form().close();
  EXPECT_FALSE(form().open());
  controller_->finish_writes(10000);  // only what close started: the timer has not fired
  EXPECT_EQ(stored("survival").launch_config.max_memory, 2048u);

  open("survival");
  form().set_max_memory("3072");
  form().field_changed();
  // The boxes are about to be filled from "plain". The waiting 3072 must be taken from them for
  // "survival" before that, or it would be lost or end up in the wrong record.
  open("plain");  // the other instance's form replaces this one
  settle();
  EXPECT_EQ(stored("survival").launch_config.max_memory, 3072u);
  EXPECT_EQ(form().name(), "Plain");

  form().set_name("Plainer");
  form().field_changed();
  // Called straight after the edit, so finish_writes() must itself start the save that is still
  // waiting for its timer, besides waiting for running ones.
  controller_->finish_writes(10000);  // as at exit
  EXPECT_EQ(stored("plain").name, "Plainer");
}

TEST_F(InstanceSettingsController, SwitchingOwnSettingsAndLaterEditsKeepTheCopiedKeys) {
  // These are the launcher's own launch settings, which an instance copies when its switch is
  // turned on. The server is set because a later edit of the memory must not drop a copied key
  // that it did not touch.
  ASSERT_TRUE(settings_->update([](config::Config& c) {
    c.launch.server = config::Server{"play.example.org", 25566};
    c.launch.max_memory = 6144;
  }));
  open("plain");
  // Two steps, as with the real switch: the property holds its position, and
  // set_specific_settings() makes the controller copy or clear the launch keys. After it the form
  // shows the launcher's 6144.
  form().set_enable_instance_specific_settings(true);
  form().set_specific_settings(true);
  EXPECT_EQ(form().max_memory(), "6144");
  EXPECT_EQ(form().gc(), "G1");
  form().set_max_memory("7000");
  form().field_changed();
  settle();
  auto saved = stored("plain").launch_config;
  EXPECT_EQ(saved.max_memory, 7000u);
  // Asserted, not expected, because the next line dereferences the optional.
  ASSERT_TRUE(saved.server);
  EXPECT_EQ(saved.server->ip, "play.example.org");
  EXPECT_EQ(saved.launcher_name, "Pelmo_Launcher");

  // Off clears the launch keys; a rename while off leaves them cleared.
  form().set_enable_instance_specific_settings(false);
  form().set_specific_settings(false);
  EXPECT_EQ(form().max_memory(), "");
  form().set_name("Renamed");
  form().field_changed();
  settle();
  saved = stored("plain").launch_config;
  // Compared with a whole default record, so one launch key left behind would fail here, including
  // those the form does not show.
  EXPECT_EQ(saved, instance::InstanceLaunchConfig{});
  EXPECT_EQ(stored("plain").name, "Renamed");
}

// The reset covers the collector and the wrap command but not the memory, which stays at 5000. The
// collector goes to "G1" and is stored as such, though the instance had none stored when it was
// opened; it does not go back to empty.
TEST_F(InstanceSettingsController, ResetPutsTheAdvancedOptionsBack) {
  open("survival");
  form().set_gc("Z");
  form().set_wrap_command("prime-run");
  form().set_max_memory("5000");
  form().field_changed();
  EXPECT_TRUE(form().advanced_customised());
  form().reset_advanced_options();
  EXPECT_EQ(form().gc(), "G1");
  EXPECT_EQ(form().wrap_command(), "");
  EXPECT_EQ(form().max_memory(), "5000");
  EXPECT_FALSE(form().advanced_customised());
  settle();
  const auto saved = stored("survival").launch_config;
  EXPECT_EQ(saved.gc, config::GcType::G1);
  EXPECT_EQ(saved.wrap_command, "");
  EXPECT_EQ(saved.max_memory, 5000u);
}

// The box may be empty while the rename runs, and even a completed save then keeps the old name.
// The box gets the stored name back when editing ends, not at the save, so that the user can clear
// it and type a new one.
TEST_F(InstanceSettingsController, ABlankNameIsNotStoredAndComesBackWhenTheRenameEnds) {
  open("survival");
  form().set_editing(true);
  form().set_name("");
  form().field_changed();
  settle();
  EXPECT_EQ(stored("survival").name, "Survival");
  form().set_editing(false);
  EXPECT_EQ(form().name(), "Survival");
}

TEST_F(InstanceSettingsController, BackgroundIsPickedPreviewedAndRemoved) {
  const auto file = write_wide_picture();
  open("survival");
  // The stub now prints an empty line and exits normally. An empty answer counts as a cancelled
  // choice and leaves the instance without a picture.
  setenv("PELMO_TEST_PICK", "", 1);  // cancelled
  form().pick_background_image("Images");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
  EXPECT_FALSE(form().has_background());

  setenv("PELMO_TEST_PICK", file.c_str(), 1);
  form().pick_background_image("Images");
  // Busy is raised within the call itself, so the wait below cannot end before the work has begun.
  EXPECT_TRUE(form().busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
  EXPECT_TRUE(form().has_background());
  EXPECT_TRUE(form().use_as_launcher_background());
  const QImage preview = form().background_preview();
  // The preview fades in over its left half, 960 of 1920 pixels. At x 480 the alpha is 480/960 of
  // 255, or 127.5, cut to 127; x 1000 lies past the half and is opaque. The size is asserted first
  // because pixels that far out are read.
  ASSERT_EQ(preview.size(), QSize(1920, 1080));
  EXPECT_EQ(qAlpha(preview.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(preview.pixel(480, 10)), 127);
  EXPECT_EQ(qAlpha(preview.pixel(1000, 10)), 255);
  // One refresh, for the picture taken; the cancelled choice before it caused none.
  EXPECT_EQ(refreshes_, 1);
  settle();
  EXPECT_TRUE(stored("survival").use_as_launcher_background);

  form().remove_background_image();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
  EXPECT_FALSE(form().has_background());
  EXPECT_TRUE(form().background_preview().isNull());
  EXPECT_TRUE(form().use_as_launcher_background());
  EXPECT_FALSE(fs::exists(root_ / "survival" / "background"));
  // The file is already gone, so this second removal fails. It has to be logged and must still
  // clear the busy flag, or the form would stay locked.
  form().remove_background_image();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
  EXPECT_TRUE(log_.contains(is::kFormTarget, "failed to remove the background of 'survival'"));

  // A file that does not decode: the flag stays, no preview.
  pelmo_testing::write_file(root_ / "survival" / "background", "not an image");
  // Opened again so that the new file is read from disk. The background flag tells that a file is
  // there, not that it can be drawn, hence a true flag beside an empty preview.
  open("survival");
  EXPECT_TRUE(form().has_background());
  EXPECT_TRUE(form().background_preview().isNull());
  EXPECT_TRUE(log_.contains(ui::services::kReadTarget, "failed to decode '"));
}

// A picked file the launcher cannot draw is refused with its reason, as the
// launcher's own background refuses it: the instance keeps what it had.
TEST_F(InstanceSettingsController, APickedFileThatIsNoPictureIsRefusedWithItsReason) {
  // Notices queue up in a shared object. Any left from before are dismissed, as text() would
  // otherwise show one of them instead of the refusal under test.
  auto& notices = ui::globals::DataNotices::get();
  while (notices.count() > 0) notices.dismiss();
  const auto sky = write_wide_picture("sky.png");
  const std::string bytes = pelmo_testing::read_file(sky);
  pelmo_testing::write_file(home_.root() / "notes.png", "not a picture at all\n");
  // The first half of a real PNG still begins like a picture but cannot be decoded to its end. It
  // must get the "damaged" text, while the plain text file, despite its .png name, is told apart
  // by its content.
  pelmo_testing::write_file(home_.root() / "cut.png", bytes.substr(0, bytes.size() / 2));
  struct Refused {
    const char* file;
    const char* says;
  };
  const Refused refused[] = {
      {"notes.png",
       "“notes.png” is not a picture the launcher can read, so the background image was not "
       "changed."},
      {"cut.png",
       "“cut.png” is damaged, incomplete or too large to show, so the background image was not "
       "changed."},
  };
  open("survival");
  // The first round starts without a background. The good picture taken at the end of that round
  // is the one the second round must find untouched after each refusal.
  for (bool had_one : {false, true}) {
    for (const auto& r : refused) {
      SCOPED_TRACE(testing::Message() << r.file << " with a picture before: " << had_one);
      // The bytes are compared, not just the presence of the file, so a refused pick that
      // overwrote the old picture would be noticed. No file counts as an empty string.
      const auto before = fs::exists(root_ / "survival" / "background")
                              ? pelmo_testing::read_file(root_ / "survival" / "background")
                              : std::string();
      const bool used = form().use_as_launcher_background();
      setenv("PELMO_TEST_PICK", (home_.root() / r.file).c_str(), 1);
      form().pick_background_image("Images");
      ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
      EXPECT_EQ(notices.text(), QString::fromUtf8(r.says));
      EXPECT_EQ(form().has_background(), had_one);
      EXPECT_EQ(form().use_as_launcher_background(), used);
      EXPECT_EQ(fs::exists(root_ / "survival" / "background")
                    ? pelmo_testing::read_file(root_ / "survival" / "background")
                    : std::string(),
                before);
      // A refused pick refreshes nothing. The 1 in the second round comes from the good picture
      // that ended the first.
      EXPECT_EQ(refreshes_, had_one ? 1 : 0);
      notices.dismiss();
    }
    // The next good picture is taken, and says nothing.
    setenv("PELMO_TEST_PICK", sky.c_str(), 1);
    // Removing first means that has_background() can become true below only through the new pick.
    // In the first round there is nothing to remove, and the call just ends.
    form().remove_background_image();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy(); }, 10000));
    form().pick_background_image("Images");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form().busy() && form().has_background(); }, 10000));
    EXPECT_EQ(notices.count(), 0) << notices.text().toStdString();
    EXPECT_EQ(pelmo_testing::read_file(root_ / "survival" / "background"), bytes);
  }
}

TEST_F(InstanceSettingsController, DeleteFillsTheDialogAndRemovesOnce) {
  auto& flags = ui::globals::DialogFlags::get();
  open("survival");
  form().set_max_memory("4444");
  form().field_changed();
  form().request_delete();
  // The form closes within the call, while the dialog opens later, hence the wait on the next
  // line.
  EXPECT_FALSE(form().open());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  EXPECT_EQ(confirm().instance_id(), "survival");
  EXPECT_EQ(confirm().instance_name(), "Survival");
  EXPECT_EQ(confirm().mod_loader(), "Fabric");
  EXPECT_EQ(confirm().play_time_value(), "60");
  EXPECT_EQ(confirm().play_time_unit(), "minutes");
  // The edit was written before the dialog could delete anything; cancel keeps it.
  confirm().cancel();
  EXPECT_FALSE(flags.instance_confirm_open());
  settle();
  EXPECT_EQ(stored("survival").launch_config.max_memory, 4444u);

  // The form is closed by now, but the controller still holds the loaded instance, so a second
  // request works without opening it again.
  form().request_delete();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  confirm().confirm();
  confirm().confirm();  // a second click while the first runs
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags.instance_confirm_open(); }, 10000));
  EXPECT_FALSE(confirm().busy());
  EXPECT_FALSE(fs::exists(root_ / "survival"));
  // Two clicks, one deletion: the second must be dropped while the first is running, and the
  // cancelled dialog before must not have deleted anything.
  EXPECT_EQ(log_.count("instance", "Deleted "), 1u);
  EXPECT_EQ(refreshes_, 1);
}

TEST_F(InstanceSettingsController, DeleteRefusesIdsOutsideTheRootAndSparesLinkTargets) {
  auto& flags = ui::globals::DialogFlags::get();
  // "../x" leads out of the instances folder, the empty id would name that folder itself, and
  // "a/b" reaches below an instance. The dialog is raised by hand, since such an id cannot come
  // from opening an instance here.
  for (const char* bad : {"../x", "", "a/b"}) {
    flags.set_instance_confirm_open(true);
    confirm().set_instance_id(QString::fromLatin1(bad));
    confirm().confirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
    // A refused deletion keeps the dialog open. It is still open after the loop, which the wait
    // for it to close further down relies on.
    EXPECT_TRUE(flags.instance_confirm_open()) << bad;
  }
  EXPECT_EQ(log_.count(ir::kTarget, "failed to delete the instance"), 3u);

  const auto outside = home_.root() / "elsewhere";
  instance::InstanceConfig linked;
  linked.name = "Linked";
  // A complete instance outside the root, so that the link under the root leads to something a
  // deletion could really destroy.
  ASSERT_TRUE(instance::create_instance(home_.root(), linked, "elsewhere"));
  fs::create_directory_symlink(outside, root_ / "linked");
  confirm().set_instance_id("linked");
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags.instance_confirm_open(); }, 10000));
  // symlink_status looks at the link itself. A plain exists() would follow it, and a link whose
  // target had been deleted would then pass as removed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "linked")));
  EXPECT_TRUE(fs::exists(outside / "instance.toml"));
}

// The entries of an instance's folder, by name.
std::set<std::string> entries_of(const fs::path& dir) {
  std::set<std::string> names;
  // One level deep and with dot files included, so ".install.lock" counts as an entry but the
  // contents of "saves" do not.
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

TEST_F(InstanceSettingsController, ResetSendsTheGameDataToTheTrashAndKeepsTheInstance) {
  auto& flags = ui::globals::DialogFlags::get();
  auto& notices = ui::globals::DataNotices::get();
  while (notices.count() > 0) notices.dismiss();
  std::vector<std::string> changed;
  auto removal = ir::Services::defaults();
  // One service is replaced to record the ids it is called with; the others stay real, so the
  // files do move to the trash.
  removal.content_changed = [&](const std::string& id) { changed.push_back(id); };
  install(is::Services::defaults(), std::move(removal));
  const fs::path dir = root_ / "survival";
  ASSERT_TRUE(instance::set_background(root_, write_wide_picture(), "survival"));
  pelmo_testing::write_file(dir / "saves" / "World" / "level.dat", "world");
  pelmo_testing::write_file(dir / "mods" / "sodium.jar", "jar");
  pelmo_testing::write_file(dir / "options.txt", "lang:de_de\n");
  pelmo_testing::write_file(dir / ".install.lock", "ok");
  const auto background = pelmo_testing::read_file(dir / "background");

  open("survival");
  form().set_max_memory("2048");
  form().field_changed();
  form().request_reset();
  // The instance stays, and so do its settings behind the question.
  EXPECT_TRUE(form().open());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  EXPECT_TRUE(confirm().reset());
  EXPECT_EQ(confirm().instance_id(), "survival");
  EXPECT_EQ(confirm().instance_name(), "Survival");
  EXPECT_EQ(confirm().play_time_value(), "60");
  EXPECT_EQ(confirm().reset_warning(),
            "Resetting this instance will lose all saves, resource packs, and other game data. "
            "Only instance configuration will be preserved");
  EXPECT_EQ(confirm().detail(), "The game data goes to the trash, from where it can be restored.");
  confirm().cancel();
  EXPECT_FALSE(flags.instance_confirm_open());
  settle();
  // The seven are instance.toml, background, logs, saves, mods, options.txt and .install.lock.
  EXPECT_EQ(entries_of(dir).size(), 7u);  // nothing went
  EXPECT_EQ(stored("survival").launch_config.max_memory, 2048u);

  form().request_reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  form().set_max_memory("3072");  // an edit still waiting is kept by the reset
  form().field_changed();
  confirm().confirm();
  confirm().confirm();  // a second click while the first runs
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags.instance_confirm_open(); }, 10000));
  EXPECT_FALSE(confirm().busy());
  EXPECT_EQ(log_.count("instance", "Reset "), 1u);
  // The whole set is compared, so a game file left behind fails as surely as a kept file that went
  // missing.
  EXPECT_EQ(entries_of(dir), (std::set<std::string>{"background", "instance.toml"}));
  EXPECT_EQ(pelmo_testing::read_file(dir / "background"), background);
  const auto kept = stored("survival");
  EXPECT_EQ(kept.name, "Survival");
  EXPECT_EQ(kept.launch_config.max_memory, 3072u);
  EXPECT_EQ(kept.launch_config.java_path, "/opt/java");
  EXPECT_EQ(kept.runtime.mod_loader_version, "0.16.5");
  // The game data lies in the desktop's trash, which can put it back.
  const fs::path trash = home_.data_home() / "Trash";
  // Each entry of the folder is trashed by itself, which is why "saves" lies directly under
  // "files" and not below a "survival" folder.
  EXPECT_EQ(pelmo_testing::read_file(trash / "files" / "saves" / "World" / "level.dat"), "world");
  EXPECT_EQ(pelmo_testing::read_file(trash / "files" / "mods" / "sodium.jar"), "jar");
  // The entry's info file holds the place it came from; a desktop needs that path to restore it.
  EXPECT_NE(pelmo_testing::read_file(trash / "info" / "saves.trashinfo")
                .find("Path=" + (dir / "saves").string()),
            std::string::npos);
  // The instance stays the one shown, and the lists read it again.
  EXPECT_EQ(selection_.current_instance(), "survival");
  EXPECT_TRUE(form().open());
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(changed, std::vector<std::string>{"survival"});
  EXPECT_EQ(notices.text(), "The game data of Survival was moved to the trash.");
  notices.dismiss();
  // Sorted by name, "Plain" comes before "Survival", so index 1 is the instance that was reset.
  auto listed = instance::list_instances(root_, instance::InstanceSort::Name);
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 2u);
  EXPECT_FALSE((*listed)[1].installed);  // "survival": the next Play installs it again

  // The delete that follows asks as a delete again.
  form().request_delete();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  // The dialog serves both questions. The reset flag must be lowered again here, or a delete would
  // be asked, and carried out, as a reset.
  EXPECT_FALSE(confirm().reset());
  confirm().cancel();
}

// A disk mounted in the instance's folder (here a read-only one) is left
// whole, never emptied; the dialog stays and names it.
TEST_F(InstanceSettingsController, AResetLeavesADiskMountedInTheFolderAndSaysSo) {
  auto& flags = ui::globals::DialogFlags::get();
  const fs::path dir = root_ / "survival";
  pelmo_testing::SmallDisk saves(dir / "saves", 64 * 1024);
  // Mounting may not be possible on the machine. The test is then skipped with the reason, since
  // an ordinary folder would simply go to the trash.
  if (!saves.mounted()) GTEST_SKIP() << saves.why_not();
  pelmo_testing::write_file(dir / "saves" / "World" / "level.dat", "world");
  // Done after the world file is written, as nothing can be written there afterwards.
  ASSERT_TRUE(saves.set_read_only(true));
  pelmo_testing::write_file(dir / "mods" / "sodium.jar", "jar");

  open("survival");
  form().request_reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags.instance_confirm_open(); }, 10000));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_TRUE(flags.instance_confirm_open());
  EXPECT_EQ(pelmo_testing::read_file(dir / "saves" / "World" / "level.dat"), "world");
  EXPECT_FALSE(fs::exists(dir / "mods"));
  EXPECT_TRUE(fs::exists(dir / "instance.toml"));
  // The two entries moved are logs and mods. The mounted saves folder is named but not counted,
  // and instance.toml belongs to what a reset keeps.
  EXPECT_EQ(confirm().detail(),
            "Entries moved to the trash: 2. Left whole, as another disk or mount is there: saves.");
  EXPECT_EQ(selection_.current_instance(), "survival");
  confirm().cancel();
  EXPECT_FALSE(flags.instance_confirm_open());
  ASSERT_TRUE(saves.set_read_only(false));
}

// The fixture has created instances but opened none. Each call must return without a save or a
// dialog, as there is no record it could apply to.
TEST_F(InstanceSettingsController, WithoutALoadedInstanceEditsDoNothing) {
  form().field_changed();
  form().set_specific_settings(true);
  form().reset_advanced_options();
  form().request_delete();
  form().request_reset();
  settle();
  EXPECT_EQ(saves(), 0u);
  EXPECT_FALSE(ui::globals::DialogFlags::get().instance_confirm_open());
}

}  // namespace
