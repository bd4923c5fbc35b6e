// The file chooser off the UI thread, with a stand-in `zenity` that stays
// open until the test answers for the user.

#include "ui/services/app_config/chooser.hpp"

#include <gtest/gtest.h>

#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "choosers.hpp"
#include "support/ui/post.hpp"
#include "testing/fixtures.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "widget_gallery.hpp"

namespace {

namespace app_config = ui::services::app_config;

class Chooser : public ::testing::Test {
 protected:
  void SetUp() override { widget_gallery::app(); }

  // Opens the folder chooser; its answers are collected in `answers_`.
  bool open(app_config::Chooser& chooser, QObject* window) {
    return chooser.open(
        window, [] { return app_config::pick_folder("/srv/games"); },
        [this](std::string chosen) { answers_.push_back(std::move(chosen)); });
  }

  pelmo_testing::TempHome home_;
  choosers::Gated zenity_{home_.root() / "zenity"};
  std::vector<std::string> answers_;
};

TEST_F(Chooser, TheWindowGoesOnWhileItIsOpenAndTheAnswerLandsOnce) {
  QObject window;
  app_config::Chooser chooser;
  ASSERT_TRUE(open(chooser, &window));
  ASSERT_TRUE(zenity_.wait_runs(1));
  // The event loop runs meanwhile: a timer fires, a posted job runs.
  bool fired = false, posted = false;
  QTimer::singleShot(0, [&] { fired = true; });
  ASSERT_TRUE(support::ui::post(&window, [&] { posted = true; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired && posted; }, 10000));
  EXPECT_TRUE(chooser.is_open());
  EXPECT_EQ(app_config::running_choosers(), 1u);

  // Asking again while it is open starts no second chooser.
  EXPECT_FALSE(open(chooser, &window));
  zenity_.answer("/srv/games/new place");
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(answers_, (std::vector<std::string>{"/srv/games/new place"}));
  EXPECT_EQ(zenity_.runs(), 1);
  EXPECT_FALSE(chooser.is_open());

  // Closed again, it opens again; a cancelled one answers nothing.
  ASSERT_TRUE(open(chooser, &window));
  ASSERT_TRUE(zenity_.wait_runs(2));
  zenity_.cancel();
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(answers_.size(), 1u);
  EXPECT_FALSE(chooser.is_open());
}

TEST_F(Chooser, AnAnswerForAForgottenAskerOrAGoneWindowGoesNowhere) {
  auto window = std::make_unique<QObject>();
  app_config::Chooser chooser;

  // Forgotten while open (its view closed): dropped, and the next one opens at once.
  ASSERT_TRUE(open(chooser, window.get()));
  ASSERT_TRUE(zenity_.wait_runs(1));
  const auto dropped = support::ui::dropped_results();
  chooser.forget();
  EXPECT_FALSE(chooser.is_open());
  ASSERT_TRUE(open(chooser, window.get()));
  ASSERT_TRUE(zenity_.wait_runs(2));
  zenity_.answer("/late");
  zenity_.answer("/current");
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(support::ui::dropped_results(), dropped + 1);
  EXPECT_EQ(answers_, (std::vector<std::string>{"/current"}));

  // An asker that goes away drops the answer of its open chooser.
  answers_.clear();
  {
    app_config::Chooser gone;
    ASSERT_TRUE(open(gone, window.get()));
    ASSERT_TRUE(zenity_.wait_runs(3));
  }
  zenity_.answer("/for nobody");
  ASSERT_TRUE(choosers::answered());
  EXPECT_EQ(support::ui::dropped_results(), dropped + 2);

  // So does a window that is gone.
  ASSERT_TRUE(open(chooser, window.get()));
  ASSERT_TRUE(zenity_.wait_runs(4));
  window.reset();
  zenity_.answer("/no window");
  ASSERT_TRUE(choosers::answered());
  EXPECT_TRUE(answers_.empty());
}

}  // namespace
