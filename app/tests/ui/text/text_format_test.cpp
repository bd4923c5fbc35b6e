/*
 * Checks formatted durations and dates, the translation files themselves, and texts that must
 * change when the language does. The formatters take no language from C++: they answer in whatever
 * catalogue was installed last, so each test that reads texts installs one before its first check.
 * The translation files are read straight from their directory as XML, without installing them.
 * The last two tests switch catalogues while objects are alive, first for QML bindings and a C++
 * callback, then for the labels the globals hold.
 */
#include "ui/text/text_format.hpp"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <set>

#include "pelmo_build_paths.h"
#include "test_process.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"  // links the QML module's plugin
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/text/catalogue.hpp"

namespace text = ui::text;

namespace {

// One row of the table: a catalogue name and the texts expected under it. The full date is checked
// through two calls, which must agree.
struct Expected {
  const char* catalogue;
  const char* three_hours;
  const char* month_day;
  const char* full_date;
  const char* zero_hours_ago;
  const char* never;
};

}  // namespace

TEST(TextFormat, FormatsInEachCatalogue) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  const Expected cases[] = {
      {"", "3 hr", "3/14", "3/14/2024", "0 hours ago", "Never played"},
      {"en_US", "3 hr", "3/14", "3/14/2024", "0 hours ago", "Never played"},
      {"de_DE", "3 Std.", "14.3.", "14.3.2024", "vor 0 Stunden", "Nie gespielt"},
      {"ja_JP", "3 時間", "3月14日", "2024年3月14日", "0時間前", "未プレイ"},
      {"ko_KR", "3시간", "3월 14일", "2024년 3월 14일", "0시간 전", "플레이 기록 없음"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    ASSERT_TRUE(text::install_catalogue(nullptr, QString::fromUtf8(c.catalogue)));
    EXPECT_EQ(text::duration("hours", "3"), QString::fromUtf8(c.three_hours));
    // The arguments are id, amount, month, day and year. This id shows no year, so 0 is passed for
    // it.
    EXPECT_EQ(text::relative_date("month-day", 0, 3, 14, 0), QString::fromUtf8(c.month_day));
    EXPECT_EQ(text::numeric_date(3, 14, 2024), QString::fromUtf8(c.full_date));
    EXPECT_EQ(text::relative_date("year-month-day", 0, 3, 14, 2024),
              QString::fromUtf8(c.full_date));
    // An amount of zero is still written as a count of hours, not turned into another phrase.
    EXPECT_EQ(text::relative_date("hours-ago", 0, 0, 0, 0), QString::fromUtf8(c.zero_hours_ago));
    // The amount and the date are filled in here to show that this id ignores them.
    EXPECT_EQ(text::relative_date("never", 5, 3, 14, 2024), QString::fromUtf8(c.never));
  }
}

TEST(TextFormat, MatchesIdsExactlyAndInsertsArgumentsOnce) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  EXPECT_EQ(text::duration("seconds", "5"), "5 sec");
  EXPECT_EQ(text::duration("minutes", "12"), "12 min");
  // A unit that differs by case or by a trailing space is unknown, and an unknown unit gives an
  // empty text.
  for (const char* unit : {"days", "", "Hours", "hours "}) EXPECT_EQ(text::duration(unit, "3"), "");
  EXPECT_EQ(text::relative_date("just-now", 0, 0, 0, 0), "Just now");
  // Unlike a duration, an unknown date id falls back to the text for "never" instead of an empty
  // one.
  EXPECT_EQ(text::relative_date("just now", 0, 0, 0, 0), "Never played");
  EXPECT_EQ(text::relative_date("Hours-ago", 2, 0, 0, 0), "Never played");
  // One takes the singular and two the plural; a negative amount is neither clamped nor refused,
  // so -3 keeps its sign.
  EXPECT_EQ(text::relative_date("hours-ago", 1, 0, 0, 0), "1 hour ago");
  EXPECT_EQ(text::relative_date("hours-ago", 2, 0, 0, 0), "2 hours ago");
  EXPECT_EQ(text::relative_date("hours-ago", -3, 0, 0, 0), "-3 hours ago");
  EXPECT_EQ(text::relative_date("yesterday", 0, 0, 0, 0), "Yesterday");
  EXPECT_EQ(text::relative_date("month-day", 0, 12, 1, 0), "12/1");
  // An amount that itself holds a placeholder shows unchanged.
  EXPECT_EQ(text::duration("hours", "%1 %2"), "%1 %2 hr");
  ASSERT_TRUE(text::install_catalogue(nullptr, "de_DE"));
  EXPECT_EQ(text::duration("hours", "%2"), "%2 Std.");
  // Unknown names change nothing.
  EXPECT_FALSE(text::install_catalogue(nullptr, "de"));
  // A name has to match in full: "de" is refused although de_DE exists. After both refusals the
  // German texts from the earlier install still stand.
  EXPECT_FALSE(text::install_catalogue(nullptr, "zh-CN"));
  EXPECT_EQ(text::installed_catalogue(), "de_DE");
  EXPECT_EQ(text::duration("hours", "3"), "3 Std.");
}

