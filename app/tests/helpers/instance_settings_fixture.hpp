#pragma once
// The instance settings controller over real instance directories in a
// temporary home: instances written from their configs, a wide picture, the
// controller installed with the services a test gives, and saves counted from
// the log. Shared by the controller, overlay and option-row tests.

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
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/services/selection.hpp"
#include "widget_gallery.hpp"

namespace instance_settings_fixture {

namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;

class InstanceSettingsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    settings_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  }
  void TearDown() override { controller_.reset(); }  // finishes its writes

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
  // The controller with `services`; the game view's refreshes are counted.
  void install(is::Services services) {
    services.refresh_game_view = [this] { ++refreshes_; };
    controller_.reset();
    controller_ = std::make_unique<is::InstanceSettingsController>(
        &window_, is::Setup{root_, settings_, &selection_, data_dir_}, std::move(services));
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
};

}  // namespace instance_settings_fixture
