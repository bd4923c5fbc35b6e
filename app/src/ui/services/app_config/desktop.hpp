#pragma once
// The desktop outside our window, reached through its standard programs:
// xdg-open for links and folders, the file manager over the session bus for a
// file to show, zenity (else the desktop portal) for the file choosers, and
// our own executable for a restart; the clipboard is our own window system
// connection's, which can tell whether it took the text. The openers never
// wait (their children are watched in the background); the choosers wait
// until the user has chosen, so the UI runs them through a Chooser
// (chooser.hpp), never on its own thread. A program that is missing or fails
// is named in the log and in a window notice: a click that does nothing says
// why.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/kinded_error.hpp"

namespace ui::services::app_config {

inline constexpr std::string_view kLogTarget = "pelmo_launcher::ui::services::app_config";
inline constexpr std::string_view kImageFilter =
    "*.png *.jpg *.jpeg *.webp *.gif *.bmp *.avif *.svg *.ico";

enum class DesktopErrorKind {
  Start,     // a program could not be started
  NotFound,  // no clipboard took the text
  Refused,   // the target is not something we hand to the opener
};

using Error = shared::KindedError<DesktopErrorKind>;

// Hands `target` (one of the program's own folders or a fixed link) to
// xdg-open as its one argument, without waiting; an xdg-open that ends with a
// failure later is told then. A target starting with "-" would read as an
// option and is refused. Never pass text from outside here: use open_web_link.
[[nodiscard]] std::expected<void, Error> open_external(std::string_view target);

// Shows `file` selected in the file manager's window (ShowItems of
// org.freedesktop.FileManager1 with `uri`, the file's file:// URI); when no
// file manager answers, opens the folder holding it. Returns at once; call on
// the UI thread.
void show_in_file_manager(const std::filesystem::path& file, const std::string& uri);

// For links from outside (descriptions, servers, other players): only an
// absolute http or https URL with a host is opened, so no file, script or
// other scheme can be reached through the desktop's opener.
[[nodiscard]] std::expected<void, Error> open_web_link(std::string_view url);
[[nodiscard]] bool is_web_link(std::string_view url);

// Moves `path` (a file, or a folder with all it holds) to the desktop's
// trash, from which the file manager can put it back; why not when its disk
// has no trash or the trash refused it; where it landed. Runs on any thread.
[[nodiscard]] std::expected<std::filesystem::path, std::string> move_to_trash(
    const std::filesystem::path& path);
// Forgets the trash's note of `landed`, an entry renamed back out of the trash.
void forget_trashed(const std::filesystem::path& landed);
// Whether the entries of the folder `dir` would go to the home trash: there
// is one, and it lies on the folder's disk (the trash only renames).
bool trash_takes(const std::filesystem::path& dir);

// Puts `text` on the clipboard of our own window system connection; fails
// unless the clipboard then holds exactly that text.
[[nodiscard]] std::expected<void, Error> copy_to_toolkit_clipboard(std::string_view text);

// The choosers give none when cancelled, and none when no chooser could be
// shown (then told, naming what is missing).

// The folder chooser, opened inside `start`; none when cancelled.
std::optional<std::string> pick_folder(const std::filesystem::path& start);

// The image file chooser with `name` as the filter's name; none when cancelled.
std::optional<std::string> pick_image_file(std::string_view name);

// The save-as chooser titled `title`, proposing `file_name`; asks before
// replacing a file. None when cancelled.
std::optional<std::string> pick_save_file(std::string_view title, std::string_view file_name);

// The zenity arguments of the choosers.
std::vector<std::string> save_chooser_arguments(std::string_view title, std::string_view file_name);
std::vector<std::string> folder_chooser_arguments(const std::filesystem::path& start);
std::vector<std::string> image_chooser_arguments(std::string_view name);

}  // namespace ui::services::app_config
