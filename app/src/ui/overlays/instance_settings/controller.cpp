#include "ui/overlays/instance_settings/controller.hpp"

#include <QCoreApplication>
#include <QImageReader>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "instance/instances.hpp"
#include "instance/play_time.hpp"
#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/picked_picture.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "ui/views/game/list_rules.hpp"
#include "ui/widgets/image_format.hpp"
#include "usecases/instance_settings/instance_settings.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::overlays::instance_settings {
namespace {

namespace fs = std::filesystem;
using globals::InstanceConfirmBridge;
using globals::InstanceSettingsBridge;

namespace settings = usecases::instance_settings;
using Writer = settings::WriteQueue;

struct PendingSave {
  instance::InstanceConfig config;
  std::string id;
  bool relevant = false;
};

// What a load task hands to the UI thread.
struct Loaded {
  instance::Instance record;
  QImage preview;
  std::uint64_t play_seconds = 0;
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
  std::shared_ptr<Writer> writer = std::make_shared<Writer>();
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

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

QString loader_name(const instance::InstanceConfig& config) {
  const auto& loader = config.runtime.mod_loader_type;
  return loader ? QString::fromUtf8(instance::to_string(*loader)) : QString();
}

QImage load_preview(const std::optional<fs::path>& path) {
  if (!path) return {};
  QImageReader reader(QString::fromStdString(path->string()));
  reader.setDecideFormatFromContent(true);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  if (image.isNull()) {
    logging::warn(kDialogsTarget, "failed to decode '{}'", path->string());
    return {};
  }
  return preview_of(image);
}

void fill_form(State& s, Loaded loaded, bool show) {
  const auto& config = loaded.record.config;
  auto& b = form_bridge();
  b.set_loader_name(loader_name(config));
  b.set_game_version(qt(config.runtime.minecraft));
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
  return QStringLiteral("instance-save:") + qt(id);
}

// Not QCoreApplication::translate itself: the catalogue tool would take the
// call for a translation and miss the text marked inside it.
QString tr_here(const char* source) {
  return QCoreApplication::translate("InstanceSettingsOverlay", source);
}

QString save_failed_text(const std::string& name, const std::string& reason) {
  return tr_here(QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                   "The settings of the instance %1 could not be saved (%2). "
                                   "Your changes are kept, and the launcher tries again."))
      .arg(qt(name), qt(reason));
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
  const auto ticket = s.writer->take();
  support::runtime::spawn_blocking_task([writer = s.writer, root = s.setup.instances_root,
                                         window = s.window, weak = s.weak_from_this(), ticket,
                                         job = std::move(job)](std::stop_token) {
    std::expected<void, instance::Error> written;
    writer->run(ticket, [&] { written = settings::save(root, job.config, job.id); });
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

// Hands the pending save to the writer now.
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

// An instance that did not read when the overlay or the delete dialog asked for it.
struct Unread {
  std::string id;
  instance::Error error;
  std::uint64_t play_seconds = 0;
};

// Loads `id` after the writes before it, with its preview and, for the
// delete dialog, its play time; `done` or `failed` runs on the UI thread
// unless a newer load has started.
void load(State& s, std::string id, bool play_time, std::function<void(State&, Loaded)> done,
          std::function<void(State&, Unread)> failed) {
  auto ticket = s.loads.bump();
  const auto write_ticket = s.writer->take();
  support::runtime::spawn_blocking_task(
      [writer = s.writer, root = s.setup.instances_root, window = s.window,
       weak = s.weak_from_this(), ticket, write_ticket, play_time, id = std::move(id),
       done = std::move(done), failed = std::move(failed)](std::stop_token) {
        std::optional<std::expected<settings::Loaded, instance::Error>> read;
        writer->run(write_ticket, [&] { read = settings::load(root, id, play_time); });
        if (!*read) {
          logging::warn(kFormTarget, "the instance '{}' does not load: {}", id,
                        read->error().message());
          Unread unread{id, std::move(read->error()), 0};
          if (play_time) unread.play_seconds = instance::play_time_from_logs(root, id).value_or(0);
          support::ui::post_result(window, ticket, [weak, failed, unread = std::move(unread)] {
            if (auto s = weak.lock()) failed(*s, std::move(unread));
          });
          return;
        }
        Loaded loaded{std::move((*read)->record), load_preview((*read)->background),
                      (*read)->play_seconds};
        support::ui::post_result(window, ticket, [weak, done, loaded = std::move(loaded)] {
          if (auto s = weak.lock()) done(*s, std::move(loaded));
        });
      });
}

// The file broke after the list was read: the player is told, and the list
// marks the instance.
void refuse_unread(State& s, const Unread& unread) {
  views::game::tell_broken(unread.id, unread.error);
  if (s.services.refresh_game_view) s.services.refresh_game_view();
}

void open_for(State& s, std::string id, bool show) {
  start_save(s);  // an edit of the instance shown before must not be lost
  load(
      s, std::move(id), false,
      [show](State& state, Loaded loaded) { fill_form(state, std::move(loaded), show); },
      [show](State& state, Unread unread) {
        if (show) refuse_unread(state, unread);
      });
}

void show_confirmation(const std::string& id, const QString& name, const QString& version,
                       const QString& loader, const QImage& icon, bool has_icon,
                       std::uint64_t play_seconds, bool unreadable, bool reset = false) {
  const auto time = views::game::play_time_text(play_seconds);
  auto& c = InstanceConfirmBridge::get();
  c.set_instance_id(qt(id));
  c.set_reset(reset);
  c.set_unreadable(unreadable);
  c.set_instance_name(name);
  c.set_game_version(version);
  c.set_mod_loader(loader);
  c.set_has_icon(has_icon);
  c.set_instance_icon(icon);
  c.set_play_time_value(time.amount);
  c.set_play_time_unit(time.unit);
  c.set_busy(false);
  globals::DialogFlags::get().set_instance_confirm_open(true);
}

// The question about a loaded instance: its deletion, or its reset.
void ask_about(const Loaded& loaded, bool reset) {
  const auto& config = loaded.record.config;
  show_confirmation(loaded.record.id, qt(config.name), qt(config.runtime.minecraft),
                    loader_name(config), loaded.preview, loaded.record.has_background,
                    loaded.play_seconds, false, reset);
}

void request_delete(State& s, std::string id) {
  start_save(s);
  form_bridge().set_open(false);
  load(
      s, std::move(id), true, [](State&, Loaded loaded) { ask_about(loaded, false); },
      // Its files are still the player's to remove: the dialog names the folder.
      [](State&, Unread unread) {
        show_confirmation(unread.id, qt(unread.id), {}, {}, {}, false, unread.play_seconds, true);
      });
}

// The reset asks first, as the deletion does; the settings stay open behind
// the question, since the instance and its settings stay.
void request_reset(State& s, std::string id) {
  start_save(s);
  load(
      s, std::move(id), true, [](State&, Loaded loaded) { ask_about(loaded, true); },
      // Without its configuration there is nothing a reset could keep.
      [](State& state, Unread unread) { refuse_unread(state, unread); });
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
  b.set_name(qt(s.base.name));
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
    auto set = settings::set_background(root, picked, id);
    if (!set) {
      logging::error(kFormTarget, "failed to set the background of '{}': {}", id,
                     set.error().message());
      return finish([picked, reason = set.error().message()](State&) {
        common::tell_refused_picture(picked, {common::PictureRefusal::Kind::Unreadable, reason});
      });
    }
    if (!*set) return finish({});
    QImage preview = preview_of(*picture);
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

void on_request_delete(State& s) {
  if (!s.loaded || current_instance(s).empty()) return;
  request_delete(s, s.loaded->id);
}

void on_request_reset(State& s) {
  if (!s.loaded || current_instance(s).empty()) return;
  request_reset(s, s.loaded->id);
}

// One notice per instance whose reset fell short.
QString reset_notice_key(const std::string& id) {
  return QStringLiteral("instance-reset:") + qt(id);
}

QString reset_failed_text(const std::string& name, const settings::ResetShortfall& shortfall) {
  if (shortfall.left.empty()) {
    return tr_here(QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                     "The instance %1 could not be reset (%2)."))
        .arg(qt(name), qt(shortfall.reason));
  }
  QStringList left;
  for (const auto& entry : shortfall.left) left << qt(entry);
  return tr_here(QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                   "The instance %1 could not be reset completely (%2). Still in "
                                   "its folder: %3"))
      .arg(qt(name), qt(shortfall.reason), left.join(QStringLiteral(", ")));
}

void on_confirm_reset(State& s) {
  auto& c = InstanceConfirmBridge::get();
  const std::string id = c.instance_id().toStdString();
  const std::string name = c.instance_name().toStdString();
  c.set_busy(true);
  start_save(s);  // the configuration the reset keeps is the one last edited
  const auto ticket = s.writer->take();
  support::runtime::spawn_blocking_task([writer = s.writer, root = s.setup.instances_root,
                                         window = s.window, weak = s.weak_from_this(), ticket, id,
                                         name, trash = s.services.trash](std::stop_token) {
    // A move of the data folder waits until the reset has ended.
    const auto writing =
        usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
    std::expected<void, settings::ResetShortfall> reset;
    writer->run(ticket, [&] { reset = settings::reset(root, id, trash); });
    if (!reset) {
      logging::error(kDialogsTarget, "failed to reset the instance '{}': {}", id,
                     reset.error().reason);
    }
    support::ui::post(window, [weak, id, name, reset] {
      auto s = weak.lock();
      if (!s) return;
      InstanceConfirmBridge::get().set_busy(false);
      globals::DialogFlags::get().set_instance_confirm_open(false);
      auto& notices = globals::DataNotices::get();
      if (reset) {
        notices.withdraw(reset_notice_key(id));
      } else {
        notices.post(reset_notice_key(id), [name, shortfall = reset.error()] {
          return reset_failed_text(name, shortfall);
        });
      }
      // Whatever went, the lists and counts read the folder again.
      if (s->services.refresh_game_view) s->services.refresh_game_view();
      if (s->services.content_changed) s->services.content_changed(id);
    });
  });
}

void on_confirm_delete(State& s) {
  auto& c = InstanceConfirmBridge::get();
  const std::string id = c.instance_id().toStdString();
  c.set_busy(true);
  // A save of this instance still waiting would only fail once it is gone.
  if (s.pending && s.pending->id == id) {
    s.timer.stop();
    s.pending.reset();
  }
  s.failed.erase(id);
  globals::DataNotices::get().withdraw(save_notice_key(id));
  const auto ticket = s.writer->take();
  support::runtime::spawn_blocking_task([writer = s.writer, root = s.setup.instances_root,
                                         window = s.window, weak = s.weak_from_this(), ticket,
                                         id](std::stop_token) {
    std::expected<void, instance::Error> removed;
    writer->run(ticket, [&] { removed = settings::remove(root, id); });
    if (!removed)
      logging::error(kDialogsTarget, "failed to delete the instance: {}",
                     removed.error().message());
    support::ui::post(window, [weak, ok = removed.has_value()] {
      auto s = weak.lock();
      if (!s) return;
      InstanceConfirmBridge::get().set_busy(false);
      if (!ok) return;
      globals::DialogFlags::get().set_instance_confirm_open(false);
      s->services.refresh_game_view();
    });
  });
}

void on_confirm(State& s) {
  if (InstanceConfirmBridge::get().busy()) return;
  if (InstanceConfirmBridge::get().reset()) {
    on_confirm_reset(s);
  } else {
    on_confirm_delete(s);
  }
}

}  // namespace

Services Services::defaults() {
  Services s;
  s.pick_image = [](std::string_view title) {
    return services::app_config::pick_image_file(title);
  };
  s.trash = [](const fs::path& path) { return services::app_config::move_to_trash(path); };
  return s;
}

InstanceSettingsController::InstanceSettingsController(const Wiring& wiring,
                                                       services::Selection& selection) {
  if (wiring.window.isNull() || wiring.app.paths.instances_dir.empty()) return;
  auto services = Services::defaults();
  services.refresh_game_view = [&selection] { selection.instances_changed(); };
  services.instance_saved = [&selection](const std::string& id) { selection.instance_saved(id); };
  services.content_changed = [&selection](const std::string& id) { selection.content_changed(id); };
  install(wiring.window.data(), {wiring.app.paths.instances_dir, wiring.app.settings, &selection},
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
  auto& c = InstanceConfirmBridge::get();
  c.on_confirm(while_alive(state_, on_confirm));
  c.on_cancel(while_alive(
      state_, [](State&) { globals::DialogFlags::get().set_instance_confirm_open(false); }));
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

void InstanceSettingsController::request_delete(const std::string& id) {
  if (state_) instance_settings::request_delete(*state_, id);
}

void InstanceSettingsController::finish_writes(int limit_ms) {
  if (!state_) return;
  start_save(*state_);
  retry_failed(*state_);
  if (!state_->writer->wait_idle(std::chrono::milliseconds(limit_ms)))
    logging::error(kFormTarget, "the instance settings were still being written at exit");
}

}  // namespace ui::overlays::instance_settings
