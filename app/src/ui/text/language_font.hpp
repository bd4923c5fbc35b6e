#pragma once
// The window's texts follow the UI language: Han characters take the glyph
// forms of the language's own CJK face.

#include <QString>
#include <QStringList>

#include "ui/text/ui_faces.hpp"

namespace ui::text {

// The face the texts of a language ask for: kUiFace, or for a language with a
// CJK face kUiFace followed by that face's region ("Comfortaa Nunito JP"),
// which stands for the same faces with the CJK face behind them.
QString ui_face(const QString& catalogue);

// The face of the installed catalogue.
QString current_ui_face();

// Loads the faces behind kUiFace (Comfortaa, Nunito) and makes every UI face
// stand for them, followed by the language's CJK face where it has one; once
// per process. The lists are never changed afterwards, and no font cache is
// emptied: Qt would free font faces on the render thread that the UI thread
// goes on using.
void register_ui_faces();

// Reads the font configuration and its caches on a blocking thread of the
// task runtime, so that the font database the first texts need is filled
// from memory on the UI thread; register_ui_faces() waits for it. Call it
// first thing, on the UI thread; harmless to repeat.
void read_font_config_in_background();

// Once the application object exists: registers the UI faces and fills Qt's
// font database and the UI face's fallback lists for the scripts of `samples`
// (ordinary Latin text when empty) on a blocking thread of the task runtime,
// while the UI thread goes on building the window; the first texts then find
// both made. Call it on the UI thread, once for each set of texts.
void prepare_ui_fonts_in_background(const QStringList& samples = {});

// Waits until the preparations started above have ended (at once when none
// was started); before the application object goes, which the fonts need.
void finish_preparing_ui_fonts();

// Moves the application font and every text of the open windows that asks
// for a UI face to the language's face. Texts made from now on take it from
// the application font.
void apply_language_font(const QString& catalogue);

}  // namespace ui::text
