// The compiled catalogues: the translations the launcher quotes hold in every
// context that shows them, counted texts take each language's plural forms,
// and the window's font follows the language's CJK face.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/main_window.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/language_font.hpp"
#include "ui/text/text_format.hpp"
#include "widget_gallery.hpp"

namespace text = ui::text;

namespace {

// The directory macro must expand to a string literal, because it is joined to the slash by
// literal concatenation.
QString catalogue_file(const QString& name) {
  return QStringLiteral(PELMO_TRANSLATIONS_DIR "/") + name;
}

// One place where a source text appears. The comment is the entry's disambiguation and is empty
// when it has none.
struct Entry {
  QString context;
  QString comment;
};

// Where each source text of the code is: the entries of en_US.ts.
std::map<QString, std::vector<Entry>> entries_by_source() {
  // A file that does not open gives an empty map, and the test then fails at its first lookup.
  std::map<QString, std::vector<Entry>> out;
  QFile file(catalogue_file(QStringLiteral("en_US.ts")));
  if (!file.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&file);
  QString context, source, comment;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      if (xml.name() == QLatin1String("context")) context.clear();
      // Clearing both here keeps the comment of one message from sticking to the next one that has
      // none. The context stays, since it covers all messages up to the next context element.
      if (xml.name() == QLatin1String("message")) source.clear(), comment.clear();
      if (xml.name() == QLatin1String("name")) context = xml.readElementText();
      if (xml.name() == QLatin1String("source")) source = xml.readElementText();
      if (xml.name() == QLatin1String("comment")) comment = xml.readElementText();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      // The entry is stored at the closing tag, when the source and comment have been read in
      // whichever order they came.
      out[source].push_back({context, comment});
    }
  }
  return out;
}

// Turns \t into a tab and \n into a newline; any other character after a backslash stands for
// itself. The pair is consumed together, so two backslashes followed by n give one backslash and
// the letter n, not a newline. A lone backslash at the end is kept.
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

// One expected translation. An empty context means the row speaks for the contexts that hold the
// source, not for a single one.
struct Quoted {
  QString source, context, language, text;
};

// Skips the first line and any line without exactly four fields, such as the empty one after a
// final newline. Splitting comes before unescaping, so an escaped tab or newline inside a text
// cannot break a row apart.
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

// Shapes one Han character and reads the font from the resulting glyph run. That names the face
// found after fallback, which the requested font's own family would not show. The result is empty
// if no run was made.
QString han_glyph_family(const QFont& font) {
  QTextLayout layout(QString::fromUtf8("直"), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const auto runs = layout.glyphRuns();
  return runs.isEmpty() ? QString() : runs.first().rawFont().familyName();
}

}  // namespace

TEST(TranslationCatalogues, QuotedTextsHoldInEveryContextThatShowsThem) {
  widget_gallery::app();
  const auto entries = entries_by_source();
  const auto rows = quoted_rows();
  // Without this bound an unreadable or cut-off table would leave the loops little or nothing to
  // check, and the test would pass.
  ASSERT_GT(rows.size(), 1000u);
  std::map<QString, std::vector<const Quoted*>> by_language;
  // The pointers stay valid because rows is const and outlives the map. Grouping lets each
  // catalogue be installed once for all of its rows.
  for (const auto& row : rows) by_language[row.language].push_back(&row);
  ASSERT_EQ(by_language.size(), 12u);

  for (const auto& [language, language_rows] : by_language) {
    ASSERT_TRUE(text::install_catalogue(nullptr, language)) << language.toStdString();
    for (const Quoted* row : language_rows) {
      auto found = entries.find(row->source);
      ASSERT_NE(found, entries.end()) << row->source.toStdString() << " is in no context";
      // A disambiguated entry is another meaning, unless the source has no other.
      bool plain = false;
      // With one entry without a comment and one with, a row that names no context checks only the
      // first. If all entries have comments, all are checked.
      for (const auto& e : found->second) plain = plain || e.comment.isEmpty();
      int checked = 0;
      for (const auto& e : found->second) {
        if (!row->context.isEmpty() && e.context != row->context) continue;
        if (row->context.isEmpty() && plain && !e.comment.isEmpty()) continue;
        // These arrays own the bytes that translate gets as raw pointers, so they must be named
        // and live past the call.
        const QByteArray context = e.context.toUtf8(), source = row->source.toUtf8();
        const QByteArray comment = e.comment.toUtf8();
        const char* disambiguation = comment.isEmpty() ? nullptr : comment.constData();
        const bool counted = row->source.contains(QLatin1String("%n"));
        // A counted text is asked for with 5, so its row must hold the plural form for five; -1 is
        // Qt's value for no count.
        const QString shown = QCoreApplication::translate(context.constData(), source.constData(),
                                                          disambiguation, counted ? 5 : -1);
        QString expected = row->text;
        if (counted) expected.replace(QLatin1String("%n"), QLatin1String("5"));
        EXPECT_EQ(shown, expected) << language.toStdString() << " " << e.context.toStdString()
                                   << ": " << row->source.toStdString();
        ++checked;
      }
      // A row whose context does not hold the source would skip every entry and otherwise pass
      // unseen.
      EXPECT_GT(checked, 0) << row->source.toStdString() << " in " << row->context.toStdString();
    }
  }
}

