#include "ui/overlays/instance_settings/controller.hpp"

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
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "ui/views/game/list_rules.hpp"
#include "ui/widgets/image_format.hpp"
#include "usecases/instance_settings/instance_settings.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::overlays::instance_settings {
namespace {

constexpr const char* kContext = "InstanceSettingsOverlay";

namespace fs = std::filesystem;
using globals::InstanceConfirmBridge;
using globals::InstanceSettingsBridge;

namespace settings = usecases::instance_settings;
namespace removal = usecases::instance_removal;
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
  bool trash = false;  // the trash takes its entries (asked for the questions only)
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
  // The question shown by the delete or reset dialog: a reply of an older
  // one never changes the dialog.
  support::ui::RequestGeneration questions;
  support::ui::RequestTicket question = questions.bump();
  usecases::instance_removal::Where where = usecases::instance_removal::Where::ForGood;
  // The deletion or reset running; Cancel stops it.
  std::optional<std::stop_source> working;
  // The question finishes a run an earlier start left unfinished.
  std::optional<usecases::instance_removal::Journal> interrupted;
};

namespace {

using common::while_alive;
using State = InstanceSettingsController::State;

InstanceSettingsBridge& form_bridge() {
  return InstanceSettingsBridge::get();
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
       weak = s.weak_from_this(), ticket, write_ticket, play_time, takes = s.services.trash_takes,
       id = std::move(id), done = std::move(done), failed = std::move(failed)](std::stop_token) {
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
                      (*read)->play_seconds, false};
        if (play_time && takes) {
          if (auto dir = instance::instance_dir(root, id)) loaded.trash = takes(*dir);
        }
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

// The question before a deletion or reset; `trash` tells whether a reset's
// game data would go to the trash.
struct Question {
  std::string id;
  QString name, version, loader;
  QImage icon;
  bool has_icon = false;
  std::uint64_t play_seconds = 0;
  bool unreadable = false;
  bool reset = false;
  bool trash = false;
};

QString where_text(bool reset, bool trash) {
  if (!reset) {
    return text::translated(
        kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                    "The instance is removed for good; it does not go to the "
                                    "trash."));
  }
  return trash
             ? text::translated(
                   kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                               "The game data goes to the trash, from where it can "
                                               "be restored."))
             : text::translated(kContext, QT_TRANSLATE_NOOP(
                                              "InstanceSettingsOverlay",
                                              "There is no trash for this folder: the game data is "
                                              "removed for good."));
}

QString interrupted_text(bool reset) {
  return reset
             ? text::translated(kContext, QT_TRANSLATE_NOOP(
                                              "InstanceSettingsOverlay",
                                              "The launcher stopped before this instance was reset "
                                              "completely; part of its game data is left. Confirm "
                                              "to finish the reset."))
             : text::translated(
                   kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                               "The launcher stopped before this instance was "
                                               "deleted completely; part of it is left. Confirm to "
                                               "finish the deletion."));
}

void show_confirmation(State& s, const Question& q) {
  const auto time = views::game::play_time_text(q.play_seconds);
  s.question = s.questions.bump();
  s.where = q.reset && q.trash ? removal::Where::Trash : removal::Where::ForGood;
  // A question about another instance than the one cut short drops that note.
  if (s.interrupted &&
      (s.interrupted->id != q.id || (s.interrupted->kind == removal::Kind::Reset) != q.reset)) {
    s.interrupted.reset();
  }
  QString detail = where_text(q.reset, q.trash);
  if (s.interrupted) detail = interrupted_text(q.reset) + QLatin1Char(' ') + detail;
  auto& c = InstanceConfirmBridge::get();
  c.set_instance_id(text::qstring(q.id));
  c.set_reset(q.reset);
  c.set_unreadable(q.unreadable);
  c.set_instance_name(q.name);
  c.set_game_version(q.version);
  c.set_mod_loader(q.loader);
  c.set_has_icon(q.has_icon);
  c.set_instance_icon(q.icon);
  c.set_play_time_value(time.amount);
  c.set_play_time_unit(time.unit);
  c.set_detail(detail);
  c.set_busy(false);
  globals::DialogFlags::get().set_instance_confirm_open(true);
}

// The question about a loaded instance: its deletion, or its reset.
void ask_about(State& s, const Loaded& loaded, bool reset) {
  const auto& config = loaded.record.config;
  show_confirmation(
      s, {loaded.record.id, text::qstring(config.name), text::qstring(config.runtime.minecraft),
          loader_name(config), loaded.preview, loaded.record.has_background, loaded.play_seconds,
          false, reset, loaded.trash});
}

