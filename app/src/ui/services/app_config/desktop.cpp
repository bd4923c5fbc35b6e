#include "ui/services/app_config/desktop.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include <array>

#include "shared/process.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"
#include "ui/text/qstring.hpp"

namespace ui::services::app_config {
namespace {

namespace process = shared::process;

// Whether the clipboard program took the whole text and exited with success.
bool feed_clipboard(const std::vector<std::string>& argv, std::string_view text) {
  auto child = process::spawn(argv, {.in = process::Stdio::Pipe});
  if (!child) return false;
  if (!process::write_all(child->stdin_pipe().get(), text)) {
    child->stdin_pipe().reset();
    process::reap_in_background(child->release());
    return false;
  }
  auto status = child->wait();  // closes its standard input first
  return status && status->success();
}

// Runs a chooser and takes its answer: none unless it exits with success and
// prints something.
std::optional<std::string> run_chooser(const std::vector<std::string>& argv) {
  auto child = process::spawn(
      argv, {.in = process::Stdio::Null, .out = process::Stdio::Pipe, .err = process::Stdio::Null});
  if (!child) return std::nullopt;
  auto output = process::read_all(child->stdout_pipe().get());
  auto status = child->wait();
  if (!output || !status || !status->success()) return std::nullopt;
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
    return std::unexpected(
        Error(Error::Kind::Start, "failed to start xdg-open", child.error().message()));
  }
  process::reap_in_background(child->release());
  return {};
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

std::expected<void, Error> copy_to_clipboard(std::string_view text) {
  static const std::array<std::vector<std::string>, 2> kCandidates{{
      {"wl-copy"},
      {"xclip", "-selection", "clipboard"},
  }};
  for (const auto& argv : kCandidates) {
    if (feed_clipboard(argv, text)) return {};
  }
  return std::unexpected(Error(Error::Kind::NotFound, std::string(kClipboardMissing)));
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
  return run_chooser(save_chooser_arguments(title, file_name));
}

std::optional<std::string> pick_folder(const std::filesystem::path& start) {
  return run_chooser(folder_chooser_arguments(start));
}

std::optional<std::string> pick_image_file(std::string_view name) {
  return run_chooser(image_chooser_arguments(name));
}

}  // namespace ui::services::app_config
