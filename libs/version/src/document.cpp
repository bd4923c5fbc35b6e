#include "version/document.hpp"

#include "records.hpp"

namespace version {
namespace {

using Ordered = nlohmann::ordered_json;

Ordered ordered(const Value& value) {
  if (value.is_object()) {
    Ordered out = Ordered::object();
    for (const auto& [key, element] : value.items()) out[key] = ordered(element);
    return out;
  }
  if (value.is_array()) {
    Ordered out = Ordered::array();
    for (const auto& element : value) out.push_back(ordered(element));
    return out;
  }
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number_float()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  return nullptr;
}

template <class T, class F>
Ordered optional(const std::optional<T>& value, F&& write) {
  return value ? write(*value) : Ordered(nullptr);
}

Ordered plain(const std::string& text) {
  return text;
}

Ordered values(const std::vector<Value>& list) {
  Ordered out = Ordered::array();
  for (const auto& v : list) out.push_back(ordered(v));
  return out;
}

Ordered write(const Arguments& a) {
  Ordered out = Ordered::object();
  out["game"] = optional(a.game, values);
  out["jvm"] = optional(a.jvm, values);
  return out;
}

Ordered write(const AssetIndex& a) {
  Ordered out = Ordered::object();
  out["size"] = a.size;
  out["url"] = a.url;
  out["id"] = a.id;
  out["totalSize"] = a.total_size;
  return out;
}

Ordered write(const Download& d) {
  Ordered out = Ordered::object();
  out["sha1"] = d.sha1;
  out["size"] = d.size;
  out["url"] = d.url;
  return out;
}

Ordered write(const Logging& l) {
  Ordered file = Ordered::object();
  file["id"] = l.file.id;
  file["sha1"] = l.file.sha1;
  file["size"] = l.file.size;
  file["url"] = l.file.url;
  Ordered out = Ordered::object();
  out["file"] = std::move(file);
  out["argument"] = l.argument;
  out["type"] = l.type;
  return out;
}

Ordered write(const JavaVersion& j) {
  Ordered out = Ordered::object();
  out["component"] = j.component;
  out["majorVersion"] = j.major_version;
  return out;
}

template <class T>
Ordered write_map(const std::map<std::string, T>& map) {
  Ordered out = Ordered::object();
  for (const auto& [name, entry] : map) out[name] = write(entry);
  return out;
}

}  // namespace

JavaVersion default_java_version() {
  return JavaVersion{"jre-legacy", 8};
}

json::Result<LibraryDownloadInfo> LibraryDownloadInfo::deserialize(const Value& value) {
  return json::parse_value<LibraryDownloadInfo>(value);
}

json::Result<Version> Version::deserialize(std::string_view text) {
  return json::parse_text<Version>(text);
}

std::string Version::to_pretty_json() const {
  Ordered out = Ordered::object();
  out["id"] = id;
  out["time"] = optional(time, plain);
  out["type"] = optional(type, plain);
  out["releaseTime"] = optional(release_time, plain);
  out["inheritsFrom"] = optional(inherits_from, plain);
  out["minimumLauncherVersion"] =
      optional(minimum_launcher_version, [](std::int32_t v) { return Ordered(v); });
  out["minecraftArguments"] = optional(minecraft_arguments, plain);
  out["arguments"] = optional(arguments, [](const Arguments& a) { return write(a); });
  out["mainClass"] = optional(main_class, plain);
  out["libraries"] = optional(libraries, values);
  out["jar"] = optional(jar, plain);
  out["assetIndex"] = optional(asset_index, [](const AssetIndex& a) { return write(a); });
  out["assets"] = optional(assets, plain);
  out["downloads"] = optional(downloads, write_map<Download>);
  out["client"] = optional(client, plain);
  out["server"] = optional(server, plain);
  out["logging"] = optional(logging, write_map<Logging>);
  out["javaVersion"] = optional(java_version, [](const JavaVersion& j) { return write(j); });
  out["clientVersion"] = optional(client_version, plain);
  // Strings were checked as UTF-8 when read; a record built in code with
  // broken text still writes rather than throws.
  return out.dump(2, ' ', false, Ordered::error_handler_t::replace);
}

bool is_valid_version_id(std::string_view id) {
  return !id.empty() && id != "." && id != ".." && id.find('/') == std::string_view::npos &&
         id.find('\0') == std::string_view::npos;
}

std::filesystem::path version_json_path(const std::filesystem::path& versions_dir,
                                        std::string_view id) {
  return versions_dir / std::string(id) / (std::string(id) + ".json");
}

}  // namespace version
