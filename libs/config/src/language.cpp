/*
 * Picks the game language from the locale variables of the environment. The first value that is
 * set is cut to a tag and split into lower-case parts; the first part is looked up in a table,
 * while Chinese is settled by script and region. The results are views of string literals, so they
 * stay valid for the whole run.
 */
#include "config/language.hpp"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/text.hpp"

namespace config {
namespace {

// The region plays no part here: "pt_PT" gives "pt_br" and "en_GB" gives "en_us".
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kByLanguage{{
    {"en", "en_us"},
    {"ja", "ja_jp"},
    {"ko", "ko_kr"},
    {"de", "de_de"},
    {"fr", "fr_fr"},
    {"es", "es_es"},
    {"pt", "pt_br"},
    {"ru", "ru_ru"},
    {"tr", "tr_tr"},
    {"pl", "pl_pl"},
}};

// The POSIX locale value as a tag: code set and modifier cut off, "_" as "-".
std::string to_tag(std::string_view value) {
  // "de_DE.UTF-8@euro" becomes "de_DE" and then "de-DE". With neither sign present the whole value
  // is kept.
  value = value.substr(0, value.find_first_of(".@"));
  std::string tag(value);
  for (auto& c : tag) {
    if (c == '_') c = '-';
  }
  return tag;
}

// The first locale of LANGUAGE's list, then LC_ALL, LC_MESSAGES and LANG.
std::string preferred_locale() {
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      // Empty entries are skipped, so ":fr:de" gives "fr". Later entries are not tried when the
      // first has no game language: "nl:de" ends as "en_us".
      auto end = rest.find(':');
      auto entry = rest.substr(0, end);
      if (!entry.empty()) return to_tag(entry);
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. "C" is taken as it is and falls to "en_us" at the lookup.
    if (value != nullptr && *value != '\0') return to_tag(value);
  }
  return "en-US";
}

std::vector<std::string> subtags(std::string locale) {
  for (auto& c : locale) {
    if (c == '_') c = '-';
  }
  std::vector<std::string> parts;
  std::string_view rest = locale;
  // Adds at least one part even for an empty text, which the caller's parts.front() needs.
  // "zh-Hant-HK" gives "zh", "hant", "hk".
  for (;;) {
    auto end = rest.find('-');
    parts.push_back(shared::text::ascii_lower(rest.substr(0, end)));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return parts;
}

std::string_view chinese(const std::vector<std::string>& parts) {
  std::optional<std::string> script;
  std::optional<std::string> region;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (!script && parts[i].size() == 4) script = parts[i];
    if (!region && (parts[i].size() == 2 || parts[i].size() == 3)) region = parts[i];
  }
  // The script outranks the region: "zh-Hans-HK" gives "zh_cn", while "zh-HK" gives "zh_tw". A
  // bare "zh" ends as "zh_cn".
  if (script == "hant") return "zh_tw";
  if (script == "hans") return "zh_cn";
  if (region == "tw" || region == "hk" || region == "mo") return "zh_tw";
  return "zh_cn";
}

}  // namespace

std::string_view system_game_language() {
  const auto parts = subtags(preferred_locale());
  const std::string& language = parts.front();
  if (language == "zh") return chinese(parts);
  for (const auto& [code, game] : kByLanguage) {
    if (code == language) return game;
  }
  return "en_us";
}

}  // namespace config
