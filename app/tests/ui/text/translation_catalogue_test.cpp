// The compiled catalogues: the translations the launcher quotes hold in every
// context that shows them, counted texts take each language's plural forms,
// and the window's font and the description layout follow the language's CJK
// face.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pelmo_build_paths.h"
#include "test_process.hpp"
#include "testing/ui_texts.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/layout/text.hpp"
#include "ui/components/markdown/parse/parse.hpp"
#include "ui/main_window.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/language_font.hpp"
#include "ui/text/text_format.hpp"
#include "widget_gallery.hpp"

namespace text = ui::text;

namespace {

QString catalogue_file(const QString& name) {
  return QStringLiteral(PELMO_TRANSLATIONS_DIR "/") + name;
}

struct Entry {
  QString context;
  QString comment;
};

// Where each source text of the code is: the entries of en_US.ts.
std::map<QString, std::vector<Entry>> entries_by_source() {
  std::map<QString, std::vector<Entry>> out;
  QFile file(catalogue_file(QStringLiteral("en_US.ts")));
  if (!file.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&file);
  QString context, source, comment;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("context")) context.clear();
      if (xml.name() == QLatin1String("message")) source.clear(), comment.clear();
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() == QLatin1String("comment")) comment = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      out[source].push_back({context, comment});
    }
  }
  return out;
}

QString unescape(const QString& field) {
  QString out;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == u'\\' && i + 1 < field.size()) {
      const QChar next = field[++i];
      out += next == u't' ? QChar(u'\t') : next == u'n' ? QChar(u'\n') : next;
    } else {
      out += field[i];
    }
  }
  return out;
}

struct Quoted {
  QString source, context, language, text;
};

std::vector<Quoted> quoted_rows() {
  std::vector<Quoted> rows;
  QFile file(catalogue_file(QStringLiteral("quoted.tsv")));
  if (!file.open(QIODevice::ReadOnly)) return rows;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList f = lines[i].split(u'\t');
    if (f.size() == 4) rows.push_back({unescape(f[0]), f[1], f[2], unescape(f[3])});
  }
  return rows;
}

QString han_glyph_family(const QFont& font) {
  QTextLayout layout(QString::fromUtf8("直"), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

// How far each pixel of `image` is from `background`, as a grey image whose
// strongest pixel is 255, cut to the box around what was drawn.
QImage ink(const QImage& image, QRgb background) {
  auto distance = [&](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
           std::abs(qBlue(p) - qBlue(background));
  };
  QImage out(image.size(), QImage::Format_Grayscale8);
  int strongest = 1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) strongest = std::max(strongest, distance(x, y));
  }
  QRect drawn;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int level = distance(x, y) * 255 / strongest;
      out.scanLine(y)[x] = uchar(level);
      if (level > 24) drawn |= QRect(x, y, 1, 1);
    }
  }
  return out.copy(drawn);
}

// The mean difference of two ink images laid over each other at their top
// left corners, 0 (the same) to 255.
double ink_difference(const QImage& a, const QImage& b) {
  const int w = std::max(a.width(), b.width()), h = std::max(a.height(), b.height());
  if (w == 0 || h == 0) return 255;
  auto at = [](const QImage& i, int x, int y) {
    return x < i.width() && y < i.height() ? int(i.constScanLine(y)[x]) : 0;
  };
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) sum += std::abs(at(a, x, y) - at(b, x, y));
  return sum / (w * h);
}