// A question is not put over a deletion or reset that still runs: the
// dialog shows that one until it has ended.
bool removal_running(const State& s) {
  return s.working.has_value();
}

void request_delete(State& s, std::string id) {
  if (removal_running(s)) return;
  start_save(s);
  form_bridge().set_open(false);
  load(
      s, std::move(id), true, [](State& state, Loaded loaded) { ask_about(state, loaded, false); },
      // Its files are still the player's to remove: the dialog names the folder.
      [](State& state, Unread unread) {
        show_confirmation(state, {unread.id,
                                  text::qstring(unread.id),
                                  {},
                                  {},
                                  {},
                                  false,
                                  unread.play_seconds,
                                  true,
                                  false,
                                  false});
      });
}

// The reset asks first, as the deletion does; the settings stay open behind
// the question, since the instance and its settings stay.
void request_reset(State& s, std::string id) {
  if (removal_running(s)) return;
  start_save(s);
  load(
      s, std::move(id), true, [](State& state, Loaded loaded) { ask_about(state, loaded, true); },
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

// Names in a sentence, the first few of them.
QString names_of(const std::vector<std::string>& names) {
  constexpr std::size_t kShown = 8;
  QStringList shown;
  for (std::size_t i = 0; i < names.size() && i < kShown; ++i) shown << text::qstring(names[i]);
  QString text = shown.join(QStringLiteral(", "));
  if (names.size() > kShown) text += QStringLiteral(", …");
  return text;
}

QString progress_text(const instance::RemovalStep& step, removal::Where where) {
  if (where == removal::Where::Trash) {
    return text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                        "Moving %1 to the trash (%2 of %3)"))
        .arg(text::qstring(step.entry))
        .arg(step.index)
        .arg(step.count);
  }
  return text::translated(kContext,
                          QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                            "Removing %1 (%2 of %3). Entries removed so far: %4"))
      .arg(text::qstring(step.entry))
      .arg(step.index)
      .arg(step.count)
      .arg(step.removed);
}

// What links and mounts a run left as they were.
QString kept_text(const instance::Removal& removal) {
  QStringList parts;
  if (!removal.mounts.empty()) {
    parts << text::translated(
                 kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                             "Left whole, as another disk or mount is there: %1."))
                 .arg(names_of(removal.mounts));
  }
  if (!removal.links.empty()) {
    parts << text::translated(kContext,
                              QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                "Links removed, what they point to is kept: %1."))
                 .arg(names_of(removal.links));
  }
  return parts.join(QLatin1Char(' '));
}

// What a run that did not end whole went through: shown in the dialog.
QString outcome_text(const removal::Outcome& outcome) {
  const auto& removal = outcome.removal;
  QStringList parts;
  if (removal.stopped) {
    parts << text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "Stopped."));
  } else if (!removal.error.empty()) {
    parts << text::translated(
                 kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "It did not finish (%1)."))
                 .arg(text::qstring(removal.error));
  }
  parts << (outcome.where == removal::Where::Trash
                ? text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                               "Entries moved to the trash: %1."))
                      .arg(outcome.trashed)
                : text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                               "Entries removed: %1."))
                      .arg(removal.removed));
  if (!removal.left.empty()) {
    parts << text::translated(
                 kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "Still in the folder: %1."))
                 .arg(names_of(removal.left));
  }
  if (!removal.partly.empty()) {
    parts << text::translated(kContext,
                              QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "Partly removed: %1."))
                 .arg(names_of(removal.partly));
  }
  if (auto kept = kept_text(removal); !kept.isEmpty()) parts << kept;
  return parts.join(QLatin1Char(' '));
}

// Where the data of a run that ended whole went: the notice after it.
QString done_text(removal::Kind kind, const std::string& name, const removal::Outcome& outcome) {
  QString text;
  if (outcome.removal.only_link) {
    text = text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                        "The instance %1 was a link to a folder "
                                                        "elsewhere: only the link was removed, "
                                                        "and the files it points to are kept."));
  } else if (kind == removal::Kind::Delete) {
    text = text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                        "The instance %1 was deleted for good."));
  } else if (outcome.where == removal::Where::Trash) {
    text = text::translated(kContext,
                            QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                              "The game data of %1 was moved to the trash."));
  } else {
    text = text::translated(
        kContext,
        QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "The game data of %1 was removed for good."));
  }
  text = text.arg(text::qstring(name));
  if (auto kept = kept_text(outcome.removal); !kept.isEmpty()) text += QLatin1Char(' ') + kept;
  return text;
}

// One notice per instance for what its last deletion or reset did.
QString removal_notice_key(const std::string& id) {
  return QStringLiteral("instance-removal:") + text::qstring(id);
}

