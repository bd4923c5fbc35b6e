// Giving memory back once the window is still: the resident pages of mapped
// font files go and come back with the same bytes, other files and a written
// mapping keep theirs; a language switch, a content page and a list that
// arrives lead to the release by themselves; markup that nothing shows any
// more is read again when it comes back, while a window keeps drawing what it
// shows; the painter's pool threads go soon after their last fill.

#include <sys/mman.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/shell/memory_release.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/widgets/icon_raster.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSize = 1 << 20;

// A file of `kSize` bytes mapped privately, every page read (and, when
// `written`, its first byte changed through the mapping).
class Mapping {
 public:
  Mapping(const fs::path& path, bool written) {
    std::string bytes(kSize, '\0');
    for (std::size_t i = 0; i < kSize; ++i) bytes[i] = static_cast<char>('a' + i % 26);
    pelmo_testing::write_file(path, bytes);
    std::FILE* file = std::fopen(path.c_str(), "r");
    const int protection = written ? PROT_READ | PROT_WRITE : PROT_READ;
    data_ = static_cast<char*>(::mmap(nullptr, kSize, protection, MAP_PRIVATE, fileno(file), 0));
    std::fclose(file);
    if (data_ == MAP_FAILED) data_ = nullptr;
    if (data_ == nullptr) return;
    if (written) data_[0] = 'Z';
    volatile char sum = 0;
    for (std::size_t i = 0; i < kSize; i += 4096) sum = static_cast<char>(sum + data_[i]);
  }
  ~Mapping() {
    if (data_ != nullptr) ::munmap(data_, kSize);
  }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;

  const char* data() const { return data_; }

  // The mapping's resident size in kB, from the process's own map.
  long resident_kb() const {
    char start[32];
    std::snprintf(start, sizeof start, "%lx-", reinterpret_cast<unsigned long>(data_));
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
      if (line.rfind(start, 0) == 0) inside = true;
      if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
  }

 private:
  char* data_ = nullptr;
};

TEST(MemoryRelease, DropsTheResidentPagesOfReadOnlyFontFilesOnly) {
  pelmo_testing::TempHome home;
  struct Case {
    const char* name;
    bool written;
    bool released;
  };
  for (const Case& c : {Case{"face.ttf", false, true}, Case{"Faces.OTC", false, true},
                        Case{"notes.txt", false, false}, Case{"edited.ttf", true, false}}) {
    SCOPED_TRACE(c.name);
    Mapping mapping(home.tmp() / c.name, c.written);
    ASSERT_NE(mapping.data(), nullptr);
    ASSERT_GE(mapping.resident_kb(), static_cast<long>(kSize / 1024));

    ui::shell::release_memory(true);
    if (c.released) {
      EXPECT_EQ(mapping.resident_kb(), 0);
    } else {
      EXPECT_GE(mapping.resident_kb(), static_cast<long>(kSize / 1024));
    }
    // Whatever happened, the mapping reads as before.
    EXPECT_EQ(mapping.data()[0], c.written ? 'Z' : 'a');
    EXPECT_EQ(mapping.data()[kSize - 1], static_cast<char>('a' + (kSize - 1) % 26));
  }
}

TEST(MemoryRelease, ALanguageSwitchReleasesOnceTheWindowIsStill) {
  widget_gallery::app();
  pelmo_testing::TempHome home;
  QQuickWindow window;
  ui::shell::release_memory_when_settled(window);
  Mapping mapping(home.tmp() / "face.ttf", false);
  ASSERT_NE(mapping.data(), nullptr);
  ASSERT_GT(mapping.resident_kb(), 0);

  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QStringLiteral("de_DE")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return mapping.resident_kb() == 0; }, 30000));
  EXPECT_EQ(mapping.data()[1], 'b');
  ui::text::install_catalogue(nullptr, QString());
}

TEST(MemoryRelease, AContentPageAndAListThatArrivesReleaseOnceTheWindowIsStill) {
  widget_gallery::app();
  QQuickWindow window;
  ui::shell::release_memory_when_settled(window);
  auto& content = ui::globals::ContentOverlayBridge::get();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a page opens", [&] { content.set_kind(QStringLiteral("mods")); }},
      {"its list loads", [&] { content.set_mods_loading(true); }},
      {"and arrives", [&] { content.set_mods_loading(false); }},
      {"the overlay closes", [&] { content.set_kind(QString()); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    const auto before = ui::shell::settled_releases();
    change();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui::shell::settled_releases() > before; }, 30000));
  }
}

