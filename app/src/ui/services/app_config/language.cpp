/*
 * Turns a language setting, an environment variable or the system locale into an entry of the
 * locale table and installs that entry's catalogue. `install_locale_table` must run first, since
 * `apply_language` refuses every name until then. The selected index and the engine stay on the UI
 * thread without a lock, while the applied name is a separate string under a mutex for readers on
 * other threads.
 */
#include "ui/services/app_config/language.hpp"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "config/language.hpp"
#include "logging/log.hpp"
#include "shared/text.hpp"
#include "shared/utf8.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::services::app_config {
namespace {

// The selection belongs to the UI thread, like the catalogue it installs.
struct Selection {
  bool table_installed = false;
  QPointer<QQmlEngine> engine;
  std::size_t index = 0;
};

Selection& selection() {
  static Selection state;
  return state;
}

std::shared_mutex g_current_mutex;
std::string g_current;  // guarded by g_current_mutex

std::optional<std::string> locale_variable() {
  const char* value = std::getenv(kLocaleVariable);
  // A value that is not valid UTF-8 counts as unset, so callers fall through to the setting.
  if (value == nullptr || !shared::utf8::is_valid(value)) return std::nullopt;
  return std::string(value);
}

std::optional<std::size_t> find_entry(std::string_view name) {
  for (std::size_t i = 0; i < kLocaleTable.size(); ++i) {
    if (kLocaleTable[i].name == name) return i;
  }
  return std::nullopt;
}

std::string_view language_part(std::string_view name) {
  // Without a separator the search gives npos and the whole name is returned; "pt_BR" gives "pt".
  return name.substr(0, name.find_first_of("-_@"));
}

std::string available_names() {
  std::string names;
  for (const auto& entry : kLocaleTable) {
    if (entry.name.empty()) continue;
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

// Swaps in the compiled catalogue of table entry `index` (none for the source
// texts) and re-evaluates the window's texts.
bool install_catalogue(std::size_t index) {
  // The engine is held by a QPointer, so this passes null once the engine is destroyed instead of
  // a dangling pointer.
  return ui::text::install_catalogue(
      selection().engine.data(),
      QString::fromUtf8(kLocaleTable[index].name.data(), kLocaleTable[index].name.size()));
}

}  // namespace

std::optional<std::string_view> game_language_to_locale(std::string_view code) {
  for (const auto& entry : kLocaleTable) {
    // Entries without a game language are passed over, so an empty `code` matches nothing instead
    // of the first such entry.
    if (!entry.game_language.empty() && entry.game_language == code) return entry.name;
  }
  return std::nullopt;
}

std::string ui_locale_for(std::string_view setting) {
  const std::string_view code = setting.empty() ? config::system_game_language() : setting;
  return std::string(game_language_to_locale(code).value_or(kDefaultLocale));
}

std::string effective_language(std::string_view setting) {
  // A variable that is set but empty still wins here and gives an empty code, for which
  // `measure_word` returns no word. "zh-TW" becomes "zh_tw", the form compared there.
  if (auto value = locale_variable()) {
    std::string code = shared::text::ascii_lower(*value);
    std::replace(code.begin(), code.end(), '-', '_');
    return code;
  }
  if (!setting.empty()) return std::string(setting);
  return std::string(config::system_game_language());
}

std::string_view measure_word(std::string_view setting) {
  const std::string code = effective_language(setting);
  if (code == "zh_cn" || code == "zh_hans") return "个";
  if (code == "zh_tw" || code == "zh_hant" || code == "zh_hk") return "個";
  return "";
}

std::string startup_locale(std::string_view setting) {
  if (auto value = locale_variable()) return *value;
  return ui_locale_for(setting);
}

std::size_t preselected_index(std::string_view system_locale) {
  // The exact match goes first so that a regional name is not taken by an earlier entry of the
  // same language.
  if (auto exact = find_entry(system_locale)) return *exact;
  const std::string_view language = language_part(system_locale);
  if (language.empty()) return 0;
  // Starts at 1 because index 0, the source texts, is the fallback and not a candidate. For
  // "de_AT" with no entry of that name, the first entry whose language part is "de" is taken.
  for (std::size_t i = 1; i < kLocaleTable.size(); ++i) {
    if (language_part(kLocaleTable[i].name) == language) return i;
  }
  return 0;
}

void install_locale_table(QQmlEngine& engine) {
  auto& state = selection();
  state.table_installed = true;
  state.engine = &engine;
  const std::size_t index = preselected_index(QLocale::system().name().toStdString());
  // The recorded index must match what is shown, since the decimal separator is read from it; a
  // catalogue that fails to load therefore records the source texts.
  state.index = install_catalogue(index) ? index : 0;
}

void apply_language(std::string_view name) {
  auto& state = selection();
  std::optional<std::size_t> index;
  std::string cause;
  if (!state.table_installed) {
    cause = "no translation table is registered";
  } else if (auto found = find_entry(name)) {
    index = found;
  } else if (name.empty() || name == "en") {
    index = 0;
  } else {
    cause = "no such locale (available: " + available_names() + ")";
  }
  // The catalogue is installed before any state changes, so a failure leaves the earlier index and
  // name in place.
  if (index && !install_catalogue(*index)) {
    cause = "its catalogue could not be loaded";
    index.reset();
  }
  if (!index) {
    logging::warn(kLogTarget, "failed to select locale '{}': {}", name, cause);
    return;
  }
  state.index = *index;
  logging::debug("app", "selected locale '{}'", name);
  std::unique_lock lock(g_current_mutex);
  // Stores the name as it was given, not the table's: "en" stays "en" even when it selected index
  // 0 through the fallback above.
  g_current = std::string(name);
}

std::size_t selected_locale_index() {
  return selection().index;
}

char selected_decimal_separator() {
  // The index needs no range check: it is 0 or comes from a search of this same table.
  return kLocaleTable[selection().index].decimal_separator;
}

std::string current_locale() {
  std::shared_lock lock(g_current_mutex);
  // Returns a copy made under the lock, so no reader keeps a reference to a string that
  // `apply_language` may replace.
  return g_current;
}

std::string current_locale_tag() {
  std::string name = current_locale();
  if (name.empty()) name = ui_locale_for("");
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

void reset_language_for_tests() {
  ui::text::install_catalogue(nullptr, QString());
  selection() = Selection{};
  std::unique_lock lock(g_current_mutex);
  g_current.clear();
}

}  // namespace ui::services::app_config
