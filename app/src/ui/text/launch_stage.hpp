#pragma once
// The launch view's stage sentence: the stage id the launch controller writes,
// with its subject, counts, installer line or error, as one translated line.

#include <QString>

namespace ui::text {

struct LaunchStageTexts {
  QString stage;    // "download-files", "error", ...; anything unknown reads "Preparing"
  QString subject;  // the mod loader's name for the loader stages
  QString done;     // formatted amounts of the counted stages
  QString total;
  QString detail;  // the installer's line
  QString error;   // the failure's message
};

// Placeholders are filled in one pass, so a value holding "%1" stays literal.
QString launch_stage_sentence(const LaunchStageTexts& texts);

}  // namespace ui::text
