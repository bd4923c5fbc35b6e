#pragma once
// The content overlay's core: opening it on a content kind, switching between
// the local list and an online platform, the actions on one entry, the
// favourites, and the start-up that registers every handler of the overlay.

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/wiring.hpp"

namespace ui::overlays::content::wiring {

// "modrinth:mods:AANobbMI".
std::string favorite_key(std::string_view platform, std::string_view kind,
                         std::string_view project_id);
bool is_favorite(const ContentOverlayState& state, std::uint8_t platform,
                 std::string_view project_id);

void open_content(const QString& kind);
void select_source(const QString& source);
void browse_content_online();
void clear_query();
void open_detail(const QString& key);
void close_detail();

void toggle_favorite(const QString& key);
void open_url(const QString& url);
void reveal_file(const QString& key);
void set_active_save(const QString& key, int window_height);
void delete_requested(const QString& name, const QString& path);
void confirm_delete();
void delete_save(const QString& key);
void remove_file();
void load_favorites();

// "file://" and the path with every byte outside the unreserved set and "/"
// percent-encoded.
std::string file_uri(const std::string& path);

// Makes the state and registers every handler of the overlay on the globals.
void install(Services services);
// Drops the state and the services.
void uninstall();

}  // namespace ui::overlays::content::wiring

namespace ui::overlays::content {

// The program's content overlay: installed while this lives.
class ContentController {
 public:
  ContentController(const Wiring& wiring, const ui::services::Selection& selection);
  ~ContentController();
  ContentController(const ContentController&) = delete;
  ContentController& operator=(const ContentController&) = delete;
};

}  // namespace ui::overlays::content
