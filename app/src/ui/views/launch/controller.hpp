#pragma once
// The launch view's controller: one launch attempt of the current instance at
// a time, its events turned into what the view shows, and what happens when
// the game has started, the user cancels or the view is left.

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/config.hpp"
#include "instance/instances.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/services/selection.hpp"
#include "ui/shared_config.hpp"
#include "usecases/launch/launch.hpp"

namespace context {
struct AppContext;
}
namespace ui::globals {
class LaunchProgressBridge;
}

namespace ui::views::launch {

// Amounts of a download stage; `active` once it downloads rather than checks.
struct Counts {
  std::uint64_t current = 0;
  std::uint64_t total = 0;
  bool active = false;
};

// One displayed stage, applied to the bridge as a whole.
struct LaunchStageView {
  QString subject;
  QString current_text;
  QString total_text;
  QString detail;
  QString stage;
  float current = 0;
  float total = 0;
  bool indeterminate = true;
  bool launched = false;

  // A stage without amounts.
  static LaunchStageView text_stage(QString stage, QString subject);
  // The active stage with byte amounts while the counts are active and have a
  // total, else the idle stage without amounts.
  static LaunchStageView counted_stage(QString active, QString idle, QString subject,
                                       Counts counts);
  void apply(globals::LaunchProgressBridge& bridge) const;
  bool operator==(const LaunchStageView&) const = default;
};

// The stage an install or launch-step event shows; none for the other events
// and for the step that changes nothing on screen.
std::optional<LaunchStageView> stage_of(const usecases::launch::LaunchEvent& event,
                                        const QString& loader_name);

class LaunchController {
 public:
  LaunchController();
  LaunchController(const LaunchController&) = delete;
  LaunchController& operator=(const LaunchController&) = delete;

  support::ui::RequestGeneration attempts;
  std::optional<support::runtime::TaskHandle> task;

  // Retires the current attempt and stops its task; whether a task was stored.
  bool cancel();
  // Shows `failure` (none: clears the message); kept typed so that its text
  // follows a switch of language (UI thread).
  void show_failure(std::optional<common::Failure> failure);

 private:
  std::optional<common::Failure> shown_failure_;
  QObject language_watch_;  // ends the language hook with this controller
};

// What an attempt runs; tests replace the loading and the Play.
struct LaunchServices {
  support::runtime::Runtime* runtime = nullptr;  // runs the loading
  std::function<std::optional<instance::Instance>(const std::string& id)> load_instance;
  std::function<support::runtime::TaskHandle(std::optional<instance::Instance>, config::Config,
                                             usecases::launch::LaunchEventListener)>
      start_play;
  // Which instance a start without a handed-over one launches, and where a
  // launch that ran asks for a new listing. None: nothing is launched.
  services::Selection* selection = nullptr;
  // The game has started and the settings ask for silence; none: no music plays.
  std::function<void()> pause_music;

  static LaunchServices real(const context::AppContext& app);
};

// The listener of one attempt: maps each event to a job on the UI thread that
// runs only while `window` exists, `ticket` is current and `view` lives;
// `pause_music` runs when the started game asks for silence.
usecases::launch::LaunchEventListener make_listener(std::weak_ptr<LaunchController> view,
                                                    QString loader_name, QPointer<QObject> window,
                                                    support::ui::RequestTicket ticket,
                                                    SharedConfig config,
                                                    std::function<void()> pause_music = {});

struct LaunchWiring {
  std::shared_ptr<LaunchController> controller;
  // The shown view changed: leaving the launch view ends its attempt.
  std::function<void(const QString& view)> view_changed;
  // The next start launches `chosen` (while it is still the current
  // instance) without reading it again.
  std::function<void(instance::Instance chosen)> hand_over;
};

// Registers the handlers of start_launch and cancel_launch.
LaunchWiring wire_launch(QPointer<QObject> window, SharedConfig config, LaunchServices services);

// The program's launch view: its handlers are registered while this lives.
class LaunchViewController {
 public:
  // `pause_music` is the music panel's, when there is one.
  LaunchViewController(const context::AppContext& app, QPointer<QObject> window,
                       SharedConfig config, services::Selection& selection,
                       std::function<void()> pause_music);
  ~LaunchViewController();
  LaunchViewController(const LaunchViewController&) = delete;
  LaunchViewController& operator=(const LaunchViewController&) = delete;

  void hand_over(instance::Instance chosen);
  void view_changed(const QString& view);

 private:
  LaunchWiring wired_;
};

}  // namespace ui::views::launch
