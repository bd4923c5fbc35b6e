#pragma once
// One mod as the launcher shows it: what the mod's own metadata says, completed by
// what the online platforms know about its file. Also the element of `local.json`.

#include <nlohmann/json.hpp>

#include <array>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Loader family of one mod (not the mod loader of an instance).
enum class ModKind { Forge, NeoForge, Fabric, Quilt, LiteLoader, Unknown };

enum class ModPlatform { Modrinth, CurseForge };

std::string_view to_string(ModKind kind);
std::string_view to_string(ModPlatform platform);
// The names of the records layer (the same texts).
std::string_view to_name(ModKind kind);
bool from_name(ModKind& out, std::string_view text);
std::string_view to_name(ModPlatform platform);
bool from_name(ModPlatform& out, std::string_view text);

// What the mod requires, each kept as the metadata states it (any JSON value).
struct ResolvedDepends {
  std::optional<nlohmann::json> minecraft;
  std::optional<nlohmann::json> java;
  std::optional<nlohmann::json> mod_loader;

  static constexpr std::string_view kRecordName = "ResolvedDepends";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("minecraft", self.minecraft);
    visit("java", self.java);
    visit("mod_loader", self.mod_loader);
  }

  bool operator==(const ResolvedDepends&) const = default;
};

struct ResolvedAuthorInfo {
  std::string name;
  std::optional<std::map<std::string, std::string>> contact;

  static constexpr std::string_view kRecordName = "ResolvedAuthorInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("contact", self.contact);
  }

  bool operator==(const ResolvedAuthorInfo&) const = default;
};

struct ResolvedMod {
  std::filesystem::path path;  // the file on disk; for an embedded mod, the outer file
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> version;
  ResolvedDepends depends;
  std::vector<ResolvedAuthorInfo> authors;
  std::optional<std::vector<std::string>> license;
  std::optional<std::string> icon;  // a data URL or a platform image URL; never stored
  ModKind loader = ModKind::Unknown;
  bool disabled = false;
  bool embedded = false;
  std::optional<ModPlatform> source;
  std::optional<std::string> source_id;
  std::optional<std::string> version_id;

  // The stored form: every member but `icon` (read when given), in this order.
  static constexpr std::string_view kRecordName = "ResolvedMod";
  static constexpr std::array<std::string_view, 1> kDefaultedKeys{"embedded"};
  static constexpr std::array<std::string_view, 1> kUnwrittenKeys{"icon"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("path", self.path);
    visit("name", self.name);
    visit("description", self.description);
    visit("version", self.version);
    visit("depends", self.depends);
    visit("authors", self.authors);
    visit("license", self.license);
    visit("icon", self.icon);
    visit("loader", self.loader);
    visit("disabled", self.disabled);
    visit("embedded", self.embedded);
    visit("source", self.source);
    visit("source_id", self.source_id);
    visit("version_id", self.version_id);
  }

  bool operator==(const ResolvedMod&) const = default;
};

// The stored form: every field but `icon`, keys in declaration order. Fails with
// "path contains invalid UTF-8 characters" for a path that is not UTF-8.
[[nodiscard]] std::expected<nlohmann::ordered_json, std::string> resolved_mod_to_json(
    const ResolvedMod& mod);

// Reads the stored form from JSON text; a missing required key or a wrong type is
// an error that names the key. An "icon" member is accepted when present.
[[nodiscard]] std::expected<ResolvedMod, std::string> resolved_mod_from_json(std::string_view text);

}  // namespace content
