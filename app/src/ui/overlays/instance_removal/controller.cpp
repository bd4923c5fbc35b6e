#include "ui/overlays/instance_removal/controller.hpp"

#include <QImage>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/instance_read.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "ui/views/game/list_rules.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::overlays::instance_removal {
namespace {

// The translation catalogues hold the dialog's texts under the settings
// overlay's name.
constexpr const char* kContext = "InstanceRemoval";

namespace fs = std::filesystem;
using globals::InstanceConfirmBridge;
using services::InstanceRead;
using services::Unread;

namespace removal = usecases::instance_removal;

}  // namespace

// The UI thread's state; the handlers and the replies in flight hold it weakly.
struct InstanceRemovalController::State : std::enable_shared_from_this<State> {
  QPointer<QObject> window;
  Setup setup;
  Services services;
  // The reads of the instance asked about: a newer question drops an older one's reply.
  support::ui::RequestGeneration reads;
  // The question shown by the dialog: a reply of an older one never changes the dialog.
  support::ui::RequestGeneration questions;
  support::ui::RequestTicket question = questions.bump();
  removal::Where where = removal::Where::ForGood;
  // The deletion or reset running; Cancel stops it.
  std::optional<std::stop_source> working;
  // The question finishes a run an earlier start left unfinished.
  std::optional<removal::Journal> interrupted;
};

namespace {

using common::while_alive;
using State = InstanceRemovalController::State;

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
        kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                    "The instance is removed for good; it does not go to the "
                                    "trash."));
  }
  return trash
             ? text::translated(
                   kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                               "The game data goes to the trash, from where it can "
                                               "be restored."))
             : text::translated(kContext, QT_TRANSLATE_NOOP(
                                              "InstanceRemoval",
                                              "There is no trash for this folder: the game data is "
                                              "removed for good."));
}

QString interrupted_text(bool reset, bool begun) {
  if (!begun) {
    return reset ? text::translated(
                       kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                                   "The launcher stopped as it was about to reset "
                                                   "this instance; nothing was removed. Confirm to "
                                                   "reset it."))
                 : text::translated(
                       kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                                   "The launcher stopped as it was about to delete "
                                                   "this instance; nothing was removed. Confirm to "
                                                   "delete it."));
  }
  return reset
             ? text::translated(kContext, QT_TRANSLATE_NOOP(
                                              "InstanceRemoval",
                                              "The launcher stopped before this instance was reset "
                                              "completely; part of its game data is left. Confirm "
                                              "to finish the reset."))
             : text::translated(
                   kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                               "The launcher stopped before this instance was "
                                               "deleted completely; part of it is left. Confirm to "
                                               "finish the deletion."));
}

