#include "ui/overlays/dialogs/create_instance/create_instance_rules.hpp"

#include <algorithm>
#include <cctype>

#include "shared/text.hpp"
#include "ui/globals/theme_roles.hpp"

namespace ui::overlays::dialogs::create_instance {
namespace {

bool digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return false;
  for (std::size_t i = at; i < at + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int number(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

bool leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

}  // namespace

ReleaseDate read_release_date(std::string_view t) {
  // YYYY-MM-DD(T|t| )hh:mm:ss[.frac](Z|z|±hh:mm)
  if (!digits(t, 0, 4) || t.size() < 20 || t[4] != '-' || !digits(t, 5, 2) || t[7] != '-' ||
      !digits(t, 8, 2))
    return {};
  if (t[10] != 'T' && t[10] != 't' && t[10] != ' ') return {};
  if (!digits(t, 11, 2) || t[13] != ':' || !digits(t, 14, 2) || t[16] != ':' || !digits(t, 17, 2))
    return {};
  std::size_t at = 19;
  if (at < t.size() && t[at] == '.') {
    ++at;
    const std::size_t start = at;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
    if (at == start) return {};
  }
  const std::string_view zone = t.substr(at);
  const bool utc = zone == "Z" || zone == "z";
  const bool offset = zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') &&
                      digits(zone, 1, 2) && zone[3] == ':' && digits(zone, 4, 2) &&
                      number(zone, 1, 2) < 24 && number(zone, 4, 2) < 60;
  if (!utc && !offset) return {};
  const ReleaseDate date{number(t, 0, 4), number(t, 5, 2), number(t, 8, 2)};
  if (date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > days_in(date.year, date.month))
    return {};
  if (number(t, 11, 2) > 23 || number(t, 14, 2) > 59 || number(t, 17, 2) > 60) return {};
  return date;
}

std::vector<VersionEntry> version_entries(const version::VersionManifest& manifest) {
  std::vector<VersionEntry> out;
  out.reserve(manifest.versions.size());
  for (const auto& info : manifest.versions)
    out.push_back({info.id, info.type, read_release_date(info.release_time)});
  return out;
}

bool in_category(std::string_view type, std::string_view category) {
  if (category == "snapshot") return type == "snapshot";
  if (category == "old") return type.find("old") != std::string_view::npos;
  return type == "release";
}

std::vector<VersionEntry> filter_category(const std::vector<VersionEntry>& all,
                                          std::string_view category) {
  std::vector<VersionEntry> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out),
               [&](const VersionEntry& e) { return in_category(e.type, category); });
  return out;
}

instance::InstanceConfig instance_config(const CreateRequest& request) {
  instance::InstanceConfig config;
  config.name = request.name;
  config.runtime.minecraft = request.game_version;
  config.runtime.mod_loader_type = instance::mod_loader_from_text(request.loader);
  if (request.loader != "None") config.runtime.mod_loader_version = request.loader_version;
  config.group = std::vector<std::string>{};
  config.use_as_launcher_background = request.use_as_launcher_background;
  return config;
}

bool can_create(bool creating, std::string_view game_version, std::string_view loader,
                std::string_view loader_version) {
  return !creating && !game_version.empty() && (loader == "None" || !loader_version.empty());
}

std::string loader_row_text(std::string_view game_version, std::string_view loader,
                            std::string_view loader_version, std::string_view no_version,
                            std::string_view no_loader_version, std::string_view selected) {
  if (game_version.empty()) return std::string(no_version);
  if (loader_version.empty()) return std::string(no_loader_version);
  std::string out(selected);
  const auto at = out.find("%1");
  const std::string value = std::string(loader) + " " + std::string(loader_version);
  if (at == std::string::npos) return out + value;
  return out.replace(at, 2, value);
}

std::string_view badge_role(std::string_view loader) {
  return globals::kLoaderBadgeRoles.role_of(shared::text::ascii_lower(loader));
}

std::string percent_encode_segment(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string wiki_url(std::string_view english_host, std::string_view chinese_host, bool chinese,
                     std::string_view version_id) {
  if (chinese)
    return std::string(chinese_host) + "/w/Java%E7%89%88" + percent_encode_segment(version_id);
  return std::string(english_host) + "/w/Java_Edition_" + percent_encode_segment(version_id);
}

}  // namespace ui::overlays::dialogs::create_instance
