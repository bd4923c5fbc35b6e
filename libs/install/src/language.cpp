/*
 * Writes a first `options.txt` so that a new instance starts in the user's language.
 * `set_game_language` picks a supported code, reads the game's release date to learn how that
 * version spells codes, and writes the file only if none is there. A game whose date cannot be
 * found is treated as a modern one.
 */
#include "install/language.hpp"

#include <array>

#include "config/language.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "version/resolved.hpp"

namespace fs = std::filesystem;

namespace install::language {
namespace {

constexpr std::string_view kTarget = "install::language";

constexpr std::array<std::string_view, 12> kSupported = {"en_us", "zh_cn", "zh_tw", "ja_jp",
                                                         "ko_kr", "de_de", "fr_fr", "es_es",
                                                         "pt_br", "ru_ru", "tr_tr", "pl_pl"};

// Changes ASCII letters after the first underscore only: `pt_br` becomes `pt_BR`. A code without
// an underscore comes back as it is.
std::string upper_region(const std::string& code) {
  const std::size_t underscore = code.find('_');
  if (underscore == std::string::npos) return code;
  std::string out = code;
  for (std::size_t i = underscore + 1; i < out.size(); ++i) {
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
  }
  return out;
}

}  // namespace

LanguageForm language_form(const std::optional<std::string>& release_time) {
  if (!release_time || release_time->size() < 10) return LanguageForm::Modern;
  if (release_time->size() > 10 &&
      (static_cast<unsigned char>((*release_time)[10]) & 0xC0) == 0x80) {
    return LanguageForm::Modern;  // the tenth byte ends inside a character
  }
  // Dates written as year-month-day sort as text in calendar order, so no parsing is needed. Both
  // limits are inclusive: 2016-06-08 still gives UpperRegion, 2016-06-09 gives Modern.
  const std::string_view day = std::string_view(*release_time).substr(0, 10);
  if (day <= "2011-11-18") return LanguageForm::None;
  if (day <= "2016-06-08") return LanguageForm::UpperRegion;
  return LanguageForm::Modern;
}

std::string game_language(const std::optional<std::string>& setting) {
  const std::string code =
      setting && !setting->empty() ? *setting : std::string(config::system_game_language());
  // The match is exact, including case: `pt_BR` as a setting is not found and falls back to
  // `en_us`.
  for (auto supported : kSupported) {
    if (code == supported) return code;
  }
  return "en_us";
}

std::expected<void, Error> set_game_language(const fs::path& instance_dir,
                                             const fs::path& versions_dir,
                                             const std::string& minecraft,
                                             const std::optional<std::string>& setting) {
  const fs::path target = instance_dir / "options.txt";
  std::string code = game_language(setting);
  std::optional<std::string> release_time;
  // A game version that names no folder of `versions` has no document to read.
  if (version::is_valid_version_id(minecraft)) {
    // A document that cannot be read is no error here; the release time just stays empty.
    if (auto document =
            version::read_version_file(version::version_json_path(versions_dir, minecraft))) {
      release_time = document->release_time;
    }
  }
  std::error_code ec;
  // `symlink_status` does not follow links, so an `options.txt` that is a dangling link also
  // counts as present and is left alone.
  if (fs::symlink_status(target, ec).type() != fs::file_type::not_found && !ec) {
    logging::info(kTarget, "options.txt already exists, keeping the in-game language");
    return {};
  }
  switch (language_form(release_time)) {
    case LanguageForm::None:
      logging::info(kTarget, "Minecraft version has no language option, skipping");
      return {};
    case LanguageForm::UpperRegion:
      code = upper_region(code);
      break;
    case LanguageForm::Modern:
      break;
  }
  std::string content = "lang:" + code + "\n";
  // The part before the underscore stays in lower case in both forms, so this test holds for
  // `zh_cn` and `zh_CN` alike.
  if (code.starts_with("zh_") || code.starts_with("ja_") || code.starts_with("ko_")) {
    content += "forceUnicodeFont:true\n";
  }
  if (auto written = shared::write_file_atomically(target, content); !written) {
    return std::unexpected(Error::io(written.error()));
  }
  logging::info(kTarget, "Set the game language to {}", code);
  return {};
}

}  // namespace install::language
