// The screenshot view's list: every screenshot as a small copy for the strip,
// read in parallel off the UI thread, and the selected one read whole on its
// own, so that a folder of hundreds of screenshots never holds them all whole.

// Before Qt's headers: Qt's `emit` keyword would break TBB's.
#include <tbb/parallel_for.h>

#include <QImageReader>

#include <algorithm>

#include "content/screenshots.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/widgets/image_format.hpp"

namespace ui::overlays::content::lists {

namespace {

struct Shot {
  std::string path;
  QImage thumbnail;
  float aspect = 1;
  std::string problem;  // the reader's reason when the file does not decode
};

// The strip's copy of one screenshot and its proportions; a file that does
// not decode keeps its place, with the reader's reason.
Shot read_shot(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  ui::widgets::tell_format(reader);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  if (full.isValid() && !full.isEmpty()) {
    const auto [w, h] = thumbnail_size(full.width(), full.height());
    if (w != full.width() || h != full.height()) reader.setScaledSize(QSize(w, h));
  }
  QImage image = reader.read();
  if (image.isNull()) return Shot{path, {}, 1, reader.errorString().toStdString()};
  // A reader that cannot tell the size first gives the whole picture.
  const auto [w, h] = thumbnail_size(image.width(), image.height());
  const float aspect = static_cast<float>(
      full.isValid() && !full.isEmpty() ? static_cast<double>(full.width()) / full.height()
                                        : static_cast<double>(image.width()) / image.height());
  if (w != image.width() || h != image.height()) {
    image = image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return Shot{path, image.convertToFormat(QImage::Format_ARGB32_Premultiplied), aspect, {}};
}

// What the viewer shows of the selected row beside its picture: the reason
// and the file of one that does not decode, nothing for a picture.
void show_selected_problem(const ContentOverlayState& state, int index) {
  auto& bridge = globals::ContentOverlayBridge::get();
  const auto at = static_cast<std::size_t>(index);
  const bool unreadable =
      index >= 0 && at < state.screenshot_problems.size() && !state.screenshot_problems[at].empty();
  bridge.set_selected_problem(unreadable
                                  ? common::failure_text({common::FailureKind::ContentUnreadable,
                                                          state.screenshot_problems[at]})
                                  : QString());
  const std::filesystem::path path =
      unreadable ? std::filesystem::path(state.screenshot_paths[at]) : std::filesystem::path();
  bridge.set_selected_name(QString::fromStdString(path.filename().string()));
  bridge.set_selected_path(QString::fromStdString(path.string()));
}

QImage read_whole(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  ui::widgets::tell_format(reader);
  reader.setAutoTransform(true);
  return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Runs only for the newest list load (the post drops older ones).
void deliver_shots(Overlay& o, std::vector<Shot> shots, QImage first) {
  auto& state = o.state;
  state.screenshot_paths.clear();
  state.screenshot_problems.clear();
  std::vector<models::ScreenshotRow> rows;
  rows.reserve(shots.size());
  for (auto& shot : shots) {
    const bool unreadable = !shot.problem.empty();
    QString name = QString::fromStdString(std::filesystem::path(shot.path).filename().string());
    // Only a screenshot that does not decode can be trashed from here.
    if (unreadable) state.targets[shot.path] = FileTarget{};
    state.screenshot_paths.push_back(std::move(shot.path));
    state.screenshot_problems.push_back(std::move(shot.problem));
    rows.push_back({std::move(shot.thumbnail), shot.aspect, unreadable, std::move(name)});
  }
  state.screenshot_picks.retire();  // a picture still loading belongs to the old list
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.entries().set_rows(std::move(rows));
  bridge.set_selected_index(0);
  bridge.set_selected_entry(first);
  show_selected_problem(state, 0);
  bridge.set_screenshots_loading(false);
}

}  // namespace

std::pair<int, int> thumbnail_size(int width, int height) {
  if (width <= 0 || height <= 0) return {std::max(width, 1), std::max(height, 1)};
  if (height <= kThumbnailHeight) return {width, height};
  const double scale = static_cast<double>(kThumbnailHeight) / height;
  return {std::max(1, static_cast<int>(width * scale + 0.5)), kThumbnailHeight};
}

void load_screenshots(Overlay& o, const std::string& instance_id) {
  const auto& svc = o.services;
  auto ticket = o.state.screenshot_loads.bump();
  support::runtime::spawn_blocking_task([window = svc.window, weak = o.weak_from_this(),
                                         root = svc.instances_root, instance_id,
                                         ticket](std::stop_token) {
    std::vector<std::string> paths;
    if (auto listed = ::content::list_screenshots(root, instance_id)) paths = std::move(*listed);
    std::vector<Shot> shots(paths.size());
    tbb::parallel_for(std::size_t{0}, paths.size(),
                      [&](std::size_t i) { shots[i] = read_shot(paths[i]); });
    QImage first =
        shots.empty() || !shots.front().problem.empty() ? QImage() : read_whole(shots.front().path);
    support::ui::post_result(
        window, ticket, on_overlay(weak, [shots = std::move(shots), first](Overlay& o) mutable {
          deliver_shots(o, std::move(shots), std::move(first));
        }));
  });
}

void select_screenshot(Overlay& o, int index) {
  auto& state = o.state;
  auto& bridge = globals::ContentOverlayBridge::get();
  const int count = bridge.entries().rowCount();
  if (count == 0 || static_cast<std::size_t>(count) != state.screenshot_paths.size()) return;
  const int clamped = std::clamp(index, 0, count - 1);
  if (clamped == bridge.selected_index()) return;
  bridge.set_selected_index(clamped);
  show_selected_problem(state, clamped);
  auto ticket = state.screenshot_picks.bump();
  if (!state.screenshot_problems[static_cast<std::size_t>(clamped)].empty()) {
    bridge.set_selected_entry(QImage());
    return;
  }
  // The viewer keeps the old picture until the new one is read.
  support::runtime::spawn_blocking_task([window = o.services.window, weak = o.weak_from_this(),
                                         path = state.screenshot_paths[clamped], ticket,
                                         clamped](std::stop_token) {
    QImage whole = read_whole(path);
    support::ui::post_result(window, ticket, on_overlay(weak, [clamped, whole](Overlay&) {
                               auto& bridge = globals::ContentOverlayBridge::get();
                               if (bridge.selected_index() == clamped)
                                 bridge.set_selected_entry(whole);
                             }));
  });
}

}  // namespace ui::overlays::content::lists
