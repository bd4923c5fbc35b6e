#pragma once
// The game language of a new instance, written into its options.txt.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "install/error.hpp"

namespace install::language {

// How a version spells its language option, by its release date.
enum class LanguageForm { None, UpperRegion, Modern };
LanguageForm language_form(const std::optional<std::string>& release_time);

// The setting when it names a supported language, else "en_us"; no setting
// (or an empty one) means the system's language.
std::string game_language(const std::optional<std::string>& setting);

// Writes <instance dir>/options.txt unless it exists; the release time comes
// from <versions>/<minecraft>/<minecraft>.json.
[[nodiscard]] std::expected<void, Error> set_game_language(
    const std::filesystem::path& instance_dir, const std::filesystem::path& versions_dir,
    const std::string& minecraft, const std::optional<std::string>& setting);

}  // namespace install::language
