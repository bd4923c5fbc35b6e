/*
 * Fills the page of one online project through the bridge in two asynchronous rounds. open_project
 * blanks the page and starts a blocking task, whose DetailOutcome is posted back to show_project;
 * that fills the page and calls check_installed, whose own task ends in show_installed. Tasks work
 * on copies and a weak overlay pointer, while the state and the bridge are touched only in the
 * posted callbacks and the functions called with an Overlay. Late replies are told apart by the
 * tickets of state.details and state.install_checks, and again by generation or project id.
 */
#include "ui/overlays/content/detail.hpp"

#include "ui/overlays/content/acquire.hpp"

#include <QUrl>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/overlays/content/search_rules.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/text/qstring.hpp"

namespace ui::overlays::content::detail {

namespace {

using globals::ContentOverlayBridge;

// Gives nothing without an address or once a stop is requested, so after a stop the rest of a long
// gallery is passed over without another load.
std::optional<IconPixels> load(const std::optional<std::string>& url, const Services& svc,
                               const shared::Wait& wait) {
  if (!url || wait.stop.stop_requested()) return std::nullopt;
  return icon::load_icon(*url, svc.http_cache, wait);
}

}  // namespace

// An address without a scheme, such as "github.com", parses as a path and gives an empty host.
// source_label then matches nothing, as it turns away URLs that have no host.
std::string host_of(std::string_view address) {
  const QUrl url(text::qstring(address));
  return url.host().toStdString();
}

std::optional<std::string> source_label(std::string_view text, std::string_view host) {
  const QString trimmed = text::qstring(text).trimmed();
  // Strict parsing turns malformed text into an invalid URL instead of repairing it, so free text
  // in the source field gets no label.
  const QUrl url(trimmed, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return std::nullopt;
  if (url.host().toStdString() != host) return std::nullopt;
  std::vector<QString> segments;
  // Empty parts are skipped, so doubled or trailing slashes do not shift the segments:
  // "/owner/repo.git/issues/" gives "owner", "repo.git" and "issues", and the label becomes
  // "owner/repo". The encoded form keeps a "%2F" inside its segment.
  for (const auto& part : url.path(QUrl::FullyEncoded).split(u'/', Qt::SkipEmptyParts)) {
    segments.push_back(part);
  }
  if (segments.size() < 2) return std::nullopt;
  QString repo = segments[1];
  if (repo.endsWith(QStringLiteral(".git"))) repo.chop(4);
  return (segments[0] + u'/' + repo).toStdString();
}

void label_source(ProjectDetail& detail, std::string_view host, std::uint8_t platform) {
  const auto label = source_label(detail.source_url, host);
  // The mark depends on the URL alone, so a CurseForge project hosted there is marked too, though
  // its label stays the full address.
  detail.source_is_github = label.has_value();
  detail.source_label = platform == kModrinth && label ? *label : detail.source_url;
}

DetailOutcome fetch_project(const Services& svc, const std::string& project_id,
                            std::uint8_t platform, std::uint64_t generation, std::stop_token stop) {
  // The outcome starts as a failure that already carries the id, generation and platform, so the
  // early return below can still be matched to its page.
  DetailOutcome out{project_id, common::Failure{}, generation, platform};
  // The cast takes kModrinth (0) and kCurseForge (1) as values of the use case's enum, so the two
  // numberings must stay in step.
  auto found = usecases::instance_content::project_details(
      svc, static_cast<usecases::instance_content::Platform>(platform), project_id, stop);
  if (!found) {
    out.outcome = common::failure_of(found.error());
    return out;
  }
  ProjectDetail detail{std::move(*found)};
  label_source(detail, host_of(svc.endpoints.source_hosting), platform);
  // The pictures come one after another within one deadline: one still
  // coming then is left out, and the page shows what it has.
  const auto pictures = shared::Wait::within(svc.times.pictures_whole, std::move(stop));
  // The icon goes first and so has the first claim on the shared deadline; gallery pictures that
  // fail are dropped, and the gallery may end up shorter than its list of addresses.
  detail.icon = load(detail.icon_url, svc, pictures);
  for (const auto& url : detail.gallery_urls) {
    if (auto pixels = load(url, svc, pictures)) detail.gallery.push_back(std::move(*pixels));
  }
  out.outcome = std::move(detail);
  return out;
}

void open_project(Overlay& o, std::uint8_t platform, const std::string& project_id) {
  auto& state = o.state;
  // The bump outdates the ticket of the project opened before. The generation also travels inside
  // the outcome, where show_project compares it.
  auto ticket = state.details.bump();
  // A check of the previous project never marks this one; its install goes
  // on, and shows only on its own page.
  state.install_checks.retire();
  acquire::leave_install(o);
  const auto generation = ticket.generation();
  // Set before the fetch starts, because retry_project and check_installed take the project from
  // here, even when its details never arrive.
  state.detail = DetailTarget{project_id, {}, platform, state.content_kind};
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_platform(platform == kCurseForge ? QStringLiteral("curseforge")
                                                     : QStringLiteral("modrinth"));
  const auto kind = search::kind_id(state.content_kind);
  bridge.set_detail_kind(text::qstring(kind));
  bridge.set_detail_project_id(text::qstring(project_id));
  // Until its own comes, the page is named by its heading, never after the
  // project shown before it.
  bridge.set_detail_title({});
  bridge.set_detail_loading(true);
  // Both failures are cleared before the show calls below, which would otherwise put the previous
  // project's error on this page.
  state.detail_failure.reset();
  state.remove_failure.reset();
  show_failure(o);
  acquire::show_install(o);
  acquire::show_remove_failure(o);
  bridge.set_detail_is_mod(state.content_kind == kKindMods);
  bridge.set_detail_is_modrinth(platform == kModrinth);
  bridge.set_detail_installed(false);
  bridge.set_detail_checking(false);
  bridge.set_detail_installed_version({});
  bridge.set_detail_favorite(false);
  bridge.set_detail_body({});
  body::clear_description();
  body::reset_document(o);
  bridge.detail_gallery().set_rows({});
  const auto& svc = o.services;
  state.detail_fetch.stop();
  state.detail_fetch = support::runtime::spawn_blocking_task([svc, weak = o.weak_from_this(),
                                                              project_id, platform, generation,
                                                              ticket](std::stop_token stop) {
    auto outcome = fetch_project(svc, project_id, platform, generation, std::move(stop));
    support::ui::post_result(svc.window, ticket,
                             on_overlay(weak, [outcome = std::move(outcome)](Overlay& o) mutable {
                               show_project(o, std::move(outcome));
                             }));
  });
}

void leave_project(Overlay& o) {
  // Only the tasks are told to stop; state.detail keeps naming the project.
  o.state.detail_fetch.stop();
  o.state.install_check.stop();
}

void show_project(Overlay& o, DetailOutcome outcome) {
  auto& state = o.state;
  // If generation 5 was opened and then 6, the reply of 5 ends here, before it can switch off the
  // loading mark of 6.
  if (state.details.current() != outcome.generation) return;
  auto& bridge = ContentOverlayBridge::get();
  bridge.set_detail_loading(false);
  if (auto* failure = std::get_if<common::Failure>(&outcome.outcome)) {
    logging::error(kDetailTarget, "failed to load the detail panel: {}",
                   common::failure_log_text(*failure));
    state.detail_failure = *failure;
    show_failure(o);
  } else {
    auto& detail = std::get<ProjectDetail>(outcome.outcome);
    bridge.set_detail_title(text::qstring(detail.title));
    std::optional<QImage> image;
    if (detail.icon) image = icon::icon_image(*detail.icon);
    // placeholder_icon passes a loaded image through and otherwise gives the shared placeholder;
    // the empty image is left for a placeholder that cannot be decoded.
    bridge.set_detail_icon(icon::placeholder_icon(image).value_or(QImage()));
    bridge.set_detail_source_url(text::qstring(detail.source_url));
    bridge.set_detail_source_label(text::qstring(detail.source_label));
    bridge.set_detail_source_is_github(detail.source_is_github);
    bridge.set_detail_downloads(text::qstring(detail.downloads));
    bridge.set_detail_followers(text::qstring(detail.followers));
    bridge.set_detail_has_followers(detail.has_followers);
    bridge.set_detail_summary(text::qstring(detail.summary));
    bridge.set_detail_body(text::qstring(detail.body));
    body::set_document(o, detail.body, detail.body_is_html);
    body::show_document(o);
    std::vector<models::GalleryImage> gallery;
    for (const auto& pixels : detail.gallery) {
      // The Icons cache keeps pictures from web addresses when the instance changes, whereas
      // Screenshots is emptied then.
      auto [picture, aspect] = icon::aspect_image(pixels, icon::Cache::Icons);
      // Pixels of zero width or height make a null image, which would leave a blank place in the
      // gallery.
      if (picture.isNull()) continue;
      gallery.push_back({picture, aspect});
    }
    bridge.detail_gallery().set_rows(std::move(gallery));
  }
  // From here on the steps run after a failure too: the favourite mark, the install check and the
  // translation request need only the project's id and platform.
  body::prefetch_images(o);
  if (state.detail) {
    bridge.set_detail_favorite(
        wiring::is_favorite(state, state.detail->platform, state.detail->project_id));
  }
  check_installed(o);
  search::request_translations(o, outcome.platform, {outcome.project_id});
}

void retry_project(Overlay& o) {
  const auto& state = o.state;
  if (!state.detail) return;
  // The id is passed as a reference into state.detail, which open_project overwrites. The new
  // target copies it first, so the text stays the same; resetting state.detail before that copy
  // would leave the reference dangling.
  open_project(o, state.detail->platform, state.detail->project_id);
}

void show_failure(Overlay& o) {
  const auto& state = o.state;
  auto& bridge = ContentOverlayBridge::get();
  // Text and flag both follow from state.detail_failure, so that must be set or reset before the
  // call; calling again renders the same failure anew.
  bridge.set_detail_error(state.detail_failure ? common::failure_text(*state.detail_failure)
                                               : QString());
  bridge.set_detail_failed(state.detail_failure.has_value());
}

void check_installed(Overlay& o) {
  auto& state = o.state;
  // Other kinds of content keep the "not installed" values that open_project set.
  if (!state.detail || state.detail->content_kind != kKindMods) return;
  ContentOverlayBridge::get().set_detail_checking(true);
  // Each new check outdates the one before, so of two checks of the same project only the later
  // may report.
  auto ticket = state.install_checks.bump();
  const auto& svc = o.services;
  const auto platform = static_cast<usecases::instance_content::Platform>(state.detail->platform);
  state.install_check.stop();
  state.install_check = support::runtime::spawn_blocking_task(
      [svc, weak = o.weak_from_this(), platform, id = state.detail->project_id,
       instance = state.instance_id, ticket](std::stop_token stop) {
        auto found = usecases::instance_content::installed_files(svc, instance, platform, id,
                                                                 std::move(stop));
        InstalledState installed{id, std::move(found.mods), found.installed};
        support::ui::post_result(
            svc.window, ticket,
            on_overlay(weak, [installed = std::move(installed)](Overlay& o) mutable {
              show_installed(o, std::move(installed));
            }));
      });
}

void show_installed(Overlay& o, InstalledState installed) {
  auto& state = o.state;
  auto& bridge = ContentOverlayBridge::get();
  // A late check of an earlier project must not mark this one installed.
  if (bridge.detail_project_id().toStdString() != installed.project_id) return;
  if (state.detail && state.detail->project_id == installed.project_id) {
    state.detail->installed_files = installed.files;
  }
  // Cleared only past the id comparison, so a late reply for another project leaves the running
  // check's mark on.
  bridge.set_detail_checking(false);
  bridge.set_detail_installed(installed.installed);
  // When several files belong to the project, the first one's version is shown; a file without a
  // version gives an empty text.
  bridge.set_detail_installed_version(
      installed.files.empty() ? QString()
                              : text::qstring(installed.files.front().version.value_or("")));
}

}  // namespace ui::overlays::content::detail
