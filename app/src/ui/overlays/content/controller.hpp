#pragma once
// The content overlay's core: opening it on a content kind, switching between
// the local list and an online platform, the actions on one entry, the
// favourites, and the start-up that registers every handler of the overlay.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/area_wiring.hpp"
#include "ui/models/records.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::wiring {

// "modrinth:mods:AANobbMI".
std::string favorite_key(std::string_view platform, std::string_view kind,
                         std::string_view project_id);
bool is_favorite(const ContentOverlayState& state, std::uint8_t platform,
                 std::string_view project_id);

void open_content(Overlay& o, const QString& kind);
void select_source(Overlay& o, const QString& source);
void browse_content_online(Overlay& o);
void clear_query();
void open_detail(Overlay& o, const QString& key);
void close_detail(Overlay& o);
// The current instance changed: the open pages show the new one's content, or
// close when there is none; nothing acts on the old one's files.
void follow_instance(Overlay& o);

void toggle_favorite(Overlay& o, const QString& key);
void open_url(const QString& url);
void reveal_file(Overlay& o, const QString& key);
void set_active_save(const QString& key, int window_height);
void delete_requested(Overlay& o, const QString& name, const QString& path);
void confirm_delete(Overlay& o);
void delete_save(Overlay& o, const QString& key);
void remove_file(Overlay& o);
void load_favorites(Overlay& o);

// "file://" and the path with every byte outside the unreserved set and "/"
// percent-encoded.
std::string file_uri(const std::string& path);

// Registers every handler of the overlay on the globals; they hold it weakly.
void register_handlers(Overlay& o);
// The failure texts in the current language.
void show_failures(Overlay& o);
// The game view, the overlay on the project's page ("mods", "resourcepacks",
// "packs") of `platform` ("modrinth", "curseforge"), the details of the project.
void open_project(Overlay& o, std::string_view platform, const std::string& project_id,
                  std::string_view kind);

// The program's services of the overlay, built from its wiring.
Services make_services(const Wiring& wiring, ui::services::Selection* selection);

}  // namespace ui::overlays::content::wiring

namespace ui::overlays::content {

// The program's content overlay: its handlers work while this lives.
class ContentController {
 public:
  ContentController(const Wiring& wiring, ui::services::Selection& selection);
  // With the services given (tests and benchmarks).
  explicit ContentController(Services services);
  ~ContentController();
  ContentController(const ContentController&) = delete;
  ContentController& operator=(const ContentController&) = delete;

  // The game view's ways in: a local list, the online modpacks.
  void open_content(const QString& kind);
  void browse_content_online();
  // The command palette's: a project's details (see wiring::open_project).
  void open_project(std::string_view platform, const std::string& project_id,
                    std::string_view kind);
  // The game view's preview strips of the selected instance, handed to `show`;
  // a load still running hands nothing once dropped (no instance is selected).
  void load_previews(const std::string& instance_id,
                     std::function<void(models::ContentPreviews)> show);
  void drop_previews();

  // The overlay's state and services, for tests and benchmarks.
  Overlay& overlay() { return *overlay_; }

 private:
  std::shared_ptr<Overlay> overlay_;
  ui::services::Subscription followed_;  // the current instance
  QObject language_watch_;               // ends the language hook with the controller
};

}  // namespace ui::overlays::content