TEST(TranslationCatalogues, CountedTextsTakeTheLanguagesPluralForms) {
  widget_gallery::app();
  struct Case {
    const char* language;
    int hours;
    const char* shown;
  };
  // In Russian 21 takes the form of 1 and 22 that of 2, yet 11 takes the form of 5; in Polish 22
  // goes with 2 but 12 with 5. A rule that looked only at the last digit would fail on 11 and 12.
  // With no language, zero and negative counts take the English plural.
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

// The window's font keeps its own faces and adds the CJK face of the language
// behind them, so Han characters take that language's glyph forms, also after
// a switch, while Latin letters keep Comfortaa.
TEST(TranslationCatalogues, WindowFontFollowsTheLanguage) {
  widget_gallery::app();
  widget_gallery::reset_window_globals();
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  // Declared before the window's owner, so the engine is destroyed after it.
  QQmlApplicationEngine engine;
  auto created = ui::MainWindow::create(engine);
  ASSERT_TRUE(created) << created.error();
  std::unique_ptr<ui::MainWindow> main = std::move(*created);
  main->window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main->window()));

  const QString face = QString::fromLatin1(text::kUiFace);
  struct Case {
    const char* language;
    const char* cjk;  // the family of a Han glyph; none: no CJK face is added
  };
  // The order matters. German after Chinese shows that a CJK face is taken away again, Japanese
  // returns after others have replaced it, and the last row leaves no CJK face behind.
  const Case cases[] = {
      {"ja_JP", "Noto Sans CJK JP"},
      {"zh_CN", "Noto Sans CJK SC"},
      {"de_DE", nullptr},
      {"zh_TW", "Noto Sans CJK TC"},
      {"ko_KR", "Noto Sans CJK KR"},
      {"ja_JP", "Noto Sans CJK JP"},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(text::install_catalogue(&engine, QString::fromLatin1(c.language)));
    const QFont font = QGuiApplication::font();
    // The font names just this one family in every language. The real faces are its substitutes,
    // so a language switch shows in that table and not in the font's families.
    EXPECT_EQ(font.families(), QStringList{face});
    EXPECT_EQ(font.pixelSize(), 16);
    const QStringList faces = QFont::substitutes(face);
    ASSERT_FALSE(faces.isEmpty());
    EXPECT_EQ(faces.first().toLower(), QStringLiteral("comfortaa"));
    // The whole filtered list is compared, so a face left over from the previous language fails as
    // well as a missing one. Names in the table are in lower case, hence the conversion.
    EXPECT_EQ(faces.filter(QStringLiteral("CJK"), Qt::CaseInsensitive),
              c.cjk != nullptr ? QStringList{QString::fromLatin1(c.cjk).toLower()} : QStringList{});
    if (c.cjk != nullptr) {
      EXPECT_EQ(han_glyph_family(font), QString::fromLatin1(c.cjk))
          << faces.join(u',').toStdString();
    }
    // Latin text keeps the pinned face in every language.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Comfortaa"));
    if (c.cjk != nullptr) {
      // The game view in the language, for a look at its glyph forms (after
      // the view's entrance).
      QTest::qWait(700);
      const QImage shot = main->window()->grabWindow();
      ASSERT_FALSE(shot.isNull());
      QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
      // The file is named by language alone, so the second Japanese pass overwrites the picture
      // from the first.
      shot.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/font-%1.png").arg(QLatin1String(c.language)));
    }
  }
}