// Said before the work starts where its record cannot be kept: a run cut
// short would then not be told at the next start.
QString unrecorded_text(const std::string& why) {
  return text::translated(kContext,
                          QT_TRANSLATE_NOOP("InstanceRemoval",
                                            "The launcher cannot keep a record of this in its data "
                                            "folder (%1): if it is cut short, the next start will "
                                            "not know. Confirm to go on all the same."))
      .arg(text::qstring(why));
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
  if (s.interrupted)
    detail = interrupted_text(q.reset, s.interrupted->begun) + QLatin1Char(' ') + detail;
  if (!s.setup.data_dir.empty()) {
    if (auto trouble = removal::record_trouble(s.setup.data_dir))
      detail += QLatin1Char(' ') + unrecorded_text(*trouble);
  }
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

// The question about a read instance: its deletion, or its reset.
void ask_about(State& s, const InstanceRead& loaded, bool reset) {
  const auto& config = loaded.record.config;
  show_confirmation(
      s, {loaded.record.id, text::qstring(config.name), text::qstring(config.runtime.minecraft),
          services::loader_name(config), loaded.preview, loaded.record.has_background,
          loaded.play_seconds, false, reset, loaded.trash});
}

// Reads `id` for the question, after the file steps before it; `done` or
// `failed` runs unless a newer question was asked.
void read_for_question(State& s, std::string id, std::function<void(State&, InstanceRead)> done,
                       std::function<void(State&, Unread)> failed) {
  auto weak = s.weak_from_this();
  services::read_in_turn(
      s.setup.files, s.window, s.reads.bump(),
      {s.setup.instances_root, std::move(id), true, s.services.trash_takes},
      [weak, done = std::move(done)](InstanceRead loaded) {
        if (auto state = weak.lock()) done(*state, std::move(loaded));
      },
      [weak, failed = std::move(failed)](Unread unread) {
        if (auto state = weak.lock()) failed(*state, std::move(unread));
      });
}

// A question is not put over a deletion or reset that still runs: the
// dialog shows that one until it has ended.
bool removal_running(const State& s) {
  return s.working.has_value();
}

void request_delete(State& s, std::string id) {
  if (removal_running(s)) return;
  if (s.services.form.close) s.services.form.close();
  read_for_question(
      s, std::move(id), [](State& state, InstanceRead loaded) { ask_about(state, loaded, false); },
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
  if (s.services.form.save_pending) s.services.form.save_pending();
  read_for_question(
      s, std::move(id), [](State& state, InstanceRead loaded) { ask_about(state, loaded, true); },
      // Without its configuration there is nothing a reset could keep.
      [](State& state, Unread unread) {
        views::game::refuse_unread(unread.id, unread.error, state.services.refresh_game_view);
      });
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
    return text::translated(
               kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "Moving %1 to the trash (%2 of %3)"))
        .arg(text::qstring(step.entry))
        .arg(step.index)
        .arg(step.count);
  }
  return text::translated(kContext,
                          QT_TRANSLATE_NOOP("InstanceRemoval",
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
                 kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                             "Left whole, as another disk or mount is there: %1."))
                 .arg(names_of(removal.mounts));
  }
  if (!removal.links.empty()) {
    parts << text::translated(kContext,
                              QT_TRANSLATE_NOOP("InstanceRemoval",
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
    parts << text::translated(kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "Stopped."));
  } else if (!removal.error.empty()) {
    parts << text::translated(kContext,
                              QT_TRANSLATE_NOOP("InstanceRemoval", "It did not finish (%1)."))
                 .arg(text::qstring(removal.error));
  }
  parts << (outcome.where == removal::Where::Trash
                ? text::translated(kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                                               "Entries moved to the trash: %1."))
                      .arg(outcome.trashed)
                : text::translated(kContext,
                                   QT_TRANSLATE_NOOP("InstanceRemoval", "Entries removed: %1."))
                      .arg(removal.removed));
  if (!removal.left.empty()) {
    parts << text::translated(kContext,
                              QT_TRANSLATE_NOOP("InstanceRemoval", "Still in the folder: %1."))
                 .arg(names_of(removal.left));
  }
  if (!removal.partly.empty()) {
    parts << text::translated(kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "Partly removed: %1."))
                 .arg(names_of(removal.partly));
  }
  if (auto kept = kept_text(removal); !kept.isEmpty()) parts << kept;
  return parts.join(QLatin1Char(' '));
}

