/*
 * Loads one instance away from the UI thread and hands the outcome back to it. read_in_turn takes
 * a place in the file queue in the calling thread, and a pool task then reads in that turn,
 * decodes the preview and posts one of two callbacks under the caller's ticket. An instance that
 * does not load arrives as an Unread, which refuse_unread can turn into a notice and a list
 * refresh.
 */
#include "ui/overlays/instance_settings/instance_read.hpp"

#include <QImageReader>

#include <optional>
#include <utility>

#include "instance/play_time.hpp"
#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/views/game/broken_instance.hpp"
#include "ui/widgets/image_format.hpp"
#include "usecases/instance_settings/instance_settings.hpp"

namespace ui::overlays::instance_settings {
namespace {

namespace fs = std::filesystem;

QImage decode_preview(const std::optional<fs::path>& path) {
  if (!path) return {};
  QImageReader reader(QString::fromStdString(path->string()));
  reader.setDecideFormatFromContent(true);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  // A picture that does not decode costs the preview alone: the null image goes on with the
  // record, as it does for an instance without a background.
  if (image.isNull()) {
    logging::warn(kReadTarget, "failed to decode '{}'", path->string());
    return {};
  }
  return preview_of(image);
}

}  // namespace

void read_in_turn(const std::shared_ptr<services::InstanceFileQueue>& files,
                  QPointer<QObject> window, support::ui::RequestTicket ticket, ReadRequest request,
                  std::function<void(InstanceRead)> done, std::function<void(Unread)> failed) {
  // Taken before the task is spawned, so the order follows the calls and not the moment a pool
  // thread becomes free.
  const auto turn = files->take();
  support::runtime::spawn_blocking_task([files, window = std::move(window),
                                         ticket = std::move(ticket), turn,
                                         request = std::move(request), done = std::move(done),
                                         failed = std::move(failed)](std::stop_token) {
    const auto& root = request.instances_root;
    const auto& id = request.id;
    std::optional<std::expected<usecases::instance_settings::ShownInstance, instance::Error>> read;
    files->run(turn, [&] {
      read = usecases::instance_settings::read_shown_instance(root, id, request.for_question);
    });
    if (!*read) {
      logging::warn(kReadTarget, "the instance '{}' does not load: {}", id,
                    read->error().message());
      // The error is moved out here, so the log line above has to read its message first.
      Unread unread{id, std::move(read->error()), 0};
      if (request.for_question)
        unread.play_seconds = instance::play_time_from_logs(root, id).value_or(0);
      support::ui::post_result(window, ticket,
                               [failed, unread = std::move(unread)] { failed(std::move(unread)); });
      return;
    }
    // Decoding happens after the turn has run, so a large picture does not lengthen the file step
    // itself.
    InstanceRead shown{std::move((*read)->record), decode_preview((*read)->background),
                       (*read)->play_seconds, false};
    // Without a trash_takes, or when instance_dir yields no folder, trash stays false.
    if (request.for_question && request.trash_takes) {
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

void refuse_unread(const Unread& unread, const std::function<void()>& refresh_game_view) {
  views::game::tell_broken(unread.id, unread.error);
  if (refresh_game_view) refresh_game_view();
}

}  // namespace ui::overlays::instance_settings
