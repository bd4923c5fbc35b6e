/*
 * Reports a storage folder that cannot be used on standard error, then asks the player about it in
 * a window of its own. The trouble is put into words and handed to the markup as initial
 * properties, after which a local event loop blocks until there is an answer. The window's signals
 * run lambdas that work on the locals of ask_about_folder and end that loop with an exit code. A
 * failed attempt only shows its reason in the window and leaves the loop running, so the player
 * can try again.
 */
#include "ui/shell/storage_folder.hpp"

#include <QEventLoop>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>

#include <cstdio>
#include <memory>
#include <system_error>

#include "shared/utf8.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/another_copy.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/text/qstring.hpp"

namespace fs = std::filesystem;

namespace ui::shell {
namespace {

constexpr const char* kStorageWindowUrl = "qrc:/qt/qml/Pelmo/StorageFolderWindow.qml";
// The event loop's answers; a termination signal ends it with 0.
constexpr int kQuit = 1;
// The one exit code that turns the answer into Proceed; 0 and kQuit both leave it at Quit.
constexpr int kProceed = 2;

using storage::launcher::Root;
using storage::launcher::RootTrouble;

const char* root_name(Root root) {
  switch (root) {
    case Root::Launcher:
      return "launcher";
    case Root::Minecraft:
      return "minecraft";
    case Root::Instances:
      break;
  }
  return "instances";
}

const char* problem_name(RootTrouble::Kind kind) {
  switch (kind) {
    case RootTrouble::Kind::Missing:
      return "missing";
    case RootTrouble::Kind::NotAFolder:
      return "file";
    case RootTrouble::Kind::Unusable:
      break;
  }
  return "unusable";
}

// The folder as the launcher uses it: a relative one (an empty one is the
// working directory) in full, so that the window never names a bare word or
// nothing.
fs::path in_full(const fs::path& folder) {
  std::error_code ec;
  // An empty folder with /home/u as the working directory becomes "/home/u/.", which normalises to
  // "/home/u/" and leaves the last line as "/home/u".
  fs::path full = fs::absolute(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return folder;
  full = full.lexically_normal();
  // A trailing separator leaves no file name, and parent_path() takes it off. A bare root such as
  // "/" has none either but must stay as it is.
  return full.has_filename() || full == full.root_path() ? full : full.parent_path();
}

// Where the chooser opens: the nearest folder on the way that exists.
fs::path chooser_start(const fs::path& folder) {
  std::error_code ec;
  // Starts at the parent, as the folder itself is the one in trouble. With only /mnt present,
  // /mnt/drive/games/mc tries /mnt/drive/games, then /mnt/drive, and returns /mnt.
  for (fs::path at = folder.parent_path(); !at.empty(); at = at.parent_path()) {
    if (fs::is_directory(at, ec)) return at;
    // The parent of a root is the root itself, so without this the loop would never end when the
    // root is not a directory.
    if (at == at.parent_path()) break;
  }
  return {};
}

}  // namespace

// The cause is added only for Unusable; the other two kinds say everything by themselves.
std::string describe(const RootTrouble& trouble) {
  const std::string folder = shared::utf8::lossy(in_full(trouble.folder).string());
  const std::string what = std::string("The ") + root_name(trouble.root) + " folder " + folder +
                           " named in locations.toml ";
  switch (trouble.kind) {
    case RootTrouble::Kind::Missing:
      return what + "does not exist";
    case RootTrouble::Kind::NotAFolder:
      return what + "is not a folder";
    case RootTrouble::Kind::Unusable:
      break;
  }
  return what + "cannot be used: " + trouble.cause;
}

FolderAnswer ask_about_folder(QQmlApplicationEngine& engine, const RootTrouble& trouble,
                              const storage::Locations& locations, const fs::path& config_file) {
  std::fprintf(stderr, "%s\n", describe(trouble).c_str());
  std::fflush(stderr);
  FolderAnswer answer{FolderAnswer::Outcome::Quit, locations, {}};

  namespace app_config = services::app_config;
  // The language is applied before the markup is loaded, so the window's texts are in it from the
  // start.
  app_config::install_locale_table(engine);
  app_config::apply_language(app_config::startup_locale(stored_language(config_file)));
  // Read on the engine's loader thread, as the main window's markup is: its
  // imports are then resolved there alone.
  QQmlComponent component(&engine, QUrl(QString::fromLatin1(kStorageWindowUrl)),
                          QQmlComponent::Asynchronous);
  // Loading may already be over, and then no further status change would come to end this loop. An
  // error ends it as well as success, which is why isReady() is checked afterwards.
  if (component.isLoading()) {
    QEventLoop loading;
    QObject::connect(&component, &QQmlComponent::statusChanged, &loading, [&] {
      if (!component.isLoading()) loading.quit();
    });
    loading.exec();
  }
  if (!component.isReady()) {  // creating from a component in error would crash
    std::fprintf(stderr, "failed to show the storage folder notice: %s\n",
                 component.errorString().toStdString().c_str());
    return answer;
  }
  std::unique_ptr<QObject> made(component.createWithInitialProperties(
      {{QStringLiteral("root_kind"), QString::fromLatin1(root_name(trouble.root))},
       {QStringLiteral("problem"), QString::fromLatin1(problem_name(trouble.kind))},
       {QStringLiteral("folder"), text::path_text(in_full(trouble.folder))},
       {QStringLiteral("cause"), QString::fromStdString(trouble.cause)}}));
  // Null both when creation failed and when the markup's root is not a window; `made` frees
  // whatever was created.
  auto* window = qobject_cast<QQuickWindow*>(made.get());
  if (window == nullptr) {
    std::fprintf(stderr, "failed to show the storage folder notice: %s\n",
                 component.errorString().toStdString().c_str());
    return answer;
  }

  window->show();  // sized to its texts as it was made

  QEventLoop loop;
  app_config::Chooser chooser;
  const auto fail = [window](const char* failure, const QString& detail) {
    window->setProperty("failure", QString::fromLatin1(failure));
    window->setProperty("failure_detail", detail);
  };

  on_window_callback(*window, "create_requested", [&] {
    std::error_code ec;
    // Makes missing parents too, and does not count a folder that has appeared meanwhile as an
    // error.
    fs::create_directories(trouble.folder, ec);
    // The second test reuses `ec`, so it can fail with no error set; the fixed text then stands in
    // for the message.
    if (ec || !fs::is_directory(trouble.folder, ec)) {
      fail("create", QString::fromStdString(ec ? ec.message() : std::string("File exists")));
      return;
    }
    answer.note = std::string("created the missing ") + root_name(trouble.root) + " folder " +
                  shared::utf8::lossy(trouble.folder.string()) + " as the player asked";
    loop.exit(kProceed);
  });
  on_window_callback(*window, "choose_requested", [&] {
    const bool opened = chooser.open(
        QPointer<QObject>(window),
        [start = chooser_start(in_full(trouble.folder))] { return app_config::pick_folder(start); },
        [&](std::string picked) {
          std::error_code ec;
          if (!fs::is_directory(picked, ec)) {
            fail("choice", QString::fromStdString(picked));
            return;
          }
          // As the file stands now, so that nothing else the player set is lost.
          storage::Locations chosen = storage::locations::load();
          storage::launcher::root_choice(chosen, trouble.root) = fs::path(picked);
          // The answer is touched only after the save succeeded, so a failed one leaves the
          // locations that were passed in.
          if (auto saved = storage::locations::save(chosen); !saved) {
            fail("save", QString::fromStdString(saved.error().message()));
            return;
          }
          answer.locations = std::move(chosen);
          answer.note = std::string("the ") + root_name(trouble.root) + " folder is now " + picked +
                        " in place of " + shared::utf8::lossy(trouble.folder.string());
          loop.exit(kProceed);
        });
    // While one is open no second one starts; a cancelled one answers nothing.
    if (opened) window->setProperty("failure", QString());
  });
  on_window_callback(*window, "quit_requested", [&] { loop.exit(kQuit); });
  // Covers closing by the window system, which hides the window without any quit_requested from
  // the markup.
  const auto closed = QObject::connect(window, &QWindow::visibleChanged, &loop, [&](bool visible) {
    if (!visible) loop.exit(kQuit);
  });

  const int status = loop.exec();
  // Disconnected before hide() below, which would otherwise count as the player closing the
  // window.
  QObject::disconnect(closed);
  // The chooser's callback holds references to this function's locals and must not run once it has
  // returned.
  chooser.forget();
  window->hide();
  if (status == kProceed) answer.outcome = FolderAnswer::Outcome::Proceed;
  return answer;
}

}  // namespace ui::shell
