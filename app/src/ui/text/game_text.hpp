#pragma once
// Texts the game itself writes (a resource pack's description, a mod's line)
// carry § formatting codes: § and one character naming a colour (0-9, a-f),
// a style (k obfuscated, l bold, m strikethrough, n underline, o italic) or a
// reset (r). The launcher draws them, never shows them as text.

#include <QString>
#include <QStringView>

#include "ui/globals/theme_palette.hpp"

namespace ui::text {

// The text without its codes: for plain-text places (a tooltip, a screen reader).
QString game_text_plain(QStringView raw);

// The text as Qt's styled text: the colours in the tones of `flavor` (so that
// each stays readable on its card), bold, italic, underline and strikethrough
// drawn, obfuscation shown as the plain letters; everything else escaped.
QString game_text_styled(QStringView raw, theme::Flavor flavor);

}  // namespace ui::text
