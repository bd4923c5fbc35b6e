#include "ui/overlays/content/acquire.hpp"

#include <expected>
#include <filesystem>

#include "logging/log.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/lists.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/services/format_byte_size.hpp"
#include "usecases/content/content.hpp"

namespace ui::overlays::content::acquire {

namespace {

usecases::content::Project project_of(const DetailTarget& detail) {
  using usecases::content::Kind;
  using usecases::content::Platform;
  return {detail.platform == kCurseForge ? Platform::CurseForge : Platform::Modrinth,
          detail.project_id,
          detail.content_kind == kKindResourcePacks ? Kind::ResourcePacks
          : detail.content_kind == kKindPacks       ? Kind::Modpacks
                                                    : Kind::Mods};
}

}  // namespace

void show_install_failure(Overlay& o) {
  const auto& failure = o.state.install_failure;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_install_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_install_failed(failure.has_value());
}

void show_remove_failure(Overlay& o) {
  const auto& failure = o.state.remove_failure;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_remove_error(failure ? common::failure_text(*failure) : QString());
  bridge.set_remove_failed(failure.has_value());
}

void install_project(Overlay& o) {
  auto& state = o.state;
  if (!state.detail) return;
  auto detail = *state.detail;
  const auto instance_id = state.instance_id;
  auto& bridge = globals::ContentOverlayBridge::get();
  bridge.set_detail_busy(true);
  bridge.set_saved_pack_path(QString());
  state.install_failure.reset();
  show_install_failure(o);
  auto ticket = state.install_generation.bump();
  support::runtime::spawn_blocking_task([svc = o.services, weak = o.weak_from_this(),
                                         detail = std::move(detail), instance_id,
                                         ticket](std::stop_token) {
    const auto window = svc.window;
    auto report = [window, weak, ticket](const download::ProgressSnapshot& snapshot) {
      const auto done = static_cast<qreal>(snapshot.downloaded_bytes);
      const auto total = static_cast<qreal>(snapshot.total_bytes);
      const QString text =
          QString::fromStdString(::ui::services::format_byte_size(snapshot.downloaded_bytes) +
                                 " / " + ::ui::services::format_byte_size(snapshot.total_bytes));
      support::ui::post_result(window, ticket, on_overlay(weak, [done, total, text](Overlay&) {
                                 auto& bridge = globals::ContentOverlayBridge::get();
                                 bridge.set_download_done(done);
                                 bridge.set_download_total(total);
                                 bridge.set_download_text(text);
                               }));
    };
    auto installed =
        usecases::content::install_project(svc, project_of(detail), instance_id, report);
    auto outcome = installed ? std::expected<std::filesystem::path, common::Failure>(*installed)
                             : std::unexpected(common::failure_of(installed.error()));
    const bool pack = detail.content_kind == kKindPacks;
    support::ui::post_result(
        window, ticket, on_overlay(weak, [outcome = std::move(outcome), pack](Overlay& o) {
          auto& bridge = globals::ContentOverlayBridge::get();
          bridge.set_detail_busy(false);
          bridge.set_download_done(0);
          bridge.set_download_total(0);
          bridge.set_download_text({});
          if (!outcome) {
            logging::error(kWiringTarget, "failed to download content: {}", outcome.error().detail);
            o.state.install_failure = outcome.error();
            show_install_failure(o);
            return;
          }
          // A modpack lands outside the instance: the player is told where.
          if (pack) bridge.set_saved_pack_path(QString::fromStdString(outcome->string()));
          lists::open_mods(o);
          detail::check_installed(o);
        }));
  });
}

}  // namespace ui::overlays::content::acquire
