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

// Writes any record from its member table, so the key order is the table's.
template <class T>
Ordered write(const T& value) {
  if constexpr (json::detail::IsOptional<T>::value) {
    return value ? write(*value) : Ordered(nullptr);
  } else if constexpr (std::is_same_v<T, Value>) {
    return ordered(value);
  } else if constexpr (json::detail::IsVector<T>::value) {
    Ordered out = Ordered::array();
    for (const auto& element : value) out.push_back(write(element));
    return out;
  } else if constexpr (json::detail::IsMap<T>::value) {
    Ordered out = Ordered::object();
    for (const auto& [name, element] : value) out[name] = write(element);
    return out;
  } else if constexpr (json::Described<T>) {
    Ordered out = Ordered::object();
    std::apply([&](const auto&... m) { ((out[std::string(m.name)] = write(value.*(m.ptr))), ...); },
               json::Record<T>::members);
    return out;
  } else {
    return Ordered(value);
  }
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
  // Strings were checked as UTF-8 when read; a record built in code with
  // broken text still writes rather than throws.
  return write(*this).dump(2, ' ', false, Ordered::error_handler_t::replace);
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
