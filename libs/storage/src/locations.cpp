#include "storage/locations.hpp"

#include <toml++/toml.h>

#include <array>

#include "records/toml.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"
#include "storage/files.hpp"
#include "storage/paths.hpp"

namespace fs = std::filesystem;

namespace storage::locations {
namespace {

using PathField = std::optional<fs::path> Locations::*;

constexpr std::array<std::pair<std::string_view, PathField>, 3> kPathKeys{{
    {"launcher", &Locations::launcher},
    {"minecraft", &Locations::minecraft},
    {"instances", &Locations::instances},
}};

}  // namespace

Locations parse(std::string_view text) {
  if (!shared::utf8::is_valid(text)) return {};
  toml::table table;
  try {
    table = toml::parse(text);
  } catch (const toml::parse_error&) {
    return {};  // a repeated key is a parse error too
  }
  Locations result;
  if (const toml::node* node = table.get("initialized")) {
    const auto* flag = node->as_boolean();
    if (flag == nullptr) return {};
    result.initialized = flag->get();
  }
  for (const auto& [key, field] : kPathKeys) {
    const toml::node* node = table.get(key);
    if (node == nullptr) continue;
    const auto* text_value = node->as_string();
    if (text_value == nullptr) return {};
    result.*field = fs::path(text_value->get());
  }
  return result;
}

std::expected<std::string, Error> format(const Locations& locations) {
  std::string out = "initialized = ";
  out += locations.initialized ? "true\n" : "false\n";
  for (const auto& [key, field] : kPathKeys) {
    const auto& path = locations.*field;
    if (!path) continue;
    auto quoted = records::toml::quote(path->native());
    if (!quoted) return std::unexpected(Error(Error::Kind::Io, quoted.error()));
    out += std::string(key) + " = " + *quoted + "\n";
  }
  return out;
}

Locations load() {
  auto file = platform::locations_file();
  if (!file) return {};
  auto text = read_whole_file(*file);
  if (!text) return {};
  return parse(*text);
}

std::expected<void, Error> save(const Locations& locations) {
  auto file = platform::locations_file();
  if (!file) return std::unexpected(file.error());
  std::error_code ec;
  if (file->has_parent_path()) fs::create_directories(file->parent_path(), ec);
  if (ec) return std::unexpected(Error(Error::Kind::Io, ec.message()));
  auto text = format(locations);
  if (!text) return std::unexpected(text.error());
  if (auto written = shared::write_file_atomically(*file, *text); !written) {
    return std::unexpected(Error(Error::Kind::Io, written.error().message()));
  }
  return {};
}

}  // namespace storage::locations
