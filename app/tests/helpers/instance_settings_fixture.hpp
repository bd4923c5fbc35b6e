#pragma once
// The instance settings controller and the removal dialog's over real
// instance directories in a temporary home: instances written from their
// configs, a wide picture, the two controllers installed with the services a
// test gives, sharing one file queue and linked as the program links them,
// and saves counted from the log. Shared by the controller, overlay,
// option-row and removal tests.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>
#include <string>

#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/overlays/instance_removal/controller.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/services/instance_file_queue.hpp"
#include "ui/services/selection.hpp"
#include "widget_gallery.hpp"

namespace instance_settings_fixture {

namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;
namespace ir = ui::overlays::instance_removal;

class InstanceSettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    settings_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  }
  void TearDown() override { end_program(); }

  void add_instance(const char* id, const instance::InstanceConfig& config) {
    ASSERT_TRUE(instance::create_instance(root_, config, id));
  }
  // A 1920 x 1080 picture whose colour changes across it, so that fades show.
  fs::path write_wide_picture(const char* name = "wide.png") {
    QImage picture(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.setPixel(x, y, qRgb(40 + x / 12, 90, 160 - y / 10));
    const fs::path file = home_.root() / name;
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string())));
    return file;
  }
  // The controllers with `services` and `removal`; the game view's refreshes are counted.
  void install(is::Services services, ir::Services removal = ir::Services::defaults()) {
    end_program();
    services.refresh_game_view = [this] { ++refreshes_; };
    services.removal.request_delete = [this](const std::string& id) {
      removal_->request_delete(id);
    };
    services.removal.request_reset = [this](const std::string& id) { removal_->request_reset(id); };
    removal.refresh_game_view = [this] { ++refreshes_; };
    removal.form.save_pending = [this] { controller_->save_pending(); };
    removal.form.close = [this] { controller_->close(); };
    removal.form.drop_saves_of = [this](const std::string& id) { controller_->drop_saves_of(id); };
    auto files = std::make_shared<ui::services::InstanceFileQueue>();
    controller_ = std::make_unique<is::InstanceSettingsController>(
        &window_, is::Setup{root_, settings_, &selection_, files}, std::move(services));
    removal_ = std::make_unique<ir::InstanceRemovalController>(
        &window_, ir::Setup{root_, data_dir_, files}, std::move(removal));
  }
  // As the program ends: a running removal stops, then the edits are written.
  void end_program() {
    removal_.reset();
    controller_.reset();
  }
  // Opens the overlay on `id` as the game view's settings button does.
  void open_on(const char* id) {
    selection_.set_current_instance(id);
    controller_->open();
  }
  instance::InstanceConfig stored(const char* id) {
    auto loaded = instance::load_instance(root_, id);
    EXPECT_TRUE(loaded);
    return loaded ? loaded->config : instance::InstanceConfig{};
  }
  // Waits for the writes the controller has started (and the one pending).
  void settle_writes() {
    controller_->finish_writes();
    QCoreApplication::processEvents();
  }
  std::size_t saves() const { return log_.count("instance", "Updated instance"); }

  pelmo_testing::LogCapture log_;
  pelmo_testing::TempHome home_;
  QObject window_;
  fs::path root_;
  fs::path data_dir_;  // where a deletion or reset is recorded; none by default
  std::shared_ptr<context::SettingsStore> settings_;
  ui::services::Selection selection_;
  int refreshes_ = 0;
  std::unique_ptr<is::InstanceSettingsController> controller_;
  std::unique_ptr<ir::InstanceRemovalController> removal_;
};

}  // namespace instance_settings_fixture