// The colour that covers most of `image`: the ground a text is drawn on.
QRgb ground(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// How unlike the window's pixels of a shown CJK text its drawing in each
// candidate face would be: the face that really drew it scores lowest.
std::map<QString, double> cjk_face_scores(const QImage& shot, QQuickItem* item,
                                          const QStringList& candidates) {
  const QRect box = item->mapRectToScene(item->boundingRect()).toAlignedRect();
  const QImage seen = shot.copy(box).convertToFormat(QImage::Format_RGB32);
  const QRgb background = ground(seen);
  const QImage seen_ink = ink(seen, background);
  const QFont shown_font = item->property("font").value<QFont>();
  const QColor colour = item->property("color").value<QColor>();
  std::map<QString, double> scores;
  for (const QString& face : candidates) {
    QFont font = shown_font;
    font.setFamilies({face});
    QImage drawn(box.size() + QSize(8, 8), QImage::Format_RGB32);
    drawn.fill(background);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRectF(4, 4, box.width(), box.height()), Qt::AlignLeft | Qt::AlignTop,
                     item->property("text").toString());
    painter.end();
    scores[face] = ink_difference(seen_ink, ink(drawn, background));
  }
  return scores;
}

// Han characters with nothing of a Latin face in between (kana and CJK
// punctuation may come along): the whole text is drawn by the CJK face.
bool all_cjk(const QString& text) {
  bool han = false;
  for (const uint c : text.toUcs4()) {
    const auto script = QChar::script(c);
    han = han || script == QChar::Script_Han;
    if (script != QChar::Script_Han && script != QChar::Script_Hiragana &&
        script != QChar::Script_Katakana && c < 0x3000)
      return false;
  }
  return han;
}

// How the Han glyphs of the window's shown CJK texts in `shot` compare with
// `cjk`: the texts for which another face draws them more alike, how many were
// compared, and whether for one at least the faces differ.
struct FaceCheck {
  QStringList wrong;
  int compared = 0;
  bool told_apart = false;
  bool holds() const { return compared > 2 && wrong.isEmpty() && told_apart; }
};

FaceCheck check_shown_in_face(QQuickWindow* window, const QImage& shot, const QString& cjk) {
  const QStringList faces = {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR"),
                             QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                             QStringLiteral("WenQuanYi Micro Hei")};
  FaceCheck check;
  for (const auto& shown : pelmo_testing::ui_texts::shown_texts(window)) {
    // Scaled texts are drawn as pictures; the rendering here is not.
    if (!all_cjk(shown.text) || std::abs(shown.painted.width() - shown.item->width()) > 0.5)
      continue;
    const auto scores = cjk_face_scores(shot, shown.item, faces);
    QStringList report;
    double best = 255, best_other = 255;
    for (const auto& [face, score] : scores) {
      report << face + ": " + QString::number(score, 'f', 2);
      best = std::min(best, score);
      if (face != cjk) best_other = std::min(best_other, score);
    }
    // Drawn on a gradient, fading in or cut short, a text is like none of the faces.
    if (best > 10) continue;
    ++check.compared;
    const double own = scores.at(cjk);
    if (own > best_other) check.wrong << shown.text + " | " + report.join(", ");
    check.told_apart = check.told_apart || own < best_other - 1;
  }
  return check;
}

}  // namespace

TEST(TranslationCatalogues, QuotedTextsHoldInEveryContextThatShowsThem) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  widget_gallery::app();
  const auto entries = entries_by_source();
  const auto rows = quoted_rows();
  ASSERT_GT(rows.size(), 1000u);
  std::map<QString, std::vector<const Quoted*>> by_language;
  for (const auto& row : rows) by_language[row.language].push_back(&row);
  ASSERT_EQ(by_language.size(), 12u);

  for (const auto& [language, language_rows] : by_language) {
    ASSERT_TRUE(text::install_catalogue(nullptr, language)) << language.toStdString();
    for (const Quoted* row : language_rows) {
      auto found = entries.find(row->source);
      ASSERT_NE(found, entries.end()) << row->source.toStdString() << " is in no context";
      // A disambiguated entry is another meaning, unless the source has no other.
      bool plain = false;
      for (const auto& e : found->second) plain = plain || e.comment.isEmpty();
      int checked = 0;
      for (const auto& e : found->second) {
        if (!row->context.isEmpty() && e.context != row->context) continue;
        if (row->context.isEmpty() && plain && !e.comment.isEmpty()) continue;
        const QByteArray context = e.context.toUtf8(), source = row->source.toUtf8();
        const QByteArray comment = e.comment.toUtf8();
        const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();
        const bool counted = row->source.contains(QLatin1String("%n"));
        const QString shown = QCoreApplication::translate(context.constData(), source.constData(),
                                                          disambiguation, counted ? 5 : -1);
        QString expected = row->text;
        if (counted) expected.replace(QLatin1String("%n"), QLatin1String("5"));
        EXPECT_EQ(shown, expected) << language.toStdString() << " " << e.context.toStdString()
                                   << ": " << row->source.toStdString();
        ++checked;
      }
      EXPECT_GT(checked, 0) << row->source.toStdString() << " in " << row->context.toStdString();
    }
  }
}

