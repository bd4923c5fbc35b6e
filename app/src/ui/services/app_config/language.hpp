#pragma once
// The UI language: which of the compiled catalogues the window shows. It comes
// from PELMO_LOCALE when that is set, else from the `language` setting (a game
// language code such as "de_de"), else from the system's language. The name in
// effect is also kept for code outside the UI (the browser sign-in page), and
// the Chinese measure word of the game view's counts follows from it.
//
// Selection happens on the UI thread; current_locale() may be read anywhere.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/text/languages.hpp"

class QQmlEngine;

namespace ui::services::app_config {

inline constexpr const char* kLocaleVariable = "PELMO_LOCALE";
inline constexpr std::string_view kDefaultLocale = "en_US";

using text::kLocaleTable;
using text::LocaleEntry;

// The table's name for one of its game language codes (exact comparison).
std::optional<std::string_view> game_language_to_locale(std::string_view code);

// The UI locale for a `language` setting; the system's language when the
// setting is empty, "en_US" when the code is not in the table.
std::string ui_locale_for(std::string_view setting);

// PELMO_LOCALE when it is set and UTF-8 (lower-cased, "-" made "_"; may be
// empty), else the setting when not empty, else the system's game language.
std::string effective_language(std::string_view setting);

// "个" or "個" for the Chinese languages in effect, else empty.
std::string_view measure_word(std::string_view setting);

// The name start-up applies: PELMO_LOCALE unaltered when it is set and UTF-8,
// else the UI locale of the setting (or of the system's language).
std::string startup_locale(std::string_view setting);

// The entry chosen from a system locale name ("pt_BR", "de_AT.UTF-8"): the
// exact name, else the first entry of the same language ("de"), else the
// source texts (index 0).
std::size_t preselected_index(std::string_view system_locale);

// Registers the table with the UI: from now on apply_language works, and it
// re-evaluates `engine`'s texts. Pre-selects from the system locale, which is
// what stays shown when the program's own choice fails.
void install_locale_table(QQmlEngine& engine);

// Selects the catalogue `name` (exact, case-sensitive); "" and "en" select the
// source texts. An unknown name logs a warning and changes nothing.
void apply_language(std::string_view name);

// The selected table index and its decimal separator (UI thread).
std::size_t selected_locale_index();
char selected_decimal_separator();

// The name last passed to a successful apply_language ("" before that).
std::string current_locale();

// The language of the browser sign-in page: current_locale(), or the UI locale
// of the system when none was selected, with "-" for "_" ("zh-CN").
std::string current_locale_tag();

// Forgets the registered table and the selection (tests).
void reset_language_for_tests();

}  // namespace ui::services::app_config