// Every catalogue is there, en_US is complete, and each finished translation
// keeps the placeholders of its source text.
TEST(Translations, FinishedEntriesKeepTheirPlaceholders) {
  QDir dir(QStringLiteral(PELMO_TRANSLATIONS_DIR));
  QStringList found = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
  QStringList expected;
  for (const auto& name : text::catalogue_names()) expected << name + QStringLiteral(".ts");
  expected.sort();
  // Both lists are sorted, so this fails for a file without a catalogue name as well as for a name
  // without its file.
  EXPECT_EQ(found, expected);

  const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
  auto placeholders = [&](const QString& s) {
    // A multiset ignores order but counts repeats: "%1 of %2" and "%2 of %1" both give {1, 2},
    // while "%1 %1" gives {1, 1} and does not match a single "%1".
    std::multiset<int> numbers;
    for (auto it = placeholder.globalMatch(s); it.hasNext();)
      numbers.insert(it.next().captured(1).toInt());
    return numbers;
  };
  for (const auto& file : found) {
    SCOPED_TRACE(file.toStdString());
    QFile ts(dir.filePath(file));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    int messages = 0;
    // Kept outside the loop because a translation element comes after its source element and is
    // compared with it.
    QString source;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("TS")) {
        EXPECT_EQ(xml.attributes().value(QLatin1String("language")).toString() + ".ts", file);
      } else if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        ++messages;
        // Whatever its value, a type attribute makes the entry count as not finished.
        bool finished = !xml.attributes().hasAttribute(QLatin1String("type"));
        // A counted text holds one form per plural form of the language.
        QStringList forms;
        QString text;
        // Reads up to the closing translation tag. The check for the end also stops the loop on a
        // cut-off or malformed file, where that tag never comes; the error is then reported after
        // the outer loop.
        while (!(xml.readNext() == QXmlStreamReader::EndElement &&
                 xml.name() == QLatin1String("translation")) &&
               !xml.atEnd()) {
          if (xml.isCharacters()) text += xml.text();
          if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        }
        // An entry without plural forms becomes a list of one, so both kinds pass through the same
        // checks.
        if (forms.isEmpty()) forms << text;
        for (const QString& translation : forms) {
          if (file == QLatin1String("en_US.ts")) {
            EXPECT_TRUE(finished && !translation.isEmpty()) << source.toStdString();
          }
          if (!finished) continue;
          EXPECT_EQ(placeholders(translation), placeholders(source))
              << source.toStdString() << " -> " << translation.toStdString();
        }
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Without this, a file in which no entry was found would pass with nothing compared.
    EXPECT_GT(messages, 0);
  }
}

namespace {

// Each text passes TextFormat.language as its last argument. Reading that property inside the
// binding is what makes QML evaluate the call again when the language changes.
const char* kGallery = R"(
  import QtQuick
  import Pelmo
  Rectangle {
    width: 360; height: 210
    color: "#1e1e2e"
    component Line: Text {
      color: "#cdd6f4"
      font.family: "DejaVu Sans"
      font.pixelSize: 20
    }
    Column {
      x: 16; y: 12; spacing: 6
      Line { objectName: "first"; text: TextFormat.duration("hours", "3", TextFormat.language) }
      Line { text: TextFormat.duration("minutes", "42", TextFormat.language) }
      Line { text: TextFormat.relative_date("hours-ago", 0, 0, 0, 0, TextFormat.language) }
      Line { text: TextFormat.relative_date("month-day", 0, 3, 14, 0, TextFormat.language) }
      Line { text: TextFormat.numeric_date(3, 14, 2024, TextFormat.language) }
      Line { text: TextFormat.relative_date("never", 0, 0, 0, 0, TextFormat.language) }
    }
  })";

}  // namespace