// Where the data of a run that ended whole went: the notice after it.
QString done_text(removal::Kind kind, const std::string& name, const removal::Outcome& outcome) {
  QString text;
  if (outcome.removal.only_link) {
    text = text::translated(kContext, QT_TRANSLATE_NOOP("InstanceRemoval",
                                                        "The instance %1 was a link to a folder "
                                                        "elsewhere: only the link was removed, "
                                                        "and the files it points to are kept."));
  } else if (kind == removal::Kind::Delete) {
    text = text::translated(
        kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "The instance %1 was deleted for good."));
  } else if (outcome.where == removal::Where::Trash) {
    text = text::translated(
        kContext,
        QT_TRANSLATE_NOOP("InstanceRemoval", "The game data of %1 was moved to the trash."));
  } else {
    text = text::translated(
        kContext,
        QT_TRANSLATE_NOOP("InstanceRemoval", "The game data of %1 was removed for good."));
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
    c.set_detail(
        text::translated(kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "It did not finish (%1)."))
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
    logging::error(kTarget, "failed to {} the instance: {}", what, outcome.error());
    return;
  }
  const auto& removal = outcome->removal;
  if (!removal.error.empty()) {
    logging::error(kTarget, "the {} of '{}' did not end whole: {}", what, id, removal.error);
  } else if (removal.stopped) {
    logging::info(kTarget, "the {} of '{}' was stopped", what, id);
  } else if (!removal.mounts.empty()) {
    logging::info(kTarget, "the {} of '{}' left {} mount points whole", what, id,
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
  const auto& form = s.services.form;
  if (kind == removal::Kind::Reset) {
    // The configuration the reset keeps is the one last edited.
    if (form.save_pending) form.save_pending();
  } else if (form.drop_saves_of) {
    form.drop_saves_of(id);
  }
  s.working.emplace();
  const auto ticket = s.setup.files->take();
  // A move of the data folder waits until the work has ended: held from the
  // confirmation on, so that no move starts before the task does.
  auto writing = usecases::storage::activity().hold(usecases::storage::Activity::Kind::Removal);
  support::runtime::spawn_blocking_task(
      [writing = std::move(writing), files = s.setup.files, root = s.setup.instances_root,
       journal = s.setup.data_dir.empty() ? fs::path() : removal::journal_file(s.setup.data_dir),
       window = s.window, weak = s.weak_from_this(), ticket, question = s.question, kind, id, name,
       where = s.where, trash = s.services.trash, gate = s.services.removal_step,
       stop = s.working->get_token()](std::stop_token) mutable {
        auto held = std::move(writing);
        ProgressPoster progress(window, question, where);
        // The record says the run has begun right before its first entry goes.
        std::optional<removal::Journal> not_begun;
        const instance::RemovalWatch watch{
            stop, [&](const instance::RemovalStep& step) {
              if (not_begun) {
                if (auto marked = removal::mark_begun(journal, *not_begun); !marked)
                  logging::warn(kTarget, "the start of the {} of '{}' is not recorded: {}",
                                removal::to_name(kind), id, marked.error());
                not_begun.reset();
              }
              progress(step);
              if (gate) gate(step, stop);
            }};
        std::expected<removal::Outcome, std::string> outcome;
        files->run(ticket, [&] {
          // Recorded before the first entry goes, so that a run cut short is
          // told at the next start.
          if (!journal.empty()) {
            auto begun = removal::begin_run(journal, root, {kind, id, name, {}});
            if (begun) {
              not_begun = std::move(*begun);
            } else {
              logging::warn(kTarget, "the {} of '{}' is not recorded: {}", removal::to_name(kind),
                            id, begun.error());
            }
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
          kContext, QT_TRANSLATE_NOOP("InstanceRemoval", "Stopping at the next entry…")));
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
  logging::warn(kTarget, "the {} of '{}' was cut short by an earlier run",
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
  s.trash = {[](const fs::path& path) { return services::app_config::move_to_trash(path); },
             [](const fs::path& landed) { services::app_config::forget_trashed(landed); }};
  s.trash_takes = [](const fs::path& dir) { return services::app_config::trash_takes(dir); };
  return s;
}

InstanceRemovalController::InstanceRemovalController(
    const Wiring& wiring, services::Selection& selection,
    std::shared_ptr<services::InstanceFileQueue> files, FormLinks form) {
  if (wiring.window.isNull() || wiring.app.paths.instances_dir.empty()) return;
  auto services = Services::defaults();
  services.refresh_game_view = [&selection] { selection.instances_changed(); };
  services.content_changed = [&selection](const std::string& id) { selection.content_changed(id); };
  services.form = std::move(form);
  install(wiring.window.data(),
          {wiring.app.paths.instances_dir, wiring.app.paths.launcher_dir, std::move(files)},
          std::move(services));
}

InstanceRemovalController::InstanceRemovalController(QPointer<QObject> window, Setup setup,
                                                     Services services) {
  install(std::move(window), std::move(setup), std::move(services));
}

InstanceRemovalController::~InstanceRemovalController() {
  finish_writes();
}

void InstanceRemovalController::install(QPointer<QObject> window, Setup setup, Services services) {
  if (!setup.files) setup.files = std::make_shared<services::InstanceFileQueue>();
  state_ = std::make_shared<State>();
  auto& state = *state_;
  state.window = std::move(window);
  state.setup = std::move(setup);
  state.services = std::move(services);
  auto& c = InstanceConfirmBridge::get();
  c.on_confirm(while_alive(state_, on_confirm));
  c.on_cancel(while_alive(state_, on_cancel));
  ask_about_interrupted(state);
}

void InstanceRemovalController::request_delete(const std::string& id) {
  if (state_) instance_removal::request_delete(*state_, id);
}

void InstanceRemovalController::request_reset(const std::string& id) {
  if (state_) instance_removal::request_reset(*state_, id);
}

void InstanceRemovalController::finish_writes(int limit_ms) {
  if (!state_) return;
  // The run stops at its next entry; its record tells the next start.
  if (state_->working) state_->working->request_stop();
  if (!state_->setup.files->wait_idle(std::chrono::milliseconds(limit_ms)))
    logging::error(kTarget, "an instance was still being removed at exit");
}

}  // namespace ui::overlays::instance_removal
