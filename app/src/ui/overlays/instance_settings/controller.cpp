#include "ui/overlays/instance_settings/controller.hpp"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/picked_picture.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/instance_read.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "usecases/instance_settings/instance_settings.hpp"

namespace ui::overlays::instance_settings {
namespace {

constexpr const char* kContext = "InstanceSettingsOverlay";

namespace fs = std::filesystem;
using globals::InstanceSettingsBridge;
using services::InstanceRead;
using services::Unread;

namespace settings = usecases::instance_settings;

struct PendingSave {
  instance::InstanceConfig config;
  std::string id;
  bool relevant = false;
};

}  // namespace

// The UI thread's state; the handlers and the replies in flight hold it weakly.
struct InstanceSettingsController::State : std::enable_shared_from_this<State> {
  QPointer<QObject> window;
  Setup setup;
  Services services;
  // The record of the last opening: relevant changes compare with it.
  std::optional<instance::Instance> loaded;
  // The record last scheduled for the loaded instance: every edit starts from
  // it, so keys that an earlier edit set survive the next one.
  instance::InstanceConfig base;
  std::optional<PendingSave> pending;
  QTimer timer;
  support::ui::RequestGeneration loads;
  // Saves that failed, by instance, tried again when `retry` ends; the wait
  // grows with each failure and starts again once none is left.
  std::map<std::string, PendingSave> failed;
  QTimer retry;
  int retry_delay_ms = 0;
  services::Subscription followed;  // the current instance
};

namespace {

using common::while_alive;
using State = InstanceSettingsController::State;

InstanceSettingsBridge& form_bridge() {
  return InstanceSettingsBridge::get();
}

void fill_form(State& s, InstanceRead loaded, bool show) {
  const auto& config = loaded.record.config;
  auto& b = form_bridge();
  b.set_loader_name(services::loader_name(config));
  b.set_game_version(text::qstring(config.runtime.minecraft));
  b.set_has_background(loaded.record.has_background);
  mirror_instance(config, b);
  b.set_editing(false);
  b.set_background_preview(loaded.preview);
  s.base = config;
  s.loaded = std::move(loaded.record);
  if (show) b.set_open(true);
}

constexpr int kFirstRetryMs = 2000;
constexpr int kLongestRetryMs = 60000;

// One notice per instance whose save fails.
QString save_notice_key(const std::string& id) {
  return QStringLiteral("instance-save:") + text::qstring(id);
}

QString save_failed_text(const std::string& name, const std::string& reason) {
  return text::translated(
             kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                         "The settings of the instance %1 could not be saved (%2). "
                                         "Your changes are kept, and the launcher tries again."))
      .arg(text::qstring(name), text::qstring(reason));
}

void write_job(State& s, PendingSave job);

// A save that failed is kept for a later try (unless a newer edit of the same
// instance is waiting, which holds it), later each time; the player hears of
// it once per instance until one succeeds.
void save_failed(State& s, PendingSave job, const std::string& reason) {
  auto& notices = globals::DataNotices::get();
  const QString key = save_notice_key(job.id);
  if (!notices.has(key)) {
    notices.post(key, [name = job.config.name, reason] { return save_failed_text(name, reason); });
  }
  if (s.pending && s.pending->id == job.id) return;
  s.failed.insert_or_assign(job.id, std::move(job));
  s.retry_delay_ms =
      s.retry_delay_ms == 0 ? kFirstRetryMs : std::min(2 * s.retry_delay_ms, kLongestRetryMs);
  s.retry.start(s.retry_delay_ms);
}

void saved(State& s, const PendingSave& job) {
  s.failed.erase(job.id);
  if (s.failed.empty()) s.retry_delay_ms = 0;
  globals::DataNotices::get().withdraw(save_notice_key(job.id));
  if (job.relevant) {
    s.services.refresh_game_view();
  } else if (s.services.instance_saved) {
    s.services.instance_saved(job.id);
  }
}

// Writes `job` on the blocking pool, after the writes before it.
void write_job(State& s, PendingSave job) {
  const auto ticket = s.setup.files->take();
  support::runtime::spawn_blocking_task([files = s.setup.files, root = s.setup.instances_root,
                                         window = s.window, weak = s.weak_from_this(), ticket,
                                         job = std::move(job)](std::stop_token) {
    std::expected<void, instance::Error> written;
    files->run(ticket, [&] { written = settings::save(root, job.config, job.id); });
    if (!written) {
      logging::error(kFormTarget, "failed to save the instance '{}': {}", job.id,
                     written.error().message());
    }
    support::ui::post(window, [weak, job, written] {
      auto s = weak.lock();
      if (!s) return;
      if (written) {
        saved(*s, job);
      } else {
        save_failed(*s, job, written.error().message());
      }
    });
  });
}

// Hands the pending save to the file queue now.
void start_save(State& s) {
  s.timer.stop();
  if (!s.pending) return;
  auto job = std::move(*s.pending);
  s.pending.reset();
  s.failed.erase(job.id);  // the newer record holds the failed one's changes
  write_job(s, std::move(job));
}

// Tries every failed save again.
void retry_failed(State& s) {
  auto jobs = std::exchange(s.failed, {});
  for (auto& [id, job] : jobs) write_job(s, std::move(job));
}

void schedule(State& s, instance::InstanceConfig edited) {
  if (!s.loaded) return;
  const bool relevant = settings::relevant_change(edited, s.loaded->config);
  s.base = edited;
  s.pending = PendingSave{std::move(edited), s.loaded->id, relevant};
  s.timer.start(kSaveDelayMs);
}

// Reads `id` after the file steps before it; the form's reply is dropped
// once a newer one is asked for or the overlay was closed for a removal.
void read_for_form(State& s, std::string id, bool show) {
  auto weak = s.weak_from_this();
  services::read_in_turn(
      s.setup.files, s.window, s.loads.bump(), {s.setup.instances_root, std::move(id), false, {}},
      [weak, show](InstanceRead loaded) {
        if (auto state = weak.lock()) fill_form(*state, std::move(loaded), show);
      },
      [weak, show](Unread unread) {
        auto state = weak.lock();
        if (state && show)
          views::game::refuse_unread(unread.id, unread.error, state->services.refresh_game_view);
      });
}

void open_for(State& s, std::string id, bool show) {
  start_save(s);  // an edit of the instance shown before must not be lost
  read_for_form(s, std::move(id), show);
}

std::string current_instance(const State& s) {
  return s.setup.selection ? s.setup.selection->current_instance() : std::string();
}

// The overlay open on another instance than the current one shows the
// current one (the old one's edit is saved first), or closes without one.
void follow_instance(State& s) {
  if (!form_bridge().open() || !s.loaded) return;
  const auto id = current_instance(s);
  if (id == s.loaded->id) return;
  if (id.empty()) {
    start_save(s);
    form_bridge().set_open(false);
    return;
  }
  open_for(s, id, true);
}

void on_field_changed(State& s) {
  if (!s.loaded) return;
  schedule(s, instance_from_bridge(form_bridge(), s.base));
}

// The boxes show what the edit keeps: a refused width, height or memory
// gives way to the value stored.
void on_settle_numbers(State& s) {
  if (!s.loaded) return;
  mirror_instance(instance_from_bridge(form_bridge(), s.base), form_bridge(), Shown::Numbers);
}

void on_set_specific_settings(State& s, bool enabled) {
  if (!s.loaded) return;
  auto edited = instance_from_bridge(form_bridge(), s.base);
  const config::LaunchConfig app =
      s.setup.config ? s.setup.config->get().launch : config::LaunchConfig{};
  edited.launch_config = settings::specific_settings(enabled, app);
  mirror_instance(edited, form_bridge(), Shown::Launch);
  schedule(s, std::move(edited));
}

void on_reset_advanced(State& s) {
  if (!s.loaded) return;
  auto edited = instance_from_bridge(form_bridge(), s.base);
  settings::reset_advanced(edited.launch_config);
  mirror_instance(edited, form_bridge(), Shown::Launch);
  schedule(s, std::move(edited));
}

// When a rename ends on a blank name, the stored name shows again.
void on_editing_changed(State& s) {
  auto& b = form_bridge();
  if (b.editing() || !s.loaded || !b.name().trimmed().isEmpty()) return;
  b.set_name(text::qstring(s.base.name));
}

void on_pick_background(State& s, const QString& title) {
  if (!s.loaded || form_bridge().busy()) return;
  form_bridge().set_busy(true);
  support::runtime::spawn_blocking_task([root = s.setup.instances_root, window = s.window,
                                         weak = s.weak_from_this(), pick = s.services.pick_image,
                                         id = s.loaded->id,
                                         title = title.toStdString()](std::stop_token) {
    auto finish = [window, weak](std::function<void(State&)> then) {
      support::ui::post(window, [weak, then = std::move(then)] {
        auto s = weak.lock();
        if (!s) return;
        form_bridge().set_busy(false);
        if (then) then(*s);
      });
    };
    auto chosen = pick(title);
    if (!chosen) return finish({});
    const fs::path picked = *chosen;
    // Nothing that does not decode becomes the background (it would never be
    // drawn, yet switch the launcher's background to it).
    auto picture = common::read_picked_picture(picked);
    if (!picture) {
      return finish([picked, refusal = std::move(picture.error())](State&) mutable {
        common::tell_refused_picture(picked, std::move(refusal));
      });
    }
    auto set = settings::copy_background_and_reread(root, picked, id);
    if (!set) {
      logging::error(kFormTarget, "failed to set the background of '{}': {}", id,
                     set.error().message());
      return finish([picked, reason = set.error().message()](State&) {
        common::tell_refused_picture(picked, {common::PictureRefusal::Kind::Unreadable, reason});
      });
    }
    if (!*set) return finish({});
    QImage preview = services::preview_of(*picture);
    finish([id, has = (*set)->record.has_background, preview = std::move(preview)](State& s) {
      common::withdraw_picture_refusal();
      if (!s.loaded || s.loaded->id != id) return;  // another instance is shown now
      auto& b = form_bridge();
      b.set_has_background(has);
      b.set_background_preview(preview);
      b.set_use_as_launcher_background(true);
      b.field_changed();
      s.services.refresh_game_view();
    });
  });
}

void on_remove_background(State& s) {
  if (!s.loaded || form_bridge().busy()) return;
  form_bridge().set_busy(true);
  support::runtime::spawn_blocking_task([root = s.setup.instances_root, window = s.window,
                                         weak = s.weak_from_this(),
                                         id = s.loaded->id](std::stop_token) {
    auto removed = settings::remove_background(root, id);
    if (!removed) {
      logging::error(kFormTarget, "failed to remove the background of '{}': {}", id,
                     removed.error());
    }
    support::ui::post(window, [weak, id, removed = removed.has_value()] {
      auto s = weak.lock();
      if (!s) return;
      form_bridge().set_busy(false);
      if (!removed || !s->loaded || s->loaded->id != id) return;
      form_bridge().set_has_background(false);
      form_bridge().set_background_preview(QImage());
      s->services.refresh_game_view();
    });
  });
}

// The removal question is the removal dialog's; the form only names the instance.
void on_request_delete(State& s) {
  if (!s.loaded || current_instance(s).empty() || !s.services.removal.request_delete) return;
  s.services.removal.request_delete(s.loaded->id);
}

void on_request_reset(State& s) {
  if (!s.loaded || current_instance(s).empty() || !s.services.removal.request_reset) return;
  s.services.removal.request_reset(s.loaded->id);
}

}  // namespace