TEST(TranslationCatalogues, CountedTextsTakeTheLanguagesPluralForms) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  widget_gallery::app();
  struct Case {
    const char* language;
    int hours;
    const char* shown;
  };
  const Case cases[] = {
      {"ru_RU", 1, "1 час назад"},      {"ru_RU", 2, "2 часа назад"},
      {"ru_RU", 5, "5 часов назад"},    {"ru_RU", 11, "11 часов назад"},
      {"ru_RU", 21, "21 час назад"},    {"ru_RU", 22, "22 часа назад"},
      {"pl_PL", 2, "2 godziny temu"},   {"pl_PL", 5, "5 godzin temu"},
      {"pl_PL", 22, "22 godziny temu"}, {"pl_PL", 12, "12 godzin temu"},
      {"ja_JP", 2, "2時間前"},          {"de_DE", 2, "vor 2 Stunden"},
      {"en_US", 2, "2 hours ago"},      {"", 0, "0 hours ago"},
      {"", -3, "-3 hours ago"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.hours));
    ASSERT_TRUE(text::install_catalogue(nullptr, QString::fromLatin1(c.language)));
    EXPECT_EQ(text::relative_date(QStringLiteral("hours-ago"), c.hours, 0, 0, 0),
              QString::fromUtf8(c.shown));
  }
  // The account's launch count counts in the markup the same way.
  ASSERT_TRUE(text::install_catalogue(nullptr, QStringLiteral("ru_RU")));
  EXPECT_EQ(QCoreApplication::translate("ActivityBand",
                                        "Launched this account %n times in the past year", "", 3),
            QString::fromUtf8("Этот аккаунт запускался 3 раза за год"));
}

// The window's texts ask for the language's UI face: the same faces with the
// CJK face of the language behind them, so Han characters take that
// language's glyph forms, also after a switch from another CJK language or
// from one without a CJK face, while Latin letters keep Comfortaa. Texts that
// exist already move with the application font; texts that name another
// family keep it.
// The faces registered and the database filled on a background thread serve
// the UI thread's texts as if it had done both itself.
TEST(TranslationCatalogues, FontsPreparedInTheBackgroundServeTheUiThread) {
  widget_gallery::app();
  text::prepare_ui_fonts_in_background();
  text::prepare_ui_fonts_in_background({QStringLiteral("日本語"), QStringLiteral("Русский")});
  text::register_ui_faces();
  QFont font(QString::fromLatin1(text::kUiFace));
  font.setPixelSize(16);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Comfortaa"));
  EXPECT_EQ(QFont::substitutes(QString::fromLatin1(text::kUiFace)).first().toLower(),
            QStringLiteral("comfortaa"));
  // Both built-in faces are registered, the one no package provides too.
  EXPECT_TRUE(QFont::substitutes(QString::fromLatin1(text::kUiFace))
                  .contains(QStringLiteral("Nunito"), Qt::CaseInsensitive));
  QTextLayout layout(QStringLiteral("日本語 Русский"), font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  ASSERT_TRUE(line.isValid());
  // Every letter has a glyph from some face: none is drawn as a missing box.
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 glyph : run.glyphIndexes()) {
      EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
    }
  }
  text::finish_preparing_ui_fonts();
}