// Tells the dialog how far the work is, a few times a second at most.
class ProgressPoster {
 public:
  ProgressPoster(QPointer<QObject> window, support::ui::RequestTicket question,
                 removal::Where where)
      : window_(std::move(window)), question_(std::move(question)), where_(where) {}

  void operator()(const instance::RemovalStep& step) {
    const auto now = std::chrono::steady_clock::now();
    if (step.index == last_index_ && now - last_ < std::chrono::milliseconds(100)) return;
    last_index_ = step.index;
    last_ = now;
    support::ui::post_result(window_, question_, [text = progress_text(step, where_)] {
      auto& c = InstanceConfirmBridge::get();
      if (c.busy()) c.set_detail(text);
    });
  }

 private:
  QPointer<QObject> window_;
  support::ui::RequestTicket question_;
  removal::Where where_;
  std::size_t last_index_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

// The outcome of a run, on the dialog run that started it.
void removal_ended(State& s, removal::Kind kind, const std::string& id, const std::string& name,
                   const std::expected<removal::Outcome, std::string>& outcome) {
  auto& c = InstanceConfirmBridge::get();
  c.set_busy(false);
  auto& notices = globals::DataNotices::get();
  const bool whole = outcome && outcome->removal.whole();
  if (!outcome) {
    // Nothing was touched: the question stays, with the reason.
    c.set_detail(text::translated(kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay",
                                                              "It did not finish (%1)."))
                     .arg(text::qstring(outcome.error())));
    return;
  }
  s.interrupted.reset();
  if (!whole && !s.setup.data_dir.empty())
    removal::end_run(removal::journal_file(s.setup.data_dir), s.setup.instances_root, id);
  if (whole) {
    globals::DialogFlags::get().set_instance_confirm_open(false);
    notices.post(removal_notice_key(id),
                 [kind, name, done = *outcome] { return done_text(kind, name, done); });
  } else {
    notices.withdraw(removal_notice_key(id));
    c.set_detail(outcome_text(*outcome));  // the dialog stays, saying what went and what is left
  }
  // Whatever went, the lists and counts read the folder again.
  if (s.services.refresh_game_view) s.services.refresh_game_view();
  if (kind == removal::Kind::Reset && s.services.content_changed) s.services.content_changed(id);
}

// A kept mount is the guard working, and a stop was asked for: only a
// failure is an error.
void log_outcome(removal::Kind kind, const std::string& id,
                 const std::expected<removal::Outcome, std::string>& outcome) {
  const auto what = removal::to_name(kind);
  if (!outcome) {
    logging::error(kDialogsTarget, "failed to {} the instance: {}", what, outcome.error());
    return;
  }
  const auto& removal = outcome->removal;
  if (!removal.error.empty()) {
    logging::error(kDialogsTarget, "the {} of '{}' did not end whole: {}", what, id, removal.error);
  } else if (removal.stopped) {
    logging::info(kDialogsTarget, "the {} of '{}' was stopped", what, id);
  } else if (!removal.mounts.empty()) {
    logging::info(kDialogsTarget, "the {} of '{}' left {} mount points whole", what, id,
                  removal.mounts.size());
  }
}

