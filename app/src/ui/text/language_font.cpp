#include "ui/text/language_font.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTextLayout>
#include <QWindow>

#include <fontconfig/fontconfig.h>

#include <future>
#include <vector>

#include "support/runtime/runtime.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::text {

namespace {

const CjkRegion* region_of(const QString& catalogue) {
  for (const auto& r : kCjkRegions) {
    if (catalogue == QLatin1String(r.catalogue)) return &r;
  }
  return nullptr;
}

QString cjk_for(const CjkRegion& region) {
  return QStringLiteral("Noto Sans CJK ") + QLatin1String(region.region);
}

// Points `object`'s font at `face` when it asks for a UI face. Texts that name
// another family (code, icons) keep theirs.
void repoint_font(QObject* object, const QString& face) {
  const QMetaObject* meta = object->metaObject();
  const int index = meta->indexOfProperty("font");
  if (index < 0) return;
  const QMetaProperty property = meta->property(index);
  if (property.metaType() != QMetaType::fromType<QFont>() || !property.isWritable()) return;
  QFont font = property.read(object).value<QFont>();
  const QStringList families = font.families();
  if (families.size() != 1 || families.first() == face || !is_ui_face(families.first())) return;
  set_ui_face(font, face);
  property.write(object, font);
}

void repoint_tree(QQuickItem* item, const QString& face) {
  repoint_font(item, face);
  // Measuring objects (TextMetrics) are children that are not items.
  for (QObject* child : item->children()) {
    if (qobject_cast<QQuickItem*>(child) == nullptr) repoint_font(child, face);
  }
  for (QQuickItem* child : item->childItems()) repoint_tree(child, face);
}

// Ends the creations a window's engine has under way. Their objects copied
// the application font when they were made but join the window's tree only
// once whole, so a switch in between would leave them in the old face.
void finish_incubating(QQuickWindow* window) {
  QQmlEngine* engine = qmlEngine(window);
  QQmlIncubationController* controller =
      engine != nullptr ? engine->incubationController() : nullptr;
  if (controller == nullptr) return;
  // Bounded, in case a creation waits on something that never comes.
  QElapsedTimer elapsed;
  elapsed.start();
  while (controller->incubatingObjectCount() > 0 && elapsed.elapsed() < 2000) {
    controller->incubateFor(100);
  }
}

// The font configuration being read in the background, if it was started.
std::future<void>& font_config_reading() {
  static std::future<void> reading;
  return reading;
}

// The font preparations started in the background.
std::vector<std::future<void>>& font_preparing() {
  static std::vector<std::future<void>> preparing;
  return preparing;
}

}  // namespace

QString ui_face(const QString& catalogue) {
  const CjkRegion* region = region_of(catalogue);
  return region == nullptr ? QString::fromLatin1(kUiFace) : region_face(*region);
}

QString current_ui_face() {
  return ui_face(installed_catalogue());
}

void register_ui_faces() {
  static const bool done = [] {
    // Fontconfig builds its configuration in each thread that asks before
    // one has finished, so the first font use waits for the reading.
    if (auto& reading = font_config_reading(); reading.valid()) reading.wait();
    QStringList families;
    for (const char* file : {":/qt/qml/Pelmo/assets/Comfortaa-Regular.ttf",
                             ":/qt/qml/Pelmo/assets/nunito-latin-400-normal.woff"}) {
      // The font database keeps the bytes for as long as the process runs: a
      // face stored as it is is read in place, a compressed one is unpacked once.
      const QResource resource(QString::fromLatin1(file));
      const QByteArray bytes =
          resource.compressionAlgorithm() == QResource::NoCompression
              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        static_cast<qsizetype>(resource.size()))
              : resource.uncompressedData();
      const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
      if (id >= 0) families << QFontDatabase::applicationFontFamilies(id);
    }
    const QString face = QString::fromLatin1(kUiFace);
    QFont::removeSubstitutions(face);
    if (!families.isEmpty()) QFont::insertSubstitutions(face, families);
    // Behind the faces, not in a text's family list: Qt tries every listed
    // family before any substitute, so a listed CJK face would draw the
    // Latin letters too.
    for (const auto& r : kCjkRegions) {
      const QString name = region_face(r);
      QFont::removeSubstitutions(name);
      QFont::insertSubstitutions(name, QStringList(families) << cjk_for(r));
    }
    return true;
  }();
  (void)done;
}

void read_font_config_in_background() {
  // The configuration is process-wide; Qt's own FcInit() finds it made.
  if (auto& reading = font_config_reading(); !reading.valid()) {
    reading = support::runtime::spawn_blocking([] { FcInit(); });
  }
}

void prepare_ui_fonts_in_background(const QStringList& samples) {
  font_preparing().push_back(support::runtime::spawn_blocking([samples] {
    register_ui_faces();
    // Laying out a line fills the database and the face's fallback list for
    // each script of the line, which every thread shares (the font engines
    // are made per thread).
    QFont font(QString::fromLatin1(kUiFace));
    font.setPixelSize(16);
    QTextLayout layout(
        samples.isEmpty() ? QStringLiteral("Launch 1.21 - (0%)") : samples.join(QLatin1Char(' ')),
        font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
  }));
}

void finish_preparing_ui_fonts() {
  for (auto& preparing : font_preparing()) preparing.wait();
}

void apply_language_font(const QString& catalogue) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  register_ui_faces();
  const QString face = ui_face(catalogue);
  QFont font = QGuiApplication::font();
  const QStringList families = font.families();
  if (families.size() == 1 && is_ui_face(families.first()) && families.first() != face) {
    set_ui_face(font, face);
    QGuiApplication::setFont(font);
  }
  // Items copy the application font when they are made; those that exist
  // already, or are being made, move here, before their texts are laid out
  // in the language.
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
      finish_incubating(quick);
      repoint_tree(quick->contentItem(), face);
    }
  }
}

}  // namespace ui::text