TEST(TranslationCatalogues, WindowFontFollowsTheLanguage) {
  widget_gallery::app();
  widget_gallery::reset_window_globals();
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  QQmlApplicationEngine engine;
  auto created = ui::MainWindow::create(engine);
  ASSERT_TRUE(created) << created.error();
  std::unique_ptr<ui::MainWindow> main = std::move(*created);
  QQuickWindow* window = main->window();
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(widget_gallery::overlays_made(*window));
  // Language names in the window's own font, shown in every language.
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
Text { x: 600; y: 300; z: 100; color: "white"; text: "日本語 · 简体中文 · 繁體中文 · 한국어" })",
                    QUrl());
  std::unique_ptr<QQuickItem> names(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_NE(names, nullptr) << component.errorString().toStdString();
  names->setParentItem(window->contentItem());

  component.setData(R"(import QtQuick
Text { font.family: "DejaVu Sans Mono"; text: "直" })",
                    QUrl());
  std::unique_ptr<QQuickItem> code(qobject_cast<QQuickItem*>(component.create()));
  ASSERT_NE(code, nullptr) << component.errorString().toStdString();
  code->setParentItem(window->contentItem());

  struct Case {
    const char* language;
    const char* cjk;  // the family of a Han glyph; none: no CJK face is added
  };
  const Case cases[] = {
      {"ja_JP", "Noto Sans CJK JP"}, {"zh_CN", "Noto Sans CJK SC"},
      {"zh_TW", "Noto Sans CJK TC"}, {"ko_KR", "Noto Sans CJK KR"},
      {"ja_JP", "Noto Sans CJK JP"}, {"de_DE", nullptr},
      {"zh_TW", "Noto Sans CJK TC"}, {"en_US", nullptr},
      {"ja_JP", "Noto Sans CJK JP"}, {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(text::install_catalogue(&engine, QString::fromLatin1(c.language)));
    const QString face = text::ui_face(QString::fromLatin1(c.language));
    EXPECT_EQ(face == QString::fromLatin1(text::kUiFace), c.cjk == nullptr);
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(font.families(), QStringList{face});
    EXPECT_EQ(font.pixelSize(), 16);
    const QFont shown = names->property("font").value<QFont>();
    EXPECT_EQ(shown.families(), QStringList{face});
    EXPECT_EQ(code->property("font").value<QFont>().families(),
              QStringList{QStringLiteral("DejaVu Sans Mono")});
    const QStringList faces = QFont::substitutes(face);
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(faces.first().toLower(), QStringLiteral("comfortaa"));
    EXPECT_EQ(faces.filter(QStringLiteral("CJK"), Qt::CaseInsensitive),
              c.cjk != nullptr ? QStringList{QString::fromLatin1(c.cjk).toLower()} : QStringList{});
    if (c.cjk != nullptr) {
      EXPECT_EQ(han_glyph_family(font), QString::fromLatin1(c.cjk))
          << faces.join(u',').toStdString();
      EXPECT_EQ(han_glyph_family(shown), QString::fromLatin1(c.cjk));
    }
    // Latin text keeps the pinned face in every language.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Comfortaa"));
    if (c.cjk != nullptr) {
      // The game view in the language: its texts show the face's glyph forms
      // once its entrance has drawn them whole, at the machine's own pace; the
      // screenshot is for a look at them.
      QImage shot;
      FaceCheck check;
      // The Korean texts are Hangul, which the Noto faces draw alike.
      const bool han = c.language != std::string("ko_KR");
      const auto settled = [&] {
        shot = window->grabWindow();
        if (!han) return !shot.isNull();
        check = check_shown_in_face(window, shot, QString::fromLatin1(c.cjk));
        return check.holds();
      };
      EXPECT_TRUE(QTest::qWaitFor(settled, 30000))
          << "compared " << check.compared << ", told apart " << check.told_apart << "\n"
          << check.wrong.join(u'\n').toStdString();
      ASSERT_FALSE(shot.isNull());
      QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
      shot.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/font-%1.png").arg(QLatin1String(c.language)));
    }
  }
}