void on_confirm(State& s) {
  auto& c = InstanceConfirmBridge::get();
  if (c.busy()) return;
  const auto kind = c.reset() ? removal::Kind::Reset : removal::Kind::Delete;
  const std::string id = c.instance_id().toStdString();
  const std::string name = c.instance_name().toStdString();
  c.set_busy(true);
  c.set_detail({});
  if (kind == removal::Kind::Reset) {
    start_save(s);  // the configuration the reset keeps is the one last edited
  } else {
    // A save of this instance still waiting would only fail once it is gone.
    if (s.pending && s.pending->id == id) {
      s.timer.stop();
      s.pending.reset();
    }
    s.failed.erase(id);
    globals::DataNotices::get().withdraw(save_notice_key(id));
  }
  s.working.emplace();
  const auto ticket = s.writer->take();
  // A move of the data folder waits until the work has ended: held from the
  // confirmation on, so that no move starts before the task does.
  auto writing = usecases::storage::activity().hold(usecases::storage::Activity::Kind::Install);
  support::runtime::spawn_blocking_task(
      [writing = std::move(writing), writer = s.writer, root = s.setup.instances_root,
       journal = s.setup.data_dir.empty() ? fs::path() : removal::journal_file(s.setup.data_dir),
       window = s.window, weak = s.weak_from_this(), ticket, question = s.question, kind, id, name,
       where = s.where, trash = s.services.trash, gate = s.services.removal_step,
       stop = s.working->get_token()](std::stop_token) mutable {
        auto held = std::move(writing);
        ProgressPoster progress(window, question, where);
        const instance::RemovalWatch watch{stop, [&](const instance::RemovalStep& step) {
                                             progress(step);
                                             if (gate) gate(step, stop);
                                           }};
        std::expected<removal::Outcome, std::string> outcome;
        writer->run(ticket, [&] {
          // Recorded before the first entry goes, so that a run cut short is
          // told at the next start.
          if (!journal.empty()) {
            if (auto begun = removal::begin_run(journal, root, {kind, id, name, {}}); !begun)
              logging::warn(kDialogsTarget, "the {} of '{}' is not recorded: {}",
                            removal::to_name(kind), id, begun.error());
          }
          outcome = kind == removal::Kind::Reset ? removal::reset(root, id, where, trash, watch)
                                                 : removal::remove(root, id, watch);
          // A run that did nothing or ended whole needs no record; what one that
          // fell short left is shown by the dialog, which then drops it (one cut
          // short by the end of the program keeps it for the next start).
          if (!journal.empty() && (!outcome || outcome->removal.whole()))
            removal::end_run(journal, root, id);
        });
        log_outcome(kind, id, outcome);
        held.reset();  // before the dialog hears of the end
        support::ui::post(window, [weak, question, kind, id, name, outcome] {
          auto s = weak.lock();
          if (!s) return;
          s->working.reset();
          // Only the dialog run that started it shows the outcome.
          if (question.is_current()) removal_ended(*s, kind, id, name, outcome);
        });
      });
}

// While the work runs, Cancel stops it at the next entry (the dialog then
// says what went and what is left); otherwise it closes the question.
void on_cancel(State& s) {
  if (s.working) {
    if (!s.working->stop_requested()) {
      s.working->request_stop();
      InstanceConfirmBridge::get().set_detail(text::translated(
          kContext, QT_TRANSLATE_NOOP("InstanceSettingsOverlay", "Stopping at the next entry…")));
    }
    return;
  }
  // The player chose not to finish a run cut short: it is not asked again.
  if (s.interrupted && !s.setup.data_dir.empty()) {
    removal::end_run(removal::journal_file(s.setup.data_dir), s.setup.instances_root,
                     s.interrupted->id);
    s.interrupted.reset();
  }
  s.questions.retire();
  globals::DialogFlags::get().set_instance_confirm_open(false);
}

// A deletion or reset that an earlier run did not finish is asked about
// again: only the one whose folder still carries its mark.
void ask_about_interrupted(State& s) {
  if (s.setup.data_dir.empty()) return;
  auto journal =
      removal::interrupted_run(removal::journal_file(s.setup.data_dir), s.setup.instances_root);
  if (!journal) return;
  logging::warn(kDialogsTarget, "the {} of '{}' was cut short by an earlier run",
                removal::to_name(journal->kind), journal->id);
  s.interrupted = journal;
  if (journal->kind == removal::Kind::Reset) {
    request_reset(s, journal->id);
  } else {
    request_delete(s, journal->id);
  }
}

}  // namespace

Services Services::defaults() {
  Services s;
  s.pick_image = [](std::string_view title) {
    return services::app_config::pick_image_file(title);
  };
  s.trash = [](const fs::path& path) { return services::app_config::move_to_trash(path); };
  s.trash_takes = [](const fs::path& dir) { return services::app_config::trash_takes(dir); };
  return s;
}

InstanceSettingsController::InstanceSettingsController(const Wiring& wiring,
                                                       services::Selection& selection) {
  if (wiring.window.isNull() || wiring.app.paths.instances_dir.empty()) return;
  auto services = Services::defaults();
  services.refresh_game_view = [&selection] { selection.instances_changed(); };
  services.instance_saved = [&selection](const std::string& id) { selection.instance_saved(id); };
  services.content_changed = [&selection](const std::string& id) { selection.content_changed(id); };
  install(wiring.window.data(),
          {wiring.app.paths.instances_dir, wiring.app.settings, &selection,
           wiring.app.paths.launcher_dir},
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
  c.on_cancel(while_alive(state_, on_cancel));
  ask_about_interrupted(state);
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
  // A deletion or reset stops at its next entry; its record tells the next start.
  if (state_->working) state_->working->request_stop();
  retry_failed(*state_);
  if (!state_->writer->wait_idle(std::chrono::milliseconds(limit_ms)))
    logging::error(kFormTarget, "the instance settings were still being written at exit");
}

}  // namespace ui::overlays::instance_settings
