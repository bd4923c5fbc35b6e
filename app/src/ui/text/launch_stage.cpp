/*
 * Turns a stage id and its values into the one line of text the launch view shows. The id picks a
 * row of a fixed table; the row's English source is translated first and its placeholders are
 * filled after, so a translation may place %1 and %2 in its own order. Some rows then get the
 * amounts added behind the finished sentence. No state is kept between calls.
 */
#include "ui/text/launch_stage.hpp"

#include "ui/text/catalogue.hpp"

namespace ui::text {

namespace {

// The markup's own context, so that the view and this code share one catalogue entry.
constexpr const char* kContext = "LaunchView";

// Names the fields that go into a sentence's placeholders. It must match the row's source: Counts
// and SubjectAndDetail need both %1 and %2, Subject and Error need %1 alone.
enum class Fill { None, Counts, Subject, SubjectAndDetail, Error };

struct Stage {
  const char* id;
  // The English text is also the lookup key; the macro in the table only marks it for extraction,
  // and translation happens on each call.
  const char* source;
  Fill fill;
  bool counts_suffix;
};

// First match wins; every other id, "preparing" included, reads "Preparing".
constexpr Stage kStages[] = {
    {"prepare-download", QT_TRANSLATE_NOOP("LaunchView", "Preparing download"), Fill::None, false},
    {"refresh-account", QT_TRANSLATE_NOOP("LaunchView", "Refreshing account"), Fill::None, false},
    {"verify-files", QT_TRANSLATE_NOOP("LaunchView", "Verifying game files"), Fill::None, false},
    {"download-files", QT_TRANSLATE_NOOP("LaunchView", "Downloading game files %1 / %2"),
     Fill::Counts, false},
    {"check-java", QT_TRANSLATE_NOOP("LaunchView", "Checking Java runtime"), Fill::None, false},
    {"download-java", QT_TRANSLATE_NOOP("LaunchView", "Downloading Java %1/%2"), Fill::Counts,
     false},
    {"install-mod-loader", QT_TRANSLATE_NOOP("LaunchView", "Installing %1"), Fill::Subject, false},
    {"download-installer", QT_TRANSLATE_NOOP("LaunchView", "Downloading %1 installer"),
     Fill::Subject, false},
    {"download-installer-progress", QT_TRANSLATE_NOOP("LaunchView", "Downloading %1 installer"),
     Fill::Subject, true},
    {"download-deps", QT_TRANSLATE_NOOP("LaunchView", "Downloading dependencies"), Fill::None,
     false},
    {"download-deps-progress", QT_TRANSLATE_NOOP("LaunchView", "Downloading dependencies"),
     Fill::None, true},
    {"run-installer", QT_TRANSLATE_NOOP("LaunchView", "Running %1 installer: %2"),
     Fill::SubjectAndDetail, false},
    {"preparing-launch", QT_TRANSLATE_NOOP("LaunchView", "Preparing to launch"), Fill::None, false},
    {"generate-script", QT_TRANSLATE_NOOP("LaunchView", "Generating launch script"), Fill::None,
     false},
    {"wait-for-launch", QT_TRANSLATE_NOOP("LaunchView", "Waiting for game process to start"),
     Fill::None, false},
    {"game-started", QT_TRANSLATE_NOOP("LaunchView", "Game started"), Fill::None, false},
    {"error", QT_TRANSLATE_NOOP("LaunchView", "Error: %1"), Fill::Error, false},
};

QString filled(const QString& sentence, Fill fill, const LaunchStageTexts& t) {
  switch (fill) {
    case Fill::None:
      return sentence;
    case Fill::Counts:
      return sentence.arg(t.done, t.total);
    case Fill::Subject:
      return sentence.arg(t.subject);
    case Fill::SubjectAndDetail:
      // One call for both: with chained calls, a subject holding "%2" would take in the detail as
      // well.
      return sentence.arg(t.subject, t.detail);
    case Fill::Error:
      return sentence.arg(t.error);
  }
  return sentence;
}

}  // namespace

QString launch_stage_sentence(const LaunchStageTexts& texts) {
  for (const Stage& stage : kStages) {
    if (texts.stage != QLatin1String(stage.id)) continue;
    QString sentence = filled(translated(kContext, stage.source), stage.fill, texts);
    // Added outside the translated text, so the plain and the progress row of a step share one
    // source: subject "X", done "3 MB" and total "9 MB" give "Downloading X installer 3 MB / 9
    // MB".
    if (stage.counts_suffix) sentence += u' ' + texts.done + QStringLiteral(" / ") + texts.total;
    return sentence;
  }
  return translated(kContext, QT_TRANSLATE_NOOP("LaunchView", "Preparing"));
}

}  // namespace ui::text
