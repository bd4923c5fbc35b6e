#pragma once
// The application font's families follow the UI language: Han characters
// take the glyph forms of the language's own CJK face.

#include <QString>
#include <QStringList>

namespace ui::text {

// The face the UI's texts ask for; Comfortaa, then Nunito for what it lacks.
inline constexpr const char* kUiFace = "Comfortaa Nunito";

// The CJK family for a catalogue name ("ja_JP" gives "Noto Sans CJK JP"),
// empty for a language without one.
QString cjk_family(const QString& catalogue);

// Puts the language's CJK family after the faces behind kUiFace (the window's
// font) and drops cached font lookups, so that texts laid out from now on
// take its glyphs. Other languages keep the faces alone.
void apply_language_font(const QString& catalogue);

}  // namespace ui::text
