#include "ui/services/app_config/desktop.hpp"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <sys/stat.h>

#include <system_error>
#include <thread>

#include "logging/log.hpp"
#include "shared/process.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/services/app_config/portal_chooser.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"

namespace ui::services::app_config {
namespace {

namespace process = shared::process;

// How long a file manager has to answer before its folder is opened instead.
constexpr int kShowItemsTimeoutMs = 5'000;

enum class Trouble { Missing, Failed };

// Tells the log and the window that a desktop program is missing or failed,
// so that nothing ever just stays shut. Callable from any thread.
void tell(Trouble trouble, const std::string& program, const std::string& detail) {
  if (trouble == Trouble::Missing) {
    logging::warn(kLogTarget, "{} is not installed ({})", program, detail);
  } else {
    logging::warn(kLogTarget, "{} failed: {}", program, detail);
  }
  (void)support::ui::post_to_ui([trouble, name = QString::fromStdString(program)] {
    if (globals::UiGlobals::maybe() == nullptr) return;
    globals::DataNotices::get().post(QStringLiteral("desktop-program:") + name, [trouble, name] {
      return trouble == Trouble::Missing
                 ? text::translated("DesktopPrograms",
                                    QT_TRANSLATE_NOOP("DesktopPrograms",
                                                      "Nothing could be opened: %1 is not "
                                                      "installed."))
                       .arg(name)
                 : text::translated("DesktopPrograms",
                                    QT_TRANSLATE_NOOP("DesktopPrograms",
                                                      "Nothing could be opened: %1 reported an "
                                                      "error."))
                       .arg(name);
    });
  });
}

bool is_missing(std::error_code error) {
  return error == std::errc::no_such_file_or_directory;
}

// Waits for an opener nobody else waits for, off every thread of ours, and
// tells when it ended with a failure (a handler it could not find, say).
void watch_opener(process::Child child) {
  const pid_t pid = child.release();
  try {
    std::thread([pid] {
      auto status = process::wait(pid);
      if (status && status->success()) return;
      tell(Trouble::Failed, "xdg-open",
           status ? process::describe(*status) : status.error().message());
    }).detach();
  } catch (const std::system_error&) {
    // Without a thread of its own its end goes unseen; it is still reaped.
    process::reap_in_background(pid);
  }
}

// Runs zenity and takes its answer; without zenity, the desktop portal's
// chooser. None when cancelled, or when no chooser could be shown (told).
std::optional<std::string> run_chooser(const std::vector<std::string>& argv,
                                       const PortalRequest& portal) {
  auto child = process::spawn(
      argv, {.in = process::Stdio::Null, .out = process::Stdio::Pipe, .err = process::Stdio::Null});
  if (!child) {
    if (!is_missing(child.error())) {
      tell(Trouble::Failed, argv.front(), child.error().message());
      return std::nullopt;
    }
    auto chosen = portal_choose(portal);
    if (chosen) return *chosen;
    logging::info(kLogTarget, "the desktop portal's file chooser failed: {}", chosen.error());
    tell(Trouble::Missing, argv.front(), "and the desktop portal's chooser failed");
    return std::nullopt;
  }
  auto output = process::read_all(child->stdout_pipe().get());
  auto status = child->wait();
  if (!status) {
    tell(Trouble::Failed, argv.front(), status.error().message());
    return std::nullopt;
  }
  // 1 is zenity's answer for a chooser the player cancelled or closed.
  if (status->code() == 1) return std::nullopt;
  if (!status->success() || !output) {
    tell(Trouble::Failed, argv.front(),
         output ? process::describe(*status) : output.error().message());
    return std::nullopt;
  }
  // zenity ends the path with a line end; the path itself is kept as it is.
  std::string_view text = *output;
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (text.ends_with('\r')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  return shared::utf8::lossy(text);
}

}  // namespace

std::expected<void, Error> open_external(std::string_view target) {
  if (target.starts_with('-')) {
    return std::unexpected(
        Error(Error::Kind::Refused, "refusing to open a target starting with \"-\""));
  }
  auto child = process::spawn({"xdg-open", std::string(target)});
  if (!child) {
    tell(is_missing(child.error()) ? Trouble::Missing : Trouble::Failed, "xdg-open",
         child.error().message());
    return std::unexpected(
        Error(Error::Kind::Start, "failed to start xdg-open", child.error().message()));
  }
  watch_opener(std::move(*child));
  return {};
}

void show_in_file_manager(const std::filesystem::path& file, const std::string& uri) {
  const auto folder = file.has_parent_path() ? file.parent_path() : file;
  auto open_folder = [file, folder](const std::string& why) {
    logging::info(kLogTarget, "no file manager showed {} ({}); opening its folder", file.string(),
                  why);
    (void)open_external(shared::utf8::lossy(folder.native()));
  };
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    open_folder("no session bus");
    return;
  }
  auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                             QStringLiteral("/org/freedesktop/FileManager1"),
                                             QStringLiteral("org.freedesktop.FileManager1"),
                                             QStringLiteral("ShowItems"));
  call << QStringList{QString::fromStdString(uri)} << QString();
  // Only an answer counts: a call nobody takes opens the folder.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [open_folder, file](QDBusPendingCallWatcher* finished) {
                     finished->deleteLater();
                     if (finished->isError()) {
                       open_folder(finished->error().message().toStdString());
                     } else {
                       logging::debug(kLogTarget, "the file manager shows {}", file.string());
                     }
                   });
}

