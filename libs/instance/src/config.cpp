// instance.toml through the records layer's TOML form.

#include "instance/config.hpp"

#include <toml++/toml.h>

#include <algorithm>
#include <array>

#include "records/toml.hpp"

namespace instance {
namespace {

// The names stand in the order of the ModLoaderType enumerators. The lookups in both directions
// share this list, so a new loader needs its name at the matching position and a larger array
// size.
constexpr std::array<std::string_view, 4> kLoaderNames{"Fabric", "Quilt", "Forge", "Neoforge"};

}  // namespace

std::string_view to_string(ModLoaderType type) {
  return records::name_in(kLoaderNames, type);
}

std::optional<ModLoaderType> mod_loader_from_text(std::string_view text) {
  return records::named_in<ModLoaderType>(kLoaderNames, text);
}

std::string_view to_name(ModLoaderType type) {
  return to_string(type);
}

bool from_name(ModLoaderType& out, std::string_view text) {
  return records::assign_named(kLoaderNames, out, text);
}

// One matching element is enough, whatever else the list holds: {"a", "starred"} is starred,
// {"Starred"} is not. An absent or an empty group gives false.
bool InstanceConfig::is_starred() const {
  return group && std::find(group->begin(), group->end(), "starred") != group->end();
}

std::expected<InstanceConfig, std::string> parse_config(std::string_view text) {
  ::toml::table root;
  try {
    // A syntax error comes as an exception; it is caught here so that the caller gets it as the
    // returned error, with line and column.
    root = ::toml::parse(text);
  } catch (const ::toml::parse_error& e) {
    const auto& where = e.source().begin;
    return std::unexpected(std::string(e.description()) + " at line " + std::to_string(where.line) +
                           ", column " + std::to_string(where.column));
  }
  InstanceConfig config;
  if (auto read = records::toml::read(root, "", config); !read) {
    return std::unexpected(read.error());
  }
  return config;
}

std::expected<std::string, std::string> format_config(const InstanceConfig& config) {
  records::toml::Tree tree;
  if (auto added = records::toml::add_record(tree, config); !added) {
    return std::unexpected(added.error());
  }
  return tree.to_toml();
}

}  // namespace instance
