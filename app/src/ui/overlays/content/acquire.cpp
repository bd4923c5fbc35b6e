/*
 * Installs the project open in the detail view on a background task and shows its progress and
 * outcome. Each install has a run in `state.installs`, keyed by its subject, and the bridge
 * mirrors only the run of the subject on show. install_project starts a new generation of the run
 * and spawns the task, whose replies are posted back to report_progress and finish. Both look the
 * run up again by subject and generation, so a reply from a superseded install changes nothing.
 */
#include "ui/overlays/content/acquire.hpp"

#include <expected>
#include <filesystem>

#include "logging/log.hpp"
#include "shared/utf8.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/services/format_byte_size.hpp"
#include "usecases/instance_content/content.hpp"

namespace ui::overlays::content::acquire {

namespace {

// Anything but CurseForge counts as Modrinth, and any kind but resource packs and packs counts as
// mods.
usecases::instance_content::Project project_of(const InstallSubject& subject) {
  using usecases::instance_content::Kind;
  using usecases::instance_content::Platform;
  return {subject.platform == kCurseForge ? Platform::CurseForge : Platform::Modrinth,
          subject.project_id,
          subject.content_kind == kKindResourcePacks ? Kind::ResourcePacks
          : subject.content_kind == kKindPacks       ? Kind::Modpacks
                                                     : Kind::Mods};
}

using Outcome = std::expected<std::filesystem::path, common::Failure>;

// The run of `subject` still the one `generation` started; none once a newer
// install of the same subject has begun.
InstallRun* run_of(Overlay& o, const InstallSubject& subject, std::uint64_t generation) {
  // Looked up afresh for every reply, because the run may have been erased or restarted while the
  // task worked. If generation 1 was followed by 2 for the same subject, replies of 1 get null
  // here. The pointer is for immediate use, not for keeping.
  auto found = o.state.installs.find(subject);
  if (found == o.state.installs.end() || found->second.runs.current() != generation) return nullptr;
  return &found->second;
}

bool shown(const Overlay& o, const InstallSubject& subject) {
  // Without an open detail the left side is empty and equals no subject, so the answer is false.
  return shown_subject(o.state) == subject;
}

void report_progress(Overlay& o, const InstallSubject& subject, std::uint64_t generation,
                     const download::ProgressSnapshot& snapshot) {
  auto* run = run_of(o, subject, generation);
  // finish clears `running`, so progress arriving after it cannot fill the counts again.
  if (run == nullptr || !run->running) return;
  run->done = static_cast<double>(snapshot.downloaded_bytes);
  run->total = static_cast<double>(snapshot.total_bytes);
  run->progress_text = ::ui::services::format_byte_size(snapshot.downloaded_bytes) + " / " +
                       ::ui::services::format_byte_size(snapshot.total_bytes);
  // The run is updated even when another project is on show, so a later show_install finds current
  // numbers.
  if (shown(o, subject)) show_install(o);
}

void finish(Overlay& o, const InstallSubject& subject, std::uint64_t generation,
            const Outcome& outcome) {
  auto* run = run_of(o, subject, generation);
  if (run == nullptr) return;
  run->running = false;
  run->done = run->total = 0;
  run->progress_text.clear();
  if (!outcome) {
    logging::error(kWiringTarget, "failed to download content: {}",
                   common::failure_log_text(outcome.error()));
    // Stays with the run until the subject is installed again or leave_install erases it.
    run->failure = outcome.error();
  } else if (subject.content_kind == kKindPacks) {
    // A modpack lands outside the instance: the player is told where.
    run->saved_pack = shared::utf8::lossy(outcome->string());
  } else {
    // The instance's own list and counts know the new file, whichever
    // instance is shown now.
    if (subject.instance_id == o.state.instance_id) {
      // Only the list of the current instance is opened anew; content_changed below is told about
      // the target instance in either case.
      if (subject.content_kind == kKindMods) lists::open_mods(o);
      if (subject.content_kind == kKindResourcePacks) lists::open_packs(o);
    }
    lists::content_changed(o, subject.instance_id);
  }
  // The outcome is already recorded in the run; only the steps for the visible detail are left
  // out.
  if (!shown(o, subject)) return;
  show_install(o);
  if (outcome) detail::check_installed(o);
}

}  // namespace

std::optional<InstallSubject> shown_subject(const ContentOverlayState& state) {
  if (!state.detail) return std::nullopt;
  const auto& detail = *state.detail;
  // A modpack's subject has no instance, so the same pack viewed from two instances shares one
  // run, while a mod has a separate run for each instance.
  return InstallSubject{detail.platform, detail.project_id, detail.content_kind,
                        detail.content_kind == kKindPacks ? std::string() : state.instance_id};
}

void show_install(Overlay& o) {
  const auto subject = shown_subject(o.state);
  const InstallRun* run = nullptr;
  if (subject) {
    // Uses find and not the index operator, so that merely showing a project does not create a run
    // for it. Without a run every field below goes back to its idle value, which clears what the
    // previous project left on the bridge.
    auto found = o.state.installs.find(*subject);
    if (found != o.state.installs.end()) run = &found->second;
  }
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_detail_busy(run != nullptr && run->running);
  bridge.set_download_done(run ? run->done : 0);
  bridge.set_download_total(run ? run->total : 0);
  bridge.set_download_text(run ? QString::fromStdString(run->progress_text) : QString());
  const bool failed = run != nullptr && run->failure.has_value();
  bridge.set_install_error(failed ? common::failure_text(*run->failure) : QString());
  bridge.set_install_failed(failed);
  bridge.set_saved_pack_path(run ? QString::fromStdString(run->saved_pack) : QString());
}

// Forgets a finished run, with its failure or saved path, so it is not shown again. A running one
// stays, since its replies still need it. The subject comes from the open detail, so this must be
// called before the detail is replaced or closed.
void leave_install(Overlay& o) {
  const auto subject = shown_subject(o.state);
  if (!subject) return;
  auto found = o.state.installs.find(*subject);
  if (found != o.state.installs.end() && !found->second.running) o.state.installs.erase(found);
}

// There is one removal failure for the whole overlay, not one for each subject as with installs.
void show_remove_failure(Overlay& o) {
  const auto& failure = o.state.remove_failure;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_remove_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_remove_failed(failure.has_value());
}

void install_project(Overlay& o) {
  const auto found = shown_subject(o.state);
  if (!found) return;
  const InstallSubject subject = *found;
  // The instance it goes into, also for a modpack, whose file suits it.
  const auto instance_id = o.state.instance_id;
  // Creates the run or reuses the earlier one. Bumping a reused run makes the replies of its older
  // install stale, and the fields are then reset so that no old failure or path shows beside the
  // new progress.
  auto& run = o.state.installs[subject];
  auto ticket = run.runs.bump();
  run.running = true;
  run.done = run.total = 0;
  run.progress_text.clear();
  run.failure.reset();
  run.saved_pack.clear();
  show_install(o);
  // An older install of the subject goes on; every one ends with the page.
  std::erase_if(o.state.install_tasks, [](const auto& task) { return task.finished(); });
  // The task gets its own copies of the subject and instance id and holds the overlay weakly, so a
  // running install does not keep the overlay alive.
  o.state.install_tasks.push_back(
      support::runtime::spawn_blocking_task([svc = o.services, weak = o.weak_from_this(), subject,
                                             instance_id, ticket](std::stop_token stop) {
        const auto window = svc.window;
        const auto generation = ticket.generation();
        // Touches no overlay state itself: it copies the snapshot into a posted callback, and
        // report_progress does the update there.
        auto report = [window, weak, ticket, subject,
                       generation](const download::ProgressSnapshot& snapshot) {
          support::ui::post_result(window, ticket,
                                   on_overlay(weak, [subject, generation, snapshot](Overlay& o) {
                                     report_progress(o, subject, generation, snapshot);
                                   }));
        };
        auto installed = usecases::instance_content::install_project(
            svc, project_of(subject), instance_id, report, std::move(stop));
        // The error becomes a common::Failure here, the form that finish logs and show_install
        // turns into text.
        Outcome outcome = installed ? Outcome(*installed)
                                    : std::unexpected(common::failure_of(installed.error()));
        support::ui::post_result(
            window, ticket,
            on_overlay(weak, [subject, generation, outcome = std::move(outcome)](Overlay& o) {
              finish(o, subject, generation, outcome);
            }));
      }));
}

}  // namespace ui::overlays::content::acquire