// Switching the catalogue at run time re-evaluates the markup's bindings and
// recomputes the texts that C++ keeps; screenshots of two languages.
TEST(TextFormat, FollowsARunTimeLanguageSwitch) {
  const test_process::SourceTextsAfter source_texts;  // the catalogues switch
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  // The URL only gives the inline markup a base address and a name for error messages; no such
  // file is read.
  component.setData(kGallery, QUrl::fromLocalFile(QStringLiteral("/inline/gallery.qml")));
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();

  QObject computed_owner;
  QString computed;
  // Stands for a text kept in C++: nothing but this callback writes it, and it is compared after
  // each switch.
  text::on_language_change(&computed_owner, [&] { computed = text::duration("hours", "3"); });

  QQuickWindow window;
  auto* item = qobject_cast<QQuickItem*>(root.get());
  // This sets the visual parent only. The unique_ptr still owns the item, and the window, declared
  // later, is destroyed before it.
  item->setParentItem(window.contentItem());
  window.resize(360, 210);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Looks the line up anew each time; if it is missing, the empty text fails the comparison
  // instead of crashing.
  auto first_line = [&] {
    auto* line = root->findChild<QQuickItem*>(QStringLiteral("first"));
    return line != nullptr ? line->property("text").toString() : QString();
  };
  EXPECT_EQ(first_line(), "3 hr");

  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  for (auto [name, expected] :
       {std::pair{"de_DE", "3 Std."}, {"ja_JP", "3 時間"}, {"en_US", "3 hr"}}) {
    // The engine is passed here because live markup has to follow. No events are processed before
    // the two checks, so both texts must be current when the call returns.
    ASSERT_TRUE(text::install_catalogue(&engine, name));
    EXPECT_EQ(first_line(), QString::fromUtf8(expected)) << name;
    EXPECT_EQ(computed, QString::fromUtf8(expected)) << name;
    // "de_DE" becomes "de" and names the file text-format-de.png; the English round checks the
    // texts but takes no picture.
    QString shot_name = QString::fromLatin1(name).left(2);
    if (shot_name == "en") continue;
    // Lets the event loop run briefly so that the new texts are laid out before the window is
    // grabbed.
    QTest::qWait(50);
    QImage shot = window.grabWindow();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(
        shot.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/text-format-%1.png").arg(shot_name)));
  }
}

// The globals' texts that C++ computes follow a run-time switch at once.
TEST(Translations, ARunTimeSwitchChangesTheGlobalsTexts) {
  pelmo_testing::TempHome home;
  ASSERT_TRUE(text::install_catalogue(nullptr, QString()));
  ui::globals::UiGlobals globals{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  auto& confirm = ui::globals::InstanceConfirmBridge::get();
  auto& multiplayer = ui::globals::MultiplayerBridge::get();
  EXPECT_EQ(confirm.play_time_label(), QString::fromUtf8("游戏时间："));
  EXPECT_EQ(multiplayer.close_button_label(), "Close");

  struct Case {
    const char* catalogue;
    const char* play_time;
    const char* close;
    const char* hide;
  };
  const Case cases[] = {
      {"en_US", "Play time: ", "Close", "Hide window (connection stays open)"},
      {"de_DE", "Spielzeit: ", "Schließen", "Fenster ausblenden (Verbindung bleibt bestehen)"},
      {"", "游戏时间：", "Close", "Hide window (connection stays open)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogue);
    // The previous round left the state at "host-ok", which has a different button label, so it is
    // set back before the switch.
    multiplayer.set_session_state(QStringLiteral("waiting"));
    ASSERT_TRUE(text::install_catalogue(nullptr, QString::fromUtf8(c.catalogue)));
    EXPECT_EQ(confirm.play_time_label(), QString::fromUtf8(c.play_time));
    EXPECT_EQ(multiplayer.close_button_label(), QString::fromUtf8(c.close));
    // The label depends on state and language together: a state change after the switch must also
    // give its text in the new language.
    multiplayer.set_session_state(QStringLiteral("host-ok"));
    EXPECT_EQ(multiplayer.close_button_label(), QString::fromUtf8(c.hide));
  }
}
