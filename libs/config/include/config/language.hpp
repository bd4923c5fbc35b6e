#pragma once
// The game language that matches the user's system locale.

#include <string_view>

namespace config {

// One of "en_us", "zh_cn", "zh_tw", "ja_jp", "ko_kr", "de_de", "fr_fr", "es_es",
// "pt_br", "ru_ru", "tr_tr", "pl_pl", from LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// (read at each call). Never fails; "en_us" when nothing matches.
std::string_view system_game_language();

}  // namespace config