Services Services::defaults() {
  Services s;
  s.pick_image = [](std::string_view title) {
    return services::app_config::pick_image_file(title);
  };
  return s;
}

InstanceSettingsController::InstanceSettingsController(
    const Wiring& wiring, services::Selection& selection,
    std::shared_ptr<services::InstanceFileQueue> files, RemovalLinks removal) {
  if (wiring.window.isNull() || wiring.app.paths.instances_dir.empty()) return;
  auto services = Services::defaults();
  services.refresh_game_view = [&selection] { selection.instances_changed(); };
  services.instance_saved = [&selection](const std::string& id) { selection.instance_saved(id); };
  services.removal = std::move(removal);
  install(wiring.window.data(),
          {wiring.app.paths.instances_dir, wiring.app.settings, &selection, std::move(files)},
          std::move(services));
}

InstanceSettingsController::InstanceSettingsController(QPointer<QObject> window, Setup setup,
                                                       Services services) {
  install(std::move(window), std::move(setup), std::move(services));
}

InstanceSettingsController::~InstanceSettingsController() {
  finish_writes();
}

void InstanceSettingsController::install(QPointer<QObject> window, Setup setup, Services services) {
  if (!setup.files) setup.files = std::make_shared<services::InstanceFileQueue>();
  state_ = std::make_shared<State>();
  auto& state = *state_;
  state.window = std::move(window);
  state.setup = std::move(setup);
  state.services = std::move(services);
  state.timer.setSingleShot(true);
  QObject::connect(&state.timer, &QTimer::timeout, [raw = &state] { start_save(*raw); });
  state.retry.setSingleShot(true);
  QObject::connect(&state.retry, &QTimer::timeout, [raw = &state] { retry_failed(*raw); });

  auto& b = form_bridge();
  b.on_field_changed(while_alive(state_, on_field_changed));
  b.on_settle_numbers(while_alive(state_, on_settle_numbers));
  b.on_set_specific_settings(while_alive(state_, on_set_specific_settings));
  b.on_reset_advanced_options(while_alive(state_, on_reset_advanced));
  b.on_pick_background_image(while_alive(state_, on_pick_background));
  b.on_remove_background_image(while_alive(state_, on_remove_background));
  b.on_request_delete(while_alive(state_, on_request_delete));
  b.on_request_reset(while_alive(state_, on_request_reset));
  b.on_reload_form(while_alive(state_, [](State& s) {
    if (s.loaded) open_for(s, s.loaded->id, false);
  }));
  b.on_close(while_alive(state_, [](State& s) {
    start_save(s);
    form_bridge().set_open(false);
  }));
  QObject::connect(&b, &InstanceSettingsBridge::editingChanged, &state.timer,
                   [raw = &state] { on_editing_changed(*raw); });
  if (auto* selection = state.setup.selection)
    state.followed = selection->on_current_instance(while_alive(state_, follow_instance));
}

void InstanceSettingsController::open() {
  if (!state_) return;
  const auto id = current_instance(*state_);
  if (id.empty()) {
    logging::warn(kFormTarget, "the instance settings were opened without a current instance");
    return;
  }
  open_for(*state_, id, true);
}

void InstanceSettingsController::save_pending() {
  if (state_) start_save(*state_);
}

void InstanceSettingsController::close() {
  if (!state_) return;
  start_save(*state_);
  // A reply still on its way would open the overlay again.
  state_->loads.retire();
  form_bridge().set_open(false);
}

void InstanceSettingsController::drop_saves_of(const std::string& id) {
  if (!state_) return;
  auto& s = *state_;
  if (s.pending && s.pending->id == id) {
    s.timer.stop();
    s.pending.reset();
  }
  s.failed.erase(id);
  globals::DataNotices::get().withdraw(save_notice_key(id));
}

void InstanceSettingsController::finish_writes(int limit_ms) {
  if (!state_) return;
  start_save(*state_);
  retry_failed(*state_);
  if (!state_->setup.files->wait_idle(std::chrono::milliseconds(limit_ms)))
    logging::error(kFormTarget, "the instance settings were still being written at exit");
}

}  // namespace ui::overlays::instance_settings
