/*
 * Turns the settings record into TOML or JSON and back, and maps the enums to the names used in
 * the file. Both outputs start from one tree built from the record, so they hold the same entries.
 * Reading parses the text, fills the record and then puts the top-level keys that no field claims
 * into `extra`, from where the next save writes them out again. Failures below come back as
 * Deserialize or Serialize errors, whose fixed prefixes are given at the end.
 */
#include "config/config.hpp"

#include <array>
#include <set>
#include <utility>

#include "records/toml.hpp"

namespace config {
namespace {

// The last three spellings are accepted on reading alone: "Weekly" reads as Nightly, and to_name
// then writes "nightly".
constexpr std::array<std::pair<std::string_view, UpdateChannel>, 6> kChannelNames{{
    {"nightly", UpdateChannel::Nightly},
    {"stable", UpdateChannel::Stable},
    {"beta", UpdateChannel::Beta},
    {"Weekly", UpdateChannel::Nightly},
    {"Release", UpdateChannel::Stable},
    {"Snapshot", UpdateChannel::Beta},
}};

// One spelling per value, so this table serves both directions.
constexpr std::array<std::pair<std::string_view, GcType>, 4> kGcNames{{
    {"Serial", GcType::Serial},
    {"Parallel", GcType::Parallel},
    {"G1", GcType::G1},
    {"Z", GcType::Z},
}};

// The match is exact, case included ("g1" finds nothing), and `out` keeps its old value when the
// result is false.
template <class E, std::size_t N>
bool find_name(const std::array<std::pair<std::string_view, E>, N>& names, E& out,
               std::string_view name) {
  for (const auto& [text, value] : names) {
    if (text == name) {
      out = value;
      return true;
    }
  }
  return false;
}

// A visitor for Config::fields that gathers the field names and ignores the values.
struct KeyNames {
  // std::less<> lets `contains` take a string_view without building a string.
  std::set<std::string, std::less<>> names;
  template <class T>
  void operator()(std::string_view name, const T&) {
    names.emplace(name);
  }
};

std::expected<records::toml::Tree, Error> build_tree(const Config& config) {
  records::toml::Tree tree;
  if (auto r = records::toml::add_record(tree, config); !r) {
    return std::unexpected(Error(Error::Kind::Serialize, r.error()));
  }
  // A std::map keyed by text: ascending byte order of the keys.
  for (const auto& [key, value] : config.extra) {
    // The entry points at the value inside `config.extra`, so the tree must not outlive `config`.
    tree.entries.push_back(
        {std::string(key.str()), records::toml::Tree::Kind::Raw, {}, {}, &value});
  }
  return tree;
}

}  // namespace

std::string_view to_name(UpdateChannel channel) {
  switch (channel) {
    case UpdateChannel::Nightly:
      return "nightly";
    case UpdateChannel::Stable:
      return "stable";
    case UpdateChannel::Beta:
      return "beta";
  }
  // Reached just for a number cast to the enum that names no channel.
  return "stable";
}

bool from_name(UpdateChannel& out, std::string_view name) {
  return find_name(kChannelNames, out, name);
}

std::string_view to_name(GcType gc) {
  for (const auto& [text, value] : kGcNames) {
    if (value == gc) return text;
  }
  return "G1";
}

bool from_name(GcType& out, std::string_view name) {
  return find_name(kGcNames, out, name);
}

std::expected<Config, Error> Config::from_toml(std::string_view text) {
  toml::table document;
  try {
    document = toml::parse(text);
  } catch (const toml::parse_error& e) {
    return std::unexpected(
        Error(Error::Kind::Deserialize,
              std::string(e.description()) + " at line " + std::to_string(e.source().begin.line)));
  }
  Config config;
  if (auto r = records::toml::read(document, "", config); !r) {
    return std::unexpected(Error(Error::Kind::Deserialize, r.error()));
  }
  KeyNames known;
  Config::fields(std::as_const(config), known);
  for (const auto& [key, value] : document) {
    // The node is copied, since `document` ends with this function. A key inside a known table is
    // not looked at here.
    if (!known.names.contains(key.str())) config.extra.insert(key, value);
  }
  return config;
}

std::expected<std::string, Error> Config::to_toml(const Config& config) {
  auto tree = build_tree(config);
  if (!tree) return std::unexpected(tree.error());
  return tree->to_toml();
}

std::expected<nlohmann::ordered_json, Error> to_json(const Config& config) {
  auto tree = build_tree(config);
  if (!tree) return std::unexpected(tree.error());
  return tree->to_json();
}

shared::KindText message_of(ErrorKind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case ErrorKind::Io:
      return {"failed to read or write the configuration: ", Append};
    case ErrorKind::ReadOnly:
      return {"the configuration is on a read-only disk: ", Append};
    case ErrorKind::Deserialize:
      return {"failed to deserialize the configuration: ", Append};
    case ErrorKind::Serialize:
      return {"failed to serialize the configuration: ", Append};
  }
  return {};
}

}  // namespace config