// The object `url` makes in `engine`, or null.
std::unique_ptr<QObject> make(QQmlEngine& engine, const QUrl& url) {
  QQmlComponent component(&engine, url);
  return std::unique_ptr<QObject>(component.create());
}

TEST(MemoryRelease, MarkupNothingShowsIsReadAgainAndTheWindowDrawsOn) {
  widget_gallery::app();
  pelmo_testing::TempHome home;
  const auto file = home.tmp() / "Probe.qml";
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
  pelmo_testing::write_file(file, "import QtQuick\nItem { property int version: 1 }\n");
  QQmlEngine engine;
  QQmlComponent window_markup(&engine);
  window_markup.setData(
      "import QtQuick\nWindow { width: 120; height: 80; color: \"#336699\"\n"
      "  Rectangle { objectName: \"box\"; x: 10; y: 10; width: 40; height: 30; color: \"#ffcc00\" }"
      " }\n",
      QUrl(QStringLiteral("release.qml")));
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(window_markup.create()));
  ASSERT_NE(window, nullptr) << window_markup.errorString().toStdString();
  ui::shell::release_memory_when_settled(*window);
  window->show();
  const QImage before = window->grabWindow();

  // A view made and gone: the engine still knows its markup as it was read.
  make(engine, url).reset();
  pelmo_testing::write_file(file, "import QtQuick\nItem { property int version: 2 }\n");
  EXPECT_EQ(make(engine, url)->property("version").toInt(), 1);

  const auto released = ui::shell::settled_releases();
  auto& navigation = ui::globals::NavigationState::get();
  const QString view = navigation.current_view();
  navigation.set_current_view(view == QLatin1String("settings") ? QStringLiteral("game")
                                                                : QStringLiteral("settings"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ui::shell::settled_releases() > released; }, 30000));
  auto probe = make(engine, url);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->property("version").toInt(), 2);

  // An icon's mask that no icon holds went with the rest.
  std::weak_ptr<const ui::widgets::IconMask> mask =
      ui::widgets::icon_mask(QStringLiteral("add"), 24, false, 1, {QPointF(0.5, 0.5)});
  ASSERT_FALSE(mask.expired());
  const auto again = ui::shell::settled_releases();
  navigation.set_current_view(view);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ui::shell::settled_releases() > again; }, 30000));
  EXPECT_TRUE(mask.expired());

  // What the renderer gave back is made again: the same picture, and a change draws.
  EXPECT_EQ(window->grabWindow(), before);
  window->findChild<QObject*>(QStringLiteral("box"))->setProperty("color", QColor(Qt::red));
  EXPECT_EQ(window->grabWindow().pixelColor(20, 20), QColor(Qt::red));
}

// The threads of Qt's shared pool, by the name Qt gives them.
int pool_threads() {
  int count = 0;
  for (const auto& thread : pelmo_testing::threads()) {
    if (thread.name.starts_with("Thread (pooled)")) ++count;
  }
  return count;
}

TEST(MemoryRelease, ThePaintersPoolThreadsGoSoonAfterTheirLastFill) {
  widget_gallery::app();
  ui::shell::shorten_idle_pool_threads();
  // A large antialiased outline, as an icon's mask is drawn: the painter
  // spreads its spans over the pool (drawn again on a machine so busy that
  // the threads were gone before they were counted).
  QPainterPath rings;
  for (int r = 20; r < 600; r += 7) rings.addEllipse(QPointF(600, 600), r, r);
  bool pooled = false;
  for (int attempt = 0; attempt < 10 && !pooled; ++attempt) {
    QImage image(1200, 1200, QImage::Format_Alpha8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(rings, QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pooled = pool_threads() > 0;
  }
  ASSERT_TRUE(pooled);
  // The default wait is 30 s.
  EXPECT_TRUE(QTest::qWaitFor([] { return pool_threads() == 0; }, 15000));
}

}  // namespace
