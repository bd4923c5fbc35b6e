#include "content/resolved_mod.hpp"
#include "shared/utf8.hpp"

#include <fmt/format.h>

#include <array>

namespace content {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

constexpr std::array<std::string_view, 6> kKindNames{"forge", "neoforge",   "fabric",
                                                     "quilt", "liteloader", "unknown"};
constexpr std::array<std::string_view, 2> kPlatformNames{"modrinth", "curseforge"};

ordered_json optional_json(const std::optional<json>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

template <typename T>
ordered_json optional_value(const std::optional<T>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

std::expected<std::optional<std::string>, std::string> optional_string(const json& object,
                                                                       std::string_view key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string())
    return std::unexpected(fmt::format("invalid type for `{}`: expected a string", key));
  return it->get<std::string>();
}

std::expected<std::optional<json>, std::string> optional_any(const json& object,
                                                             std::string_view key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  return *it;
}

std::expected<ResolvedAuthorInfo, std::string> author_from_json(const json& value) {
  if (!value.is_object()) return std::unexpected("invalid type for `authors`: expected objects");
  auto name = value.find("name");
  if (name == value.end()) return std::unexpected("missing field `name`");
  if (!name->is_string()) return std::unexpected("invalid type for `name`: expected a string");
  ResolvedAuthorInfo author{name->get<std::string>(), std::nullopt};
  auto contact = value.find("contact");
  if (contact != value.end() && !contact->is_null()) {
    if (!contact->is_object())
      return std::unexpected("invalid type for `contact`: expected an object");
    std::map<std::string, std::string> entries;
    for (const auto& [k, v] : contact->items()) {
      if (!v.is_string()) return std::unexpected("invalid type for `contact`: expected strings");
      entries.emplace(k, v.get<std::string>());
    }
    author.contact = std::move(entries);
  }
  return author;
}

}  // namespace

std::string_view to_string(ModKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<ModKind> mod_kind_from_string(std::string_view text) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == text) return static_cast<ModKind>(i);
  }
  return std::nullopt;
}

std::string_view to_string(ModPlatform platform) {
  return kPlatformNames[static_cast<std::size_t>(platform)];
}

std::optional<ModPlatform> mod_platform_from_string(std::string_view text) {
  for (std::size_t i = 0; i < kPlatformNames.size(); ++i) {
    if (kPlatformNames[i] == text) return static_cast<ModPlatform>(i);
  }
  return std::nullopt;
}

std::expected<ordered_json, std::string> resolved_mod_to_json(const ResolvedMod& mod) {
  const std::string& path = mod.path.native();
  if (!shared::utf8::is_valid(path))
    return std::unexpected("path contains invalid UTF-8 characters");
  ordered_json depends = {{"minecraft", optional_json(mod.depends.minecraft)},
                          {"java", optional_json(mod.depends.java)},
                          {"mod_loader", optional_json(mod.depends.mod_loader)}};
  ordered_json authors = ordered_json::array();
  for (const auto& author : mod.authors) {
    ordered_json contact = nullptr;
    if (author.contact) contact = ordered_json(*author.contact);
    authors.push_back(ordered_json{{"name", author.name}, {"contact", std::move(contact)}});
  }
  ordered_json out;
  out["path"] = path;
  out["name"] = mod.name;
  out["description"] = optional_value(mod.description);
  out["version"] = optional_value(mod.version);
  out["depends"] = std::move(depends);
  out["authors"] = std::move(authors);
  out["license"] = optional_value(mod.license);
  out["loader"] = to_string(mod.loader);
  out["disabled"] = mod.disabled;
  out["embedded"] = mod.embedded;
  out["source"] = mod.source ? ordered_json(to_string(*mod.source)) : ordered_json(nullptr);
  out["source_id"] = optional_value(mod.source_id);
  out["version_id"] = optional_value(mod.version_id);
  return out;
}

std::expected<ResolvedMod, std::string> resolved_mod_from_json(const json& value) {
  if (!value.is_object()) return std::unexpected("invalid type: expected a mod record object");
  for (std::string_view key : {"path", "name", "depends", "authors", "loader", "disabled"}) {
    if (!value.contains(key)) return std::unexpected(fmt::format("missing field `{}`", key));
  }
  ResolvedMod mod;
  const json& path = value["path"];
  const json& name = value["name"];
  if (!path.is_string()) return std::unexpected("invalid type for `path`: expected a string");
  if (!name.is_string()) return std::unexpected("invalid type for `name`: expected a string");
  mod.path = path.get<std::string>();
  mod.name = name.get<std::string>();

  auto description = optional_string(value, "description");
  auto version = optional_string(value, "version");
  auto icon = optional_string(value, "icon");
  auto source_id = optional_string(value, "source_id");
  auto version_id = optional_string(value, "version_id");
  for (const auto* field : {&description, &version, &icon, &source_id, &version_id}) {
    if (!*field) return std::unexpected(field->error());
  }
  mod.description = *description;
  mod.version = *version;
  mod.icon = *icon;
  mod.source_id = *source_id;
  mod.version_id = *version_id;

  const json& depends = value["depends"];
  if (!depends.is_object())
    return std::unexpected("invalid type for `depends`: expected an object");
  mod.depends.minecraft = *optional_any(depends, "minecraft");
  mod.depends.java = *optional_any(depends, "java");
  mod.depends.mod_loader = *optional_any(depends, "mod_loader");

  const json& authors = value["authors"];
  if (!authors.is_array()) return std::unexpected("invalid type for `authors`: expected a list");
  for (const auto& element : authors) {
    auto author = author_from_json(element);
    if (!author) return std::unexpected(author.error());
    mod.authors.push_back(std::move(*author));
  }

  if (auto it = value.find("license"); it != value.end() && !it->is_null()) {
    if (!it->is_array())
      return std::unexpected("invalid type for `license`: expected a list of strings");
    std::vector<std::string> license;
    for (const auto& element : *it) {
      if (!element.is_string())
        return std::unexpected("invalid type for `license`: expected a list of strings");
      license.push_back(element.get<std::string>());
    }
    mod.license = std::move(license);
  }

  const json& loader = value["loader"];
  auto kind = loader.is_string() ? mod_kind_from_string(loader.get<std::string>()) : std::nullopt;
  if (!kind) return std::unexpected(fmt::format("unknown variant for `loader`: {}", loader.dump()));
  mod.loader = *kind;

  const json& disabled = value["disabled"];
  if (!disabled.is_boolean())
    return std::unexpected("invalid type for `disabled`: expected a boolean");
  mod.disabled = disabled.get<bool>();
  if (auto it = value.find("embedded"); it != value.end()) {
    if (!it->is_boolean())
      return std::unexpected("invalid type for `embedded`: expected a boolean");
    mod.embedded = it->get<bool>();
  }

  if (auto it = value.find("source"); it != value.end() && !it->is_null()) {
    auto platform = platform_from_json(*it);
    if (!platform)
      return std::unexpected(fmt::format("unknown variant for `source`: {}", it->dump()));
    mod.source = *platform;
  }
  return mod;
}

std::optional<ModPlatform> platform_from_json(const nlohmann::json& value) {
  if (value.is_string()) return mod_platform_from_string(value.get<std::string>());
  // The externally tagged form of a unit variant: {"modrinth": null}.
  if (value.is_object() && value.size() == 1 && value.begin().value().is_null()) {
    return mod_platform_from_string(value.begin().key());
  }
  return std::nullopt;
}

}  // namespace content
