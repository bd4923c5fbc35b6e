/*
 * Reads an instance for display on a blocking task and posts the outcome back for the window.
 * read_in_turn reserves a place in the file queue, loads the record in that turn, and then
 * prepares the preview and the trash answer outside it. Either `done` or `failed` is posted with
 * the request's ticket.
 */
#include "ui/services/instance_read.hpp"

#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "instance/play_time.hpp"
#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/widgets/image_format.hpp"
#include "usecases/instance_settings/instance_settings.hpp"

namespace ui::services {
namespace {

namespace fs = std::filesystem;

// A missing path or an undecodable file yields a null image, so a bad background does not make the
// whole read fail.
QImage decode_preview(const std::optional<fs::path>& path) {
  if (!path) return {};
  QImageReader reader(QString::fromStdString(path->string()));
  // The format is detected from the file's bytes, so a misleading extension doesn't matter.
  reader.setDecideFormatFromContent(true);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  if (image.isNull()) {
    logging::warn(kReadTarget, "failed to decode '{}'", path->string());
    return {};
  }
  return preview_of(image);
}

}  // namespace

void read_in_turn(const std::shared_ptr<InstanceFileQueue>& files, QPointer<QObject> window,
                  support::ui::RequestTicket ticket, ReadRequest request,
                  std::function<void(InstanceRead)> done, std::function<void(Unread)> failed) {
  // Taken before the task is spawned, so the order follows the calls and not the moment the pool
  // starts each task. A ticket taken must be run, or the later ones wait forever.
  const auto turn = files->take();
  support::runtime::spawn_blocking_task([files, window = std::move(window),
                                         ticket = std::move(ticket), turn,
                                         request = std::move(request), done = std::move(done),
                                         failed = std::move(failed)](std::stop_token) {
    const auto& root = request.instances_root;
    const auto& id = request.id;
    std::optional<std::expected<usecases::instance_settings::ShownInstance, instance::Error>> read;
    // Only the read itself holds the turn; decoding and the other work below don't delay later
    // steps on the files.
    files->run(turn, [&] {
      read = usecases::instance_settings::read_shown_instance(root, id, request.play_time);
    });
    if (!*read) {
      // Logged before the error is moved into `unread`.
      logging::warn(kReadTarget, "the instance '{}' does not load: {}", id,
                    read->error().message());
      Unread unread{id, std::move(read->error()), 0};
      if (request.play_time)
        unread.play_seconds = instance::play_time_from_logs(root, id).value_or(0);
      support::ui::post_result(window, ticket,
                               [failed, unread = std::move(unread)] { failed(std::move(unread)); });
      return;
    }
    InstanceRead shown{std::move((*read)->record), decode_preview((*read)->background),
                       (*read)->play_seconds, false};
    if (request.trash_takes) {
      if (auto dir = instance::instance_dir(root, id)) shown.trash = request.trash_takes(*dir);
    }
    support::ui::post_result(window, ticket,
                             [done, shown = std::move(shown)] { done(std::move(shown)); });
  });
}

QString loader_name(const instance::InstanceConfig& config) {
  const auto& loader = config.runtime.mod_loader_type;
  return loader ? QString::fromUtf8(instance::to_string(*loader)) : QString();
}

// Fades the left half in from transparent and leaves the rest as it is. At width 400 the fade
// spans 200 pixels: opaque alpha 255 becomes 0 at x = 0, 127 at x = 100 (127.5 truncated), and
// stays 255 from x = 200.
QImage preview_of(const QImage& decoded) {
  if (decoded.isNull()) return {};
  // This format stores the bytes as R, G, B, A on every platform, which the offset x * 4 + 3
  // relies on.
  QImage image = decoded.convertToFormat(QImage::Format_RGBA8888);
  const int fade = static_cast<int>(std::floor(image.width() * 0.5));
  // An image one pixel wide has no left half and is returned unfaded; this also keeps `fade` from
  // being a zero divisor.
  if (fade <= 0) return image;
  for (int y = 0; y < image.height(); ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < fade; ++x) {
      uchar& alpha = line[x * 4 + 3];
      const double faded = static_cast<double>(x) / fade * alpha;
      alpha = static_cast<uchar>(std::trunc(std::clamp(faded, 0.0, 255.0)));
    }
  }
  return image;
}

}  // namespace ui::services
