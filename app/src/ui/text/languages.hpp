#pragma once
// The interface's languages, once: each compiled catalogue's name, how numbers
// are written in it and the game language code that selects it.

#include <array>
#include <string_view>

namespace ui::text {

struct LocaleEntry {
  std::string_view name;           // "" for the source texts
  char decimal_separator;          // of numbers shown in that language
  std::string_view game_language;  // the game language code that maps to it
};

// Index 0 is the source texts (English); "en_US" is a catalogue of its own.
inline constexpr std::array<LocaleEntry, 13> kLocaleTable{{
    {"", '.', ""},
    {"de_DE", ',', "de_de"},
    {"en_US", '.', "en_us"},
    {"es_ES", ',', "es_es"},
    {"fr_FR", ',', "fr_fr"},
    {"ja_JP", '.', "ja_jp"},
    {"ko_KR", '.', "ko_kr"},
    {"pl_PL", ',', "pl_pl"},
    {"pt_BR", ',', "pt_br"},
    {"ru_RU", ',', "ru_ru"},
    {"tr_TR", ',', "tr_tr"},
    {"zh_CN", '.', "zh_cn"},
    {"zh_TW", '.', "zh_tw"},
}};

}  // namespace ui::text