// Texts still being made when the language changes end up in its face too:
// the switch finishes what the window's engine is creating before it moves
// the texts it finds.
TEST(TranslationCatalogues, TextsMadeDuringASwitchTakeTheNewFace) {
  widget_gallery::app();
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  // The window's default font, as the launcher's window sets it (for this test).
  QFont font(QString::fromLatin1(text::kUiFace));
  font.setPixelSize(16);
  const struct AppFont {
    QFont before = QGuiApplication::font();
    ~AppFont() { QGuiApplication::setFont(before); }
  } app_font;
  QGuiApplication::setFont(font);
  QString texts;
  for (int i = 0; i < 3000; ++i) texts += QStringLiteral("Text { text: \"\u76f4 %1\" }\n").arg(i);
  // Loaded as the launcher loads its window, which gives the engine the
  // window's pace of creation.
  QQmlApplicationEngine engine;
  engine.loadData((QStringLiteral("import QtQuick\nWindow { width: 200; height: 200\n"
                                  "Loader { objectName: \"loader\"; active: false; "
                                  "asynchronous: true; sourceComponent: Item {\n") +
                   texts + QStringLiteral("} } }"))
                      .toUtf8());
  ASSERT_EQ(engine.rootObjects().size(), 1);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  ASSERT_NE(window, nullptr);
  auto* loader = window->findChild<QObject*>(QStringLiteral("loader"));
  ASSERT_NE(loader, nullptr);
  QQmlIncubationController* controller = engine.incubationController();
  ASSERT_NE(controller, nullptr);
  loader->setProperty("active", true);
  // Part of the texts made, in the old face.
  controller->incubateFor(1);
  ASSERT_GT(controller->incubatingObjectCount(), 0);

  ASSERT_TRUE(text::install_catalogue(&engine, QStringLiteral("ja_JP")));
  const QString face = text::ui_face(QStringLiteral("ja_JP"));
  QQuickItem* item = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    item = loader->property("item").value<QQuickItem*>();
    return item != nullptr;
  }));
  const QList<QQuickItem*> made = item->childItems();
  ASSERT_EQ(made.size(), 3000);
  int old_face = 0;
  for (QQuickItem* t : made) {
    if (t->property("font").value<QFont>().families() != QStringList{face}) ++old_face;
  }
  EXPECT_EQ(old_face, 0);
  ASSERT_TRUE(text::install_catalogue(&engine, QString()));
}

// A description laid out after a switch takes the new language's Han faces
// too, although the layout keeps its fonts from one description to the next.
TEST(TranslationCatalogues, DescriptionLayoutFollowsTheLanguage) {
  namespace md = ui::components::markdown;
  widget_gallery::app();
  const md::Blocks blocks = md::parse::parse_markdown("Han 直 in **粗** and `碼`");
  struct Case {
    const char* language;
    const char* cjk;  // the family of a Han glyph; none: no CJK face is added
  };
  const Case cases[] = {
      {"en_US", nullptr},
      {"zh_TW", "Noto Sans CJK TC"},
      {"ja_JP", "Noto Sans CJK JP"},
      {"de_DE", nullptr},
      {"zh_CN", "Noto Sans CJK SC"},
      {"zh_TW", "Noto Sans CJK TC"},
      {"ko_KR", "Noto Sans CJK KR"},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(text::install_catalogue(nullptr, QString::fromLatin1(c.language)));
    const QString face = text::current_ui_face();
    EXPECT_EQ(face, text::ui_face(QString::fromLatin1(c.language)));
    md::LayoutContext context;
    context.style.body_family = face.toStdString();
    (void)md::layout::layout_document(context, blocks, 400);
    ASSERT_FALSE(context.primitives.empty());
    if (c.cjk == nullptr) continue;
    // Qt names a face found through substitution in lower case.
    for (const int weight : {context.style.normal_weight, context.style.bold_weight}) {
      const QFont font = md::layout::layout_font(face, context.style.base_size, weight, false);
      EXPECT_EQ(han_glyph_family(font).toLower().toStdString(),
                QString::fromLatin1(c.cjk).toLower().toStdString())
          << weight;
    }
  }
}