bool is_web_link(std::string_view url) {
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;  // no blanks or control characters anywhere
  }
  auto lower_prefix = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != prefix[i]) return false;
    }
    return true;
  };
  std::size_t authority = lower_prefix("http://") ? 7 : lower_prefix("https://") ? 8 : 0;
  // A host must follow: "https:///x" is read by lenient parsers as host "x".
  if (authority == 0 || authority == url.size() || url[authority] == '/') return false;
  auto parsed = shared::parse_url(url);
  return parsed && (parsed->scheme == "http" || parsed->scheme == "https") && !parsed->host.empty();
}

std::expected<void, Error> open_web_link(std::string_view url) {
  if (!is_web_link(url)) {
    return std::unexpected(Error(Error::Kind::Refused, "not an absolute http or https link"));
  }
  return open_external(url);
}

namespace {

// The home trash, made when missing: without it the toolkit moves a file into
// a "files" folder of the working directory instead. Empty when it cannot be.
std::filesystem::path home_trash() {
  namespace fs = std::filesystem;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return {};
  const fs::path trash = fs::path(QFile::encodeName(data).toStdString()) / "Trash";
  std::error_code ec;
  for (const char* part : {"files", "info"}) {
    fs::create_directories(trash / part, ec);
    if (!fs::is_directory(trash / part, ec)) return {};
  }
  return trash;
}

// Whether `landed` lies in the files of a trash: the home one or a disk's own
// (".Trash/<uid>", ".Trash-<uid>").
bool in_a_trash(const std::filesystem::path& landed, const std::filesystem::path& home) {
  if (!landed.is_absolute() || landed.parent_path().filename() != "files") return false;
  const auto trash = landed.parent_path().parent_path();
  const std::string name = trash.filename().string();
  return trash.lexically_normal() == home.lexically_normal() || name.starts_with(".Trash-") ||
         trash.parent_path().filename() == ".Trash";
}

}  // namespace

void forget_trashed(const std::filesystem::path& landed) {
  std::error_code ec;
  std::filesystem::remove(
      landed.parent_path().parent_path() / "info" / (landed.filename().string() + ".trashinfo"),
      ec);
}

std::expected<std::filesystem::path, std::string> move_to_trash(const std::filesystem::path& path) {
  const auto home = home_trash();
  if (home.empty()) return std::unexpected(std::string("the desktop has no trash"));
  QFile file(QFile::decodeName(path.c_str()));
  if (!file.moveToTrash()) return std::unexpected(file.errorString().toStdString());
  const std::filesystem::path landed(QFile::encodeName(file.fileName()).toStdString());
  if (in_a_trash(landed, home)) return landed;
  // Somewhere no file manager looks for it: it goes back where it was.
  std::error_code ec;
  std::filesystem::rename(landed, path, ec);
  if (ec) {
    logging::error(kLogTarget, "'{}' went to '{}' instead of the trash and stays there: {}",
                   path.string(), landed.string(), ec.message());
    return landed;  // gone from where it was, as asked
  }
  forget_trashed(landed);
  return std::unexpected("the trash put it at " + landed.string());
}

bool trash_takes(const std::filesystem::path& dir) {
  const auto home = home_trash();
  if (home.empty()) return false;
  struct stat trash {
  }, folder{};
  return ::stat((home / "files").c_str(), &trash) == 0 && ::stat(dir.c_str(), &folder) == 0 &&
         trash.st_dev == folder.st_dev;
}

std::expected<void, Error> copy_to_toolkit_clipboard(std::string_view text) {
  auto* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                        ? QGuiApplication::clipboard()
                        : nullptr;
  if (clipboard == nullptr) {
    return std::unexpected(Error(Error::Kind::NotFound, "no clipboard is available"));
  }
  const QString value = text::qstring(text);
  clipboard->setText(value);
  // A window system may drop the text without a word: only what reads back was copied.
  if (clipboard->text() != value) {
    return std::unexpected(Error(Error::Kind::NotFound, "the clipboard did not take the text"));
  }
  return {};
}

std::vector<std::string> folder_chooser_arguments(const std::filesystem::path& start) {
  return {"zenity", "--file-selection", "--directory", "--title=Select a folder",
          "--filename=" + shared::utf8::lossy(start.native()) + "/"};
}

std::vector<std::string> image_chooser_arguments(std::string_view name) {
  std::string filter = "--file-filter=";
  filter.append(name).append(" | ").append(kImageFilter);
  return {"zenity", "--file-selection", std::move(filter)};
}

std::vector<std::string> save_chooser_arguments(std::string_view title,
                                                std::string_view file_name) {
  return {"zenity",
          "--file-selection",
          "--save",
          "--confirm-overwrite",
          "--title=" + std::string(title),
          "--filename=" + std::string(file_name)};
}

std::optional<std::string> pick_save_file(std::string_view title, std::string_view file_name) {
  return run_chooser(save_chooser_arguments(title, file_name),
                     {.mode = PortalRequest::Mode::Save,
                      .title = std::string(title),
                      .file_name = std::string(file_name)});
}

std::optional<std::string> pick_folder(const std::filesystem::path& start) {
  return run_chooser(
      folder_chooser_arguments(start),
      {.mode = PortalRequest::Mode::Folder, .title = "Select a folder", .folder = start});
}

std::optional<std::string> pick_image_file(std::string_view name) {
  PortalRequest portal{.mode = PortalRequest::Mode::File,
                       .title = std::string(name),
                       .filter_name = std::string(name)};
  std::string_view patterns = kImageFilter;
  while (!patterns.empty()) {
    const auto blank = patterns.find(' ');
    portal.patterns.emplace_back(patterns.substr(0, blank));
    patterns.remove_prefix(blank == std::string_view::npos ? patterns.size() : blank + 1);
  }
  return run_chooser(image_chooser_arguments(name), portal);
}

}  // namespace ui::services::app_config
