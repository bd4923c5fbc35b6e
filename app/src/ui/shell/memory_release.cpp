#include "ui/shell/memory_release.hpp"

#include <malloc.h>
#include <sys/mman.h>

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QQmlEngine>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "ui/globals/shared_state.hpp"
#include "ui/globals/theme.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/widgets/icon_raster.hpp"

namespace ui::shell {
namespace {

// A few arenas keep the threads that allocate at once (hashing, icon decoding,
// the render thread) from waiting on each other.
constexpr int kHeapArenas = 4;

// How much free memory an arena may keep at its top. The heap's default
// moves this up to twice the largest block freed (a window-sized picture
// makes it 7 MB), and a trim never touches the top of another thread's arena,
// so what a picture of that size left there would stay for good. A fixed
// threshold also keeps large blocks in their own mappings, which go back to
// the system as they are freed.
constexpr int kHeapTrimThreshold = 1 << 20;

// How long a thread of the shared pool waits for its next task.
constexpr int kPoolThreadIdleMs = 1000;

// Long enough that a fade, a page's slide and the texts' new layout have ended.
constexpr int kQuietMs = 2000;
// A window that never stops drawing (a moving background) releases this long
// after the change all the same.
constexpr int kLongestWaitMs = 10000;
// A window that has drawn nothing for this long is at rest (the wait's timer
// may end a little early).
constexpr int kRestMs = kQuietMs / 2;

bool is_font_file(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string extension(path.substr(dot + 1));
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 4> kFontExtensions = {"ttf", "otf", "ttc", "otc"};
  return std::ranges::find(kFontExtensions, extension) != kFontExtensions.end();
}

// Drops the resident pages of the read-only private mappings of font files.
// Such a page holds nothing but the file's bytes, so the next read takes them
// from the file again; a writable mapping is never touched.
void release_font_pages() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    // start-end perms offset dev inode path
    std::uintptr_t start = 0, end = 0;
    char perms[5] = {};
    int path_at = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx %4s %*s %*s %*s %n", &start, &end, perms, &path_at) < 3)
      continue;
    if (perms[0] != 'r' || perms[1] != '-' || perms[3] != 'p' || path_at <= 0) continue;
    if (!is_font_file(std::string_view(line).substr(static_cast<std::size_t>(path_at)))) continue;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

std::atomic<std::uint64_t> g_releases{0};

// Waits for the window to draw nothing for kQuietMs after a change, then
// releases what the change left.
class Releaser : public QObject {
 public:
  explicit Releaser(QQuickWindow& window) : QObject(&window) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    connect(&quiet_, &QTimer::timeout, this, [this, &window] {
      // The script objects the change left go first, then the compiled
      // markup of the views and overlays that went with them, and their
      // memory with the rest.
      if (auto* engine = qmlEngine(&window)) {
        engine->collectGarbage();
        engine->trimComponentCache();
      }
      // A window at rest also hands back what its renderer keeps between
      // frames (batch buffers, pipelines, image and glyph textures), made
      // again with its next frame; one that is still drawing keeps them.
      if (since_frame_.elapsed() >= kRestMs) window.releaseResources();
      // The icons' masks and colours that the change left and no icon shows.
      widgets::forget_unused_icons();
      // After a language switch the faces and glyphs of the scripts shown
      // before stay in the font cache; the texts on show find theirs again.
      if (fonts_) QFont::cleanup();
      release_memory(fonts_);
      pending_ = fonts_ = false;
      ++g_releases;
    });
    since_frame_.start();
    // Every frame of the change starts the wait again.
    connect(&window, &QQuickWindow::afterAnimating, this, [this] {
      since_frame_.start();
      if (pending_ && since_change_.elapsed() < kLongestWaitMs - kQuietMs) quiet_.start();
    });
    ui::text::on_language_change(this, [this] { changed(true); });
    connect(&globals::NavigationState::get(), &globals::NavigationState::current_viewChanged, this,
            [this] { changed(false); });
    connect(&globals::Theme::get(), &globals::Theme::palette_nameChanged, this,
            [this] { changed(false); });
    // A content page is a view of its own, and a list that arrives builds its tiles.
    auto& content = globals::ContentOverlayBridge::get();
    connect(&content, &globals::ContentOverlayBridge::kindChanged, this,
            [this] { changed(false); });
    for (auto loading : {&globals::ContentOverlayBridge::saves_loadingChanged,
                         &globals::ContentOverlayBridge::mods_loadingChanged,
                         &globals::ContentOverlayBridge::packs_loadingChanged,
                         &globals::ContentOverlayBridge::results_loadingChanged}) {
      connect(&content, loading, this, [this] { changed(false); });
    }
    // Starting is a change too: what reading the markup, the fonts and the
    // settings left goes back once the first view has come to rest.
    changed(false);
  }

 private:
  void changed(bool language) {
    pending_ = true;
    fonts_ = fonts_ || language;
    since_change_.start();
    quiet_.start();
  }

  QTimer quiet_;
  QElapsedTimer since_change_;
  QElapsedTimer since_frame_;
  bool pending_ = false;
  bool fonts_ = false;
};

}  // namespace

void release_memory_when_settled(QQuickWindow& window) {
  new Releaser(window);
}

std::uint64_t settled_releases() {
  return g_releases.load();
}

void limit_heap_arenas() {
  ::mallopt(M_ARENA_MAX, kHeapArenas);
  ::mallopt(M_TRIM_THRESHOLD, kHeapTrimThreshold);
}

void shorten_idle_pool_threads() {
  QThreadPool::globalInstance()->setExpiryTimeout(kPoolThreadIdleMs);
}

void release_memory(bool font_files) {
  ::malloc_trim(0);
  if (font_files) release_font_pages();
}

}  // namespace ui::shell
