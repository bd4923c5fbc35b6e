#include "ui/text/language_font.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace ui::text {

namespace {

const QStringList& cjk_families() {
  static const QStringList families = {
      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"),
      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC")};
  return families;
}

// Qt hands substitutes back in lower case.
QStringList without_cjk(QStringList families) {
  families.removeIf(
      [](const QString& f) { return cjk_families().contains(f, Qt::CaseInsensitive); });
  return families;
}

// Qt keeps the fallback faces it found for a family in its caches; adding
// and removing a font is the public way to empty them.
void drop_font_caches() {
  QFile file(QStringLiteral(":/qt/qml/Pelmo/assets/Comfortaa-Regular.ttf"));
  if (!file.open(QIODevice::ReadOnly)) return;
  const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
  if (id >= 0) QFontDatabase::removeApplicationFont(id);
}

}  // namespace

QString cjk_family(const QString& catalogue) {
  if (catalogue == QLatin1String("ja_JP")) return QStringLiteral("Noto Sans CJK JP");
  if (catalogue == QLatin1String("ko_KR")) return QStringLiteral("Noto Sans CJK KR");
  if (catalogue == QLatin1String("zh_CN")) return QStringLiteral("Noto Sans CJK SC");
  if (catalogue == QLatin1String("zh_TW")) return QStringLiteral("Noto Sans CJK TC");
  return {};
}

void apply_language_font(const QString& catalogue) {
  if (QCoreApplication::instance() == nullptr) return;
  const QString cjk = cjk_family(catalogue);
  const QString face = QString::fromLatin1(kUiFace);

  // Behind the face's own fonts, not in the font's family list: Qt tries
  // every listed family before any substitute, so a listed CJK face would
  // draw the Latin letters too.
  QStringList faces = without_cjk(QFont::substitutes(face));
  if (!cjk.isEmpty()) faces << cjk;
  QFont::removeSubstitutions(face);
  if (!faces.isEmpty()) QFont::insertSubstitutions(face, faces);
  drop_font_caches();
  // Font data keeps the faces it once found for each script, and copies of a
  // font share that data until a value really changes (setting the same
  // families again changes nothing). The application font is built anew from
  // its families, so the texts made from now on look the faces up again.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    const QFont font = QGuiApplication::font();
    QFont fresh = QFont(font.families()).resolve(font);
    fresh.setResolveMask(font.resolveMask());
    QGuiApplication::setFont(fresh);
  }
}

}  // namespace ui::text
